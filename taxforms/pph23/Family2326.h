#pragma once
// What is the PPh 23/26 family's own: its descriptor (tax kind "114",
// article 23, return F113203, list D113205 and the three slip forms, all
// from CodeSets), the names its classes use for them, and the two documents
// that are no slip of the descriptor: the services list and the
// bond-interest attachment. The steps every family shares live in the
// document store of taxforms/common.
//
// The PPh 23, final PPh 23 and PPh 26 slips and the attachment draw their
// numbers from one run: the slip counter of article 23.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include "FamilyAccess.h"
#include "mv/Database.h"

namespace Family2326 {

// The family's descriptor and what is read from it: provisionalNoBukti() is
// the NOBUKTI of a slip or attachment being entered, until its first save;
// the return, the list header and the services list carry it too, as their
// number, and are no provisional documents. slipForms() are the three slip
// forms, familyForms() every form of the family in the order their codes
// sort.
MV_FAMILY_ACCESS(CodeSets::TaxKind::PPh2326)
MV_FAMILY_SLIP_LIST_ACCESS()

// The services list of a return (one document of the period and correction).
inline constexpr QLatin1StringView kServicesForm{"frmListJasa"};
inline constexpr QLatin1StringView kServicesKind{"02"};
// The bond-interest attachment of a PPh 23 or PPh 26 slip.
inline constexpr QLatin1StringView kAttachmentForm{"F113318"};
inline constexpr QLatin1StringView kAttachmentKind{"06"};

// List chapters (COLLNO): Pasal 23 (the PPh 23 and the final PPh 23 slips)
// and Pasal 26 (the PPh 26 slips).
inline constexpr int kChapter23 = 0;
inline constexpr int kChapter26 = 1;

// Whether a row of that form and number is a slip or attachment being
// entered: "-" on F113306, F113307, F113308 and F113318 only.
bool isProvisional(const QString& form, const QString& noBukti);

// The forms whose "-" rows are provisional (the slips and the attachment).
QStringList numberedForms();

// The net % and tariff of a PPh 23 return line, and of PPh 26 lines 8 and 9,
// so that the line describes the slips it carries: gross x net % x tariff
// gives its tax within the rounding of its two-decimal rates, and carrying an
// unchanged slip again changes nothing.
struct LineRates {
    double net;
    double tariff;
    friend bool operator==(const LineRates&, const LineRates&) = default;
};
// The rates of a line of gross `gross` (not 0) and tax `tax` that held
// `line` when a slip of rates `slip` was carried into it or taken out of it.
// A line the slip stands alone on (`alone`) takes the slip's rates; a line
// whose rates are the slip's keeps them; any other line has a net % of 0 and
// the two-decimal tariff that gives its tax from its gross. A slip taken out
// is never alone: what remains keeps the rates it shares with it, or gets
// the tariff of its own amounts (the return update then gives a line left
// with one slip that slip's rates).
LineRates describingRates(double gross, double tax, LineRates line, LineRates slip, bool alone);

// The refusal of a slip's save or deletion when its period has no return:
// "SPT PPh Untuk Zuvu Pajak: 3/2009 Tidak Ada, Silahkan Tentukan Pilihan
// Lain", with " & Pembetulan Ke: n" after the year for a correction n.
QString missingReturnText(int month, int year, int corr);
// The refusal of a slip's save or deletion when its period's return is
// stored in the other layout: "SPT Zuvu PPh Pasal 23/26 11/2008 Pembetulan
// Ke-0 Tidak Sesuai Dengan Format Bukti Potong, Data Tidak Disimpan".
QString layoutMismatchText(int month, int year, int corr);

}  // namespace Family2326
