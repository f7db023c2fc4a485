#pragma once
// What a window's box shows of a form's stored cell, by the display its
// cell table gives it, for the families' window tests.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "CellTable.h"
#include "forms/common/BoxCells.h"
#include "mv/AmountBox.h"
#include "mv/Database.h"
#include "mv/EntryState.h"
#include "mv/RateBox.h"
#include "mv/Vb.h"
#include "mv/test/CellTables.h"

namespace mv::test {

// The text a box shows of a stored value in a cell's display: the NPWP
// masked, whole numbers whole, amounts to the rupiah with the display
// locale's separators, texts as they stand.
inline QString shownText(cells::Display display, const QVariant& stored) {
    switch (display) {
        case cells::Display::Npwp:
            return mv::vb::Format(stored, QStringLiteral("@@.@@@.@@@.@-@@@.@@@"));
        case cells::Display::Whole:
            return QString::number(stored.toInt());
        case cells::Display::Amount:
            return mv::vb::Format(mv::vb::CDbl(stored), QStringLiteral("#,##0"), mv::vb::displayLocale());
        default:
            return stored.toString();
    }
}

// The box is there and shows the record's cell in the cell's display.
inline void expectBoxShowsCell(const QLineEdit* box, const mv::Recordset& record, const cells::Cell& cell) {
    SCOPED_TRACE(cell.name);
    ASSERT_TRUE(box) << "no box shows the cell";
    EXPECT_EQ(box->text(), shownText(cell.display, record.value(cell.field())));
}

// Whether a box can show a cell of that display: an amount in an amount box
// that is no rate box (or in a plain box that takes no typing, which only
// shows it), a rate in a rate box, a text, an NPWP or a date in a box that
// takes no number.
inline bool boxFits(const QWidget* box, cells::Display display) {
    const bool rateBox = qobject_cast<const RateBox*>(box) || qobject_cast<const RateBox3*>(box) ||
                         qobject_cast<const AmountBox2*>(box);
    const bool amountBox = qobject_cast<const AmountBox*>(box);
    const auto* line = qobject_cast<const QLineEdit*>(box);
    const bool shownOnly = line && !amountBox && line->isReadOnly();
    switch (display) {
        case cells::Display::Amount:
            return (amountBox && !rateBox) || (!amountBox && (mv::isEntryLocked(box) || shownOnly));
        case cells::Display::Rate:
        case cells::Display::Rate3:
            return rateBox;
        case cells::Display::Whole:
            return true;
        case cells::Display::Text:
        case cells::Display::Npwp:
        case cells::Display::Date:
            break;
    }
    return !amountBox;
}

// A window's map of its boxes against its form's table: each box once, each
// bound to a cell the table has, the box (`boxOf(index)`, a widget or null)
// in the window and of a kind that fits the cell. Gives how many boxes it
// saw.
template <class BoxOf>
int expectBoxCellsFitTable(const forms::BoxCells& boxes, const cells::Table& table, BoxOf boxOf) {
    int seen = 0;
    std::vector<int> numbers;
    for (const forms::BoxCell& b : boxes.all()) {
        SCOPED_TRACE(b.cell);
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), b.box), 0) << "box " << b.box << " twice";
        numbers.push_back(b.box);
        const cells::Cell* cell = cells::cellNamed(table, b.cell);
        EXPECT_TRUE(cell) << "the box " << b.box << " shows no cell of the table";
        const QWidget* box = boxOf(b.box);
        EXPECT_TRUE(box) << "no box " << b.box << " in the window";
        if (cell && box) {
            EXPECT_TRUE(boxFits(box, cell->display))
                << "box " << b.box << " is a " << box->metaObject()->className();
        }
        ++seen;
    }
    return seen;
}

// A list window's header boxes against the header's cell table and the
// window's map: each mapped box (a line edit or null) shows what `header`
// stores in its cell. Gives how many boxes it saw.
template <class BoxOf>
int expectHeaderBoxesShowTheirCells(const mv::Recordset& header, const cells::Table& table,
                                    const forms::BoxCells& boxes, BoxOf boxOf) {
    int shown = 0;
    for (const forms::BoxCell& b : boxes.all()) {
        const cells::Cell* cell = cells::cellNamed(table, b.cell);
        if (!cell) continue;
        expectBoxShowsCell(boxOf(b.box), header, *cell);
        ++shown;
    }
    return shown;
}

// A window against its form's cell table through the window's map of its
// boxes: each amount, rate or count cell the map shows gets a number of its
// own in `record`, and its box shows that number (see the older
// expectBoxesShowTheirCells).
template <class BoxOf>
void expectBoxesShowTheirCells(mv::Recordset record, const cells::Table& table, const forms::BoxCells& boxes,
                               BoxOf boxOf) {
    int n = 0;
    for (const forms::BoxCell& b : boxes.all()) {
        const cells::Cell* cell = cells::cellNamed(table, b.cell);
        ASSERT_TRUE(cell) << b.cell << " is no cell of the table";
        if (cell->kind == cells::Kind::Text || cell->kind == cells::Kind::Date) continue;
        SCOPED_TRACE(cell->name);
        const double value = ++n * 100;
        record.setValue(cell->field(), value);
        const auto* box = boxOf(b.box);
        ASSERT_TRUE(box) << "no box " << b.box;
        QString digits = box->text();
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        const QString whole = QString::number(n * 100);
        const QString decimals = cell->display == cells::Display::Rate    ? QStringLiteral("00")
                                 : cell->display == cells::Display::Rate3 ? QStringLiteral("000")
                                                                          : QString();
        EXPECT_EQ(digits, whole + decimals) << box->text().toStdString();
    }
    EXPECT_GT(n, 0);
}

}  // namespace mv::test
