// The services-list windows: what they show, re-seed, check, save and print,
// and the way back to the rate settings window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <optional>

#include "NettoPPh23Window.h"
#include "Quillet.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "frmMenu.h"
#include "mCommon.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/MenuLock.h"
#include "mv/MessageService.h"
#include "mv/RateBox.h"
#include "mv/ReportDispatcher.h"
#include "mv/WindowRegistry.h"
#include "mv/report/Document.h"
#include "mv/report/Output.h"
#include "mv/test/Faults.h"
#include "mv/test/Locale.h"
#include "mv/test/ServiceTables.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"
#include "mv/test/Windows.h"

// Runs the four services-list windows under GoogleTest inside a real main window, over a temporary
// database, with message boxes and print requests recorded instead of shown. The fixture loads the
// service tables and builds the main window. Each test then opens a window by its registered name,
// drives it with key presses and clicks, and compares the fields, the focus, the messages and
// snapshots of the tables. The field helpers act on the window opened last, so an open has to come
// before them. Closing a services window brings up the rate settings window, which is why many
// tests close twice. PrintTo sits in the global namespace beside QString, where GoogleTest finds
// it and prints failures as readable text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using mv::test::child;
using mv::test::q;

namespace {

// The tests compare whole message texts, so a change of wording in the windows has to be repeated
// in these four constants.
const QString kAsk = q("Apakah Data Tersebut Akan Disimpan ?");
const QString kSaved = q("Data Berhasil Disimpan");
const QString kAbove = q("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %");
const QString kZero = q("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %");

// A message service that notes, with each box, what the window behind it
// shows at that moment.
class Witness : public mv::MessageService {
  public:
    explicit Witness(std::function<QString()> look) : look_(std::move(look)) {}
    mv::Answer show(const mv::Message& message) override {
        texts << message.text;
        // Looked up while the box is being shown, so the entry at index i is what the window held
        // when texts[i] came up. Reading the field after the call would miss any reformatting done
        // once the box is gone.
        behind << look_();
        // Nobody is there to press a button, so the message's own default answer is handed back
        // and the window carries on.
        return mv::defaultAnswer(message);
    }
    QStringList texts, behind;

  private:
    std::function<QString()> look_;
};

// Each test gets a fresh fixture, with its own database, main window and recorders. The members
// are built before the constructor body runs, so the connection, the locale and both recorders are
// in place when the main window is created.
class NettoPPh23 : public ::testing::Test {
  protected:
    NettoPPh23() {
        mv::test::loadServiceTables();
        // The shell is global state that outlives a test, so it is reset first. The number set
        // next is the one the print requests are expected to carry.
        shell() = Shell{};
        shell().gNPWP = q("012345674123000");
        // The rate settings window where it has not landed: a plain window
        // that tells how often it was opened.
        if (!mv::WindowRegistry::contains(q("FrmSettingTarif"))) {
            stubbed = true;
            mv::WindowRegistry::add(q("FrmSettingTarif"), [](QWidget* parent) {
                auto w = std::make_unique<QWidget>(parent);
                w->setObjectName(q("FrmSettingTarif"));
                return w;
            });
        }
        menu = std::make_unique<frmMenu>();
        mCommon::SetMenuPermission(true);
        menu->menuLock().refresh();
        menu->resize(1400, 950);
        // The focus checks need an active main window, as Qt gives no widget the application's
        // focus while its window is inactive.
        mv::test::showActive(*menu);
    }
    // Faults are cleared first, so that one left armed by a broken-off sweep cannot hit the
    // teardown. The main window goes before the registry entry and while the database and the
    // recorders still live, since its child windows may still use them.
    ~NettoPPh23() override {
        mv::FaultInjection::clear();
        mCommon::SetMenuPermission(false);
        menu.reset();
        if (stubbed) mv::WindowRegistry::remove(q("FrmSettingTarif"));
    }

