// Every window fits the main window of a 1280 x 800 work area, or that
// area's scroll bars reach all of it: no part of a window lies out of reach,
// and no frame is wider than the area. Its commands are in sight as it opens.
// And every amount box of every window shows the largest amount whole.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>

#include "EntryRules.h"
#include "EveryWindow.h"
#include "forms/pph22/frmD113202.h"
#include "frmMenu.h"
#include "mv/CheckListView.h"
#include "mv/ChoiceList.h"
#include "mv/FitText.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using everywindow::inTheMainWindow;
using everywindow::kMainWindowStates;
using everywindow::MainWindowState;

// How far the scroll bars of `area` must reach to show the whole of `frame`.
bool reachable(const QMdiArea* area, const QRect& frame) {
    const QRect room = area->viewport()->rect();
    const auto reaches = [](const QScrollBar* bar, int beyond) {
        return beyond <= 0 || (bar->isVisible() && bar->maximum() >= beyond);
    };
    return frame.left() >= 0 && frame.top() >= 0 &&
           reaches(area->horizontalScrollBar(), frame.right() - room.right()) &&
           reaches(area->verticalScrollBar(), frame.bottom() - room.bottom());
}

// The part of `w` that shows in `area`: its rect, cut by every window or
// page it lies in.
QRect seenPart(const QWidget* w, const QWidget* area) {
    QRect seen = QRect(w->mapTo(area, QPoint(0, 0)), w->size()) & area->rect();
    for (const QWidget* up = w->parentWidget(); up && up != area; up = up->parentWidget())
        seen &= QRect(up->mapTo(area, QPoint(0, 0)), up->size());
    return seen;
}

// Whether the whole of `w` shows in `area`, no window or page it lies in
// cutting it off.
bool inSight(const QWidget* w, const QWidget* area) {
    return seenPart(w, area) == QRect(w->mapTo(area, QPoint(0, 0)), w->size());
}

// A window's commands: its print, save, close and help buttons, and every
// button outside the page it scrolls.
bool isCommand(const QWidget* window, const QPushButton* b) {
    const QString caption = b->text().remove(u'&');
    for (const char* command : {"Cetak", "Simpan", "Tutup", "Help"})
        if (caption == QLatin1StringView(command)) return true;
    for (const QWidget* up = b->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<const QScrollArea*>(up)) return false;
    return true;
}

TEST(WindowsFit, EveryWindowFitsAWorkAreaOf1280By800OrScrolls) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    const QSize workArea(1280, 800);
    int windows = 0;
    int returns = 0;
    for (const MainWindowState& state : kMainWindowStates) {
        inTheMainWindow(state, [&](const QString& code, frmMenu& menu, QWidget* open) {
            if (qobject_cast<QDialog*>(open)) {
                // The dialogs stand over the main window, as large as they ask.
                const QSize asked =
                    open->sizeHint().expandedTo(open->minimumSizeHint()).expandedTo(open->minimumSize());
                EXPECT_LE(asked.width(), workArea.width());
                EXPECT_LE(asked.height(), workArea.height() - 40);  // below the frame's title bar
                return;
            }
            auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget());
            ASSERT_TRUE(sub);
            const QRect room = menu.mdiArea()->viewport()->rect();
            // The frame's title bar and close box stay in the area: a window
            // wider than the area would hide them behind a sideways scroll.
            EXPECT_GE(sub->x(), 0);
            EXPECT_LE(sub->geometry().right(), room.right())
                << sub->width() << " wide at " << sub->x() << " in " << room.width();
            if (!room.contains(sub->geometry())) {
                EXPECT_TRUE(reachable(menu.mdiArea(), sub->geometry()))
                    << sub->geometry().width() << "x" << sub->geometry().height() << " at " << sub->x() << ","
                    << sub->y() << " in " << room.width() << "x" << room.height();
            }
            // A window's commands are in sight as it opens, never reached by
            // scrolling: what is taller than the area scrolls above them.
            int shown = 0;
            for (const QPushButton* b : open->findChildren<QPushButton*>()) {
                if (!b->isVisible() || !isCommand(open, b)) continue;
                ++shown;
                const QRect at(b->mapTo(menu.mdiArea()->viewport(), QPoint(0, 0)), b->size());
                EXPECT_TRUE(inSight(b, menu.mdiArea()->viewport()))
                    << b->text().toStdString() << " at " << at.x() << "," << at.y() << " in " << room.width()
                    << "x" << room.height();
            }
            if (shown > 0) ++windows;
            // A page that scrolls inside its window shows its whole width.
            if (const auto* page = open->findChild<QScrollArea*>(QStringLiteral("scrollPage"))) {
                EXPECT_GE(page->viewport()->width(), page->widget()->minimumSizeHint().width());
            }
            if (code.startsWith(QStringLiteral("frmF1132"), Qt::CaseInsensitive)) ++returns;
        });
    }
    // The work windows of the five families, their six return windows among
    // them, in either state.
    EXPECT_GE(windows, 2 * 60) << windows;
    EXPECT_GE(returns, 2 * 6) << returns;
}

