#pragma once
// The one reader of the services' reference rates (TARIF_NETTO of the
// REF_JASA tables) for the PPh 23/26 slips and returns: an article's rows of
// a table, in the order of their storing, and the rate of one code as the
// return's lines take it.
//
//     const auto rate = ServiceRates::firstRate(cn, ServiceRates::Table::Pmk244, 23, code);
//     if (!rate) return false;  // the failure was shown
//
// Codes are compared as the table's column compares them: letter case of
// A to Z aside, every character alike.

#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <array>
#include <optional>

#include "mv/Database.h"

namespace ServiceRates {

// The reference tables the family's rates are read from.
enum class Table {
    Per70,   // REF_JASA_PER70_2007, before tax year 2009
    Pmk244,  // REF_JASA_PMK244, from tax year 2009
};
// The 2009 table from tax year 2009 (the returns' `pmk244`).
constexpr Table tableOf(bool pmk244) {
    return pmk244 ? Table::Pmk244 : Table::Per70;
}

struct Row {
    QString code;  // KODE_KOMODITI as stored
    QVariant net;  // TARIF_NETTO (Null when empty)
};

// The article's rows of the table, in the order of their storing. Nothing
// after the failed read's message.
std::optional<QList<Row>> rowsOf(const mv::Connection& connection, Table table, int article);

// Whether a stored code is the code asked for.
bool sameCode(QStringView stored, QStringView asked);

// The rate of the code's first stored row: 0 without a row; nothing after
// the message of a failed read or of an empty rate.
std::optional<double> firstRate(const mv::Connection& connection, Table table, int article, QStringView code);
// The same over rows read before (rowsOf).
std::optional<double> firstRate(const QList<Row>& rows, QStringView code);

// The rates of technical, management and consulting services ("01", "02"
// and "03") into `nets`: each code that has a row takes the rate of its last
// stored one and the others keep theirs; without a row of any of them all
// three become 0. False after the message of a failed read or of an empty
// rate, `nets` as it was.
bool readNets(const mv::Connection& connection, Table table, int article, std::array<double, 3>& nets);

}  // namespace ServiceRates
