#include "forms/pph4/frmF113204_2009.h"

#include "CF113204_2009.h"
#include "CellsF113204.h"
#include "forms/pph4/frmF113204.h"
#include "mv/WindowRegistry.h"

using namespace return4_2;

namespace {

// Registered under its own name beside the older layout, so the caller picks the layout by the
// name it asks for.
const mv::WindowRegistration registration(QStringLiteral("frmF113204_2009"), [](QWidget* parent) {
    return std::make_unique<frmF113204_2009>(parent);
});

const Row kPage1[] = {
    {"1", "Bunga Deposito/Tabungan, Diskonto SBI dan Jasa Giro :", "411128/404", "411128/404"},
    {nullptr, "a. Bunga Deposito/Tabungan", nullptr, nullptr},
    {nullptr, "    -  Yang ditempatkan di DN", nullptr, nullptr, nullptr, "B1a31_2", "B1a41_2", "B1a51_2"},
    {nullptr, "    -  Yang ditempatkan di LN", nullptr, nullptr, nullptr, "B1a32_2", "B1a42_2", "B1a52_2"},
    {nullptr, "b. Diskonto Sertifikat Bank Indonesia", nullptr, nullptr, nullptr, "B1b3_2", "B1b4_2",
     "B1b5_2"},
    {nullptr, "c. Jasa Giro", nullptr, nullptr, nullptr, "B1C3_2", "B1C4_2", "B1C5_2"},
    {"2", "Transaksi Penjualan Saham  :", "411128/406", "411128/406"},
    {nullptr, "a. Saham Pendiri", nullptr, nullptr, nullptr, "B2a3", "B2a4", "B2a5"},
    {nullptr, "b. Bukan Saham Pendiri", nullptr, nullptr, nullptr, "B2b3", "B2b4", "B2b5"},
    {"3", "Bunga/Diskonto Obligasi", "411128/406", "411128/406", nullptr, "B33", "B34", "B35"},
    {"4", "Hadiah Undian", "411128/405", "411128/405", nullptr, "B43", "B44", "B45"},
    {"5", "Persewaan Tanah dan atau Bangunan (Bagi Penyewa sbg. Pemotong Pajak)", "411128/403", "411128/403",
     nullptr, "B53", "B54", "B55"},
    {"6",
     "Persewaan Tanah dan atau Bangunan (bagi WP Yang Bergerak Di Bidang Usaha "
     "Persewaan Atas Tanah dan/atau "
     "Bangunan) :",
     "411128/403", "411128/403"},
    {nullptr, "a. PPh yang disetor sendiri", nullptr, nullptr, nullptr, "B6a3", "B6a4", "B6a5"},
    {nullptr, "b. PPh yang dipotong oleh pihak lain", nullptr, nullptr, nullptr, "B6b3", "B6b4", "B6b5"},
    {"7", "Penyerahan Jasa Konstruksi (Bagi Penerima Jasa sbg. Pemotong Pajak)", "411128/409", "411128/409"},
    {nullptr, "a. Perencanaan Konstruksi", nullptr, nullptr, nullptr, "B7A3", "B7A4", "B7A5"},
    {nullptr, "b. Pelaksanaan Konstruksi", nullptr, nullptr, nullptr, "B7B3", "B7B4", "B7B5"},
    {nullptr, "c. Pengawasan Konstruksi", nullptr, nullptr, nullptr, "B7C3", "B7C4", "B7C5"},
};

const Row kPage2[] = {
    {"8",
     "Penyerahan Jasa Konstruksi (bagi Wajib Pajak pengusaha jasa konstruksi) "
     ":",
     "411128/409", "411128/409"},
    {nullptr, "a.   Perencanaan Konstruksi", nullptr, nullptr},
    {nullptr, "      1). PPh yang disetor sendiri", nullptr, nullptr, nullptr, "B8A31", "B8A41", "B8A51"},
    {nullptr, "      2). PPh yang dipotong oleh pihak lain", nullptr, nullptr, nullptr, "B8A32", "B8A42",
     "B8A52"},
    {nullptr, "b.   Pelaksanaan Konstruksi", nullptr, nullptr},
    {nullptr, "      1). PPh yang disetor sendiri", nullptr, nullptr, nullptr, "B8B31", "B8B41", "B8B51"},
    {nullptr, "      2). PPh yang dipotong oleh pihak lain", nullptr, nullptr, nullptr, "B8B32", "B8B42",
     "B8B52"},
    {nullptr, "c.   Pengawasan Konstruksi", nullptr, nullptr},
    {nullptr, "      1). PPh yang disetor sendiri", nullptr, nullptr, nullptr, "B8C31", "B8C41", "B8C51"},
    {nullptr, "      2). PPh yang dipotong oleh pihak lain", nullptr, nullptr, nullptr, "B8C32", "B8C42",
     "B8C52"},
    {"9", "Penghasilan Tertentu Lainnya", nullptr, nullptr},
    {nullptr, "a.", nullptr, nullptr, "B9A2", "B9A3", "B9A4", "B9A5"},
    {nullptr, "b.", nullptr, nullptr, "B9B2", "B9B3", "B9B4", "B9B5"},
    {nullptr, "c.", nullptr, nullptr, "B9C2", "B9C3", "B9C4", "B9C5"},
};

// Every box of the pages and where Enter goes after an accepted value. The rates of lines 2 to 7 skip the
// shown amounts; the total hands the walk on to the ticks.
const Walk kWalk[] = {
    {"B1a31_2", "B1a41_2"}, {"B1a41_2", "B1a51_2"}, {"B1a51_2", "B1a32_2"}, {"B1a32_2", "B1a42_2"},
    {"B1a42_2", "B1a52_2"}, {"B1a52_2", "B1b3_2"},  {"B1b3_2", "B1b4_2"},   {"B1b4_2", "B1b5_2"},
    {"B1b5_2", "B1C3_2"},   {"B1C3_2", "B1C4_2"},   {"B1C4_2", "B1C5_2"},   {"B1C5_2", "B2a3"},
    {"B2a3", "B2a4"},       {"B2a4", "B2a5"},       {"B2a5", "B2b3"},       {"B2b3", "B2b4"},
    {"B2b4", "B34"},        {"B2b5", "B33"},        {"B33", "B34"},         {"B34", "B44"},
    {"B35", "B43"},         {"B43", "B44"},         {"B44", "B54"},         {"B45", "B53"},
    {"B53", "B54"},         {"B54", "B6a4"},        {"B55", "B6a3"},        {"B6a3", "B6a4"},
    {"B6a4", "B6b4"},       {"B6a5", "B6b3"},       {"B6b3", "B6b4"},       {"B6b4", "B7A4"},
    {"B6b5", "B7A3"},       {"B7A3", "B7A4"},       {"B7A4", "B7B4"},       {"B7A5", "B7B3"},
    {"B7B3", "B7B4"},       {"B7B4", "B7C4"},       {"B7B5", "B7C3"},       {"B7C3", "B7C4"},
    {"B7C4", "B7C5"},       {"B7C5", kStays},       {"B8A31", "B8A41"},     {"B8A41", "B8A51"},
    {"B8A51", "B8A32"},     {"B8A32", "B8A42"},     {"B8A42", "B8A52"},     {"B8A52", "B8B31"},
    {"B8B31", "B8B41"},     {"B8B41", "B8B51"},     {"B8B51", "B8B32"},     {"B8B32", "B8B42"},
    {"B8B42", "B8B52"},     {"B8B52", "B8C31"},     {"B8C31", "B8C41"},     {"B8C41", "B8C51"},
    {"B8C51", "B8C32"},     {"B8C32", "B8C42"},     {"B8C42", "B8C52"},     {"B8C52", "B9A2"},
    {"B9A2", "B9A3"},       {"B9A3", "B9A4"},       {"B9A4", "B9A5"},       {"B9A5", "B9B2"},
    {"B9B2", "B9B3"},       {"B9B3", "B9B4"},       {"B9B4", "B9B5"},       {"B9B5", "B9C2"},
    {"B9C2", "B9C3"},       {"B9C3", "B9C4"},       {"B9C4", "B9C5"},       {"B9C5", "JmlB5"},
    {"JmlB5", kCheck1},
};

// No entry has a unit word, since this layout shows no counts; the first two still name the kind
// of document attached. The cells CHKC3, CHKC5 and CHKC6 of the older layout have no tick here.
const Tick kTicks[] = {
    {"Check1", "Surat Setoran Pajak (SSP) lembar ke-3.", nullptr, "CHKC1", cells::Attached::Payments},
    {"Check4", "Daftar Bukti Pemotongan PPh Final Pasal 4 ayat (2).", nullptr, "CHKC4",
     cells::Attached::Slips},
    {"Check2", "Surat Kuasa Khusus.", nullptr, "CHKC2"},
};

// The bases the window types: lines 1, 8 and 9; those of lines 2 to 7
// come from the documents.
const char* const kTypedBases[] = {"B1a31_2", "B1a32_2", "B1b3_2", "B1C3_2", "B8A31", "B8A32", "B8B31",
                                   "B8B32",   "B8C31",   "B8C32",  "B9A3",   "B9B3",  "B9C3"};

// Same positional order as in the older window, but with a second page, both flags set and a list
// of typed bases at the end. It is filled during static initialisation and calls boxCells(), which
// in turn calls the older window's function in another source file. That works in whatever order
// the files are initialised, because both maps are local statics built on first use.
const Tables kTables{"frmF113204_2009",
                     kPage1,
                     kPage2,
                     kWalk,
                     kTicks,
                     "txtTerbilang2",
                     "B1a41_2",
                     true,
                     true,
                     Family4_2::cellsF113204_2009().cells,
                     frmF113204_2009::boxCells(),
                     kTypedBases};

using R = CF113204_2009;

}  // namespace

