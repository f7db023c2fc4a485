#pragma once
// What is the PPh 15 family's own: its descriptor (tax kind "118", article
// 15, counter suffix "/PPH15", return F113205 "01", the slip list D113209
// "06" with its three chapters, the slips F113313, F113314, F113315 and the
// PPh 24 credit entry "PPh24", and in DAT_SSP_PPh22 the self-paid lists
// DImblnPelPenLN and DWklDagang with their entries, all from CodeSets), the
// names its classes use for them, the copy sets of a correction and the one
// test of a provisional document. The steps every family shares live in the
// document store of taxforms/common.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "FamilyAccess.h"
#include "mv/Database.h"

namespace Family15 {

// The family's descriptor and what is read from it; provisionalNoBukti() is
// the NOBUKTI of a slip or PPh 24 entry being entered, until its first save
// ("").
MV_FAMILY_ACCESS(CodeSets::TaxKind::PPh15)

// The slip list in the document store: chapter 0 the slips on which another
// party withheld the agent's tax, 1 every other slip, 2 the PPh 24 entries.
inline constexpr QLatin1StringView kSlipListForm{"D113209"};
inline constexpr QLatin1StringView kSlipListKind{"06"};
inline constexpr int kOtherPartyChapter = 0;
inline constexpr int kSlipChapter = 1;
inline constexpr int kPPh24Chapter = 2;

// The slips and the PPh 24 credit entry.
inline constexpr QLatin1StringView kDomesticShippingSlip{"F113313"};
inline constexpr QLatin1StringView kForeignShippingSlip{"F113314"};
inline constexpr QLatin1StringView kDomesticAirlineSlip{"F113315"};
inline constexpr QLatin1StringView kPPh24Entry{"PPh24"};

// The self-paid lists and their entries in DAT_SSP_PPh22 (their lines in
// LAMPIRAN_SSP_PPh22).
inline constexpr QLatin1StringView kForeignFeesListForm{"DImblnPelPenLN"};
inline constexpr QLatin1StringView kForeignFeesListKind{"07"};
inline constexpr QLatin1StringView kTradeOfficeListForm{"DWklDagang"};
inline constexpr QLatin1StringView kTradeOfficeListKind{"09"};
inline constexpr QLatin1StringView kForeignFeesEntry{"FImblnPelPenLN"};
inline constexpr QLatin1StringView kTradeOfficeEntry{"FWklDagang"};

// The copy set of a correction in the document store, in the order the codes
// sort: the slip list, the return, the three slip forms, the PPh 24 entries.
inline constexpr std::array<QLatin1StringView, 6> kCopyForms{
    kSlipListForm,        QLatin1StringView{"F113205"}, kDomesticShippingSlip,
    kForeignShippingSlip, kDomesticAirlineSlip,         kPPh24Entry};
// The copy set in DAT_SSP_PPh22, in the order the codes sort.
inline constexpr std::array<QLatin1StringView, 4> kSspCopyForms{kForeignFeesListForm, kTradeOfficeListForm,
                                                                kForeignFeesEntry, kTradeOfficeEntry};

// "SPT Zuvu PPh Pasal 15": the period in the family's messages.
QString caption();

// NOBUKTI of a self-paid entry being entered ("-"), which the return and the
// list headers carry too as their number.
QString provisionalSelfPaidNoBukti();
// Whether a row of that form and number is a document being entered: "" on
// the three slip forms and PPh24, "-" on the two self-paid entries; never
// the return or a list header. Every count, rebuild, copy, export and report
// of the family asks it.
bool isProvisional(const QString& formCode, const QString& noBukti);

// The rate a slip or self-paid entry carries into its return row: tax x 100
// / gross, or for a gross of 0 the form's default rate (article 15, item
// "Tarif"), rounded to two decimals. Nothing after the message of a failed
// read of the default rate.
std::optional<double> carryRate(const mv::Connection& connection, double tax, double gross,
                                const QString& formCode);
std::optional<double> carryRate(double tax, double gross, const QString& formCode);

// The delete of the return's and the list's pDelete in DatForms, a table of
// an earlier storage that the database does not have: one action; the
// database's error is shown and the answer is false.
bool deleteEarlierStorage(const mv::Connection& connection, const QString& snmForm, int iMsPjk, int iThPjk,
                          int iCorrSeq);

}  // namespace Family15
