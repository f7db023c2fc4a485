/*
 * Turns the code cell of an other-services entry into a service name. nameOfEntry drops the cells
 * that name nothing, lookupOf picks the list and the code to search, and nameIn reads the name
 * through a filter on that list.
 */
#include "ServiceNames.h"

#include "Regulations2326.h"
#include "mv/Error.h"
#include "mv/MessageService.h"

namespace services {

QString nameIn(mv::Recordset& list, const QString& code) {
    const QString kCode = QStringLiteral("KODE_KOMODITI");
    list.setFilter([&](const mv::Recordset& row) { return row.value(kCode).toString() == code; });
    QString name;
    try {
        name = list.value(QStringLiteral("NAMA_KOMODITI")).toString().trimmed();
    } catch (...) {
        // The list belongs to the caller, and a filter left on after a failure would hide its
        // other rows.
        list.clearFilter();
        throw;
    }
    list.clearFilter();
    return name;
}

Lookup lookupOf(const QString& code, EntryLists& lists) {
    if (services::regulationOfPeriod(lists.firstDay.month(), lists.firstDay.year()).numbered)
        return {&lists.inForce, code};
    const QChar last = code.isEmpty() ? QChar() : code.back();
    // isDigit also accepts digits of other scripts, so the bound at '9' keeps the subtraction
    // below within 0 to 9.
    if (!last.isDigit() || last.unicode() > u'9') throw mv::typeMismatchError();
    const int digit = last.unicode() - u'0';
    if (digit > 2) return {};
    return {&lists.byDigit[digit], code.left(code.size() - 1)};
}

QString nameOfEntry(const QVariant& cell, EntryLists& lists) {
    if (cell.isNull()) return {};
    const QString code = cell.toString();
    if (code.isEmpty() || code == u"00") return {};
    const Lookup at = lookupOf(code, lists);
    return at.list ? nameIn(*at.list, at.code) : QString();
}

}  // namespace services
