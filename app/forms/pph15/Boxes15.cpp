/*
 * Holds, for each PPh 15 window, which numbered box shows which cell of the form. Every map is a
 * static built at the first call and handed out by reference, so callers may keep the reference,
 * as the slip window's checks do after its row is built. The two self-paid entries extend one
 * common map, and the slip row and list columns are chosen by form or chapter.
 */
#include "Boxes15.h"

#include "Family15.h"

namespace boxes15 {

using forms::BoxCells;

// Any form other than the domestic airline slip gets the shipping boxes, so a new form with other
// numbers needs a case here.
const BoxCells& slipRow(QStringView form) {
    static const BoxCells shipping{{6, "JMLBRUTO"}, {7, "Tarif"}, {8, "PPHDIPTG"}};
    static const BoxCells airline{{4, "JMLBRUTO"}, {5, "Tarif"}, {6, "PPHDIPTG"}};
    return form == Family15::kDomesticAirlineSlip ? airline : shipping;
}

const BoxCells& slipReturn() {
    // Boxes 0, 30 and 34 have no cell here.
    static const BoxCells boxes{
        {2, "NPWP"},     {3, "NmWP"},      {4, "ALM"},
        {1, "MS_PAJAK"}, {33, "TH_PAJAK"}, {35, "KD_PEMBETULAN_KE"},
        {5, "B13"},      {6, "B14"},       {7, "B15"},
        {8, "B2a3"},     {9, "B2a4"},      {10, "B2A5"},
        {11, "B2b3"},    {12, "B2b4"},     {13, "B2B5"},
        {14, "B2C5"},    {15, "B2D5"},     {16, "B2D1"},
        {17, "B33"},     {18, "B34"},      {19, "B35"},
        {20, "B4a3"},    {21, "B4a4"},     {22, "B4a5"},
        {23, "B4b3"},    {24, "B4b4"},     {25, "B4b5"},
        {26, "B53"},     {27, "B54"},      {28, "B55"},
        {29, "JmlB5"},   {31, "C1"},       {32, "C4"},
    };
    return boxes;
}

const BoxCells& pph24Entry() {
    static const BoxCells boxes{
        {0, "NPWP"},     {1, "NmWP"},     {2, "ALMP"},
        {3, "MS_PAJAK"}, {4, "TH_PAJAK"}, {5, "KD_PEMBETULAN_KE"},
        {6, "NegSP"},    {7, "JmlBruto"}, {8, "JmlPjkLN"},
        {12, "PPh24"},   {14, "INVOICE"},
    };
    return boxes;
}

const BoxCells& slipListHeader() {
    static const BoxCells boxes{
        {0, "NPWP"}, {8, "NmWP"}, {9, "ALM"}, {63, "MS_PAJAK"}, {64, "TH_PAJAK"}, {17, "KD_PEMBETULAN_KE"},
        {1, "I4A"},  {2, "I5A"},  {3, "I4B"}, {4, "I5B"},       {5, "II3"},       {6, "II4"},
        {7, "II5"},
    };
    return boxes;
}

// The same column means different cells: JmlBruto is column 2 for slips but column 1 for the PPh
// 24 credits. Every chapter but kPPh24Chapter gets the slip columns.
const BoxCells& slipListColumns(int chapter) {
    static const BoxCells slips{{0, "NPWPdetails"}, {1, "Nmdetails"}, {2, "JmlBruto"}, {3, "PPhDiptg"}};
    static const BoxCells credits{{0, "NegSP"}, {1, "JmlBruto"}, {2, "JmlPjkLN"}, {3, "PPh24"}};
    return chapter == Family15::kPPh24Chapter ? credits : slips;
}

namespace {

// The taxpayer, the period, the NTPP and the remark, where the shared
// entry window shows them.
const BoxCells& selfPaidEntry() {
    static const BoxCells boxes{{33, "NPWP"},     {32, "NMWP"},      {35, "ALM"},
                                {26, "MS_PAJAK"}, {27, "TH_PAJAK"},  {28, "KD_PEMBETULAN_KE"},
                                {0, "NTTP"},      {13, "KETERANGAN"}};
    return boxes;
}

}  // namespace

// Adds its two amounts to the common boxes. Box 6 is the tax in both self-paid entries, but under
// the name PPH here and JMLPPH in the trade office's.
const BoxCells& foreignFeesEntry() {
    static const BoxCells boxes = selfPaidEntry().with({{4, "JMLBRUTO"}, {6, "PPH"}});
    return boxes;
}

// The importer's name and address stand in the counterparty's boxes; its
// NPWP has a box of its own kind (mskNPWPLT).
const BoxCells& tradeOfficeEntry() {
    static const BoxCells boxes =
        selfPaidEntry().with({{2, "NMWPLT"}, {3, "ALMLT"}, {4, "JMLPHSL"}, {6, "JMLPPH"}});
    return boxes;
}

}  // namespace boxes15
