// The rate settings window: what it shows from the stored rows, its entry
// checks, the one save of every article, and the hand-over to the services
// lists.

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "FrmSettingTarif.h"
#include "RateFields.h"
#include "SettingsWindowFixture.h"
#include "frmTrf172009.h"
#include "mv/AmountBox.h"
#include "mv/EntryState.h"
#include "mv/WindowRegistry.h"

using mv::test::child;
using mv::test::q;

namespace {

// Messages are compared word for word, so a text reworded in the window has to be changed here as
// well.
inline const QString kAsk = q("Apakah Data Tersebut Akan Disimpan ?");
inline const QString kSaved = q("Data Berhasil Disimpan");
inline const QString kUnder0 = q("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %");

// Drives the window the way a user does, from the menu item to the keys. open() sets w and the
// other helpers look their widgets up in it, so a test calls open() first. closeWindow() clears w,
// after which the helpers need another open().
class SettingTarif : public SettingsWindowFixture {
  protected:
    QAction* item(const char* name = "mnuSettingTarif") { return menu->item(q(name)); }
    FrmSettingTarif* open() {
        item()->trigger();
        // Lets the pending activation run, since the tests read the loaded fields right after
        // open().
        QApplication::processEvents();
        w = menu->findChild<FrmSettingTarif*>();
        EXPECT_TRUE(w);
        return w;
    }
    void closeWindow() {
        closeFrame(w);
        w = nullptr;
    }
    mv::AmountBox* field(const QString& name) { return child<mv::AmountBox>(w, name); }
    QPushButton* button(const char* name) { return child<QPushButton>(w, name); }
    QTabWidget* tabs() { return child<QTabWidget>(w, "SSTab2"); }
    QStringList texts(const QStringList& names) {
        QStringList t;
        for (const QString& n : names) t << field(n)->text();
        return t;
    }
    // Brings the field's tab forward and gives it the focus.
    void enter(const QString& name) {
        // Climbs from the field to the tab page that holds it; indexOf gives -1 for the widgets in
        // between. A field on a hidden page could not take the focus.
        for (QWidget* p = field(name)->parentWidget(); p; p = p->parentWidget())
            if (tabs()->indexOf(p) >= 0) tabs()->setCurrentWidget(p);
        field(name)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Types into a field in the edit state and leaves it by Tab.
    void type(const QString& name, const QString& text) {
        enter(name);
        // The keys then replace the old text instead of adding to it.
        field(name)->selectAll();
        QTest::keyClicks(field(name), text);
        // Leaving by Tab sets off the entry check and the reformatting, which setting the text
        // directly would pass by.
        QTest::keyClick(field(name), Qt::Key_Tab);
        QApplication::processEvents();
    }
    void save(mv::Answer a = mv::Answer::Yes) {
        // The answer must be in place before the click, because the question comes up while the
        // click is being handled.
        messages->answer(a);
        button("cmdSimpan")->click();
        QApplication::processEvents();
    }
    // Reads one cell of the rate table. The column name goes in by arg() because SQL can't bind a
    // name, while the three key values are bound. When no row matches, the result is an invalid
    // QVariant, which a test can ask for with isValid().
    QVariant stored(int article, const char* form, const char* item, const char* column = "TARIF_JML_BRUTO") {
        return cn.scalar(q("SELECT %1 FROM SETTING_TARIF_PPH WHERE PASAL = ? AND KODE_FORM = ? AND "
                           "ITEM_PENGHASILAN = ?")
                             .arg(q(column)),
                         {article, q(form), q(item)});
    }
    int count(const QString& sql) { return cn.scalar(sql).toInt(); }
    // A picture of the rate tables as text lines; comparing one from before with one from after
    // shows whether anything was written.
    QStringList tables() {
        return mv::test::snapshot(cn, {q("SETTING_TARIF_PPH"), q("SETTING_TARIF1"), q("SETTING_PS_17_UU36")});
    }
    // Keeps the lines that contain the text anywhere, not just in the article column, so it suits
    // long, distinctive numbers such as 1736.
    QStringList rowsOf(const char* article) {
        return mv::test::snapshot(cn, {q("SETTING_TARIF_PPH")}).filter(q(article));
    }

    FrmSettingTarif* w = nullptr;
};

TEST_F(SettingTarif, OpensOnTheShippedRowsInTheViewStateWithTheMenusLocked) {
    const QStringList before = tables();
    ASSERT_TRUE(item()->isEnabled());
    ASSERT_TRUE(open());
    // Rates show two decimals; bounds and txtKoperasi show none and group by points. txtPs17_6 and
    // txtPs17_7 show the same 25.000.000 because the end of one layer is the start of the next.
    const struct {
        const char* field;
        const char* text;
    } shown[] = {
        {"txtPs4_0", "25,00"},
        {"txtPs4_3", "0,50"},
        {"txtPs4_4", "0,10"},
        {"txtPs4_7", "2,00"},
        {"txtPs15_1", "1,20"},
        {"txtPs17_0", "5,00"},
        {"txtPs17_1", "10,00"},
        {"txtPs17_2", "15,00"},
        {"txtPs17_3", "25,00"},
        {"txtPs17_4", "35,00"},
        {"txtPs17_5", "0"},
        {"txtPs17_6", "25.000.000"},
        {"txtPs17_7", "25.000.000"},
        {"txtPs17_13", "200.000.000"},
        {"txtPs26_9", "20,00"},
        {"txtPs21_0", "5,00"},
        {"txtPs21_5", "0,00"},
        {"txtPs21_9", "25,00"},
        {"txtPs21_10", "0"},
        {"txtPs21_17", "200.000.000"},
        {"txtPs21_18", "200.000.000"},
        {"txtPs22_0", "2,50"},
        {"txtPs22_2", "0,25"},
        {"txtPs22_7", "0,15"},
        {"txtPs23_8", "15,00"},
        {"txtKoperasi", "240.000"},
    };
    for (const auto& s : shown) EXPECT_EQ(field(q(s.field))->text(), q(s.text)) << s.field;
    EXPECT_EQ(w->windowTitle(), q("Setting Tarif REd Evuv"));
    EXPECT_EQ(shell().gKdForm, q("Setting Tarif REd Evuv"));
    EXPECT_EQ(tabs()->currentIndex(), 0);
    const QStringList captions = {q("Pasal &4 (2)"), q("Pasal 1&5"), q("Pasal 1&7"), q("Pasal 2&1"),
                                  q("Pasal &22"),    q("Pasal 2&3"), q("Pasal 2&6")};
    for (int i = 0; i < captions.size(); ++i) EXPECT_EQ(tabs()->tabText(i), captions.at(i));
    EXPECT_TRUE(mv::isEntryLocked(field(q("txtPs4_0"))));
    EXPECT_TRUE(mv::isEntryLocked(field(q("txtKoperasi"))));
    EXPECT_TRUE(button("cmdUbah")->isEnabled());
    EXPECT_FALSE(button("cmdSimpan")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), button("cmdUbah"));
    // The lock must hold while the window is open and be gone after it closes, or the main menus
    // would stay disabled.
    EXPECT_GT(menu->menuLock().count(), 0);
    EXPECT_FALSE(item("mnuTools")->isEnabled());
    // With complete rows the opening writes nothing; the repair of empty values has its own cases
    // in Loading.
    EXPECT_EQ(tables(), before);
    EXPECT_TRUE(messages->shown().isEmpty());
    closeWindow();
    EXPECT_EQ(menu->menuLock().count(), 0);
    EXPECT_TRUE(item("mnuTools")->isEnabled());
}

TEST_F(SettingTarif, AnUnchangedSaveRewritesTheCatalogueAndOneBoundsRow) {
    // Plants a row that the window has no field for. The save must remove it, which shows that it
    // replaces the rows of article 22 rather than updating them in place.
    cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
          "TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES (22, 'B54', 0.3, 0, 'F113304', 'x')"));
    // Doubles the single bounds row by selecting the table into itself; the save has to bring it
    // back to one.
    cn.execute(q("INSERT INTO SETTING_TARIF1 SELECT * FROM SETTING_TARIF1"));
    // Taken before the save, to show that it leaves the rows with these numbers alone.
    const QStringList rows1736 = rowsOf("1736"), rows2136 = rowsOf("2136");
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    EXPECT_EQ(QApplication::focusWidget(), field(q("txtPs4_0")));
    // The field reads "25,00" in the view state. On entry it changes to the plain form, fully
    // selected, so that typing replaces it.
    EXPECT_EQ(field(q("txtPs4_0"))->selectedText(), q("25"));
    EXPECT_FALSE(button("cmdUbah")->isEnabled());
    save();
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM SETTING_TARIF_PPH")), 55 + 8);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM SETTING_TARIF_PPH WHERE PASAL = 4 AND ITEM_PENGHASILAN = 'B14' "
                      "AND KODE_FORM IN ('F113309', 'F113311', 'F113316')")),
              3);
    EXPECT_FALSE(stored(22, "F113304", "B54").isValid());
    EXPECT_EQ(rowsOf("1736"), rows1736);
    EXPECT_EQ(rowsOf("2136"), rows2136);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM SETTING_TARIF1")), 1);
    // Joins the ten bounds into one string so that a single comparison covers their values and
    // order. LAPISAN_0 to 4 belong to the Pasal 17 tab and 5 to 9 to the Pasal 21 tab. Removing
    // ".0" makes the text the same whether the database prints 25000000 or 25000000.0.
    EXPECT_EQ(cn.scalar(q("SELECT LAPISAN_0 || '/' || LAPISAN_1 || '/' || LAPISAN_2 || '/' || LAPISAN_3 || "
                          "'/' || LAPISAN_4 || '/' || LAPISAN_5 || '/' || LAPISAN_6 || '/' || LAPISAN_7 || "
                          "'/' || LAPISAN_8 || '/' || LAPISAN_9 FROM SETTING_TARIF1"))
                  .toString()
                  .remove(q(".0")),
              q("0/25000000/50000000/100000000/200000000/0/25000000/50000000/100000000/200000000"));
    EXPECT_TRUE(mv::isEntryLocked(field(q("txtPs4_0"))));
    EXPECT_FALSE(button("cmdSimpan")->isEnabled());
    EXPECT_TRUE(button("cmdUbah")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), button("cmdClose"));
}

