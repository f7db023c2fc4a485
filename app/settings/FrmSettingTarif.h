#pragma once
// The rate settings: one tab per article with the default rates the slips
// and returns start from, the two older layer scales and the cooperative
// minimum. Opens in its view state; "&Ubah" edits, "&Simpan" rewrites every
// article in one action. The Pasal 23 tab hands over to the services lists.

#include <QHash>
#include <QWidget>
#include <functional>

#include "RateFields.h"
#include "RateSettings.h"

class QPushButton;
class QTabWidget;
namespace mv {
class AmountBox;
}  // namespace mv

class FrmSettingTarif : public QWidget {
    Q_OBJECT
  public:
    explicit FrmSettingTarif(QWidget* parent = nullptr);

    // Rewrites the stored rows of one article (4, 15, 17, 21, 22, 23 or 26)
    // from the fields, for 17 and 21 also the bounds; whether it landed.
    bool UpdTarif(qint16 article);

  protected:
    bool event(QEvent* event) override;

  private:
    // Takes a field into the window, last in the Enter walk.
    std::function<void(mv::AmountBox*)> adder();
    QWidget* pasal17Tab(const RateFields::Editing& editing);
    QWidget* pasal21Tab(const RateFields::Editing& editing);
    QWidget* pasal23Tab(const RateFields::Editing& editing);
    void activated();
    void load();
    void setEditing(bool editing);
    void cmdUbah_Click();
    void cmdSimpan_Click();
    bool everyFieldIsANumber();
    void handOver(const QString& window);
    mv::AmountBox* field(const char* name) const;
    RateSettings::FieldValues values() const;

    QTabWidget* SSTab2 = nullptr;
    QHash<QString, mv::AmountBox*> fields_;
    QList<mv::AmountBox*> walk_;  // the fields in their Enter order, tab by tab
    QPushButton* cmdUbah = nullptr;
    QPushButton* cmdSimpan = nullptr;
    QPushButton* cmdClose = nullptr;
    bool editing_ = false;
    bool activatedOnce_ = false;
    bool loaded_ = false;
};