// A window whose content scrolls above its commands brings the box that
// takes the focus into sight: the last box of its page, below the fold,
// shows once the focus is in it.
TEST(WindowsFit, ThePageOfAWindowFollowsTheFocus) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    int pages = 0;
    inTheMainWindow(kMainWindowStates[0], [&](const QString&, frmMenu& menu, QWidget* open) {
        auto* page = open->findChild<QScrollArea*>(QStringLiteral("scrollPage"));
        if (!page || !page->isVisible() || page->verticalScrollBar()->maximum() == 0) return;
        QLineEdit* last = nullptr;
        for (QLineEdit* box : page->widget()->findChildren<QLineEdit*>())
            if (box->isVisible() && box->isEnabled() && box->focusPolicy() != Qt::NoFocus &&
                !qobject_cast<QAbstractSpinBox*>(box->parentWidget()) &&
                (!last ||
                 box->mapTo(page->widget(), QPoint()).y() > last->mapTo(page->widget(), QPoint()).y()))
                last = box;
        if (!last || inSight(last, menu.mdiArea()->viewport())) return;
        last->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // A check of the box the focus was in may keep it there.
        if (!last->hasFocus()) return;
        ++pages;
        // The line typed into shows: the box's middle, where its text runs.
        const QWidget* rows = page->viewport();
        const QPoint middle = last->mapTo(rows, last->rect().center());
        EXPECT_TRUE(rows->rect().contains(middle) && inSight(rows, menu.mdiArea()->viewport()))
            << last->objectName().toStdString() << " at " << middle.y() << " in " << rows->height();
    });
    // The return windows and the slip windows of a long income table.
    EXPECT_GE(pages, 5) << pages;
}

// Every list of every list window ("Daftar ..."), opened in the maximised
// main window, shows at least eight of its rows in sight, where need be once
// the window's page is scrolled to it: a list that shows one or two rows at a
// time cannot be worked through. The oil and gas SSP list shows its two
// lists at once, each with fewer rows (below).
TEST(WindowsFit, EveryListShowsEightRowsInAWorkAreaOf1280By800) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    int lists = 0;
    inTheMainWindow(kMainWindowStates[0], [&](const QString& code, frmMenu& menu, QWidget* open) {
        if (!code.startsWith(QStringLiteral("frmD"), Qt::CaseInsensitive)) return;
        const QRect room = menu.mdiArea()->viewport()->rect();
        for (mv::CheckListView* list : open->findChildren<mv::CheckListView*>()) {
            if (!list->isVisible()) continue;  // on a tab not shown
            ++lists;
            for (QWidget* up = list->parentWidget(); up && up != open; up = up->parentWidget())
                if (auto* page = qobject_cast<QScrollArea*>(up)) page->ensureWidgetVisible(list, 0, 0);
            QApplication::processEvents();
            const QWidget* rows = list->viewport();
            const QRect at(rows->mapTo(menu.mdiArea()->viewport(), QPoint(0, 0)), rows->size());
            const int inSight = at.intersected(room).height() / list->verticalHeader()->defaultSectionSize();
            const bool twoAtOnce = code.compare(QStringLiteral("frmD113202"), Qt::CaseInsensitive) == 0;
            EXPECT_GE(inSight, twoAtOnce ? frmD113202::kRowsInSight : 8)
                << list->objectName().toStdString() << ": " << at.height() << " px high at y " << at.y()
                << " in " << room.height();
        }
    });
    // The slip lists of the five families and the self-paid and SSP lists.
    EXPECT_GE(lists, 15) << lists;
}

