// The PPh 22 collection-slip list on the shared slip list: paging, search,
// sort, row ranges, a slip opened in its window by name, the delete of
// ticked slips as one action, the print choices and a view-only period.

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>

#include "Cells22.h"
#include "SlipWindowFixture22.h"
#include "cd113204.h"
#include "forms/pph22/frmD113204.h"
#include "frmMenu.h"
#include "mv/CheckListView.h"
#include "mv/StoredText.h"
#include "mv/test/CellBoxes.h"
#include "mv/test/CellTables.h"

namespace {

using namespace windows22;
using mv::Answer;

// Shared ground of the slip list tests. addListed() writes the slips straight to the store,
// openList() then opens the window, and the helpers below read and press what it shows. Slips have
// to be stored before the list opens, as the tests do, for the page to show them.
class SlipList22 : public SlipWindowTest {
  protected:
    // A derived destructor runs before that of its base, so windows opened by the list are closed
    // while the base fixture still exists.
    ~SlipList22() override { closeOthers(); }

    // Pads the number to six digits: 1 gives "000001/PPH22".
    static QString number(int n) { return QStringLiteral("%1/PPH22").arg(n, 6, 10, QLatin1Char('0')); }
    // A slip row and its list line, as another program stores them.
    void addListed(int n, const QString& name, const QDate& date = QDate(2009, 3, 15),
                   const char* form = "F113303", const char* kind = "02",
                   const QString& address = QStringLiteral("JL B")) {
        // The list line below refers to the slip by its number, so both are stored under the same
        // one. The temporary byte array lives until the call ends, which keeps its constData()
        // valid that long.
        addSlip(form, kind, number(n).toLatin1().constData());
        cd113204 list;
        ASSERT_TRUE(list.pCreateD113204Br(
            kNpwp, 3, 2009, 0, mv::stored::join({3, 2009}),
            mv::stored::join({kPartner, address, name, number(n), date, 1000.0 * n, 10.0 * n}), number(n)));
    }
    void openList() { open("frmD113204"); }
    mv::CheckListView* list() { return child<mv::CheckListView>(QStringLiteral("lvFinal")); }
    QString pageText() { return child<QLineEdit>(QStringLiteral("txtPageFinal"))->text(); }
    QStringList column(int c) { return mv::test::columnTexts(list(), c); }
    QLineEdit* field(const char* name) { return child<QLineEdit>(QString::fromLatin1(name)); }
    void click(const char* name) { child(QString::fromLatin1(name))->click(); }
    void choose(const char* option) { child<QRadioButton>(QString::fromLatin1(option))->setChecked(true); }
    // Reads the header from the store anew on each call, so it tells what was saved and not what
    // the window shows.
    double header(const char* name) {
        cd113204 l;
        EXPECT_TRUE(l.pGetD113204(kNpwp, 3, QStringLiteral("2009"), QStringLiteral("0")));
        return mv::vb::CDbl(l.rs22Form().value(QString::fromLatin1(name)));
    }
    // A window the list or a slip window opened on its own.
    static QWidget* shown(const char* name) {
        // Only visible windows count, as a closed one may exist until Qt gets round to deleting
        // it.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->objectName() == QLatin1StringView(name)) return t;
        return nullptr;
    }
    static void closeOthers() {
        // Limited to windows that delete themselves on closing. Qt merely schedules that deletion
        // inside close(), so the pointers in the loop stay valid, and the events are run
        // afterwards.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->testAttribute(Qt::WA_DeleteOnClose) && t->isVisible()) t->close();
        QApplication::processEvents();
    }
};

TEST_F(SlipList22, ThePageShowsTheCollectorAndTheColumns) {
    addListed(1, QStringLiteral("PT A"));
    openList();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("DAFTAR BUKTI PEMUNGUTAN PAJAK PENGHASILAN PASAL 22"));
    EXPECT_EQ(field("txtfld_6")->text(), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_EQ(field("txtfld_7")->text(), kName);
    EXPECT_EQ(field("txtfld_4")->text(), kAddress);
    EXPECT_EQ(field("txtfld_2")->text(), QStringLiteral("3"));
    EXPECT_EQ(field("txtfld_3")->text(), QStringLiteral("2009"));
    EXPECT_EQ(field("txtfld_28")->text(), QStringLiteral("0"));
    QStringList titles;
    // Column 0 is skipped, as the titles and data begin at column 1.
    for (int c = 1; c < list()->columnCount(); ++c) titles << list()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titles, (QStringList{"No.", "NPWP / Alamat WP", "Nama Wajib Pajak", "No. Bukti ", "Tgl Pungut",
                                   "Jumlah Obyek PPh Ps 22 (Rp.)", "PPh Ps 22 yang dipungut (Rp)."}));
    ASSERT_EQ(list()->rowTotal(), 1);
    // One column carries two stored values, the formatted NPWP and the address, joined by a slash.
    EXPECT_EQ(column(2).first(), QStringLiteral("98.765.432.4-012.000/JL B"));
    EXPECT_EQ(column(3).first(), QStringLiteral("PT A"));
    EXPECT_EQ(column(4).first(), number(1));
    EXPECT_EQ(column(5).first(), QStringLiteral("15/03/2009"));
    EXPECT_EQ(column(6).first(), QStringLiteral("1.000"));
    EXPECT_EQ(focusName(), QStringLiteral("cmdUbah"));
    EXPECT_FALSE(child<QRadioButton>(QStringLiteral("Opt_3"))->isVisible());
}

