#pragma once
// What is the PPh 22 family's own: its descriptor (tax kind "112", article
// 22, counter suffix "/PPH22", return F113202 "01", the collection-slip list
// D113204 in the document store, the oil and gas lists D113202 (one per
// commodity), the import SSP list D113203 and the self-paid import list
// DImporDbyrSdr with the four SSP input forms in DAT_SSP_PPh22, and the three
// slip forms, all from CodeSets), the names its classes use for them and the
// copy sets of a correction. The steps every family shares live in the
// document store of taxforms/common.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "FamilyAccess.h"

namespace Family22 {

// The family's descriptor and what is read from it: provisionalNoBukti() is
// the NOBUKTI of a slip or SSP input being entered, until its first save;
// the return and every list header carry it too, as their number, and are
// no provisional documents.
MV_FAMILY_ACCESS(CodeSets::TaxKind::PPh22)

// The lists: the collection slips' in the document store, the SSP lists in
// DAT_SSP_PPh22 (their lines in LAMPIRAN_SSP_PPh22). One oil and gas list per
// PPh 22 commodity: the kind follows the commodity's position
// (CodeSets::commodityHeaderKind), "07" for the first.
inline constexpr QLatin1StringView kSlipListForm{"D113204"};
inline constexpr QLatin1StringView kSlipListKind{"09"};
inline constexpr QLatin1StringView kOilGasListForm{"D113202"};
inline constexpr QLatin1StringView kImportListForm{"D113203"};
inline constexpr QLatin1StringView kImportListKind{"08"};
inline constexpr QLatin1StringView kSelfPaidListForm{"DImporDbyrSdr"};
inline constexpr QLatin1StringView kSelfPaidListKind{"12"};

// The slip forms and the SSP inputs.
inline constexpr QLatin1StringView kImportSlip{"F113303"};
inline constexpr QLatin1StringView kIndustrySlip{"F113304"};
inline constexpr QLatin1StringView kCigaretteSlip{"F113305"};
inline constexpr QLatin1StringView kOilGasFinal{"PPh22MigasFinal"};
inline constexpr QLatin1StringView kOilGasNotFinal{"PPh22MigasTdkFinal"};
inline constexpr QLatin1StringView kImportSsp{"PPh22Impor"};
inline constexpr QLatin1StringView kSelfPaidImportSsp{"PPh22ImporDbyrSdr"};

// The copy set of a correction in the document store, in the order the codes
// sort: the slip list, the return, the three slip forms.
inline constexpr std::array<QLatin1StringView, 5> kCopyForms{kSlipListForm, QLatin1StringView{"F113202"},
                                                             kImportSlip, kIndustrySlip, kCigaretteSlip};
// The copy set in DAT_SSP_PPh22, in the order the codes sort (the lines of
// the three lists in LAMPIRAN_SSP_PPh22).
inline constexpr std::array<QLatin1StringView, 7> kSspCopyForms{
    kOilGasListForm, kImportListForm, kSelfPaidListForm, kOilGasFinal,
    kOilGasNotFinal, kImportSsp,      kSelfPaidImportSsp};
// The SSP inputs paid by importers or buyers: the count of attachment C2.
inline constexpr std::array<QLatin1StringView, 3> kCollectedSspForms{kImportSsp, kOilGasFinal,
                                                                     kOilGasNotFinal};

// "SPT Zuvu PPh Pasal 22": the period in the family's messages.
QString caption();

// Whether a row of that form and number is a slip or SSP input being
// entered: "-" on the three slip forms and the four SSP input forms only.
bool isProvisional(const QString& form, const QString& noBukti);
// The forms whose "-" rows are provisional.
QStringList numberedForms();

// The identity of an SSP input inside its stored text, compared item by
// item: the month, year and correction as whole numbers without a leading
// zero, the commodity (oil and gas only: `commodity` given), then, after
// the payment date, the NTPP and SEQ (3, not 3.0). A provisional SSP is the
// NTPP "-" with SEQ 0.
struct SspKey {
    int month = 0;
    int year = 0;
    int correction = 0;
    std::optional<QString> commodity;
    QString ntpp;
    double seq = 0;
};
bool sspMatch(const QString& text, const SspKey& key);

// The D113202 header kind of the commodity at position p (from 1).
QString commodityKind(int position);

// The rate multiplier of a collection slip: 2 for a party without an NPWP
// (the first nine characters of the trimmed NPWP "000000000") from the tax
// year 2009 on, else 1 (also for a shorter or empty NPWP).
double rateMultiplier(int taxYear, const QString& npwplt);

}  // namespace Family22
