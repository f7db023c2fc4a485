#pragma once
// One PPh 24 credit entry of the PPh 15 return period (CFPPh24): the
// country of the foreign income, its gross, the tax paid abroad and the
// creditable PPh 24. Opened from the list frmD113209 only, for a new entry
// (the window stays for the next one) or a chosen one (back to the list
// after the save). The save stores the entry, its list line, the list's
// PPh 24 totals and the return in one action.

#include <QHash>
#include <QWidget>
#include <memory>

#include "CFPPh24.h"

class QLineEdit;
class QPushButton;

namespace mv {
class AmountBox;
class RecordBinding;
}  // namespace mv

class frmPPhPs24 : public QWidget {
  public:
    // The help page of the window.
    static QString helpPage() { return QStringLiteral("pph24.html"); }

    explicit frmPPhPs24(QWidget* parent = nullptr);
    ~frmPPhPs24() override;

    CFPPh24* entry() const { return entry_.get(); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    void activate();
    mv::AmountBox* amount(int index) const;
    bool checkCountry();
    bool checkGross();
    bool checkForeignTax();
    bool checkCredit();
    void refreshWords();
    void save();
    bool store();
    bool discard();
    void showList();
    int month() const;
    int year() const;
    int correction() const;

    std::unique_ptr<CFPPh24> entry_;
    mv::RecordBinding* binding_ = nullptr;
    QHash<int, QLineEdit*> fld_;
    QLineEdit* words_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    bool provisional_ = false;
    bool closing_ = false;
};
