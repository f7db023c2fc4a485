// The mouse wheel over a choice box, a date box, a spin box or a row of tabs
// that the user is not in changes nothing of it and moves no focus: it
// scrolls the page under the pointer. The box the user is in still steps by
// the wheel. A table over every window the program registers, the set-up
// wizard among them, and the dialogs other windows open.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>

#include "EveryWindow.h"
#include "mv/MessageService.h"
#include "mv/Settings.h"
#include "mv/WheelFocus.h"
#include "mv/test/ServiceTables.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

// What a box shows: its choice or its text, and for tabs the page.
QString shownBy(const QWidget* box) {
    if (const auto* choice = qobject_cast<const QComboBox*>(box))
        return QString::number(choice->currentIndex()) + u'|' + choice->currentText();
    if (const auto* tabs = qobject_cast<const QTabBar*>(box)) return QString::number(tabs->currentIndex());
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(box))
        return date->dateTime().toString(Qt::ISODate) + u'|' + date->text();
    return static_cast<const QAbstractSpinBox*>(box)->text();
}

bool takesTheWheel(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

// Whether the wheel can step `box` at all: more than one choice or page, or
// a spin box that takes typing and has somewhere to go.
bool canStep(const QWidget* box) {
    if (const auto* choice = qobject_cast<const QComboBox*>(box)) return choice->count() > 1;
    if (const auto* tabs = qobject_cast<const QTabBar*>(box)) return tabs->count() > 1;
    const auto* spin = static_cast<const QAbstractSpinBox*>(box);
    return !spin->isReadOnly();
}

// The page `box` scrolls in: the nearest scrolled area it lies in.
QScrollBar* pageOf(const QWidget* box) {
    for (const QWidget* up = box->parentWidget(); up; up = up->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up)) return area->verticalScrollBar();
    return nullptr;
}

// Whether the pointer over the middle of `box` is over the box (or one of
// its parts), not over something that covers it or a page that cuts it off.
bool underThePointer(QWidget* box) {
    QWidget* top = box->window();
    const QWidget* at = top->childAt(box->mapTo(top, box->rect().center()));
    return at && (at == box || box->isAncestorOf(at));
}

// Brings `box` into sight in every scrolled page it lies in.
void bringIntoSight(QWidget* box) {
    for (QWidget* up = box->parentWidget(); up; up = up->parentWidget())
        if (auto* page = qobject_cast<QScrollArea*>(up)) page->ensureWidgetVisible(box, 0, 0);
    QApplication::processEvents();
}

// A control of `w` other than `box` that the focus can rest in while the
// wheel turns over `box`: a text box, else a button.
QWidget* elsewhere(QWidget* w, const QWidget* box) {
    const auto restsIn = [box](const QWidget* c) {
        return c != box && !box->isAncestorOf(c) && !takesTheWheel(c) &&
               !(c->parentWidget() && takesTheWheel(c->parentWidget())) && c->isVisible() && c->isEnabled() &&
               (c->focusPolicy() & Qt::TabFocus);
    };
    for (QLineEdit* line : w->findChildren<QLineEdit*>())
        if (restsIn(line)) return line;
    for (QPushButton* button : w->findChildren<QPushButton*>())
        if (restsIn(button)) return button;
    return nullptr;
}

struct Counts {
    int boxes = 0;    // boxes the wheel turned over without the focus
    int stepped = 0;  // boxes that held the focus and stepped
    QStringList changed;
    QStringList notStepped;
};

