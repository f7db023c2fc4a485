// The PPh 4(2) slip list window on the shared slip list: paging, search,
// sort, marks, edit by the stored variant, delete of slips whose form is not
// handled, and print.

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>

#include "CD113206.h"
#include "WindowFixture4_2.h"
#include "forms/pph4/frmD113206.h"
#include "mv/CheckListView.h"
#include "mv/ReportDispatcher.h"

namespace {

using namespace windows4_2;
using mv::Answer;

// Drives the slip list window through its named child widgets and checks what it shows, stores and
// sends to the printer. Tests put lines in with addLine, call reopen so that the window reads
// them, then tick rows and click buttons. Each answer to a question is queued before the click
// that asks it, because the click runs the whole action before it returns. A second fixture
// further down saves complete slips instead, for the deletes that must also change the return.
class SlipListWindow4_2 : public WindowTest {
  protected:
    // The period must match the month 3 and year 2009 written into addLine, so change both
    // together.
    SlipListWindow4_2() { createReturn("F113204_2009", 3, 2009); }
    std::unique_ptr<QWidget> w;
    // Keeps every print request until the fixture goes, across reopen() too, so counts add up
    // within one test.
    mv::RecordingReportDispatcher::Installed recording;

    // A slip and its line in list A (or B), numbered n: payee "PT <name>".
    void addLine(int n, const char* form, const char* kind, const QString& name, int collection = 0,
                 const QString& text = QString()) {
        // The six padded digits make text order equal number order: n = 2 gives "000002/PPH4" and
        // n = 10 gives "000010/PPH4".
        const QString number = QStringLiteral("%1/PPH4").arg(n, 6, 10, QLatin1Char('0'));
        // Stores the slip document under the same number as the list line below. Its text is empty
        // unless a test needs stored items, as the edit tests do.
        mv::test::addDocument(cn, {kNpwp, QString::fromLatin1(form), 3, 2009, 0, number},
                              QString::fromLatin1(kind), QStringLiteral("113"), text);
        CD113206 list;
        // The remainder keeps the day between 1 and 28: n = 2 falls on 3 March, n = 27 on 28 March
        // and n = 28 on 1 March. A failed ASSERT here leaves only this helper, so the test itself
        // runs on.
        ASSERT_TRUE(list.pCreateD113206Hdr(3, 2009, 0, collection, number, QStringLiteral("098765432123000"),
                                           QStringLiteral("JL B"), name, QDate(2009, 3, 1 + n % 28),
                                           1000.0 * n, 100.0 * n));
    }
    void reopen() {
        // The old window is destroyed before the new one is built, so two never exist together.
        // Widget pointers fetched before this call are dead afterwards and must be fetched again.
        w.reset();
        w = open(QStringLiteral("frmD113206"));
    }
    mv::CheckListView* list(int i = 0) {
        // Index 0 is list A; another index gives list B.
        return mv::test::child<mv::CheckListView>(w.get(), i == 0 ? "LvFinal" : "LvFinal2");
    }
    QPushButton* button(const char* name) { return mv::test::child<QPushButton>(w.get(), name); }
    QString pageText() { return mv::test::child<QLineEdit>(w.get(), "txtPageFinal")->text(); }
    QStringList column(int c, int i = 0) { return mv::test::columnTexts(list(i), c); }
};

// With 100 rows to a page, 250 lines make pages of 100, 100 and 50. An empty list still counts as
// one page, so the page text never reads "0".
TEST_F(SlipListWindow4_2, PagesOfAHundredAndAnEmptyList) {
    reopen();
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 1 Halaman"));
    // Going to the last page of an empty list must stay on page 1.
    button("cmdFirstLastPgFinal_1")->click();
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 1 Halaman"));

    for (int n = 1; n <= 250; ++n) addLine(n, "F113309", "02", QStringLiteral("PT %1").arg(n));
    reopen();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 3 Halaman"));
    EXPECT_EQ(list()->rowTotal(), 100);
    button("cmdFirstLastPgFinal_1")->click();
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 3 Dari 3 Halaman"));
    ASSERT_EQ(list()->rowTotal(), 50);
    // The row count in column 1 starts again at 1 on each page, while the slip numbers run on: the
    // first row of page 3 is slip 2 * 100 + 1 = 201.
    EXPECT_EQ(column(1).first(), QStringLiteral("1"));
    EXPECT_EQ(column(1).last(), QStringLiteral("50"));
    // A step forward from the last page changes nothing.
    button("cmdPrevNextPgFinal_1")->click();
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 3 Dari 3 Halaman"));
    // Columns: the date before the number, amounts grouped.
    EXPECT_EQ(list()->horizontalHeaderItem(4)->text(), QStringLiteral("Tgl. Potong/Pemungutan"));
    EXPECT_EQ(column(5).first(), QStringLiteral("000201/PPH4"));
    EXPECT_EQ(column(6).first(), QStringLiteral("201.000"));
}

TEST_F(SlipListWindow4_2, SortAndSearch) {
    addLine(1, "F113309", "02", QStringLiteral("PT B"));
    addLine(2, "F113309", "02", QStringLiteral("PT C"));
    addLine(3, "F113309", "02", QStringLiteral("PT A"));
    reopen();
    EXPECT_EQ(column(5).join(u' '), QStringLiteral("000001/PPH4 000002/PPH4 000003/PPH4"));
    auto* header = list()->horizontalHeader();
    // Emits the header's signal directly, without a mouse event. The first click on the name
    // column sorts it downwards and the second upwards; the later click on the number column sorts
    // downwards again.
    header->sectionClicked(3);
    EXPECT_EQ(column(3).join(u' '), QStringLiteral("PT C PT B PT A"));
    header->sectionClicked(3);
    EXPECT_EQ(column(3).join(u' '), QStringLiteral("PT A PT B PT C"));
    header->sectionClicked(5);
    EXPECT_EQ(column(5).join(u' '), QStringLiteral("000003/PPH4 000002/PPH4 000001/PPH4"));

    auto* keyword = mv::test::child<QLineEdit>(w.get(), "txtCariLvFinal");
    keyword->setFocus();
    // Typed as key events because QLineEdit neither validates nor emits textEdited for setText.
    // Letters become capitals, and the quote and the percent sign are dropped.
    QTest::keyClicks(keyword, QStringLiteral("abc'%"));
    EXPECT_EQ(keyword->text(), QStringLiteral("ABC"));
    // The date criterion searches the date as shown.
    keyword->setText(QStringLiteral("03/03"));
    // addLine dates slips 1, 2 and 3 on 2, 3 and 4 March, so only slip 2 shows "03/03".
    mv::test::child<QComboBox>(w.get(), "cmbCariLvFinal")->setCurrentIndex(3);
    button("cmdCariLvFinal")->click();
    EXPECT_EQ(column(5).join(u' '), QStringLiteral("000002/PPH4"));
}

TEST_F(SlipListWindow4_2, APageSizeMustBeAboveNought) {
    for (int n = 1; n <= 3; ++n) addLine(n, "F113309", "02", QStringLiteral("PT %1").arg(n));
    reopen();
    auto* size = mv::test::child<QLineEdit>(w.get(), "txtDataFinal");
    // Three lines at two to a page round up to two pages. This accepted size is what the refused
    // entries below must fall back to.
    enter(size, QStringLiteral("2"));
    ASSERT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 2 Halaman"));
    // Nought and an empty box are refused alike: one message, the former size 2 back in the box,
    // the focus on it again and the pages as they were.
    for (const char* typed : {"0", ""}) {
        SCOPED_TRACE(typed);
        // The check compares the whole list of messages, so those of the previous pass must go
        // first.
        messages->clear();
        enter(size, QString::fromLatin1(typed));
        EXPECT_EQ(texts(), QStringList{QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol")});
        EXPECT_EQ(messages->shown().value(0).title, QStringLiteral("INFORMASI"));
        EXPECT_EQ(size->text(), QStringLiteral("2"));
        EXPECT_EQ(focusName(), QStringLiteral("txtDataFinal"));
        EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 2 Halaman"));
    }
}

// A search whose matches end before the page shown opens the window afresh.
TEST_F(SlipListWindow4_2, ASearchPastItsMatchesOpensTheWindowAfresh) {
    for (int n = 1; n <= 250; ++n)
        addLine(n, "F113309", "02",
                n % 50 == 0 ? QStringLiteral("ALPHA %1").arg(n) : QStringLiteral("PT %1").arg(n));
    reopen();
    // Sorting by name first gives the test a sort order that the fresh window must drop.
    list()->horizontalHeader()->sectionClicked(3);
    button("cmdFirstLastPgFinal_1")->click();
    ASSERT_EQ(pageText(), QStringLiteral("Halaman 3 Dari 3 Halaman"));
    auto* criterion = mv::test::child<QComboBox>(w.get(), "cmbCariLvFinal");
    auto* keyword = mv::test::child<QLineEdit>(w.get(), "txtCariLvFinal");
    criterion->setCurrentIndex(2);
    ASSERT_EQ(criterion->currentText(), QStringLiteral("N a m a"));
    keyword->setText(QStringLiteral("ALPHA"));
    button("cmdCariLvFinal")->click();
    // The three pages are those of all 250 lines, not of the five matches: the criterion and the
    // keyword are cleared as well.
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 3 Halaman"));
    EXPECT_EQ(criterion->currentText(), QStringLiteral("Semua Data"));
    EXPECT_TRUE(keyword->text().isEmpty());
    ASSERT_EQ(list()->rowTotal(), 100);
    // Slips 1 to 100 in number order show that the name sort is gone too.
    EXPECT_EQ(column(5).first(), QStringLiteral("000001/PPH4"));
    EXPECT_EQ(column(5).last(), QStringLiteral("000100/PPH4"));
}

TEST_F(SlipListWindow4_2, RowRangesOfThePageShown) {
    for (int n = 1; n <= 250; ++n) addLine(n, "F113309", "02", QStringLiteral("PT %1").arg(n));
    reopen();
    // Ticked rows are counted from 0, so a full page is rows 0 to 99.
    QList<int> firstPage;
    for (int r = 0; r < 100; ++r) firstPage << r;
    struct Case {
        const char *from, *to;
        const char *fromShown, *toShown;
        QList<int> marked;
    } cases[] = {
        {"7", "3", "7", "3", {2, 3, 4, 5, 6}},  // counting down
        {"1", "250", "1", "100", firstPage},    // past the page
        {"0", "2", "1", "2", {0, 1}},
        {"00", "1", "1", "1", {0}},
    };
    mv::test::child<QCheckBox>(w.get(), "Check3")->setChecked(true);
    // All cases run on one window, so each range must also untick what the case before it ticked:
    // after 1 to 100, the range 0 to 2 leaves only rows 0 and 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        enter(mv::test::child<QLineEdit>(w.get(), "Text6"), QString::fromLatin1(c.from));
        enter(mv::test::child<QLineEdit>(w.get(), "Text7"), QString::fromLatin1(c.to));
        EXPECT_EQ(mv::test::child<QLineEdit>(w.get(), "Text6")->text(), QLatin1StringView(c.fromShown));
        EXPECT_EQ(mv::test::child<QLineEdit>(w.get(), "Text7")->text(), QLatin1StringView(c.toShown));
        EXPECT_EQ(mv::test::tickedRows(list()), c.marked);
    }
}

TEST_F(SlipListWindow4_2, SelectAllOfListBClosesTheRangeOfListA) {
    for (int n = 1; n <= 3; ++n) addLine(n, "F113309", "02", QStringLiteral("PT %1").arg(n));
    // Collection 1 puts these two slips in list B, while the three above stay in list A.
    for (int n = 4; n <= 5; ++n) addLine(n, "F113312", "05", QStringLiteral("PT %1").arg(n), 1);
    reopen();
    auto* range = mv::test::child<QCheckBox>(w.get(), "Check3");
    range->setChecked(true);
    enter(mv::test::child<QLineEdit>(w.get(), "Text6"), QStringLiteral("1"));
    enter(mv::test::child<QLineEdit>(w.get(), "Text7"), QStringLiteral("3"));
    ASSERT_EQ(mv::test::tickedRows(list()), (QList<int>{0, 1, 2}));
    // Ticking all of list B must undo the whole range on list A: its box, both ends and the ticked
    // rows. Without that, rows of both lists would be marked at once.
    mv::test::child<QCheckBox>(w.get(), "Check2")->setChecked(true);
    EXPECT_FALSE(range->isChecked());
    for (const char* box : {"Text6", "Text7"}) {
        EXPECT_FALSE(mv::test::child<QLineEdit>(w.get(), box)->isEnabled()) << box;
        EXPECT_TRUE(mv::test::child<QLineEdit>(w.get(), box)->text().isEmpty()) << box;
    }
    EXPECT_TRUE(mv::test::tickedRows(list()).isEmpty());
    EXPECT_EQ(mv::test::tickedRows(list(1)), (QList<int>{0, 1}));
}

TEST_F(SlipListWindow4_2, EditOpensTheSlipWindowOnItsStoredVariant) {
    QStringList items;
    for (int i = 0; i < 20; ++i) items << QStringLiteral("0");
    // Item 18, counted from 0, is the variant this form is opened on. The 2 must arrive in
    // gJenisBP below, while the other items stay "0" so that reading a wrong one shows up.
    items[18] = QStringLiteral("2");
    addLine(1, "F113310", "03", QStringLiteral("PT A"), 0, items.join(u';'));
    addLine(2, "F113309", "02", QStringLiteral("PT B"));
    reopen();
    messages->clear();
    // With nothing ticked the edit asks for a row, and with two ticked it asks for just one;
    // neither opens a window.
    button("cmdUbah")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Pilih Data Yang Akan Diubah")});
    list()->setTickedRow(0, true);
    list()->setTickedRow(1, true);
    messages->clear();
    button("cmdUbah")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah")});

    // A slip window not built yet opens nothing.
    const bool had = mv::WindowRegistry::contains(QStringLiteral("frmF113310"));
    // The registry outlives the test, so the entry taken out here is kept and put back at the end.
    const auto previous = mv::WindowRegistry::remove(QStringLiteral("frmF113310"));
    // Leaves row 0 alone ticked, so the edit gets as far as looking for the slip window.
    list()->setTickedRow(1, false);
    messages->clear();
    button("cmdUbah")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Tidak Ada Data Yang Dapat Diubah")});

    // A window standing in for the slip window.
    int modes[3] = {-1, -1, -1};
    // The flags are copied while the window is being built, so the checks see the values the edit
    // set beforehand. The starting value of -1 tells a factory that never ran from a flag that is
    // 0.
    mv::WindowRegistry::add(QStringLiteral("frmF113310"), [&modes](QWidget* parent) {
        const Shell& s = shell();
        modes[0] = s.gModeBaru;
        modes[1] = s.gModeDaftar;
        modes[2] = s.gModeUbah;
        return std::make_unique<QWidget>(parent);
    });
    // Cleared so that the 2 expected below can only come from this edit.
    shell().gJenisBP = 0;
    list()->setTickedRow(0, true);
    messages->clear();
    button("cmdUbah")->click();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(shell().gJenisBP, 2);
    EXPECT_EQ(modes[0], 0);
    EXPECT_EQ(modes[1], 1);
    EXPECT_EQ(modes[2], 1);
    // The factory refers to a local array and must leave the registry before the test ends. Use
    // EXPECT rather than ASSERT between adding and removing it, since a failed ASSERT would return
    // early and leave it behind.
    mv::WindowRegistry::remove(QStringLiteral("frmF113310"));
    // Put back only if there was an entry; otherwise an empty factory would be registered under
    // the name.
    if (had) mv::WindowRegistry::add(QStringLiteral("frmF113310"), previous);
}

// A construction slip opens on the mode stored in it, in the variant of its own.
TEST_F(SlipListWindow4_2, AConstructionSlipOpensOnItsStoredMode) {
    QStringList items;
    for (int i = 0; i < 23; ++i) items << QStringLiteral("0");
    // This form keeps its mode in item 7, not in item 18 as F113310 does. The 3 must reach
    // gJenisBP2.
    items[7] = QStringLiteral("3");
    addLine(1, "F113316", "06", QStringLiteral("PT A"), 1, items.join(u';'));
    reopen();
    const bool had = mv::WindowRegistry::contains(QStringLiteral("frmF113316"));
    const auto previous = mv::WindowRegistry::remove(QStringLiteral("frmF113316"));
    bool opened = false;
    mv::WindowRegistry::add(QStringLiteral("frmF113316"), [&opened](QWidget* parent) {
        opened = true;
        return std::make_unique<QWidget>(parent);
    });
    // Both shell values start at 0, so the checks show that the edit wrote the second and left the
    // first alone.
    shell().gJenisBP = 0;
    shell().gJenisBP2 = 0;
    // The slip was added with collection 1, so it is the first row of list B.
    list(1)->setTickedRow(0, true);
    messages->clear();
    button("cmdUbah")->click();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_TRUE(opened);
    EXPECT_EQ(shell().gJenisBP2, 3);
    EXPECT_EQ(shell().gJenisBP, 0);
    mv::WindowRegistry::remove(QStringLiteral("frmF113316"));
    if (had) mv::WindowRegistry::add(QStringLiteral("frmF113316"), previous);
}

TEST_F(SlipListWindow4_2, ADeleteStopsAtASlipItCannotDeleteAndKeepsEverything) {
    addLine(1, "F113309", "02", QStringLiteral("PT A"));
    addLine(2, "F113399", "02", QStringLiteral("PT B"));  // a form the list does not handle
    reopen();
    // Both tables are compared whole, so a partial delete in either one would show.
    const QStringList before =
        mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")});
    // Row 1 is slip 2, the one with the form that is not handled.
    list()->setTickedRow(1, true);
    messages->clear();
    messages->answer(Answer::Yes);
    button("cmdHapus")->click();
    // The question comes before the check of the slips, so even a delete that is refused has been
    // confirmed first.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"),
                                    QStringLiteral("Bukti Potong Nomor 000002/PPH4 Tidak Dapat Dihapus")}));
    EXPECT_EQ(mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")}),
              before);
}

