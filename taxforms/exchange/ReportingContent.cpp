/*
 * Builds the lines of a reporting file from document rows, and the query that lists the document
 * kinds. The line functions share one frame: they open with prefix and close with ";", and put
 * between them either the whole DAT_FORM or chosen places of it. For chosen places, items splits
 * the text and checks its length first; itemisedLine and grossTotal then read that list by place.
 */
#include "ReportingContent.h"

#include "mv/Error.h"
#include "mv/StoredText.h"

// `documents` is joined straight onto the alias, so it must open with a blank.
QString ReportingContent::kindsOf(const QString& documents) {
    // A DISTINCT with an ORDER BY of its own is run as a sort of every
    // document's kind before the repeats are dropped: at 100,000 documents
    // the sorter holds megabytes. The kinds are made distinct first, in a
    // table of their own that holds a few rows, and only those are sorted.
    return QStringLiteral("WITH kinds AS MATERIALIZED (SELECT DISTINCT JENIS_DOKUMEN AS kind") + documents +
           QStringLiteral(") SELECT kind FROM kinds ORDER BY 1");
}

namespace ReportingLines {

QString trimBlanks(QStringView text) {
    // Blanks alone bring begin up to end and give an empty text; "  A B " stops at 2 and 5 and
    // gives "A B".
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.mid(begin, end - begin).toString();
}

QString prefix(const QString& taxKind, const mv::Cursor& row) {
    return taxKind + u';' + row.value(QStringLiteral("JENIS_DOKUMEN")).toString() + u';' +
           trimBlanks(row.value(QStringLiteral("KD_FORM")).toString());
}

QString returnLine(const ReportingRequest& request, const mv::Cursor& row) {
    return prefix(request.taxKind, row) + u';' + QString::number(request.btStatusSPT) + u';' +
           mv::stored::numberText(request.dJmlNKLB) + u';' +
           trimBlanks(row.value(QStringLiteral("DAT_FORM")).toString()) + u';';
}

QString plainLine(const QString& taxKind, const mv::Cursor& row) {
    return prefix(taxKind, row) + u';' + trimBlanks(row.value(QStringLiteral("DAT_FORM")).toString()) + u';';
}

QList<QStringView> items(const QString& datForm, qsizetype needed) {
    // Empty items count: "A;;B" gives three and "A;" two. Splitting an empty text would give one
    // empty item, so it is answered apart, with none.
    QList<QStringView> list = datForm.isEmpty() ? QList<QStringView>() : QStringView(datForm).split(u';');
    if (list.size() < needed)
        throw mv::Error(mv::err::StoredTextInvalid,
                        QStringLiteral("Data form hanya memuat %1 item, diperlukan %2 item")
                            .arg(list.size())
                            .arg(needed));
    return list;
}

QString itemisedLine(const QString& taxKind, const mv::Cursor& row, const QList<QStringView>& items,
                     std::initializer_list<int> order) {
    return itemisedLine(taxKind, row, items, std::vector<int>(order));
}

QString itemisedLine(const QString& taxKind, const mv::Cursor& row, const QList<QStringView>& items,
                     const std::vector<int>& order) {
    QString line = prefix(taxKind, row);
    // Places start at 0 and must lie below the `needed` checked by items; order {2, 0} over
    // "A;B;C" adds ";C;A".
    for (int i : order) line += u';' + trimBlanks(items.at(i));
    return line + u';';
}

QString grossTotal(const QList<QStringView>& items, std::initializer_list<int> order) {
    return grossTotal(items, std::vector<int>(order));
}

QString grossTotal(const QList<QStringView>& items, const std::vector<int>& order) {
    double sum = 0;
    // The order is kept because a sum of doubles can differ in its last digits with it.
    for (int i : order) {
        const std::optional<double> value = mv::stored::parseNumber(items.at(i).toString());
        if (!value)
            throw mv::Error(mv::err::TypeMismatch,
                            QStringLiteral("Item %1 data form bukan angka: \"%2\"").arg(i).arg(items.at(i)));
        sum += *value;
    }
    return mv::stored::numberText(sum);
}

}  // namespace ReportingLines