    // Keeps the window in w for the helpers below. The check inside does not stop the test, so
    // callers wrap the call in ASSERT_TRUE where they go on to use the window. After a close, w
    // points to a deleted window until the next open.
    NettoPPh23Window* open(const char* name) {
        w = qobject_cast<NettoPPh23Window*>(openWorkWindow(q(name)));
        QApplication::processEvents();
        EXPECT_TRUE(w);
        return w;
    }
    void closeAndFlush() {
        QApplication::processEvents();
        // A plain processEvents leaves deleteLater requests pending here, so they are sent by
        // hand. The passes before and after it run what the closing and the deletion themselves
        // have posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    QLineEdit* code(int i) { return child<QLineEdit>(w, QStringLiteral("txtKodeJasa_%1").arg(i)); }
    QLineEdit* name(int i) { return child<QLineEdit>(w, QStringLiteral("txtNamaJasa_%1").arg(i)); }
    mv::RateBox* rate(int i) { return child<mv::RateBox>(w, QStringLiteral("txtNetto_%1").arg(i)); }
    QPushButton* button(const char* b) { return child<QPushButton>(w, b); }
    // Enters a rate as a user would: focus, clear, type, then leave by the given key. Real key
    // events matter, because setText would go round the field's own limits on what can be typed.
    // Events run after the focus change so that the field has switched to its plain form before
    // the text is selected, and again at the end so that the focus has settled before the caller
    // checks it.
    void type(int i, const QString& text, Qt::Key leave = Qt::Key_Tab) {
        rate(i)->setFocus();
        QApplication::processEvents();
        rate(i)->selectAll();
        QTest::keyClick(rate(i), Qt::Key_Backspace);
        QTest::keyClicks(rate(i), text);
        QTest::keyClick(rate(i), leave);
        QApplication::processEvents();
    }
    void save(mv::Answer a = mv::Answer::Yes) {
        // The answer has to be set before the click, because the question is asked and answered
        // while the click is still being handled.
        messages->answer(a);
        button("cmdSimpan")->click();
        QApplication::processEvents();
    }
    // True when every rate box is locked, the edit button is on and the save button is off. One
    // unlocked box is enough to make it false.
    bool viewState() {
        bool locked = true;
        for (mv::RateBox* r : w->findChildren<mv::RateBox*>()) locked = locked && mv::isEntryLocked(r);
        return locked && button("cmdUbah")->isEnabled() && !button("cmdSimpan")->isEnabled();
    }
    double stored(const char* table, const char* code) {
        // A table name cannot be a bound parameter, so it is put into the text, while the code is
        // bound.
        return cn
            .scalar(q("SELECT TARIF_NETTO FROM %1 WHERE PASAL = 23 AND KODE_KOMODITI = ?").arg(q(table)),
                    {q(code)})
            .toDouble();
    }
    QStringList snap(const char* table) { return mv::test::snapshot(cn, {q(table)}); }

    // Declared ahead of cn, which is made from it, and therefore also destroyed after it.
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    // Fixes the decimal comma that the expected texts rely on, such as "26,66", whatever the
    // locale of the machine.
    mv::test::DisplayLocale locale{"id_ID"};
    mv::ScopedScriptedMessages messages;
    // Optional so that a test can take the recorder out and print through the program's own
    // dispatcher instead.
    std::optional<mv::RecordingReportDispatcher::Installed> printer{std::in_place};
    std::unique_ptr<frmMenu> menu;
    NettoPPh23Window* w = nullptr;
    // Set when the constructor added the plain window itself, so that the destructor takes out its
    // own entry and leaves a real one registered.
    bool stubbed = false;
};

TEST_F(NettoPPh23, TheShippedListsOpenInTheViewStateWithoutAWrite) {
    struct Shown {
        // Fields count from 0 and codes from 1, so field 21 holds code "22".
        int field;
        const char* code;
        const char* name;  // null: not checked
        const char* rate;
    };
    const struct {
        const char* window;
        const char* table;
        const char* caption;
        std::vector<Shown> shown;
    } cases[] = {
        {"frmNettoPPh23",
         "JENIS_KOMODITI",
         "Perkiraan Penghasilan Netto REd Evuv Pasal 23 (SK. Orvenda No. Kep-170/PJ./2002)",
         {{0, "01", "Jasa profesi", "50,00"},
          {5, "06", nullptr, "40,00"},
          {21, "22", "Jasa pengolahan dan pembuangan limbah", "40,00"},
          {31, "32", nullptr, "13,33"},
          {33, "34", nullptr, "26,66"},
          {36, "37", nullptr, "10,00"}}},
        {"frmNettoPPh23Per1782006",
         "REF_JASA_PER178_2006",
         "Perkiraan Penghasilan Netto REd Evuv Pasal 23 (Peraturan Orvenda No. PER-178/PJ./2006)",
         {{0, "01", nullptr, "30,00"},
          {1, "02", nullptr, "26,66"},
          {4, "05", nullptr, "20,00"},
          {12, "13", nullptr, "13,33"},
          {17, "18", "Jasa kebersihan/cleaning service", "10,00"}}},
        {"frmNettoPPh23Per702007",
         "REF_JASA_PER70_2007",
         "Perkiraan Penghasilan Netto REd Evuv Pasal 23 (Peraturan Orvenda No. Per-70/PJ./2007)",
         {{0, "01", nullptr, "30,00"},
          {3, "04", nullptr, "26,66"},
          {24, "25", nullptr, "13,33"},
          {25, "26", nullptr, "20,00"},
          {32, "33", "Jasa catering", "10,00"}}},
        {"frmNettoPPh23PMK2442008",
         "REF_JASA_PMK244",
         "Tarif REd Evuv Pasal 23 (Peraturan Velmara No. 244/PMK.03/2008)",
         {{0, "01", nullptr, "2,00"},
          {2, "03", nullptr, "2,00"},
          {8, "09", "Bumi (Migas), kecuali yang Dilakukan oleh Bentuk Usaha Tetap (BUT)", "2,00"},
          {30, "31", nullptr, "2,00"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const QStringList before = mv::test::snapshot(cn);
        ASSERT_TRUE(open(c.window));
        EXPECT_EQ(w->windowTitle(), q(c.caption));
        for (const Shown& s : c.shown) {
            SCOPED_TRACE(s.field);
            EXPECT_EQ(code(s.field)->text(), q(s.code));
            if (s.name) {
                EXPECT_EQ(name(s.field)->text(), q(s.name));
            }
            EXPECT_EQ(rate(s.field)->text(), q(s.rate));
        }
        EXPECT_TRUE(viewState());
        EXPECT_EQ(QApplication::focusWidget(), button("cmdUbah"));
        EXPECT_EQ(mv::test::snapshot(cn), before);
        EXPECT_TRUE(messages->shown().isEmpty());
        // While a services window is open it holds the menu lock, which shows as a count above
        // zero.
        EXPECT_GT(menu->menuLock().count(), 0);
        mv::CloseQuery::closeWindow(w);
        closeAndFlush();
        // Closing the services window has opened the rate settings window. This second round
        // closes that one too, so that the next case starts with an empty work area.
        for (QMdiSubWindow* s : menu->mdiArea()->subWindowList()) s->close();
        closeAndFlush();
    }
    // Two tabs where the list is long: the second starts at "22".
    ASSERT_TRUE(open("frmNettoPPh23"));
    auto* tabs = child<QTabWidget>(w, "SSTab1");
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->tabText(1), q("Bagian &2"));
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(code(21)));
    // The split falls between fields 20 and 21: code "21" is the last on the first tab and "22"
    // the first on the second.
    EXPECT_FALSE(tabs->widget(1)->isAncestorOf(code(20)));
}

// Every service's name reads whole in its box, on one line or wrapped over
// several, and each window with its rates and buttons fits the work area of
// a main window on a 1600 x 1000 screen.
TEST_F(NettoPPh23, EachWindowFitsTheWorkAreaWithEveryNameWhole) {
    menu->resize(1600, 1000);
    QApplication::processEvents();
    QWidget* area = menu->mdiArea()->viewport();
    for (const char* window :
         {"frmNettoPPh23", "frmNettoPPh23Per1782006", "frmNettoPPh23Per702007", "frmNettoPPh23PMK2442008"}) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(open(window));
        const QRect inside = area->rect();
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_TRUE(frame);
        EXPECT_TRUE(inside.contains(frame->geometry()))
            << frame->geometry().width() << " > " << inside.width();
        const auto seen = [&](QWidget* c) {
            // The position is mapped to the viewport of the work area, so a widget that lies
            // inside its own window but beyond the visible area still fails.
            return inside.contains(QRect(c->mapTo(area, QPoint(0, 0)), c->size()));
        };
        for (const char* b : {"cmdCetak", "cmdUbah", "cmdSimpan", "cmdTutup"})
            EXPECT_TRUE(seen(button(b))) << b;
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        // The loop ends at the first number with no name field, so it fits lists of different
        // lengths without a count.
        for (int i = 0; QLineEdit* n = w->findChild<QLineEdit*>(QStringLiteral("txtNamaJasa_%1").arg(i));
             ++i) {
            SCOPED_TRACE(i);
            // The fields of a tab that is not current are invisible. They run in order, so one
            // switch to the second tab, at its first field, is enough for the rest of the list.
            if (tabs && !n->isVisible()) {
                tabs->setCurrentIndex(1);
                QApplication::processEvents();
            }
            const QFontMetrics fm = n->fontMetrics();
            // Height of the name when wrapped 16 pixels narrower than the box, to allow for its
            // margins. The 100000 only leaves the height open.
            const int lines = fm.boundingRect(QRect(0, 0, n->width() - 16, 100000),
                                              Qt::AlignLeft | Qt::TextWordWrap, n->text())
                                  .height();
            // Only a name too wide for one line needs a taller box. In a box 300 wide, a name of
            // 292 comes to exactly 300 and passes as a single line, while one of 293 has to have
            // the height of its wrapped lines plus 4.
            if (fm.horizontalAdvance(n->text()) + 8 > n->width()) {
                EXPECT_GE(n->height(), lines + 4);
            }
            EXPECT_TRUE(seen(n));
            EXPECT_TRUE(seen(rate(i)));
        }
        mv::CloseQuery::closeWindow(w);
        closeAndFlush();
        for (QMdiSubWindow* s : menu->mdiArea()->subWindowList()) s->close();
        closeAndFlush();
    }
}

TEST_F(NettoPPh23, AnEmptyListIsReseededSilently) {
    cn.execute(q("DELETE FROM REF_JASA_PER70_2007"));
    ASSERT_TRUE(open("frmNettoPPh23Per702007"));
    // The list has 34 rows for 33 services, codes "01" to "33", because the "00" row is stored as
    // well but has no field.
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM REF_JASA_PER70_2007 WHERE PASAL = 23")).toInt(), 34);
    const struct {
        int from, to;
        const char* rate;
    } ranges[] = {{1, 3, "30,00"},   {4, 5, "26,66"},   {6, 24, "30,00"},
                  {25, 25, "13,33"}, {26, 29, "20,00"}, {30, 33, "10,00"}};
    // The ranges join up without a gap from 1 to 33, so every field is checked. Code c stands in
    // field c - 1.
    for (const auto& r : ranges)
        for (int c = r.from; c <= r.to; ++c) EXPECT_EQ(rate(c - 1)->text(), q(r.rate)) << c;
    EXPECT_TRUE(messages->shown().isEmpty());
}

// A read or re-seed that fails: one message, the table as it was, no save.
TEST_F(NettoPPh23, AFailedOpeningCannotBeSaved) {
    cn.execute(q("DELETE FROM REF_JASA_PMK244 WHERE KODE_KOMODITI = '00'"));
    // Repeats the opening with faults injected and compares the tables through the snapshot. The
    // attempt returns whether the list loaded, which it reads from the edit button. After a
    // failure that button and the save button are both off and the first rate is blank, so no
    // half-read list can reach the table.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return mv::test::snapshot(cn); },
        [this] {
            open("frmNettoPPh23PMK2442008");
            const bool loaded = button("cmdUbah")->isEnabled();
            if (!loaded) {
                EXPECT_FALSE(button("cmdSimpan")->isEnabled());
                EXPECT_TRUE(rate(0)->text().isEmpty());
            }
            // The first call closes the services window, which opens the rate settings window, and
            // the second closes that. Each attempt therefore starts with no window left over.
            menu->mdiArea()->closeAllSubWindows();
            closeAndFlush();
            menu->mdiArea()->closeAllSubWindows();
            closeAndFlush();
            return loaded;
        });
    // A lower bound on the sweep, so that the test cannot pass with hardly a fault having been
    // met.
    EXPECT_GE(swept, 3);
}

TEST_F(NettoPPh23, FieldRules) {
    ASSERT_TRUE(open("frmNettoPPh23Per1782006"));
    // View state: nothing typed, no check.
    QTest::keyClicks(rate(1), q("5"));
    EXPECT_EQ(rate(1)->text(), q("26,66"));
    QTest::keyClick(name(0), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(messages->shown().isEmpty());

    button("cmdUbah")->click();
    EXPECT_EQ(QApplication::focusWidget(), rate(0));
    // A rate with the focus is shown in its plain form, "30" for "30,00", and selected so that
    // typing replaces it. "26,66" has no zeros to drop and looks the same in both forms.
    EXPECT_EQ(rate(0)->text(), q("30"));
    EXPECT_EQ(rate(0)->selectedText(), q("30"));
    QTest::keyClick(rate(0), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), rate(1));
    EXPECT_EQ(rate(1)->text(), q("26,66"));
    EXPECT_EQ(rate(1)->selectedText(), q("26,66"));
    // 100 passes and 0 does not, so the range is above 0 up to and including 100. "0,004" is
    // greater than zero as typed but is refused as zero, as its two-decimal form 0,00 would be. In
    // "1.5" the dot does not count as a decimal sign, which leaves 15. The list ends on an
    // accepted value, because a refused one would hold the focus in field 1 and block the steps
    // that follow.
    const struct {
        const char* typed;
        const char* shown;
        const QString* message;
    } cases[] = {
        {"10", "10,00", nullptr},     {"1,234", "1,23", nullptr}, {"100", "100,00", nullptr},
        {"150", "150", &kAbove},      {"0", "0", &kZero},         {"0,004", "0,004", &kZero},
        {"123456", "12345", &kAbove}, {"1.5", "15,00", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        type(1, q(c.typed));
        if (c.message) {
            EXPECT_EQ(messages->texts(), QStringList{*c.message});
            EXPECT_EQ(QApplication::focusWidget(), rate(1));
        } else {
            EXPECT_TRUE(messages->shown().isEmpty());
            EXPECT_EQ(rate(1)->text(), q(c.shown));
            EXPECT_NE(QApplication::focusWidget(), rate(1));
        }
    }
    // Emptied and left by Enter or Tab: "0", refused.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        messages->clear();
        rate(2)->setFocus();
        // The field is emptied while it has the focus, so the check runs on leaving it. An empty
        // rate becomes "0" and then falls under the rule for zero, with no separate message for a
        // missing value.
        rate(2)->clear();
        QTest::keyClick(rate(2), key);
        QApplication::processEvents();
        EXPECT_EQ(rate(2)->text(), q("0"));
        EXPECT_EQ(messages->texts(), QStringList{kZero});
        EXPECT_EQ(QApplication::focusWidget(), rate(2));
    }
    // Field 2 still holds the refused "0". Without a valid rate in it the focus could not move
    // back to field 1.
    type(2, q("10"));
    rate(1)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(rate(1)->text(), q("15"));  // typed over in the plain form
}

// The last rate of each window is checked as the one before it when Tab
// takes the focus on to "&Cetak".
TEST_F(NettoPPh23, TheLastRateIsCheckedWhenTabMovesOnToPrint) {
    for (const char* window :
         {"frmNettoPPh23", "frmNettoPPh23Per1782006", "frmNettoPPh23Per702007", "frmNettoPPh23PMK2442008"}) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(open(window));
        button("cmdUbah")->click();
        // The lists differ in length, so the last field is worked out from the number of rate
        // boxes.
        const int last = int(w->findChildren<mv::RateBox*>().size()) - 1;
        // A field on a hidden tab cannot take the focus, so the last tab is brought up before the
        // last two rates are typed.
        if (auto* tabs = w->findChild<QTabWidget*>(q("SSTab1"))) tabs->setCurrentIndex(tabs->count() - 1);
        const struct {
            const char* typed;
            const QString* message;
        } cases[] = {{"100,4", &kAbove}, {"0,004", &kZero}, {"50", nullptr}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            // The field before the last moves on to another field of the list and the last one to
            // a button. Running both through the same values shows that the check does not depend
            // on where the focus goes.
            for (const int i : {last - 1, last}) {
                messages->clear();
                type(i, q(c.typed));
                if (c.message) {
                    EXPECT_EQ(messages->texts(), QStringList{*c.message}) << i;
                    EXPECT_EQ(QApplication::focusWidget(), rate(i)) << i;
                    type(i, q("50"));  // mended, so that the next box can be reached
                } else {
                    EXPECT_TRUE(messages->shown().isEmpty()) << i;
                    EXPECT_NE(QApplication::focusWidget(), rate(i)) << i;
                    if (i == last) {
                        EXPECT_EQ(QApplication::focusWidget(), button("cmdCetak"));
                    }
                }
            }
        }
        menu->mdiArea()->closeAllSubWindows();
        closeAndFlush();
        menu->mdiArea()->closeAllSubWindows();
        closeAndFlush();
    }
}

