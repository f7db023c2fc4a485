/*
 * Builds and runs the entry window of the withholding return on two tabs, driven by tables of
 * rows, cells and boxes. The free functions at the top make those tables; the constructor turns
 * them into rules keyed by box number, build() creates the widgets, and wire() adds checks, Enter
 * and Tab steps and the footer. Activation loads a record through ReturnAccess and fills the
 * window. After that, leaving an entry box runs check(), which stores the value, recomputes the
 * return and refreshes the totals in words. ret_ stays null until a record is taken, so entry and
 * printing test it first.
 */
#include "forms/pph23/ReturnWindow2326.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>
#include <stdexcept>
#include <string>

#include "CGeneralClass.h"
#include "CListJasaPs23.h"
#include "CodeSets.h"
#include "DatePicker.h"
#include "EntryRules.h"
#include "Regulations2326.h"
#include "ServiceNames.h"
#include "Shell.h"
#include "forms/common/EntryBoxes.h"
#include "forms/common/PageKeys.h"
#include "forms/common/ReturnFooter.h"
#include "forms/common/SlipEntry.h"
#include "forms/pph23/frmListJasa.h"
#include "frmMenu.h"
#include "mv/AmountBox.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/RecordBinding.h"
#include "mv/ReportDispatcher.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

using namespace return2326;

namespace {

// Text that is not a whole number, blank text included, gives 0 and no error. An empty period
// month therefore reaches the callers as month 0, from which QDate makes an invalid date.
int number(const QString& text) {
    return text.trimmed().toInt();
}

const QString kFormCode = QStringLiteral("F113203");
// This one code serves two purposes: print() requests the list's report by it, and
// openServicesList() has the window registry create the list's window by it.
const QString kListCode = QStringLiteral("frmListJasa");

void warnNotANumber() {
    mv::msgBox(QStringLiteral("Invalid Number Format"), mv::Buttons::Ok, mv::Icon::Critical,
               QStringLiteral("WARNING"));
}

// A row caption keeps its blank runs and wraps inside its cell.
QLabel* captionLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    // Qt otherwise guesses the format from the text, and a caption taken for rich text would have
    // its runs of blanks collapsed.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QString boldTitle(const char* text) {
    return QString::fromLatin1(text);
}

}  // namespace

// The fields run caption, map label number, then the boxes for name, code, gross, net, rate and
// tax, with -1 where a row has none. "Dividen" thus shows label 71 and the boxes B213, B215 and
// B216. The total has just a tax box, and the words line puts its box in the name field;
// buildTab() recognises both rows by that shape.
std::array<return2326::Row, 12> return2326::pasal26Rows(Box words) {
    return {{
        {"1.         Dividen", 71, -1, -1, "B213", -1, "B215", "B216"},
        {"2.         Bunga", 70, -1, -1, "B223", -1, "B225", "B226"},
        {"3.         Royalti", 69, -1, -1, "B233", -1, "B235", "B236"},
        {"4.         Sewa dan Penghasilan lain sehubungan\ndengan penggunaan harta", 56, -1, -1, "B243", -1,
         "B245", "B246"},
        {"5.         Imbalan sehubungan dengan jasa, pekerjaan,\ndan kegiatan", 55, -1, -1, "B253", -1,
         "B255", "B256"},
        {"6.         Hadiah dan Penghargaan", 54, -1, -1, "B263", -1, "B265", "B266"},
        {"7.         Pensiun dan pembayaran berkala", 62, -1, -1, "B273", -1, "B275", "B276"},
        {"8.         Penjualan harta di Indonesia", 53, -1, -1, "B283", "B284", "B285", "B286"},
        {"9.         Premi asuransi / reasuransi", 50, -1, -1, "B293", "B294", "B295", "B296"},
        {"10.       Penghasilan kena pajak BUT setelah pajak", 48, -1, -1, "B2103", -1, "B2105", "B2106"},
        {"Jumlah", -1, -1, -1, -1, -1, -1, "JMLB26"},
        {"Terbilang", -1, words, -1, -1, -1, -1, -1},
    }};
}