// Three saved slips of list A and one more that stays.
class StoredSlipList4_2 : public SlipListWindow4_2 {
  protected:
    // The base constructor has already created the return these slips belong to. GoogleTest does
    // not allow ASSERT in a constructor, hence EXPECT.
    StoredSlipList4_2() {
        EXPECT_TRUE(savePrize(number(1), 1000000));
        EXPECT_TRUE(saveRent(number(2), 2000000, 1));
        EXPECT_TRUE(saveBond(number(3), 10000000));
        EXPECT_TRUE(savePrize(number(4), 4000000));
    }
    static QString number(int n) { return QStringLiteral("%1/PPH4").arg(n, 6, 10, QLatin1Char('0')); }
    QStringList store() {
        return mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")});
    }
    double cell(const char* name) { return stored().value(QString::fromLatin1(name)).toDouble(); }
    double header(const char* name) {
        // Reads the header through a new CD113206, so the figures come from the store and not from
        // the open window.
        CD113206 list;
        EXPECT_TRUE(list.pGetDaftarInduk(kNpwp, 3, 2009, 0));
        return list.rs4_2Form().value(QString::fromLatin1(name)).toDouble();
    }
    void markFirstThree() {
        // In number order rows 0 to 2 are slips 1 to 3, which leaves slip 4 in row 3.
        for (int r = 0; r < 3; ++r) list()->setTickedRow(r, true);
    }
    int slips() {
        // The form filter counts the slips alone, since the return and the list are documents of
        // their own.
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM IN ('F113309', "
                                   "'F113312', 'F113317')"))
            .toInt();
    }
};