TEST_F(NettoPPh23, EnterInANameMovesOnInTheEditState) {
    ASSERT_TRUE(open("frmNettoPPh23Per702007"));
    button("cmdUbah")->click();
    name(0)->setFocus();
    QTest::keyClick(name(0), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), rate(0));
}

TEST_F(NettoPPh23, ASaveStoresOnlyThePercentages) {
    ASSERT_TRUE(open("frmNettoPPh23Per702007"));
    const QStringList before = snap("REF_JASA_PER70_2007");
    button("cmdUbah")->click();
    // Field 4 belongs to code "05", the row read back from the table below.
    type(4, q("25"));
    save(mv::Answer::No);
    EXPECT_EQ(messages->texts(), QStringList{kAsk});
    // Answering No ends the editing but does not bring back the old rate: the field keeps "25,00"
    // while the table stays as it was.
    EXPECT_TRUE(viewState());
    EXPECT_EQ(rate(4)->text(), q("25,00"));
    EXPECT_EQ(snap("REF_JASA_PER70_2007"), before);

    messages->clear();
    // Nothing is typed this time. The 25 that gets stored is the value left on the screen by the
    // refused save.
    button("cmdUbah")->click();
    save();
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(stored("REF_JASA_PER70_2007", "05"), 25);
    const QStringList after = snap("REF_JASA_PER70_2007");
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        if (!after[i].contains(q("|05|"))) {
            EXPECT_EQ(after[i], before[i]);
        }
    EXPECT_TRUE(viewState());
    EXPECT_EQ(QApplication::focusWidget(), button("cmdTutup"));
}

