#pragma once
// What the business classes of the PPh 21/26 family share: their form codes,
// the composition of the texts they store, and the slip numbers that the
// three slip kinds (PPh 21, final PPh 21, PPh 26) draw from one run.
//
// The slip classes of the family (CF113301, CF113302, CF113308_A) use these
// so that a slip number, a provisional slip and a stored text mean the same
// thing whichever class wrote them.

#include <QDate>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "mv/Database.h"

namespace Family2126 {

inline constexpr QLatin1StringView kTaxKind{"111"};
inline constexpr int kArticle = 21;

inline constexpr QLatin1StringView kReturnForm{"F113201"};
inline constexpr QLatin1StringView kListForm{"D113201"};
inline constexpr QLatin1StringView kSlip21{"F113301"};
inline constexpr QLatin1StringView kSlipFinal{"F113302"};
inline constexpr QLatin1StringView kSlip26{"F113308_A"};

// Document kinds (JENIS_DOKUMEN) as the family writes them.
inline constexpr QLatin1StringView kReturnKind{"01"};
inline constexpr QLatin1StringView kSlip21Kind{"02"};
inline constexpr QLatin1StringView kSlipFinalKind{"03"};
inline constexpr QLatin1StringView kSlip26Kind{"04"};
inline constexpr QLatin1StringView kListKind{"05"};
// The kind that CD113201::pCreateD113201Hdr writes; loaders find either.
inline constexpr QLatin1StringView kListKindAlt{"11"};

// List chapters (COLLNO): A the PPh 21 slips, B the final PPh 21 and the
// PPh 26 slips.
inline constexpr int kChapterA = 0;
inline constexpr int kChapterB = 1;

// NOBUKTI of a slip being entered, until its first save. Such a row is never
// counted, copied or rebuilt from.
QString provisionalNoBukti();

// The three slip forms, and the five forms of the family in the order their
// codes sort (list, return, slips).
QStringList slipForms();
QStringList familyForms();

// "?, ?, ?" for n values.
QString placeholders(qsizetype n);

// An amount of a stored cell: Null and Empty count as 0.
double amount(const QVariant& value);

// Today, from the system clock service, as TGL_REKAM / TGL_UBAH hold it.
QString todayText();

// The stored text of the values, joined by the one joiner, after checking
// each text item against the width its field has in the schema: a name or
// address too long for its field is refused here rather than stored in a
// text that could not be read back. Raises mv::Error.
QString composeText(const mv::Connection& connection, const QString& schemaName, const QVariantList& values);

// The next slip number of the family for a tax year and correction: the
// counter of article 21 raised to the highest stored number of the three
// slip forms that has the counter's suffix, plus one, written with at least
// six digits and followed by the suffix. Every month of the year counts.
// Raises mv::Error (an empty counter or suffix, a failed query).
QString proposeSlipNumber(const mv::Connection& connection, int iThPjk, int iKdPembetulan);

// The stored slips of the three forms of the agent, year and correction
// that bear the number (one column NOBUKTI). Raises mv::Error.
mv::Recordset slipsNumbered(const mv::Connection& connection, const QString& sNPWP, int iThPjk,
                            const QString& strBukti, int iKdPembetulan);

}  // namespace Family2126