// The six lines listed here come first and the caller's rows follow. The order matters, since
// buildTab() gives the rows successive grid lines and rowCells() links a row to the one after it.
std::vector<return2326::Row> return2326::pasal23Rows(std::initializer_list<Row> rest) {
    std::vector<Row> rows{
        {"1.         Dividen", 9, -1, -1, "B113", -1, "B115", "B116"},
        {"2.         Bunga", 10, -1, -1, "B123", -1, "B125", "B126"},
        {"3.         Bunga Simpanan yang dibayarkan oleh Koperasi", 11, -1, -1, "B133", -1, "B135", "B136"},
        {"4.         Bunga/Diskonto Obligasi", 25, -1, -1, "B143", -1, "B145", "B146"},
        {"5.         Royalti", 26, -1, -1, "B153", -1, "B155", "B156"},
        {"6.         Hadiah dan Penghargaan", 27, -1, -1, "B163", -1, "B165", "B166"},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

namespace {

// A box is given by cell name or by number. The test is "below zero" because 0 is a real box
// number: commonBoxes() maps it to B19B5.
bool none(const Box& b) {
    return !b.cell && b.index < 0;
}

}  // namespace

// Gives each box of the rows its rule group and the box that Enter leads to. In turn, the walk
// reads along the line: B113, B115, B116, then B123. The other walk runs down the columns once
// past the gross: B113 leads to B115, B115 to the next line's B125, and B116 to B123. A box
// without a successor in the rows gets "end", apart from the last rate.
std::vector<return2326::Cell> return2326::rowCells(std::span<const Row> rows, Walk walk, Group net, Box end) {
    // Rows holding nothing but a caption are dropped first, so the next line is one with a box and
    // boxesOf(*next).front() below cannot meet an empty list.
    std::vector<const Row*> lines;
    for (const Row& r : rows)
        if (!none(r.name) || !none(r.code) || !none(r.gross) || !none(r.net) || !none(r.rate) || !none(r.tax))
            lines.push_back(&r);
    enum Role { Name, Code, Gross, Net, Rate, Tax };
    const auto boxesOf = [](const Row& r) {
        std::vector<std::pair<Box, Role>> out;
        // Listed in the order of the columns from left to right, which is the order the walk in
        // turn follows.
        const std::pair<Box, Role> all[] = {{r.name, Name}, {r.code, Code}, {r.gross, Gross},
                                            {r.net, Net},   {r.rate, Rate}, {r.tax, Tax}};
        for (const auto& b : all)
            if (!none(b.first)) out.push_back(b);
        return out;
    };
    // Gross and tax share the Amount group through the default. The net group comes from the
    // caller, so the tables decide which checks a net box gets.
    const auto groupOf = [&](Role role) {
        switch (role) {
            case Name:
                return Group::ServiceName;
            case Code:
                return Group::Code;
            case Net:
                return net;
            case Rate:
                return Group::Rate;
            default:
                return Group::Amount;
        }
    };
    std::vector<Cell> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Row& r = *lines[i];
        const Row* next = i + 1 < lines.size() ? lines[i + 1] : nullptr;
        const auto boxes = boxesOf(r);
        for (size_t k = 0; k < boxes.size(); ++k) {
            const auto [box, role] = boxes[k];
            // In the walk down the columns, name and code boxes match no branch below and keep
            // this target.
            Box to = end;
            if (walk == Walk::InTurn) {
                if (k + 1 < boxes.size())
                    to = boxes[k + 1].first;
                else if (next)
                    to = boxesOf(*next).front().first;
            } else if (role == Gross) {
                // The net box is optional: B283 goes to its net B284, while B213 has none and goes
                // straight to the rate B215.
                to = !none(r.net) ? r.net : r.rate;
            } else if (role == Net) {
                to = r.rate;
            } else if (role == Rate) {
                // The rate leads to the next line's first percentage, so B275 goes to the net B284
                // and B115 to the rate B125. After the last line it leads to the first tick box,
                // whatever "end" says.
                to = !next ? Box(kCheck1) : !none(next->net) ? next->net : next->rate;
            } else if (role == Tax && next) {
                to = next->gross;
            }
            out.push_back({box, groupOf(role), to});
        }
    }
    return out;
}

// Ties box numbers to cell names and is built once, on the first call. The numbers do not follow
// the columns: B113, B115 and B116 are boxes 7, 26 and 8. Code that needs a box should therefore
// go through indexOf() with the cell's name and not reckon from a neighbour's number.
const forms::BoxCells& return2326::commonBoxes() {
    // clang-format off
    static const forms::BoxCells boxes{
        {1, "NPWP"}, {2, "NMWP"}, {3, "ALM"}, {4, "MS_PAJAK"}, {5, "TH_PAJAK"}, {6, "KD_PEMBETULAN_KE"},
        {7, "B113"}, {26, "B115"}, {8, "B116"}, {9, "B123"}, {31, "B125"}, {10, "B126"},
        {11, "B133"}, {36, "B135"}, {12, "B136"}, {13, "B143"}, {41, "B145"}, {14, "B146"},
        {15, "B153"}, {85, "B155"}, {16, "B156"}, {17, "B163"}, {86, "B165"}, {18, "B166"},
        {91, "B19A2"}, {27, "B19A3"}, {28, "B19A4"}, {89, "B19A5"}, {29, "B19A6"},
        {92, "B19B2"}, {30, "B19B3"}, {32, "B19B4"}, {0, "B19B5"}, {25, "B19B6"},
        {93, "B19C2"}, {35, "B19C3"}, {37, "B19C4"}, {33, "B19C5"}, {34, "B19C6"},
        {40, "B1101"}, {94, "B1102"}, {42, "B1103"}, {43, "B1104"}, {44, "B1105"}, {45, "B1106"},
        {46, "JMLB16"},
        {48, "B213"}, {49, "B215"}, {50, "B216"}, {51, "B223"}, {52, "B225"}, {53, "B226"},
        {54, "B233"}, {55, "B235"}, {56, "B236"}, {57, "B243"}, {58, "B245"}, {59, "B246"},
        {60, "B253"}, {61, "B255"}, {62, "B256"}, {63, "B263"}, {64, "B265"}, {65, "B266"},
        {66, "B273"}, {67, "B275"}, {68, "B276"}, {69, "B283"}, {70, "B284"}, {71, "B285"}, {72, "B286"},
        {73, "B293"}, {74, "B294"}, {75, "B295"}, {76, "B296"}, {77, "B2103"}, {78, "B2105"}, {79, "B2106"},
        {80, "JMLB26"}, {82, "C1"}, {83, "C4"}, {84, "C5"},
    };
    // clang-format on
    return boxes;
}

// The two totals and their words are included although they stand at the foot of the tabs. The
// Header group makes makeBox() lock them and keeps wire() from attaching a check, and kNoNext
// gives them no Enter step.
std::vector<return2326::Cell> return2326::headerCells(Box words0, Box words1) {
    std::vector<Cell> out;
    for (const Box b : {Box("NPWP"), Box("NMWP"), Box("ALM"), Box("MS_PAJAK"), Box("TH_PAJAK"),
                        Box("KD_PEMBETULAN_KE"), Box("JMLB16"), words0, Box("JMLB26"), words1})
        out.push_back({b, Group::Header, kNoNext});
    return out;
}

// Enter runs through the three counts, C1 to C4 to C5, and then on to the reporting date.
std::vector<return2326::Cell> return2326::countCells() {
    return {{"C1", Group::Amount, "C4"}, {"C4", Group::Amount, "C5"}, {"C5", Group::Amount, kDTPicker2}};
}

// Appends the net and rate boxes of the Pasal 26 lines to the caller's list, as in B275, B284,
// B285, B294. Gross and tax boxes are left out because makeBox() locks them on these lines.
std::vector<return2326::Box> return2326::tabOrderOf(std::initializer_list<Box> pasal23) {
    std::vector<Box> out(pasal23);
    // The words take no part in the order: no box stands for them here.
    for (const Row& r : pasal26Rows(-1)) {
        // The total and the words line have no gross box and drop out here.
        if (none(r.gross)) continue;
        if (!none(r.net)) out.push_back(r.net);
        out.push_back(r.rate);
    }
    return out;
}

// The layout's own cells go last on purpose: the constructor assigns rules in this order, so an
// own cell replaces a shared one for the same box.
std::vector<return2326::Cell> return2326::cellsOf(std::initializer_list<std::vector<Cell>> parts,
                                                  std::initializer_list<Cell> own) {
    std::vector<Cell> out;
    for (const std::vector<Cell>& part : parts) out.insert(out.end(), part.begin(), part.end());
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

ReturnWindow2326::ReturnWindow2326(const Tables& tables, QLatin1StringView layoutName, QWidget* parent)
    : QWidget(parent),
      tables_(tables),
      layout_(CodeSets::layoutNamed(QStringLiteral("F113203"), layoutName)) {
    // The rules have to stand before build(), since makeBox() reads a box's group from them, and
    // wire() in turn needs the widgets that build() makes. Cell names are resolved to numbers
    // here, once, for the box and for its successor.
    for (const Cell& c : tables_.cells)
        rules_.insert_or_assign(indexOf(c.box), Rule{indexOf(c.box), c.group, indexOf(c.next)});
    setObjectName(QString::fromLatin1(tables.name));
    setWindowTitle(QStringLiteral("SURAT PEMBERITAHUAN (SPT) ZUVU PPh PASAL 23 DAN ATAU PASAL 26"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    build();
    wire();
    // The record is loaded on activation and not here, so the finished window exists for a while
    // with ret_ null.
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activate(); }); });
    mv::Help::bindKey(this, kHelpContext);
}