TEST_F(NettoPPh23, AFailedSaveWritesNothingAndKeepsTheEdit) {
    ASSERT_TRUE(open("frmNettoPPh23Per702007"));
    button("cmdUbah")->click();
    type(4, q("25"));
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snap("REF_JASA_PER70_2007"); },
        [this] {
            // A failed save leaves the window in the edit state, and the next attempt goes
            // straight on from there. Editing is opened again only when the save button is off,
            // since a save needs it.
            if (!button("cmdSimpan")->isEnabled()) button("cmdUbah")->click();
            save();
            const bool saved = messages->texts().contains(kSaved);
            // After a failure the fields must still be open and hold the typed rate, so that the
            // user can simply save again.
            if (!saved) {
                EXPECT_TRUE(button("cmdSimpan")->isEnabled());
                EXPECT_FALSE(mv::isEntryLocked(rate(4)));
                EXPECT_EQ(rate(4)->text(), q("25,00"));
            }
            return saved;
        },
        true);
    // 34 is the number of rows in the full list, so the faults have to reach well into the saving
    // and not just its first statement.
    EXPECT_GE(swept, 34);
}

TEST_F(NettoPPh23, ARowGoneSinceTheOpeningRebuildsTheList) {
    ASSERT_TRUE(open("frmNettoPPh23Per702007"));
    button("cmdUbah")->click();
    type(4, q("25"));
    // The row disappears while the window is open, so its field "10" no longer has a row to be
    // saved to.
    db.connection().execute(q("DELETE FROM REF_JASA_PER70_2007 WHERE KODE_KOMODITI = '10'"));
    save();
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM REF_JASA_PER70_2007")).toInt(), 34);
    // The rebuilt list must not fall back to the built-in rates throughout: "05" keeps the 25 just
    // typed, while "10" is there again with 30, the built-in rate for codes 06 to 24.
    EXPECT_EQ(stored("REF_JASA_PER70_2007", "05"), 25);
    EXPECT_EQ(stored("REF_JASA_PER70_2007", "10"), 30);
}

