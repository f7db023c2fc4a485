#pragma once
// A period's documents of every family over the set-up fixture: the agent's
// profile, returns and lists set up through the set-up itself, one stored
// slip of each family, each document's window opened as its list opens it,
// and its direct print recorded.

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

// One return or list of a family: its window, its form code, and whether its
// printout names the agent from the profile (else from the document).
struct PeriodForm {
    int article;
    const char* window;
    const char* form;
    bool printsProfileName;
};
inline const PeriodForm kPeriodForms[] = {
    {21, "frmF113201", "F113201", true},      {21, "frmD113201", "D113201", false},
    {22, "frmF113202", "F113202", true},      {22, "frmD113204", "D113204", false},
    {23, "frmF113203_2009", "F113203", true}, {23, "frmD113205", "D113205", false},
    {4, "frmF113204_2009", "F113204", true},  {4, "frmD113206", "D113206", false},
    {15, "frmF113205", "F113205", true},      {15, "frmD113209", "D113209", false},
};

// A slip of a family: its window, its form and schema, document kind and tax
// kind.
struct PeriodSlip {
    int article;
    const char* window;
    const char* form;
    const char* schema;
    const char* kind;
    const char* taxKind;
};
inline const PeriodSlip kPeriodSlips[] = {
    {21, "frmF113301", "F113301", "F113301", "02", "111"},
    {22, "frmF113303", "F113303", "F113303", "02", "112"},
    {23, "frmF113306_2009", "F113306", "F113306_2009", "03", "114"},
    {4, "frmF113312", "F113312", "F113312", "05", "113"},
    {15, "frmF113313", "F113313", "F113313", "02", "118"},
};
inline const QString kSlipNumber = QStringLiteral("000001/PPH");

class PeriodDocuments : public SetupFixture {
  protected:
    std::shared_ptr<mv::report::RecordingSink> sink = std::make_shared<mv::report::RecordingSink>();

    explicit PeriodDocuments(const QString& name) {
        Quillet::init();
        mv::report::setPrintSink(sink);
        cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP) "
                                  "VALUES (?, ?, 'JL. MERDEKA NO. 1', 'JAKARTA', 'Pemungut')"),
                   {kNpwp, name});
        shell().gNamaWP = name;
        mv::test::loadServiceTables();
    }
    ~PeriodDocuments() override { mv::report::setPrintSink(nullptr); }

    void setUpPeriod(int article, int month) {
        ASSERT_EQ(SetingSPT::SetupSPT(choice("New", month, 2009, "0", article)), SetingSPT::Outcome::Done)
            << messages->texts().join(u'|').toStdString();
        messages->clear();
    }
    // One slip of each family in `month` of 2009, stored under the agent's
    // name `name`.
    void storeSlips(int month, const QString& name) {
        for (const PeriodSlip& d : kPeriodSlips)
            mv::test::addDocument(
                cn, {kNpwp, QString::fromLatin1(d.form), month, 2009, 0, kSlipNumber},
                QString::fromLatin1(d.kind), QString::fromLatin1(d.taxKind),
                mv::test::textOf(cn, QString::fromLatin1(d.schema),
                                 {{QStringLiteral("NPWP"), kNpwp},
                                  {QStringLiteral("NMWP"), name},
                                  {QStringLiteral("NPWPLT"), QStringLiteral("987654324012000")},
                                  {QStringLiteral("NMWPLT"), QStringLiteral("PT TEST")},
                                  {QStringLiteral("MS_PAJAK"), month},
                                  {QStringLiteral("TH_PAJAK"), 2009},
                                  {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                  {QStringLiteral("KD_PEMOTONG"), 1},
                                  {QStringLiteral("NOBUKTI"), kSlipNumber}}));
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
    // The document's direct print, which prints one document.
    mv::report::Document printedDocument(const char* form, int month,
                                         const QString& number = QStringLiteral("-")) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, QString::fromLatin1(form), month, 2009, number, 0);
        EXPECT_EQ(sink->printed.size(), before + 1) << messages->texts().join(u'|').toStdString();
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    // Every text of the document's printout.
    QString printed(const char* form, int month, const QString& number = QStringLiteral("-")) {
        const mv::report::Document doc = printedDocument(form, month, number);
        QStringList texts;
        for (int page = 1; page <= doc.pageCount(); ++page)
            for (const mv::report::Item& item : doc.items(page)) texts << item.lines;
        return texts.join(u'\n');
    }
};
