#pragma once
// Reading a list's stored lines in stored order a page at a time, so that a
// list of any size is recounted in the memory of one page.

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>

#include "mv/Database.h"

class CSPTBuilder;

namespace store {

// The texts (DAT_FORM) of a list's lines in collection `collNo` of a period
// and correction, in stored order. They are read between the collection's
// first and last row rather than sorted, so that the cursor holds no more
// than a row at any size. Raises mv::Error.
mv::Cursor storedLines(const mv::Connection& connection, const QString& form, int month, int year,
                       int correction, int collNo);

// The records of the stored texts a cursor reads (DAT_FORM its first
// column), built by `schema` a page at a time and given to `each` in the
// order read, so that a period of any size is read in the memory of one
// page and every amount is what the schema's reader makes of it. False when
// a page cannot be read (a Null text, an item the schema refuses); nothing
// after it is read. Raises mv::Error from the cursor and from `each`.
bool eachBuiltPage(CSPTBuilder& builder, const QString& schema, mv::Cursor& rows,
                   const std::function<void(mv::Recordset& page)>& each);

// The texts (DAT_FORM) of the rows of `table` that `where` picks (its
// parameters `key`), in stored order: read between the first and the last
// of them rather than sorted, as storedLines reads, so that the cursor holds
// no more than a row at any size. Raises mv::Error.
mv::Cursor storedTexts(const mv::Connection& connection, const QString& table, const QString& where,
                       const mv::Params& key);
// Whether a row of `table` that `where` picks lacks its text: the builder
// would answer no record for it without saying why, so a reader asks this
// before building any. Raises mv::Error.
bool anyWithoutText(const mv::Connection& connection, const QString& table, const QString& where,
                    const mv::Params& key);

// A list line a slip's deletion took out: its collection and its text.
struct TakenLine {
    int collNo = 0;
    QString text;
};

// The items at `positions` of a stored line's text (an empty view for one
// past its end), in the order of `positions`, found in one walk.
QList<QStringView> itemsAt(QStringView text, const QList<qsizetype>& positions);

// Whether a total less an amount it holds gives, to the last digit, what a
// recount of the amounts left gives: both whole Rupiah (which the slips'
// normalisation makes of every amount) within the range a double holds
// exactly, where a sum is the same in any order. Elsewhere the recount
// decides.
bool exactlyTakenOut(double total, double amount);

}  // namespace store