TEST_F(SettingTarif, TypedValuesLandWhereTheirFieldsSay) {
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    // Leaving the field rounds to two decimals, and the rounded 7,46 is what gets stored, not the
    // typed 7,456.
    type(q("txtPs4_6"), q("7,456"));
    EXPECT_EQ(field(q("txtPs4_6"))->text(), q("7,46"));
    type(q("txtPs17_6"), q("30000000"));  // an upper bound only shows
    type(q("txtPs21_13"), q("60000000"));
    type(q("txtPs21_12"), q("30000000"));  // LAPISAN_6
    type(q("txtKoperasi"), q("300000"));
    EXPECT_EQ(field(q("txtKoperasi"))->text(), q("300.000"));
    save();
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, kSaved}));
    EXPECT_DOUBLE_EQ(stored(4, "F113312", "Tarif").toDouble(), 7.46);
    // txtPs17_6 was given 30000000, but the stored bound comes from txtPs17_7, which still holds
    // 25000000.
    EXPECT_EQ(cn.scalar(q("SELECT LAPISAN_1 FROM SETTING_TARIF1")).toDouble(), 25000000);
    EXPECT_EQ(cn.scalar(q("SELECT LAPISAN_6 FROM SETTING_TARIF1")).toDouble(), 30000000);
    EXPECT_EQ(stored(23, "F113307", "TARIFPHSL", "TARIF_PERKIRAAN_NETTO").toDouble(), 300000);
    // Outside 1736 and 2136, the amount from txtKoperasi is the one net value that is not zero;
    // the save must not put it into other rows.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM SETTING_TARIF_PPH WHERE PASAL NOT IN (1736, 2136) AND "
                      "TARIF_PERKIRAAN_NETTO <> 0")),
              1);
    closeWindow();
    ASSERT_TRUE(open());
    // Reopening rebuilds the upper bounds from the stored lower ones. The number typed into
    // txtPs17_6 is gone, while txtPs21_11 now shows the 30.000.000 typed into txtPs21_12.
    EXPECT_EQ(texts({q("txtPs17_6"), q("txtPs17_7"), q("txtPs21_11"), q("txtPs21_12")}),
              (QStringList{q("25.000.000"), q("25.000.000"), q("30.000.000"), q("30.000.000")}));
    EXPECT_EQ(field(q("txtPs4_6"))->text(), q("7,46"));
}