// The oil and gas SSP list, in the main window of either state, shows the
// first rows and the buttons of both its parts at once, as it opens, for a
// collector (the print choice below) and for any other taxpayer: each list
// scrolls its own rows, and each part's buttons lie whole in what shows of
// their part.
TEST(WindowsFit, TheOilAndGasSspListShowsBothPartsAtOnce) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    for (const char* kind : {"Bukan Pemungut", "Pemungut"})
        for (const MainWindowState& state : kMainWindowStates) {
            SCOPED_TRACE(std::string(kind) + ", " + state.name);
            shell().gJenisWP = QLatin1StringView(kind);
            frmMenu menu;
            menu.resize(state.client);
            ASSERT_TRUE(mv::test::showActive(menu));
            std::unique_ptr<QWidget> host;
            QPointer<QWidget> open =
                menu.openChild(everywindow::create(QStringLiteral("frmD113202"), host).release());
            for (int round = 0; round < 4; ++round) QApplication::processEvents();
            ASSERT_TRUE(open && open->isVisible());
            const QWidget* area = menu.mdiArea()->viewport();
            for (const char* name : {"lvFinal", "lvtdFinal"}) {
                SCOPED_TRACE(name);
                const auto* list = mv::test::child<mv::CheckListView>(open, name);
                const QWidget* rows = list->viewport();
                const QRect first(rows->mapTo(area, QPoint(0, 0)),
                                  QSize(rows->width(), frmD113202::kRowsInSight *
                                                           list->verticalHeader()->defaultSectionSize()));
                EXPECT_TRUE(inSight(rows, area) || area->rect().contains(first))
                    << first.y() << "+" << first.height() << " in " << area->height();
                EXPECT_GE(rows->height(), first.height());
            }
            for (const char* name :
                 {"cmdBaruLvFinal", "cmdUbahLvFinal", "cmdHapusLvFinal", "cmdBaruLvTdFinal",
                  "cmdUbahLvTdFinal", "cmdHapusLvTdFinal", "cmdTutup", "cmdHelp"}) {
                SCOPED_TRACE(name);
                const auto* b = mv::test::child<QPushButton>(open, name);
                EXPECT_TRUE(inSight(b, area));
                const QWidget* part = b->parentWidget();
                while (part && part != open && !qobject_cast<const QGroupBox*>(part))
                    part = part->parentWidget();
                if (part == open) continue;  // the window's own commands
                const QRect at(b->mapTo(area, QPoint(0, 0)), b->size());
                const QRect seen = seenPart(part, area);
                EXPECT_TRUE(seen.contains(at))
                    << at.y() << "+" << at.height() << " in " << seen.y() << "+" << seen.height();
            }
            delete open;
        }
    shell().gJenisWP.clear();
}

// Every list of every list window, opened in the maximised main window,
// shows its amount and tax columns (those whose title names the Rupiah) whole
// without a sideways scroll: the column ends inside the list, and its title
// has the room its lines take at the column's width.
TEST(WindowsFit, EveryListShowsItsAmountColumnsWholeAt1280By800) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    int columns = 0;
    inTheMainWindow(kMainWindowStates[0], [&](const QString& code, frmMenu&, QWidget* open) {
        if (!code.startsWith(QStringLiteral("frmD"), Qt::CaseInsensitive)) return;
        for (mv::CheckListView* list : open->findChildren<mv::CheckListView*>()) {
            if (!list->isVisible()) continue;  // on a tab not shown
            const QHeaderView* header = list->horizontalHeader();
            const QFontMetrics metrics(header->font());
            for (int c = 0; c < list->columnCount(); ++c) {
                const QString title =
                    list->horizontalHeaderItem(c) ? list->horizontalHeaderItem(c)->text() : QString();
                if (!title.contains(QStringLiteral("Rp")) || list->isColumnHidden(c)) continue;
                ++columns;
                const std::string what = (list->objectName() + u' ' + title).toStdString();
                EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c),
                          list->viewport()->width())
                    << what << " ends at " << header->sectionViewportPosition(c) + header->sectionSize(c)
                    << " in " << list->viewport()->width();
                const int room = header->sectionSize(c) - 2 * metrics.averageCharWidth();
                const QRect needs = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, title);
                EXPECT_LE(needs.width(), room) << what;
                EXPECT_LE(needs.height(), header->height() - 4) << what;
            }
        }
    });
    // The amount and tax columns of the five families' lists.
    EXPECT_GE(columns, 25) << columns;
}

