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
#include <QStringView>
#include <QVariantList>
#include <functional>
#include <optional>

#include "mv/Database.h"

class CSPTBuilder;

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

// The connection of a business object of the family; on failure shows
// "<number>: Class_Initialize Sub: <description>" and gives no connection,
// so that the object lives on without one.
mv::Connection openConnection();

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

// Cell access of a form record for the classes' cell properties: a failure
// is shown and the cell reads as Empty (variantCell) or 0 (doubleCell).
void setCell(mv::Recordset& form, QStringView name, const QVariant& v);
QVariant variantCell(const mv::Recordset& form, QStringView name);
double doubleCell(const mv::Recordset& form, QStringView name);

// After a failed save: the stored row, if an edit of it is still pending,
// is left as it was stored.
void cancelPendingEdit(mv::Recordset& row);

// The save of a list or return form: its text into the stored row, which is
// then read again. A failure is shown and gives false; nothing is committed.
bool saveFormText(CSPTBuilder& builder, const mv::Recordset& form, mv::Recordset& row);

// The stored slips of a form for an agent and period, or the one that bears
// *number, as the builder makes their record; the stored rows pass through
// row, which is left empty. Gives a null record when the builder cannot
// read them. Raises mv::Error.
mv::Recordset readSlips(const mv::Connection& connection, CSPTBuilder& builder, QLatin1StringView form,
                        mv::Recordset& row, const QString& sNPWP, int month, int year, int corr,
                        const QString* number);

// The stored slip of a form that bears the number, as the builder makes its
// record; the stored row passes through row, which is left empty. Gives a
// null record when the builder cannot read it. Raises mv::Error.
mv::Recordset readSlipNumbered(const mv::Connection& connection, CSPTBuilder& builder, QLatin1StringView form,
                               QLatin1StringView kind, mv::Recordset& row, const QString& sNPWP, int iMsPjk,
                               int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);

// The deletion of a saved slip's stored row and of its line in the list
// chapter. Gives the list's result; raises mv::Error.
bool deleteSavedSlip(const mv::Connection& connection, const QString& sNPWP, const QString& snmForm,
                     const QString& sJnsDok, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                     const QString& sJnsPjk, int chapter);

// How a provisional slip of an earlier run is found for removal: under its
// form's document kind only, or under any kind.
enum class ProvisionalMatch { SameKind, AnyKind };

// The stored row of a new slip, before its first save: a provisional row of
// an earlier run is removed first (it was never carried into the list or
// the return, and loading it again would make its amounts the old values);
// a numbered slip that is already stored is left as it is. The row's text is
// composed from items() only when the row is written. One action: a failure
// is shown and gives false.
bool startProvisionalSlip(const mv::Connection& connection, QLatin1StringView form, QLatin1StringView kind,
                          const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& NoBukti,
                          ProvisionalMatch match, const std::function<QVariantList()>& items);

// The number a slip is saved under, after checking that the slip is a new or
// an edited one and that its number is neither empty nor the provisional
// one. Raises mv::Error.
QVariant slipNumberToSave(bool bAddData, bool bEditData, const mv::Recordset& slip);

// The save of a slip's stored row: the row is found under the number the
// slip had when it was loaded (the provisional number for a new slip, so
// that a renumbered slip moves rather than gaining a second row) or added
// with the slip's identity, then given the text and the number; then the
// slip counter of article 21 is raised to the number. row holds the stored
// row throughout, so that a caller can cancel a pending edit of it. Gives
// the counter's result; raises mv::Error.
bool storeSlipRow(const mv::Connection& connection, mv::Recordset& row, QLatin1StringView form,
                  QLatin1StringView kind, const mv::Recordset& slip, const QString& oldNoBukti,
                  const QString& text, const QVariant& number);

// The removal of a slip's stored rows under its number, as one action. A
// failure is shown and gives false.
bool removeSlip(const mv::Connection& connection, QLatin1StringView form, const QString& sNPWP, int iMsPjk,
                int iThPjk, int iCorrSeq, const QString& sbukti);

// proposeSlipNumber and slipsNumbered for a window: a failure is shown and
// gives no number, or no slips.
std::optional<QString> proposeSlipNumberShown(const mv::Connection& connection, int iThPjk,
                                              int iKdPembetulan);
mv::Recordset slipsNumberedShown(const mv::Connection& connection, const QString& sNPWP, int iThPjk,
                                 const QString& strBukti, int iKdPembetulan);

}  // namespace Family2126