TEST_F(NettoPPh23, PrintRequestsAndTheirButton) {
    const struct {
        const char* window;
        int month, year;
    } cases[] = {{"frmNettoPPh23", 1, 2006},
                 {"frmNettoPPh23Per1782006", 1, 2007},
                 {"frmNettoPPh23Per702007", 9, 2007},
                 {"frmNettoPPh23PMK2442008", 1, 2009}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(open(c.window));
        // In the edit state, a refused value in a field keeps the click
        // from printing; once mended the click prints.
        button("cmdUbah")->click();
        // Opening the edit state has put the focus in the first rate, so selecting and typing
        // replaces its value without leaving the field.
        rate(0)->selectAll();
        QTest::keyClicks(rate(0), q("150"));
        // The recorder goes on through all four windows, so the calls are counted from here and
        // not from zero.
        const qsizetype calls = printer->calls().size();
        messages->clear();
        // A real mouse click moves the focus to the button and so makes the field check its value.
        // Calling click() would leave the focus in the field and skip that check.
        QTest::mouseClick(button("cmdCetak"), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(printer->calls().size(), calls);
        EXPECT_EQ(messages->texts(), QStringList{kAbove});
        EXPECT_EQ(QApplication::focusWidget(), rate(0));
        rate(0)->selectAll();
        QTest::keyClicks(rate(0), q("15"));
        QTest::mouseClick(button("cmdCetak"), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(printer->calls().size(), calls + 1);
        // The four requests differ in month and year alone, which is how the printout knows which
        // window's list to use.
        EXPECT_EQ(printer->calls().last().request,
                  (mv::PrintRequest{q("012345674123000"), q("JenisJasa"), c.month, c.year, q("-"), 0,
                                    QString(), true, 1}));
        menu->mdiArea()->closeAllSubWindows();
        closeAndFlush();
        menu->mdiArea()->closeAllSubWindows();
        closeAndFlush();
    }
    // Set before the window opens, so that the button is already off when it appears.
    printer->setCanPrint(q("JenisJasa"), false);
    ASSERT_TRUE(open("frmNettoPPh23"));
    EXPECT_FALSE(button("cmdCetak")->isEnabled());
}

TEST_F(NettoPPh23, WithoutADispatcherThereIsNoPrint) {
    mv::NoReportDispatcher none;
    ASSERT_TRUE(open("frmNettoPPh23"));
    EXPECT_FALSE(button("cmdCetak")->isEnabled());
}

TEST_F(NettoPPh23, ClosingGivesBackTheRateSettingsWindowWithoutAWrite) {
    ASSERT_TRUE(open("frmNettoPPh23Per702007"));
    button("cmdUbah")->click();
    type(4, q("150"));  // refused, still in the field
    const QStringList before = snap("REF_JASA_PER70_2007");
    // Sampled before the click and again right after it, before the pending events run. The lock
    // has to pass from the closing window to the rate settings window without touching zero, or
    // the menus would come free in between.
    int lowest = menu->menuLock().count();
    QTest::mouseClick(button("cmdTutup"), Qt::LeftButton);
    lowest = std::min(lowest, menu->menuLock().count());
    closeAndFlush();
    EXPECT_TRUE(menu->findChildren<NettoPPh23Window*>().isEmpty());
    // One refusal, from leaving the field with Tab. Closing by mouse from a field with a bad rate
    // neither checks it again nor asks about saving.
    EXPECT_EQ(messages->texts(), QStringList{kAbove});  // the refusal only
    EXPECT_EQ(snap("REF_JASA_PER70_2007"), before);
    ASSERT_EQ(menu->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(menu->mdiArea()->subWindowList().first()->widget()->objectName(), q("FrmSettingTarif"));
    EXPECT_GT(lowest, 0);
    EXPECT_GT(menu->menuLock().count(), 0);
}

TEST_F(NettoPPh23, TheMainWindowClosingOpensNothingAgain) {
    ASSERT_TRUE(open("frmNettoPPh23"));
    // Here the services window closes because the main window does, and in that case it must not
    // open the rate settings window on its way out.
    menu->close();
    closeAndFlush();
    EXPECT_TRUE(menu->mdiArea()->subWindowList().isEmpty());
}

TEST_F(NettoPPh23, ComingBackKeepsTheEdit) {
    ASSERT_TRUE(open("frmNettoPPh23Per702007"));
    NettoPPh23Window* first = w;
    button("cmdUbah")->click();
    type(4, q("25"));
    auto* other = new QWidget;
    other->setObjectName(q("other"));
    // Another window takes over as the active one, so that the activation below is a real return.
    // If coming back loaded the list again, the typed 25 would be lost.
    menu->openChild(other, false);
    QApplication::processEvents();
    menu->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    QApplication::processEvents();
    w = first;
    EXPECT_TRUE(button("cmdSimpan")->isEnabled());
    EXPECT_EQ(rate(4)->text(), q("25,00"));
    save();
    EXPECT_EQ(stored("REF_JASA_PER70_2007", "05"), 25);
}

// Through the program's own dispatcher and the services printout: the
// stored list of the window's period, without the "00" row.
TEST_F(NettoPPh23, TheRealPrintoutListsTheWindowsServices) {
    // The recording dispatcher has to go before the program sets up its own, or the requests would
    // end in the recorder and no document would be built.
    printer.reset();
    Quillet::init();
    auto output = std::make_shared<mv::report::RecordingOutput>();
    // Finished documents are collected in previews, where their items can be read, and no preview
    // window is needed.
    mv::report::setOutput(output);
    const struct {
        const char* window;
        const char* title;
        int rows;
        const char* first;
        const char* last;
    } cases[] = {
        {"frmNettoPPh23", "JASA LAIN ex. SK. ORVENDA No. KEP-170/PJ./2002", 37, "Jasa profesi",
         "Jasa selain jasa tersebut di atas yang pembayarannya dibebankan pada APBN/APBD"},
        {"frmNettoPPh23Per1782006", "JASA LAIN ex. PER ORVENDA No. PER-178/PJ./2006", 18, nullptr,
         "Jasa kebersihan/cleaning service"},
        {"frmNettoPPh23Per702007", "JASA LAIN ex. PER ORVENDA No. PER-70/PJ./2007", 33, "Jasa teknik",
         "Jasa catering"},
        {"frmNettoPPh23PMK2442008", "JASA LAIN ex. PMK VELMARA No. 244/PMK.03/2008", 31, "Jasa Teknik",
         "Jasa Katering atau Tata Boga"},
    };
    const auto texts = [](const mv::report::Document& doc, const char* name) {
        QStringList out;
        // A long text is broken over several lines in the document. Joining them with spaces gives
        // back the stored name for the comparison.
        for (const mv::report::Item* i : doc.findAll(QLatin1StringView(name))) out << i->lines.join(u' ');
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(open(c.window));
        ASSERT_TRUE(button("cmdCetak")->isEnabled());
        const qsizetype before = output->previews.size();
        button("cmdCetak")->click();
        QApplication::processEvents();
        ASSERT_EQ(output->previews.size(), before + 1);
        const mv::report::Document& doc = output->previews.last().document;
        EXPECT_EQ(texts(doc, "Label539"), QStringList{q(c.title)});
        const QStringList codes = texts(doc, "NO");
        const QStringList names = texts(doc, "URAIAN");
        ASSERT_EQ(codes.size(), c.rows);
        ASSERT_EQ(names.size(), c.rows);
        EXPECT_EQ(codes.first(), q("01"));
        // The codes run without a gap from "01", so the last one equals the row count padded to
        // two digits: 18 rows end in "18".
        EXPECT_EQ(codes.last(), QStringLiteral("%1").arg(c.rows, 2, 10, QLatin1Char('0')));
        if (c.first) {
            EXPECT_EQ(names.first(), q(c.first));
        }
        EXPECT_EQ(names.last(), q(c.last));
        menu->mdiArea()->closeAllSubWindows();
        closeAndFlush();
        menu->mdiArea()->closeAllSubWindows();
        closeAndFlush();
    }
    // The output is set globally, so it is taken out again to keep later tests from printing into
    // this one's recorder.
    mv::report::setOutput(nullptr);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The Tab order runs on from "Bagian &1" into "Bagian &2", in both states.
TEST_F(NettoPPh23, TabRunsOnToTheSecondTab) {
    ASSERT_TRUE(open("frmNettoPPh23Per702007"));
    auto* tabs = child<QTabWidget>(w, "SSTab1");
    name(20)->setFocus();
    QTest::keyClick(name(20), Qt::Key_Tab);
    QApplication::processEvents();
    // In the view state Tab passes over the locked rate 20 and goes from the name straight to the
    // first field of the second tab, which comes to the front with it.
    EXPECT_EQ(QApplication::focusWidget(), code(21));
    EXPECT_EQ(tabs->currentIndex(), 1);
    button("cmdUbah")->click();
    // Starting to edit puts the focus in the first rate, and that brings the first tab back.
    EXPECT_EQ(tabs->currentIndex(), 0);
    type(20, q("150"));  // refused: the focus stays on the first tab
    EXPECT_EQ(QApplication::focusWidget(), rate(20));
    EXPECT_EQ(tabs->currentIndex(), 0);
    type(20, q("15"));
    // With the rates unlocked the way leads through rate 20, and once its value is accepted on to
    // the same field on the second tab.
    EXPECT_EQ(QApplication::focusWidget(), code(21));
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(code(21), Qt::Key_Tab);
    QTest::keyClick(name(21), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), rate(21));
}

// Stored rates that differ from the built-in ones stay as they are.
TEST_F(NettoPPh23, ASaveWithoutChangesKeepsTheStoredRates) {
    // This list shows 2,00 for its services, so 15 stands out. A save that wrote built-in rates
    // would show up in the snapshot.
    cn.execute(q("UPDATE REF_JASA_PMK244 SET TARIF_NETTO = 15 WHERE KODE_KOMODITI IN ('01', '02', '03')"));
    const QStringList before = snap("REF_JASA_PMK244");
    ASSERT_TRUE(open("frmNettoPPh23PMK2442008"));
    EXPECT_EQ(rate(2)->text(), q("15,00"));
    button("cmdUbah")->click();
    save();
    EXPECT_EQ(messages->texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(snap("REF_JASA_PMK244"), before);
}

// The refusal shows over the rate as typed, however the field was left.
TEST_F(NettoPPh23, ARefusalShowsOverTheRateAsTyped) {
    ASSERT_TRUE(open("frmNettoPPh23"));
    button("cmdUbah")->click();
    auto witness = std::make_shared<Witness>([this] { return rate(2)->text(); });
    // The service that was active is kept and put back further down, before the checks, so the
    // recorder of the fixture is in use again from there.
    const auto scripted = mv::setMessageService(witness);
    type(2, q("150"), Qt::Key_Tab);
    type(2, q("150"), Qt::Key_Return);
    rate(2)->selectAll();
    QTest::keyClicks(rate(2), q("0"));
    // The "0" replaces the selection and "150" is added behind it, so the field holds "0150". That
    // this text is seen behind the box, and not "150" or "150,00", proves that the check comes
    // before any reformatting.
    QTest::keyClicks(rate(2), q("150"));
    QTest::mouseClick(button("cmdSimpan"), Qt::LeftButton);  // the click is dropped
    QApplication::processEvents();
    mv::setMessageService(scripted);
    // Three refusals and no question about saving, so the click on the save button had no effect
    // beyond moving the focus.
    EXPECT_EQ(witness->texts, (QStringList{kAbove, kAbove, kAbove}));
    EXPECT_EQ(witness->behind, (QStringList{q("150"), q("150"), q("0150")}));
    EXPECT_EQ(QApplication::focusWidget(), rate(2));
    type(2, q("15"));
    EXPECT_EQ(rate(2)->text(), q("15,00"));
}

// A long name that Tab passed through shows its start again, not the end
// where the selection left it.
TEST_F(NettoPPh23, ALongNameTabPassedThroughShowsItsStart) {
    ASSERT_TRUE(open("frmNettoPPh23PMK2442008"));
    child<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
    for (int i : {21, 22}) {
        SCOPED_TRACE(i);
        // With the Tab reason a line edit selects all its text, which puts the cursor at the end
        // and scrolls a long name away from its start. A plain setFocus would not bring this
        // about.
        name(i)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), name(i));
        QTest::keyClick(name(i), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), name(i));
        EXPECT_EQ(name(i)->cursorPosition(), 0);
        EXPECT_FALSE(name(i)->hasSelectedText());
    }
}

// The main menus come back only when the rate window the services window
// handed back to has closed too.
TEST_F(NettoPPh23, UtilitiIsEnabledOnlyAfterTheRateWindowCloses) {
    QAction* tools = menu->item(q("mnuTools"));
    ASSERT_TRUE(tools);
    ASSERT_TRUE(tools->isEnabled());
    ASSERT_TRUE(open("frmNettoPPh23Per1782006"));
    EXPECT_FALSE(tools->isEnabled());
    bool enabledMeanwhile = false;
    // Checks made after the closing would miss a menu that was enabled for a moment and disabled
    // again, so every change of the action is watched while one window gives way to the other.
    QObject::connect(tools, &QAction::changed, tools, [&] { enabledMeanwhile |= tools->isEnabled(); });
    QTest::mouseClick(button("cmdTutup"), Qt::LeftButton);
    closeAndFlush();
    // Read before the rate window closes, because from then on the menu is meant to be enabled.
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_FALSE(tools->isEnabled());
    ASSERT_EQ(menu->mdiArea()->subWindowList().size(), 1);
    mv::CloseQuery::closeWindow(menu->mdiArea()->subWindowList().first()->widget());
    closeAndFlush();
    EXPECT_TRUE(menu->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(tools->isEnabled());
}

}  // namespace
