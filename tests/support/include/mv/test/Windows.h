#pragma once
// Driving windows under the offscreen platform: making a window the active
// one, acting inside a modal window once it is open, and finding controls by
// their names.

#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "mv/AmountBox.h"
#include "mv/CheckListView.h"
#include "mv/EntryState.h"
#include "mv/FitText.h"
#include "mv/MessageService.h"
#include "mv/WindowRegistry.h"

namespace mv::test {

// Shows a window and makes it the active one, as a user's click would; focus
// tests need an active window even under the offscreen platform.
inline bool showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// Runs `f` with the modal window once it is open (the caller then opens it).
inline void whenModal(std::function<void(QWidget*)> f) {
    QTimer::singleShot(0, [f] {
        QWidget* w = QApplication::activeModalWidget();
        if (w) {
            QApplication::setActiveWindow(w);
            w->activateWindow();
        }
        f(w);
    });
}

// The control of `w` named `name`; a missing one fails the test.
template <typename T>
T* child(QWidget* w, const QString& name) {
    T* c = w ? w->findChild<T*>(name) : nullptr;
    EXPECT_TRUE(c) << name.toStdString();
    return c;
}
template <typename T>
T* child(QWidget* w, const char* name) {
    return child<T>(w, QString::fromLatin1(name));
}

// The text of a list's cell; empty where the cell holds no item.
inline QString cellText(const QTableWidget* l, int row, int column) {
    return l->item(row, column) ? l->item(row, column)->text() : QString();
}
// The texts of one column of a list, from the first row to the last.
inline QStringList columnTexts(const QTableWidget* l, int column) {
    QStringList out;
    for (int r = 0; r < l->rowCount(); ++r) out << cellText(l, r, column);
    return out;
}
// The ticked rows of a check list.
inline QList<int> tickedRows(const mv::CheckListView* l) {
    QList<int> rows;
    for (int r = 0; r < l->rowTotal(); ++r)
        if (l->isTickedRow(r)) rows << r;
    return rows;
}

// Ticks or clears a row's box of a check list as a user does: the row made
// current, then Space.
inline void toggleTick(mv::CheckListView* l, int row) {
    l->setFocus(Qt::TabFocusReason);
    l->setCurrentCell(row, 0);
    QTest::keyClick(l, Qt::Key_Space);
}

// Types into a box as a user does (its text selected and deleted first),
// then presses `key` in whatever then has the focus (none: Qt::Key_unknown).
inline void typeInto(QWidget* box, const QString& text, Qt::Key key = Qt::Key_Return) {
    box->setFocus(Qt::TabFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    if (key != Qt::Key_unknown) QTest::keyClick(QApplication::focusWidget(), key);
}

// Clicks into a box as a user does and types `text` over what it holds,
// leaving the focus there: no Enter, no Tab.
inline void clickAndType(QWidget* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// How a button is pressed: with the mouse (the focus goes to it first), or
// with the focus left where it is (Enter on a button, a press by code).
enum class Press { Mouse, FocusStays };
inline void press(QWidget* button, Press how) {
    if (how == Press::Mouse)
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    else if (auto* b = qobject_cast<QAbstractButton*>(button))
        b->click();
}

// Turns the mouse wheel `notches` notches over the middle of `over` (up,
// away from the user, where positive), as the window system delivers it: to
// the window, spontaneous, so that the toolkit finds the widget under the
// pointer, gives it the focus where its focus policy holds the wheel, and
// hands on what it ignores to the widgets it lies in.
inline void turnWheel(QWidget* over, int notches) {
    QWidget* top = over->window();
    const QPoint centre = over->rect().center();
    QWheelEvent wheel(QPointF(over->mapTo(top, centre)), QPointF(over->mapToGlobal(centre)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(top->windowHandle(), &wheel);
    QApplication::processEvents();
}

// Whether a box shows its whole text: its width in the box's font within the
// room the frame, the margins and the cursor leave.
inline bool showsWhole(const QLineEdit* box) {
    const QMargins m = box->textMargins();
    const int room = box->contentsRect().width() - m.left() - m.right() - 5;
    return QFontMetrics(box->font()).horizontalAdvance(box->text()) <= room;
}

// Runs `look` over `w` as it shows, then once with each page of its tab
// controls brought forward in turn, and the first page again at the end.
inline void onEveryPage(QWidget* w, const std::function<void()>& look) {
    look();
    for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
        const int first = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i)) continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            look();
        }
        tabs->setCurrentIndex(first);
    }
}

// Every amount box ("#,##0") that `w` shows, set to the largest amount it
// takes (999.999.999.999.999 in a box of fifteen digits, 999 in one of
// three), shows it whole; the count of boxes looked at, on every page.
inline int expectAmountsWhole(QWidget* w) {
    QSet<const mv::AmountBox*> seen;
    onEveryPage(w, [&] {
        for (mv::AmountBox* box : w->findChildren<mv::AmountBox*>()) {
            if (box->displayPattern() != QStringLiteral("#,##0") || !box->isVisible() || seen.contains(box))
                continue;
            box->setValue(std::pow(10.0, box->editLength()) - 1);
            EXPECT_TRUE(showsWhole(box))
                << box->objectName().toStdString() << ' ' << box->text().toStdString() << " in "
                << box->width() << " px at " << box->font().pointSizeF() << " pt";
            seen.insert(box);
        }
    });
    return int(seen.size());
}

// Every caption that `w` shows has the room its text needs: a wrapped one
// the height of its lines at its width, a one-line one its text's width and
// height. The count of captions looked at, on every page.
inline int expectCaptionsWhole(QWidget* w) {
    QSet<const QLabel*> seen;
    onEveryPage(w, [&] {
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (l->text().trimmed().isEmpty() || !l->isVisible() || seen.contains(l)) continue;
            const QString what = l->objectName() + QLatin1Char(' ') + l->text().simplified();
            if (l->wordWrap()) {
                EXPECT_GE(l->height(), l->heightForWidth(l->width()))
                    << what.toStdString() << " is cut at " << l->width() << " px wide";
            } else {
                const QSize needs = l->sizeHint();
                EXPECT_TRUE(l->width() >= needs.width() && l->height() >= needs.height())
                    << what.toStdString() << ": " << l->width() << "x" << l->height() << " where it needs "
                    << needs.width() << "x" << needs.height();
            }
            seen.insert(l);
        }
    });
    return int(seen.size());
}