// The older window's boxes without the older lines 1, 7 and 8 and the
// counts, which this layout keeps in the record and shows nowhere; the
// period, the correction and the total in boxes of their own, and the
// boxes of this layout's own lines.
const forms::BoxCells& frmF113204_2009::boxCells() {
    // The order of the three steps matters. Removing 20 cells frees boxes 3 to 13 and 36 to 44,
    // and moving four more frees 45, 51, 63 and 64. Only then can the new cells take those
    // numbers: JmlB5 goes from 45 to 75 and B8A31 gets 45, while the correction goes from 51 to
    // 510 and B8B31 gets 51. Boxes 0 to 2 and 15 to 35 stay as the older map has them, so a change
    // to them there applies here too.
    static const forms::BoxCells boxes =
        frmF113204::boxCells()
            .without({"B1a31", "B1a41", "B1a51", "B1a32", "B1a42", "B1a52", "B1b3", "B1b4", "B1b5", "B73",
                      "B74",   "B75",   "B8a3",  "B8a4",  "B8a5",  "B8b3",  "B8b4", "B8b5", "C1",   "C4"})
            .moved({{510, "KD_PEMBETULAN_KE"}, {630, "MS_PAJAK"}, {640, "TH_PAJAK"}, {75, "JmlB5"}})
            .with({
                {3, "B1a31_2"}, {4, "B1a41_2"}, {5, "B1a51_2"}, {6, "B1a32_2"}, {7, "B1a42_2"},
                {8, "B1a52_2"}, {9, "B1b3_2"},  {10, "B1b4_2"}, {11, "B1b5_2"}, {12, "B1C3_2"},
                {13, "B1C4_2"}, {14, "B1C5_2"}, {36, "B7A3"},   {37, "B7A4"},   {38, "B7A5"},
                {39, "B7B3"},   {40, "B7B4"},   {41, "B7B5"},   {42, "B7C3"},   {43, "B7C4"},
                {44, "B7C5"},   {45, "B8A31"},  {46, "B8A41"},  {47, "B8A51"},  {48, "B8A32"},
                {49, "B8A42"},  {50, "B8A52"},  {51, "B8B31"},  {52, "B8B41"},  {53, "B8B51"},
                {54, "B8B32"},  {55, "B8B42"},  {56, "B8B52"},  {57, "B8C31"},  {58, "B8C41"},
                {59, "B8C51"},  {60, "B8C32"},  {61, "B8C42"},  {62, "B8C52"},  {63, "B9A2"},
                {64, "B9A3"},   {65, "B9A4"},   {66, "B9A5"},   {67, "B9B2"},   {68, "B9B3"},
                {69, "B9B4"},   {70, "B9B5"},   {71, "B9C2"},   {72, "B9C3"},   {73, "B9C4"},
                {74, "B9C5"},
            });
    return boxes;
}

// Adds nothing to the base class but the table set; a change to this layout's lines, walk or ticks
// belongs in the tables above.
frmF113204_2009::frmF113204_2009(QWidget* parent) : ReturnWindow4_2(kTables, parent) {}

// R stands for CF113204_2009 here. The older window's source uses the same alias for its own
// class, which does not clash because each is confined to its file's unnamed namespace. The caller
// owns the returned object.
std::unique_ptr<ReturnAccess> frmF113204_2009::newReturn() const {
    return std::make_unique<ReturnAccessOf<R>>();
}
