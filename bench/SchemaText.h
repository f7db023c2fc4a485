#pragma once
// A stored text of a form schema for the benchmarks: the document's number
// in its number cell (NoBukti, NOBUKTIPTG, NTTP), `amount` in every number,
// 1 in every integer or tick, 05/01/2009 in every date, "X" in every text.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include "mv/Database.h"
#include "mv/StoredText.h"

namespace bench {

inline QString schemaText(const QList<mv::Field>& fields, const QString& number, double amount) {
    QVariantList items;
    for (const mv::Field& f : fields) {
        if (f.name.compare(QStringLiteral("NoBukti"), Qt::CaseInsensitive) == 0 ||
            f.name.compare(QStringLiteral("NOBUKTIPTG"), Qt::CaseInsensitive) == 0 ||
            f.name.compare(QStringLiteral("NTTP"), Qt::CaseInsensitive) == 0)
            items << number;
        else if (f.type == mv::FieldType::Double)
            items << amount;
        else if (f.type == mv::FieldType::Integer || f.type == mv::FieldType::Boolean)
            items << 1;
        else if (f.type == mv::FieldType::Date)
            items << QDate(2009, 1, 5);
        else
            items << QStringLiteral("X");
    }
    return mv::stored::join(items);
}

}  // namespace bench