// Leaves the shell's shared mode flags at the values activate() sets near its end. An activation
// that returned early has not set them, so closing the window does it in that case too.
ReturnWindow2326::~ReturnWindow2326() {
    Shell& s = shell();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
}

// A layout that names a row's caption needs its own text here: activate() puts this result on that
// label, and the empty string would blank it.
QString ReturnWindow2326::row9Caption(const QDate&) const {
    return {};
}

// The caption belongs to the regulation valid on the given day among those of this layout's forms.
// setServiceNames() also compares a stored code with it.
QString ReturnWindow2326::servicesCaption(const QDate& ninthDay, CodeSets::Layout layout) {
    return QString::fromLatin1(services::regulationOn(ninthDay, services::formsOf(layout)).returnCaption);
}

// The index is the map number of a row, and an unknown one gives an empty text. The first cases
// are fixed codes; the others join a prefix chosen by tax year to a tail from the table.
QString ReturnWindow2326::mapCaption(int index, int taxYear) {
    // The rows 7b, 8b and 8c of the 2009 layout keep theirs whatever the year.
    switch (index) {
        case 0:
            return QStringLiteral("411124/100");
        case 19:
        case 24:
            return QStringLiteral("411124/104");
        default:
            break;
    }
    static const QHash<int, const char*> suffix = {
        {9, "4/101"},  {10, "4/102"}, {11, "4/401"}, {25, "4/102"}, {26, "4/103"}, {27, "4/100"},
        {18, "4/100"}, {28, "4/104"}, {71, "7/101"}, {70, "7/102"}, {69, "7/103"}, {56, "7/100"},
        {55, "7/104"}, {54, "7/100"}, {62, "7/100"}, {53, "7/100"}, {50, "7/100"}, {48, "7/105"}};
    const auto it = suffix.constFind(index);
    if (it == suffix.constEnd()) return {};
    // "4/101" gives "411124/101" from 2007, "0114/101" before.
    const QString tail = QString::fromLatin1(*it);
    // The tail begins with the last digit of the first part. Index 71 holds "7/101", which gives
    // "411127/101" for 2007 and "0117/101" for 2006.
    return (taxYear > 2006 ? QStringLiteral("41112") : QStringLiteral("011")) + tail;
}

// Numbers pass through unchanged, including the negative ones that mean no box, so callers can
// resolve an optional box and test the result afterwards. Cell names go through the layout's map.
int ReturnWindow2326::indexOf(Box box) const {
    if (!box.cell) return box.index;
    const int index = tables_.boxes->boxOf(QLatin1StringView(box.cell));
    // A table naming a cell the map lacks is a fault of the layout.
    if (index < 0) throw std::logic_error(std::string(tables_.name) + ": no box shows " + box.cell);
    return index;
}

QString ReturnWindow2326::boxName(int index) const {
    return QStringLiteral("txtFld_%1").arg(index);
}

// ---- Layout -----------------------------------------------------------------

QLineEdit* ReturnWindow2326::makeBox(int index, QWidget* parent) {
    // Makes the widget for one box: the rule's group picks its kind and format, the cell name ties
    // it to the record, and the result is entered in fld_. A box without a rule is treated as
    // Header and so comes out locked.
    const auto rule = rules_.find(index);
    const Rule* cell = rule != rules_.end() ? &rule->second : nullptr;
    const bool words = index == indexOf(tables_.words0) || index == indexOf(tables_.words1);
    const bool total = index == indexOf("JMLB16") || index == indexOf("JMLB26");
    // The gross and the tax of the free line, the two amount boxes left open for typing when the
    // window is built.
    const bool freeAmount = index == indexOf("B1103") || index == indexOf("B1106");
    const Group group = cell ? cell->group : Group::Header;
    QLineEdit* box = nullptr;
    mv::RecordBinding::Format format = mv::RecordBinding::Text;
    switch (group) {
        case Group::Amount:
            box = EntryBoxes::amountBox(parent, 15);
            format = mv::RecordBinding::Amount;
            break;
        case Group::NetPct:
        case Group::Rate:
        case Group::FreeRate:
            box = EntryBoxes::rateBox(parent);
            format = mv::RecordBinding::Rate;
            break;
        case Group::Code:
            box = new QLineEdit(parent);
            box->setAlignment(Qt::AlignCenter);
            SlipEntry::returnTextFilter(10).apply(box);
            break;
        case Group::Description:
            box = new QLineEdit(parent);
            SlipEntry::returnTextFilter(50).apply(box);
            break;
        case Group::ServiceName:
            // Shown only: the names keep the list's letters.
            box = new QLineEdit(parent);
            break;
        case Group::Header:
            if (total) {
                auto* a = new mv::AmountBox(parent);
                a->setSignAllowed(false);
                box = a;
                format = mv::RecordBinding::Amount;
            } else {
                box = new QLineEdit(parent);
            }
            break;
    }
    box->setObjectName(boxName(index));
    QPalette p = box->palette();
    p.setColor(QPalette::Text, Qt::blue);
    box->setPalette(p);
    // A box that the map gives no cell stays unbound, so its text must be set by hand, as
    // refreshWords() and setServiceNames() do. The field may also replace the format the group
    // chose, which is why this follows the switch: C1 is an Amount but binds as Whole.
    if (const char* name = cell ? tables_.boxes->cellAt(cell->box) : nullptr) {
        const QString field = QString::fromLatin1(name);
        if (field == u"NPWP") {
            format = mv::RecordBinding::Npwp;
            box->setMaxLength(20);
        } else if (field == u"C1" || field == u"C4" || field == u"C5") {
            format = mv::RecordBinding::Whole;  // a count shows its plain digits
        } else if (field == u"MS_PAJAK" || field == u"TH_PAJAK" || field == u"KD_PEMBETULAN_KE") {
            format = mv::RecordBinding::Whole;
            box->setAlignment(Qt::AlignCenter);
        }
        binding_->bind(box, field, format);
    }
    // Besides the header, the words and the service names, this locks the gross and tax boxes of
    // the ordinary lines and the counts C1, C4 and C5.
    const bool locked = words || group == Group::Header || group == Group::ServiceName ||
                        (group == Group::Amount && !freeAmount);
    if (locked) mv::setEntryLocked(box, true);
    // Later code finds the boxes through this map. A second box made under the same number would
    // take the first one's place here, leaving the first without checks or Enter steps.
    fld_.insert(index, box);
    return box;
}