// Stored slips and returns keep the rates they were made with: the save
// writes the rate tables and nothing else.
TEST_F(SettingTarif, ASaveWritesTheRateTablesOnly) {
    // Filters a snapshot of the database. A line starting with "-- " names the table whose rows
    // follow, so the flag set there decides for each line up to the next such heading.
    const auto others = [this] {
        QStringList kept;
        bool rates = false;
        for (const QString& line : mv::test::snapshot(cn)) {
            if (line.startsWith(u"-- "))
                rates = line == u"-- SETTING_TARIF_PPH" || line == u"-- SETTING_TARIF1" ||
                        line == u"-- SETTING_PS_17_UU36";
            if (!rates) kept << line;
        }
        return kept;
    };
    const QStringList before = others();
    // Guards the comparison: two nearly empty snapshots would match without proving anything.
    ASSERT_GT(before.size(), 10);
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    // A real change, so the test can't pass merely because the save had nothing to write.
    type(q("txtPs21_0"), q("6"));
    save();
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(stored(21, "F113301", "B15").toDouble(), 6);
    EXPECT_EQ(others(), before);
}

TEST_F(SettingTarif, AnArticleWithoutRowsGetsItsRowsFromTypedValues) {
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 15"));
    ASSERT_TRUE(open());
    // Missing rows leave the fields empty instead of showing 0,00, which sets them apart from a
    // stored zero.
    EXPECT_EQ(texts({q("txtPs15_1"), q("txtPs15_2"), q("txtPs15_3")}), (QStringList{{}, {}, {}}));
    EXPECT_TRUE(mv::isEntryLocked(field(q("txtPs15_1"))));
    button("cmdUbah")->click();
    type(q("txtPs15_1"), q("1,2"));
    type(q("txtPs15_2"), q("2,64"));
    type(q("txtPs15_3"), q("1,8"));
    // With no row left to update, the save has to create the rows from the typed values.
    save();
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, kSaved}));
    EXPECT_DOUBLE_EQ(stored(15, "F113313", "Tarif").toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(stored(15, "F113314", "Tarif").toDouble(), 2.64);
    EXPECT_DOUBLE_EQ(stored(15, "F113315", "Tarif").toDouble(), 1.8);
}

