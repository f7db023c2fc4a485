#pragma once
// The entry windows of the self-paid payments: one SSP with which a taxpayer
// paid its tax itself (PPh 4(2) rent and construction, PPh 15 shipping and
// airline fees, PPh 15 trade representatives, PPh 22 on its own imports). One window over a table per
// entry; the rent payment has the location of the rented unit, and a
// payment made on a deal with another party (the trade representative's
// importer) names that party in a frame of its own.
//
// The window is opened by its list window, which hands over the payment's
// line number (setSeqNumber) before it shows; it shows the list again when
// it closes or after a changed payment is saved. The payment class does the
// work: the window checks what is typed, drives the class in its order and
// runs each save and each discard as one action.

#include <QHash>
#include <QWidget>
#include <memory>
#include <optional>

#include "PartnerReceiver.h"
#include "SelfPaidEntry.h"

struct Shell;

class QDateEdit;
class QGridLayout;
class QLineEdit;
class QPushButton;
struct PayeeFrame;

namespace mv {
class AmountBox;
class NpwpBox;
class RecordBinding;
}  // namespace mv

// The shell's period and open-return flag of a family, by its article.
struct SelfPaidPeriod {
    int article;

    int monthNumber() const;
    int yearNumber() const;
    int correctionNumber() const;
    bool open() const;
};

// The other party of a payment, in a frame beside the taxpayer's: its NPWP
// box "mskNPWPLT" with "Tabel &WP" ("cmdNext"), its name and address boxes
// (txtfld_2, txtfld_3), checked by the slips' payee routine. A saved
// counterparty without NPWP becomes a partner.
struct SelfPaidCounterparty {
    QString agentTitle;  // the taxpayer's frame
    QString title;       // the counterparty's frame
    const char* npwpField = "NPWPLT";
    const char* nameField = "NMWPLT";
    const char* addressField = "ALMLT";
    int nameLength = 50;
    int addressLength = 255;
};

// A payment of a tax one party collects from another: a taxpayer that
// collects it types the party it collected from in the counterparty's
// frame; any other taxpayer is that party itself, shown there locked, and
// picks its collector through "Tabel &WP" beside the taxpayer's NPWP, in
// the taxpayer's frame. Each kind completes the party it names.
struct SelfPaidCollection {
    bool (*collects)(const QString& payerKind);
    // The save's refusal of a picked collector without NPWP.
    QString collectorWithoutNpwp;
    // The save's warning of an incomplete entry; "%1" the party to name.
    QString incomplete;
    QString collectorParty;
    QString collectedParty;
};

struct SelfPaidEntryTable {
    const selfpaid::EntryTable& entry;
    SelfPaidPeriod period;
    // A fresh payment object of the entry's class.
    std::unique_ptr<selfpaid::SelfPaidEntry> (*make)();
    QString objectName;
    QString caption;
    int helpContext;
    QString listWindow;
    QString grossTitle;
    const char* remarkField = "keterangan";
    // A named help page instead of the context.
    QString helpPage{};
    const SelfPaidCounterparty* counterparty = nullptr;
    // The NTPP is one payment's only in the return ("0000000000000000"
    // aside), and the payment date lies in the tax month (else only not
    // before its first day).
    bool ntppOncePerReturn = false;
    bool dateInTaxMonth = false;
    QString taxTitle = QStringLiteral("Jumlah PPh (Rp.)");
    QString taxNotAboveZero = QStringLiteral("Jumlah PPh Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    QString taxNotBelowGross =
        QStringLiteral("Jumlah PPh Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan");
    // The save's warning of an incomplete entry.
    QString incomplete = QStringLiteral(
        "*  NTPP Harus Diisi (Tidak Boleh Kosong)\r\n"
        "** Jumlah PPh Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !");
    // The remark's title; with `remarkRequired` the refusal of an empty
    // remark, on leaving its box and at the save after the date.
    QString remarkTitle = QStringLiteral("Keterangan");
    QString remarkRequired{};
    // The taxpayer's NPWP, name and address each on a row of its own in a
    // frame of their own, the payment line under it, the partner picker of
    // its twin hidden; the window keeps its size.
    bool agentRows = false;
    // A placeholder read again is a new payment still (else it is edited).
    bool placeholderIsNew = false;
    // With a counterparty: who names whom, by the taxpayer's kind.
    const SelfPaidCollection* collection = nullptr;
};

class SelfPaidEntryWindow : public QWidget, public PartnerReceiver {
  public:
    SelfPaidEntryWindow(const SelfPaidEntryTable& table, QWidget* parent = nullptr);
    ~SelfPaidEntryWindow() override;

    // The line number of the payment's list line: 0 for a new payment. Set
    // by the list window before the window shows.
    void setSeqNumber(double seq) { seq_ = seq; }
    double seqNumber() const { return seq_; }

    QString partnerCode() const override { return objectName(); }
    void receivePartner(const PartnerPick& partner, Source source) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    void activate();
    void newEntry();
    bool bindEntry();
    void releaseEntry();
    void reloadKeepingBoxes();
    bool discardPlaceholder();
    void showWords();
    void save();

    bool checkNttp();
    // Whether no other payment of the return bears the NTPP; nothing when
    // the look-up failed (after its message).
    std::optional<bool> ntppFree(const QString& ntpp);
    void refuseTakenNtpp();
    PayeeFrame payeeFrame();
    void focusNpwp();
    void help();
    void placeParties();
    void focusParty();
    QString collectorDigits() const;
    bool complete(const PayeeFrame& party) const;
    bool checkLocation();
    bool checkGross();
    bool checkTax();
    bool checkRemark();
    bool checkDate();

    int month() const;
    int year() const;
    int correction() const;
    void setCell(const char* name, const QVariant& v);
    QLineEdit* fld(int index) const { return fld_.value(index); }

    SelfPaidEntryTable table_;
    std::unique_ptr<selfpaid::SelfPaidEntry> entry_;
    double seq_ = 0;
    bool closing_ = false;
    QHash<int, QLineEdit*> fld_;
    mv::RecordBinding* binding_ = nullptr;
    mv::AmountBox* gross_ = nullptr;
    mv::AmountBox* tax_ = nullptr;
    QDateEdit* date_ = nullptr;
    mv::NpwpBox* npwp_ = nullptr;  // the counterparty's
    QGridLayout* agentGrid_ = nullptr;
    QGridLayout* partyGrid_ = nullptr;
    // The taxpayer collects the tax of a collected payment.
    bool collector_ = true;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdSimpan_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
};