QWidget* ReturnWindow2326::buildHeader(QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(frame);
    auto* title = new QLabel(boldTitle("Pemotong Pajak :"), frame);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    g->addWidget(title, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("N.P.W.P"), frame), 1, 0);
    g->addWidget(makeBox(indexOf("NPWP"), frame), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Nama"), frame), 2, 0);
    g->addWidget(makeBox(indexOf("NMWP"), frame), 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Alamat"), frame), 3, 0);
    g->addWidget(makeBox(indexOf("ALM"), frame), 3, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), frame), 1, 2);
    auto* period = new QHBoxLayout;
    for (const char* cell : {"MS_PAJAK", "TH_PAJAK"}) {
        QLineEdit* b = makeBox(indexOf(cell), frame);
        b->setMaximumWidth(70);
        period->addWidget(b);
    }
    period->addStretch();
    g->addLayout(period, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), frame), 1, 4);
    QLineEdit* corr = makeBox(indexOf("KD_PEMBETULAN_KE"), frame);
    corr->setMaximumWidth(70);
    g->addWidget(corr, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Tanggal Penyetoran"), frame), 2, 4);
    // The deposit date is not made by makeBox(), so it has no entry in fld_ and no binding. Its
    // value travels through the footer, by storedDates() in wire() and setDates() in activate().
    dtSetor_ = new QDateEdit(frame);
    dtSetor_->setObjectName(QStringLiteral("DTPicker3"));
    dtSetor_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtSetor_->setCalendarPopup(true);
    DatePicker::tabLeaves(dtSetor_);
    g->addWidget(dtSetor_, 2, 5);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 1);
    return frame;
}

// Lays out one tab from its rows. What a row has decides its shape: a bare caption, a words line,
// a line with a name box, a total or an ordinary line. The header goes on the first tab and the
// attachments on the second.
QWidget* ReturnWindow2326::buildTab(std::span<const Row> rows, std::span<const Blank> blanks, bool first) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    if (first) v->addWidget(buildHeader(page));
    auto* part = new QGroupBox(page);
    auto* pv = new QVBoxLayout(part);
    auto* title = new QLabel(first ? boldTitle("1. PPh Pasal 23 yang telah dipotong :")
                                   : boldTitle("2. PPh Pasal 26 yang telah dipotong :"),
                             part);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    pv->addWidget(title);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(2);
    pv->addLayout(g);
    const QStringList heads = {QStringLiteral("No."),
                               first ? QStringLiteral("Jenis Penghasilan") : QStringLiteral("Uraian"),
                               QStringLiteral("MAP/KJS"),
                               QStringLiteral("Jumlah Penghasilan Bruto\n(Rp)"),
                               QStringLiteral("Perkiraan Penghasilan Neto (%)"),
                               QStringLiteral("Tarif (%)"),
                               QStringLiteral("PPh yang dipotong\n(Rp)")};
    for (int c = 0; c < heads.size(); ++c) {
        g->addWidget(heading(heads[c], part), 0, c);
        g->addWidget(heading(QStringLiteral("(%1)").arg(c + 1), part), 1, c);
    }
    // The headings wrap over up to three lines in their columns.
    g->setRowMinimumHeight(0, 3 * part->fontMetrics().lineSpacing() + 4);
    int line = 2;
    for (const Row& r : rows) {
        // The boxes are resolved to numbers up front, so the tests below can compare with zero
        // whether the table gave a cell name or a number.
        const struct {
            int map, name, code, gross, net, rate, tax;
        } row{r.map,          indexOf(r.name), indexOf(r.code), indexOf(r.gross),
              indexOf(r.net), indexOf(r.rate), indexOf(r.tax)};
        // The sign is tested first so that a row without a name box, at -1, cannot match a words
        // entry that is itself -1.
        const bool words =
            row.name >= 0 && (row.name == indexOf(tables_.words0) || row.name == indexOf(tables_.words1));
        const bool bare = row.name < 0 && row.map < 0 && row.code < 0 && row.gross < 0 && row.tax < 0;
        QLabel* caption = captionLabel(QString::fromLatin1(r.caption), part);
        // row9_ holds a single label, so the tables should name one caption at most; with two,
        // activate() would renew just the last.
        if (r.captionName) {
            caption->setObjectName(QString::fromLatin1(r.captionName));
            row9_ = caption;
        }
        if (bare) {
            g->addWidget(caption, line, 0, 1, 7);
        } else if (words) {
            g->addWidget(caption, line, 0);
            g->addWidget(makeBox(row.name, part), line, 1, 1, 6);
        } else if (row.name >= 0) {
            g->addWidget(caption, line, 0);
            g->addWidget(makeBox(row.name, part), line, 1);
        } else if (row.tax >= 0 && row.gross < 0) {
            // The caption covers columns 0 to 5 and leaves column 6 free for the tax box, which
            // the loop below places at 3 + 3.
            g->addWidget(caption, line, 0, 1, 6);  // the total
        } else {
            g->addWidget(caption, line, 0, 1, 2);
        }
        // A code box takes precedence over a map label: on such a line the user types the code,
        // and the row's map number goes unused.
        if (row.code >= 0) {
            g->addWidget(makeBox(row.code, part), line, 2);
        } else if (row.map >= 0) {
            auto* map = new QLabel(part);
            map->setObjectName(QStringLiteral("Label3_%1").arg(row.map));
            map->setAlignment(Qt::AlignCenter);
            // The label stays empty for now, as its text depends on the tax year; activate() fills
            // it from this map.
            map_.insert(row.map, map);
            g->addWidget(map, line, 2);
        }
        const int cols[4] = {row.gross, row.net, row.rate, row.tax};
        for (int c = 0; c < 4; ++c)
            if (cols[c] >= 0) g->addWidget(makeBox(cols[c], part), line, 3 + c);
        ++line;
    }
    for (const Blank& b : blanks) {
        auto* grey = new QLineEdit(part);
        grey->setObjectName(QString::fromLatin1(b.name));
        grey->setEnabled(false);
        // A line edit normally keeps the height of one line; the expanding policy lets it fill the
        // rows it covers.
        grey->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        g->addWidget(grey, 2 + b.first, 4, b.last - b.first + 1, 1);
    }
    g->setColumnStretch(0, 2);
    g->setColumnStretch(1, 4);
    g->setColumnMinimumWidth(2, 90);
    for (int c = 3; c < 7; ++c) g->setColumnStretch(c, c == 4 || c == 5 ? 1 : 2);
    v->addWidget(part);
    if (!first) v->addWidget(buildAttachments(page));
    v->addStretch();
    return page;
}

