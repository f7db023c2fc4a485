// The Pasal 17 scale of the 2008 law: what it shows, what it stores, its
// checks, and that it leaves the menus open and opens once.

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "SettingsWindowFixture.h"
#include "frmTrf172009.h"
#include "mv/AmountBox.h"
#include "mv/EntryState.h"

using mv::test::child;
using mv::test::q;

namespace {

inline const QString kAsk = q("Apakah Data Tersebut Akan Disimpan ?");
inline const QString kSaved = q("Data Berhasil Disimpan");

// The fields are known by index: 0 to 3 are the rates of the four layers, 5 to 11 the bounds.
// Field 5 is the first lower bound, then each pair 6/7, 8/9 and 10/11 is the upper bound of one
// layer and the lower bound of the next.
class Trf172009 : public SettingsWindowFixture {
  protected:
    QAction* item() { return menu->item(q("mnuSettingTarif17")); }
    frmTrf172009* open() {
        item()->trigger();
        QApplication::processEvents();
        w = menu->findChild<frmTrf172009*>();
        EXPECT_TRUE(w);
        return w;
    }
    // The pointer is cleared with the window, so that a test has to call open() again before it
    // uses a field.
    void closeWindow() {
        closeFrame(w);
        w = nullptr;
    }
    mv::AmountBox* field(int i) { return child<mv::AmountBox>(w, QStringLiteral("txtPs17_%1").arg(i)); }
    QPushButton* button(const char* name) { return child<QPushButton>(w, name); }
    QStringList texts(std::initializer_list<int> fields) {
        QStringList t;
        for (int i : fields) t << field(i)->text();
        return t;
    }
    // Types into a field of the window in the edit state and leaves it by Tab.
    void type(int i, const QString& text) {
        // The focus comes first because the check runs on leaving the field. The old text is
        // selected so that typing replaces it instead of adding digits to it.
        field(i)->setFocus();
        QApplication::processEvents();
        field(i)->selectAll();
        QTest::keyClicks(field(i), text);
        QTest::keyClick(field(i), Qt::Key_Tab);
        QApplication::processEvents();
    }
    void save(mv::Answer a = mv::Answer::Yes) {
        messages->answer(a);
        button("cmdSimpan")->click();
        QApplication::processEvents();
    }
    // Reads one layer's rate from the 1736 rows. The form is part of the condition because the
    // same item can be stored under several forms; "-" is the form the seeded rows use.
    double rate(const char* item, const char* form = "-") {
        return cn
            .scalar(q("SELECT TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = 1736 AND "
                      "ITEM_PENGHASILAN = ? AND KODE_FORM = ?"),
                    {q(item), q(form)})
            .toDouble();
    }
    // Covers both tables the window works with, bounds in one and rates in the other, so a test
    // for "nothing written" sees a half-finished save as well.
    QStringList tables() { return mv::test::snapshot(cn, {q("SETTING_PS_17_UU36"), q("SETTING_TARIF_PPH")}); }

    frmTrf172009* w = nullptr;
};

TEST_F(Trf172009, ShowsTheSeededScaleInTheViewStateAndLeavesTheMenusOpen) {
    // Taken before the window opens, to show that opening on complete data writes nothing.
    const QStringList before = tables();
    ASSERT_TRUE(item()->isEnabled());
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), q("SETTNG TARIF Ps. 17 UU PPh No. 36 Tahun 2008"));
    EXPECT_EQ(texts({5, 6, 7, 8, 9, 10, 11}),
              (QStringList{q("0"), q("50.000.000"), q("50.000.000"), q("250.000.000"), q("250.000.000"),
                           q("500.000.000"), q("500.000.000")}));
    EXPECT_EQ(texts({0, 1, 2, 3}), (QStringList{q("5,00"), q("15,00"), q("25,00"), q("30,00")}));
    EXPECT_TRUE(mv::isEntryLocked(field(0)));
    EXPECT_TRUE(button("cmdUbah")->isEnabled());
    EXPECT_FALSE(button("cmdSimpan")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), button("cmdUbah"));
    // Unlike the minimum-wage window, which holds one lock on the menus, this one takes none.
    EXPECT_EQ(menu->menuLock().count(), 0);
    EXPECT_TRUE(item()->isEnabled());
    EXPECT_EQ(tables(), before);
    EXPECT_TRUE(messages->shown().isEmpty());

    // The item again: the same window, brought forward.
    item()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(menu->findChildren<frmTrf172009*>().size(), 1);
}

