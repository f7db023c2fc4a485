// After the profile is renamed, every return and list shows one name in its
// window and on its printout: the name it was made under, kept in its own
// header; a period set up after the rename takes the new name.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "COutputPPh.h"
#include "Quillet.h"
#include "SetupFixture.h"
#include "mv/WindowRegistry.h"
#include "mv/report/Document.h"
#include "mv/report/PrintSink.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/ServiceTables.h"

namespace {

const QString kOld = QStringLiteral("PT MAJU JAYA");
const QString kNew = QStringLiteral("PT PELAYARAN NUSANTARA");

// One document of a family: its window and its form code.
struct Form {
    int article;
    const char* window;
    const char* form;
};
const Form kForms[] = {
    {21, "frmF113201", "F113201"},     {21, "frmD113201", "D113201"},      {22, "frmF113202", "F113202"},
    {22, "frmD113204", "D113204"},     {23, "frmF113203_2009", "F113203"}, {23, "frmD113205", "D113205"},
    {4, "frmF113204_2009", "F113204"}, {4, "frmD113206", "D113206"},       {15, "frmF113205", "F113205"},
    {15, "frmD113209", "D113209"},
};

class RenamedProfile : public SetupFixture {
  protected:
    std::shared_ptr<mv::report::RecordingSink> sink = std::make_shared<mv::report::RecordingSink>();

    RenamedProfile() {
        Quillet::init();
        mv::report::setPrintSink(sink);
        cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP) "
                                  "VALUES (?, ?, 'JL. MERDEKA NO. 1', 'JAKARTA', 'Pemungut')"),
                   {kNpwp, kOld});
        shell().gNamaWP = kOld;
        mv::test::loadServiceTables();
    }
    ~RenamedProfile() override { mv::report::setPrintSink(nullptr); }

    void setUpPeriod(int article, int month) {
        ASSERT_EQ(SetingSPT::SetupSPT(choice("New", month, 2009, "0", article)), SetingSPT::Outcome::Done)
            << messages->texts().join(u'|').toStdString();
        messages->clear();
    }
    // What the profile window's save does to the name.
    void rename() {
        cn.execute(QStringLiteral("UPDATE PROFILE SET NAMA_WP_PROFILE = ?"), {kNew});
        shell().gNamaWP = kNew;
    }
    static void openPeriod(int article, int month) {
        Shell::Period& p = shell().period(article);
        p.month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        p.year = QStringLiteral("2009");
        p.correction = QStringLiteral("0");
        p.active = true;
    }

    // Every text the document's window shows in its boxes and labels; with
    // `number`, the window as the slip list opens the stored slip.
    static QString shown(const char* window, const QString& number = QStringLiteral("-")) {
        mCommon::InitFormMode();
        Shell& s = shell();
        s.gNoBukti = number;
        if (number != u"-") {
            s.gModeBaru = 0;
            s.gModeDaftar = 1;
            s.gModeUbah = 1;
            s.gJenisBP = 1;
        }
        std::unique_ptr<QWidget> w = mv::WindowRegistry::create(QString::fromLatin1(window));
        EXPECT_TRUE(w);
        if (!w || !mv::test::showActive(*w)) return {};
        QStringList texts;
        for (const QLineEdit* box : w->findChildren<QLineEdit*>()) texts << box->text();
        for (const QLabel* label : w->findChildren<QLabel*>()) texts << label->text();
        return texts.join(u'\n');
    }
    // Every text of the document's printout.
    QString printed(const char* form, int month, const QString& number = QStringLiteral("-")) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, QString::fromLatin1(form), month, 2009, number, 0);
        EXPECT_EQ(sink->printed.size(), before + 1) << messages->texts().join(u'|').toStdString();
        if (sink->printed.size() == before) return {};
        const mv::report::Document& doc = sink->printed.last();
        QStringList texts;
        for (int page = 1; page <= doc.pageCount(); ++page)
            for (const mv::report::Item& item : doc.items(page)) texts << item.lines;
        return texts.join(u'\n');
    }
    // The window and the printout of the period show `name`, and never the
    // other one.
    void expectName(const Form& d, int month, const QString& name) {
        SCOPED_TRACE(std::string(d.window) + " " + std::to_string(month));
        const QString other = name == kOld ? kNew : kOld;
        openPeriod(d.article, month);
        const QString window = shown(d.window);
        EXPECT_TRUE(window.contains(name)) << window.toStdString();
        EXPECT_FALSE(window.contains(other)) << window.toStdString();
        const QString paper = printed(d.form, month);
        EXPECT_TRUE(paper.contains(name)) << paper.toStdString();
        EXPECT_FALSE(paper.contains(other)) << paper.toStdString();
    }
};

}  // namespace

