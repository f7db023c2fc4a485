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

#include "FamilyDescriptor.h"

namespace Family2326 {

const FamilyDescriptor& descriptor();

QString taxKind();
int article();
QString returnForm();
QString returnKind();
QString listForm();
QString listKind();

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

// NOBUKTI of a slip or attachment being entered, until its first save. The
// return, the list header and the services list carry it too, as their
// number, and are no provisional documents.
QString provisionalNoBukti();
// Whether a row of that form and number is a slip or attachment being
// entered: "-" on F113306, F113307, F113308 and F113318 only.
bool isProvisional(const QString& form, const QString& noBukti);

// The three slip forms; the forms whose "-" rows are provisional (the
// slips and the attachment); every form of the family in the order their
// codes sort.
QStringList slipForms();
QStringList numberedForms();
QStringList familyForms();

// The rate of a return line that a slip's differing rate is merged into:
// the mean of the two, as the return shows it with two decimals
// (vb::RoundAsFormat). Every path that merges PPh 23/26 rates calls it.
double mergedRate(double a, double b);

// The refusal of a slip's save or deletion when its period has no return:
// "SPT PPh Untuk Zuvu Pajak: 3/2009 Tidak Ada, Silahkan Tentukan Pilihan
// Lain", with " & Pembetulan Ke: n" after the year for a correction n.
QString missingReturnText(int month, int year, int corr);

}  // namespace Family2326
