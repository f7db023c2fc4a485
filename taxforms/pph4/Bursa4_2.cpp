/*
 * Keeps the BURSA table through parameterised SQL on the caller's connection; add asks isFree
 * before it numbers and inserts, and errors leave as exceptions.
 */
#include "Bursa4_2.h"

#include "mv/Error.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace bursa {

QString takenText() {
    return QStringLiteral("Nama Bursa Tersebut Telah Terdaftar");
}

mv::Recordset names(const mv::Connection& cn) {
    return cn.query(QStringLiteral("SELECT BURSA FROM BURSA ORDER BY ID"));
}

bool isFree(const mv::Connection& cn, const QString& name) {
    return vb::CLng(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM BURSA WHERE BURSA = ?"), {name})) == 0;
}

void add(const mv::Connection& cn, const QString& name) {
    if (!isFree(cn, name)) throw mv::Error(mv::err::DuplicateKey, takenText());
    // MAX over an empty table is Null, which gives 1; with a highest ID of 7 the new row gets 8.
    const QVariant highest = cn.scalar(QStringLiteral("SELECT MAX(ID) FROM BURSA"));
    // The number is a 16-bit integer: past 32767 the sum overflows and no row
    // is written.
    const qint16 id = vb::IsNull(highest) ? qint16(1) : vb::CInt(vb::CDbl(highest) + 1);
    cn.execute(QStringLiteral("INSERT INTO BURSA (BURSA, ID) VALUES (?, ?)"), {name, int(id)});
}

qint16 idOf(const mv::Connection& cn, const QString& name) {
    const mv::Recordset rs = cn.query(QStringLiteral("SELECT ID FROM BURSA WHERE BURSA = ?"), {name});
    // With no row this read raises, so the 1 below answers just for a row whose ID is Null.
    const QVariant id = rs.value(QStringLiteral("ID"));
    return vb::IsNull(id) ? qint16(1) : vb::CInt(id);
}

}  // namespace bursa
