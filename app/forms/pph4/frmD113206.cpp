/*
 * Sets up the PPh 4(2) slip list by filling a SlipListTable and handing it to the shared
 * SlipListWindow, which gets its texts, columns and callbacks from there. The callbacks receive a
 * slip's form code, and that code decides whether the slip is handled or printed, which window
 * opens for it and which slip class deletes it. The period is read from the shell at the moment a
 * callback runs, not when the table is built. Opening a slip that has variants also writes the
 * variant to the shell for the slip window to find.
 */
#include "forms/pph4/frmD113206.h"

#include "CD113206.h"
#include "Cells4_2.h"
#include "CodeSets.h"
#include "Shell.h"
#include "SlipDocument.h"
#include "mv/MessageService.h"
#include "mv/WindowRegistry.h"

namespace {

using Deleted = SlipListTable::Deleted;

// Widths of the columns, in twips: 15 to a pixel on the screen.
constexpr int px(int twips) {
    // Integer division drops the remainder: 3500 twips give 233 pixels, 600 give exactly 40.
    return twips / 15;
}

// The slip forms of the list with their document kinds.
const QHash<QString, QString>& documentKinds() {
    // The keys are form codes without the "frm" of the window names. A code added here is at once
    // handled in both lists, printable from list A and deleted with its kind. F113311 is absent,
    // as its window returns to frmD113208.
    static const QHash<QString, QString> kinds{{QStringLiteral("F113309"), QStringLiteral("02")},
                                               {QStringLiteral("F113310"), QStringLiteral("03")},
                                               {QStringLiteral("F113312"), QStringLiteral("05")},
                                               {QStringLiteral("F113316"), QStringLiteral("06")},
                                               {QStringLiteral("F113317"), QStringLiteral("07")}};
    return kinds;
}

}  // namespace

const forms::BoxCells& frmD113206::boxCells() {
    // Boxes 0 to 5 show the agent and the period, 6 and 7 the totals of list A, 8 and 9 those of
    // list B. The table's totals and its agent part both go through this map.
    static const forms::BoxCells boxes{
        {0, "NPWP"}, {1, "NMWP"}, {2, "ALM"}, {3, "MS_PAJAK"}, {4, "TH_PAJAK"}, {5, "KD_PEMBETULAN_KE"},
        {6, "A6"},   {7, "A7"},   {8, "B6"},  {9, "B7"},
    };
    return boxes;
}

