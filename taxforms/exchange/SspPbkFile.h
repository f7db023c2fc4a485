#pragma once
// The SSP/PBK exchange file, held once for its writer, the import screen,
// the tests and the benchmark: the title line, the builders of the payment
// slip (SSP) and transfer (PBK) lines, and the reading of a file's bytes
// back into numbered lines of trimmed fields.
//
// A line is eight fields joined by ";", without quoting or escaping, and
// ends with CR LF. Numbers and dates take the stored forms ("." decimal,
// "DD/MM/YYYY"), so a file means the same on every machine.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "mv/Database.h"

namespace SspPbkFile {

inline constexpr int kFieldCount = 8;
// The amount's field, counted from 1 as a message names it.
inline constexpr int kAmountField = 6;

// A value as a message shows it: each control character as its code in
// angle brackets ("<0D>"), so that a line break cannot split the message.
QString shown(const QString& value);

// The first line of every file. Readers skip it without looking at it.
QString title();

// One data line without its line end. Fields 2 and 3 are the exported
// period; every other value is its stored text, trimmed, Null giving an
// empty field. A value holding ";" would shift every field after it, and
// one holding a control character (CR, LF, NUL, ...) would end or break
// its line, so either raises mv::Error instead of giving a line the import
// must refuse or misreads; so does a character Windows-1252 cannot hold.
QString sspLine(int article, int month, int year, const QVariant& ntpp, const QVariant& date,
                const QVariant& amount, const QVariant& map, const QVariant& kjs);
QString pbkLine(int article, int month, int year, const QVariant& number, const QVariant& date,
                const QVariant& amount);

struct Line {
    int number = 0;      // in the file, the title line being 1
    QStringList fields;  // each trimmed; a valid line has kFieldCount
};

// The lines after the title of a file's bytes (Windows-1252). A line ends
// at CR LF, and also at a lone LF or CR, as an editor on this platform may
// save it. Blank lines are kept (as lines of one empty field), so that the
// reader can refuse them by their number.
QList<Line> readLines(const QByteArray& bytes);

// A date field: strictly "DD/MM/YYYY", whatever the machine's settings.
std::optional<QDate> parseDate(const QString& text);

// A line's amount (field 6) as the store takes it: its whole part, or the
// refusal as the row check words it, without its "; ": empty, no number,
// below zero, written so that it reads two ways ("1.000", "1,000": a
// thousand in the payment windows' amount box), or a whole part past the
// fifteen digits that box holds, the limit of every amount a document
// keeps. `kind` is the line's code part ("SSP", "PBK").
struct Amount {
    double whole = 0;
    std::optional<QString> refusal;  // nothing: the store takes `whole`
};
Amount amount(const QString& kind, const QString& text);
// amount(kind, text)'s refusal: nothing for an amount the store takes.
std::optional<QString> amountRefusal(const QString& kind, const QString& text);

// The payments already stored for the period, as the duplicate rules
// compare them: receipt number with payment day, and transfer number, each
// as exact text. Built once per load, so no row runs a query.
struct StoredPayments {
    QSet<QString> slips;      // NTPP + "|" + day as "DD/MM/YYYY"
    QSet<QString> transfers;  // NoBuktiPBK
    // From record sets holding NTPP and TglSSP, and NoBuktiPBK.
    static StoredPayments from(mv::Recordset ssp, mv::Recordset pbk);
};

// The rules a line must pass to be imported into the period `month`/`year`
// of the article chosen for the import. Every failed rule appends its
// message (each ending with "; ") to `message`; true when none failed.
bool ValidateRow(const QStringList& fields, int article, int month, int year, const StoredPayments& stored,
                 QString& message);

}  // namespace SspPbkFile
