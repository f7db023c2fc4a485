// The PPh 23/26 slip list window: both lists read once per activation,
// paged, searched and sorted, and the edit, delete and print it hands on.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "CD113205.h"
#include "CF113306.h"
#include "CF113306_2009.h"
#include "CF113307.h"
#include "CF113308.h"
#include "Cells2326.h"
#include "ReferenceFile.h"
#include "Shell.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "forms/pph23/frmD113205.h"
#include "mv/ActionScope.h"
#include "mv/CheckListView.h"
#include "mv/Database.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/ReportDispatcher.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"
#include "mv/test/CellBoxes.h"
#include "mv/test/CellTables.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

// Drives the slip list window against a temporary database and checks its message texts, its rows,
// the shell's state and the stored tables. The base fixture puts down a list header and bare list
// lines by SQL, which is enough for paging, sorting, searching and ticking. The derived fixture
// swaps that header for a real return and saves slips through their own classes, so that deletes
// and edits can be followed into the totals and the return. The window takes agent and period from
// the shell, so a test sets period and rows before it opens the window. Scripted answers are
// queued before the click that asks the question.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using mv::Answer;
using mv::test::cellText;
using mv::test::child;

const QString kAgent = QStringLiteral("012345674123000");
const QString kPartner = QStringLiteral("987654324012000");

// GoogleTest builds a new fixture object for each test, so the database and the message script
// start fresh. The shell, the clock, the help service and the fault injection are global and
// outlive the object, which is why SetUp sets them and TearDown puts them back.
class SlipList23 : public ::testing::Test {
  public:
    // The order matters: the shell is emptied and filled before the header document is written,
    // because headerCells() reads name and address back from the shell. The clock stands at 10
    // February 2009, in the month after the period 1/2009 that the shell names.
    void SetUp() override {
        mv::FaultInjection::clear();
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 2, 10), QTime(9, 0))));
        help = std::make_shared<mv::RecordingHelp>();
        mv::setHelpService(help);
        Shell& s = shell();
        s = Shell{};
        s.gNPWP = kAgent;
        s.gNamaWP = QStringLiteral("PT PEMOTONG");
        s.gAlamatWP = QStringLiteral("JL PEMOTONG");
        s.period(CodeSets::Article::PPh23).month = QStringLiteral("01");
        s.period(CodeSets::Article::PPh23).year = QStringLiteral("2009");
        s.period(CodeSets::Article::PPh23).correction = QStringLiteral("0");
        s.period(CodeSets::Article::PPh23).active = true;
        // The list header as the return stores it.
        mv::test::addDocument(cn(), {kAgent, QStringLiteral("D113205"), 1, 2009, 0, QStringLiteral("-")},
                              QStringLiteral("08"), QStringLiteral("114"),
                              mv::test::textOf(cn(), QStringLiteral("D113205"), headerCells()));
    }
    // The list header's cells: the agent of the shell and period 1/2009.
    static QVariantMap headerCells() {
        // The totals are unlike any sum of the lines addLine() writes, which carry 1000000 and
        // 20000 apiece. A box that shows 1.234.567 has therefore taken it from the header and has
        // not added up the rows.
        const Shell& s = shell();
        return {{QStringLiteral("NPWP"), kAgent},     {QStringLiteral("NMWP"), s.gNamaWP},
                {QStringLiteral("ALM"), s.gAlamatWP}, {QStringLiteral("MS_PAJAK"), 1},
                {QStringLiteral("TH_PAJAK"), 2009},   {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                {QStringLiteral("TOTA6"), 1234567},   {QStringLiteral("TOTA7"), 24691},
                {QStringLiteral("TOTB6"), 0},         {QStringLiteral("TOTB7"), 0}};
    }
    // Runs after a failed assertion in a test body too, so an armed fault, the fixed clock or a
    // changed shell does not leak into the next test.
    void TearDown() override {
        mv::FaultInjection::clear();
        mv::setHelpService(nullptr);
        mv::setClock(nullptr);
        shell() = Shell{};
    }
    mv::Connection cn() const { return db.connection(); }

    // A list line as a saved slip leaves it (the window reads only lines).
    void addLine(int n, const QString& name = {}, const QString& number = {}, int coll = 0,
                 const QString& npwp = kPartner, int month = 1, int year = 2009) {
        // The test is for a null string, not an empty one: leaving the argument out derives the
        // value from n, while an explicit empty string is stored as it is. With n = 1 the defaults
        // are "000001/PPH23" and "WP 0001". The zero padding keeps the order by text equal to the
        // order by n.
        const QString no = number.isNull() ? QStringLiteral("%1/PPH23").arg(n, 6, 10, QChar(u'0')) : number;
        const QString nm = name.isNull() ? QStringLiteral("WP %1").arg(n, 4, 10, QChar(u'0')) : name;
        // COLLNO picks the list: 0 goes to the Pasal 23 list with remark TF, 1 to the Pasal 26
        // list with remark F. QString::arg fills the lowest marker left, so the chain sets %1 to
        // %7 in turn although %6 and %7 stand first. For n = 1 the text is
        // "01;2009;0;987654324012000;JL 1;WP 0001;000001/PPH23;15/01/2009;1000000;20000;TF", and
        // its items must keep this order.
        cn().execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113205', ?, ?, 0, ?, 0, ?, ?)"),
            {month, year, coll, no,
             QStringLiteral("%6;%7;0;%1;JL %2;%3;%4;15/%6/%7;1000000;20000;%5")
                 .arg(npwp)
                 .arg(n)
                 .arg(nm, no, coll == 0 ? QStringLiteral("TF") : QStringLiteral("F"))
                 .arg(month, 2, 10, QChar(u'0'))
                 .arg(year)});
    }
    // One action spans all the inserts, and its commit has to succeed before a window is opened on
    // them. The assertion leaves this helper alone on failure; the calling test goes on, marked as
    // failed.
    void addLines(int count) {
        mv::ActionScope scope;
        for (int i = 1; i <= count; ++i) addLine(i);
        ASSERT_TRUE(scope.commit());
    }
    // The window reads its lists when it is activated, so lines, header and shell period must be
    // in place before this call. The caller owns the window, which closes when the pointer goes
    // out of scope.
    std::unique_ptr<frmD113205> open() {
        auto w = std::make_unique<frmD113205>();
        EXPECT_TRUE(mv::test::showActive(*w));
        return w;
    }
    // Holds the lines with COLLNO 0.
    static mv::CheckListView* listA(QWidget* w) { return child<mv::CheckListView>(w, "lvPasal23"); }
    // Holds the lines with COLLNO 1.
    static mv::CheckListView* listB(QWidget* w) { return child<mv::CheckListView>(w, "lvPasal26"); }
    // Goes through key events so that the box's own key handling runs, and Enter hands the value
    // in. Delete on the selected text empties the box first, so an empty `text` submits an empty
    // box and not the former value.
    static void enter(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Gives the messages since the last clear(), oldest first. A test that compares the whole list
    // clears the script before the step it checks, or earlier messages count as well.
    QStringList texts() {
        QStringList out;
        for (const mv::Message& m : messages->shown()) out << m.text;
        return out;
    }
    // Declared first and so destroyed last, after the message script and the help recorder.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::RecordingHelp> help;
};