// Every caption of every window shows its whole text, wrapped or not, in
// the main window of either state.
TEST(WindowsFit, EveryCaptionHasTheRoomItsTextNeeds) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    int captions = 0;
    for (const MainWindowState& state : kMainWindowStates)
        inTheMainWindow(state, [&](const QString&, frmMenu&, QWidget* open) {
            captions += mv::test::expectCaptionsWhole(open);
        });
    // The slip and return windows of the five families have hundreds.
    EXPECT_GT(captions, 600);
}

// The words of the largest total run far past a slip window's words box:
// every slip window draws them smaller, down to 7 points, and shows them
// from their beginning, the tooltip holding them whole; a short total is
// drawn at the box's own size again.
TEST(WindowsFit, EverySlipWindowShowsTheWordsOfALongTotalWhole) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    const QString longest = *EntryRules::wordsLine(999999999999999.0);
    const QString shortest = *EntryRules::wordsLine(0);
    int slips = 0;
    for (const QString& code : everywindow::codes()) {
        if (!code.startsWith(QStringLiteral("frmF1133"), Qt::CaseInsensitive)) continue;
        SCOPED_TRACE(code.toStdString());
        std::unique_ptr<QWidget> host;
        std::unique_ptr<QWidget> w = everywindow::create(code, host);
        ASSERT_TRUE(w);
        auto* words = w->findChild<QLineEdit*>(QStringLiteral("txtTerbilang"));
        if (!words) continue;  // a slip without a total in words
        QPointer<QWidget> open = w.release();
        open->show();
        QApplication::processEvents();
        if (!open || !open->isVisible()) continue;
        ++slips;
        const QFont own = words->font();
        words->setText(longest);
        // Whole, or as small as a box draws its text (7 points).
        const bool whole = QFontMetricsF(words->font()).horizontalAdvance(longest) <= mv::textRoom(words);
        EXPECT_TRUE(whole || words->font().pointSizeF() == 7.0) << words->font().pointSizeF() << " pt";
        EXPECT_LT(words->font().pointSizeF(), own.pointSizeF());
        EXPECT_EQ(words->cursorPosition(), 0);
        EXPECT_EQ(words->toolTip(), longest);
        words->setText(shortest);
        EXPECT_EQ(words->font(), own);
        delete open;
    }
    // The payee slips of the five families.
    EXPECT_GE(slips, 15);
}

// Every choice of every combo box of every window can be read whole in its
// open list, in a style that opens the list as wide as its box as well.
TEST(WindowsFit, EveryChoiceOfEveryComboBoxReadsWholeInItsList) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    mv::widenChoiceLists();
    const QString own = QApplication::style()->name();
    int boxes = 0;
    for (const QString& style : {own, QStringLiteral("Windows")}) {
        SCOPED_TRACE(style.toStdString());
        QApplication::setStyle(style);
        inTheMainWindow(kMainWindowStates[0], [&](const QString&, frmMenu&, QWidget* open) {
            for (QComboBox* box : open->findChildren<QComboBox*>()) {
                if (box->count() == 0) continue;
                ++boxes;
                SCOPED_TRACE(box->objectName().toStdString());
                box->showPopup();
                QApplication::processEvents();
                // The text of a choice, with the margins its line draws it in.
                const QAbstractItemView* list = box->view();
                const QFontMetrics metrics(list->font());
                const int room = list->viewport()->width() - 2 * metrics.averageCharWidth();
                for (int i = 0; i < box->count(); ++i)
                    EXPECT_LE(metrics.horizontalAdvance(box->itemText(i)), room)
                        << box->itemText(i).toStdString();
                box->hidePopup();
            }
        });
    }
    QApplication::setStyle(own);
    // The kind boxes of the slips, the criteria of the lists, the pickers.
    EXPECT_GE(boxes, 2 * 20) << boxes;
}

// The largest amount the store keeps, 999.999.999.999.999, fits every amount
// box of every window, its leading digits never cut.
TEST(WindowsFit, EveryAmountBoxShowsFifteenDigitsWhole) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    int boxes = 0;
    for (const QString& code : everywindow::codes()) {
        SCOPED_TRACE(code.toStdString());
        std::unique_ptr<QWidget> host;
        std::unique_ptr<QWidget> w = everywindow::create(code, host);
        ASSERT_TRUE(w);
        QPointer<QWidget> open = w.release();
        open->show();
        QApplication::processEvents();
        // A window that found nothing to show closed itself.
        if (open && open->isVisible()) boxes += mv::test::expectAmountsWhole(open);
        delete open;
    }
    // The slip and return windows of the five families have hundreds.
    EXPECT_GT(boxes, 300);
}

}  // namespace