TEST_F(StoredSlipList4_2, MarkedSlipsAreDeletedWithTheirLinesAndReturnAmounts) {
    reopen();
    ASSERT_EQ(list()->rowTotal(), 4);
    // Taken before the delete, as the checks below need the old figures to show that each amount
    // fell.
    const double total = cell("JmlB5"), gross = header("A6"), tax = header("A7");
    ASSERT_GT(total, 0);
    markFirstThree();
    messages->clear();
    messages->answer(Answer::Yes);
    button("cmdHapus")->click();
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"),
                                    QStringLiteral("Data Berhasil Dihapus")}));
    EXPECT_EQ(slips(), 1);
    EXPECT_EQ(lineTexts("D113206").size(), 1);
    EXPECT_TRUE(lineTexts("D113206").first().contains(number(4)));
    // Only slip 4 is left, so the header must equal its 4,000,000 exactly.
    EXPECT_EQ(header("A6"), 4000000.0);
    EXPECT_LT(header("A6"), gross);
    EXPECT_LT(header("A7"), tax);
    EXPECT_LT(cell("JmlB5"), total);
    EXPECT_EQ(cell("C4"), 1.0);
    EXPECT_EQ(list()->rowTotal(), 1);
    // The window shows the new sum without reopen(), so the delete reloads it.
    EXPECT_EQ(fld(w.get(), 6)->text(), QStringLiteral("4.000.000"));
}

