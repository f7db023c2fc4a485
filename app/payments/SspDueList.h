#pragma once
// The payment slips a return asks to be paid, worked out afresh from the
// stored return each time the slip list shows them; nothing of it is stored.
//
// Each return form has its due lines as data of its family
// (`DueLines::of`): a set of tax cells of the return with an old code pair
// ("0111/100") and a new one ("411121/100").
// A due line's amount is the sum of its cells above zero. The PPh 23/26
// return adds its four free lines, whose code the return holds in a text
// cell: a free line joins the first due line whose old pair equals its code,
// or becomes a due line of its own, and its amount counts with its sign.
// When all amounts add up to zero nothing is listed; otherwise each due line
// above zero is a row, numbered from 1 without gaps, and the total is the
// sum of every due line, listed or not.

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

#include "CodeSets.h"
#include "mv/Database.h"

namespace SspDueList {

struct Row {
    int number = 0;
    QString oldPair;
    QString newPair;
    double amount = 0;
};

struct Result {
    QList<Row> rows;
    double total = 0;
};

// The due list of a loaded and normalised return record of `formCode`
// ("F113201" ... "F113205", compared exactly) in the given layout (read for
// F113203 and F113204 only). Empty for any other code. Raises mv::Error when
// a cell is missing from the record or not a number.
Result fill(const QString& formCode, CodeSets::Layout layout, const mv::Recordset& record);

// The due list of the stored return of a period and correction: the return
// class of the form code (and, for F113203 and F113204, of the layout that
// `CGeneralClass::IsNewSchema` gives for that return) loads and normalises
// it in memory. A family whose class is not registered gives an empty list
// without a word; a failure gives an empty list after its message.
Result ofReturn(const QString& formCode, const QString& npwp, int month, int year, int correction);

// An amount as the list shows it: whole rupiah, thousands grouped.
QString amountText(double amount, const QLocale& locale);

}  // namespace SspDueList