// The controls that `layout` places, and those of the layouts within it (a
// caption and a button side by side in one cell of a grid).
inline void placedBy(const QLayout* layout, QList<QWidget*>& placed) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* c = item->widget(); c && c->isVisible()) placed << c;
        if (const QLayout* inner = item->layout()) placedBy(inner, placed);
    }
}

// Every wrapped caption that a grid of `w` places, as `w` shows it: as high
// as its lines take at its width, and clear of every other control of its
// grid, where a row or a column short of what the caption needs would draw
// it over its neighbour, and asking for no more than its lines take there.
// The faults, one a line, each on the page it shows.
inline QStringList wrappedCaptionFaults(QWidget* w) {
    QStringList faults;
    const auto what = [](const QWidget* c) {
        const auto* l = qobject_cast<const QLabel*>(c);
        return (c->objectName() + QLatin1Char(' ') + (l ? l->text().simplified() : QString())).trimmed();
    };
    onEveryPage(w, [&] {
        // A frame that grows to what its content needs does so after the
        // pass that laid the content out.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        for (QGridLayout* grid : w->findChildren<QGridLayout*>()) {
            QList<QWidget*> placed;
            placedBy(grid, placed);
            for (const QWidget* c : placed) {
                const auto* l = qobject_cast<const QLabel*>(c);
                if (!l || !l->wordWrap() || l->text().trimmed().isEmpty()) continue;
                const int needs = l->heightForWidth(l->width());
                if (l->height() < needs)
                    faults << QStringLiteral("%1: %2 px high at %3 px wide where its lines take %4")
                                  .arg(what(l))
                                  .arg(l->height())
                                  .arg(l->width())
                                  .arg(needs);
                // A caption that asks for lines it does not have holds its
                // row open, and squeezes its neighbours in a frame of fixed size.
                if (const int lines = mv::wrappedHeight(l, l->width()); l->minimumHeight() > lines)
                    faults << QStringLiteral("%1: asks for %2 px at %3 px wide where its lines take %4")
                                  .arg(what(l))
                                  .arg(l->minimumHeight())
                                  .arg(l->width())
                                  .arg(lines);
                for (const QWidget* other : placed)
                    if (other != l && l->geometry().intersects(other->geometry()))
                        faults << QStringLiteral("%1 runs into %2").arg(what(l), what(other));
            }
        }
    });
    // A grid within a grid is looked at on its own and with the outer one.
    faults.removeDuplicates();
    return faults;
}