TEST_F(StoredSlipList4_2, ADeleteThatFailsAnywhereKeepsEverySlipAndTheMarks) {
    reopen();
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return store(); },
        [this] {
            // Each run marks the rows itself. If the success message is missing, the marks must
            // still stand, so that the user can try again without choosing the slips anew.
            markFirstThree();
            messages->answer(Answer::Yes);
            button("cmdHapus")->click();
            const bool done = texts().contains(QStringLiteral("Data Berhasil Dihapus"));
            if (!done) {
                for (int r = 0; r < 3; ++r) {
                    EXPECT_TRUE(list()->isTickedRow(r)) << r;
                }
            }
            return done;
        },
        true);
    // Guards against a sweep that ends after a few rounds and proves little. The single slip left
    // shows that the delete did go through in the end.
    EXPECT_GT(swept, 10);
    EXPECT_EQ(slips(), 1);
}

TEST_F(StoredSlipList4_2, ASlipDeletedMeanwhileStopsTheDelete) {
    reopen();
    // Removes the document of slip 2 behind the open window, which still lists its line.
    cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE NOBUKTI = ?"), {number(2)});
    // Taken after that removal, because this is the state the refused delete has to keep.
    const QStringList before = store();
    markFirstThree();
    messages->clear();
    messages->answer(Answer::Yes);
    button("cmdHapus")->click();
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"),
                                    QStringLiteral("Bukti Potong Nomor 000002/PPH4 Tidak Dapat Dihapus")}));
    // Slip 1 was marked too and could have been deleted, yet it is still there: one missing slip
    // stops the whole delete.
    EXPECT_EQ(store(), before);
}

