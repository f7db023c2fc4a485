/*
 * Builds the about window and registers a factory for it under its name, through which the window
 * can be opened without its class being known. The window is a plain widget that works inside an
 * MDI frame or alone. Being put into a frame reaches it as a change of parent, on which the border
 * is fixed, and closing has to go through that frame when there is one.
 */
#include "frmAbout.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "ChildFrame.h"
#include "ProductPicture.h"
#include "mv/ChildPlacement.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Settings.h"
#include "mv/WindowRegistry.h"

namespace {

// The main window opens it as a child window that locks the menus, as a
// work window does.
mv::WindowRegistration registration(QStringLiteral("frmAbout"),
                                    [](QWidget* parent) { return std::make_unique<frmAbout>(parent); });

QLabel* label(const QString& name, const QString& text, QWidget* parent) {
    // The parent owns the label, so callers only place it in a layout. An empty name leaves the
    // object name unset.
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral(" ABOUT MyApp"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A child widget does not paint its own background unless told to; without this the palette
    // colour set below would not show inside a frame.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(183, 193, 192));
    setPalette(pal);
    // A twip is 1/1440 inch: at 96 dots per inch, 15 twips a pixel, this comes to 379 by 346
    // pixels.
    setFixedSize(mv::twipsToPixels(5685), mv::twipsToPixels(5190));

    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->setPixmap(ProductPicture::pixmap(72, 72));
    head->addWidget(picture, 0, Qt::AlignTop);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* f = new QVBoxLayout(frame);
    f->addWidget(label(QStringLiteral("lblVersion"), QStringLiteral("Version 2.0"), frame));
    f->addWidget(label(QStringLiteral("lblTitle"), QStringLiteral("SPT Pajak Penghasilan Zuvu"), frame));
    head->addWidget(frame, 1);
    top->addLayout(head);

    top->addWidget(label(QStringLiteral("Label4"), QString(), this));
    top->addWidget(
        label(QStringLiteral("lblDisclaimer"),
              QStringLiteral("Warning : Perangkat lunak ini adalah milik pemegang hak ciptanya, Morvane. "
                             "Penggandaan atau penyebaran tanpa izin pemiliknya dilarang."),
              this));
    // The stretch takes up the spare height, which keeps the buttons at the bottom edge.
    top->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdSystem_ = new QPushButton(QStringLiteral("&System Info.."), this);
    cmdSystem_->setObjectName(QStringLiteral("cmdSystem"));
    cmdSystem_->setToolTip(QStringLiteral("Klik Tombol Ini Untuk Check Informasi System"));
    auto* column = new QVBoxLayout;
    column->addWidget(cmdOK_);
    column->addWidget(cmdSystem_);
    buttons->addLayout(column);
    top->addLayout(buttons);

    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        // Inside the main window the frame is closed, and it closes the widget it holds; closing
        // the widget alone would not address the frame. With no parent, or another kind of parent,
        // the cast gives null and the window closes itself.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    connect(cmdSystem_, &QPushButton::clicked, this, [this] { StartSysInfo(); });
}

// ParentChange is sent after the new parent is set, so the frame can already be reached from the
// widget. The event still goes on to QWidget for its normal handling.
bool frmAbout::event(QEvent* event) {
    // Placed into its frame in the main window: a fixed border from then on.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

void frmAbout::StartSysInfo() {
    // The program is a setting of the user's, as a command line (the
    // system-information program of the desktop in use).
    const QStringList command =
        mv::splitCommandLine(mv::Settings::command(QStringLiteral("SystemInformation")));
    QString error;
    // The first word is the program and the rest its arguments: "prog -a b" starts "prog" with
    // "-a" and "b". The empty test must come first, as first() needs an element. No command and a
    // failed start both lead to the message below.
    if (!command.isEmpty() && mv::commands().start(command.first(), command.mid(1), &error)) return;
    mv::msgBox(QStringLiteral("System Information Is Unavailable At This Time"), mv::Buttons::Ok,
               mv::Icon::Information, QStringLiteral("INFORMATION"));
}