TEST_F(SettingTarif, AnEmptyFieldStopsTheSaveBeforeAnythingIsWritten) {
    // Leaves the Pasal 22 fields empty after loading, which is what the save must stumble over.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 22"));
    const QStringList before = tables();
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    // A valid change on an earlier tab. It must not reach the tables either, so the empty field
    // has to be found before the first write.
    type(q("txtPs4_0"), q("26"));
    save();
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, q("Type mismatch")}));
    // The window brings the tab of the empty field forward and puts the cursor there, so the user
    // sees what stopped the save.
    EXPECT_EQ(tabs()->tabText(tabs()->currentIndex()), q("Pasal &22"));
    EXPECT_EQ(QApplication::focusWidget(), field(q("txtPs22_0")));
    EXPECT_EQ(tables(), before);
    EXPECT_TRUE(button("cmdSimpan")->isEnabled());
    EXPECT_FALSE(mv::isEntryLocked(field(q("txtPs4_0"))));
}

TEST_F(SettingTarif, NoKeepsTheTypedValuesUnsavedAndCancelKeepsEditing) {
    const QStringList before = tables();
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    type(q("txtPs26_0"), q("12"));
    save(mv::Answer::Cancel);
    // Typing brought the Pasal 2&6 tab forward; after Cancel the first tab is in front again, with
    // the edit still open.
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_TRUE(button("cmdSimpan")->isEnabled());
    EXPECT_FALSE(mv::isEntryLocked(field(q("txtPs26_0"))));
    save(mv::Answer::No);
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, kAsk}));
    EXPECT_TRUE(mv::isEntryLocked(field(q("txtPs26_0"))));
    // No locks the field but doesn't reload it: the screen shows the typed 12,00 while the tables
    // still hold the old rate.
    EXPECT_EQ(field(q("txtPs26_0"))->text(), q("12,00"));
    EXPECT_TRUE(button("cmdUbah")->isEnabled());
    EXPECT_EQ(tables(), before);
}

TEST_F(SettingTarif, AFailedSaveWritesNothingAndKeepsTheEdit) {
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    type(q("txtPs23_0"), q("11"));
    // Hands the sweep two functions: one that pictures the tables, and one that tries a save and
    // returns whether it got through. A round that fails must leave the window in the edit state
    // with the typed value.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return tables(); },
        [this] {
            // A save that got through has put the window back into the view state, where &Simpan
            // is disabled, so the edit is opened again first.
            if (!button("cmdSimpan")->isEnabled()) button("cmdUbah")->click();
            button("cmdSimpan")->click();
            QApplication::processEvents();
            // The last message tells the outcome: after a success it is kSaved, after a failure
            // something else.
            const bool saved = !messages->texts().isEmpty() && messages->texts().last() == kSaved;
            if (!saved) {
                EXPECT_TRUE(button("cmdSimpan")->isEnabled());
                EXPECT_EQ(field(q("txtPs23_0"))->text(), q("11,00"));
            }
            return saved;
        },
        true);
    // A lower limit, so that a sweep that hardly tried anything can't pass.
    EXPECT_GE(swept, 60);
    EXPECT_EQ(stored(23, "F113306", "A15").toDouble(), 11);
}

// The opening's repair and reads: a failure shows one message and leaves a
// window that cannot be saved over.
TEST_F(SettingTarif, AFailedOpeningCannotBeSaved) {
    // An empty bound makes the opening write its repair as well as read, so the sweep reaches
    // both.
    cn.execute(q("UPDATE SETTING_TARIF1 SET LAPISAN_3 = NULL"));
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return tables(); },
        [this] {
            open();
            // &Ubah is enabled only after a complete load, so it serves as the sign of success.
            const bool loaded = button("cmdUbah")->isEnabled();
            if (!loaded) {
                EXPECT_FALSE(button("cmdSimpan")->isEnabled());
            }
            // The load runs once per window, so each round needs a new one.
            closeWindow();
            return loaded;
        });
    EXPECT_GE(swept, 10);
}

