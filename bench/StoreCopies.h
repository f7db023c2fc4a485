#pragma once
// Filling a period for a benchmark through the store rather than through a
// class or a window: the rows one save wrote (its document, its list lines,
// its payment rows) are copied `copies` times in one statement per table,
// each copy under a number of its own ("C<k>-" before the saved number, in
// the row and inside its text) and, for list lines, a line number of its own
// (`seqStep` apart, so that the copies of several saved slips never share
// one). What the period then holds is what that many saves would have
// written, without the hours they take at 100,000 slips.

#include <QString>

#include "mv/ActionScope.h"
#include "mv/Database.h"

namespace bench {

inline void copySlip(const mv::Connection& cn, int month, int year, const QString& number, int copies,
                     int seqStep = 1) {
    if (copies <= 0) return;
    mv::ActionScope scope;
    for (const char* table : {"DS_FORM_INDUK", "DS_FORM_LAMPIRAN", "DAT_SSP_PPh22", "LAMPIRAN_SSP_PPh22"}) {
        QStringList columns;
        QStringList values;
        for (const mv::Field& f : cn.tableFields(QString::fromLatin1(table))) {
            columns << f.name;
            if (f.name.compare(QStringLiteral("NOBUKTI"), Qt::CaseInsensitive) == 0)
                values << QStringLiteral("'C' || n.k || '-' || NOBUKTI");
            else if (f.name.compare(QStringLiteral("DAT_FORM"), Qt::CaseInsensitive) == 0)
                // The number as a whole item of the text, never a part of another.
                values << QStringLiteral("substr(%1, 2, length(%1) - 2)")
                              .arg(QStringLiteral("replace(';' || DAT_FORM || ';', ';' || NOBUKTI || ';', "
                                                  "';C' || n.k || '-' || NOBUKTI || ';')"));
            else if (f.name.compare(QStringLiteral("SEQ"), Qt::CaseInsensitive) == 0)
                values << QStringLiteral("SEQ + n.k * %1").arg(seqStep);
            else
                values << f.name;
        }
        // The table and column names come from the database's own catalogue.
        cn.execute(
            QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < ?) "
                           "INSERT INTO %1 (%2) SELECT %3 FROM %1, n WHERE MS_PAJAK = ? AND "
                           "TH_PAJAK = ? AND NOBUKTI = ? ORDER BY n.k")
                .arg(QString::fromLatin1(table), columns.join(u','), values.join(u',')),
            {copies, month, year, number});
    }
    scope.commit();
}

// The same for the document of `form` stored last in the period of
// `table` (DS_FORM_INDUK or DAT_SSP_PPh22): what a window saved last.
inline void copyLastSaved(const mv::Connection& cn, const QString& table, const QString& form, int month,
                          int year, int copies) {
    // The table is one of the two document tables named above, never input.
    const QString number =
        cn.scalar(QStringLiteral("SELECT NOBUKTI FROM %1 WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                 "AND NOBUKTI <> '-' ORDER BY rowid DESC LIMIT 1")
                      .arg(table),
                  {form, month, year})
            .toString();
    copySlip(cn, month, year, number, copies);
}

}  // namespace bench
