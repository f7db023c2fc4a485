#pragma once
// What is the PPh 4(2) family's own: its descriptor (tax kind "113",
// article 4, counter suffix "/PPH4", return F113204 "01" in two layouts, the
// lists D113206, D113207 (one per stock exchange) and D113208, the
// self-paid lists DSewaTnhBgn and DJasaKonstruksi with their entries
// FSewaTnhBgn and FJasaKonstruksi in DAT_SSP_PPh22, and the six slip forms,
// all from CodeSets), the names its classes use for them and the copy sets
// of a correction. The steps every family shares live in the document store
// of taxforms/common.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>

#include "FamilyAccess.h"

namespace Family4_2 {

// The family's descriptor and what is read from it: provisionalNoBukti() is
// the NOBUKTI of a slip or self-paid entry being entered, until its first
// save; the return and every list header carry it too, as their number, and
// are no provisional documents.
MV_FAMILY_ACCESS(CodeSets::TaxKind::PPh4_2)

// The lists kept in the document store.
inline constexpr QLatin1StringView kSlipListForm{"D113206"};
inline constexpr QLatin1StringView kSlipListKind{"08"};
// One header per stock exchange: the kind follows the exchange's position
// in BURSA (CodeSets::exchangeHeaderKind), "09" for the first.
inline constexpr QLatin1StringView kShareListForm{"D113207"};
inline constexpr QLatin1StringView kBrokerListForm{"D113208"};
inline constexpr QLatin1StringView kBrokerListKind{"10"};

// The self-paid lists and their entries, in DAT_SSP_PPh22 (lines in
// LAMPIRAN_SSP_PPh22).
inline constexpr QLatin1StringView kRentListForm{"DSewaTnhBgn"};
inline constexpr QLatin1StringView kRentListKind{"11"};
inline constexpr QLatin1StringView kRentEntryForm{"FSewaTnhBgn"};
inline constexpr QLatin1StringView kRentEntryKind{"12"};
inline constexpr QLatin1StringView kConstructionListForm{"DJasaKonstruksi"};
inline constexpr QLatin1StringView kConstructionListKind{"13"};
inline constexpr QLatin1StringView kConstructionEntryForm{"FJasaKonstruksi"};
inline constexpr QLatin1StringView kConstructionEntryKind{"14"};

// The slip forms.
inline constexpr QLatin1StringView kLotterySlip{"F113309"};
inline constexpr QLatin1StringView kInterestSlip{"F113310"};
inline constexpr QLatin1StringView kShareSaleSlip{"F113311"};
inline constexpr QLatin1StringView kRentSlip{"F113312"};
inline constexpr QLatin1StringView kConstructionSlip{"F113316"};
inline constexpr QLatin1StringView kBondSlip{"F113317"};

// The copy set of a correction in the document store (documents and list
// lines), in the order the codes sort: the list headers, the return, the
// six slip forms.
inline constexpr std::array<QLatin1StringView, 10> kCopyForms{
    kSlipListForm,     kShareListForm, kBrokerListForm, QLatin1StringView{"F113204"},
    kLotterySlip,      kInterestSlip,  kShareSaleSlip,  kRentSlip,
    kConstructionSlip, kBondSlip};
// The self-paid copy set in DAT_SSP_PPh22, in the order the codes sort; the
// lines of the two lists in LAMPIRAN_SSP_PPh22.
inline constexpr std::array<QLatin1StringView, 4> kSelfPaidCopyForms{kConstructionListForm, kRentListForm,
                                                                     kConstructionEntryForm, kRentEntryForm};
inline constexpr std::array<QLatin1StringView, 2> kSelfPaidListForms{kConstructionListForm, kRentListForm};

// "SPT Zuvu PPh Pasal 4 Ayat (2)": the period in the family's messages.
QString caption();

// Whether a row of that form and number is a slip or a self-paid entry being
// entered: "-" on the six slip forms and the two entry forms only.
bool isProvisional(const QString& form, const QString& noBukti);

// The six slip forms; the forms whose "-" rows are provisional (the slips
// and the two self-paid entries).
inline QStringList slipForms() {
    return Access::slipForms();
}
QStringList numberedForms();

// The D113207 header kind of the exchange at position p (from 1) of BURSA.
QString exchangeKind(int position);

}  // namespace Family4_2
