#include "Cells2126.h"

#include "StoredValues.h"

namespace Family2126 {

using cells::Display;
using cells::Kind;

// The return: part B rows (recipients, gross, tax), the totals, the final
// rows, the attachment ticks and counts. The boxes the return window types
// into take the class's setters.
const std::vector<cells::Cell<CF113201>>& cellsF113201() {
    static const std::vector<cells::Cell<CF113201>> table{
        {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 0},
        {"NmWPLT", Kind::Text, Display::Text, -1, nullptr, 0},
        {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 0},
        {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"dtb", Kind::Date, Display::Date, -1, nullptr, 0},
        {"TGL_LAPOR", Kind::Date, Display::Date, -1, nullptr, 0},
        {"B13", Kind::Count, Display::Amount, 3, &CF113201::aB13, 0},
        {"B14", Kind::Amount, Display::Amount, 4, &CF113201::aB14, 0},
        {"B15", Kind::Amount, Display::Amount, 5, &CF113201::aB15, 0},
        {"B33", Kind::Count, Display::Amount, 8, &CF113201::aB33, 0},
        {"B34", Kind::Amount, Display::Amount, 9, &CF113201::aB34, 0},
        {"B35", Kind::Amount, Display::Amount, 10, &CF113201::aB35, 0},
        {"B43", Kind::Count, Display::Amount, 11, &CF113201::aB43, 0},
        {"B44", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B45", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B53", Kind::Count, Display::Amount, 14, &CF113201::aB53, 0},
        {"B54", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B55", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B63", Kind::Count, Display::Amount, 17, &CF113201::aB63, 0},
        {"B64", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B65", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B73", Kind::Count, Display::Amount, 20, &CF113201::aB73, 0},
        {"B74", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B75", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B83", Kind::Count, Display::Amount, 23, &CF113201::aB83, 0},
        {"B84", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B85", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B93", Kind::Count, Display::Amount, 26, &CF113201::aB93, 0},
        {"B94", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B95", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B103", Kind::Count, Display::Amount, 29, &CF113201::aB103, 0},
        {"B104", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B105", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B113", Kind::Count, Display::Amount, 32, &CF113201::aB113, 0},
        {"B114", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B115", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B123", Kind::Count, Display::Amount, 35, &CF113201::aB123, 0},
        {"B124", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B125", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B133", Kind::Count, Display::Amount, 38, &CF113201::aB133, 0},
        {"B134", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B135", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B143", Kind::Count, Display::Amount, 41, &CF113201::aB143, 0},
        {"B144", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B145", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B153", Kind::Count, Display::Amount, 44, &CF113201::aB153, 0},
        {"B154", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B155", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"JmlB164", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"JmlB165", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"JmlB175", Kind::Amount, Display::Amount, 49, &CF113201::aJmlB175, 0},
        {"JmlB185", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B193", Kind::Count, Display::Amount, 52, &CF113201::aB193, 0},
        {"B194", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B195", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B203", Kind::Count, Display::Amount, 55, &CF113201::aB203, 0},
        {"B204", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"B205", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"JmlB214", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"JmlB215", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"CHKC1", Kind::Count, Display::Amount, -1, nullptr, 0},
        {"C1", Kind::Count, Display::Amount, -1, nullptr, 0},
        {"CHKC2", Kind::Count, Display::Amount, -1, nullptr, 0},
        {"CHKC3", Kind::Count, Display::Amount, -1, nullptr, 0},
        {"CHKC4", Kind::Count, Display::Amount, -1, nullptr, 0},
        {"C4", Kind::Count, Display::Amount, -1, nullptr, 0},
    };
    return table;
}

const ReturnRows& returnRows() {
    static const ReturnRows rows = [] {
        const auto& t = cellsF113201();
        ReturnRows out;
        for (size_t i = 0; i < t.size(); ++i) {
            const bool row = t[i].kind == Kind::Count && i + 2 < t.size() && t[i + 1].kind == Kind::Amount &&
                             t[i + 2].kind == Kind::Amount;
            if (row) {
                const ReturnRows::Row cells{t[i].name, t[i + 1].name, t[i + 2].name};
                if (!out.totals.empty()) {
                    out.finals.push_back(cells);
                } else {
                    // The typed rows lead part B.
                    if (t[i + 1].box >= 0 && out.typed == out.partB.size()) ++out.typed;
                    out.partB.push_back(cells);
                }
                i += 2;
            } else if (t[i].kind == Kind::Amount) {
                out.totals.push_back(t[i].name);
            }
        }
        return out;
    }();
    return rows;
}

const std::vector<cells::Cell<CD113201>>& cellsD113201() {
    static const std::vector<cells::Cell<CD113201>> table{
        {"NPWP", Kind::Text, Display::Npwp, -1, nullptr, 0},
        {"NmWP", Kind::Text, Display::Text, -1, nullptr, 0},
        {"ALMWP", Kind::Text, Display::Text, -1, nullptr, 0},
        {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"TOTA6", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"TOTA7", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"TOTB6", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"TOTB7", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"TOTAB6", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"TOTAB7", Kind::Amount, Display::Amount, -1, nullptr, 0},
    };
    return table;
}

const std::vector<cells::Cell<CF113301>>& cellsF113301() {
    static const std::vector<cells::Cell<CF113301>> table{
        {"NPWP", Kind::Text, Display::Npwp, 0, nullptr, 0},
        {"NmWP", Kind::Text, Display::Text, 1, nullptr, 0},
        {"ALM", Kind::Text, Display::Text, 29, nullptr, 0},
        {"MS_PAJAK", Kind::Count, Display::Whole, 63, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, 64, nullptr, 0},
        {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, 28, nullptr, 0},
        {"NMWPLT", Kind::Text, Display::Text, 4, nullptr, 6},
        {"ALMLT", Kind::Text, Display::Text, 5, nullptr, 7},
        {"NoBukti", Kind::Text, Display::Text, 2, nullptr, 8},
        {"B13", Kind::Amount, Display::Amount, 6, &CF113301::aB13, 14},
        {"B15", Kind::Rate, Display::Rate, 31, &CF113301::aB15, 15},
        {"B16", Kind::Amount, Display::Amount, 7, &CF113301::aB16, 16},
        {"B33", Kind::Amount, Display::Amount, 10, &CF113301::aB33, 17},
        {"B35", Kind::Rate, Display::Rate, 33, &CF113301::aB35, 18},
        {"B36", Kind::Amount, Display::Amount, 11, &CF113301::aB36, 19},
        {"B43", Kind::Amount, Display::Amount, 12, &CF113301::aB43, 20},
        {"B45", Kind::Rate, Display::Rate, 34, &CF113301::aB45, 21},
        {"B46", Kind::Amount, Display::Amount, 13, &CF113301::aB46, 22},
        {"B53", Kind::Amount, Display::Amount, 14, &CF113301::aB53, 23},
        {"B55", Kind::Rate, Display::Rate, 35, &CF113301::aB55, 24},
        {"B56", Kind::Amount, Display::Amount, 15, &CF113301::aB56, 25},
        {"B63", Kind::Amount, Display::Amount, 16, &CF113301::aB63, 28},
        {"B65", Kind::Rate, Display::Rate, 36, &CF113301::aB65, 29},
        {"B66", Kind::Amount, Display::Amount, 17, &CF113301::aB66, 30},
        {"B73", Kind::Amount, Display::Amount, 18, &CF113301::aB73, 31},
        {"B75", Kind::Rate, Display::Rate, 37, &CF113301::aB75, 32},
        {"B76", Kind::Amount, Display::Amount, 19, &CF113301::aB76, 33},
        {"B83", Kind::Amount, Display::Amount, 20, &CF113301::aB83, 37},
        {"B85", Kind::Rate, Display::Rate, 38, &CF113301::aB85, 38},
        {"B86", Kind::Amount, Display::Amount, 21, &CF113301::aB86, 39},
        {"B93", Kind::Amount, Display::Amount, 22, &CF113301::aB93, 40},
        {"B94", Kind::Rate, Display::Rate, 23, &CF113301::aB94, 41},
        {"B95", Kind::Rate, Display::Rate, 39, &CF113301::aB95, 42},
        {"B96", Kind::Amount, Display::Amount, 24, &CF113301::aB96, 43},
        {"JmlB6", Kind::Amount, Display::Amount, 25, nullptr, 51},
        {"INVOICE", Kind::Text, Display::Text, 49, nullptr, 52},
        {"DtP", Kind::Date, Display::Date, -1, nullptr, 9},
        {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 5},
        {"JMLTNGGN1", Kind::Count, Display::Whole, -1, nullptr, 12},
        {"JMLHARIKERJA", Kind::Count, Display::Whole, -1, nullptr, 13},
        {"OPTPTKP1", Kind::Count, Display::Whole, -1, nullptr, 11},
        {"CMB1", Kind::Count, Display::Whole, -1, nullptr, 10},
        {"OPTPTKP6", Kind::Count, Display::Whole, -1, nullptr, 26},
        {"JMLTNGGN6", Kind::Count, Display::Whole, -1, nullptr, 27},
        {"OPTPTKP8", Kind::Count, Display::Whole, -1, nullptr, 34},
        {"JMLTNGGN8", Kind::Count, Display::Whole, -1, nullptr, 35},
        {"CMB8", Kind::Count, Display::Whole, -1, nullptr, 36},
    };
    return table;
}

const std::vector<cells::Cell<CF113302>>& cellsF113302() {
    static const std::vector<cells::Cell<CF113302>> table{
        {"NPWP", Kind::Text, Display::Npwp, -1, nullptr, 0},
        {"NoBukti", Kind::Text, Display::Text, -1, nullptr, 8},
        {"ALM", Kind::Text, Display::Text, -1, nullptr, 0},
        {"NmWP", Kind::Text, Display::Text, -1, nullptr, 0},
        {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 7},
        {"B13", Kind::Amount, Display::Amount, 4, nullptr, 14},
        {"B14", Kind::Rate, Display::Rate, 13, nullptr, 15},
        {"B15", Kind::Amount, Display::Amount, 5, nullptr, 16},
        {"B23", Kind::Amount, Display::Amount, 6, nullptr, 17},
        {"B24", Kind::Rate, Display::Rate, 7, nullptr, 18},
        {"B25", Kind::Amount, Display::Amount, 8, nullptr, 19},
        {"JmlB5", Kind::Amount, Display::Amount, -1, nullptr, 51},
        {"NMWPLT", Kind::Text, Display::Text, -1, nullptr, 6},
        {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 5},
        {"DtP", Kind::Date, Display::Date, -1, nullptr, 9},
        {"INVOICE", Kind::Text, Display::Text, -1, nullptr, 52},
    };
    return table;
}

const std::vector<cells::Cell<CF113308_A, const QVariant&>>& cellsF113308_A() {
    static const std::vector<cells::Cell<CF113308_A, const QVariant&>> table{
        {"NPWP", Kind::Text, Display::Npwp, -1, nullptr, 0},
        {"DtP", Kind::Date, Display::Date, -1, nullptr, 9},
        {"NoBukti", Kind::Text, Display::Text, -1, nullptr, 8},
        {"NmWP", Kind::Text, Display::Text, -1, nullptr, 0},
        {"ALM", Kind::Text, Display::Text, -1, nullptr, 0},
        {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 7},
        {"A52", Kind::Amount, Display::Amount, 16, &CF113308_A::aA52, 28},
        {"A54", Kind::Rate, Display::Rate, 17, &CF113308_A::aA54, 29},
        {"A55", Kind::Amount, Display::Amount, 18, &CF113308_A::aA55, 30},
        {"A62", Kind::Amount, Display::Amount, 19, &CF113308_A::aA62, 31},
        {"A64", Kind::Rate, Display::Rate, 20, &CF113308_A::aA64, 32},
        {"A65", Kind::Amount, Display::Amount, 21, &CF113308_A::aA65, 33},
        {"A72", Kind::Amount, Display::Amount, 22, &CF113308_A::aA72, 37},
        {"A74", Kind::Rate, Display::Rate, 23, &CF113308_A::aA74, 38},
        {"A75", Kind::Amount, Display::Amount, 24, &CF113308_A::aA75, 39},
        {"JMLA5", Kind::Amount, Display::Amount, -1, nullptr, 51},
        {"NMWPLT", Kind::Text, Display::Text, -1, nullptr, 6},
        {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 5},
        {"INVOICE", Kind::Text, Display::Text, -1, nullptr, 52},
    };
    return table;
}

namespace {

// The slips' saves refuse what their cells cannot hold, read from here.
const bool kLimitsRegistered = storedValues::registerCells(QStringLiteral("F113301"), cellsF113301()) &&
                               storedValues::registerCells(QStringLiteral("F113302"), cellsF113302()) &&
                               storedValues::registerCells(QStringLiteral("F113308_A"), cellsF113308_A());

}  // namespace

}  // namespace Family2126
