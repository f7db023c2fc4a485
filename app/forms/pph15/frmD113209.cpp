#include "forms/pph15/frmD113209.h"

#include "Boxes15.h"
#include "CD113209.h"
#include "CF113313.h"
#include "CF113314.h"
#include "CFPPh24.h"
#include "Cells15.h"
#include "Family15.h"
#include "Shell.h"
#include "cf113315.h"
#include "mv/WindowRegistry.h"

namespace {

using Deleted = SlipListTable::Deleted;
using Column = SlipListTable::Column;

// The box of a list header's cell (the window's map).
QString boxOf(const char* cell) {
    const int box = boxes15::slipListHeader().boxOf(QString::fromLatin1(cell));
    Q_ASSERT(box >= 0);
    return QStringLiteral("txtfld_%1").arg(box);
}

// How a column shows its line cell; the cell is the window's map's, by
// column, and its kind the chapter's line table's.
struct ColumnLook {
    const char* title;
    int width;
    bool sorts;
};

QList<Column> columnsOf(int chapter, std::initializer_list<ColumnLook> looks) {
    const cells::Table& lines = Family15::cellsD113209Lines(chapter);
    const forms::BoxCells& columns = boxes15::slipListColumns(chapter);
    QList<Column> out;
    for (const ColumnLook& look : looks) {
        const cells::Cell* cell = cells::cellNamed(lines, columns.cellAt(int(out.size())));
        Q_ASSERT(cell);
        const Column::Kind kind = cell->display == cells::Display::Npwp     ? Column::Npwp
                                  : cell->display == cells::Display::Amount ? Column::Amount
                                                                            : Column::Text;
        out.push_back({QString::fromLatin1(look.title), cell->field(), kind, look.width, look.sorts});
    }
    return out;
}

int month() {
    return shell().period(CodeSets::Article::PPh15).month.trimmed().toInt();
}
int year() {
    return shell().period(CodeSets::Article::PPh15).year.trimmed().toInt();
}
int correction() {
    return shell().period(CodeSets::Article::PPh15).correction.trimmed().toInt();
}

bool isSlip(const QString& code) {
    return code == Family15::kDomesticShippingSlip || code == Family15::kForeignShippingSlip ||
           code == Family15::kDomesticAirlineSlip;
}

// A stored slip of the chapter goes with its list line, then the list's
// totals and the return follow it.
template <class Slip, typename Delete>
Deleted removeSlip(const QString& kind, Delete del, const QString& code, const QString& number, int chapter) {
    const Shell& sh = shell();
    Slip slip;
    const QString taxKind = Family15::taxKind();
    const bool ok =
        (slip.*del)(sh.gNPWP, code, kind, month(), year(), correction(), number, taxKind, chapter) &&
        slip.pUpdAfterDelete(sh.gNPWP, code, kind, month(), year(), correction(), number, taxKind);
    return ok ? Deleted::Done : Deleted::Failed;
}

SlipListTable table() {
    SlipListTable t;
    t.objectName = QStringLiteral("frmD113209");
    t.caption = QStringLiteral("DAFTAR BUKTI PEMOTONGAN PPh PASAL 15");
    t.helpContext = frmD113209::kHelpContext;
    t.article = Family15::article();
    t.chapterCount = 3;
    t.tabCaptions[0] = QStringLiteral("PPh Pasal 15");
    t.tabCaptions[1] = QStringLiteral("Perhitungan PPh Pasal 24");
    t.agentTitle = QStringLiteral("Pemotong PPh Pasal 15/Penerima atau Yang Memperoleh Imbalan:");
    const std::initializer_list<ColumnLook> slipColumns{{"NPWP", 200, true},
                                                        {"Nama", 361, true},
                                                        {"Jml Bruto Imbalan (Rp.)", 137, false},
                                                        {"PPh yang dipotong (Rp.)", 135, false}};
    const QStringList slipCriteria{QStringLiteral("Semua Data"), QStringLiteral("N P W P"),
                                   QStringLiteral("N a m a")};
    // Each chapter's totals, the header's cells, in their boxes.
    const struct {
        const char* caption;
        const char* list;
        const char* gross;
        const char* tax;
        const char* search;
        const char* button;
    } slips[] = {{"PPh yang dipotong pihak lain:", "lvPPh", "I4A", "I5A", "LvPPh", "T&ampilkan"},
                 {"PPh pihak lain yang dipotong:", "lvPPhLain", "I4B", "I5B", "LvPPhLain", "Ta&mpilkan"}};
    for (int i = 0; i < 2; ++i) {
        SlipListTable::Chapter& c = t.chapters[i];
        SlipListTable::ChapterOwn& own = t.own[i];
        c.caption = QString::fromLatin1(slips[i].caption);
        c.listName = QString::fromLatin1(slips[i].list);
        c.grossField = QString::fromLatin1(slips[i].gross);
        c.grossBox = boxOf(slips[i].gross);
        c.taxField = QString::fromLatin1(slips[i].tax);
        c.taxBox = boxOf(slips[i].tax);
        c.fields = {QString(), QString(), QString(), QStringLiteral("NoBukti")};
        own.columns = columnsOf(i, slipColumns);
        own.criteria = slipCriteria;
        own.searched = {0, 1};
        own.searchName = QString::fromLatin1(slips[i].search);
        own.searchCaption = QString::fromLatin1(slips[i].button);
    }
    SlipListTable::Chapter& c = t.chapters[2];
    SlipListTable::ChapterOwn& own = t.own[2];
    c.caption = QString();
    c.listName = QStringLiteral("lvPPh24");
    c.fields = {QString(), QString(), QString(), QStringLiteral("SEQ")};
    own.columns = columnsOf(Family15::kPPh24Chapter, {{"Negara Sumber Penghasilan", 353, true},
                                                      {"Jumlah Bruto (Rp.)", 163, false},
                                                      {"Pajak Terutang di LN (Rp.)", 170, false},
                                                      {"PPh Pasal 24 (Rp.)", 157, false}});
    own.criteria = {QStringLiteral("Semua Data"), QStringLiteral("Negara Sumber Penghasilan")};
    own.searched = {0};
    own.tab = 1;
    const auto total = [](const char* caption, const char* cell) -> SlipListTable::Total {
        return {QString::fromLatin1(caption), QString::fromLatin1(cell), boxOf(cell)};
    };
    own.ownTotals = {total("Total Jumlah Bruto", "II3"), total("Total Pajak Terutang", "II4"),
                     total("Total PPh Pasal 24", "II5")};
    own.controlSuffix = QStringLiteral("24");
    own.searchName = QStringLiteral("LvPPh24");
    own.searchCaption = QStringLiteral("Tamp&ilkan");
    own.filterNames[0] = QStringLiteral("Check5");
    own.filterNames[1] = QStringLiteral("Check6");
    own.filterNames[2] = QStringLiteral("Text10");
    own.filterNames[3] = QStringLiteral("Text11");
    t.newWindow = QStringLiteral("frmPPhPs24");
    t.newButton = QStringLiteral("cmdNewPPh24");
    t.newForm = QString(Family15::kPPh24Entry);
    t.editButton = QStringLiteral("cmdUpdate");
    t.deleteButton = QStringLiteral("cmdDelete");
    t.criteria = slipCriteria;
    t.printCaptions[0] = QStringLiteral("&PPh Yang Dipotong Pihak Lain");
    t.printCaptions[1] = QStringLiteral("PP&h Pihak Lain Yang Dipotong");
    t.printCaptions[2] = QStringLiteral("PPh Pa&sal 24 Yang Diperhitungkan");
    t.printCaptions[3] = QStringLiteral("&Daftar Bukti Pemotongan PPh Ps. 15");
    const QStringList slipCodes{QString(Family15::kDomesticShippingSlip),
                                QString(Family15::kForeignShippingSlip),
                                QString(Family15::kDomesticAirlineSlip)};
    t.printCodes[0] = slipCodes;
    t.printCodes[1] = slipCodes;
    // No printout holds a single PPh 24 entry: the entries print in the list.
    t.printCodes[2] = {QString(Family15::kPPh24Entry)};
    t.printCodes[3] = {QString(Family15::kSlipListForm)};
    t.listCode = QString(Family15::kSlipListForm);
    t.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    t.handles = [](int chapter, const QString& code) {
        return chapter == Family15::kPPh24Chapter ? code == Family15::kPPh24Entry : isSlip(code);
    };
    t.windowFor = [](int, const QString& code) {
        return code == Family15::kPPh24Entry ? QStringLiteral("frmPPhPs24") : QStringLiteral("frm") + code;
    };
    t.beforeOpen = [](int, const QString& code, const QString& number) {
        if (code != Family15::kDomesticShippingSlip && code != Family15::kForeignShippingSlip) return;
        Shell& sh = shell();
        const std::optional<int> variant =
            CD113209().pGetOptWP(sh.gNPWP, number, month(), code, year(), correction());
        (code == Family15::kForeignShippingSlip ? sh.gJenisBP2 : sh.gJenisBP) = variant.value_or(0);
    };
    t.remove = [](int chapter, const QString& code, const QString& number) {
        if (code == Family15::kPPh24Entry) {
            const Shell& sh = shell();
            CFPPh24 entry;
            return entry.pDelete(sh.gNPWP, code, QStringLiteral("05"), month(), year(), correction(), number,
                                 Family15::taxKind())
                       ? Deleted::Done
                       : Deleted::Failed;
        }
        if (code == Family15::kDomesticShippingSlip)
            return removeSlip<CF113313>(QStringLiteral("02"), &CF113313::pDeleteF113313, code, number,
                                        chapter);
        if (code == Family15::kForeignShippingSlip)
            return removeSlip<CF113314>(QStringLiteral("03"), &CF113314::pDeleteF113314, code, number,
                                        chapter);
        return removeSlip<cf113315>(QStringLiteral("04"), &cf113315::pDeleteF113315, code, number, chapter);
    };
    t.load = [] {
        const Shell& sh = shell();
        SlipListTable::Loaded out;
        CD113209 list;
        out.ok = list.pGetD113209(sh.gNPWP, month(), year(), correction());
        if (out.ok) {
            out.header = list.rs15Form();
            out.lines[0] = list.rs15FormColl1();
            out.lines[1] = list.rs15FormColl2();
            out.lines[2] = list.rs15FormColl3();
        }
        return out;
    };
    // The agent's NPWP, month, year, correction, name and address.
    t.agentFrom(Family15::cellsD113209(), boxes15::slipListHeader());
    return t;
}

const mv::WindowRegistration kRegistration(QStringLiteral("frmD113209"), [](QWidget* parent) {
    return std::make_unique<frmD113209>(parent);
});

}  // namespace

frmD113209::frmD113209(QWidget* parent) : SlipListWindow(table(), parent) {}
