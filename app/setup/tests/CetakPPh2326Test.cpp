// The batch print of PPh 23/26 and PPh 4(2) returns straight into the PDF
// folder: with only the return ticked and "Cetak Langsung" on, an
// older-layout period and a 2009-layout period print one after the other in
// one run of the program, each on its own form.

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "Quillet.h"
#include "SetupFixture.h"
#include "frmCetakPPh.h"
#include "mv/CheckListView.h"
#include "mv/Progress.h"
#include "mv/Settings.h"
#include "mv/report/PrintSink.h"
#include "mv/test/DocumentStore.h"

using mv::test::child;

namespace {

// The fixture points direct printing at a temporary folder through an environment variable, and
// each test compares that folder with a list of expected file names. Documents are stored first;
// openFor then opens the window on an article with direct printing on, the period is set, rows are
// ticked and cmdBtn_0 prints them. A file name joins a running number and the name of the form's
// design, so the next number is read before the first print. The two tests of single returns share
// printEach, while the two tests of whole periods build their expected names from the list itself.
// The folder is compared whole, so a surplus file fails a test just as a lacking one does.
class CetakPPh2326 : public SetupFixture {
  protected:
    QTemporaryDir dir;
    std::shared_ptr<mv::ScriptedProgress> progress = std::make_shared<mv::ScriptedProgress>();

    CetakPPh2326() {
        Quillet::init();
        mv::setProgress(progress);
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        CGeneralClass g;
        g.CreateNewRefJasa();
        g.CreateNewRefJasaPer70_2007();
        g.CreateNewRefJasaPMK244();
        // No sink object is installed here; the folder is named through the environment variable
        // instead, which is the other way to reach it.
        mv::report::setPrintSink(nullptr);
        qputenv("MORVANE_PRINT_PDF_DIR", dir.path().toUtf8());
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NmPjSPT2326, "
                           "JbtnPjSPT2326, NmKuasaSPT2326, JbtnKuasaSPT2326) VALUES (?, 'PT MAJU MUNDUR', "
                           "'JL. MERDEKA NO. 1', 'Jakarta', 'Budi Santoso', 'Direktur', 'Siti Aminah', "
                           "'Kuasa')"),
            {kNpwp});
        // This is the older layout's schema, which storeReturn names for the 2007 return. OR
        // IGNORE lets the insert pass when the row is already there.
        cn.execute(
            QStringLiteral("INSERT OR IGNORE INTO refSchForm (NmForm, FrmSchema) VALUES ('F113203', ?)"),
            {CGeneralClass::schemaF113203()});
        logIn({"mnuCetak"});
    }
    ~CetakPPh2326() override {
        // The variable belongs to the whole process, so it is removed before the next test starts.
        qunsetenv("MORVANE_PRINT_PDF_DIR");
        mv::setProgress(nullptr);
    }
    // The batch print window with the article chosen and "Cetak Langsung" on.
    frmCetakPPh* openFor(int articleCode) {
        // The option buttons are numbered by position in CodeSets::kFamilyRecords, so the article
        // code is first turned into its index there, and index 2 leads to optPajak_2. An unknown
        // code or a window that did not open gives null, which callers must check.
        menu->item(QStringLiteral("mnuCetak"))->trigger();
        QApplication::processEvents();
        auto* w = menu->findChild<frmCetakPPh*>();
        int article = -1;
        for (size_t i = 0; i < CodeSets::kFamilyRecords.size(); ++i)
            if (CodeSets::kFamilyRecords[i].article == articleCode) article = static_cast<int>(i);
        if (!w || article < 0) return nullptr;
        // The temporary byte array lives until the end of the whole statement, so the name pointer
        // is still valid while the button is looked up.
        child<QRadioButton>(w, QStringLiteral("optPajak_%1").arg(article).toLatin1().constData())->click();
        // A click toggles the box, and it starts off, so this single click turns direct printing
        // on. Calling openFor twice on one window would turn it off again.
        child<QAbstractButton>(w, "chkPrint")->click();
        return w;
    }
    // One print of the run: a day within the period to choose, and the design name expected in the
    // file's name.
    struct Run {
        QDate period;
        const char* designer;
    };
    // In one run of the batch print window, the article's return of each
    // period alone ticked with "Cetak Langsung" on: the files of the PDF
    // folder, one per period in its order, each on its own form.
    void printEach(int articleCode, const QString& form, const QList<Run>& runs) {
        // An ASSERT here leaves only this method, not the test that called it, so nothing that
        // relies on its success should follow the call.
        frmCetakPPh* w = openFor(articleCode);
        ASSERT_NE(w, nullptr);
        // The number runs on from earlier prints in the same process, so the expected names count
        // from its present value and not from 1.
        const int first = mv::report::PdfFolderSink::nextNumber();
        QStringList expected;
        for (const Run& run : runs) {
            SCOPED_TRACE(run.designer);
            // Changing the period lists its documents anew with no row ticked, so the return has
            // to be looked up and ticked after this line.
            child<QDateEdit>(w, "dtMsPjk")->setDate(run.period);
            auto* list = child<mv::CheckListView>(w, "lvData");
            // The value stays -1 when no row carries the form code, and the assertion below stops
            // the run before a row is ticked.
            int ret = -1;
            for (int r = 0; r < list->rowTotal(); ++r)
                if (list->item(r, 6)->text() == form) ret = r;
            ASSERT_GE(ret, 0) << "the return is listed";
            // Each row is set outright, ticked or not, so that one press of the button prints one
            // document whatever was ticked before.
            for (int r = 0; r < list->rowTotal(); ++r) list->setTickedRow(r, r == ret);
            child<QPushButton>(w, "cmdBtn_0")->click();
            // The size is read before the name is appended, so the first run gets the number first
            // itself. With first at 1 the two returns give 0001-rptF113203.pdf and
            // 0002-rptF113203_2009.pdf.
            expected << QStringLiteral("%1-%2.pdf")
                            .arg(first + static_cast<int>(expected.size()), 4, 10, QLatin1Char('0'))
                            .arg(QLatin1String(run.designer));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    }

    // Both layouts are filed under the form code F113203 and tax kind 114; the schema alone
    // decides how the text is built. The month and year go into the key and the cells alike, so
    // that row and text agree.
    void storeReturn(int month, int year, const QString& schema) {
        mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113203"), month, year, 0}, QStringLiteral("01"),
                              QStringLiteral("114"),
                              mv::test::textOf(cn, schema,
                                               {{QStringLiteral("NPWP"), kNpwp},
                                                {QStringLiteral("MS_PAJAK"), month},
                                                {QStringLiteral("TH_PAJAK"), year},
                                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                {QStringLiteral("B113"), 1000000},
                                                {QStringLiteral("B116"), 150000},
                                                {QStringLiteral("JMLB16"), 150000}}));
    }
};

}  // namespace

