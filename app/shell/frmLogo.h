#pragma once
// The logo in the middle of the main window's empty area, behind the work
// windows: white, without border or title bar, 7950 x 5160 twips. It is a
// plain child of the area's viewport, so it never takes part in the
// switching between work windows nor in their closing.

#include <QWidget>

class frmMenu;

class frmLogo : public QWidget {
    Q_OBJECT
  public:
    // The logo of `main`, opened when it is not (the first resize, or after
    // it was closed).
    static frmLogo* instance(frmMenu& main);
    // Opens the logo when needed and centres it in the main window's area:
    // left = (area width - logo width) / 2, top = (area height - logo
    // height) / 2. A smaller area gives negative positions: the logo is cut
    // at the edges. frmMenu calls this on every resize.
    static void place(frmMenu& main);

  private:
    explicit frmLogo(QWidget* parent);
};