// What every field holds before the first load, which a failed load leaves.
TEST_F(SettingTarif, EveryFieldStartsFromItsFirstValue) {
    const FrmSettingTarif fresh;  // not shown: nothing is loaded
    QHash<QString, double> first = {
        {q("txtPs4_0"), 25},        {q("txtPs4_1"), 20},    {q("txtPs4_2"), 20},    {q("txtPs4_3"), 0.5},
        {q("txtPs4_4"), 0.1},       {q("txtPs4_5"), 20},    {q("txtPs4_6"), 10},    {q("txtPs4_7"), 2},
        {q("txtPs4_8"), 4},         {q("txtPs4_9"), 4},     {q("txtPs4_10"), 4},    {q("txtPs4_11"), 20},
        {q("txtPs15_1"), 0},        {q("txtPs15_2"), 0},    {q("txtPs15_3"), 0},    {q("txtPs17_0"), 5},
        {q("txtPs17_1"), 10},       {q("txtPs17_2"), 15},   {q("txtPs17_3"), 25},   {q("txtPs17_4"), 35},
        {q("txtPs21_0"), 5},        {q("txtPs21_3"), 15},   {q("txtPs21_4"), 15},   {q("txtPs21_5"), 0},
        {q("txtPs21_6"), 5},        {q("txtPs21_7"), 10},   {q("txtPs21_8"), 15},   {q("txtPs21_9"), 25},
        {q("txtPs22_0"), 2.5},      {q("txtPs22_1"), 7.5},  {q("txtPs22_2"), 0.25}, {q("txtPs22_3"), 0.1},
        {q("txtPs22_4"), 0.3},      {q("txtPs22_5"), 0.45}, {q("txtPs22_6"), 1.5},  {q("txtPs22_7"), 0.15},
        {q("txtKoperasi"), 240000},
    };
    // Inner bounds come in pairs, the upper end of one layer and the lower end of the next. The
    // loop spreads the nine numbers over txtPs17_5 to 13 and txtPs21_10 to 18.
    const double bounds[] = {0, 25e6, 25e6, 50e6, 50e6, 100e6, 100e6, 200e6, 200e6};
    for (int i = 0; i < 9; ++i) {
        first.insert(q("txtPs17_%1").arg(5 + i), bounds[i]);
        first.insert(q("txtPs21_%1").arg(10 + i), bounds[i]);
    }
    for (int i = 0; i <= 8; ++i) first.insert(q("txtPs23_%1").arg(i), 15);
    for (int i = 0; i <= 9; ++i) first.insert(q("txtPs26_%1").arg(i), 20);
    const QList<mv::AmountBox*> boxes = fresh.findChildren<mv::AmountBox*>();
    // Together with the name check in the loop, the equal counts tie boxes and expected values one
    // to one: a new box without an entry fails, and so does an entry without a box.
    EXPECT_EQ(boxes.size(), first.size());
    for (const mv::AmountBox* box : boxes) {
        ASSERT_TRUE(first.contains(box->objectName())) << box->objectName().toStdString();
        EXPECT_EQ(box->value(), QVariant(first.value(box->objectName()))) << box->objectName().toStdString();
    }
}

// One stored state: the SQL that makes it, the field to look at, the text expected there, and what
// the opening must have done to the tables.
struct LoadCase {
    const char* name;
    const char* before;
    const char* field;
    const char* shown;
    const char* after;  // a query that must give 1, or null
};
// An empty value shows as zero and is written back as 0, while a missing row leaves its field
// empty. With two bounds rows the later one's 30.000.000 is shown, and both rows stay until a
// save. Item names are matched by exact case, so 'b15' doesn't fill the field of 'B15' and is left
// as it is.
const LoadCase kLoadCases[] = {
    {"EmptyRate",
     "UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = NULL WHERE PASAL = 4 AND KODE_FORM = 'F113312'",
     "txtPs4_6", "0,00",
     "SELECT COUNT(*) FROM SETTING_TARIF_PPH WHERE PASAL = 4 AND KODE_FORM = 'F113312' AND "
     "TARIF_JML_BRUTO = 0"},
    {"EmptyBound", "UPDATE SETTING_TARIF1 SET LAPISAN_3 = NULL", "txtPs17_10", "0",
     "SELECT COUNT(*) FROM SETTING_TARIF1 WHERE LAPISAN_3 = 0 AND LAPISAN_2 = 50000000"},
    {"SecondBoundsRow",
     "INSERT INTO SETTING_TARIF1 SELECT 0, 30000000, LAPISAN_2, LAPISAN_3, LAPISAN_4, LAPISAN_5, "
     "LAPISAN_6, LAPISAN_7, LAPISAN_8, LAPISAN_9 FROM SETTING_TARIF1",
     "txtPs17_7", "30.000.000", "SELECT COUNT(*) = 2 FROM SETTING_TARIF1"},
    {"NoBoundsRow", "DELETE FROM SETTING_TARIF1", "txtPs21_18", "", nullptr},
    {"NoArticle22", "DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 22", "txtPs22_7", "", nullptr},
    {"ItemOfAnotherCase",
     "UPDATE SETTING_TARIF_PPH SET ITEM_PENGHASILAN = 'b15' WHERE PASAL = 21 AND ITEM_PENGHASILAN = 'B15'",
     "txtPs21_0", "", "SELECT COUNT(*) FROM SETTING_TARIF_PPH WHERE ITEM_PENGHASILAN = 'b15'"},
};