TEST_F(Trf172009, ALowerBoundIsStoredAndShownInBothFieldsAfterReopening) {
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    EXPECT_EQ(QApplication::focusWidget(), field(5));
    EXPECT_FALSE(button("cmdUbah")->isEnabled());
    // Field 7 is a lower bound and is stored as LAPISAN_1. The next line raises the upper bound
    // beside it to 60.000.000, which the save does not keep.
    type(7, q("100000000"));
    EXPECT_EQ(field(7)->text(), q("100.000.000"));
    type(6, q("60000000"));  // an upper bound is not stored
    save();
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, kSaved}));
    // The save changes the one row of the table and does not add a second.
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM SETTING_PS_17_UU36")).toInt(), 1);
    EXPECT_EQ(cn.scalar(q("SELECT LAPISAN_1 FROM SETTING_PS_17_UU36")).toDouble(), 100000000);
    EXPECT_TRUE(mv::isEntryLocked(field(7)));
    EXPECT_FALSE(button("cmdSimpan")->isEnabled());
    closeWindow();
    ASSERT_TRUE(open());
    // Both fields are filled from LAPISAN_1, so the 60.000.000 typed into field 6 is gone and both
    // show 100.000.000.
    EXPECT_EQ(texts({6, 7}), (QStringList{q("100.000.000"), q("100.000.000")}));
}

// Rates are whole percents; every 1736 row of the item takes the rate,
// whatever its form and letter case; the 2136 rows stay as they were.
TEST_F(Trf172009, RatesAreWholePercentsAndReachEveryRowOfTheLayer) {
    cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, "
          "KODE_FORM, KETERANGAN) VALUES (1736, 'LAPISAN2', 15, 0, 'X', 'x')"));
    // Taken after the insert and before the save. The same item names may occur under 2136, so an
    // update that forgot the PASAL condition would show here.
    const QStringList rows2136 = mv::test::snapshot(cn, {q("SETTING_TARIF_PPH")}).filter(q("2136"));
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    // The comma is not accepted, so "1,5" arrives as 15 and is shown as 15,00.
    type(0, q("1,5"));
    EXPECT_EQ(field(0)->text(), q("15,00"));
    type(1, q("17"));
    save();
    EXPECT_EQ(rate("Lapisan1"), 15);
    EXPECT_EQ(rate("Lapisan2"), 17);
    EXPECT_EQ(rate("LAPISAN2", "X"), 17);
    EXPECT_EQ(mv::test::snapshot(cn, {q("SETTING_TARIF_PPH")}).filter(q("2136")), rows2136);
}

TEST_F(Trf172009, ChecksRefuseWrongRatesAndBoundsOutOfOrder) {
    // The cases run in order in one open window and build on each other. Field 8 holds
    // 250.000.000, so 40000000 in field 9 is refused, and the next case replaces it with the equal
    // value, which passes.
    struct Case {
        int field;
        const char* typed;
        const char* message;  // null: accepted
    } cases[] = {
        {9, "40000000", "Lapisan Penghasilan Tidak Valid"},
        {9, "250000000", nullptr},  // equal to the field before
        {1, "0", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"},
        {1, "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"},
        {1, "99", nullptr},
        {5, "123", nullptr},  // the first bound takes any number
    };
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        type(c.field, q(c.typed));
        if (c.message) {
            EXPECT_EQ(messages->texts(), QStringList{q(c.message)});
            // A refusal keeps the focus in the field and leaves the typed text as it is, without
            // the thousands dots or decimals an accepted value gets.
            EXPECT_EQ(QApplication::focusWidget(), field(c.field));
            EXPECT_EQ(field(c.field)->text(), q(c.typed));
        } else {
            EXPECT_TRUE(messages->shown().isEmpty());
            EXPECT_NE(QApplication::focusWidget(), field(c.field));
        }
    }
    // An emptied rate is 0 and refused on leaving; Tutup closes all the same.
    field(1)->setFocus();
    field(1)->clear();
    messages->clear();
    QTest::keyClick(field(1), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(field(1)->text(), q("0"));
    EXPECT_EQ(messages->texts(), QStringList{q("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %")});
    EXPECT_EQ(QApplication::focusWidget(), field(1));
    const QStringList before = tables();
    // A real mouse click moves the focus as a user's would, while button->click() would not. That
    // matters here because leaving the refused field is what sets off its check.
    QTest::mouseClick(button("cmdClose"), Qt::LeftButton);
    QApplication::processEvents();
    // processEvents() does not carry out deleteLater() here, so the deferred deletion is sent by
    // hand before the window is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu->findChildren<frmTrf172009*>().isEmpty());
    EXPECT_EQ(tables(), before);
}

TEST_F(Trf172009, NoAndCancel) {
    const QStringList before = tables();
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    type(0, q("6"));
    // Cancel returns to the edit with the fields open, and No ends it. After No the typed 6,00
    // stays on screen although the tables are unchanged.
    save(mv::Answer::Cancel);
    EXPECT_TRUE(button("cmdSimpan")->isEnabled());
    EXPECT_FALSE(mv::isEntryLocked(field(0)));
    save(mv::Answer::No);
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, kAsk}));
    EXPECT_TRUE(mv::isEntryLocked(field(0)));
    EXPECT_EQ(field(0)->text(), q("6,00"));
    EXPECT_EQ(tables(), before);
}

