// The batch print of a PPh 15 period: the return, the slip list, one slip of
// each form and the two self-paid lists printed straight into the PDF
// folder, one file each, in the order of the list.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "Quillet.h"
#include "SetupFixture.h"
#include "frmCetakPPh.h"
#include "mv/CheckListView.h"
#include "mv/Progress.h"
#include "mv/Settings.h"
#include "mv/report/PrintSink.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Text.h"

using mv::test::child;
using mv::test::q;

namespace {

// Fixture with a signed-in user who may open the batch print, a taxpayer profile, and a print sink
// that writes PDF files to a temporary folder. The helpers store documents for one fixed period,
// June 2009 with correction 0, and storePeriod() combines them into a full month. The tests then
// drive the real window through the menu.
class CetakPPh15Documents : public SetupFixture {
  protected:
    std::shared_ptr<mv::ScriptedProgress> progress = std::make_shared<mv::ScriptedProgress>();
    // QTemporaryDir deletes the folder when the fixture is destroyed, so each test starts with an
    // empty one and can count the files in it.
    QTemporaryDir folder;

    CetakPPh15Documents() {
        Quillet::init();
        mv::setProgress(progress);
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(folder.path()));
        logIn({"mnuCetak"});
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, KOTA_WP, NmPjSPT15, JbtnPjSPT15, "
                           "NmKuasaSPT15, JbtnKuasaSPT15) VALUES (?, 'PT PELAYARAN NUSANTARA', 'Jakarta', "
                           "'Budi Santoso', 'Direktur', 'Siti Aminah', 'Kuasa')"),
            {kNpwp});
    }
    // The sink and the progress display are set globally, so they are taken back here for the
    // tests that follow. The destructor body runs before the members are destroyed, which means
    // the sink is gone before its folder is.
    ~CetakPPh15Documents() override {
        mv::report::setPrintSink(nullptr);
        mv::setProgress(nullptr);
    }
    // Adds the key fields of the period to the cells of a document. The map is passed by value, so
    // the caller's copy is unchanged, and a cell with one of these four names is overwritten.
    QVariantMap period(QVariantMap cells) const {
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), 6);
        cells.insert(QStringLiteral("TH_PAJAK"), 2009);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        return cells;
    }
    // Stores one document under its full key. The return and the slip list use "-" as their
    // number, while a slip uses its own number, the same one that stands in its NoBukti cell.
    void store(const char* form, const char* kind, const char* number, const QVariantMap& cells) {
        mv::test::addDocument(cn, {kNpwp, QLatin1String(form), 6, 2009, 0, QLatin1String(number)},
                              QLatin1String(kind), QStringLiteral("118"),
                              mv::test::textOf(cn, QLatin1String(form), period(cells)));
    }
    // A self-paid list header ("-"), or a payment under its NTPP.
    void storeSelfPaid(const char* form, const char* kind, const char* number = "-") {
        // Self-paid documents go into a table of their own, so they are inserted directly. Month,
        // year and correction are literals in the statement and must agree with period(), or key
        // and contents would name different periods.
        cn.execute(
            QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, 6, 2009, 0, ?, '118', ?, '01/07/2009', '01/07/2009', '')"),
            {kNpwp, QLatin1String(form), QLatin1String(kind), QLatin1String(number),
             mv::test::textOf(cn, QLatin1String(form),
                              period({{QStringLiteral("NMWP"), QStringLiteral("PT X")}}))});
    }
    // Stores nine documents, of which seven can be printed: the return, the slip list, three slips
    // and two self-paid lists. The other two are payments and must not show up in the print list.
    void storePeriod() {
        store("F113205", "01", "-",
              {{QStringLiteral("DtL"), QDate(2009, 7, 10)}, {QStringLiteral("CHKC2"), 0}});
        store("D113209", "06", "-", {{QStringLiteral("I4A"), 0}, {QStringLiteral("I5A"), 0}});
        // Cells shared by the three slips. The amounts fit together: 1.2 percent of 1,000,000 is
        // 12,000.
        const QVariantMap slip = {{QStringLiteral("DtP"), QDate(2009, 6, 15)},
                                  {QStringLiteral("NPWPLT"), QStringLiteral("987654324012000")},
                                  {QStringLiteral("NMWPLT"), QStringLiteral("PT KAPAL")},
                                  {QStringLiteral("JMLBRUTO"), 1000000},
                                  {QStringLiteral("Tarif"), 1.2},
                                  {QStringLiteral("PPHDIPTG"), 12000}};
        QVariantMap s = slip;
        s.insert(QStringLiteral("NoBukti"), QStringLiteral("000001/PPH15"));
        s.insert(QStringLiteral("KD_PEMOTONG"), 1);
        store("F113313", "02", "000001/PPH15", s);
        // The map is reused, so the second slip keeps the KD_PEMOTONG of the first and changes
        // just the number.
        s.insert(QStringLiteral("NoBukti"), QStringLiteral("000002/PPH15"));
        store("F113314", "03", "000002/PPH15", s);
        // Starting again from the shared cells drops KD_PEMOTONG, so the third slip is stored
        // without it.
        s = slip;
        s.insert(QStringLiteral("NoBukti"), QStringLiteral("000003/PPH15"));
        store("F113315", "04", "000003/PPH15", s);
        storeSelfPaid("DImblnPelPenLN", "07");
        storeSelfPaid("DWklDagang", "09");
        // The payments of the two lists have no printout of their own.
        storeSelfPaid("FImblnPelPenLN", "08", "NTPP-1");
        storeSelfPaid("FWklDagang", "10", "NTPP-2");
    }
};