class Loading : public SettingTarif, public ::testing::WithParamInterface<LoadCase> {};

// Opening alone has to do the repair, without a message and without entering the edit state.
TEST_P(Loading, ShowsAndRepairsAsStored) {
    const LoadCase& c = GetParam();
    cn.execute(q(c.before));
    ASSERT_TRUE(open());
    EXPECT_EQ(field(q(c.field))->text(), q(c.shown));
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_TRUE(button("cmdUbah")->isEnabled());
    EXPECT_TRUE(mv::isEntryLocked(field(q(c.field))));
    if (c.after) {
        EXPECT_EQ(cn.scalar(q(c.after)).toInt(), 1);
    }
}

// Names each run after its case, so a failure shows "EmptyBound" rather than an index.
INSTANTIATE_TEST_SUITE_P(Cases, Loading, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Types each text into a field of the open edit and compares the message, the focus and the text
// left behind. From "1a-.5" the letter, the sign and the point are dropped, leaving 15. "123456"
// stops at five characters, and the 12345 that remains is over the limit. "0,004" rounds to zero
// and is refused, yet txtPs21_5 takes a plain zero.
TEST_F(SettingTarif, EntryRules) {
    struct Case {
        const char* field;
        const char* typed;
        const char* message;  // null: accepted
        const char* shown;    // the text after leaving (as typed when refused)
    } cases[] = {
        {"txtPs4_0", "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %", "100"},
        {"txtPs4_0", "99,99", nullptr, "99,99"},
        {"txtPs4_0", "0,01", nullptr, "0,01"},
        {"txtPs4_0", "0", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %", "0"},
        {"txtPs4_0", "0,004", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %", "0,00"},
        {"txtPs4_0", "1a-.5", nullptr, "15,00"},
        {"txtPs4_0", "123456", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %", "12345"},
        {"txtPs21_5", "0", nullptr, "0,00"},
        {"txtPs21_5", "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %", "100"},
        {"txtPs17_7", "20000000", "Lapisan Penghasilan Tidak Valid", "20000000"},
        {"txtPs17_7", "25000000", nullptr, "25.000.000"},  // equal to the field before
        {"txtPs17_5", "123", nullptr, "123"},
        {"txtPs21_10", "123", nullptr, "123"},
        {"txtKoperasi", "240000", nullptr, "240.000"},
        {"txtKoperasi", "2,6", nullptr, "3"},
    };
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        // Each case must see its own messages alone.
        messages->clear();
        type(q(c.field), q(c.typed));
        if (c.message) {
            EXPECT_EQ(messages->texts(), QStringList{q(c.message)});
            // A refused value holds the cursor in its field until it is put right.
            EXPECT_EQ(QApplication::focusWidget(), field(q(c.field)));
            if (QString::fromLatin1(c.shown) != u"0,00") {
                EXPECT_EQ(field(q(c.field))->text(), q(c.shown));
            }
            // Put the field right again for the next case.
            field(q(c.field))->selectAll();
            // The replacement must itself pass the check, or the focus would stay stuck here.
            // txtPs17_7 can't go below the 25.000.000 in txtPs17_6, so it gets that number; the
            // rates get 5.
            QTest::keyClicks(field(q(c.field)), q(c.field) == u"txtPs17_7" ? q("25000000") : q("5"));
            QTest::keyClick(field(q(c.field)), Qt::Key_Tab);
            QApplication::processEvents();
        } else {
            EXPECT_TRUE(messages->shown().isEmpty());
            EXPECT_NE(QApplication::focusWidget(), field(q(c.field)));
            EXPECT_EQ(field(q(c.field))->text(), q(c.shown));
        }
    }
    // Entering shows the plain editing form.
    enter(q("txtPs22_0"));
    EXPECT_EQ(field(q("txtPs22_0"))->text(), q("2,5"));
    // The last case left 3 in this field, so the amount is typed again before its editing form is
    // checked: 240.000 becomes 240000 on entry.
    type(q("txtKoperasi"), q("240000"));
    enter(q("txtKoperasi"));
    EXPECT_EQ(field(q("txtKoperasi"))->text(), q("240000"));
    // An emptied rate is 0 and refused, left by Enter or by Tab.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        enter(q("txtPs4_0"));
        field(q("txtPs4_0"))->clear();
        messages->clear();
        QTest::keyClick(field(q("txtPs4_0")), key);
        QApplication::processEvents();
        // The emptied field turns into 0 first and is then refused as a zero rate, so the user
        // gets the message for zero.
        EXPECT_EQ(field(q("txtPs4_0"))->text(), q("0"));
        EXPECT_EQ(messages->texts(), QStringList{kUnder0});
        EXPECT_EQ(QApplication::focusWidget(), field(q("txtPs4_0")));
    }
    // Tutup closes with the refused value in place, writing nothing.
    const QStringList before = tables();
    // A mouse click, unlike click(), also moves the focus, so it would show if the refused value
    // still held the user in the field.
    QTest::mouseClick(button("cmdClose"), Qt::LeftButton);
    QApplication::processEvents();
    // processEvents() doesn't carry out deferred deletions when no event loop is running, so they
    // are sent by hand before the window is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu->findChildren<FrmSettingTarif*>().isEmpty());
    EXPECT_EQ(tables(), before);
}

TEST_F(SettingTarif, EnterWalksEachLayerRowAcrossTheTabs) {
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    enter(q("txtPs17_5"));
    // The walk follows the rows, not the numbers: lower bound 5, upper bound 6, rate 0, then 7, 8,
    // 1 for the second layer.
    const QStringList walk = {q("txtPs17_6"), q("txtPs17_0"), q("txtPs17_7"),
                              q("txtPs17_8"), q("txtPs17_1"), q("txtPs17_9")};
    const auto pressEnter = [] {
        // The key goes to whatever has the focus, so one wrong step makes the following ones fail
        // too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    };
    for (const QString& next : walk) {
        pressEnter();
        EXPECT_EQ(QApplication::focusWidget(), field(next)) << next.toStdString();
    }
    // From the last field of a tab to the first of the next, brought forward.
    enter(q("txtPs21_18"));
    pressEnter();
    EXPECT_EQ(QApplication::focusWidget(), field(q("txtPs21_9")));  // the last layer's rate
    pressEnter();
    EXPECT_EQ(QApplication::focusWidget(), field(q("txtPs22_0")));
    // Index 4 is the Pasal &22 tab, so Enter has changed the page as well as the field.
    EXPECT_EQ(tabs()->currentIndex(), 4);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SettingTarif, InTheViewStateKeysChangeNothingAndTabReachesUbah) {
    ASSERT_TRUE(open());
    for (int tab = 0; tab < tabs()->count(); ++tab) {
        tabs()->setCurrentIndex(tab);
        tabs()->setFocus();
        QApplication::processEvents();
        // The services-list buttons of the Pasal 23 tab come first there.
        for (int k = 0; k < 6 && QApplication::focusWidget() != button("cmdUbah"); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            // Locked fields must be skipped by Tab.
            EXPECT_FALSE(qobject_cast<mv::AmountBox*>(QApplication::focusWidget())) << tab;
        }
        EXPECT_EQ(QApplication::focusWidget(), button("cmdUbah")) << tab;
    }
    // Tab doesn't reach a locked field, so the focus is put there directly to show that typing
    // into it changes nothing either.
    enter(q("txtPs15_1"));
    QTest::keyClicks(field(q("txtPs15_1")), q("7"));
    QTest::keyClick(field(q("txtPs15_1")), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(field(q("txtPs15_1"))->text(), q("1,20"));
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SettingTarif, ComingBackFromThe2008WindowKeepsTheEdit) {
    item("mnuSettingTarif17")->trigger();  // opened first: it leaves the menus open
    QApplication::processEvents();
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    type(q("txtPs4_1"), q("21"));
    QMdiArea* area = menu->findChild<QMdiArea*>();
    QMdiSubWindow* mine = nullptr;
    // Finds this window's frame and activates the other one, which takes the activation away from
    // the window being edited.
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (sub->widget() == w)
            mine = sub;
        else
            area->setActiveSubWindow(sub);
    }
    QApplication::processEvents();
    // Coming back activates the window a second time. Were it to load again, the typed 21 would be
    // lost and the edit closed.
    area->setActiveSubWindow(mine);
    QApplication::processEvents();
    EXPECT_TRUE(button("cmdSimpan")->isEnabled());
    EXPECT_FALSE(mv::isEntryLocked(field(q("txtPs4_1"))));
    EXPECT_TRUE(messages->shown().isEmpty());
    save();
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, kSaved}));
    // The value typed before the switch is the one stored, so the edit survived in full.
    EXPECT_EQ(stored(4, "F113310", "WP DN").toDouble(), 21);
}

