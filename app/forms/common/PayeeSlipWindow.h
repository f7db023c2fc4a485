#pragma once
// What the payee slip windows of every family share: the agent and payee
// frame, the slip number and the withholding date, the remarks, the
// buttons, and the life of one slip: a provisional slip started from the
// menu or a stored one opened from the slip list, the save (the slip, its
// list line and return, the partner row of a payee without NPWP, all in one
// action), the answer No, the close.
//
// A window derives from it through PayeeSlipWindowOf with its family's
// description (SlipFamily), builds its income table between
// `incomeFrame()` and `finishLayout()`, and drives its slip class through
// the hooks below.

#include <QDate>
#include <QHash>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "PartnerReceiver.h"
#include "Shell.h"
#include "mv/Database.h"

class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QDateEdit;
struct PayeeFrame;

namespace mv {
class AmountBox;
class NpwpBox;
class RecordBinding;
}  // namespace mv

// What a family's slip windows differ in: the article of the family (whose
// period and active flag in the shell are the return's, and whose numbering
// completes the slip number), the provisional number, the slip list
// returned to, and the names of the shared controls and of the date cell.
struct SlipFamily {
    int article;
    QString provisional;
    QString listWindow;
    QString boxPrefix;      // the text boxes' control array: "<prefix><index>"
    QString datePicker;     // the withholding date's control
    QString partnerButton;  // "Tabel &WP"
    QString printButton;    // "&Cetak"
    QString dateField;      // the record's withholding date
    // The titles of the agent's and the counterparty's groups.
    QString agentTitle = QStringLiteral("Pemotong Pajak :");
    QString payeeTitle = QStringLiteral("Wajib Pajak Dipotong :");
    // An SSP (the PPh 22 SSP inputs): the number is the NTPP (16 digits,
    // "NTPP"), the date the payment date ("Tanggal Pembayaran SSP", not
    // before the first day of the tax month), no print control, and every
    // close goes back to the list.
    bool ssp = false;
    QString dateLabel = QStringLiteral("Tanggal Pemotongan");
    // The save button, the amount-in-words box and the slip number's label.
    QString saveButton = QStringLiteral("cmdSimpan");
    QString wordsBox = QStringLiteral("txtTerbilang");
    QString numberLabel = QStringLiteral("Nomor Bukti");
    // The record's cells of the agent's and the counterparty's address.
    QString agentAddressField = QStringLiteral("ALM");
    QString payeeAddressField = QStringLiteral("ALMLT");
};

class PayeeSlipWindow : public QWidget, public PartnerReceiver {
  public:
    // Where a window keeps the shared boxes (its control array's indexes).
    struct Boxes {
        int agentNpwp, agentName, agentAddress, month, year, correction;
        int payeeName, payeeAddress, number, total, remarks;  // total -1: no sum row
        QString totalField;
    };

    ~PayeeSlipWindow() override;

    QString partnerCode() const override { return formCode_; }
    void receivePartner(const PartnerPick& partner, Source source) override;

    // Where the counterparty stands on a slip that shows both parties' NPWP
    // boxes: in the right group "Wajib Pajak Dipotong :" (the agent
    // withheld), in the left group "Pemotong Pajak :" (another party
    // withheld from the agent), or in neither (a variant unknown: both NPWP
    // boxes ignore typing and check nothing).
    enum class Counterparty { Right, Left, Neither };
    struct Parties {
        Counterparty side;
        QString leftButton, rightButton;  // the groups' "Tabel &WP"
        QString who;                      // "Nama <who> Harus Diisi", "Alamat <who> Harus Diisi"
    };

  protected:
    PayeeSlipWindow(const SlipFamily& family, const QString& formCode, const QString& caption,
                    int helpContext, const Boxes& boxes, QWidget* parent);

