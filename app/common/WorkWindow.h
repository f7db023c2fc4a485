#pragma once
// The slip windows and the slip list open one another by name, through the
// window registry, as child windows of the main window (a window of their
// own where no main window exists, as under test). The main window installs
// its work area here as it is made, so that no window of the program needs
// the main window's own class.

#include <QString>
#include <exception>
#include <functional>
#include <memory>

#include "mv/Error.h"
#include "mv/Guarded.h"
#include "mv/MessageService.h"
#include "mv/ReportDispatcher.h"

class QBoxLayout;
class QMdiArea;
class QWidget;

// The main window as the work windows open in it: the window, its area of
// child windows and its opening of a child window (placed, shown, holding
// the menu lock while it is open). Empty while no main window exists.
struct WorkArea {
    QWidget* mainWindow = nullptr;
    QMdiArea* area = nullptr;
    std::function<QWidget*(QWidget*)> openChild;
};
// Installed by the main window as it is made, and emptied as it goes.
void installWorkArea(WorkArea area);

// The window registered under `code`, opened and shown; null when no window
// is registered under it.
QWidget* openWorkWindow(const QString& code);
// The open window of that code brought forward, else opened as above.
QWidget* bringWorkWindow(const QString& code);
// A window made by the caller, opened and shown as the work windows are.
QWidget* showWorkWindow(std::unique_ptr<QWidget> w);

// Places a dialog over the main window as the work windows are placed: centred
// across, 600 twips above the middle.
void placeOverMainWindow(QWidget* dialog);

// Opens a window wide enough for the title bar of its frame to show its whole
// caption (bold, beside the frame's buttons), never narrower than its layout
// and never wider than its screen.
void widenForCaption(QWidget* window);

// The page of a work window whose content can be taller than the main
// window's area leaves (a slip and its income table), added to `outer`:
// the page scrolls inside the window, its whole width shown, while what the
// window adds to `outer` after it (its buttons) stays in sight. The window
// asks for the page's whole size and takes what the area leaves it.
QWidget* scrolledPage(QBoxLayout* outer, QWidget* window);
// The page of `scrolledPage` in `window` brought back to its top, where a
// window shown anew starts; nothing for a window without one.
void showPageTop(QWidget* window);

// A work window that cannot be made as low as `height` (what the main
// window's area leaves its frame) takes the page of `scrolledPage` at once:
// what its outer layout holds above its commands (the last row with a
// button, and what follows it) moves into the page, which scrolls inside the
// window while the commands stay in sight below it; a window of a fixed size
// takes `height`. A window that scrolls a page of its own, or whose outer
// layout is not a column, is left as it is.
// True when the page was made.
bool scrollAboveCommands(QWidget* window, int height);

// Asks "Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?" and gives what
// sends each document of the print: to the preview on Yes, straight to the
// printer on No. Empty when no report dispatcher is registered.
std::function<void(const mv::PrintRequest&)> askPreviewOrPrint();

using mv::guarded;