// A test window stands in for the services list. It has no meta-object of
// its own, so it is found by its name and then by its class.
class ServicesList : public QWidget {};
ServicesList* servicesListIn(QWidget* parent) {
    return dynamic_cast<ServicesList*>(parent->findChild<QWidget*>(QStringLiteral("servicesList")));
}

TEST_F(SettingTarif, AServicesListButtonHandsOverWithTheMenusKeptLocked) {
    const QString target = q("frmNettoPPh23");
    // The registry is shared by the whole program, so the real factory is kept here and put back
    // at the end for later tests.
    mv::WindowRegistry::Factory own = mv::WindowRegistry::remove(target);
    mv::WindowRegistry::add(target, [](QWidget*) {
        auto w = std::make_unique<ServicesList>();
        w->setObjectName(q("servicesList"));
        return w;
    });
    const QStringList before = tables();
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    type(q("txtPs23_7"), q("3"));
    int lowest = menu->menuLock().count();
    // Samples the lock count at the moment the old window goes. Checking just the end state would
    // miss a short gap in which the menus were open.
    QObject::connect(w, &QObject::destroyed, menu.get(),
                     [&] { lowest = std::min(lowest, menu->menuLock().count()); });
    ASSERT_TRUE(button("cmdJasaPs23Per170Th2002")->isEnabled());
    ASSERT_FALSE(servicesListIn(menu.get()));
    button("cmdJasaPs23Per170Th2002")->click();
    QApplication::processEvents();
    // Carries out the deferred deletion, so that the destroyed signal has fired before lowest is
    // judged.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_TRUE(menu->findChildren<FrmSettingTarif*>().isEmpty());
    EXPECT_TRUE(servicesListIn(menu.get()));
    // The new window must hold its lock before the old one lets go; otherwise the count would
    // touch 0 in between.
    EXPECT_GT(lowest, 0);
    EXPECT_GT(menu->menuLock().count(), 0);
    // The 3 typed into txtPs23_7 was not saved; the hand-over drops the edit.
    EXPECT_EQ(tables(), before);
    mv::WindowRegistry::remove(target);
    if (own) mv::WindowRegistry::add(target, own);
}

