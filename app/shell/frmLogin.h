#pragma once
// The login dialog and the two branches of the Program menu's
// "Login" / "Logout" item.

#include <QDialog>

class QLineEdit;
class QPushButton;
class frmMenu;

class frmLogin : public QDialog {
    Q_OBJECT
  public:
    explicit frmLogin(frmMenu& main, QWidget* parent = nullptr);

    // True after a successful login; read after the dialog has closed.
    bool OK = false;

    QLineEdit* txtUserName() const { return txtUserName_; }
    QLineEdit* txtPassword() const { return txtPassword_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cmdOK_Click();
    void refuse(const QString& text, const QString& title);

    frmMenu& main_;
    QLineEdit* txtUserName_;
    QLineEdit* txtPassword_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};

namespace LoginMenu {
// The "mnuLogin" item: the login branch while its caption reads "Login",
// the logout branch while it reads "Logout". Registered as the item's
// handler; tests call it directly.
void mnuLogin_Click(frmMenu& main);
// Logs the user out without a question: rights cleared, the work menus shut
// and the item's caption "Login" again. The user's windows are the caller's
// to close first.
void logOut(frmMenu& main);
}  // namespace LoginMenu