// One window prints May 2007 and then January 2009. The form code is the same both times, so the
// differing design names show that the choice follows the period and does not stick from the print
// before.
TEST_F(CetakPPh2326, TheReturnsOfBothLayoutsPrintStraightIntoThePdfFolder) {
    storeReturn(5, 2007, QStringLiteral("F113203"));
    storeReturn(1, 2009, QStringLiteral("F113203_2009"));
    printEach(CodeSets::Article::PPh23, QStringLiteral("F113203"),
              {{QDate(2007, 5, 1), "rptF113203"}, {QDate(2009, 1, 1), "rptF113203_2009"}});
}

TEST_F(CetakPPh2326, ThePph4_2ReturnsOfBothLayoutsPrintStraightIntoThePdfFolder) {
    // The fixture fills the signers' columns for PPh 23/26 only, so those for PPh 4(2) are added
    // before the window opens.
    cn.execute(
        QStringLiteral("UPDATE PROFILE SET NmPjSPT4 = 'Budi Santoso', JbtnPjSPT4 = 'Direktur', "
                       "NmKuasaSPT4 = 'Siti Aminah', JbtnKuasaSPT4 = 'Kuasa'"));
    // storeReturn is tied to F113203 and tax kind 114, so these returns are stored directly, under
    // F113204 and 113.
    for (const auto& [month, year, schema] :
         {std::tuple{5, 2007, "F113204"}, std::tuple{3, 2009, "F113204_2009"}})
        mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113204"), month, year, 0}, QStringLiteral("01"),
                              QStringLiteral("113"),
                              mv::test::textOf(cn, QLatin1String(schema),
                                               {{QStringLiteral("NPWP"), kNpwp},
                                                {QStringLiteral("MS_PAJAK"), month},
                                                {QStringLiteral("TH_PAJAK"), year},
                                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                {QStringLiteral("B53"), 1000000},
                                                {QStringLiteral("B54"), 10},
                                                {QStringLiteral("B55"), 100000},
                                                {QStringLiteral("JmlB5"), 100000}}));
    printEach(CodeSets::Article::PPh4_2, QStringLiteral("F113204"),
              {{QDate(2007, 5, 1), "rptF113204"}, {QDate(2009, 3, 1), "rptF113204_2009"}});
}

