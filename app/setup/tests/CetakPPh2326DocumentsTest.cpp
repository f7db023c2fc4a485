// The batch print of a 2009-layout PPh 23/26 period: every document of the
// period printed straight into the PDF folder, one file each, in the order
// of the list.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "Quillet.h"
#include "SetupFixture.h"
#include "frmCetakPPh.h"
#include "mv/CheckListView.h"
#include "mv/Progress.h"
#include "mv/ProgressDialog.h"
#include "mv/Settings.h"
#include "mv/report/Output.h"
#include "mv/report/PreviewWindow.h"
#include "mv/report/PrintSink.h"
#include "mv/test/DocumentStore.h"

using mv::test::child;

namespace {

// The fixture gives the batch print window a logged-in menu, a taxpayer profile, empty service
// tables and a temporary folder as print sink, and the two tests run the window over one stored
// period. A test stores its documents first, then opens the window with the article chosen, ticks
// rows and presses cmdBtn_0. The outcome is read from the folder for direct prints and from the
// top-level widgets for previews. Progress, print sink and date pattern are set globally, not per
// window, so they must be in place before the window opens.
class CetakPPh2326Documents : public SetupFixture {
  protected:
    std::shared_ptr<mv::ScriptedProgress> progress = std::make_shared<mv::ScriptedProgress>();
    QTemporaryDir folder;

    CetakPPh2326Documents() {
        Quillet::init();
        mv::setProgress(progress);
        // The window closes itself when it meets a month-first pattern such as MM/dd/yyyy, so a
        // day-first one is set before any test opens it.
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(folder.path()));
        logIn({"mnuCetak"});
        // The services tables the program makes at start-up, empty.
        for (const char* table : {"REF_JASA_PER178_2006", "REF_JASA_PER70_2007", "REF_JASA_PMK244"})
            cn.execute(
                QStringLiteral("CREATE TABLE %1 (KODE_KOMODITI TEXT, NAMA_KOMODITI TEXT, PASAL INTEGER, "
                               "TARIF_NETTO REAL)")
                    .arg(QLatin1String(table)));
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, KOTA_WP, NmPjSPT2326, JbtnPjSPT2326, "
                           "NmKuasaSPT2326, JbtnKuasaSPT2326) VALUES (?, 'PT MAJU MUNDUR', 'Jakarta', "
                           "'Budi Santoso', 'Direktur', 'Siti Aminah', 'Kuasa')"),
            {kNpwp});
    }
    ~CetakPPh2326Documents() override {
        // The folder is a member and is deleted only after this body has run, so the sink pointing
        // at it is dropped while the folder still exists.
        mv::report::setPrintSink(nullptr);
        mv::setProgress(nullptr);
    }
    // The form is the code the document is filed under and the schema names the layout its text is
    // built with. They differ where a form has a 2009 layout: F113203 is filed as such but built
    // from F113203_2009. The cells come in by value, so the caller can go on using its own map.
    void store(const char* form, const char* schema, const char* kind, const char* number,
               QVariantMap cells) {
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), 6);
        cells.insert(QStringLiteral("TH_PAJAK"), 2009);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        // The key repeats the month, year and correction put into the cells above, so the stored
        // row and its text name the same period.
        mv::test::addDocument(cn, {kNpwp, QLatin1String(form), 6, 2009, 0, QLatin1String(number)},
                              QLatin1String(kind), QStringLiteral("114"),
                              mv::test::textOf(cn, QLatin1String(schema), cells));
    }
    // Three documents without a slip number and four slips make the seven rows both tests count
    // on. Adding or dropping one here changes those counts and the row indexes ticked in the
    // preview test.
    void storePeriod() {
        const QVariantMap slip = {{QStringLiteral("TGL_POTONG"), QDate(2009, 6, 15)},
                                  {QStringLiteral("NPWPLT"), QStringLiteral("098765432109000")},
                                  {QStringLiteral("NMWPLT"), QStringLiteral("CV PENERIMA")}};
        store("F113203", "F113203_2009", "01", "-",
              {{QStringLiteral("TGL_LAPOR"), QDate(2009, 7, 10)}, {QStringLiteral("CHKC2"), 0}});
        store("D113205", "D113205", "08", "-",
              {{QStringLiteral("TOTA6"), 0},
               {QStringLiteral("TOTA7"), 0},
               {QStringLiteral("TOTB6"), 0},
               {QStringLiteral("TOTB7"), 0}});
        store("frmListJasa", "frmListJasa", "02", "-",
              {{QStringLiteral("JmlPhsl"), 0}, {QStringLiteral("JmlPjk"), 0}});
        // One map serves three slips in turn: each insert replaces the NOBUKTI left by the slip
        // before.
        QVariantMap s = slip;
        s.insert(QStringLiteral("NOBUKTI"), QStringLiteral("000001/PPH23"));
        store("F113306", "F113306_2009", "03", "000001/PPH23", s);
        s.insert(QStringLiteral("NOBUKTI"), QStringLiteral("000002/PPH23"));
        store("F113307", "F113307", "04", "000002/PPH23", s);
        s.insert(QStringLiteral("NOBUKTI"), QStringLiteral("000003/PPH23"));
        store("F113308", "F113308", "05", "000003/PPH23", s);
        // This slip starts again from the shared cells, so it carries no NOBUKTI. It holds its
        // number in NOBUKTIPTG, the same 000003/PPH23 as F113308, and only the form code and
        // document kind keep the two apart.
        QVariantMap a = slip;
        a.insert(QStringLiteral("NOBUKTIPTG"), QStringLiteral("000003/PPH23"));
        a.insert(QStringLiteral("OPTPPH"), 1);
        store("F113318", "F113318", "06", "000003/PPH23", a);
    }
    // The batch print window from its menu item, PPh 23/26 chosen.
    frmCetakPPh* openForPph23() {
        menu->item(QStringLiteral("mnuCetak"))->trigger();
        QApplication::processEvents();
        // The result is null when the menu item opened no window, so callers assert on it before
        // they use it.
        auto* w = menu->findChild<frmCetakPPh*>();
        if (w) child<QRadioButton>(w, "optPajak_2")->click();
        return w;
    }
};