TEST_F(SlipListWindow4_2, PrintTheListOrTheMarkedSlips) {
    addLine(1, "F113309", "02", QStringLiteral("PT A"));
    addLine(2, "F113309", "02", QStringLiteral("PT B"), 1);
    reopen();
    messages->clear();
    // No print option is chosen yet, so the window asks for one before anything is sent.
    button("cmdCetak")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Pilih Salah Satu Menu Cetak Yang Telah Disediakan")});

    // The tick has no effect on Opt_5, which prints the list as a whole and leaves the mark where
    // it is.
    list()->setTickedRow(0, true);
    mv::test::child<QRadioButton>(w.get(), "Opt_5")->setChecked(true);
    messages->answer(Answer::Yes);
    button("cmdCetak")->click();
    ASSERT_EQ(recording.calls().size(), 1);
    const mv::PrintRequest listRequest{
        kNpwp, QStringLiteral("D113206"), 3, 2009, QStringLiteral("-"), 0, QString(), true, 1};
    EXPECT_EQ(recording.calls()[0].request, listRequest);
    EXPECT_TRUE(list()->isTickedRow(0));

    // List B prints only its rent and construction slips; the mark goes all the same.
    list()->setTickedRow(0, false);
    list(1)->setTickedRow(0, true);
    mv::test::child<QRadioButton>(w.get(), "Opt_4")->setChecked(true);
    messages->answer(Answer::Yes);
    button("cmdCetak")->click();
    // The count is still 1 from the print before, so nothing was sent for this slip.
    EXPECT_EQ(recording.calls().size(), 1);
    EXPECT_FALSE(list(1)->isTickedRow(0));

    list()->setTickedRow(0, true);
    mv::test::child<QRadioButton>(w.get(), "Opt_3")->setChecked(true);
    // Answering No prints directly instead of showing a preview first.
    messages->answer(Answer::No);
    button("cmdCetak")->click();
    ASSERT_EQ(recording.calls().size(), 2);
    EXPECT_EQ(recording.calls()[1].kind, mv::RecordingReportDispatcher::Call::Direct);
    EXPECT_EQ(recording.calls()[1].request.slipNumber, QStringLiteral("000001/PPH4"));
    EXPECT_FALSE(list()->isTickedRow(0));
}