// A 2009-layout PPh 4(2) period with its return, the five lists and one
// slip of each kind, every row ticked: one file per document, in the list's
// order, each on its own form.
TEST_F(CetakPPh2326, EveryPph4_2DocumentOfAPeriodPrintsStraightIntoThePdfFolder) {
    cn.execute(
        QStringLiteral("UPDATE PROFILE SET NmPjSPT4 = 'Budi Santoso', JbtnPjSPT4 = 'Direktur', "
                       "NmKuasaSPT4 = 'Siti Aminah', JbtnKuasaSPT4 = 'Kuasa'"));
    const QVariantMap period{{QStringLiteral("NPWP"), kNpwp},
                             {QStringLiteral("NMWP"), QStringLiteral("PT MAJU MUNDUR")},
                             {QStringLiteral("MS_PAJAK"), 3},
                             {QStringLiteral("TH_PAJAK"), 2009},
                             {QStringLiteral("KD_PEMBETULAN_KE"), 0}};
    // The period's cells are written last and replace any of the same name, so no document can
    // stray into another period. The map comes in by value and the caller's copy is left as it
    // was.
    auto with = [&](QVariantMap cells) {
        for (auto it = period.begin(); it != period.end(); ++it) cells.insert(it.key(), it.value());
        return cells;
    };
    // The month, year, correction and tax kind are fixed here, so a document differs from the next
    // only by form, kind, number, schema and its own cells.
    auto store = [&](const char* form, const char* kind, const QString& number, const QString& schema,
                     const QVariantMap& cells) {
        mv::test::addDocument(cn, {kNpwp, QLatin1String(form), 3, 2009, 0, number}, QLatin1String(kind),
                              QStringLiteral("113"), mv::test::textOf(cn, schema, with(cells)));
    };
    store("F113204", "01", QStringLiteral("-"), QStringLiteral("F113204_2009"),
          {{QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 10)}, {QStringLiteral("CHKC2"), 0}});
    // Builds a set of named cells that all hold 0, for lists whose totals must be present but have
    // nothing to add up.
    auto zero = [](std::initializer_list<const char*> names) {
        QVariantMap cells;
        for (const char* n : names) cells.insert(QLatin1String(n), 0);
        return cells;
    };
    store("D113206", "08", QStringLiteral("-"), QStringLiteral("D113206"), zero({"A6", "A7", "B6", "B7"}));
    QVariantMap daily = zero({"TotShmPdr", "TotBkShmPdr", "TotObl", "Total"});
    // A list of this form belongs to one stock exchange, which is named in this cell.
    daily.insert(QStringLiteral("BURSA"), QStringLiteral("JAKARTA"));
    store("D113207", "09", QStringLiteral("-"), QStringLiteral("D113207"), daily);
    store("D113208", "10", QStringLiteral("-"), QStringLiteral("D113208"),
          zero({"TotSP", "TotBSP", "TotObl", "TotPPh"}));
    const struct {
        const char *form, *kind;
    } slips[] = {{"F113309", "02"}, {"F113310", "03"}, {"F113311", "04"},
                 {"F113312", "05"}, {"F113316", "06"}, {"F113317", "07"}};
    // All six slips carry the number 000001/PPH4; the form code and the kind keep them apart. The
    // form code also serves as the schema name.
    for (const auto& s : slips)
        store(s.form, s.kind, QStringLiteral("000001/PPH4"), QLatin1String(s.form),
              {{QStringLiteral("NOBUKTI"), QStringLiteral("000001/PPH4")},
               {QStringLiteral("TGL_POTONG"), QDate(2009, 3, 5)},
               {QStringLiteral("NMWPLT"), QStringLiteral("ANDI WIJAYA")}});
    // These two lists go straight into DAT_SSP_PPh22, under tax kind 113, and the window must show
    // them together with the documents stored above.
    for (const auto& [form, kind] : {std::pair{"DSewaTnhBgn", "11"}, std::pair{"DJasaKonstruksi", "13"}})
        cn.execute(
            QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, 3, 2009, 0, '-', '113', ?, '01/04/2009', '02/04/2009', '')"),
            {kNpwp, QLatin1String(form), QLatin1String(kind),
             mv::test::textOf(cn, QLatin1String(form),
                              with({{QStringLiteral("JmlPHSL"), 0}, {QStringLiteral("JmlPPh"), 0}}))});

    frmCetakPPh* w = openFor(CodeSets::Article::PPh4_2);
    ASSERT_NE(w, nullptr);
    child<QDateEdit>(w, "dtMsPjk")->setDate(QDate(2009, 3, 1));
    auto* list = child<mv::CheckListView>(w, "lvData");
    // The twelve rows are the return, three lists stored through the helper, six slips and the two
    // lists inserted by hand.
    ASSERT_EQ(list->rowTotal(), 12);
    const int first = mv::report::PdfFolderSink::nextNumber();
    QStringList expected, forms;
    for (int r = 0; r < list->rowTotal(); ++r) {
        list->setTickedRow(r, true);
        const QString form = list->item(r, 6)->text();
        forms << form;
        // The return is the one form here whose design name differs from its code, by the ending
        // _2009. The others are "rpt" and the code, so D113206 gives rptD113206.
        const QString designer = form == u"F113204" ? QStringLiteral("rptF113204_2009") : u"rpt"_qs + form;
        expected << QStringLiteral("%1-%2.pdf").arg(first + r, 4, 10, QLatin1Char('0')).arg(designer);
    }
    // The expected names are taken from the list, so they alone would not notice a wrong row. With
    // twelve rows and twelve different codes looked for, each code must be listed exactly once.
    for (const char* form : {"F113204", "D113206", "D113207", "D113208", "DSewaTnhBgn", "DJasaKonstruksi",
                             "F113309", "F113310", "F113311", "F113312", "F113316", "F113317"})
        EXPECT_TRUE(forms.contains(QLatin1String(form))) << form;
    child<QPushButton>(w, "cmdBtn_0")->click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A collector's PPh 22 period set up by the set-up, with one slip of each
