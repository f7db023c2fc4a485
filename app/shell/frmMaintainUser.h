#pragma once
// User and group maintenance with the menu-rights tab. Every control
// carries its name as objectName ("txtField_0" ... "txtField_7",
// "cmdAction_0" ... "cmdAction_4", "TVDATA", "Tv_Tavrin", ...), so tests
// reach them by name. Help context 10021.

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmMaintainUser : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHelpContext = 10021;

    explicit frmMaintainUser(QWidget* parent = nullptr);
    ~frmMaintainUser() override;

    // The group code a save stores as the user's group: that of the group
    // named in the "Groups" box (set when a user is shown, and by the group
    // picker).
    QString iKDGROUP;

    // The "Groups" box, for the picker.
    QLineEdit* groupsBox() const;
    QPushButton* saveButton() const;

    // Grants the catalogue item `menuDesc` to `userName` as a drop of the
    // catalogue onto that user does (the item with its direct children, or
    // with its parent). False when nothing was written.
    bool grantRight(const QString& userName, const QString& menuDesc);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Ui;
    enum class Entry { New, Edit };

    void activated();
    void cbTypeUserGroups_Click();
    void sstMaintainUser_Click();
    void sstMaintainMenuUser_Click();
    void TVDATA_Click();
    void cmdAction_Click(int index);
    void cmdNew();
    void cmdEdit();
    void cmdSave();
    void cmdDelete();
    void cmdDetail_Click();
    bool saveUser();
    bool saveGroup();
    void closingStep();

    void pSetButtons(bool bNew, bool bEdit, bool bDelete, bool bSave);
    void pClearFields(bool bUser, bool bGroup);
    void pLockFields(bool bUser, bool bGroup, bool bLocked);
    void pFillUserGroupTree(const QString& listType);
    void pRefreshUserGroupTree();
    bool userTab() const;

    // The rights tab.
    void pFillMenuTree();
    void cbTypeUser_Click();
    void tvUserGroupList_NodeClick();
    void pFillHakMenuUser();
    void pDeleteHakMenu();
    // The user a drop at `pos` of the user list grants to; none when it
    // would grant nothing.
    QTreeWidgetItem* dropTarget(const QPoint& pos) const;
    void dropOnUsers(const QPoint& pos, const QString& menuDesc);
    QString selectedUser() const;

    Ui* ui_;
    Entry entry_ = Entry::New;
    QString oldName_;
    QString oldGroupCode_;
};
