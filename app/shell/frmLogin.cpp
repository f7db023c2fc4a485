/*
 * Runs the modal login dialog and the single menu item that both opens it and logs the user out.
 * The item's caption is the state: mnuLogin_Click compares it with "Logout" to pick a branch, and
 * each completed branch writes the opposite caption. The dialog hands its two entries to
 * LoginService, loads an admitted user's rights into the main window, and only then sets OK and
 * the shell's user name. Logging out closes the work windows first and then resets rights and
 * menus through mCommon.
 */
#include "frmLogin.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "LoginService.h"
#include "MenuHandlers.h"
#include "MenuRights.h"
#include "Shell.h"
#include "cMenuUser.h"
#include "frmMenu.h"
#include "mCommon.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/Error.h"
#include "mv/MessageService.h"

namespace {

const QString kLogin = QStringLiteral("Login");
const QString kLogout = QStringLiteral("Logout");

// A namespace-scope object, so the handler is tied to the item's name as the program loads,
// without a call from elsewhere.
MenuHandlerRegistration registration(QStringLiteral("mnuLogin"), &LoginMenu::mnuLogin_Click);

QLineEdit* box(const QString& name, QWidget* parent) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    // The same limit holds for the name and password boxes of the user maintenance window; the two
    // must stay equal, or an account could be created that cannot be typed here.
    b->setMaxLength(cMenuUser::kLongestEntry);
    b->setMinimumWidth(mv::twipsToPixels(3000));
    return b;
}

}  // namespace

frmLogin::frmLogin(frmMenu& main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(kLogin);
    setModal(true);

    txtUserName_ = box(QStringLiteral("txtUserName"), this);
    txtPassword_ = box(QStringLiteral("txtPassword"), this);
    txtPassword_->setEchoMode(QLineEdit::Password);
    txtPassword_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    txtUserName_->installEventFilter(this);
    txtPassword_->installEventFilter(this);

    auto* form = new QFormLayout;
    auto* userLabel = new QLabel(QStringLiteral("&User Name:"), this);
    userLabel->setBuddy(txtUserName_);
    auto* passwordLabel = new QLabel(QStringLiteral("&Password:"), this);
    passwordLabel->setBuddy(txtPassword_);
    form->addRow(userLabel, txtUserName_);
    form->addRow(passwordLabel, txtPassword_);

    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    // Enter in either box presses this button. Cancel gives up autoDefault, so it does not take
    // over the default role when it gets the focus.
    cmdOK_->setDefault(true);
    cmdOK_->setAutoDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);

    auto* top = new QVBoxLayout(this);
    // A dialog of a fixed size: the window manager draws no resize handle
    // under its buttons.
    top->setSizeConstraint(QLayout::SetFixedSize);
    top->addLayout(form);
    top->addLayout(buttons);

    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Escape and the window's close button reject as Cancel does.
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Without this, a dialog object shown again after a success would still carry the true of the
    // earlier run.
    connect(this, &QDialog::rejected, this, [this] { OK = false; });
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event) {
    // The selection waits for the next turn of the event loop, because the mouse press that
    // brought the focus is handled after FocusIn and would drop a selection made at once. The box
    // is the timer's context, so nothing runs if it is destroyed first.
    if (event->type() == QEvent::FocusIn)
        if (auto* b = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, b, [b] { b->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

// Leaves the dialog open with the whole user name selected, so that typing replaces it; the
// password keeps its text.
void frmLogin::refuse(const QString& text, const QString& title) {
    mv::msgBox(text, mv::Buttons::Ok, mv::Icon::Information, title);
    txtUserName_->setFocus();
    txtUserName_->selectAll();
}

// Only Admitted gets past the switch. The other outcomes return with the dialog still open and OK
// still false, so the user can try again or cancel.
void frmLogin::cmdOK_Click() {
    LoginService::Result r = LoginService::logIn(txtUserName_->text(), txtPassword_->text());
    switch (r.outcome) {
        case LoginService::Outcome::InvalidName:
            refuse(QStringLiteral("Nama User Tidak Valid"), kLogin);
            return;
        case LoginService::Outcome::NoMatch:
            refuse(QStringLiteral("Nama User atau Password Tidak Valid"), kLogin);
            return;
        case LoginService::Outcome::Inactive:
            mv::msgBox(QStringLiteral("Status Account: [") + r.userName +
                           QStringLiteral("] Sedang Tidak Aktif (Disable), ") +
                           QStringLiteral("Silahkan Hubungi Admin Anda Untuk Informasi Lebih Lanjut"),
                       mv::Buttons::Ok, mv::Icon::Information, QStringLiteral("INFORMASI"));
            return;
        // A failure without a text ends the attempt without a message.
        case LoginService::Outcome::Failed:
            if (!r.error.isEmpty()) mv::msgBox(r.error);
            return;
        case LoginService::Outcome::Admitted:
            break;
    }
    // The rights come before OK and the user name: when loading throws, neither has changed and
    // the dialog stays open.
    try {
        mCommon::LoadMenuRights(main_, &r.rights);
    } catch (const mv::Error& e) {
        mv::msgBox(e.description());
        return;
    }
    OK = true;
    shell().gUserName = r.userName;
    accept();
}

namespace LoginMenu {

void mnuLogin_Click(frmMenu& main) {
    QAction* item = main.item(QStringLiteral("mnuLogin"));
    if (!item) return;
    Shell& s = shell();
    mCommon::InitFormMode();
    // The form mode and this value are reset before the branch is chosen, so they are reset even
    // when the user then cancels.
    s.gNoBukti = QStringLiteral("-");
    if (item->text() != kLogout) {
        // The dialog lives on the stack, so OK can still be read after exec has returned.
        frmLogin dialog(main, &main);
        dialog.exec();
        if (!dialog.OK) return;
        item->setText(kLogout);
        // These steps follow an accepted dialog only, when cmdOK_Click has already loaded the
        // user's rights into the menus.
        mCommon::InitFormMode();
        mCommon::DisableArticleMenus();
        mCommon::ApplyCollectorMenus(main);
        mCommon::ShowSelfPaidImportMenu(main);
        return;
    }
    if (mv::msgBox(QStringLiteral("Apakah Anda Benar-benar Akan Logout Dari Program?"), mv::Buttons::YesNo,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    // The user's windows go with the user: a window left open beside the
    // menus (the Pasal 17 scale) would keep its Ubah for whoever logs in
    // next. One that refuses to close keeps the user logged in.
    if (!mv::CloseQuery::closeChildren(main.mdiArea())) return;
    logOut(main);
}

void logOut(frmMenu& main) {
    mCommon::SetMainMenus(false);
    // The null stands where the login passes the rights of the admitted user.
    mCommon::LoadMenuRights(main, nullptr);
    mCommon::InitFormMode();
    mCommon::DisableArticleMenus();
    // mnuLogin_Click branches on this caption, so from here on the next click opens the login
    // dialog.
    if (QAction* item = main.item(QStringLiteral("mnuLogin"))) item->setText(kLogin);
}

}  // namespace LoginMenu