TEST_F(SlipList22, PagesAndThePageSize) {
    // 101 is one more than a page of 100 holds, which gives the smallest possible second page.
    for (int n = 1; n <= 101; ++n) addListed(n, QStringLiteral("PT %1").arg(n));
    openList();
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 2 Halaman"));
    click("cmdPrevNextPgFinal_1");
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 2 Dari 2 Halaman"));
    ASSERT_EQ(list()->rowTotal(), 1);
    // The running number begins again at 1 on the second page, although this is the 101st slip.
    EXPECT_EQ(column(1), QStringList{QStringLiteral("1")});
    EXPECT_EQ(column(4), QStringList{number(101)});
    // Pressing next on the last page leaves both page and rows as they are.
    click("cmdPrevNextPgFinal_1");
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 2 Dari 2 Halaman"));
    EXPECT_EQ(column(4), QStringList{number(101)});

    auto* size = field("txtDataFinal");
    type(size, QStringLiteral("25"));
    // 101 slips at 25 to a page need five pages, the last with one slip. The new size also brings
    // the list back to page 1.
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 5 Halaman"));
    // Zero and an empty box are refused alike: the last valid size, 25, comes back and the focus
    // stays in the box.
    for (const char* typed : {"0", ""}) {
        SCOPED_TRACE(typed);
        messages->clear();
        type(size, QString::fromLatin1(typed));
        EXPECT_EQ(texts(), QStringList{QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol")});
        EXPECT_EQ(size->text(), QStringLiteral("25"));
        EXPECT_EQ(focusName(), QStringLiteral("txtDataFinal"));
    }
}

TEST_F(SlipList22, SearchSortAndRanges) {
    // The values are chosen so that each sorting gives its own order. Slip 2 has no name, and its
    // date in April would come first if dates were compared as text.
    addListed(1, QStringLiteral("PT B"), QDate(2009, 3, 15));
    addListed(2, QString(), QDate(2009, 4, 1));
    addListed(3, QStringLiteral("PT C"), QDate(2009, 3, 2), "F113305", "04");
    addListed(4, QStringLiteral("PT A"), QDate(2009, 3, 28), "F113304", "03", QStringLiteral("JL PASAR"));
    openList();
    EXPECT_EQ(column(4), (QStringList{number(1), number(2), number(3), number(4)}));
    auto* header = list()->horizontalHeader();
    header->sectionClicked(3);
    // The first click sorts descending. The comma at the end stands for the empty name of slip 2,
    // which comes last.
    EXPECT_EQ(column(3).join(u','), QStringLiteral("PT C,PT B,PT A,"));
    // This click must not turn the direction either. If it did, the next click, on the date, would
    // sort descending and the check below would fail.
    header->sectionClicked(1);  // "No." sorts nothing
    EXPECT_EQ(column(3).join(u','), QStringLiteral("PT C,PT B,PT A,"));
    // Every click turns the order round, whichever column was sorted.
    header->sectionClicked(5);
    // Sorted as dates, 01/04/2009 comes last; sorted as text it would lead.
    EXPECT_EQ(column(5).join(u' '), QStringLiteral("02/03/2009 15/03/2009 28/03/2009 01/04/2009"));

    auto* criterion = child<QComboBox>(QStringLiteral("cmbCariLvFinal"));
    auto* keyword = field("txtCariLvFinal");
    QStringList criteria;
    for (int i = 0; i < criterion->count(); ++i) criteria << criterion->itemText(i);
    EXPECT_EQ(criteria, (QStringList{"Semua Data", "N P W P", "Nama WP", "Alamat WP", "Nomor Bukti"}));
    criterion->setCurrentIndex(2);
    // With a criterion chosen, an empty keyword looks for an empty value, so it finds slip 2 alone
    // and not the whole list.
    keyword->clear();
    click("cmdCariLvFinal");
    EXPECT_EQ(column(4), QStringList{number(2)});
    criterion->setCurrentIndex(3);
    // The small letters find "JL PASAR", so the search takes no notice of case.
    keyword->setText(QStringLiteral("pasar"));
    click("cmdCariLvFinal");
    EXPECT_EQ(column(4), QStringList{number(4)});
    // "Semua Data" shows all four slips again and empties the keyword as well.
    criterion->setCurrentIndex(0);
    click("cmdCariLvFinal");
    EXPECT_TRUE(keyword->text().isEmpty());
    EXPECT_EQ(list()->rowTotal(), 4);

    child<QCheckBox>(QStringLiteral("Check3"))->setChecked(true);
    // The bounds count from 1, the ticked rows from 0. A range typed backwards stays as typed, so
    // 4 to 2 still ticks rows 1 to 3. A bound outside the page is corrected in its box: 0 becomes
    // 1, and 90 becomes 4, the last row. Each range replaces the ticks of the one before.
    struct Case {
        const char *from, *to, *fromShown, *toShown;
        QList<int> ticked;
    } cases[] = {
        {"4", "2", "4", "2", {1, 2, 3}}, {"0", "1", "1", "1", {0}}, {"2", "90", "2", "4", {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        type(field("Text6"), QString::fromLatin1(c.from));
        type(field("Text7"), QString::fromLatin1(c.to));
        EXPECT_EQ(field("Text6")->text(), QLatin1StringView(c.fromShown));
        EXPECT_EQ(field("Text7")->text(), QLatin1StringView(c.toShown));
        EXPECT_EQ(mv::test::tickedRows(list()), c.ticked);
    }
}

TEST_F(SlipList22, ANarrowingSearchOnALaterPageOpensTheListAfresh) {
    // Every fiftieth slip is an ALPHA, which makes five hits: 50, 100, 150, 200 and 250. They fill
    // one page at most, while the search starts from page 3.
    for (int n = 1; n <= 250; ++n)
        addListed(n, n % 50 == 0 ? QStringLiteral("ALPHA %1").arg(n) : QStringLiteral("PT %1").arg(n));
    openList();
    click("cmdFirstLastPgFinal_1");
    ASSERT_EQ(pageText(), QStringLiteral("Halaman 3 Dari 3 Halaman"));
    child<QComboBox>(QStringLiteral("cmbCariLvFinal"))->setCurrentIndex(2);
    field("txtCariLvFinal")->setText(QStringLiteral("ALPHA"));
    click("cmdCariLvFinal");
    // What comes back is the whole list from page 1, with 100 rows and three pages, and not the
    // five hits.
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 3 Halaman"));
    EXPECT_EQ(list()->rowTotal(), 100);
}

// Three slips saved through their windows: import "000001/PPH22" (600,000 /
// 20,000), industry "000002/PPH22" (3,000,000 at 1.5 %), cigarette
// "000003/PPH22" (2,000,000 / 50,000).
class StoredSlips22 : public SlipList22 {
  protected:
    // The checks are EXPECTs because GoogleTest's ASSERTs return from the function and cannot be
    // used in a constructor. The saving windows are closed at the end, so that each test starts
    // with the stored slips and no open window.
    StoredSlips22() {
        EXPECT_TRUE(saveImport(QStringLiteral("1"), QStringLiteral("600000"), QStringLiteral("20000")));
        EXPECT_TRUE(saveIndustry(QStringLiteral("2"), QStringLiteral("3000000")));
        EXPECT_TRUE(saveCigarette(QStringLiteral("3"), QStringLiteral("2000000"), QStringLiteral("50000")));
        w.reset();
        closeOthers();
        mv::FaultInjection::clear();
    }
    QStringList store() { return mv::test::snapshot(cn); }
    // Rows count from 0. Ticks already set are kept, so this adds to them.
    void tickRows(QList<int> rows) {
        for (int r : rows) list()->setTickedRow(r, true);
    }
};

TEST_F(StoredSlips22, EditOpensTheSlipInItsWindowAndItsCloseBringsTheListBack) {
    // A real main window is needed here, because the list and the slip take turns as its children.
    frmMenu menu;
    menu.resize(1600, 1000);
    ASSERT_TRUE(mv::test::showActive(menu));
    // The windows of the main window, found by name among those shown.
    const auto child = [&menu](const char* name) -> QWidget* {
        // This local lookup hides the fixture's child(). It passes over children that are not
        // visible, so a closed window does not count as open.
        for (QWidget* c : menu.findChildren<QWidget*>(QString::fromLatin1(name)))
            if (c->isVisible()) return c;
        return nullptr;
    };
    mCommon::InitFormMode();
    shell().gNoBukti = QStringLiteral("-");
    // release() gives up ownership of the new window, so from here on the test must not delete it.
    menu.openChild(mv::WindowRegistry::create(QStringLiteral("frmD113204")).release());
    QApplication::processEvents();
    QWidget* listWindow = child("frmD113204");
    ASSERT_TRUE(listWindow);
    auto* rows = listWindow->findChild<mv::CheckListView*>(QStringLiteral("lvFinal"));
    auto* edit = listWindow->findChild<QPushButton*>(QStringLiteral("cmdUbah"));
    ASSERT_EQ(rows->rowTotal(), 3);
    messages->clear();
    edit->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Pilih Data Yang Akan Diubah")});
    rows->setTickedRow(0, true);
    rows->setTickedRow(1, true);
    messages->clear();
    edit->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah")});

    // Row 1 is left as the only tick. It is slip 2, the industry slip, which is why frmF113304 is
    // expected below.
    rows->setTickedRow(0, false);
    messages->clear();
    edit->click();
    QApplication::processEvents();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    // The list is gone while its slip is open, so the pointers to its widgets taken above must not
    // be used from here on.
    EXPECT_FALSE(child("frmD113204"));
    QWidget* slip = child("frmF113304");
    ASSERT_TRUE(slip);
    EXPECT_EQ(slip->findChild<QLineEdit*>(QStringLiteral("txtfld_0"))->text(), number(2));
    EXPECT_TRUE(slip->findChild<QPushButton*>(QStringLiteral("cmdCetak"))->isVisible());
    slip->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    QApplication::processEvents();
    EXPECT_FALSE(child("frmF113304"));
    // The list is looked up afresh, together with its widgets, because this may be another window
    // than the first one.
    QWidget* back = child("frmD113204");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->findChild<QLineEdit*>(QStringLiteral("txtPageFinal"))->text(),
              QStringLiteral("Halaman 1 Dari 1 Halaman"));
    EXPECT_EQ(back->findChild<mv::CheckListView*>(QStringLiteral("lvFinal"))->rowTotal(), 3);
}

TEST_F(StoredSlips22, TickedSlipsGoWithTheirLinesAndReturnAmountsInOneAction) {
    // The amounts are read before the delete, so the checks below compare differences. Each slip
    // type has its own cells in the return: B4a3 and B4a5 for the import slip, B23 and B25 for the
    // cigarette slip.
    const double gross = header("TotObjPPh22"), tax = header("TotPPh22");
    const double b4a3 = returnCell("B4a3"), b4a5 = returnCell("B4a5");
    const double b23 = returnCell("B23"), b25 = returnCell("B25"), b13 = returnCell("B13");
    ASSERT_EQ(b4a3, 600000);
    openList();
    // Picks the rows by slip number and not by position, and is called again in every run of the
    // action, so each attempt sets its own ticks.
    const auto tickImportAndCigarette = [this] {
        for (int r = 0; r < list()->rowTotal(); ++r)
            if (mv::test::cellText(list(), r, 4) != number(2)) list()->setTickedRow(r, true);
    };
    // A failure anywhere keeps every slip, line and amount.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return store(); },
        [&] {
            tickImportAndCigarette();
            messages->answer(Answer::Yes);
            click("cmdHapus");
            return texts().contains(QStringLiteral("Data Berhasil Dihapus"));
        },
        true);
    // The lower bound makes sure that the sweep really went through several statements.
    EXPECT_GT(swept, 4);
    openList();
    // Import and cigarette slip take 2,600,000 of gross and 70,000 of tax out of the header. The
    // industry slip's 3,000,000 remains.
    EXPECT_EQ(header("TotObjPPh22"), gross - 600000 - 2000000);
    EXPECT_EQ(header("TotPPh22"), tax - 20000 - 50000);
    EXPECT_EQ(returnCell("B4a3"), b4a3 - 600000);
    EXPECT_EQ(returnCell("B4a5"), b4a5 - 20000);
    EXPECT_EQ(returnCell("B23"), b23 - 2000000);
    EXPECT_EQ(returnCell("B25"), b25 - 50000);
    // B13 must not move, as the industry slip was not ticked.
    EXPECT_EQ(returnCell("B13"), b13);
    EXPECT_EQ(formRows("F113303", number(1)), 0);
    EXPECT_EQ(formRows("F113305", number(3)), 0);
    EXPECT_EQ(column(4), QStringList{number(2)});
    EXPECT_EQ(listLines().size(), 1);

    // Once more, counting the messages of one delete.
    tickRows({0});
    messages->clear();
    messages->answer(Answer::Yes);
    click("cmdHapus");
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"),
                                    QStringLiteral("Data Berhasil Dihapus")}));
    EXPECT_EQ(list()->rowTotal(), 0);
}

