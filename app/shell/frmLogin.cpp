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

#include "CGeneralClass.h"
#include "MenuHandlers.h"
#include "MenuRights.h"
#include "Shell.h"
#include "cMenuUser.h"
#include "frmMenu.h"
#include "mCommon.h"
#include "mv/ChildPlacement.h"
#include "mv/Error.h"
#include "mv/MessageService.h"

namespace {

const QString kLogin = QStringLiteral("Login");
const QString kLogout = QStringLiteral("Logout");

MenuHandlerRegistration registration(QStringLiteral("mnuLogin"), &LoginMenu::mnuLogin_Click);

QLineEdit* box(const QString& name, QWidget* parent) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setMaxLength(50);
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
    top->addLayout(form);
    top->addLayout(buttons);

    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Escape and the window's close button reject as Cancel does.
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { OK = false; });
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* b = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, b, [b] { b->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

void frmLogin::refuse(const QString& text, const QString& title) {
    mv::msgBox(text, mv::Buttons::Ok, mv::Icon::Information, title);
    txtUserName_->setFocus();
    txtUserName_->selectAll();
}

void frmLogin::cmdOK_Click() {
    try {
        const QString user = txtUserName_->text().trimmed();
        if (user.isEmpty()) {
            refuse(QStringLiteral("Nama User Tidak Valid"), kLogin);
            return;
        }
        CGeneralClass service;
        QString error;
        mv::Recordset users = service.pGetRecordDbase(
            QStringLiteral("SELECT UNAME, UPWD, UAKTIF FROM tUserREdEvuv WHERE UNAME = ?"), {user}, &error);
        if (users.isNull()) {
            mv::msgBox(error);
            return;
        }
        const QString typed = txtPassword_->text().trimmed();
        QString storedName;
        QVariant state;
        auto match = cMenuUser::PasswordMatch::No;
        for (users.moveFirst(); !users.eof(); users.moveNext()) {
            match = cMenuUser::matchPassword(users.value(QStringLiteral("UPWD")), typed);
            if (match != cMenuUser::PasswordMatch::No) {
                storedName = users.value(QStringLiteral("UNAME")).toString();
                state = users.value(QStringLiteral("UAKTIF"));
                break;
            }
        }
        if (match == cMenuUser::PasswordMatch::No) {
            refuse(QStringLiteral("Nama User atau Password Tidak Valid"), kLogin);
            return;
        }
        // Only an active account may enter: "T", no value or anything else
        // is refused.
        if (state.toString().trimmed() != QLatin1String("A")) {
            mv::msgBox(QStringLiteral("Status Account: [") + user +
                           QStringLiteral("] Sedang Tidak Aktif (Disable), ") +
                           QStringLiteral("Silahkan Hubungi Admin Anda Untuk Informasi Lebih Lanjut"),
                       mv::Buttons::Ok, mv::Icon::Information, QStringLiteral("INFORMASI"));
            return;
        }
        if (match == cMenuUser::PasswordMatch::Clear) {
            // A password kept in clear by an earlier database is replaced by
            // its hash at this first login.
            const auto updated =
                service.pExecQuery(QStringLiteral("UPDATE tUserREdEvuv SET UPWD = ? WHERE UNAME = ?"),
                                   {cMenuUser::hashPassword(typed), storedName});
            if (!updated) {
                mv::msgBox(updated.error);
                return;
            }
        }
        mv::Recordset rights = service.pGetRecordDbase(
            QStringLiteral("SELECT m.MENU_PARENT, m.MENU_CHILD, m.ID_MENU FROM tMenuREdEvuv m "
                           "INNER JOIN tHakMenuREdEvuv h ON m.ID_MENU = h.ID_MENU WHERE h.UNAME = ? "
                           "ORDER BY m.ID_MENU"),
            {user}, &error);
        if (rights.isNull()) {
            mv::msgBox(error);
            return;
        }
        mCommon::LoadMenuRights(main_, &rights);
        OK = true;
        shell().gUserName = user;
        accept();
    } catch (const mv::Error& e) {
        mv::msgBox(e.description());
    }
}

namespace LoginMenu {

void mnuLogin_Click(frmMenu& main) {
    QAction* item = main.item(QStringLiteral("mnuLogin"));
    if (!item) return;
    Shell& s = shell();
    mCommon::InitFormMode();
    s.gNoBukti = QStringLiteral("-");
    if (item->text() != kLogout) {
        frmLogin dialog(main, &main);
        dialog.exec();
        if (!dialog.OK) return;
        item->setText(kLogout);
        mCommon::InitFormMode();
        mCommon::DisableArticleMenus();
        mCommon::ApplyCollectorMenus(main);
        mCommon::ShowSelfPaidImportMenu(main);
        return;
    }
    if (mv::msgBox(QStringLiteral("Apakah Anda Benar-benar Akan Logout Dari Program?"), mv::Buttons::YesNo,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    mCommon::SetMainMenus(false);
    mCommon::LoadMenuRights(main, nullptr);
    mCommon::InitFormMode();
    mCommon::DisableArticleMenus();
    item->setText(kLogin);
}

}  // namespace LoginMenu