TEST_F(RenamedProfile, EveryReturnAndListShowsTheNameItWasMadeUnderInItsWindowAndOnPaper) {
    for (int article : {21, 22, 23, 4, 15}) setUpPeriod(article, 5);
    for (const Form& d : kForms) expectName(d, 5, kOld);
    rename();
    for (int article : {21, 22, 23, 4, 15}) setUpPeriod(article, 6);
    for (const Form& d : kForms) {
        expectName(d, 5, kOld);
        expectName(d, 6, kNew);
    }
}

namespace {

// A slip of a family stored before the rename: its window, its form and
// schema, document kind and tax kind.
struct Slip {
    int article;
    const char* window;
    const char* form;
    const char* schema;
    const char* kind;
    const char* taxKind;
};
const Slip kSlips[] = {
    {21, "frmF113301", "F113301", "F113301", "02", "111"},
    {22, "frmF113303", "F113303", "F113303", "02", "112"},
    {23, "frmF113306_2009", "F113306", "F113306_2009", "03", "114"},
    {4, "frmF113312", "F113312", "F113312", "05", "113"},
    {15, "frmF113313", "F113313", "F113313", "02", "118"},
};

}  // namespace

// A slip names its agent as its printout does, from the profile: after the
// rename its window and its paper both show the new name, also on a slip
// stored under the old one.
TEST_F(RenamedProfile, ASlipShowsTheProfilesNameInItsWindowAndOnPaper) {
    for (int article : {21, 22, 23, 4, 15}) setUpPeriod(article, 5);
    const QString number = QStringLiteral("000001/PPH");
    for (const Slip& d : kSlips)
        mv::test::addDocument(cn, {kNpwp, QString::fromLatin1(d.form), 5, 2009, 0, number},
                              QString::fromLatin1(d.kind), QString::fromLatin1(d.taxKind),
                              mv::test::textOf(cn, QString::fromLatin1(d.schema),
                                               {{QStringLiteral("NPWP"), kNpwp},
                                                {QStringLiteral("NMWP"), kOld},
                                                {QStringLiteral("NPWPLT"), QStringLiteral("987654324012000")},
                                                {QStringLiteral("NMWPLT"), QStringLiteral("PT TEST")},
                                                {QStringLiteral("MS_PAJAK"), 5},
                                                {QStringLiteral("TH_PAJAK"), 2009},
                                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                {QStringLiteral("KD_PEMOTONG"), 1},
                                                {QStringLiteral("NOBUKTI"), number}}));
    rename();
    for (const Slip& d : kSlips) {
        SCOPED_TRACE(d.window);
        openPeriod(d.article, 5);
        const QString window = shown(d.window, number);
        EXPECT_TRUE(window.contains(kNew)) << window.toStdString();
        EXPECT_FALSE(window.contains(kOld)) << window.toStdString();
        const QString paper = printed(d.form, 5, number);
        EXPECT_TRUE(paper.contains(kNew)) << paper.toStdString();
        EXPECT_FALSE(paper.contains(kOld)) << paper.toStdString();
    }
}