namespace {

SlipListTable table() {
    SlipListTable t;
    t.objectName = QStringLiteral("frmD113206");
    t.caption = QStringLiteral("DAFTAR BUKTI PEMOTONGAN/PEMUNGUTAN PPh PASAL 4 AYAT (2)");
    t.helpContext = frmD113206::kHelpContext;
    t.article = 4;
    // Each collection's line columns: its payee, the slip's number and date,
    // its gross and its tax; the header's totals of them above each.
    const QStringList fields = cells::fieldsOf(Family4_2::cellsD113206Coll(),
                                               {cells::Kind::Text, cells::Kind::Date, cells::Kind::Amount});
    t.chapters[0].caption = QStringLiteral("A.  PPh Pihak Lain  Yang Dipotong");
    t.chapters[0].listName = QStringLiteral("LvFinal");
    t.chapters[1].caption = QStringLiteral("B.  PPh Yang Dipotong Pihak Lain");
    t.chapters[1].listName = QStringLiteral("LvFinal2");
    // Both lists show the same columns; the loop must run by reference, or the fields would be set
    // on copies.
    for (SlipListTable::Chapter& c : t.chapters) c.fields = fields;
    t.totalsFrom(Family4_2::cellsD113206(), frmD113206::boxCells());
    t.titles = {QStringLiteral("No."),
                QStringLiteral("NPWP / Alamat"),
                QStringLiteral("N a m a "),
                QStringLiteral("Tgl. Potong/Pemungutan"),
                QStringLiteral("No.Bukti"),
                QStringLiteral("Nilai Objek pajak"),
                QStringLiteral("PPh yang dipotong/dipungut")};
    // The first width is already in pixels and so skips `px`.
    t.widths = {24, px(600), px(3500), px(2000), px(1400), px(1400), px(2200), px(2200)};
    t.npwpSeparator = QStringLiteral(" / ");
    t.criteria = {QStringLiteral("Semua Data"), QStringLiteral("N P W P"), QStringLiteral("N a m a"),
                  QStringLiteral("Tanggal Potong"), QStringLiteral("Nomor Bukti")};
    // Agrees with the titles and the criteria above, where the date stands before the slip number.
    t.dateBeforeNumber = true;
    t.unhandledStopsDelete = true;
    t.printCaptions[0] = QStringLiteral("&Bukti Potong/Pungut PPh Pasal 4 (2) Pihak Lain Yang Dipotong");
    t.printCaptions[1] = QStringLiteral("Bu&kti Potong/Pungut PPh Pasal 4 (2) Yang Dipotong Pihak Lain");
    t.printCaptions[2] = QStringLiteral("&Daftar Bukti Potong/Pungut PPh Pasal 4 (2)");
    t.listCode = QStringLiteral("D113206");
    t.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    t.handles = [](int, const QString& code) { return documentKinds().contains(code); };
    // List B prints its rent and construction slips only.
    t.prints = [](int chapter, const QString& code) {
        // `||` binds tighter than `?:`, so both comparisons belong to list B: F113309 prints from
        // list A but not from B.
        return chapter == 0 ? documentKinds().contains(code) : code == u"F113312" || code == u"F113316";
    };
    // F113316 opens frmF113316, so a slip window has to be registered under its form code with
    // this prefix.
    t.windowFor = [](int, const QString& code) { return QStringLiteral("frm") + code; };
    // The slip window opens on the variant stored in the slip.
    t.beforeOpen = [](int, const QString& code, const QString& number) {
        // The other forms leave the variants in the shell as they were.
        if (code != u"F113310" && code != u"F113312" && code != u"F113316") return;
        Shell& sh = shell();
        // F113316 keeps its variant in `gJenisBP2`, the other two share `gJenisBP`. An empty
        // result is stored as 0, so the variant of a slip opened earlier does not linger.
        const std::optional<int> variant =
            CD113206().pGetOptWP(sh.gNPWP, number, sh.period(CodeSets::Article::PPh4_2).month.toInt(), code,
                                 sh.period(CodeSets::Article::PPh4_2).year.toInt(),
                                 sh.period(CodeSets::Article::PPh4_2).correction.toInt());
        (code == u"F113316" ? sh.gJenisBP2 : sh.gJenisBP) = variant.value_or(0);
    };
    // Each slip class takes its list lines and its return amounts with it.
    t.remove = [](int, const QString& code, const QString& number) {
        const Shell& sh = shell();
        std::unique_ptr<SlipDocument> slip = SlipClasses::instance().create(CodeSets::formKey(code));
        // No class is registered for the form's key: the user is told the slip's number and
        // nothing is deleted.
        if (!slip) {
            mv::info(QStringLiteral("Bukti Potong Nomor %1 Tidak Dapat Dihapus").arg(number));
            return Deleted::Failed;
        }
        // The document kind comes from the same map that `handles` consults, and "113" is the tax
        // kind the slip windows pass as well.
        const bool ok = slip->pDel(
            sh.gNPWP, code, documentKinds().value(code), sh.period(CodeSets::Article::PPh4_2).month.toInt(),
            sh.period(CodeSets::Article::PPh4_2).year.toInt(),
            sh.period(CodeSets::Article::PPh4_2).correction.toInt(), number, QStringLiteral("113"));
        return ok ? Deleted::Done : Deleted::Failed;
    };
    // The lines follow the order of `t.chapters`: the first collection fills list A, the second
    // list B.
    t.load = t.loadOf(&CD113206::pGetD113206, [](const CD113206& list) {
        return SlipListTable::Loaded{.header = list.rs4_2Form(),
                                     .lines = {list.rs4_2FormColl1(), list.rs4_2FormColl2()}};
    });
    t.agentFrom(Family4_2::cellsD113206(), frmD113206::boxCells());
    return t;
}

// The slip windows name this list as the one to return to (SlipFamily4_2), so the string must stay
// equal to theirs.
const mv::WindowRegistration kRegistration(QStringLiteral("frmD113206"), [](QWidget* parent) {
    return std::make_unique<frmD113206>(parent);
});

}  // namespace

// Each window builds its own table, while the maps behind it are built once and shared.
frmD113206::frmD113206(QWidget* parent) : SlipListWindow(table(), parent) {}