QWidget* ReturnWindow2326::buildAttachments(QWidget* parent) {
    auto* box = new QGroupBox(parent);
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel(QStringLiteral("Lampiran  :"), box), 0, 0, 1, 3);
    const char* captions[6] = {
        "Surat Setoran Pajak sebanyak",
        "Surat Kuasa Khusus",
        "Daftar Bukti Pemotongan PPh Pasal 23 dan atau Pasal 26",
        "Bukti Pemotongan PPh Pasal 23 dan atau Pasal 26 sebanyak",
        "Bukti Pemotongan PPh Final Pasal 23 atas Bunga Simpanan yang dibayarkan oleh Koperasi sebanyak",
        "Legalisasi fotocopy Surat Keterangan Domisili yang masih berlaku, dalam hal PPh Pasal 26 dihitung "
        "berdasarkan Tarif Perjanjian Penghindaran Pajak Berganda (P3B)"};
    // The position is the tick's number less one. Ticks 1, 4 and 5 carry a count box, and the
    // table of ticks in wire() has to agree with this.
    const char* countOf[6] = {"C1", nullptr, nullptr, "C4", "C5", nullptr};
    for (int i = 0; i < 6; ++i) {
        chk_[i] = new QCheckBox(box);
        chk_[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        // A check box does not wrap its caption: the long ones stand in a
        // label beside it that does, and a click on the label ticks.
        auto* text = new QLabel(QString::fromLatin1(captions[i]), box);
        text->setWordWrap(true);
        text->setBuddy(chk_[i]);
        // The tick box itself has no text, so without this a screen reader would have no caption
        // to announce.
        chk_[i]->setAccessibleName(text->text());
        auto* line = new QHBoxLayout;
        line->addWidget(chk_[i]);
        line->addWidget(text, 1);
        g->addLayout(line, i + 1, 0);
        if (countOf[i]) {
            QLineEdit* count = makeBox(indexOf(countOf[i]), box);
            count->setMaximumWidth(90);
            g->addWidget(count, i + 1, 1);
            g->addWidget(new QLabel(QStringLiteral("lembar"), box), i + 1, 2);
        }
    }
    g->setColumnStretch(0, 1);
    g->addLayout(ReturnFooter::reportDateRow("DTPicker2", box, dtLapor_), 7, 0, 1, 3);
    return box;
}

void ReturnWindow2326::build() {
    // The binding must exist before the tabs are built, because makeBox() binds boxes to it as it
    // creates them.
    binding_ = new mv::RecordBinding(this);
    auto* outer = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    outer->addWidget(tabs_);
    // This tab has to be added first: wire() takes widget(0) for the Pasal 23 page, and activate()
    // opens the window on index 0.
    tabs_->addTab(buildTab(tables_.tab0, tables_.blanks0, true),
                  QStringLiteral("PPh Pasal 23 Yang Telah Dipotong"));
    tabs_->addTab(buildTab(tables_.tab1, tables_.blanks1, false),
                  QStringLiteral("PPh Pasal 26 Yang Telah Dipotong"));

    auto* buttons = new QHBoxLayout;
    // The text is provisional, since activate() either replaces it with the caption for the year
    // or hides the button. It still counts towards the size hint from which the window's fixed
    // size is taken.
    cmdJasa_ = mv::addButton(buttons, this, "cmdJasa",
                             QString::fromLatin1(services::regulations().front().listButton));
    buttons->addStretch();
    cmdCetak_ = mv::addButton(buttons, this, "cmdCetak", QStringLiteral("&Cetak"));
    cmdSimpan_ = mv::addButton(buttons, this, "cmdSimpan", QStringLiteral("&Simpan"));
    cmdTutup_ = mv::addButton(buttons, this, "cmdTutup", QStringLiteral("&Tutup"));
    cmdHelp_ = mv::addButton(buttons, this, "cmdHelp", QStringLiteral("&Help"));
    outer->addLayout(buttons);
    // These three can be pressed while a box holds a value that its check refuses. Save and the
    // services list are left out, so going to them still runs the check.
    for (QWidget* w : {static_cast<QWidget*>(cmdCetak_), static_cast<QWidget*>(cmdTutup_),
                       static_cast<QWidget*>(cmdHelp_)})
        mv::Validation::setCausesValidation(w, false);

    PageKeys::turnWithCtrlTab(this, tabs_);
    // A window of fixed size, as laid out.
    setFixedSize(sizeHint());
}