// Indexes used throughout the tests: 1 is the running number, 2 NPWP and address, 3 name, 4 slip
// number, 5 date, 6 gross, 7 tax and 8 the remark. The second line has COLLNO 1 and so must turn
// up in list B and leave list A at one row.
TEST_F(SlipList23, RowsShowEightColumnsWithTheRemarkAndTheHeader) {
    addLine(1);
    addLine(2, QStringLiteral("JOHN DOE"), QStringLiteral("000009/PPH23"), 1,
            QStringLiteral("000000000000000"));
    auto w = open();
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("DAFTAR BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23 DAN ATAU PASAL 26"));
    ASSERT_EQ(listA(w.get())->rowTotal(), 1);
    ASSERT_EQ(listA(w.get())->columnCount(), 9);
    EXPECT_EQ(listA(w.get())->horizontalHeaderItem(8)->text(), QStringLiteral("Keterangan"));
    EXPECT_EQ(cellText(listA(w.get()), 0, 2), QStringLiteral("98.765.432.4-012.000 / JL 1"));
    EXPECT_EQ(cellText(listA(w.get()), 0, 5), QStringLiteral("15/01/2009"));
    EXPECT_EQ(cellText(listA(w.get()), 0, 6), QStringLiteral("1.000.000"));
    EXPECT_EQ(cellText(listA(w.get()), 0, 7), QStringLiteral("20.000"));
    EXPECT_EQ(cellText(listA(w.get()), 0, 8), QStringLiteral("TF"));
    EXPECT_TRUE(listA(w.get())->item(0, 6)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(listA(w.get())->item(0, 7)->textAlignment() & Qt::AlignRight);
    ASSERT_EQ(listB(w.get())->rowTotal(), 1);
    EXPECT_EQ(cellText(listB(w.get()), 0, 8), QStringLiteral("F"));
    EXPECT_EQ(cellText(listB(w.get()), 0, 3), QStringLiteral("JOHN DOE"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtfld_0")->text(), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtfld_1")->text(), QStringLiteral("PT PEMOTONG"));
    // The one row of list A shows 1.000.000, so this value can come from nowhere but the stored
    // header.
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtfld_6")->text(), QStringLiteral("1.234.567"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtfld_7")->text(), QStringLiteral("24.691"));
}

// 250 lines at 100 a page make three pages, the last with 250 - 200 = 50 rows.
TEST_F(SlipList23, PagesOfAHundredRows) {
    addLines(250);
    auto w = open();
    auto* page = child<QLineEdit>(w.get(), "txtPageFinal");
    EXPECT_EQ(page->text(), QStringLiteral("Halaman 1 Dari 3 Halaman"));
    auto* next = child<QPushButton>(w.get(), "cmdPrevNextPgFinal_1");
    next->click();
    next->click();
    EXPECT_EQ(page->text(), QStringLiteral("Halaman 3 Dari 3 Halaman"));
    ASSERT_EQ(listA(w.get())->rowTotal(), 50);
    // The running number starts again on each page: the third shows 1 to 50, not 201 to 250.
    EXPECT_EQ(cellText(listA(w.get()), 0, 1), QStringLiteral("1"));
    EXPECT_EQ(cellText(listA(w.get()), 49, 1), QStringLiteral("50"));
    const QStringList before = mv::test::columnTexts(listA(w.get()), 4);
    // A further step past the last page must change neither the page text nor the rows.
    next->click();
    EXPECT_EQ(page->text(), QStringLiteral("Halaman 3 Dari 3 Halaman"));
    EXPECT_EQ(mv::test::columnTexts(listA(w.get()), 4), before);
    // The other list pages on its own, and with no rows at all it still counts as page 1 of 1.
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtPageTdFinal")->text(),
              QStringLiteral("Halaman 1 Dari 1 Halaman"));
}

// Names and numbers are paired so that each order is recognisable: by number the names run A, C,
// B. The remark is TF in all three lines, so a sort on that column could not by itself bring about
// a change of order.
TEST_F(SlipList23, SortsByNumberThenByAClickedTitleAndTheRemarkOnlyTurnsTheOrder) {
    addLine(1, QStringLiteral("B"), QStringLiteral("000003/PPH23"));
    addLine(2, QStringLiteral("A"), QStringLiteral("000001/PPH23"));
    addLine(3, QStringLiteral("C"), QStringLiteral("000002/PPH23"));
    auto w = open();
    auto* l = listA(w.get());
    EXPECT_EQ(mv::test::columnTexts(l, 4), (QStringList{"000001/PPH23", "000002/PPH23", "000003/PPH23"}));
    // The header's signal is emitted directly, in place of a mouse click. The list opened in
    // ascending order, and the first click on the name title already gives descending names.
    emit l->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(mv::test::columnTexts(l, 3), (QStringList{"C", "B", "A"}));
    // The remark title keeps the name as the key and turns the direction, from C, B, A to A, B, C.
    emit l->horizontalHeader()->sectionClicked(8);
    EXPECT_EQ(mv::test::columnTexts(l, 3), (QStringList{"A", "B", "C"}));
    // Titles of the running number and of the two amounts leave key and direction as they were.
    for (int none : {1, 6, 7}) {
        emit l->horizontalHeader()->sectionClicked(none);
        EXPECT_EQ(mv::test::columnTexts(l, 3), (QStringList{"A", "B", "C"})) << none;
    }
}

