#include "forms/pph4/frmD113208.h"

#include "CD113208.h"
#include "CF113311.h"
#include "Cells4_2.h"
#include "Shell.h"
#include "mv/WindowRegistry.h"

namespace {

using Deleted = SlipListTable::Deleted;

// Widths of the columns, in twips: 15 to a pixel on the screen.
constexpr int px(int twips) {
    return twips / 15;
}

bool isShareSale(const QString& code) {
    return code == u"F113311";
}

}  // namespace

const forms::BoxCells& frmD113208::boxCells() {
    static const forms::BoxCells boxes{
        {2, "NPWP"},  {9, "NMWP"},   {8, "ALM"},    {1, "MS_PAJAK"}, {0, "TH_PAJAK"}, {7, "KD_PEMBETULAN_KE"},
        {3, "TotSP"}, {4, "TotBSP"}, {5, "TotObl"}, {6, "TotPPh"},
    };
    return boxes;
}

namespace {

SlipListTable table() {
    SlipListTable t;
    t.objectName = QStringLiteral("frmD113208");
    t.caption = QStringLiteral(
        "DAFTAR PERANTARA PERDAGANGAN EFEK, PEMUNGUTAN ATAS PENGHASILAN DARI PENJUALAN SAHAM DAN ATAU "
        "OBLIGASI YANG DIPERDAGANGKAN");
    t.helpContext = frmD113208::kHelpContext;
    t.article = 4;
    t.chapterCount = 1;
    SlipListTable::Chapter& c = t.chapters[0];
    c.listName = QStringLiteral("LvFinal");
    // The broker's NPWP, then the exchange in the address's place (the
    // line's last text); the name, number and date are not shown. The line's
    // amounts follow, and the header's totals of them.
    const cells::Table& line = Family4_2::cellsD113208Coll();
    c.fields = cells::fieldsOf(line, {cells::Kind::Text, cells::Kind::Date});
    c.fields[1] = c.fields.takeLast();
    t.amounts = cells::fieldsOf(line, {cells::Kind::Amount});
    t.totalsFrom(Family4_2::cellsD113208(), frmD113208::boxCells(),
                 {QStringLiteral("Jumlah Saham Pendiri"), QStringLiteral("Jumlah Bukan Saham Pendiri"),
                  QStringLiteral("Jumlah Obligasi"), QStringLiteral("Jumlah PPh")});
    // The row's key: its slip number and the exchange of its line.
    t.keyField = QStringLiteral("BURSA");
    t.titles = {QStringLiteral("No."),
                QStringLiteral("NPWP / Nama Perantara Perdagangan Efek"),
                QStringLiteral("Saham Pendiri (Rp.)"),
                QStringLiteral("Bukan Saham Pendiri (Rp.)"),
                QStringLiteral("Obligasi (Rp.)"),
                QStringLiteral("PPh yang dipungut dan disetor (Rp.)")};
    t.widths = {24, px(600), px(4470), px(2055), px(2016), px(2036), px(2384)};
    t.criteria = {QStringLiteral("Semua Data"), QStringLiteral("N P W P"), QStringLiteral("Nama Bursa")};
    t.unhandledStopsDelete = true;
    t.printCaptions[1] =
        QStringLiteral("&Bukti Pemungutan PPh Penjualan Saham dan atau Obligasi Yang Diperdagangkan");
    t.printCaptions[2] = QStringLiteral(
        "&Daftar Perantara Perdagangan Efek, Pemungutan PPh Final Atas Penghasilan Dari Penjualan Saham dan "
        "atau Obligasi yang Diperdagangkan");
    t.listCode = QStringLiteral("D113208");
    t.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    t.handles = [](int, const QString& code) { return isShareSale(code); };
    t.windowFor = [](int, const QString&) { return QStringLiteral("frmF113311"); };
    // The slip takes its lines of both lists and its return amounts with it;
    // the daily list summed again is that of the exchange the line names.
    t.removeKeyed = [](int, const QString& code, const QString& number, const QString& exchange) {
        const Shell& sh = shell();
        CF113311 slip;
        const bool ok = slip.pDeleteF113311(sh.gNPWP, code, QStringLiteral("04"),
                                            sh.period(CodeSets::Article::PPh4_2).month.toInt(),
                                            sh.period(CodeSets::Article::PPh4_2).year.toInt(),
                                            sh.period(CodeSets::Article::PPh4_2).correction.toInt(), number,
                                            QStringLiteral("113"), exchange.trimmed());
        return ok ? Deleted::Done : Deleted::Failed;
    };
    t.load = t.loadOf(&CD113208::pGetD113208, [](const CD113208& list) {
        return SlipListTable::Loaded{.header = list.rs4_2Form(), .lines = {list.rs4_2FormColl1()}};
    });
    t.agentFrom(Family4_2::cellsD113208(), frmD113208::boxCells());
    return t;
}

const mv::WindowRegistration kRegistration(QStringLiteral("frmD113208"), [](QWidget* parent) {
    return std::make_unique<frmD113208>(parent);
});

}  // namespace

frmD113208::frmD113208(QWidget* parent) : SlipListWindow(table(), parent) {}