// The work window `code` opened in `area` as the menu opens it, the area
// the size of the main window's area on a 1280 x 800 screen; its frame is
// the window's parent. Null where it does not open.
inline QWidget* openInArea(QMdiArea& area, const QString& code) {
    area.resize(1280, 741);
    if (!showActive(area)) return nullptr;
    return mv::WindowRegistry::open(code, &area);
}

// The wrapped caption faults of the work window `open` as it opens in its
// frame, then with the frame made each of `widths` wide in turn; each fault
// says at which.
inline QStringList wrappedCaptionFaultsAtWidths(QWidget* open,
                                                std::initializer_list<int> widths = {600, 1200}) {
    QStringList faults;
    const auto look = [&](const QString& when) {
        for (const QString& f : wrappedCaptionFaults(open)) faults << when + QStringLiteral(": ") + f;
    };
    look(QStringLiteral("as it opens"));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget()))
        for (int width : widths) {
            frame->resize(width, frame->height());
            look(QStringLiteral("%1 px wide").arg(width));
        }
    return faults;
}

// The objectName of the control with the focus ("" for none).
inline QString focusName() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

// The locked boxes of `w` that do not have the one locked look of every
// window (the tooltip's background and text colours), by objectName.
inline QStringList lockedOffStyle(const QWidget* w) {
    QStringList off;
    for (const QLineEdit* box : w->findChildren<QLineEdit*>()) {
        if (!mv::isEntryLocked(box)) continue;
        const QPalette& p = box->palette();
        if (p.color(QPalette::Base) != p.color(QPalette::ToolTipBase) ||
            p.color(QPalette::Text) != p.color(QPalette::ToolTipText))
            off << box->objectName();
    }
    return off;
}

// The boxes of `w` that take no typing (read-only, or never given the
// focus) yet look like boxes one types into: they lack the tooltip
// background of the locked boxes, by objectName. A box switched off or
// hidden has a look of its own.
inline QStringList untypableUnlocked(const QWidget* w) {
    QStringList off;
    for (const QWidget* box : w->findChildren<QWidget*>()) {
        bool readOnly = false;
        if (const auto* e = qobject_cast<const QLineEdit*>(box)) {
            // The editor inside a spin or combo box follows its owner.
            if (qobject_cast<const QAbstractSpinBox*>(box->parentWidget()) ||
                qobject_cast<const QComboBox*>(box->parentWidget()))
                continue;
            readOnly = e->isReadOnly();
        } else if (const auto* t = qobject_cast<const QTextEdit*>(box)) {
            readOnly = t->isReadOnly();
        } else if (const auto* t = qobject_cast<const QPlainTextEdit*>(box)) {
            readOnly = t->isReadOnly();
        } else {
            continue;
        }
        if (!box->isEnabled() || box->isHidden()) continue;
        if (!readOnly && box->focusPolicy() != Qt::NoFocus) continue;
        const QPalette& p = box->palette();
        if (p.color(QPalette::Base) != p.color(QPalette::ToolTipBase)) off << box->objectName();
    }
    return off;
}

// Scripted messages that note, for each message shown, whether `onScreen`
// held then (e.g. the window it tells about was shown).
struct MessagesNotingScreen : ScriptedMessages {
    std::function<bool()> onScreen;
    QList<bool> seen;
    Answer show(const Message& m) override {
        seen.append(onScreen());
        return ScriptedMessages::show(m);
    }
};

}  // namespace mv::test