// Criterion 1 searches the NPWP and 2 the name. "98.765" finds nothing because the stored number
// has no dots, while "9876" matches 987654324012000 and not 123456789012000. An empty keyword
// gives an empty list, not the whole one.
TEST_F(SlipList23, SearchesTakeTheKeywordLiterallyInCapitals) {
    addLine(1, QStringLiteral("PT TEST"));
    addLine(2, QStringLiteral("CV LAIN"), {}, 0, QStringLiteral("123456789012000"));
    auto w = open();
    auto* criterion = child<QComboBox>(w.get(), "cmbCariLvFinal");
    auto* keyword = child<QLineEdit>(w.get(), "txtCariLvFinal");
    auto* show = child<QPushButton>(w.get(), "cmdCariLvFinal");
    const struct {
        int criterion;
        const char* typed;
        QStringList names;
    } cases[] = {
        {1, "98.765", {}},
        {1, "9876", {QStringLiteral("PT TEST")}},
        {2, "pt test", {QStringLiteral("PT TEST")}},
        {2, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        criterion->setCurrentIndex(c.criterion);
        keyword->clear();
        QTest::keyClicks(keyword, QString::fromLatin1(c.typed));
        // The box turns typed letters into capitals at once, so "pt test" is searched as "PT
        // TEST".
        EXPECT_EQ(keyword->text(), QString::fromLatin1(c.typed).toUpper());
        show->click();
        EXPECT_EQ(mv::test::columnTexts(listA(w.get()), 3), c.names);
    }
}

// Both a nought and an empty box are refused with the same message, and the box returns to 100,
// the size in force before.
TEST_F(SlipList23, APageSizeMustBeAboveNought) {
    addLines(3);
    auto w = open();
    for (const char* typed : {"0", ""}) {
        messages->clear();
        enter(child<QLineEdit>(w.get(), "txtDataFinal"), QString::fromLatin1(typed));
        EXPECT_EQ(texts(), QStringList{QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol")});
        EXPECT_EQ(child<QLineEdit>(w.get(), "txtDataFinal")->text(), QStringLiteral("100"));
    }
}

// A range given as 5 to 2 is taken as rows 2 to 5, whose zero-based indexes are 1 to 4. Text6 is
// filled without a key press, so the range is handled at Enter in Text7; a start of 0 has become 1
// by then.
TEST_F(SlipList23, ARangeCountsDownAndStartsAtOne) {
    addLines(8);
    auto w = open();
    child<QCheckBox>(w.get(), "Check3")->setChecked(true);
    child<QLineEdit>(w.get(), "Text6")->setText(QStringLiteral("5"));
    enter(child<QLineEdit>(w.get(), "Text7"), QStringLiteral("2"));
    EXPECT_EQ(mv::test::tickedRows(listA(w.get())), (QList<int>{1, 2, 3, 4}));
    child<QLineEdit>(w.get(), "Text6")->setText(QStringLiteral("0"));
    enter(child<QLineEdit>(w.get(), "Text7"), QStringLiteral("1"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "Text6")->text(), QStringLiteral("1"));
}

// Two ticks in one list are too many, but one tick in each list passes that check and goes on to
// look for a slip. The cases share one open window.
TEST_F(SlipList23, EditNeedsOneTickAndAFormCodeItOpens) {
    addLine(1);
    addLine(2);
    addLine(3, {}, {}, 1);
    auto w = open();
    const struct {
        QList<int> a, b;
        QString text;
    } cases[] = {
        {{}, {}, QStringLiteral("Pilih Data Yang Akan Diubah")},
        {{0, 1}, {}, QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah")},
        // No slip carries the line's number: nothing to open.
        {{0}, {0}, QStringLiteral("Tidak Ada Data Yang Dapat Diubah")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        for (int r : c.a) listA(w.get())->setTickedRow(r, true);
        for (int r : c.b) listB(w.get())->setTickedRow(r, true);
        messages->clear();
        child<QPushButton>(w.get(), "cmdUbah")->click();
        EXPECT_EQ(texts(), QStringList{c.text});
        // Ticks would otherwise carry over into the next case and change its count.
        for (auto* l : {listA(w.get()), listB(w.get())})
            for (int r = 0; r < l->rowTotal(); ++r) l->setTickedRow(r, false);
    }
    // With a tick in both lists the number handed to the shell is that of list A's row. It is set
    // there although no window was opened.
    EXPECT_EQ(shell().gNoBukti, QStringLiteral("000001/PPH23"));
}

// Without a tick the click ends in a hint and no question, so no answer is queued for it. The
// second click asks, is told No, and both document tables must then equal their earlier snapshot.
TEST_F(SlipList23, DeleteAsksFirstAndAskedNoChangesNothing) {
    addLine(1);
    auto w = open();
    child<QPushButton>(w.get(), "cmdHapus")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Pilih Data Yang Akan Dihapus")});
    listA(w.get())->setTickedRow(0, true);
    const QStringList before =
        mv::test::snapshot(cn(), {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")});
    messages->clear();
    messages->answer(Answer::No);
    child<QPushButton>(w.get(), "cmdHapus")->click();
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"));
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("KONFIRMASI"));
    EXPECT_EQ(mv::test::snapshot(cn(), {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")}),
              before);
}

// Stored PPh 26 slips of 01/2009 under their return, as the slip window
// saves them.
class StoredSlips23 : public SlipList23 {
  public:
    // The base set-up has to run first, since createReturn() reads the shell it fills. The header
    // it planted is deleted again because creating the return makes a list header of its own for
    // the same key. If a fatal assertion fails in here, GoogleTest skips the test body.
    void SetUp() override {
        SlipList23::SetUp();
        cn().execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'D113205'"));
        cn().execute(
            QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (23, "
                           "'000041', '/PPH23')"));
        createReturn<cf113203_2009>(1, 2009);
    }
    // The return of a period and its list header, as the set-up makes them,
    // in the layout of `Return`.
    template <typename Return>
    static void createReturn(int month, int year) {
        // The template argument decides the layout the period's return is stored in. The header
        // must exist before the return can be loaded, calculated and saved, in that order. `next`
        // is the first of the following month, and nine days on is the tenth: period 1/2009 gives
        // 1 and 10 February 2009.
        const Shell& s = shell();
        Return ret;
        const QString form = QStringLiteral("F113203"), kind = QStringLiteral("01"),
                      dash = QStringLiteral("-"), tax = QStringLiteral("114");
        const QDate next = QDate(year, month, 1).addMonths(1);
        ASSERT_TRUE(ret.pCreateF113203Hdr(kAgent, form, kind, month, year, 0, dash, tax, next.addDays(9),
                                          s.gNamaWP, s.gAlamatWP, next));
        ASSERT_TRUE(ret.pGetF113203(kAgent, form, kind, month, year, 0, dash, tax));
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ASSERT_TRUE(ret.pUpdate());
    }
    // Follows the slip's life in order: create a blank one under number "-", load it, fetch the
    // rate, take the old values while it is still blank, and then fill it in. The tax is a fifth
    // of the gross, so 1000000 gives 200000. Calculation comes before the save, and the save
    // counts once the action is committed.
    void savePph26(const QString& number, double gross) {
        const Shell& s = shell();
        CF113308 slip;
        const QString form = QStringLiteral("F113308"), kind = QStringLiteral("05");
        ASSERT_TRUE(slip.pCreateF113308Hdr(kAgent, form, kind, 1, 2009, 0, QStringLiteral("-"),
                                           QStringLiteral("114"), {}, s.gNamaWP, s.gAlamatWP,
                                           QDate(2009, 1, 31)));
        ASSERT_TRUE(slip.pGetF113308(kAgent, form, kind, 1, 2009, 0, QStringLiteral("-")));
        ASSERT_TRUE(slip.getTaxRate());
        slip.pAssignStatus(true, false, false);
        ASSERT_TRUE(slip.pAssignOldValues());
        slip.aNoBukti(number);
        slip.aNPWPLT(QStringLiteral("000000000000000"));
        slip.aNMWPLT(QStringLiteral("JOHN DOE"));
        slip.aALMLT(QVariant(QStringLiteral("SINGAPORE")));
        slip.aTGL_POTONG(QDate(2009, 1, 17));
        slip.rs2326Form().setValue(QStringLiteral("A52"), gross);
        slip.rs2326Form().setValue(QStringLiteral("A55"), gross / 5);
        ASSERT_TRUE(slip.pHitPjk(1));
        mv::ActionScope scope;
        ASSERT_TRUE(slip.pUpdate());
        ASSERT_TRUE(scope.commit());
    }
    // A 2009 PPh 23 slip of 01/2009 (row 1 gross at the default tariff)
    // with its bond-interest attachment, and a final PPh 23 slip, as their
    // windows save them.
    void savePph23(const QString& number, double gross) {
        // The services tables are loaded before the slip is created and loaded.
        for (auto t : {ReferenceFile::Table::ServicesPer178, ReferenceFile::Table::ServicesPer70,
                       ReferenceFile::Table::ServicesPmk244})
            ASSERT_TRUE(ReferenceFile::load(t));
        const Shell& s = shell();
        CF113306_2009 slip;
        const QString form = QStringLiteral("F113306"), kind = QStringLiteral("03");
        ASSERT_TRUE(slip.pCreateF113306_2009Hdr(kAgent, form, kind, 1, 2009, 0, QStringLiteral("-"),
                                                QStringLiteral("114"), {}, s.gNamaWP, s.gAlamatWP,
                                                QDate(2009, 1, 31)));
        ASSERT_TRUE(slip.pGetF113306_2009(kAgent, form, kind, 1, 2009, 0, QStringLiteral("-"),
                                          QStringLiteral("114")));
        slip.pAssignStatus(true, false, false);
        ASSERT_TRUE(slip.pAssignOldValues());
        slip.aNoBukti(number);
        slip.aNPWPLT(kPartner);
        slip.aNMWPLT(QStringLiteral("PT TEST"));
        slip.aALM(QStringLiteral("JL TEST"));
        slip.aTGL_POTONG(QDate(2009, 1, 17));
        // Rate and gross of row 1: 15 percent of a gross of 1000000 adds 150000 to the list's tax
        // total.
        slip.aA15(15);
        slip.aA13(gross);
        ASSERT_TRUE(slip.pHitPjk(1));
        mv::ActionScope scope;
        ASSERT_TRUE(slip.pUpdate());
        ASSERT_TRUE(scope.commit());
        // The attachment is put down directly as a document, filled with its key cells alone. It
        // stands under the slip's own number and the same period, which ties it to the slip; the
        // slip's delete is expected to remove it.
        mv::test::addDocument(cn(), {kAgent, QStringLiteral("F113318"), 1, 2009, 0, number},
                              QStringLiteral("06"), QStringLiteral("114"),
                              mv::test::textOf(cn(), QStringLiteral("F113318"),
                                               {{QStringLiteral("NPWP"), kAgent},
                                                {QStringLiteral("MS_PAJAK"), 1},
                                                {QStringLiteral("TH_PAJAK"), 2009},
                                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                {QStringLiteral("NOBUKTIPTG"), number}}));
    }
    // An older-layout PPh 23 slip of 11/2008 (row 1 gross at 15 %) with its
    // attachment, under the period's return of the older layout.
    void saveOlder(const QString& number, double gross) {
        // The same steps as savePph23(), through the older slip class and for 11/2008. The
        // period's return must have been made with createReturn<cf113203>(11, 2008) beforehand,
        // because SetUp creates the one of 1/2009 and no other.
        for (auto t : {ReferenceFile::Table::ServicesPer178, ReferenceFile::Table::ServicesPer70,
                       ReferenceFile::Table::ServicesPmk244})
            ASSERT_TRUE(ReferenceFile::load(t));
        const Shell& s = shell();
        CF113306 slip;
        const QString form = QStringLiteral("F113306"), kind = QStringLiteral("03");
        ASSERT_TRUE(slip.pCreateF113306Hdr(kAgent, form, kind, 11, 2008, 0, QStringLiteral("-"),
                                           QStringLiteral("114"), {}, s.gNamaWP, s.gAlamatWP,
                                           QDate(2008, 11, 30)));
        ASSERT_TRUE(
            slip.pGetF113306(kAgent, form, kind, 11, 2008, 0, QStringLiteral("-"), QStringLiteral("114")));
        slip.pAssignStatus(true, false, false);
        ASSERT_TRUE(slip.pAssignOldValues());
        slip.aNoBukti(number);
        slip.aNPWPLT(kPartner);
        slip.aNMWPLT(QStringLiteral("PT TEST"));
        slip.aALM(QStringLiteral("JL TEST"));
        slip.aTGL_POTONG(QDate(2008, 11, 17));
        slip.aA15(15);
        slip.aA13(gross);
        ASSERT_TRUE(slip.pHitPjk(1));
        mv::ActionScope scope;
        ASSERT_TRUE(slip.pUpdate());
        ASSERT_TRUE(scope.commit());
        mv::test::addDocument(cn(), {kAgent, QStringLiteral("F113318"), 11, 2008, 0, number},
                              QStringLiteral("06"), QStringLiteral("114"),
                              mv::test::textOf(cn(), QStringLiteral("F113318"),
                                               {{QStringLiteral("NPWP"), kAgent},
                                                {QStringLiteral("MS_PAJAK"), 11},
                                                {QStringLiteral("TH_PAJAK"), 2008},
                                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                {QStringLiteral("NOBUKTIPTG"), number}}));
    }
    // Unlike the other PPh 23 slips, this one gets its rate from getTaxRate() and the caller gives
    // just the interest. 1000000 yields 150000 tax, the second half of the 300000 that the delete
    // test expects in the list header.
    void saveFinal(const QString& number, double interest) {
        const Shell& s = shell();
        CF113307 slip;
        const QString form = QStringLiteral("F113307"), kind = QStringLiteral("04");
        ASSERT_TRUE(slip.pCreateF113307Hdr(kAgent, form, kind, 1, 2009, 0, QStringLiteral("-"),
                                           QStringLiteral("114"), {}, s.gNamaWP, s.gAlamatWP,
                                           QDate(2009, 1, 31)));
        ASSERT_TRUE(
            slip.pGetF113307(kAgent, form, kind, 1, 2009, 0, QStringLiteral("-"), QStringLiteral("114")));
        ASSERT_TRUE(slip.getTaxRate());
        slip.pAssignStatus(true, false, false);
        ASSERT_TRUE(slip.pAssignOldValues());
        slip.aNoBukti(number);
        slip.aNPWPLT(kPartner);
        slip.aNMWPLT(QStringLiteral("PT TEST"));
        slip.aALM(QStringLiteral("JL TEST"));
        slip.aTGL_POTONG(QDate(2009, 1, 17));
        slip.aJMLPHSL(interest);
        ASSERT_TRUE(slip.pHitPjk(1));
        mv::ActionScope scope;
        ASSERT_TRUE(slip.pUpdate());
        ASSERT_TRUE(scope.commit());
    }
    // Loads the return anew at each call, so it gives what is stored and not what some earlier
    // object still holds. A cell is named by its code, such as "C4".
    double returnCell(const char* name) const {
        cf113203_2009 ret;
        EXPECT_TRUE(ret.pGetF113203(kAgent, QStringLiteral("F113203"), QStringLiteral("01"), 1, 2009, 0,
                                    QStringLiteral("-"), QStringLiteral("114")));
        return mv::vb::CDbl(ret.rs2326Form().value(QString::fromLatin1(name)));
    }
    // The Pasal 23 totals of the list header, TOTA6 and TOTA7.
    QStringList pasal23Totals() const {
        // The header text is split at its semicolons. NPWP, name, address, month, year and
        // correction take items 0 to 5, so the two wanted totals are items 6 and 7. They come back
        // as raw digits without thousands dots.
        const QStringList items =
            mv::test::datForm(cn(), {kAgent, QStringLiteral("D113205"), 1, 2009, 0, QStringLiteral("-")})
                .split(u';');
        return items.mid(6, 2);
    }
    // Both document tables as text, for comparing the state before and after an action.
    QStringList store() const {
        return mv::test::snapshot(cn(),
                                  {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")});
    }
};

TEST_F(StoredSlips23, TickedSlipsAreDeletedInOneActionWithTheirListLines) {
    savePph26(QStringLiteral("000007/PPH23"), 1000000);
    savePph26(QStringLiteral("000008/PPH23"), 2000000);
    auto w = open();
    ASSERT_EQ(listB(w.get())->rowTotal(), 2);
    // The header's gross total of chapter B is the sum of the two saved slips, 1000000 + 2000000,
    // so saving them has reached the list header.
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtfld_8")->text(), QStringLiteral("3.000.000"));

    // A failure at any statement of the delete keeps both slips, with one message.
    const QStringList before = store();
    // Repeats the delete with faults injected and compares the store through the first callback.
    // The second callback makes one attempt and reports by its message whether the delete went
    // through.
    const int failures = mv::test::sweepFaults(
        *messages, [this] { return store(); },
        [&] {
            // Switching off and on again is needed because a check box signals a change of state
            // and not a repeated value. This ticks the rows of list B afresh for each attempt, and
            // each attempt also needs a Yes of its own.
            child<QCheckBox>(w.get(), "Check2")->setChecked(false);
            child<QCheckBox>(w.get(), "Check2")->setChecked(true);
            messages->answer(Answer::Yes);
            child<QPushButton>(w.get(), "cmdHapus")->click();
            return texts().contains(QStringLiteral("Data Berhasil Dihapus"));
        },
        true);
    // At least one fault must have struck, or the sweep would have proved nothing. The attempt
    // that finally succeeds leaves the store changed and the list empty.
    EXPECT_GT(failures, 0);
    EXPECT_NE(store(), before);
    EXPECT_EQ(listB(w.get())->rowTotal(), 0);
    EXPECT_EQ(
        cn().scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113308'")).toInt(),
        0);
}

// Ticks in list A take precedence and those in list B are left alone, so the PPh 26 slip and its
// row survive. The ticked row in A has no stored slip behind it, yet the action still ends with
// the success message.
TEST_F(StoredSlips23, TicksInBothListsDeleteTheRowsOfListAOnly) {
    savePph26(QStringLiteral("000007/PPH23"), 1000000);
    addLine(1);  // a line whose slip is gone: passed over
    auto w = open();
    listA(w.get())->setTickedRow(0, true);
    listB(w.get())->setTickedRow(0, true);
    messages->answer(Answer::Yes);
    child<QPushButton>(w.get(), "cmdHapus")->click();
    EXPECT_TRUE(texts().contains(QStringLiteral("Data Berhasil Dihapus")));
    EXPECT_EQ(listB(w.get())->rowTotal(), 1);
    EXPECT_EQ(
        cn().scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113308'")).toInt(),
        1);
}

TEST_F(StoredSlips23, DeletedPph23SlipsTakeTheirAttachmentsAndLeaveTheListAndTheReturn) {
    savePph23(QStringLiteral("000001/PPH23"), 1000000);
    saveFinal(QStringLiteral("000002/PPH23"), 1000000);
    // Each of the two slips adds 1000000 gross and 150000 tax, hence 2000000 and 300000. The
    // return holds a 1 in both C4 and C5, and the gross amounts stand apart in B113 and B133.
    EXPECT_EQ(pasal23Totals(), (QStringList{QStringLiteral("2000000"), QStringLiteral("300000")}));
    EXPECT_EQ(returnCell("C4"), 1);
    EXPECT_EQ(returnCell("C5"), 1);
    EXPECT_EQ(returnCell("B113"), 1000000);
    EXPECT_EQ(returnCell("B133"), 1000000);
    auto w = open();
    ASSERT_EQ(listA(w.get())->rowTotal(), 2);
    listA(w.get())->setTickedRow(0, true);
    listA(w.get())->setTickedRow(1, true);
    messages->clear();
    messages->answer(Answer::Yes);
    child<QPushButton>(w.get(), "cmdHapus")->click();
    // The whole message list is compared: two ticked slips bring one question and one closing
    // message.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"),
                                    QStringLiteral("Data Berhasil Dihapus")}));
    EXPECT_EQ(listA(w.get())->rowTotal(), 0);
    // F113318 is the attachment, which was not ticked anywhere and must go with its slip.
    for (const char* form : {"F113306", "F113307", "F113318"})
        EXPECT_EQ(cn().scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ?"),
                              {QString::fromLatin1(form)})
                      .toInt(),
                  0)
            << form;
    // Totals, counts and amounts all return to nought, so the delete has taken the slips out of
    // the header and the return as well as out of the tables.
    EXPECT_EQ(pasal23Totals(), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(returnCell("C4"), 0);
    EXPECT_EQ(returnCell("C5"), 0);
    EXPECT_EQ(returnCell("B113"), 0);
    EXPECT_EQ(returnCell("B133"), 0);
}

TEST_F(StoredSlips23, AnOlderLayoutSlipIsDeletedThroughItsOwnClass) {
    // The return has to exist before the slip is saved, and the shell must name 11/2008 before the
    // window opens, since its period decides what is listed.
    createReturn<cf113203>(11, 2008);
    shell().period(CodeSets::Article::PPh23).month = QStringLiteral("11");
    shell().period(CodeSets::Article::PPh23).year = QStringLiteral("2008");
    saveOlder(QStringLiteral("000003/PPH23"), 1000000);
    cf113203 older;
    // Reloads the older return at each call, so the two checks compare stored values: C4 is 1
    // after the save and 0 after the delete.
    const auto count = [&older] {
        EXPECT_TRUE(older.pGetF113203(kAgent, QStringLiteral("F113203"), QStringLiteral("01"), 11, 2008, 0,
                                      QStringLiteral("-"), QStringLiteral("114")));
        return mv::vb::CDbl(older.rs2326Form().value(QStringLiteral("C4")));
    };
    EXPECT_EQ(count(), 1);
    auto w = open();
    ASSERT_EQ(listA(w.get())->rowTotal(), 1);
    listA(w.get())->setTickedRow(0, true);
    messages->clear();
    messages->answer(Answer::Yes);
    child<QPushButton>(w.get(), "cmdHapus")->click();
    EXPECT_TRUE(texts().contains(QStringLiteral("Data Berhasil Dihapus")))
        << texts().join(u'|').toStdString();
    for (const char* form : {"F113306", "F113318"})
        EXPECT_EQ(cn().scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ?"),
                              {QString::fromLatin1(form)})
                      .toInt(),
                  0)
            << form;
    EXPECT_EQ(count(), 0);
}

// Cancelling at step 10 of 25 must undo the slips already dealt with, so the store equals its
// snapshot and all 25 rows remain listed. The progress still has to be reported as finished.
TEST_F(StoredSlips23, CancelInTheProgressOfALongDeleteKeepsEverySlip) {
    for (int i = 1; i <= 25; ++i) savePph26(QStringLiteral("%1/PPH23").arg(i, 6, 10, QChar(u'0')), 1000000);
    auto w = open();
    child<QCheckBox>(w.get(), "Check2")->setChecked(true);
    const QStringList before = store();
    auto progress = std::make_shared<mv::ScriptedProgress>();
    progress->cancelAt(10);
    mv::setProgress(progress);
    messages->clear();
    messages->answer(Answer::Yes);
    child<QPushButton>(w.get(), "cmdHapus")->click();
    // Taken down before the assertions, so that a failing one cannot leave the scripted progress
    // installed for later tests.
    mv::setProgress(nullptr);
    ASSERT_EQ(progress->runs.size(), 1);
    EXPECT_EQ(progress->runs[0].total, 25);
    EXPECT_TRUE(progress->runs[0].finished);
    EXPECT_EQ(store(), before);
    EXPECT_FALSE(texts().contains(QStringLiteral("Data Berhasil Dihapus")));
    EXPECT_EQ(listB(w.get())->rowTotal(), 25);
}

// Stand-ins for the slip windows, each named after the window it stands
// for; the windows registered before come back afterwards.
class StandInWindows {
  public:
    // Factories are saved in the order of names(), which is how the destructor matches them up
    // again. The lambda captures the name by value because the loop variable is gone when the
    // factory is called.
    StandInWindows() {
        for (const QString& name : names()) {
            saved_.append(mv::WindowRegistry::remove(name));
            mv::WindowRegistry::add(name, [name](QWidget*) {
                auto w = std::make_unique<QWidget>();
                w->setObjectName(name);
                return w;
            });
        }
    }
    ~StandInWindows() {
        for (int i = 0; i < names().size(); ++i) {
            mv::WindowRegistry::remove(names()[i]);
            // A name that had no factory before was saved as an empty one, and is left
            // unregistered again.
            if (saved_[i]) mv::WindowRegistry::add(names()[i], saved_[i]);
        }
    }
    // The stand-in that an edit opened, closed again; empty when none.
    static QString opened() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (names().contains(w->objectName()) && w->isVisible()) {
                const QString name = w->objectName();
                w->close();
                w->deleteLater();
                return name;
            }
        return {};
    }

  private:
    // The order is part of the contract, as saved_ is matched to these names by position.
    static QStringList names() {
        return {QStringLiteral("frmF113306"), QStringLiteral("frmF113306_2009"), QStringLiteral("frmF113307"),
                QStringLiteral("frmF113308")};
    }
    QList<mv::WindowRegistry::Factory> saved_;
};

// F113306 leads to either of two windows: to the 2009 one for 1/2009, whose return SetUp made in
// that layout, and to the older one for 11/2008. The lines all lie in list A, the F113308 one
// included, so it is the stored slip's form that picks the window and not the list.
TEST_F(StoredSlips23, EditOpensTheWindowOfTheSlipsFormAndAPph23SlipByItsReturnsLayout) {
    StandInWindows windows;
    const auto slipOf = [this](const QString& form, const QString& number, int month, int year) {
        mv::test::addDocument(cn(), {kAgent, form, month, year, 0, number}, QStringLiteral("03"),
                              QStringLiteral("114"), QStringLiteral("-"));
    };
    // 11/2008 with a return of the older layout.
    createReturn<cf113203>(11, 2008);
    const struct {
        int month, year;
        QString form, number, window;
    } cases[] = {
        {1, 2009, QStringLiteral("F113306"), QStringLiteral("000001/PPH23"),
         QStringLiteral("frmF113306_2009")},
        {11, 2008, QStringLiteral("F113306"), QStringLiteral("000002/PPH23"), QStringLiteral("frmF113306")},
        {1, 2009, QStringLiteral("F113307"), QStringLiteral("000003/PPH23"), QStringLiteral("frmF113307")},
        {1, 2009, QStringLiteral("F113308"), QStringLiteral("000004/PPH23"), QStringLiteral("frmF113308")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        shell().period(CodeSets::Article::PPh23).month =
            QStringLiteral("%1").arg(c.month, 2, 10, QChar(u'0'));
        shell().period(CodeSets::Article::PPh23).year = QString::number(c.year);
        slipOf(c.form, c.number, c.month, c.year);
        addLine(1, {}, c.number, 0, kPartner, c.month, c.year);
        auto w = open();
        ASSERT_EQ(listA(w.get())->rowTotal(), 1);
        listA(w.get())->setTickedRow(0, true);
        messages->clear();
        child<QPushButton>(w.get(), "cmdUbah")->click();
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        EXPECT_EQ(StandInWindows::opened(), c.window);
        // The list window hides itself once the slip window is open, and leaves the slip's number
        // and the edit mode in the shell for it.
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(shell().gNoBukti, c.number);
        EXPECT_EQ(shell().gModeUbah, 1);
        // Three of the cases share the period 1/2009, so a line left behind would break the next
        // check for exactly one row.
        cn().execute(QStringLiteral("DELETE FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113205' AND NOBUKTI = ?"),
                     {c.number});
    }
}

TEST_F(StoredSlips23, EditOpensTheSlipWindowItsFormCodeNames) {
    savePph26(QStringLiteral("000007/PPH23"), 1000000);
    auto w = open();
    listB(w.get())->setTickedRow(0, true);
    messages->clear();
    child<QPushButton>(w.get(), "cmdUbah")->click();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(shell().gKdForm, QStringLiteral("F113308"));
    EXPECT_EQ(shell().gNoBukti, QStringLiteral("000007/PPH23"));
    EXPECT_FALSE(w->isVisible());
    // The PPh 26 slip window shows the stored slip, with its print.
    QWidget* slip = nullptr;
    // The edit returns no pointer to the window it opens, so it is looked up among the
    // application's top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == u"frmF113308" && top->isVisible()) slip = top;
    ASSERT_TRUE(slip);
    EXPECT_EQ(child<QLineEdit>(slip, "txtFld_23")->text(), QStringLiteral("1.000.000"));
    EXPECT_TRUE(child<QPushButton>(slip, "cmdCetak")->isVisible());
    // Left visible, it would still be found by a later search of the top-level widgets.
    slip->close();
}

// With no print option chosen the click ends in a hint. Opt_5 prints the list itself: one request
// for form D113205 with "-" as its number, although a row is ticked. The answer Yes means preview.
TEST_F(SlipList23, PrintOfTheListIsOneRequestWhateverIsTicked) {
    addLine(1);
    mv::RecordingReportDispatcher::Installed recording;
    auto w = open();
    child<QPushButton>(w.get(), "cmdCetak")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Pilih Salah Satu Menu Cetak Yang Telah Disediakan")});
    listA(w.get())->setTickedRow(0, true);
    child<QRadioButton>(w.get(), "Opt_5")->setChecked(true);
    messages->clear();
    messages->answer(Answer::Yes);
    child<QPushButton>(w.get(), "cmdCetak")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?")});
    ASSERT_EQ(recording.calls().size(), 1);
    EXPECT_EQ(recording.calls()[0].kind, mv::RecordingReportDispatcher::Call::Preview);
    EXPECT_TRUE(recording.calls()[0].request ==
                (mv::PrintRequest{kAgent, QStringLiteral("D113205"), 1, 2009, QStringLiteral("-"), 0,
                                  QString(), true, 1}));
    // A slip print of a line without its slip prints nothing and unticks it.
    child<QRadioButton>(w.get(), "Opt_3")->setChecked(true);
    messages->answer(Answer::No);
    child<QPushButton>(w.get(), "cmdCetak")->click();
    // The count stays at the one request from the list print, and the row's tick is taken off even
    // though nothing was printed for it.
    EXPECT_EQ(recording.calls().size(), 1);
    EXPECT_TRUE(mv::test::tickedRows(listA(w.get())).isEmpty());
}

// Opt_3 prints the ticked slips of list A and Opt_4 those of list B. The first two slips lie in A
// and the third in B, so two rounds over A and one over B make 2 + 2 + 1 = 5 requests.
TEST_F(SlipList23, PrintSendsTheTickedSlipsOfTheirListInRowOrder) {
    const struct {
        QString form, number;
        int coll;
    } slips[] = {
        {QStringLiteral("F113306"), QStringLiteral("000001/PPH23"), 0},
        {QStringLiteral("F113307"), QStringLiteral("000002/PPH23"), 0},
        {QStringLiteral("F113308"), QStringLiteral("000003/PPH23"), 1},
    };
    for (const auto& slip : slips) {
        mv::test::addDocument(cn(), {kAgent, slip.form, 1, 2009, 0, slip.number}, QStringLiteral("03"),
                              QStringLiteral("114"), QStringLiteral("-"));
        addLine(1, {}, slip.number, slip.coll);
    }
    mv::RecordingReportDispatcher::Installed recording;
    auto w = open();
    child<QRadioButton>(w.get(), "Opt_3")->setChecked(true);
    for (Answer answer : {Answer::Yes, Answer::No}) {
        // Printing has unticked the rows while the check box stayed on, so it must go off and on
        // again to tick them for the next round. One answer covers both slips of a round: Yes
        // previews them and No prints them directly.
        child<QCheckBox>(w.get(), "Check1")->setChecked(false);
        child<QCheckBox>(w.get(), "Check1")->setChecked(true);
        messages->answer(answer);
        child<QPushButton>(w.get(), "cmdCetak")->click();
        EXPECT_TRUE(mv::test::tickedRows(listA(w.get())).isEmpty());
    }
    child<QRadioButton>(w.get(), "Opt_4")->setChecked(true);
    child<QCheckBox>(w.get(), "Check2")->setChecked(true);
    messages->answer(Answer::Yes);
    child<QPushButton>(w.get(), "cmdCetak")->click();
    using Call = mv::RecordingReportDispatcher::Call;
    // The expected calls in order, with `slip` an index into slips[]. Within a round they follow
    // the rows, which are sorted by number.
    const struct {
        Call::Kind kind;
        int slip;
    } expected[] = {
        {Call::Preview, 0}, {Call::Preview, 1}, {Call::Direct, 0}, {Call::Direct, 1}, {Call::Preview, 2}};
    ASSERT_EQ(recording.calls().size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& slip = slips[expected[i].slip];
        EXPECT_EQ(recording.calls()[i].kind, expected[i].kind);
        EXPECT_TRUE(recording.calls()[i].request ==
                    (mv::PrintRequest{kAgent, slip.form, 1, 2009, slip.number, 0, QString(), true, 1}));
    }
}

// The period is made inactive before the window opens. The edit button then offers to look, and
// delete is disabled, but the rows are listed as usual.
TEST_F(SlipList23, ViewOnlyLooksAndHelpIsItsPage) {
    shell().period(CodeSets::Article::PPh23).active = false;
    addLines(3);
    auto w = open();
    EXPECT_EQ(child<QPushButton>(w.get(), "cmdUbah")->text(), QStringLiteral("&Lihat"));
    EXPECT_FALSE(child<QPushButton>(w.get(), "cmdHapus")->isEnabled());
    EXPECT_EQ(child<QPushButton>(w.get(), "cmdHelp")->text(), QStringLiteral("H&elp"));
    EXPECT_EQ(listA(w.get())->rowTotal(), 3);
    child<QPushButton>(w.get(), "cmdHelp")->click();
    ASSERT_FALSE(help->calls.isEmpty());
    EXPECT_EQ(help->calls.last().context, frmD113205::kHelpContext);
}

// A line exists, yet without its header neither list shows a row. Two lists are affected and still
// one message appears.
TEST_F(SlipList23, APeriodWithoutItsListHeaderSaysSoOnce) {
    addLine(1);
    cn().execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'D113205'"));
    auto w = open();
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(listA(w.get())->rowTotal(), 0);
    EXPECT_EQ(listB(w.get())->rowTotal(), 0);
}

// Each agent and total box of the list shows the header cell its table
// gives it: both chapters' totals, each an amount of its own.
TEST_F(SlipList23, EveryTotalAndAgentBoxShowsItsCell) {
    // Gives chapter B amounts that differ from those of chapter A, so a box bound to the other
    // chapter's cell would show a wrong value. The stored header is rewritten before the window
    // opens and reads it.
    QVariantMap cells = headerCells();
    cells[QStringLiteral("TOTB6")] = 7654321;
    cells[QStringLiteral("TOTB7")] = 153086;
    cn().execute(QStringLiteral("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'D113205'"),
                 {mv::test::textOf(cn(), QStringLiteral("D113205"), cells)});
    auto w = open();
    CD113205 list;
    ASSERT_TRUE(list.pGetD113205(kAgent, 1, 2009, 0));
    const auto box = [&w](int index) {
        return child<QLineEdit>(w.get(), QStringLiteral("txtfld_%1").arg(index));
    };
    // The header is loaded a second time through its own class and compared with the boxes by way
    // of the cell table. The result is the number of boxes compared, and 10 makes sure none was
    // passed over.
    EXPECT_EQ(mv::test::expectHeaderBoxesShowTheirCells(list.rs2326Form(), Family2326::cellsD113205(),
                                                        frmD113205::boxCells(), box),
              10);
    // Fixed texts for the six boxes that the test of the eight columns does not look at, so
    // together the two tests spell out txtfld_0 to txtfld_9. These do not depend on the cell table
    // being right.
    for (const auto& [index, text] :
         {std::pair{2, "JL PEMOTONG"}, {3, "1"}, {4, "2009"}, {5, "0"}, {8, "7.654.321"}, {9, "153.086"}})
        EXPECT_EQ(box(index)->text(), QLatin1StringView(text)) << "txtfld_" << index;
}

}  // namespace
