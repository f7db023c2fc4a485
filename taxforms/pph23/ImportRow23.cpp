#include "ImportRow23.h"

#include <QDate>
#include <cmath>
#include <vector>

#include "CSPTBuilder.h"
#include "Cells2326.h"
#include "Family2326.h"
#include "ServicesList.h"
#include "SlipRows2326.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace ImportRow23 {

namespace {

mv::Error subscriptError() {
    return mv::Error(9, QStringLiteral("Subscript out of range"));
}

// Cell name to position, one table per form and layout. The members ask by
// the cell's own name, several times for each row of a file: the table is
// keyed by the Latin-1 names it keeps, so a lookup makes no string.
class Positions {
  public:
    Positions(const QString& form, CodeSets::Layout layout) {
        const QStringList cells = slipRowCells(form, layout);
        names_.reserve(cells.size());
        for (int i = 0; i < cells.size(); ++i) {
            const QString& c = cells[i];
            if (c.isEmpty() || c == u"0") continue;
            names_.push_back(c.toLatin1());
            at_.insert(QLatin1StringView(names_.back()), i + 4);
        }
    }
    Positions(const Positions&) = delete;
    Positions& operator=(const Positions&) = delete;

    const QHash<QLatin1StringView, int>& at() const { return at_; }

  private:
    // The keys point into these; nothing is added once the table is made.
    std::vector<QByteArray> names_;
    QHash<QLatin1StringView, int> at_;
};

// The first layout's and the later ones' (whose slip rows are alike).
const QHash<QLatin1StringView, int>& positions(const QString& form, CodeSets::Layout layout) {
    const auto divided = CodeSets::layoutNamed(QStringLiteral("F113306"), CodeSets::k2009);
    static const Positions tables[3][2] = {
        {{QStringLiteral("F113306"), {}}, {QStringLiteral("F113306"), divided}},
        {{QStringLiteral("F113307"), {}}, {QStringLiteral("F113307"), divided}},
        {{QStringLiteral("F113308"), {}}, {QStringLiteral("F113308"), divided}},
    };
    const int kind = form == u"F113307" ? 1 : form == u"F113308" ? 2 : 0;
    return tables[kind][layout.isFirst() ? 0 : 1].at();
}

double round2(double v) {
    return vb::RoundAsFormat(v, 2);
}

template <class F>
bool shown(F&& f) {
    try {
        f();
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

}  // namespace

QString formCode(const QStringList& row) {
    return row.isEmpty() ? QString() : row.front().trimmed();
}

Row::Row(const QStringList& row, const QString& form, CodeSets::Layout layout)
    : row_(row), positions_(positions(form, layout)) {}

const QString& Row::text(int position) const {
    if (position < 0 || position >= row_.size()) throw subscriptError();
    return row_[position];
}

int Row::positionOf(const char* cell) const {
    const auto it = positions_.constFind(QLatin1StringView(cell));
    if (it == positions_.cend()) throw subscriptError();
    return *it;
}

double Row::amount(const char* cell) const {
    const QString t = text(positionOf(cell)).trimmed();
    if (t.isEmpty()) throw mv::typeMismatchError();
    return vb::CDbl(t);
}

QString Row::code(const char* cell) const {
    const QString t = text(positionOf(cell)).trimmed();
    return t.isEmpty() ? QStringLiteral("00") : t;
}

QVariant Row::payeeNpwp() const {
    return text(4).trimmed();
}

// Strictly "DD/MM/YYYY". The rows of one file mostly share their date, and
// the members ask for it several times a row: the last date read is kept.
QVariant Row::tglPotong() const {
    thread_local QString lastText;
    thread_local QDate lastDate;
    const QString t = text(8).trimmed();
    if (t != lastText || !lastDate.isValid()) {
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) throw mv::typeMismatchError();
        lastText = t;
        lastDate = d;
    }
    return lastDate;
}

bool addFinal(const mv::Recordset& record, const Row& row, ReturnUpdate::RateAccess& rates) {
    store::StoredCells cells(record);
    cells.add("B133", row.amount("JMLPHSL"));
    cells.add("B136", row.amount("PPHDIPTG"));
    const double interest = cells.get("B133");
    if (interest == 0) {
        const std::optional<double> rate = rates.defaultRate(23, QStringLiteral("TARIFPHSL"));
        if (!rate) return false;
        cells.set(ReturnCells::named<"B135">(), round2(*rate));
    } else if (row.amount("TARIFPHSL") != cells.get("B135")) {
        cells.set(ReturnCells::named<"B135">(), round2(100 * cells.get("B136") / interest));
    }
    cells.add("C5", 1);
    return true;
}

bool add26(const mv::Recordset& record, const Row& row, ReturnUpdate::RateAccess& rates) {
    // Each of the slip's lines goes into its line of the return's section 2,
    // which ends the return's lines; the lines on the gross first, then
    // those on a net income, each in form order.
    struct Line {
        const char* gross;
        const char* net;
        const char* tariff;
        const char* tax;
        const char* retGross;
        const char* retNet;
        const char* retTariff;
        const char* retTax;
    };
    static const std::vector<Line> kOrder = [] {
        const std::vector<Family2326::Line> slip = Family2326::linesOf(Family2326::cellsF113308());
        const std::vector<Family2326::Line> ret = Family2326::linesOf(Family2326::cellsF113203());
        std::vector<Line> out;
        for (const bool onNet : {false, true})
            for (size_t i = 0; i < slip.size(); ++i) {
                const Family2326::Line& s = slip[i];
                const Family2326::Line& r = ret.at(ret.size() - slip.size() + i);
                if ((s.net != nullptr) == onNet)
                    out.push_back({s.gross, s.net, s.rate, s.tax, r.gross, r.net, r.rate, r.tax});
            }
        return out;
    }();
    store::StoredCells cells(record);
    for (const Line& l : kOrder) {
        const double slipGross = row.amount(l.gross);
        cells.add(l.retGross, slipGross);
        cells.add(l.retTax, row.amount(l.tax));
        const double gross = cells.get(l.retGross);
        const double tax = cells.get(l.retTax);
        if (gross == 0) {
            const std::optional<double> rate = rates.defaultRate(26, QString::fromLatin1(l.tariff));
            if (!rate) return false;
            if (l.retNet) cells.set(l.retNet, 0);
            cells.set(l.retTariff, round2(*rate));
            continue;
        }
        const double tariff = cells.get(l.retTariff);
        const double slipTariff = row.amount(l.tariff);
        if (!l.retNet) {
            if (tariff != slipTariff) cells.set(l.retTariff, round2(tax * 100 / gross));
            continue;
        }
        // Lines 8 and 9 describe the slips they carry, as a slip's save
        // leaves them; a slip with no gross there leaves the line alone.
        if (slipGross == 0) continue;
        const Family2326::LineRates r = Family2326::describingRates(
            gross, tax, {cells.get(l.retNet), tariff}, {row.amount(l.net), slipTariff}, gross == slipGross);
        cells.set(l.retNet, r.net);
        cells.set(l.retTariff, r.tariff);
    }
    cells.add("C4", 1);
    return true;
}

// ---------------------------------------------------------------------------
// The services list

std::optional<bool> listExists(const QString& npwp, int month, int year, int corr) {
    std::optional<bool> found;
    shown([&] { found = ServicesList::exists(mv::Connection::current(), npwp, month, year, corr); });
    return found;
}

bool insertList(const QString& npwp, int month, int year, int corr) {
    return shown([&] {
        const mv::Connection cn = mv::Connection::current();
        const mv::Recordset profile =
            cn.query(QStringLiteral("SELECT NAMA_WP_PROFILE, ALAMAT FROM PROFILE ORDER BY rowid LIMIT 1"));
        const auto item = [&](int i) {
            if (profile.isEmpty()) return QString();
            const QVariant v = profile.value(i);
            return vb::IsNull(v) || vb::IsEmpty(v) ? QString() : vb::CStr(v);
        };
        ServicesList::insert(cn, {npwp, item(0), item(1), month, year, corr}, mv::clock().today());
    });
}

mv::Recordset getList(const QString& npwp, int month, int year, int corr) {
    mv::Recordset list;
    shown([&] {
        const mv::Connection cn = mv::Connection::current();
        CSPTBuilder builder(cn);
        list = ServicesList::load(cn, builder, npwp, month, year, corr).form;
    });
    return list;
}

bool updList(const Slip2326::ServicesRows& rows, const QString& npwp, int month, int year, int corr) {
    const mv::Connection cn = mv::Connection::current();
    CSPTBuilder builder(cn);
    std::optional<ServicesList::Loaded> list;
    const bool ready =
        shown([&] { list = ServicesList::loadRewritten(cn, builder, npwp, month, year, corr, rows); });
    return ready && ServicesList::store(cn, builder, *list);
}

bool deleteList(const QString& npwp, int month, int year, int corr) {
    return shown([&] { ServicesList::removeFirst(mv::Connection::current(), npwp, month, year, corr); });
}

HeldList::HeldList(QString npwp, int month, int year, int corr)
    : npwp_(std::move(npwp)),
      month_(month),
      year_(year),
      corr_(corr),
      cn_(mv::Connection::current()),
      builder_(cn_) {}

bool HeldList::loadOnce(bool again) {
    if (list_ && !again) return true;
    list_.reset();
    slots_.reset();
    written_ = false;
    return shown([&] { list_ = ServicesList::load(cn_, builder_, npwp_, month_, year_, corr_); });
}

std::optional<bool> HeldList::exists() {
    if (!loadOnce(false)) return std::nullopt;
    return list_->found();
}

mv::Recordset HeldList::read() {
    if (!loadOnce(false) || !settle()) return {};
    return list_->form;
}

bool HeldList::settle() {
    if (!slots_) return true;
    ServicesList::Slots values;
    for (int i = 1; i <= ServicesList::kSlots; ++i) {
        const ReturnUpdate::Slot& s = (*slots_)[static_cast<size_t>(i)];
        values[static_cast<size_t>(i - 1)] = {s.code, s.gross, s.tax};
    }
    slots_.reset();
    return shown([&] { ServicesList::writeSlots(list_->form, values); });
}

std::optional<ReturnUpdate::Slots> HeldList::readSlots() {
    if (slots_) return *slots_;
    return ListAccess::readSlots();
}

namespace {

// The amount a stored text of `v` reads back as. A whole amount of fewer
// than sixteen digits is written digit for digit, and zero as "0".
double asStored(double v) {
    if (v == 0) return 0;
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) return v;
    return vb::CDbl(mv::stored::numberText(v));
}

}  // namespace

