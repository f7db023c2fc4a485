#pragma once
// The oil and gas SSP input windows of PPh 22: one SSP of a commodity's
// sale, final (frmPPh22MigasFinal) or not final (frmPPh22MigasTdkFinal), one
// implementation over the twins' table. Opened only by the commodity's list
// frmD113202, which hands over the SSP's sequence and the commodity before
// the window shows; a save carries the SSP into its commodity's list and the
// return (line 6a or 6b, the count C2) in one action.
//
// A collector ("Pemungut") types the buyer in the payee group; any other
// taxpayer is shown there and names its collector through "Tabel &WP" in
// the agent group.

#include <QString>
#include <memory>

#include "forms/common/PayeeSlipWindow.h"
#include "forms/pph22/SspHandOver22.h"

class QComboBox;

namespace ssp22 {
class OilGasInput;
struct SspTable;
}  // namespace ssp22

struct OilGasTwin {
    QString formCode;  // "PPh22MigasFinal": the window is "frm" + formCode
    QString caption;
    const ssp22::SspTable& table;
    int helpContext;
};

class frmPPh22Migas : public PayeeSlipWindow, public SspHandOver22 {
  public:
    frmPPh22Migas(const OilGasTwin& twin, QWidget* parent = nullptr);
    ~frmPPh22Migas() override;

    QString partnerCode() const override { return objectName(); }

    void dSeqNumber(double seq) override { seq_ = seq; }
    void intIndex(int index) override { index_ = index; }
    void strPenjualan(const QString& commodity) override { commodity_ = commodity; }

    ssp22::OilGasInput* ssp() const { return ssp_.get(); }

  protected:
    bool startNewSlip(const QString& provisional) override;
    bool openStoredSlip(const QString& number) override;
    void releaseSlip() override;
    bool hasSlip() const override { return static_cast<bool>(ssp_); }
    mv::Recordset slipRecord() const override;
    void recompute() override;
    void setPayeeNpwp(const QString& digits) override;
    void setPayeeName(const QString& name) override;
    void setPayeeAddress(const QString& address) override;
    void setNumber(const QString& number) override;
    void setDate(const QDate& date) override;
    void setRemarks(const QString& text) override;
    mv::Recordset numberLookup(const QString& number) override;
    std::optional<QString> proposedNumber() override { return std::nullopt; }
    bool storeSlip() override;
    bool beforeStore() override;
    bool deleteProvisional(const QString& provisional) override;
    QVariant total() const override;
    bool entryComplete() override;
    bool editingNumber() const override;
    QString dateRefusal() const override { return QStringLiteral("Tanggal Pembayaran SSP Tidak Valid"); }
    QWidget* firstIncomeBox() const override;
    bool agentPicked() const override;
    bool saveAllowed() override;
    void saveDidNotLand() override;

  private:
    void buildIncome();
    void getKomoditi();
    bool checkCommodity();
    bool checkGross();
    bool checkTax();
    QString agentDigits() const;

    const OilGasTwin& twin_;
    std::unique_ptr<ssp22::OilGasInput> ssp_;
    double seq_ = 0;
    int index_ = 0;
    QString commodity_;
    QComboBox* combo1_ = nullptr;
    mv::AmountBox* gross_ = nullptr;
    mv::AmountBox* tax_ = nullptr;
};