// The tick box and the reporting date are not line edits in fld_, so their markers are tested
// first. A number without a box gives null, and wire() then sets no Enter step.
QWidget* ReturnWindow2326::nextOf(int next) const {
    if (next == kCheck1) return chk_[0];
    if (next == kDTPicker2) return dtLapor_;
    return fld_.value(next);
}

void ReturnWindow2326::wire() {
    // The rules come from tables and may name a box that no row has placed; such a rule is passed
    // over.
    for (const auto& [index, c] : rules_) {
        QLineEdit* box = fld_.value(index);
        if (!box) continue;
        if (c.group != Group::Header && c.group != Group::ServiceName)
            mv::Validation::attach(box, [this, c] { return check(c); });
        if (QWidget* next = nextOf(c.next)) mv::Validation::enterWalksTo(box, next);
    }
    // Enter skips B113, which is a locked amount, and lands on B115, the first rate.
    mv::Validation::enterWalksTo(dtSetor_, fld_.value(indexOf("B115")));
    mv::Validation::enterMovesTo(dtLapor_, cmdSimpan_);

    // Tab: the deposit date, the cells the user types into, the ticks, the
    // reporting date, the buttons and the tab strip.
    QList<QWidget*> order{dtSetor_};
    for (const Box b : tables_.tabOrder)
        if (QWidget* w = fld_.value(indexOf(b))) order << w;
    for (QCheckBox* c : chk_) order << c;
    order << dtLapor_ << cmdJasa_ << cmdCetak_ << cmdSimpan_ << cmdTutup_ << cmdHelp_ << tabs_->tabBar();
    // Each call places one widget right after its predecessor, so the pairs have to be set from
    // front to back for the chain to hold.
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    // Past the last cell of the first tab the Tab chain's next shown control
    // is a button, "&Cetak" when printing is available, which checks
    // nothing: Tab there leaves as Enter does, with the check, to the
    // second tab.
    QWidget* lastOfFirstTab = nullptr;
    for (const Box b : tables_.tabOrder)
        if (QWidget* w = fld_.value(indexOf(b)); w && tabs_->widget(0)->isAncestorOf(w)) lastOfFirstTab = w;
    if (lastOfFirstTab) mv::Validation::setTabActsAsEnter(lastOfFirstTab);

    // ret_ is looked up when a value is stored, not now. The footer can thus be wired before a
    // record exists and still reaches the current one after activate() has taken it.
    const ReturnFooter::Store store = [this](const QString& cell, const QVariant& v) {
        ret_->store(cell, v);
    };
    const auto tickCell = [&store](const char* cell) { return ReturnFooter::cellSetter(store, cell); };
    // The period is read from the shell when the count is asked for. The transfers go in as a
    // function, which leaves it to payments() whether that second count is fetched.
    const auto paymentCount = [this]() -> std::optional<double> {
        const Shell& s = shell();
        const Shell::Period& p = s.period(CodeSets::Article::PPh23);
        return ReturnFooter::payments(ret_->paymentSlips(s.gNPWP, p.month, p.year), [&] {
            return ret_->transfers(s.gNPWP, number(p.month), number(p.year));
        });
    };
    // Makes the counting function for C4 or C5. The flag is fixed here, while the taxpayer and the
    // period are read at the time of the call.
    const auto slipCount = [this](bool cooperative) {
        return [this, cooperative]() {
            const Shell& s = shell();
            const int corr = number(s.period(CodeSets::Article::PPh23).correction),
                      month = number(s.period(CodeSets::Article::PPh23).month),
                      year = number(s.period(CodeSets::Article::PPh23).year);
            return cooperative ? ret_->cooperativeSlips(s.gNPWP, corr, month, year)
                               : ret_->slips(s.gNPWP, corr, month, year);
        };
    };
    // The entries must keep the order of chk_, CHKC1 to CHKC6, because activate() passes the
    // stored ticks as a plain list in that order. Ticks without a count have a null box and empty
    // functions. The last argument lets the footer ask whether a record is there.
    footer_ = new ReturnFooter(
        this,
        {{chk_[0], tickCell("CHKC1"), tickCell("C1"), fld_.value(indexOf("C1")), paymentCount},
         {chk_[1], tickCell("CHKC2"), {}, nullptr, {}},
         {chk_[2], tickCell("CHKC3"), {}, nullptr, {}},
         {chk_[3], tickCell("CHKC4"), tickCell("C4"), fld_.value(indexOf("C4")), slipCount(false)},
         {chk_[4], tickCell("CHKC5"), tickCell("C5"), fld_.value(indexOf("C5")), slipCount(true)},
         {chk_[5], tickCell("CHKC6"), {}, nullptr, {}}},
        ReturnFooter::storedDates(dtSetor_, dtLapor_, store), [this] { return ret_ != nullptr; });
    // The ticks lead to each other, the last to the reporting date.
    footer_->walkTicks();

    footer_->connectButtons(
        {cmdSimpan_, cmdCetak_, cmdTutup_, cmdHelp_}, kHelpContext,
        [this] { footer_->save([this] { return ret_->update(); }, cmdSimpan_); }, [this] { print(); });
    connect(cmdJasa_, &QPushButton::clicked, this, [this] { mv::guarded([this] { openServicesList(); }); });
}

// ---- Activation ---------------------------------------------------------------

