#pragma once
// The provincial minimum-wage periods: the list, a new period ("&Baru"), a
// change of the shown one ("&Ubah"), the save and the delete of the ticked
// periods. Each operation takes a fresh clsSettingUMP.

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
namespace mv {
class AmountBox2;
class CheckListView;
}  // namespace mv

class frmSettingUMP : public QWidget {
    Q_OBJECT
  public:
    explicit frmSettingUMP(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void RefreshList();
    void ShowSelectedRow(bool ticked, int row);
    void ClearFields();
    void EnableFields(bool code, bool amount, bool start, bool end);
    void EnableButtons(bool add, bool edit, bool save, bool del);
    void EnableList(bool list, bool selectAll);

    void rowClicked(int row);
    void selectAllClicked();
    void untickSelectAll();
    void cmdAdd_Click();
    void cmdEd_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    bool startRule();
    bool endRule();

    mv::CheckListView* lvPTKP = nullptr;
    QLineEdit* txtFields_0 = nullptr;
    mv::AmountBox2* txtFields_1 = nullptr;
    QDateEdit* DTPicker1_0 = nullptr;
    QDateEdit* DTPicker1_1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEd = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;
};