    // ---- Hooks to the slip class.
    // A new provisional slip, loaded with its default rates and the add
    // status; the stored slip `number` with the edit status. False when the
    // slip could not be started or loaded (the class has said why).
    virtual bool startNewSlip(const QString& provisional) = 0;
    virtual bool openStoredSlip(const QString& number) = 0;
    virtual void releaseSlip() = 0;
    virtual bool hasSlip() const = 0;
    virtual mv::Recordset slipRecord() const = 0;
    virtual void recompute() = 0;
    virtual void setPayeeNpwp(const QString& digits) = 0;
    virtual void setPayeeName(const QString& name) = 0;
    virtual void setPayeeAddress(const QString& address) = 0;
    virtual void setNumber(const QString& number) = 0;
    virtual void setDate(const QDate& date) = 0;
    virtual void setRemarks(const QString& text) = 0;
    virtual mv::Recordset numberLookup(const QString& number) = 0;
    // The slip class's proposal of the period's year and correction.
    virtual std::optional<QString> proposedNumber() = 0;
    virtual bool storeSlip() = 0;
    // Inside the save's action, before the slip's own store (false: the
    // save does not land).
    virtual bool beforeStore() { return true; }
    virtual bool deleteProvisional(const QString& provisional) = 0;
    // What a discarded provisional slip takes with it, in the same action.
    virtual bool discardBeside(const QString&) { return true; }
    virtual QVariant total() const = 0;
    // The window's own save checks, with their warning (true: complete).
    virtual bool entryComplete() = 0;
    // Whether the number box treats a used number as the slip's own: the
    // edited slip's key (list mode or edit mode).
    virtual bool editingNumber() const = 0;
    // Whether the save adds the partner row of a counterparty without NPWP
    // (a slip on which another party withheld the agent's tax adds none).
    virtual bool registersPartner() const { return true; }
    // Where the focus goes after Cancel to the save's question (null: it
    // stays).
    virtual QWidget* cancelFocus() const { return nullptr; }
    // The form code the print sends (the slip's own by default).
    virtual QString printCode() const { return formCode_; }
    // The save's refusal of a date outside the period.
    virtual QString dateRefusal() const { return QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"); }
    // The first box of the income table (the date's next focus).
    virtual QWidget* firstIncomeBox() const = 0;
    // Where Enter goes after the edited slip's own number is accepted again
    // (null: to the date, as after any other number).
    virtual QWidget* ownNumberNext() const { return nullptr; }
    // The window names the other party in the agent's group: a taxpayer who
    // is no collector names its collector through "Tabel &WP" (beside the
    // agent's NPWP box), while the counterparty's group shows the taxpayer,
    // locked, its NPWP box disabled and unchecked. Read at each activation.
    virtual bool agentPicked() const { return false; }
    // The window's first save check, before the date (true: go on).
    virtual bool saveAllowed() { return true; }
    // After a save that did not land (the slip stays on screen to be saved
    // again): a slip class that let its record go reads it again.
    virtual void saveDidNotLand() {}
    // The boxes follow the slip's record anew (after saveDidNotLand).
    void rebind();
    // A new slip's provisional row: made and committed in an action of its
    // own, then loaded; a row that does not load is taken away again in
    // another action (`discard`, true when it went). True when it loaded.
    static bool startProvisional(const std::function<bool()>& create, const std::function<bool()>& load,
                                 const std::function<bool()>& discard);

    // ---- Building.
    // Gives the agent's group an NPWP box of its own and a "Tabel &WP", and
    // sets the counterparty (its NPWP box, the boxes `payeeName` and
    // `payeeAddress` bound to NMWPLT and ALMLT, its button) into the group
    // of `parties.side`, the agent (NPWP, NMWP, ALM) into the other: the
    // left NPWP box is "mskNPWP", the right one "mskNPWPLT". The agent's
    // NPWP box shows the slip's NPWP, ignores typing and checks nothing;
    // only the counterparty's button shows. From the window's constructor,
    // before its income table.
    void placeParties(const Parties& parties);
    // The income table's frame and grid; the window fills it, then calls
    // finishLayout().
    QGroupBox* incomeFrame() const { return incomeFrame_; }
    QGridLayout* incomeGrid() const { return incomeGrid_; }
    void finishLayout(int totalColumn);

    // An amount or rate box of the control array, bound to `field`.
    mv::AmountBox* amountBox(int index, const QString& field, bool rate, bool editable);
    // The same for a box of another display format the window made in
    // `incomeFrame()` (a three-decimal rate, say).
    mv::AmountBox* amountBox(mv::AmountBox* box, int index, const QString& field, bool rate, bool editable);
    // A rate box that holds no rate of its own while `locked`: disabled,
    // locked and showing its 0 as "0"; unlocked, an entry showing its rate.
    void lockRate(QLineEdit* box, bool locked);
    // A text box of the control array in the income table, bound to `field`,
    // with the text preset of that length.
    QLineEdit* textBox(int index, const QString& field, int maxLength);
    QLineEdit* fld(int index) const { return fld_.value(index); }
    // Attaches a box's check; after it, pass or fail, the slip is
    // recomputed and the words refreshed.
    void check(QWidget* box, std::function<bool()> rule, bool recomputeAfter = true);
    void refreshWords();
    // The treaty note ("... (P3B)"): each time the user moves into one of
    // the tariff boxes (by Tab, Backtab or a click) while the gross box of
    // its row holds more than 0. Never when the focus only comes back (from
    // the note itself, another window or a refused check).
    void noteTreatyRates(const QList<std::pair<QLineEdit*, QLineEdit*>>& rateAndGross);

    // ---- Shared texts and reads.
    static void warn(const QString& text);  // "PERINGATAN", exclamation
    // The warning of a slip saved without number, payee or tax.
    static void warnIncomplete();
    static bool refusedAsNumber(mv::AmountBox* box);
    // A tax against its base as shown (whole Rupiah): above 0 and below a
    // base, or not above 0 without one. `low` refuses a tax not above 0,
    // `high` one at or above its base, `noBase` (`high` when empty) a tax
    // without a base; each shown as it stands, "INFORMASI".
    static bool taxAccepted(double base, double tax, const QString& low, const QString& high,
                            const QString& noBase = {});
    // A rate box's number format, its ceiling (below 100 to two decimals:
    // 99.995 is refused) and its floor (above 0; at or above 0 when
    // `zeroAllowed`).
    static bool rateAccepted(mv::AmountBox* box, bool zeroAllowed = false);
    static double valueOf(const mv::AmountBox* box);    // as shown: rounded through the display format
    static double enteredOf(const mv::AmountBox* box);  // as typed
    QString payeeName() const;
    QString payeeAddress() const;
    QString numberText() const;
    mv::NpwpBox* npwpBox() const { return npwp_; }
    QPushButton* saveButton() const { return cmdSimpan_; }
    QPushButton* printButton() const { return cmdCetak_; }
    QDateEdit* dateBox() const { return date_; }
    const SlipFamily& family() const { return family_; }

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The date a date box of the slip shows: the stored one, or for a new
    // slip (and a stored date left empty) the period's start date
    // (EntryRules::startDate).
    QDate shownDate(const QVariant& stored) const;

    // The period of the family's return context, as numbers.
    int month() const;
    int year() const;
    int correction() const;

  private:
    void buildUpper(const QString& caption);
    void activate();
    void showSlip();
    void focusNpwp();
    void showAgentWhole();
    bool checkNpwp();
    bool checkName();
    bool checkAddress();
    bool checkNumber();
    // The NTPP rule of an SSP: given, 16 digits, free in the form and period
    // (sixteen zeros without a lookup; the edited SSP's own accepted).
    bool checkNtpp();
    void placePartnerButton();
    void lockPayee(bool locked);
    // The counterparty's boxes and record setters, for the shared payee routine.
    PayeeFrame payeeFrame();
    void pickPartner();
    void save();
    void afterAnswer();
    void print();
    void showList();

    const SlipFamily& family_;
    QString formCode_;
    int helpContext_;
    Boxes boxes_;
    // The number of the provisional slip this window started and holds.
    std::optional<QString> provisional_;
    mv::RecordBinding* binding_ = nullptr;
    QHash<int, QLineEdit*> fld_;
    mv::NpwpBox* npwp_ = nullptr;
    QDateEdit* date_ = nullptr;
    QLineEdit* terbilang_ = nullptr;
    QWidget* page_ = nullptr;  // the scrolled page of the slip, above the buttons
    QGroupBox* incomeFrame_ = nullptr;
    QGridLayout* incomeGrid_ = nullptr;
    QPushButton* cmdWP_ = nullptr;
    QGridLayout* partiesGrid_ = nullptr;
    QHBoxLayout* agentNpwpLine_ = nullptr;  // the agent's NPWP box, and "Tabel &WP" when agentPicked
    QHBoxLayout* payeeNpwpLine_ = nullptr;
    mv::NpwpBox* ownNpwp_ = nullptr;  // placeParties: the agent's NPWP box
    QString who_ = QStringLiteral("WP");
    bool noCounterparty_ = false;
    QPushButton* cmdCetak_ = nullptr;
    QPushButton* cmdSimpan_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    bool closing_ = false;
    QHash<QObject*, QLineEdit*> treatyGross_;  // a tariff box and its row's gross box
};

// The hooks every slip class answers under the same names. `Family` gives
// the family's description (`family()`), its record accessor (`record`) and
// its withholding-date setter (`date`).
template <class Slip, class Family>
class PayeeSlipWindowOf : public PayeeSlipWindow {
  public:
    Slip* slip() const { return slip_.get(); }