TEST_F(Trf172009, AnEmptyTableAndAMissingLayerRowComeBackWithTheSave) {
    cn.execute(q("DELETE FROM SETTING_PS_17_UU36"));
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 1736 AND ITEM_PENGHASILAN = 'Lapisan3'"));
    ASSERT_TRUE(open());
    // Missing rows show as blank fields, not as 0, which tells them apart from a stored zero.
    EXPECT_EQ(texts({5, 6, 11, 2}), (QStringList{QString(), QString(), QString(), QString()}));
    button("cmdUbah")->click();
    // In the Tab order: each bound is checked against the one before it.
    const struct {
        int field;
        const char* typed;
    } typing[] = {{5, "0"},         {6, "50000000"},   {7, "50000000"}, {8, "250000000"},
                  {9, "250000000"}, {10, "500000000"}, {2, "25"},       {11, "500000000"}};
    for (const auto& t : typing) type(t.field, q(t.typed));
    save();
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, kSaved}));
    // With no row to change, the save has to insert one. The missing rate row of Lapisan3 is
    // likewise created, with the 25 typed into field 2.
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM SETTING_PS_17_UU36")).toInt(), 1);
    EXPECT_EQ(cn.scalar(q("SELECT LAPISAN_3 FROM SETTING_PS_17_UU36")).toDouble(), 500000000);
    EXPECT_EQ(rate("Lapisan3"), 25);
}

TEST_F(Trf172009, AStoredEmptyRateShowsAndStaysZero) {
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = NULL WHERE PASAL = 1736 AND "
          "ITEM_PENGHASILAN = 'Lapisan4'"));
    ASSERT_TRUE(open());
    EXPECT_EQ(field(3)->text(), q("0,00"));
    // Save has not been pressed: opening the window has already replaced the NULL in the table.
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM SETTING_TARIF_PPH WHERE TARIF_JML_BRUTO IS NULL")).toInt(),
              0);
}

TEST_F(Trf172009, AFailedSaveWritesNothingAndKeepsTheEdit) {
    ASSERT_TRUE(open());
    button("cmdUbah")->click();
    type(7, q("60000000"));
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return tables(); },
        [this] {
            // An attempt needs the edit state, and Save is enabled just there. After a failure the
            // edit is still open and Change is skipped.
            if (!button("cmdSimpan")->isEnabled()) button("cmdUbah")->click();
            button("cmdSimpan")->click();
            QApplication::processEvents();
            // The log is checked for being empty first, since last() on an empty list is not
            // allowed.
            const bool saved = !messages->texts().isEmpty() && messages->texts().last() == kSaved;
            if (!saved) {
                EXPECT_TRUE(button("cmdSimpan")->isEnabled());
                EXPECT_EQ(field(7)->text(), q("60.000.000"));
            }
            return saved;
        },
        true);
    // The save is made of several statements over two tables, so a low count would mean that the
    // sweep missed part of it.
    EXPECT_GE(swept, 6);
}

// A failed opening shows its one message and cannot be saved over.
TEST_F(Trf172009, AFailedOpeningCannotBeSaved) {
    cn.execute(q("UPDATE SETTING_PS_17_UU36 SET LAPISAN_1 = NULL"));
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return tables(); },
        [this] {
            open();
            // Change is enabled when the window has loaded. If it is not, Save has to be disabled
            // too, or empty fields could be written over the stored scale.
            const bool loaded = button("cmdUbah")->isEnabled();
            if (!loaded) {
                EXPECT_FALSE(button("cmdSimpan")->isEnabled());
            }
            // The window is closed after each attempt, because choosing the item again would just
            // bring the open one forward without loading.
            closeWindow();
            return loaded;
        });
    EXPECT_GE(swept, 3);
}

}  // namespace