bool HeldList::writeSlots(const ReturnUpdate::Slots& values) {
    if (!loadOnce(false)) return false;
    // Without a list, with a record short of its fields or with a code its
    // field cannot hold, the texts go the record's way for its message.
    if (!list_->found()) return ListAccess::writeSlots(values);
    const QList<mv::Field>& fields = list_->form.fields();
    if (fields.size() < ServicesList::kItems) return ListAccess::writeSlots(values);
    ReturnUpdate::Slots kept;
    for (int i = 1; i <= ServicesList::kSlots; ++i) {
        const ReturnUpdate::Slot& s = values[static_cast<size_t>(i)];
        const int width = fields[ServicesList::codeField(i)].size;
        if (width > 0 && s.code.size() > width) return ListAccess::writeSlots(values);
        kept[static_cast<size_t>(i)] = {s.code, asStored(s.gross), asStored(s.tax)};
    }
    // Slot 0 is not part of the list, but its amounts must have a stored
    // text as the other slots do.
    (void)asStored(values[0].gross);
    (void)asStored(values[0].tax);
    slots_ = std::move(kept);
    written_ = true;
    return true;
}

bool HeldList::create() {
    if (!loadOnce(false)) return false;
    if (list_->found()) return true;
    return insertList(npwp_, month_, year_, corr_) && loadOnce(true);
}

bool HeldList::remove() {
    if (!loadOnce(false)) return false;
    // Without a list the removal has nothing to delete.
    if (!list_->found()) return true;
    if (!deleteList(npwp_, month_, year_, corr_)) return false;
    slots_.reset();
    // Read again when next asked: should the period hold a second list, it
    // is the list from then on, as the store has it.
    list_.reset();
    written_ = false;
    return true;
}

bool HeldList::write(const Slip2326::ServicesRows& rows) {
    if (!loadOnce(false)) return false;
    slots_.reset();
    if (!shown([&] { ServicesList::rewrite(*list_, rows); })) return false;
    written_ = true;
    return true;
}

bool HeldList::store() {
    if (!written_) return true;
    if (!settle() || !ServicesList::store(cn_, builder_, *list_)) return false;
    written_ = false;
    return true;
}

}  // namespace ImportRow23
