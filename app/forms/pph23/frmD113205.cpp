#include "forms/pph23/frmD113205.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "CD113205.h"
#include "CF113306.h"
#include "CF113306_2009.h"
#include "CF113307.h"
#include "CF113308.h"
#include "Cells2326.h"
#include "Shell.h"
#include "frmMenu.h"
#include "mv/WindowRegistry.h"

namespace {

using Deleted = SlipListTable::Deleted;

// Widths of the columns, in twips: 15 to a pixel on the screen.
constexpr int px(int twips) {
    return twips / 15;
}

// The PPh 23 slip window of the period: the menu's rule, by the layout of
// the period's stored return, so that an older-layout slip of a 2009 period
// is opened and deleted through its own layout.
QString pph23Window() {
    return frmMenu::windowFor(QStringLiteral("mnuBP23"));
}

SlipListTable table() {
    SlipListTable t;
    t.objectName = QStringLiteral("frmD113205");
    t.caption = QStringLiteral("DAFTAR BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23 DAN ATAU PASAL 26");
    t.helpContext = frmD113205::kHelpContext;
    t.article = 23;
    // Each chapter's gross and tax totals and the line's columns: the payee,
    // the slip's number and date, its gross and tax, and the remark.
    const QStringList fields = cells::fieldsOf(Family2326::cellsD113205Line(),
                                               {cells::Kind::Text, cells::Kind::Date, cells::Kind::Amount});
    t.chapters[0].caption = QStringLiteral("A.  PPh Pasal 23");
    t.chapters[0].listName = QStringLiteral("lvPasal23");
    t.chapters[1].caption = QStringLiteral("B.  PPh Pasal 26");
    t.chapters[1].listName = QStringLiteral("lvPasal26");
    t.totalsFrom(Family2326::cellsD113205(), frmD113205::boxCells());
    for (SlipListTable::Chapter& c : t.chapters) c.fields = fields;
    t.titles = {QStringLiteral("No."),
                QStringLiteral("NPWP / Alamat WP"),
                QStringLiteral("Nama Wajib Pajak"),
                QStringLiteral("No. Bukti"),
                QStringLiteral("Tgl. Potong"),
                QStringLiteral("Jml. Obyek Pajak"),
                QStringLiteral("PPh yang dipotong"),
                QStringLiteral("Keterangan")};
    // The name and slip number columns hold a whole name or number such as
    // "000001/PPH23".
    t.widths = {24, px(600), px(3500), px(2800), px(2000), px(1200), px(2300), px(2350), px(2000)};
    t.npwpSeparator = QStringLiteral(" / ");
    t.criteria = {QStringLiteral("Semua Data"), QStringLiteral("N P W P"), QStringLiteral("Nama WP"),
                  QStringLiteral("Alamat WP"), QStringLiteral("Nomor Bukti")};
    t.printCaptions[0] = QStringLiteral("&Bukti Pemotongan PPh Pasal 23");
    t.printCaptions[1] = QStringLiteral("Bu&kti Pemotongan PPh Pasal 26");
    t.printCaptions[2] = QStringLiteral("&Daftar Bukti Pemotongan PPh Pasal 23/26");
    t.listCode = QStringLiteral("D113205");
    t.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    // Either list opens and deletes any of the three slips.
    t.handles = [](int, const QString& code) {
        return code == u"F113306" || code == u"F113307" || code == u"F113308";
    };
    t.prints = [](int chapter, const QString& code) {
        return chapter == 0 ? (code == u"F113306" || code == u"F113307") : code == u"F113308";
    };
    t.windowFor = [](int, const QString& code) {
        return code == u"F113306" ? pph23Window() : QStringLiteral("frm") + code;
    };
    t.remove = [](int, const QString& code, const QString& number) {
        const Shell& sh = shell();
        const int month = sh.period(CodeSets::Article::PPh23).month.toInt(),
                  year = sh.period(CodeSets::Article::PPh23).year.toInt(),
                  correction = sh.period(CodeSets::Article::PPh23).correction.toInt();
        const QString tax = QStringLiteral("114");
        // Each slip class takes the slip's attachments with it.
        bool ok = false;
        if (code == u"F113306") {
            if (pph23Window() == u"frmF113306_2009") {
                CF113306_2009 slip;
                ok = slip.pDeleteF113306_2009(sh.gNPWP, code, QStringLiteral("03"), month, year, correction,
                                              number, tax);
            } else {
                CF113306 slip;
                ok = slip.pDeleteF113306(sh.gNPWP, code, QStringLiteral("03"), month, year, correction,
                                         number, tax);
            }
        } else if (code == u"F113307") {
            CF113307 slip;
            ok = slip.pDeleteF113307(sh.gNPWP, code, QStringLiteral("04"), month, year, correction, number,
                                     tax);
        } else {
            CF113308 slip;
            ok = slip.pDeleteF113308(sh.gNPWP, code, QStringLiteral("05"), month, year, correction, number,
                                     tax);
        }
        return ok ? Deleted::Done : Deleted::Failed;
    };
    t.load = t.loadOf(&CD113205::pGetD113205, [](const CD113205& list) {
        return SlipListTable::Loaded{.header = list.rs2326Form(),
                                     .lines = {list.rs2326FormColl1(), list.rs2326FormColl2()}};
    });
    t.agentFrom(Family2326::cellsD113205(), frmD113205::boxCells());
    return t;
}

}  // namespace

// The header's boxes: the agent and the period, then each chapter's gross
// and tax.
const forms::BoxCells& frmD113205::boxCells() {
    static const forms::BoxCells boxes{
        {0, "NPWP"},  {1, "NMWP"},  {2, "ALM"},   {3, "MS_PAJAK"}, {4, "TH_PAJAK"}, {5, "KD_PEMBETULAN_KE"},
        {6, "TOTA6"}, {7, "TOTA7"}, {8, "TOTB6"}, {9, "TOTB7"}};
    return boxes;
}

frmD113205::frmD113205(QWidget* parent) : SlipListWindow(table(), parent) {}

namespace {
const mv::WindowRegistration kRegistration(QStringLiteral("frmD113205"), [](QWidget* parent) {
    return std::make_unique<frmD113205>(parent);
});
}  // namespace