// Turns the wheel each way over every box of `open` on each of its pages,
// the focus in another control; then over each box with the focus in it.
void wheelOverEveryBox(const QString& code, QWidget* open, const mv::ScriptedMessages& messages,
                       Counts& counts) {
    QSet<QWidget*> seen;
    const auto where = [&code](const QWidget* box) {
        return code + u'.' + box->objectName() + u'(' + QLatin1StringView(box->metaObject()->className()) +
               u')';
    };
    mv::test::onEveryPage(open, [&] {
        QList<QWidget*> boxes;
        for (QWidget* c : open->findChildren<QWidget*>())
            if (takesTheWheel(c) && c->isVisible() && c->isEnabled() && !seen.contains(c)) boxes << c;
        for (QWidget* box : boxes) {
            if (!box->isVisible()) continue;  // a box before it hid it
            seen << box;
            bringIntoSight(box);
            if (!underThePointer(box)) continue;
            QWidget* focus = elsewhere(open, box);
            if (!focus) continue;
            focus->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            focus = QApplication::focusWidget();
            if (!focus || focus == box || box->isAncestorOf(focus)) continue;
            ++counts.boxes;
            for (const int notches : {-1, 1, 2, -2}) {
                const QString before = shownBy(box);
                const qsizetype said = messages.texts().size();
                QScrollBar* page = pageOf(box);
                const int scrolledBefore = page ? page->value() : 0;
                mv::test::turnWheel(box, notches);
                const int scrolled = page ? page->value() : 0;
                // The page moved the wheel's way, or stood at its end.
                const bool pageFollowed =
                    !page || (notches < 0 ? scrolled > scrolledBefore || scrolled == page->maximum()
                                          : scrolled < scrolledBefore || scrolled == page->minimum());
                if (shownBy(box) != before || QApplication::focusWidget() != focus ||
                    messages.texts().size() != said || !pageFollowed) {
                    counts.changed << where(box) + u':' + before + QStringLiteral(" -> ") + shownBy(box) +
                                          (QApplication::focusWidget() != focus ? QStringLiteral(" (focus)")
                                                                                : QString()) +
                                          (pageFollowed ? QString() : QStringLiteral(" (page)"));
                    break;
                }
                if (!box->isVisible() || !underThePointer(box)) break;  // the page scrolled it away
                bringIntoSight(box);
                if (!underThePointer(box)) break;
            }
        }
    });
    // The box the user is in steps by the wheel, one way or the other.
    for (QWidget* box : seen) {
        if (!box->isVisible() || !box->isEnabled() || !canStep(box)) continue;
        bringIntoSight(box);
        if (!underThePointer(box)) continue;
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        if (!box->hasFocus()) continue;
        const QString before = shownBy(box);
        mv::test::turnWheel(box, 1);
        if (shownBy(box) == before && box->hasFocus()) mv::test::turnWheel(box, -1);
        if (shownBy(box) != before)
            ++counts.stepped;
        else
            counts.notStepped << where(box) + u':' + before;
    }
}

TEST(Wheel, ABoxTheUserIsNotInLetsTheWheelScrollThePageAndTheOneTheUserIsInSteps) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    // The PPh 23 slips offer their services.
    mv::test::loadServiceTables();
    mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
    mv::keepWheelWithFocus();
    Counts counts;
    int windows = 0;
    everywindow::inTheMainWindow(everywindow::kMainWindowStates[0],
                                 [&](const QString& code, frmMenu&, QWidget* open) {
                                     ++windows;
                                     wheelOverEveryBox(code, open, *messages, counts);
                                 });
    // The dialogs other windows open.
    for (const everywindow::Dialog& dialog : everywindow::dialogs()) {
        SCOPED_TRACE(dialog.code);
        std::unique_ptr<QWidget> w(dialog.make());
        ASSERT_TRUE(mv::test::showActive(*w));
        ++windows;
        wheelOverEveryBox(QLatin1StringView(dialog.code), w.get(), *messages, counts);
    }
    EXPECT_TRUE(counts.changed.isEmpty()) << counts.changed.size() << " of " << counts.boxes << " boxes:\n"
                                          << counts.changed.join(u'\n').toStdString();
    EXPECT_TRUE(counts.notStepped.isEmpty()) << counts.notStepped.size() << " boxes:\n"
                                             << counts.notStepped.join(u'\n').toStdString();
    // The slips' kinds and dates, the returns' periods, the lists' criteria,
    // the set-up's choices.
    EXPECT_GE(counts.boxes, 130) << counts.boxes;
    RecordProperty("windows", windows);
    RecordProperty("boxes", counts.boxes);
    RecordProperty("stepped", counts.stepped);
}

}  // namespace