  protected:
    PayeeSlipWindowOf(const QString& formCode, const QString& caption, int helpContext, const Boxes& boxes,
                      QWidget* parent)
        : PayeeSlipWindow(Family::family(), formCode, caption, helpContext, boxes, parent) {}

    void releaseSlip() override { slip_.reset(); }
    bool hasSlip() const override { return static_cast<bool>(slip_); }
    mv::Recordset slipRecord() const override { return Family::record(*slip_); }
    void setPayeeNpwp(const QString& digits) override { slip_->aNPWPLT(digits); }
    void setPayeeName(const QString& name) override { slip_->aNMWPLT(name); }
    void setPayeeAddress(const QString& address) override { slip_->aALM(address); }
    void setNumber(const QString& number) override { slip_->aNoBukti(number); }
    void setDate(const QDate& date) override { Family::date(*slip_, date); }
    void setRemarks(const QString& text) override { slip_->aINVOICE(text); }
    mv::Recordset numberLookup(const QString& number) override {
        return slip_->pCheckNoBukti(shell().gNPWP, year(), number, correction());
    }
    std::optional<QString> proposedNumber() override { return slip_->getNoBuktiHdr(year(), correction()); }
    bool storeSlip() override { return slip_->pUpdate(); }
    // The loaded slip made ready for entry: a new one (`fresh`) takes its
    // default tariffs first; then its status, its values before the edit,
    // and its computation.
    void readyForEntry(bool fresh) {
        if (fresh) slip_->getTaxRate();
        slip_->pAssignStatus(fresh, !fresh, false);
        slip_->pAssignOldValues();
        slip_->pHitPjk(1);
    }

    std::unique_ptr<Slip> slip_;
};
