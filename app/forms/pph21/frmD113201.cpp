/*
 * Describes the slip list window as data and hands it to the shared SlipListWindow, which does the
 * work. The description holds the captions, the two chapters with their total boxes and line
 * columns, and the callbacks for loading, deleting, opening a slip and laying out the bottom row.
 * Cell names come from Family2126, so boxes and record fields are tied together there and not by
 * literals here. Chapters are known by position: index 0 is A and index 1 is B in the chapter
 * table, in the callbacks and in the loaded lines alike.
 */
#include "forms/pph21/frmD113201.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "CD113201.h"
#include "CF113301.h"
#include "CF113302.h"
#include "CF113308_A.h"
#include "Cells2126.h"
#include "Family2126.h"
#include "Shell.h"
#include "mv/WindowRegistry.h"

namespace {

using Format = mv::RecordBinding::Format;

SlipListTable table() {
    SlipListTable t;
    t.objectName = QStringLiteral("frmD113201");
    t.caption = QStringLiteral("DAFTAR BUKTI PEMOTONGAN PPH PASAL 21 DAN ATAU PASAL 26");
    t.helpContext = frmD113201::kHelpContext;
    t.article = 21;
    // Each chapter's gross and tax totals, and the line's columns: the
    // payee, the slip's number and date, its gross and its tax.
    const Family2126::ListTotals& totals = Family2126::listTotals();
    const auto chapter = [&](int c, const char* caption, const char* listName, const char* grossBox,
                             const char* taxBox) {
        // Position 0 of a chapter's totals is paired with the gross box and position 1 with the
        // tax box, so swapping the entries in listTotals would swap the two sums on screen.
        return SlipListTable::Chapter{
            QString::fromLatin1(caption),
            QString::fromLatin1(listName),
            QString::fromLatin1(totals.chapters[size_t(c)].at(0).total),
            QString::fromLatin1(grossBox),
            QString::fromLatin1(totals.chapters[size_t(c)].at(1).total),
            QString::fromLatin1(taxBox),
            cells::fieldsOf(Family2126::cellsD113201Line(c),
                            {cells::Kind::Text, cells::Kind::Date, cells::Kind::Amount})};
    };
    t.chapters[0] = chapter(Family2126::kChapterA, "A. Tidak Final", "lvFinal", "txtTotA6", "txtTotA7");
    t.chapters[1] = chapter(Family2126::kChapterB, "B. Final", "lvtdFinal", "txtTotB6", "txtTotB7");
    t.titles = {QStringLiteral("No."),
                QStringLiteral("NPWP / Alamat WP"),
                QStringLiteral("Nama Wajib Pajak"),
                QStringLiteral("No. Bukti Pemotongan"),
                QStringLiteral("Tgl. Bukti Pemotongan"),
                QStringLiteral("Jumlah Objek PPh Pasal 21 dan atau Pasal 26 (Rp) "),
                QStringLiteral("PPh Ps. 21 dan atau Ps. 26 yang dipotong (Rp)")};
    t.widths = {24, 44, 0, 240, 0, 0, 0, 0};
    t.npwpSeparator = QStringLiteral("/");
    t.criteria = {QStringLiteral("Semua Data"), QStringLiteral("N P W P"), QStringLiteral("Nama WP"),
                  QStringLiteral("Alamat WP"), QStringLiteral("Nomor Bukti")};
    t.printCaptions[0] = QStringLiteral("&Bukti Pemotongan PPh Pasal 21 dan/atau Pasal 26 Tidak Final");
    t.printCaptions[1] = QStringLiteral("Bu&kti Pemotongan PPh Pasal 21 dan/atau Pasal 26 Final");
    t.printCaptions[2] = QStringLiteral("&Daftar Bukti Pemotongan PPh Pasal 21 dan/atau Pasal 26");
    t.listCode = QStringLiteral("D113201");
    // Decides which chapter a slip form belongs to: F113301 is accepted for chapter 0 only,
    // F113302 and F113308_A for the other one.
    t.handles = [](int chapter, const QString& code) {
        return chapter == 0 ? code == u"F113301" : (code == u"F113302" || code == u"F113308_A");
    };
    // The form code with a prefix gives the window's name, so F113302 opens as frmF113302 in
    // either chapter.
    t.windowFor = [](int, const QString& code) { return QStringLiteral("frm") + code; };
    t.remove = [](int, const QString& code, const QString& number) {
        // The period is read when a slip is deleted, not when the table is built, so the deletion
        // follows the period the shell holds at that moment.
        const Shell& sh = shell();
        const int month = sh.period(CodeSets::Article::PPh21).month.toInt(),
                  year = sh.period(CodeSets::Article::PPh21).year.toInt(),
                  correction = sh.period(CodeSets::Article::PPh21).correction.toInt();
        const QString tax = QStringLiteral("111");
        bool ok = true;
        // Each form is deleted through its own class and with its own two-digit code. The last
        // branch takes whatever is not one of the first two, so a form added to `handles` needs a
        // branch here as well.
        if (code == u"F113301") {
            CF113301 slip;
            ok = slip.pDel(sh.gNPWP, code, QStringLiteral("02"), month, year, correction, number, tax);
        } else if (code == u"F113302") {
            CF113302 slip;
            ok = slip.pDel(sh.gNPWP, code, QStringLiteral("03"), month, year, correction, number, tax);
        } else {
            CF113308_A slip;
            ok = slip.pDel(sh.gNPWP, code, QStringLiteral("04"), month, year, correction, number, tax);
        }
        return ok ? SlipListTable::Deleted::Done : SlipListTable::Deleted::Failed;
    };
    // Turns a loaded list into the header and the two line sets. Their order decides the chapter:
    // rs2126FormColl1 fills A, rs2126FormColl2 fills B.
    t.load = t.loadOf(&CD113201::pGetD113201, [](const CD113201& list) {
        return SlipListTable::Loaded{.header = list.rs2126Form(),
                                     .lines = {list.rs2126FormColl1(), list.rs2126FormColl2()}};
    });
    t.npwpLabel = QStringLiteral("N.P.W.P");
    // The agent's boxes bear the names of the header's cells they show
    // ("txt<cell>"): the NPWP, the period, the name and the address.
    int agent = 0;
    for (const char* cell : {"NPWP", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NmWP", "ALMWP"}) {
        // The lookup result is used at once, so each name in the list must be a cell of
        // cellsD113201. The order of the names fixes the slot in `agent`, and the box takes its
        // name from the cell's field.
        const QString field = cells::cellNamed(Family2126::cellsD113201(), cell)->field();
        t.agent[agent++] = {QStringLiteral("txt") + field, field};
    }
    // The totals of both chapters: the gross, then the tax.
    t.bottom = [](QWidget& w, QVBoxLayout& root, const SlipListTable::BoxMaker& box) {
        // Fetched again because this callback captures nothing and runs after table() has
        // returned.
        const Family2126::ListTotals& totals = Family2126::listTotals();
        auto* sums = new QHBoxLayout;
        sums->addStretch();
        sums->addWidget(new QLabel(QStringLiteral("Jumlah Total Objek Pajak  (A  +  B)"), &w));
        sums->addWidget(
            box(QStringLiteral("txtTotAB6"), QString::fromLatin1(totals.both.at(0)), Format::Amount));
        sums->addWidget(new QLabel(QStringLiteral("Jumlah Total PPh  (A  +  B)"), &w));
        sums->addWidget(
            box(QStringLiteral("txtTotAB7"), QString::fromLatin1(totals.both.at(1)), Format::Amount));
        // The root layout takes ownership of the row.
        root.addLayout(sums);
    };
    return t;
}

}  // namespace

// The table is complete before the base class is constructed, so nothing in it can refer to the
// window itself.
frmD113201::frmD113201(QWidget* parent) : SlipListWindow(table(), parent) {}

namespace {
// Runs during static initialisation, which makes the window available by name before anyone asks
// for it.
const mv::WindowRegistration kRegistration(QStringLiteral("frmD113201"), [](QWidget* parent) {
    return std::make_unique<frmD113201>(parent);
});
}  // namespace
