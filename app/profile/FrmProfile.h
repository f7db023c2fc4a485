#pragma once
// The withholding agent's own profile: identity, signers of each return,
// slip-number counters and the move to another tax office. Modal; opened
// from the menu in view mode, or at the first start in modify mode.

#include <QDialog>
#include <QHash>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace mv {
class NpwpBox;
}

class FrmProfile : public QDialog {
    Q_OBJECT
  public:
    explicit FrmProfile(QWidget* parent = nullptr);
    ~FrmProfile() override;

    // First start: opens the window modally with the tag "INITIALIZE"
    // (straight into modify mode) and returns whether a profile was saved.
    // Closing without saving returns false; the caller then ends start-up.
    static bool runInitialize(QWidget* parent);

    // "INITIALIZE" in first-start mode, empty otherwise. Set before show().
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // True after a successful save in this window's life.
    bool saved() const { return saved_; }
    bool profileExists() const { return profileExists_; }
    bool modifyMode() const { return modify_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildUi();
    QLineEdit* profil(int index) const { return txtProfil_.value(index); }
    void pLoad();
    void pActivate();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdPindahKPP_Click();
    bool SaveProfile();
    bool mskNPWP_Validate();
    // At the first start: shows why the NPWP box's value is refused and
    // puts the focus back there; false when it is taken.
    bool npwpRefused();
    void fillOfficeName(const QString& officeCode);
    void setViewMode();
    QList<QLineEdit*> profileBoxes() const;

    QTabWidget* SSTab1 = nullptr;
    mv::NpwpBox* mskNPWP = nullptr;
    mv::NpwpBox* mskNPPKP = nullptr;
    QComboBox* cbJenisWP = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QDateEdit* DTPicker3 = nullptr;
    QDateEdit* DTPicker4 = nullptr;
    QHash<int, QLineEdit*> txtProfil_;
    QLineEdit* txtAutoNo_[5] = {};
    QLineEdit* txtFormat_[5] = {};
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPindahKPP = nullptr;
    QPushButton* cmdCloseForm = nullptr;

    QString tag_;
    bool profileExists_ = false;
    bool modify_ = false;
    bool saved_ = false;
    bool placed_ = false;
    bool checkingPage_ = false;
};
