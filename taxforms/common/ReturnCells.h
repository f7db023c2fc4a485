#pragma once
// How every family's return class reads the cells of its record: a cell
// named by the tables' Latin-1 name, an empty cell (Null or Empty alike),
// the field of a cell that raises the data layer's own error for one the
// record lacks, and the error of data that cannot be read. Also the tables
// of the two stores the returns and their lists are kept in.

#include <QString>
#include <QVariant>

#include "mv/Database.h"
#include "mv/Error.h"
#include "mv/Vb.h"

namespace returncells {

inline QString name(const char* n) {
    return QString::fromLatin1(n);
}

inline bool isEmpty(const QVariant& v) {
    return mv::vb::IsNull(v) || mv::vb::IsEmpty(v);
}

// The double a cell holds, read where it lies; null where it holds none
// (Null, or a value of another type). An amount is never empty.
inline const double* heldDouble(const QVariant& v) {
    if (v.data_ptr().is_null || mv::vb::detail::typeIdOf(v) != QMetaType::Double) return nullptr;
    return static_cast<const double*>(v.constData());
}

inline mv::Error dataError(const QString& text) {
    return mv::Error(mv::err::DataError, text);
}

// The cell's field, raising the data layer's "Item cannot be found" for a
// cell the record lacks.
inline int fieldOf(const mv::Recordset& rs, const QString& cell) {
    const int i = rs.fieldIndex(cell);
    if (i < 0) rs.value(cell);
    return i;
}
inline int fieldOf(const mv::Recordset& rs, const char* cell) {
    const int i = rs.fieldIndex(cell);
    if (i < 0) rs.value(name(cell));
    return i;
}

// The document store's documents and list lines, and those of the payment
// inputs and self-paid payments.
inline const QString kDocuments = QStringLiteral("DS_FORM_INDUK");
inline const QString kLines = QStringLiteral("DS_FORM_LAMPIRAN");
inline const QString kSspDocuments = QStringLiteral("DAT_SSP_PPh22");
inline const QString kSspLines = QStringLiteral("LAMPIRAN_SSP_PPh22");

}  // namespace returncells