void ReturnWindow2326::activate() {
    // Loads the return for the shell's current period and fills the window from it. The order
    // counts: the return is taken, recomputed and bound, and then the parts outside the binding
    // are filled, namely dates, ticks, service names, words and captions that depend on the year.
    Shell& s = shell();
    const int month = number(s.period(CodeSets::Article::PPh23).month),
              year = number(s.period(CodeSets::Article::PPh23).year),
              corr = number(s.period(CodeSets::Article::PPh23).correction);
    // setServiceNames() builds the same ninth day, so the row caption and the service names are
    // judged by one date.
    const QDate ninth(year, month, 9);

    // Nothing further down in this method enables the button again, so a period that is not active
    // opens without saving.
    if (!s.period(CodeSets::Article::PPh23).active) cmdSimpan_->setEnabled(false);
    tabs_->setCurrentIndex(0);

    // The return is loaded into a local object and handed to the footer along with the result. If
    // take() answers false the method ends, since the steps below read ret_. After the move, ret
    // must not be used.
    auto ret = newReturn();
    const bool loaded = ret->load(s.gNPWP, s.gKdForm, month, year, corr, s.gNoBukti);
    if (!footer_->take(ret_, std::move(ret), loaded, &ReturnAccess::record, binding_, month, year, corr))
        return;

    // The services list: its button, shown only when the period has one.
    hasList_ = servicesListExists(s.gNPWP, month, year, corr);
    cmdJasa_->setVisible(hasList_);
    if (hasList_) cmdJasa_->setText(servicesButtonCaption(year));
    // print() sends the list along with the return when there is one, so the button needs printing
    // to be possible for both.
    QStringList printed{kFormCode};
    if (hasList_) printed << kListCode;
    cmdCetak_->setEnabled(mv::canPrintAll(printed));

    // Recomputing before the record is bound means the boxes start from recalculated figures.
    ret_->recompute();
    binding_->setRecord(ret_->record());

    footer_->setDates(ret_->value(QStringLiteral("TGL_SETOR")), ret_->value(QStringLiteral("TGL_LAPOR")));
    QList<QVariant> ticks;
    // Ticks 1 to 6 are read in the order in which wire() gave their boxes to the footer.
    for (int i = 1; i <= 6; ++i) ticks << ret_->value(QStringLiteral("CHKC%1").arg(i));
    footer_->setTicks(ticks);

    setServiceNames(month, year);
    refreshWords();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    if (row9_) row9_->setText(row9Caption(ninth));
    // The labels are renewed on each activation that gets this far, because a change of tax year
    // changes the codes.
    for (auto it = map_.cbegin(); it != map_.cend(); ++it) it.value()->setText(mapCaption(it.key(), year));
    footer_->startEntry(cmdSimpan_, cmdTutup_);
}

// Fills the three name boxes, which show names while the record keeps codes. The lists are read
// once, ahead of the loop, and nameOfEntry() then looks up the codes B19A1, B19B1 and B19C1 in
// them.
void ReturnWindow2326::setServiceNames(int month, int year) {
    const QDate firstDay(year, month, 1), ninth(year, month, 9);
    const QString caption = servicesCaption(ninth, layout_);
    CGeneralClass general;
    services::EntryLists lists;
    lists.firstDay = firstDay;
    // The tag is the list's own position as a digit, '0' for byDigit[0] and '1' for byDigit[1].
    // The third list does not go by tag but comes from currentList().
    for (int d = 0; d < 2; ++d)
        lists.byDigit[d] = services::listOf(general, *services::regulationTagged(QChar(u'0' + d), year));
    lists.byDigit[2] = currentList(general, year);
    lists.inForce = general.rsListJasa(1, month, year);
    const char* cells[3] = {"B19A1", "B19B1", "B19C1"};
    bool told = false;
    for (int row = 0; row < 3; ++row) {
        QLineEdit* box = fld_.value(indexOf(tables_.nameBoxes[row]));
        const QVariant code = ret_->value(QString::fromLatin1(cells[row]));
        QString name;
        // The first row may store the regulation's caption itself in place of a code. It is then
        // shown as it stands, with no lookup.
        if (row == 0 && code.toString() == caption) {
            name = caption;
        } else {
            try {
                name = services::nameOfEntry(code, lists);
            } catch (const mv::Error& e) {
                // A code its list lacks names nothing; a list that could not
                // be read is told once.
                const bool listMissing = lists.inForce.isNull() || lists.byDigit[0].isNull() ||
                                         lists.byDigit[1].isNull() || lists.byDigit[2].isNull();
                if (listMissing && !told) {
                    mv::showError(e);
                    told = true;
                }
            }
        }
        // This also runs after a failed lookup, with an empty name, so the box does not keep a
        // name from an earlier record.
        if (box) box->setText(name);
    }
}

// Writes the two totals out in words. It has to follow a recompute, since it reads JMLB16 and
// JMLB26 from the record and not from the boxes.
void ReturnWindow2326::refreshWords() {
    if (!ret_) return;
    // When wordsLine() gives nothing, the text already shown stays. The words boxes are used
    // without a null test, so a layout must place both of them in its rows.
    if (const auto w = EntryRules::wordsLine(ret_->value(QStringLiteral("JMLB16"))))
        fld_.value(indexOf(tables_.words0))->setText(*w);
    if (const auto w = EntryRules::wordsLine(ret_->value(QStringLiteral("JMLB26"))))
        fld_.value(indexOf(tables_.words1))->setText(*w);
}

// ---- Entry --------------------------------------------------------------------