TEST_F(StoredSlips22, PrintTheTickedSlipsOrTheList) {
    openList();
    messages->clear();
    // No print option is chosen when the list opens, so printing asks for one before anything
    // else.
    click("cmdCetak");
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Pilih Salah Satu Menu Cetak Yang Telah Disediakan")});

    choose("Opt_4");
    messages->clear();
    messages->answer(Answer::Yes);
    click("cmdCetak");
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?")});
    // Opt_4 prints ticked slips. With none ticked the preview question is still asked, but nothing
    // reaches the printer.
    EXPECT_TRUE(printer.calls().isEmpty());

    // Rows 0 and 2 are the import and the cigarette slip. Each becomes a request of its own, with
    // its own form code.
    tickRows({0, 2});
    messages->answer(Answer::Yes);
    click("cmdCetak");
    ASSERT_EQ(printer.calls().size(), 2);
    EXPECT_EQ(printer.calls()[0].request, (mv::PrintRequest{kNpwp, QStringLiteral("F113303"), 3, 2009,
                                                            number(1), 0, QString(), true, 1}));
    EXPECT_EQ(printer.calls()[1].request.formCode, QStringLiteral("F113305"));
    // Printing takes the ticks off, so a second run needs them set again.
    EXPECT_TRUE(mv::test::tickedRows(list()).isEmpty());

    choose("Opt_5");
    // Opt_5 prints the list itself as one request, with "-" in place of a slip number. The answer
    // to the question decides between preview and direct printing and leaves the request
    // unchanged.
    const mv::PrintRequest listed{
        kNpwp, QStringLiteral("D113204"), 3, 2009, QStringLiteral("-"), 0, QString(), true, 1};
    messages->answer(Answer::Yes);
    click("cmdCetak");
    messages->answer(Answer::No);
    click("cmdCetak");
    ASSERT_EQ(printer.calls().size(), 4);
    EXPECT_EQ(printer.calls()[2].request, listed);
    EXPECT_EQ(printer.calls()[3].request, listed);
    EXPECT_EQ(printer.calls()[3].kind, mv::RecordingReportDispatcher::Call::Direct);
}

