#pragma once
// The shorthands a family's column table is written in: where each item of a
// stored document or list line comes from. Columns are counted from 1 as the
// file counts them.

#include "SlipImportItems.h"

namespace SlipImportItems::columns {

using S = Source;

// Profile value i: 0 npwp, 1 name, 2 address.
constexpr Item P(int i) {
    return {S::Profile, i};
}
// Period value i: 0 month, 1 year, 2 correction.
constexpr Item M(int i) {
    return {S::Period, i};
}
constexpr Item C(int n) {
    return {S::Text, n};
}
constexpr Item D(int n) {
    return {S::Date, n};
}
constexpr Item W(int n) {
    return {S::Whole, n};
}
constexpr Item N(int n) {
    return {S::Number, n};
}
constexpr Item F(const char* text) {
    return {S::Fixed, 0, text};
}
// A date column that may be left empty.
constexpr Item E(int n) {
    return {S::OptionalDate, n};
}
// A code column: a number, stored as the file writes it.
constexpr Item K(int n) {
    return {S::Code, n};
}
constexpr Item On(int n) {
    return {S::OptionOn, n};
}
constexpr Item Off(int n) {
    return {S::OptionOff, n};
}
inline constexpr Item kSeq{S::Seq};
inline constexpr Item kGross{S::Gross};

// The table of the slips and list headers.
inline const QString kDoc = QStringLiteral("DS_FORM_INDUK");

}  // namespace SlipImportItems::columns