bool ReturnWindow2326::check(const Rule& c) {
    // Runs when a box is left: false refuses the entry, and true lets the user go on. Without a
    // record there is nowhere to store a value, so the box is let go unchecked.
    if (!ret_) return true;
    QLineEdit* box = fld_.value(c.box);
    const QString field = QString::fromLatin1(tables_.boxes->cellAt(c.box));
    // This is null for code and description boxes, which are plain line edits. The number groups
    // below use it untested and depend on makeBox() having given them an amount box.
    auto* amount = qobject_cast<mv::AmountBox*>(box);
    QVariant stored;
    switch (c.group) {
        case Group::Code:
            if (box->text().isEmpty()) {
                mv::info(QStringLiteral("Kode Map/Kode Jenis Setoran Harus Diisi"));
                return false;
            }
            stored = box->text();
            break;
        case Group::Description:
            stored = box->text();
            break;
        case Group::NetPct:
        case Group::Rate:
        case Group::FreeRate:
        case Group::Amount: {
            // An entry that yields no value is refused before the limits are looked at, so the
            // comparisons below work on a real number.
            const QVariant entered = amount->enteredValue();
            if (!entered.isValid() || entered.isNull()) {
                warnNotANumber();
                return false;
            }
            // Compared as shown (rounded to the display format), stored as typed.
            const double shown = amount->value().toDouble();
            if (c.group == Group::NetPct && shown > 100) {
                mv::info(QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"));
                return false;
            }
            // The limits differ by group: a net percentage may be exactly 100, while a rate must
            // lie above 0 and below 100. FreeRate has no limit at this point; the rate in B1105 is
            // tested by checkFreeTax().
            if (c.group == Group::Rate && shown >= 100) {
                mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
                return false;
            }
            if (c.group == Group::Rate && shown <= 0) {
                mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"));
                return false;
            }
            // The tax of the free line depends on the other boxes of that line. checkFreeTax()
            // stores it and recomputes by itself, so the common ending below is skipped.
            if (c.box == indexOf("B1106")) return checkFreeTax(box);
            // The counts take their text; every other number its value.
            const bool count = field == u"C1" || field == u"C4" || field == u"C5";
            // Fifteen digits keep a count in plain form: 1234567 becomes "1234567", where Qt's
            // default of six digits would give "1.23457e+06".
            stored = count ? QVariant(QString::number(entered.toDouble(), 'g', 15)) : entered;
            break;
        }
        case Group::ServiceName:
        case Group::Header:
            return true;
    }
    // The value must be in the record before the recompute, and the words come last so that they
    // match the new totals.
    ret_->store(field, stored);
    ret_->recompute();
    refreshWords();
    return true;
}

// Checks the free line as a whole when its tax is left. With a gross of 1,000,000, a net of 50, a
// rate of 15 and a description, a tax of 75,000 is stored, while 1,000,000 is refused for reaching
// the gross. The tax is tested against these bounds and not against gross times net times rate.
bool ReturnWindow2326::checkFreeTax(QLineEdit* box) {
    // A box without a value counts as 0, so an empty net or rate fails the same test as a typed
    // zero.
    const auto shown = [this](int index) {
        const QVariant v = static_cast<mv::AmountBox*>(fld_.value(index))->value();
        return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
    };
    // The free line's boxes.
    QLineEdit* const netBox = fld_.value(indexOf("B1104"));
    QLineEdit* const rateBox = fld_.value(indexOf("B1105"));
    QLineEdit* const descriptionBox = fld_.value(indexOf("B1101"));
    const double gross = shown(indexOf("B1103")), net = shown(indexOf("B1104")),
                 rate = shown(indexOf("B1105"));
    // check() has already refused an entry without a value, so the conversion has a number to work
    // on.
    const double tax = static_cast<mv::AmountBox*>(box)->enteredValue().toDouble();
    const QString high = QStringLiteral(
        "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto ");
    // These send the user to the box whose value is missing; the tax keeps
    // its text and is stored once the box is left again with all in order.
    const auto sendTo = [](const QString& text, QLineEdit* target) {
        mv::info(text);
        mv::Validation::redirect(target);
        return false;
    };
    // The tests run in a fixed order, net, rate, tax and description, and stop at the first
    // failure, so the user gets one message at a time.
    if (gross > 0) {
        if (net <= 0)
            return sendTo(QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Sama Dengan 0 %"), netBox);
        if (rate <= 0) return sendTo(QStringLiteral("Tarif Tidak Boleh Sama Dengan 0 %"), rateBox);
        if (rate >= 100) return sendTo(QStringLiteral("Tarif Tidak Boleh Sama Dengan 100 %"), rateBox);
        // Here the fault lies in the tax box itself, so the answer is false with no redirect to
        // another box.
        if (tax <= 0) {
            mv::info(QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
            return false;
        }
        if (tax >= gross) {
            mv::info(high);
            return false;
        }
        if (descriptionBox->text().isEmpty())
            return sendTo(QStringLiteral("Jenis Penghasilan Harus Diisi"), descriptionBox);
    } else {
        // Without a gross amount the line must carry no tax. A tax of 0 passes and goes on to be
        // stored below.
        if (tax > 0) {
            mv::info(high);
            return false;
        }
        // A line without income keeps no description in the record, even if one was typed before.
        ret_->store(QStringLiteral("B1101"), QString());
    }
    ret_->store(QStringLiteral("B1106"), static_cast<mv::AmountBox*>(box)->enteredValue());
    ret_->recompute();
    refreshWords();
    return true;
}

// ---- Print, services list -----------------------------------------------------

void ReturnWindow2326::print() {
    const Shell& s = shell();
    const int month = number(s.period(CodeSets::Article::PPh23).month),
              year = number(s.period(CodeSets::Article::PPh23).year),
              corr = number(s.period(CodeSets::Article::PPh23).correction);
    // Only stored documents print.
    if (!ret_) return;
    // A list whose existence could not be told prints nothing at all.
    const std::optional<bool> exists = CListJasaPs23().pCheckRecord(ret_->record());
    if (!exists) return;
    QList<mv::PrintRequest> requests;
    // The list's request goes in ahead of the return's. When no list exists, the return is the
    // sole request.
    if (*exists)
        requests.append({s.gNPWP, kListCode, month, year, QStringLiteral("-"), corr, QString(), true, 1});
    requests.append({s.gNPWP, kFormCode, month, year, QStringLiteral("-"), corr, QString(), true, 1});
    ReturnFooter::print(requests);
}

void ReturnWindow2326::openServicesList() {
    if (!ret_) return;
    // The window is held by the unique_ptr until it is handed on, so it is deleted if filling in
    // its record throws.
    std::unique_ptr<QWidget> w = mv::WindowRegistry::create(kListCode, nullptr);
    if (!w) return;
    // The list reads its period from the return's record.
    if (auto* list = dynamic_cast<frmListJasa*>(w.get())) list->rs(ret_->record());
    if (frmMenu* menu = frmMenu::instance()) {
        // release() gives up ownership at this point, and from here on the menu has the window.
        menu->openChild(w.release());
        return;
    }
    QWidget* window = w.release();
    // With no menu to take it, the window has neither a parent nor another owner here, so it must
    // delete itself on closing or it would leak.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
