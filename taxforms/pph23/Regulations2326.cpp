/*
 * Keeps a built-in table of services regulations, each row joining a start date and tag to its
 * services table name, captions and print texts, and picks a row by day, period, tax year or tag.
 * The lookups walk the table from oldest to newest and keep the last row that fits, so they depend
 * on its date order. A Forms value, derived from the return's layout, hides the newest row from
 * the older forms. Results refer to the one static table, so callers can keep them without owning
 * anything.
 */
#include "Regulations2326.h"

#include <array>

namespace services {

namespace {

// The first regulation is dated from the year its number bears: the program
// knows no earlier one, and every earlier day takes it.
// clang-format off
const std::array<Regulation, 4>& table() {
    // Rows must stay in ascending order of their from date, because the lookups let a later match
    // replace an earlier one. A row added out of order would win over a newer regulation.
    static const std::array<Regulation, 4> rows{{
        {.from = QDate(2002, 1, 1), .tag = u'0', .name = "KEP-170/PJ./2002", .table = "JENIS_KOMODITI",
         .services = 37, .numbered = true, .older = true,
         .returnCaption = "Jasa Lain ex. SK Orvenda No. KEP-170/PJ./2002",
         .slipCaption = "Jasa lain ex. SK Orvenda No. KEP-170/PJ./2002 :",
         .listCaption = "Daftar Jasa lain ex. SK Orvenda No. KEP-170/PJ./2002",
         .listButton = "&Daftar Jasa Lain ex. SK Orvenda",
         .attachmentTitle = "DAFTAR LAMPIRAN JASA LAIN ex. SK ORVENDA No. KEP-170/PJ./2002",
         .kindsTitle = "JASA LAIN ex. SK. ORVENDA No. KEP-170/PJ./2002",
         .returnPrint = {"Jasa lain ex. SK. Orvenda", "No. KEP-170/PJ./2002 : ***)"},
         .slipPrint = {"Jasa lain ex. SK Orvenda", "No.KEP 170/PJ/2002:"},
         .settingsCaption = "&Perkiraan Penghasilan Netto Jasa Lain ex. SK. Orvenda No. KEP-170/PJ./2002"},
        {.from = QDate(2007, 1, 1), .tag = u'1', .name = "PER-178/PJ./2006", .table = "REF_JASA_PER178_2006",
         .services = 18, .numbered = true, .older = true,
         .returnCaption = "Jasa Lain ex. PER Orvenda No. PER-178/PJ./2006",
         .slipCaption = "Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :",
         .listCaption = "Daftar Jasa lain ex. PER Orvenda No. PER-178/PJ./2006",
         .listButton = "&Daftar Jasa Lain ex. SK Orvenda",
         .attachmentTitle = "DAFTAR LAMPIRAN JASA LAIN ex. PER ORVENDA No. PER-178/PJ./2006",
         .kindsTitle = "JASA LAIN ex. PER ORVENDA No. PER-178/PJ./2006",
         .returnPrint = {"Jasa lain ex. PER Orvenda", "No. PER-178/PJ./2006 : ***)"},
         .slipPrint = {"Jasa lain ex. PER Orvenda", "No.PER 178/PJ/2006:"},
         .settingsCaption = "&Perkiraan Penghasilan Netto Jasa Lain ex. PER. Orvenda No. PER-178/PJ./2006"},
        {.from = QDate(2007, 4, 9), .tag = u'2', .name = "PER-70/PJ./2007", .table = "REF_JASA_PER70_2007",
         .services = 33, .numbered = false, .older = true,
         .returnCaption = "Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007",
         .slipCaption = "Jasa lain ex. PER Orvenda No. PER-70/PJ./2007 :",
         .listCaption = "Daftar Jasa lain ex. PER Orvenda No. PER-70/PJ./2007",
         .listButton = "&Daftar Jasa Lain ex. SK Orvenda",
         .attachmentTitle = "DAFTAR LAMPIRAN JASA LAIN ex. PER ORVENDA No. PER-70/PJ./2007",
         .kindsTitle = "JASA LAIN ex. PER ORVENDA No. PER-70/PJ./2007",
         .returnPrint = {"Jasa lain ex. PER Orvenda", "No. PER-70/PJ./2007 : ***)"},
         .slipPrint = {"Jasa lain ex. PER Orvenda", "No.PER 70/PJ/2007:"},
         .settingsCaption = "&Perkiraan Penghasilan Netto Jasa Lain ex. PER. Orvenda No. PER-70/PJ./2007"},
        // Its services are written under the digit of the one before, and the
        // 2009 slip window shows a caption of its own.
        {.from = QDate(2009, 1, 1), .tag = u'2', .name = "244/PMK.03/2008", .table = "REF_JASA_PMK244",
         .services = 33, .numbered = false, .older = false,
         .returnCaption = "Jasa Lain",
         .slipCaption = "",
         .listCaption = "Daftar Jasa lain ex. Peraturan Velmara No. 244/PMK.03/2008",
         .listButton = "&Daftar Jasa Lain",
         .attachmentTitle = "DAFTAR LAMPIRAN JASA LAIN ex. PER VELMARA No. 244/PMK.03/2008",
         .kindsTitle = "JASA LAIN ex. PMK VELMARA No. 244/PMK.03/2008",
         .returnPrint = {"", ""},
         .slipPrint = {"", ""},
         .settingsCaption = "&Tarif Jasa Lain ex. PER. Velmara No. 244/PMK.03/2008"},
    }};
    return rows;
}
// clang-format on

bool knows(Forms forms, const Regulation& r) {
    // The older forms see just the rows marked older, so for them the 2008 regulation does not
    // exist and the 2007 ones stay in force after 2009.
    return forms == Forms::All || r.older;
}

}  // namespace

std::span<const Regulation> regulations() {
    return table();
}

Forms formsOf(CodeSets::Layout layout) {
    return layout.isFirst() ? Forms::Older : Forms::All;
}

// The start date itself counts: 8 April 2007 gives PER-178, 9 April 2007 gives PER-70. A day in
// 2010 gives 244/PMK.03/2008 for Forms::All but PER-70 for Forms::Older.
const Regulation& regulationOn(const QDate& day, Forms forms) {
    // Starting from the first row gives an answer for an invalid day as well as for one before
    // 2002.
    const Regulation* found = &table().front();
    for (const Regulation& r : table())
        if (knows(forms, r) && day.isValid() && r.from <= day) found = &r;
    return *found;
}

const Regulation& latest(Forms forms) {
    const Regulation* found = &table().front();
    for (const Regulation& r : table())
        if (knows(forms, r)) found = &r;
    return *found;
}

const Regulation& regulationOfPeriod(int month, int year, Forms forms) {
    // The day within the month decides April 2007: the 9th is the day PER-70 starts, so the whole
    // period takes it, where the 1st would give PER-178. A month outside 1 to 12 makes an invalid
    // date and so yields the first row.
    return regulationOn(QDate(year, month, 9), forms);
}

const Regulation& regulationOfYear(int taxYear, Forms forms) {
    const Regulation* found = nullptr;
    for (const Regulation& r : table()) {
        // Numbered regulations are passed over, which leaves PER-70 and, for Forms::All,
        // 244/PMK.03/2008.
        if (r.numbered || !knows(forms, r)) continue;
        // The first candidate is taken whatever its year, so 2005 gives PER-70; a later one needs
        // its start year reached, so 2008 still gives PER-70 and 2009 the next.
        if (!found || r.from.year() <= taxYear) found = &r;
    }
    // Not null as long as the table holds an unnumbered row that the older forms know.
    return *found;
}

// Tag 2 belongs to two rows, and the tax year tells them apart: 2008 gives PER-70, 2009 gives
// 244/PMK.03/2008. A tag with one row finds it for any year, and an unknown tag gives null, which
// the caller must check.
const Regulation* regulationTagged(QChar tag, int taxYear) {
    const Regulation* found = nullptr;
    for (const Regulation& r : table()) {
        if (r.tag != tag) continue;
        if (!found || r.from.year() <= taxYear) found = &r;
    }
    return found;
}

}  // namespace services
