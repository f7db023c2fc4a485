/*
 * Describes the list window of the article 22 slips as one filled-in SlipListTable, which the
 * constructor hands to SlipListWindow; the window's behaviour beyond that table lies in the base
 * class. The table carries texts, widths and box mappings as plain data, and loading, deleting and
 * choosing a slip window as callbacks. The callbacks capture nothing: load and remove read the
 * taxpayer number and the article 22 period from shell() each time they run, so they follow the
 * shell's current values rather than those at opening.
 */
#include "forms/pph22/frmD113204.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>

#include "CF113303.h"
#include "CF113304.h"
#include "CF113305.h"
#include "Cells22.h"
#include "Shell.h"
#include "cd113204.h"
#include "mv/WindowRegistry.h"

namespace {

using Deleted = SlipListTable::Deleted;

// Widths of the columns, in twips: 15 to a pixel on the screen.
constexpr int px(int twips) {
    // Integer division drops the remainder, so px(500) gives 33 pixels, not 33.3.
    return twips / 15;
}

// The one list of slip forms, shared by the printing codes and by the test of which codes this
// window handles. A form added here also needs its own branch in the remove callback.
const QStringList& slipForms() {
    static const QStringList forms{QStringLiteral("F113303"), QStringLiteral("F113304"),
                                   QStringLiteral("F113305")};
    return forms;
}

// The cells of the list's columns, in their order.
QStringList lineColumns() {
    QStringList out;
    for (const char* cell : Family22::slipListColumns()) out << QString::fromLatin1(cell);
    return out;
}

// The header's boxes and the cells they show: the totals, the agent and
// the period.
const forms::BoxCells kBoxes{
    {0, "TotObjPPh22"}, {1, "TotPPh22"}, {6, "NPWP"},     {7, "NmWP"},
    {4, "ALM"},         {2, "MS_PAJAK"}, {3, "TH_PAJAK"}, {28, "KD_PEMBETULAN_KE"},
};

// Each slip class takes its list line, the list totals and its return
// amounts with it, inside the delete's action.
template <typename Slip>
Deleted removeSlip(bool (Slip::*remove)(const QString&, const QString&, const QString&, int, int, int,
                                        const QString&, const QString&),
                   const QString& form, const char* kind, const QString& number) {
    // Slip is deduced from the member pointer, so one body serves the three slip classes as long
    // as their delete methods share this signature. A fresh object is used for each slip, and a
    // false result becomes Deleted::Failed.
    const Shell& sh = shell();
    Slip slip;
    const bool ok = (slip.*remove)(
        sh.gNPWP, form, QString::fromLatin1(kind), sh.period(CodeSets::Article::PPh22).month.toInt(),
        sh.period(CodeSets::Article::PPh22).year.toInt(),
        sh.period(CodeSets::Article::PPh22).correction.toInt(), number, QStringLiteral("112"));
    return ok ? Deleted::Done : Deleted::Failed;
}

SlipListTable table() {
    SlipListTable t;
    t.objectName = QStringLiteral("frmD113204");
    t.caption = QStringLiteral("DAFTAR BUKTI PEMUNGUTAN PAJAK PENGHASILAN PASAL 22");
    t.helpContext = frmD113204::kHelpContext;
    t.article = 22;
    t.chapterCount = 1;
    t.chapters[0].listName = QStringLiteral("lvFinal");
    t.chapters[0].fields = lineColumns();
    t.totalsFrom(Family22::cellsD113204(), kBoxes);
    t.titles = {QStringLiteral("No."),
                QStringLiteral("NPWP / Alamat WP"),
                QStringLiteral("Nama Wajib Pajak"),
                QStringLiteral("No. Bukti "),
                QStringLiteral("Tgl Pungut"),
                QStringLiteral("Jumlah Obyek PPh Ps 22 (Rp.)"),
                QStringLiteral("PPh Ps 22 yang dipungut (Rp).")};
    // The slip number whole: an import slip's number ("PIB-0001/03/2009") is
    // wider than the number column was drawn for.
    const QFontMetrics fm(QApplication::font());
    const int number = fm.horizontalAdvance(QStringLiteral("PIB-0001/03/2009")) + 4 * fm.averageCharWidth();
    // The first width is already in pixels, the others are converted from twips. The number column
    // keeps px(1700), 113 pixels, as its minimum, so a small font cannot narrow it below that.
    t.widths = {24, px(500), px(4000), px(2500), std::max(px(1700), number), px(1200), px(2100), px(2000)};
    t.criteria = {QStringLiteral("Semua Data"), QStringLiteral("N P W P"), QStringLiteral("Nama WP"),
                  QStringLiteral("Alamat WP"), QStringLiteral("Nomor Bukti")};
    t.printCaptions[1] = QStringLiteral("Bukti Pemungutan Pajak Penghasilan Pasal 22");
    t.printCaptions[2] = QStringLiteral("Daftar Bukti Pemungutan Pajak Penghasilan Pasal 22");
    t.listCode = QStringLiteral("D113204");
    t.printCodes[1] = slipForms();
    // Reads listCode, so it has to come after the assignment above; earlier it would store an
    // empty code.
    t.printCodes[2] = {t.listCode};
    t.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    t.agentTitle = QStringLiteral("Pemungut Pajak :");
    t.handles = [](int, const QString& code) { return slipForms().contains(code); };
    // The slip windows are found by name: "frmF113303" for an import slip.
    t.windowFor = [](int, const QString& code) { return QStringLiteral("frm") + code; };
    t.remove = [](int, const QString& code, const QString& number) {
        if (code == u"F113303") return removeSlip(&CF113303::pDeleteF113303, code, "02", number);
        if (code == u"F113304") return removeSlip(&CF113304::pDeleteF113304, code, "03", number);
        // Any code other than the first two lands here and is deleted as F113305 with kind "04",
        // so callers must pass only codes that handles accepts.
        return removeSlip(&CF113305::pDeleteF113305, code, "04", number);
    };
    t.load = [] {
        const Shell& sh = shell();
        SlipListTable::Loaded out;
        cd113204 list;
        out.ok = list.pGetD113204(sh.gNPWP, sh.period(CodeSets::Article::PPh22).month.toInt(),
                                  sh.period(CodeSets::Article::PPh22).year,
                                  sh.period(CodeSets::Article::PPh22).correction);
        // On a failed read the header and lines stay empty and ok is false. Only index 0 is filled
        // because the table has a single chapter.
        if (out.ok) {
            out.header = list.rs22Form();
            out.lines[0] = list.rs22FormColl1();
        }
        return out;
    };
    t.agentFrom(Family22::cellsD113204(), kBoxes);
    return t;
}

// Registered during static initialisation, but the table is built only when the factory runs,
// which matters because it measures text in the application's font.
const mv::WindowRegistration kRegistration(QStringLiteral("frmD113204"), [](QWidget* parent) {
    return std::make_unique<frmD113204>(parent);
});

}  // namespace

// Returns a reference to the constant the table itself is built from, so a caller sees the same
// box-to-cell mapping as the window.
const forms::BoxCells& frmD113204::boxes() {
    return kBoxes;
}

frmD113204::frmD113204(QWidget* parent) : SlipListWindow(table(), parent) {}
