#pragma once
// The Pasal 17 scale of the 2008 law: four layers of taxable income, each
// with its lower and upper bound and its rate. The upper bounds only show
// the next layer's lower bound. Opens without locking the main menus.

#include <QWidget>
#include <array>

class QPushButton;
namespace mv {
class AmountBox;
class RateBox;
}  // namespace mv

class frmTrf172009 : public QWidget {
    Q_OBJECT
  public:
    explicit frmTrf172009(QWidget* parent = nullptr);

    // Saves the scale when `article` is 17 (the only one this window
    // knows); whether it landed.
    bool UpdTarif(qint16 article);

  protected:
    bool event(QEvent* event) override;

  private:
    void activated();
    void load();
    void setEditing(bool editing);
    void cmdUbah_Click();
    void cmdSimpan_Click();

    // txtPs17 by index: 0 to 3 the rates, 5 to 11 the bounds (4 is not used).
    std::array<mv::AmountBox*, 12> txtPs17{};
    QPushButton* cmdUbah = nullptr;
    QPushButton* cmdSimpan = nullptr;
    QPushButton* cmdClose = nullptr;
    bool editing_ = false;
    bool activatedOnce_ = false;
    bool loaded_ = false;
};