TEST_F(CetakPPh2326Documents, ADirectBatchPrintWritesEveryDocumentInListOrder) {
    storePeriod();
    frmCetakPPh* w = openForPph23();
    ASSERT_TRUE(w);
    auto* list = child<mv::CheckListView>(w, "lvData");
    ASSERT_TRUE(child<QRadioButton>(w, "optPajak_2")->isChecked())
        << messages->texts().join(u'|').toStdString();
    ASSERT_EQ(list->rowTotal(), 7) << messages->texts().join(u'|').toStdString();
    QStringList listed;
    // Column 6 holds the form code. The codes are taken down before printing, so the files are
    // compared with the order the user saw.
    for (int r = 0; r < list->rowTotal(); ++r) listed << list->item(r, 6)->text();
    child<QCheckBox>(w, "chkAll")->click();
    child<QCheckBox>(w, "chkPrint")->click();
    child<QPushButton>(w, "cmdBtn_0")->click();
    // File names begin with a zero-filled number, so sorting by name gives the order of printing.
    QStringList files = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 7) << files.join(u' ').toStdString() << " | "
                               << messages->texts().join(u'|').toStdString();
    // Each file is named after its designer, numbered in the order printed.
    const QHash<QString, QString> designer = {
        {u"F113203"_qs, u"rptF113203_2009"_qs},     {u"D113205"_qs, u"rptD113205"_qs},
        {u"frmListJasa"_qs, u"rptLampiranJasa"_qs}, {u"F113306"_qs, u"rptF113306_2009"_qs},
        {u"F113307"_qs, u"rptF113307"_qs},          {u"F113308"_qs, u"rptF113308"_qs},
        {u"F113318"_qs, u"rptF113318"_qs}};
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    // Only the end of the name is compared, for example "-rptF113307.pdf"; the running number in
    // front is left open.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(
            files[i].endsWith(QStringLiteral("-") + designer.value(listed[i]) + QStringLiteral(".pdf")))
            << i;
}

// Without "Cetak Langsung" each ticked document opens in a preview of its
// own, through the program's own progress dialog and preview windows: the
// previews outlive the run's progress dialog.
TEST_F(CetakPPh2326Documents, AnUntickedDirectPrintOpensAPreviewOfEachDocument) {
    storePeriod();
    mv::setProgress(std::make_shared<mv::DialogProgress>());
    // The call hands back the output that was set before, which is put back at the end of the
    // test.
    const auto recording = mv::report::setOutput(std::make_shared<mv::report::WindowOutput>());
    frmCetakPPh* w = openForPph23();
    ASSERT_TRUE(w);
    auto* list = child<mv::CheckListView>(w, "lvData");
    ASSERT_EQ(list->rowTotal(), 7) << messages->texts().join(u'|').toStdString();
    // The first, a middle and the last of the seven rows are ticked, so three previews are
    // expected and the gaps between them must be skipped.
    for (int r = 0; r < list->rowTotal(); ++r) list->setTickedRow(r, r == 0 || r == 3 || r == 6);
    ASSERT_FALSE(child<QCheckBox>(w, "chkPrint")->isChecked());
    child<QPushButton>(w, "cmdBtn_0")->click();
    QApplication::processEvents();
    QList<mv::report::PreviewWindow*> previews;
    // Previews are windows of their own, so they are looked for among the application's top-level
    // widgets and not under the batch print window.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<mv::report::PreviewWindow*>(top)) previews << preview;
    ASSERT_EQ(previews.size(), 3);
    for (auto* preview : previews) {
        EXPECT_TRUE(preview->isVisible()) << preview->windowTitle().toStdString();
        EXPECT_GE(preview->document().pageCount(), 1) << preview->windowTitle().toStdString();
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "nothing printed";
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    // The test deletes the previews itself, since they stay open after the run that made them.
    qDeleteAll(previews);
    mv::report::setOutput(recording);
}

}  // namespace
