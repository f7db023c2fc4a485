#include "StoredLines.h"

namespace store {

mv::Cursor storedTexts(const mv::Connection& cn, const QString& table, const QString& where,
                       const mv::Params& key) {
    // The bounds come from the index of `where` alone; between them the table
    // is read in its own order, which needs no sort of the rows.
    mv::Recordset bounds = cn.query(
        QStringLiteral("SELECT MIN(rowid), MAX(rowid) FROM ") + table + QStringLiteral(" WHERE ") + where,
        key);
    bounds.moveFirst();
    mv::Params p{bounds.value(0), bounds.value(1)};
    p << key;
    return cn.cursor(QStringLiteral("SELECT DAT_FORM FROM ") + table +
                         QStringLiteral(" NOT INDEXED WHERE rowid BETWEEN ? AND ? AND ") + where +
                         QStringLiteral(" ORDER BY rowid"),
                     p);
}

}  // namespace store