TEST_F(StoredSlips22, AChoiceWithoutItsPrintoutsIsNotOffered) {
    // One form that may not be printed is enough to switch off the choice for slips, though the
    // other two forms are still allowed. The print button stays usable as long as one choice is
    // left.
    printer.setCanPrint(QStringLiteral("F113304"), false);
    openList();
    EXPECT_FALSE(child<QRadioButton>(QStringLiteral("Opt_4"))->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Opt_5"))->isEnabled());
    EXPECT_TRUE(child(QStringLiteral("cmdCetak"))->isEnabled());
    printer.setCanPrint(QStringLiteral("D113204"), false);
    openList();
    EXPECT_FALSE(child<QRadioButton>(QStringLiteral("Opt_5"))->isEnabled());
    EXPECT_FALSE(child(QStringLiteral("cmdCetak"))->isEnabled());
}

TEST_F(StoredSlips22, AnOlderCorrectionIsViewedOnly) {
    // The last argument makes the period view only. It is set before the list opens, which is when
    // the button texts and states checked below are made.
    setPeriod(3, 2009, 0, false);
    openList();
    EXPECT_EQ(child(QStringLiteral("cmdUbah"))->text(), QStringLiteral("&Lihat"));
    EXPECT_FALSE(child(QStringLiteral("cmdHapus"))->isEnabled());
    tickRows({0});
    click("cmdUbah");
    // There is no main window in this test, so the slip opens as a window of its own and is looked
    // for among the top-level ones. The fixture's destructor closes it.
    QWidget* slip = shown("frmF113303");
    ASSERT_TRUE(slip);
    EXPECT_FALSE(slip->findChild<QPushButton*>(QStringLiteral("cmdSimpan"))->isEnabled());
}

// An import slip's number shows whole in its column.
TEST_F(SlipList22, AnImportSlipsNumberShowsWhole) {
    addListed(1, QStringLiteral("PT A"));
    openList();
    const QFontMetrics fm(list()->font());
    // The width is measured in the list's own font, so the check holds whichever font the platform
    // supplies. The 8 pixels leave some room around the text.
    EXPECT_GT(list()->columnWidth(4), fm.horizontalAdvance(QStringLiteral("PIB-0001/03/2009")) + 8);
}

// Each agent and total box of the list shows the header cell its table
// gives it, the totals summed from the lines.
TEST_F(SlipList22, EveryTotalAndAgentBoxShowsItsCell) {
    addListed(1, QStringLiteral("PT A"));
    addListed(2, QStringLiteral("PT B"));
    cd113204 sums;
    // addListed() stores lines without touching the header, so the totals are made here: load the
    // header, sum the stored lines, write it back. This has to happen before the list opens, or
    // its boxes would show the old totals.
    ASSERT_TRUE(sums.pGetD113204Induk(kNpwp, 3, QStringLiteral("2009"), QStringLiteral("0")));
    ASSERT_TRUE(sums.sumStored());
    ASSERT_TRUE(sums.pUpdate());
    openList();
    cd113204 l;
    ASSERT_TRUE(l.pGetD113204(kNpwp, 3, QStringLiteral("2009"), QStringLiteral("0")));
    // The expected count of 8 makes sure that all the boxes were really compared; an empty table
    // would otherwise pass.
    EXPECT_EQ(
        mv::test::expectHeaderBoxesShowTheirCells(l.rs22Form(), Family22::cellsD113204(), frmD113204::boxes(),
                                                  [this](int index) { return box(index); }),
        8);
    // Slips 1 and 2 add up to 1,000 + 2,000 = 3,000 of gross and 10 + 20 = 30 of tax.
    EXPECT_EQ(field("txtfld_0")->text(), QStringLiteral("3.000"));
    EXPECT_EQ(field("txtfld_1")->text(), QStringLiteral("30"));
}

}  // namespace
