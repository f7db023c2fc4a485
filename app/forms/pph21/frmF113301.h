#pragma once
// The PPh 21 withholding slip window (F113301). It works on one slip object
// at a time: a new slip is stored at once as the provisional slip
// "TempleteKodeNoBukti" and saved under its number; a slip opened from the
// slip list is changed in place and the list comes back afterwards. The
// boxes show the slip record and follow every recomputation of the class;
// what is typed reaches the record through the class's set, by the cell
// its box shows (boxCells).

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "PartnerReceiver.h"
#include "forms/common/BoxCells.h"
#include "mv/RecordBinding.h"

class CF113301;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace mv {
class AmountBox;
class NpwpBox;
}  // namespace mv

class frmF113301 : public QWidget, public PartnerReceiver {
    Q_OBJECT
  public:
    static inline const QString kProvisional = QStringLiteral("TempleteKodeNoBukti");
    static constexpr int kHelpContext = 10043;
    // The slip's boxes (txtfld_<box>) and the cells they show.
    static const forms::BoxCells& boxCells();

    explicit frmF113301(QWidget* parent = nullptr);
    ~frmF113301() override;

    // The slip on screen (null between a save and the next slip).
    CF113301* objF113301() const { return slip_.get(); }

    // Starts the next new slip: a provisional slip stored and loaded, with
    // the default rates, as an addition.
    bool startNewSlip();

    QString partnerCode() const override { return QStringLiteral("F113301"); }
    void receivePartner(const PartnerPick& partner, Source source) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildUi();
    void activate();
    bool openStoredSlip();
    void bindBoxes();
    void refreshWords();
    void releaseSlip();
    int month() const;
    int year() const;
    int correction() const;

    bool checkNpwp();
    bool checkNumber();
    bool checkName();
    bool checkAddress();
    bool checkAmount(int index);
    void takeKind8();
    bool recompute();
    bool refuse();

    void save();
    void openPtkp(int optCase);
    void print();
    void showPartnerTable();
    // The PTKP table, beside the slip, after the message that it lacks the
    // slip date's period.
    void showPtkpTable();

    QLineEdit* box(int index) const { return txtfld.value(index); }
    mv::AmountBox* amount(int index) const;

    std::unique_ptr<CF113301> slip_;
    // The PTKP table this slip opened beside it: switching back to the slip
    // while it is open, or once it closes, is coming back to the slip being
    // typed, not the start of a new one.
    QPointer<QWidget> ptkpTable_;
    bool besidePtkpTable_ = false;
    QString provisional_;
    bool closing_ = false;
    mv::RecordBinding binding_;

    QHash<int, QLineEdit*> txtfld;
    mv::NpwpBox* mskNPWPLT = nullptr;
    QLineEdit* txtTerbilang = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdPerhitungan[3] = {};
    QPushButton* cmdSimpan = nullptr;
    QPushButton* cmdTutup = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdCetak = nullptr;
};