TEST_F(SettingTarif, AServicesListButtonWithoutItsWindowIsDisabled) {
    const QString target = q("frmNettoPPh23PMK2442008");
    // Taken out before open(), so the window is built while its target is missing.
    mv::WindowRegistry::Factory own = mv::WindowRegistry::remove(target);
    ASSERT_TRUE(open());
    EXPECT_FALSE(button("cmdjasaPMK2442008")->isEnabled());
    closeWindow();
    if (own) mv::WindowRegistry::add(target, own);
}

// In the main window's area of a 1280 x 800 screen, as the window opens and
// maximised there, every wrapped caption of every tab stands clear of its
// neighbours: a caption holds the lines of the width it is shown at, not
// those of a narrower width it once had.
TEST_F(SettingTarif, WrappedCaptionsStayClearOfTheirNeighboursInTheMainWindowsArea) {
    QMdiArea area;
    QWidget* open = mv::test::openInArea(area, q("FrmSettingTarif"));
    ASSERT_TRUE(open);
    // A widget shown in an QMdiArea has its QMdiSubWindow as parent, and that frame is what gets
    // maximised.
    auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget());
    ASSERT_TRUE(frame);
    // An empty string means no faults. Comparing text instead of a count makes a failure list the
    // captions concerned.
    EXPECT_EQ(mv::test::wrappedCaptionFaults(open).join(u'\n'), QString()) << "as it opens";
    frame->showMaximized();
    EXPECT_EQ(mv::test::wrappedCaptionFaults(open).join(u'\n'), QString()) << "maximised";
    closeFrame(open);
}

// An emptied rate is 0 once the user leaves it. A rate box destroyed while
// it holds the focus, empty, gives that focus up once it is an amount box no
// more, and is left alone then: a write into it would reach a box half gone,
// which only the sanitized build sees.
TEST(RateFieldsTest, AnEmptiedRateLeftIs0AndOneDestroyedIsLeftAlone) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    mv::RateBox* rate = RateFields::rateBox(&form, "txtRate");
    auto* next = new QLineEdit(&form);
    layout->addWidget(rate);
    layout->addWidget(next);
    // Focus moves only within an active window, so the rest of the test depends on this.
    ASSERT_TRUE(mv::test::showActive(form));
    rate->setFocus(Qt::TabFocusReason);
    rate->clear();
    // Leaving the empty box is what writes the 0 into it.
    next->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(rate->text().isEmpty());
    EXPECT_EQ(rate->value().toDouble(), 0.0);

    rate->setFocus(Qt::TabFocusReason);
    rate->clear();
    // Without the focus, the deletion below would not go through the path this test is for.
    ASSERT_TRUE(rate->hasFocus());
    delete rate;
    // The destroyed box gave up the focus and nothing else took it.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

}  // namespace
