#pragma once
// The PTKP periods: the list, a new period ("&Baru"), a change of the first
// ticked period ("&Ubah"), its save, and the delete of the ticked periods.
// One clsSettingPTKP for the window's life. The rows of the list carry
// their codes: a change or a delete acts on the codes ticked, whatever
// another program added or removed since the list was filled.

#include <QDate>
#include <QWidget>

#include "clsSettingPTKP.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
namespace mv {
class AmountBox2;
class CheckListView;
}  // namespace mv

class frmSettingPTKP : public QWidget {
    Q_OBJECT
  public:
    explicit frmSettingPTKP(QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillListPTKP();
    void showView();
    void enableEntry(bool on);
    bool dateChecks();
    bool save();

    void cmdAdd_Click();
    void cmdEd_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdClose_Click();
    void Check1_Click();

    clsSettingPTKP cls_;
    bool newMode_ = false;
    bool editMode_ = false;
    int chosenRow_ = -1;  // none
    // The day a new or edited period may not start before: the latest end
    // stored (new) or of the periods of a lower code (edit); none when there
    // is none.
    QDate limit_;
    // The display locale's long form, which the pickers show ("Rabu, 15
    // Januari 2003").
    QString longDay_;

    QLineEdit* txtFields_0 = nullptr;
    mv::AmountBox2* txtFields_1 = nullptr;
    mv::AmountBox2* txtFields_2 = nullptr;
    QDateEdit* DTPicker1_0 = nullptr;
    QDateEdit* DTPicker1_1 = nullptr;
    mv::CheckListView* lvPTKP = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdClose = nullptr;
};