// Printing the slips unticks them, and the "Pilih Semua" or "Baris :" box
// that ticked them goes with them: a box left ticked over unticked rows
// would print nothing on the next "&Cetak".
TEST_F(SlipListWindow4_2, PrintedSlipsTakeTheBoxThatTickedThem) {
    for (int n = 1; n <= 2; ++n) addLine(n, "F113309", "02", QStringLiteral("PT %1").arg(n));
    for (const char* box : {"Check1", "Check3"}) {
        reopen();
        auto* ticking = mv::test::child<QCheckBox>(w.get(), box);
        ticking->setChecked(true);
        // Check3 ticks nothing by itself; it needs both ends of the range, whereas Check1 ticks
        // the rows at once.
        if (ticking->objectName() == u"Check3") {
            enter(mv::test::child<QLineEdit>(w.get(), "Text6"), QStringLiteral("1"));
            enter(mv::test::child<QLineEdit>(w.get(), "Text7"), QStringLiteral("2"));
        }
        ASSERT_EQ(mv::test::tickedRows(list()), (QList<int>{0, 1})) << box;
        mv::test::child<QRadioButton>(w.get(), "Opt_3")->setChecked(true);
        messages->answer(Answer::No);
        // The recorder still holds the calls of the first pass, so only the difference counts: one
        // request for each of the two ticked slips.
        const qsizetype before = recording.calls().size();
        button("cmdCetak")->click();
        EXPECT_EQ(recording.calls().size(), before + 2) << box;
        EXPECT_TRUE(mv::test::tickedRows(list()).isEmpty()) << box;
        EXPECT_FALSE(ticking->isChecked()) << box;
        EXPECT_FALSE(mv::test::child<QLineEdit>(w.get(), "Text6")->isEnabled()) << box;
    }
}

TEST_F(SlipListWindow4_2, AViewOnlyPeriodOffersViewingOnly) {
    // Set before the window is opened, since the test looks at the button states of a newly opened
    // window.
    setPeriod(3, 2009, 0, false);
    addLine(1, "F113309", "02", QStringLiteral("PT A"));
    reopen();
    // The same button stays in use under another caption, and printing stays available; only the
    // delete is disabled.
    EXPECT_EQ(button("cmdUbah")->text(), QStringLiteral("&Lihat"));
    EXPECT_FALSE(button("cmdHapus")->isEnabled());
    EXPECT_TRUE(button("cmdCetak")->isEnabled());
    EXPECT_EQ(list()->rowTotal(), 1);
}

}  // namespace