// kind, every row ticked: one file per document (the return, the lists,
// each commodity's oil and gas list, every slip), in the list's order, each
// on its own form.
TEST_F(CetakPPh2326, EveryPph22DocumentOfAPeriodPrintsStraightIntoThePdfFolder) {
    // The taxpayer's kind is set both in the running shell and in the profile row, so the two
    // agree when the period is set up.
    shell().gJenisWP = QStringLiteral("Pemungut");
    cn.execute(
        QStringLiteral("UPDATE PROFILE SET JENIS_WP = 'Pemungut', NmPjSPT22 = 'Budi Santoso', JbtnPjSPT22 = "
                       "'Direktur', NmKuasaSPT22 = 'Siti Aminah', JbtnKuasaSPT22 = 'Kuasa'"));
    // The set-up makes the return and the lists of March 2009 by itself; the test adds only the
    // slips.
    ASSERT_EQ(SetingSPT::SetupSPT(choice("New", 3, 2009, "0", 22)), SetingSPT::Outcome::Done)
        << messages->texts().join(u'|').toStdString();
    // Messages from the set-up are dropped, because the last check expects that printing showed
    // none.
    messages->clear();
    // The cell for the date differs by form: F113305 keeps it in TGLREKAM, the other two in
    // TGL_POTONG.
    const struct {
        const char *form, *kind, *dateCell;
    } slips[] = {
        {"F113303", "02", "TGL_POTONG"}, {"F113304", "03", "TGL_POTONG"}, {"F113305", "04", "TGLREKAM"}};
    for (const auto& s : slips)
        mv::test::addDocument(cn, {kNpwp, QLatin1String(s.form), 3, 2009, 0, QStringLiteral("0001/22")},
                              QLatin1String(s.kind), QStringLiteral("112"),
                              mv::test::textOf(cn, QLatin1String(s.form),
                                               {{QStringLiteral("NPWP"), kNpwp},
                                                {QStringLiteral("MS_PAJAK"), 3},
                                                {QStringLiteral("TH_PAJAK"), 2009},
                                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                {QStringLiteral("NoBukti"), QStringLiteral("0001/22")},
                                                {QLatin1String(s.dateCell), QDate(2009, 3, 5)},
                                                {QStringLiteral("NMWPLT"), QStringLiteral("ANDI WIJAYA")},
                                                {QStringLiteral("JmlB5"), 0}}));
    frmCetakPPh* w = openFor(CodeSets::Article::PPh22);
    ASSERT_NE(w, nullptr);
    child<QDateEdit>(w, "dtMsPjk")->setDate(QDate(2009, 3, 1));
    auto* list = child<mv::CheckListView>(w, "lvData");
    // Seven is the least, one row for each form code looked for below. D113202 has a list per
    // commodity and may take several rows, so the exact count is left open.
    ASSERT_GE(list->rowTotal(), 7);
    const int first = mv::report::PdfFolderSink::nextNumber();
    QStringList expected, forms;
    for (int r = 0; r < list->rowTotal(); ++r) {
        list->setTickedRow(r, true);
        const QString form = list->item(r, 6)->text();
        forms << form;
        // Every design name here is "rpt" and the form code, with no special ending for the 2009
        // period. Lists of several commodities share a name and differ by number only.
        expected << QStringLiteral("%1-rpt%2.pdf").arg(first + r, 4, 10, QLatin1Char('0')).arg(form);
    }
    for (const char* form : {"F113202", "D113202", "D113203", "D113204", "F113303", "F113304", "F113305"})
        EXPECT_TRUE(forms.contains(QLatin1String(form))) << form;
    child<QPushButton>(w, "cmdBtn_0")->click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
