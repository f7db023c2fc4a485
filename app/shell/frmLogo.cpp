/*
 * Builds the white picture panel in the middle of the main window's empty area and keeps it
 * centred. As the program loads it hands its place function to frmMenu; each call finds or creates
 * the panel through instance and then moves it.
 */
#include "frmLogo.h"

#include <QFont>
#include <QLabel>
#include <QMdiArea>
#include <QVBoxLayout>

#include "ProductPicture.h"
#include "frmMenu.h"
#include "mv/ChildPlacement.h"

namespace {

// The lambda runs once for its side effect; the constant only gives it a place to run at load
// time.
const bool registered = [] {
    frmMenu::setLogoPlacement(&frmLogo::place);
    return true;
}();

QLabel* label(const QString& name, const QString& text, int points, bool bold, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(points);
    font.setBold(bold);
    l->setFont(font);
    return l;
}

}  // namespace

frmLogo::frmLogo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmLogo"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFixedSize(mv::twipsToPixels(7950), mv::twipsToPixels(5160));

    auto* column = new QVBoxLayout(this);
    column->addWidget(
        label(QStringLiteral("lblTitle"), QStringLiteral("Pajak Penghasilan Zuvu"), 20, true, this));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(ProductPicture::pixmap(160, 160));
    column->addWidget(picture, 1);
    column->addWidget(label(
        QStringLiteral("lblOwner"),
        QStringLiteral("Perangkat lunak ini adalah milik pemegang hak ciptanya, Morvane."), 9, false, this));
    column->addWidget(label(QStringLiteral("lblVersion"), QStringLiteral("Version 2.0"), 10, true, this));
}

frmLogo* frmLogo::instance(frmMenu& main) {
    QWidget* viewport = main.mdiArea()->viewport();
    // Searching the viewport's children instead of keeping a pointer means that a destroyed logo
    // is simply not found and a new one is made.
    auto* logo = viewport->findChild<frmLogo*>(QString(), Qt::FindDirectChildrenOnly);
    if (!logo) logo = new frmLogo(viewport);
    logo->lower();  // behind every work window
    logo->show();
    return logo;
}

void frmLogo::place(frmMenu& main) {
    frmLogo* logo = instance(main);
    const QSize area = main.mdiArea()->viewport()->size();
    // A logo 530 pixels wide gets left = 235 in an area of 1000 pixels, and -65 in one of 400.
    logo->move((area.width() - logo->width()) / 2, (area.height() - logo->height()) / 2);
}