TEST_F(CetakPPh15Documents, ADirectBatchPrintWritesEveryDocumentInListOrder) {
    storePeriod();
    menu->item(QStringLiteral("mnuCetak"))->trigger();
    // Lets the queued events of opening the window run before it is searched for and used.
    QApplication::processEvents();
    auto* w = menu->findChild<frmCetakPPh*>();
    ASSERT_TRUE(w);
    child<QRadioButton>(w, "optPajak_4")->click();
    auto* list = child<mv::CheckListView>(w, "lvData");
    // Checks that the click really selected the option. If it did not, the messages shown so far
    // are printed as the likely reason.
    ASSERT_TRUE(child<QRadioButton>(w, "optPajak_4")->isChecked())
        << messages->texts().join(u'|').toStdString();
    QStringList listed;
    // Column 6 holds the form code, which is compared with the file names further down.
    for (int r = 0; r < list->rowTotal(); ++r) listed << list->item(r, 6)->text();
    ASSERT_EQ(listed.size(), 7) << listed.join(u' ').toStdString() << " | "
                                << messages->texts().join(u'|').toStdString();
    // The expected order is that of the form codes as text: "D" before "F", and within "D" the
    // digit before the letters. The two payments are absent although they were stored.
    EXPECT_EQ(listed, (QStringList{q("D113209"), q("DImblnPelPenLN"), q("DWklDagang"), q("F113205"),
                                   q("F113313"), q("F113314"), q("F113315")}));
    // The rows are ticked first, then direct printing is switched on, and only then is the print
    // button pressed.
    child<QCheckBox>(w, "chkAll")->click();
    child<QCheckBox>(w, "chkPrint")->click();
    child<QPushButton>(w, "cmdBtn_0")->click();
    // Sorting by name gives the order of printing because the file names begin with a running
    // number. That lets file i be compared with row i.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 7) << files.join(u' ').toStdString() << " | "
                               << messages->texts().join(u'|').toStdString();
    // The files alone would not reveal a message shown along the way, so a silent run is checked
    // separately.
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    // Each file is named after its designer, numbered in the order printed.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(files[i].endsWith(QStringLiteral("-rpt") + listed[i] + QStringLiteral(".pdf")))
            << files[i].toStdString() << " " << listed[i].toStdString();
}

// In the main window of a 1280 x 800 screen, the list of a PPh 15 period
// shows every column, the period, number and form beside the longest
// description, which wraps whole in its row.
TEST_F(CetakPPh15Documents, TheListShowsEveryColumnAndEveryDescriptionWhole) {
    storePeriod();
    // The main window gets its size before the batch print opens, and the events are processed, so
    // the list is laid out for the final width.
    menu->resize(1280, 781);
    QApplication::processEvents();
    menu->item(QStringLiteral("mnuCetak"))->trigger();
    QApplication::processEvents();
    auto* w = menu->findChild<frmCetakPPh*>();
    ASSERT_TRUE(w);
    child<QRadioButton>(w, "optPajak_4")->click();
    QApplication::processEvents();
    auto* list = child<mv::CheckListView>(w, "lvData");
    ASSERT_EQ(list->rowTotal(), 7);
    const QHeaderView* header = list->horizontalHeader();
    // Starts at column 1 because column 0 holds the tick boxes and has no title to measure.
    for (int c = 1; c < list->columnCount(); ++c) {
        const std::string title = list->horizontalHeaderItem(c)->text().toStdString();
        // The right edge of the column, its position plus its width, must lie inside the visible
        // area, so no sideways scrolling is needed.
        EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), list->viewport()->width())
            << title;
        // The column must also be at least as wide as its title, or fitting every column in could
        // be achieved by cutting the titles off.
        EXPECT_GE(header->sectionSize(c),
                  QFontMetrics(header->font()).horizontalAdvance(list->horizontalHeaderItem(c)->text()))
            << title;
    }
    const QFontMetrics metrics(list->font());
    for (int r = 0; r < list->rowTotal(); ++r) {
        const QString description = list->item(r, 1)->text();
        // Leaves two average characters for the cell margins: with 7 pixels per character, a 300
        // pixel column has 286 for text. The description is wrapped to that width in a box of
        // ample height, and the height it needs must not exceed the row.
        const int room = header->sectionSize(1) - 2 * metrics.averageCharWidth();
        const QRect needs = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, description);
        EXPECT_LE(needs.height(), list->rowHeight(r)) << description.toStdString();
    }
}

}  // namespace
