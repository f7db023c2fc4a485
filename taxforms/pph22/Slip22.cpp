#include "Slip22.h"

#include <algorithm>
#include <array>
#include <bit>

#include "CF113202.h"
#include "Cells22.h"
#include "Family22.h"
#include "SlipRules.h"
#include "cd113204.h"
#include "mv/CurrentAction.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kUnreadable = QStringLiteral("Data Bukti Pemungutan PPh Pasal 22 Tidak Dapat Dibaca");
constexpr int kCollection = 0;

// The slip cell each cell of a slip's list line copies, in the order of
// the line's cells (null where it copies none): one list for each line
// table, so that their places in the slip's record are found once
// (store::placesOf).
const std::vector<const char*>& lineSources(const cells::Table& line) {
    const auto of = [](const cells::Table& table) {
        std::vector<const char*> out;
        for (const auto& cell : table) out.push_back(cell.source);
        return out;
    };
    static const cells::Table& collected = Family22::cellsD113204Line(Family22::kImportSlip);
    static const cells::Table& cigarette = Family22::cellsD113204Line(Family22::kCigaretteSlip);
    static const std::vector<const char*> collectedSources = of(collected);
    static const std::vector<const char*> cigaretteSources = of(cigarette);
    if (&line == &collected) return collectedSources;
    if (&line == &cigarette) return cigaretteSources;
    qFatal("Slip22: a list line of no collection slip");
}

// The sum of the amounts of slip cells, each found at its place.
double sumOf(const mv::Recordset& slip, const std::vector<const char*>& cells) {
    const std::shared_ptr<const std::vector<int>> at = store::placesOf(slip, cells);
    double sum = 0;
    for (size_t k = 0; k < cells.size(); ++k) sum += store::amountAt(slip, (*at)[k], cells[k]);
    return sum;
}

}  // namespace

Slip22::Slip22(QLatin1StringView form)
    : SlipDocument(Family22::taxKind(), Family22::descriptor().slip(QString(form))),
      table_(Family22::slipCells(form)),
      self_(std::make_shared<Slip22*>(this)) {}

QString Slip22::notFoundText(const QString& sNoBukti) {
    return QStringLiteral("Bukti Pemungutan PPh Pasal 22 Nomor %1 Tidak Ditemukan").arg(sNoBukti);
}

SlipDocument::Unreadable Slip22::unreadable(int, int, int) const {
    return {mv::err::ObjectRequired, kUnreadable};
}

DocumentStore::DeleteTexts Slip22::deleteTexts(const QString& sNoBukti) const {
    return {kUnreadable, mv::err::ObjectRequired, notFoundText(sNoBukti)};
}

// ---------------------------------------------------------------------------
// Provisional slip, loading, old values

bool Slip22::startSlip22(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                         int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                         const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    landed_ = false;
    return startSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, ProvisionalMatch::SameKind, [=] {
        return QVariantList{sNPWP,
                            sNmWP,
                            sAlamat,
                            iMsPjk,
                            iThPjk,
                            iCorrSeq,
                            dTgl_Setor.isValid() ? QVariant(dTgl_Setor) : QVariant(),
                            sNoBukti};
    });
}

bool Slip22::loadSlip22(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                        const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    return load(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

bool Slip22::load(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti) {
    landed_ = false;
    if (!loadSlips(sNPWP, iMsPjk, iThPjk, iCorrSeq, &sNoBukti)) return false;
    followRecord();
    return true;
}

bool Slip22::pGetBukti(const QString& sNPWP, const QString& NoBukti, int iMsPjk, int iThPjk, int Pembetulan) {
    return load(sNPWP, iMsPjk, iThPjk, Pembetulan, NoBukti);
}

// The multiplier of the slip just loaded: a slip of a party without an NPWP
// computes doubled whatever slip the object held before.
void Slip22::followRecord() {
    if (record_.isNull() || record_.isEmpty() || record_.position() < 0) return;
    const QVariant year = record_.value(QStringLiteral("TH_PAJAK"));
    const QVariant npwp = record_.value(QStringLiteral("NPWPLT"));
    if (vb::IsNull(year)) {
        multiplier_ = 1.0;
        return;
    }
    multiplier_ = Family22::rateMultiplier(year.toInt(), vb::IsNull(npwp) ? QString() : vb::CStr(npwp));
}

bool Slip22::pAssignOldValues() {
    if (!takeOld(oldCells())) return false;
    return shown([&] {
        QHash<QString, QString> texts;
        for (const char* cell : oldTextCells()) {
            const QVariant v = record_.value(QString::fromLatin1(cell));
            texts.insert(QString::fromLatin1(cell), vb::IsNull(v) ? QString() : vb::CStr(v));
        }
        oldTexts_ = texts;
    });
}

bool Slip22::pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                     const QString& sUserName, const QString& sNmWP, const QString& sAlamat,
                     const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sUserName);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    return removeSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

// ---------------------------------------------------------------------------
// Cells

void Slip22::set(const char* name, const QVariant& v) {
    const cells::Cell& cell = Family22::settable(table_, name);
    switch (cells::ruleOf<Rule22>(cell)) {
        case Rule22::Number:
            shown([&] { record_.setValue(QString::fromLatin1(name), slips::entryDouble(v)); });
            return;
        case Rule22::Payee: {
            const double before = multiplier_;
            shown([&] {
                const QString npwp = v.toString();
                record_.setValue(QString::fromLatin1(name), npwp);
                const QVariant year = record_.value(QStringLiteral("TH_PAJAK"));
                if (vb::IsNull(year)) throw mv::invalidUseOfNullError();
                multiplier_ = Family22::rateMultiplier(vb::CInt(year), npwp);
            });
            if (multiplier_ != before) retaxLines();
            return;
        }
        case Rule22::Times:
        case Rule22::Share:
        case Rule22::ShareOrNull:
            setLine(cell, v);
            return;
        default:
            setCell(QString::fromLatin1(name), v);
            return;
    }
}

// Each line's tax again from its base and rate as they stand, under the
// multiplier the slip's NPWP now gives. A line without both has no tax to
// follow it.
void Slip22::retaxLines() {
    for (const cells::Cell& cell : table_) {
        const Rule22 rule = cells::ruleOf<Rule22>(cell);
        if (rule != Rule22::Times && rule != Rule22::Share && rule != Rule22::ShareOrNull) continue;
        const Family22::LineCells line = Family22::lineOf(table_, cell);
        if (line.base != &cell || !line.rate) continue;
        QVariant base;
        bool operands = false;
        if (!shown([&] {
                operands = !isEmptyCell(line.base->name) && !isEmptyCell(line.rate->name);
                base = record_.value(cell.field());
            }))
            return;
        if (operands) setLine(cell, base);
    }
}

void Slip22::setLine(const cells::Cell& cell, const QVariant& v) {
    const Family22::LineCells line = Family22::lineOf(table_, cell);
    const char* base = line.base->name;
    const char* rate = line.rate->name;
    // Only the taxes that make the total take the rate multiplier.
    const double m = line.tax->norm == cells::Norm::Tax ? multiplier_ : 1.0;
    shown([&] {
        record_.setValue(QString::fromLatin1(cell.name), slips::entryDouble(v));
        QVariant tax;
        if (cells::ruleOf<Rule22>(cell) == Rule22::Times)
            tax = ((operand(rate) * operand(base)) / 100) * m;
        else if (cells::ruleOf<Rule22>(cell) == Rule22::Share || !(isEmptyCell(base) || isEmptyCell(rate)))
            tax = (operand(rate) / 100) * operand(base) * m;
        record_.setValue(QString::fromLatin1(line.tax->name), tax);
    });
}

double Slip22::operand(const char* cell) const {
    const QVariant v = record_.value(QString::fromLatin1(cell));
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return vb::CDbl(v);
}

bool Slip22::isEmptyCell(const char* cell) const {
    const QVariant v = record_.value(QString::fromLatin1(cell));
    return vb::IsNull(v) || vb::IsEmpty(v);
}

// ---------------------------------------------------------------------------
// Saving and deleting

bool Slip22::pUpdate(int ZuvuPajak, const QString& TahunPajak, const QString& Pembetulan) {
    Q_UNUSED(ZuvuPajak);
    Q_UNUSED(TahunPajak);
    Q_UNUSED(Pembetulan);
    // A slip whose save landed is done with, whatever status and old values
    // it was given since: saving it again would carry its change a second
    // time. It is opened again to be changed.
    if (landed_) {
        mv::showError(mv::Error(mv::err::DataError, savedText()));
        return false;
    }
    if (!saveWithStatus()) return false;
    // Whether it landed is known once the caller's action ends: until then,
    // and for good when the action rolled it back, the object keeps the
    // slip, its status and old values, so that the save is made again on
    // the same object.
    mv::whenActionEnds([alive = std::weak_ptr<Slip22*>(self_)](bool landed) {
        if (const auto self = alive.lock(); self && landed) (*self)->landed_ = true;
    });
    return true;
}

QString Slip22::savedText() {
    return QStringLiteral(
        "Bukti Pemungutan PPh Pasal 22 Ini Telah Disimpan, Silahkan Buka Kembali Data Tersebut");
}

bool Slip22::carry() {
    // The period is the record's for every step of the save: read once.
    std::optional<Period> p;
    if (!shown([&] { p = recordPeriod(); })) return false;
    cd113204 list;
    if (!deleting()) {
        // The slip's line under the number it was loaded with: a renumbered
        // slip leaves none behind, and its new line goes to the end.
        if (!list.pDeleteD113204Coll(list.formCode(), p->month, p->year, p->corr, oldNoBukti(), kCollection))
            return false;
    }
    return listStep(list, *p) && returnStep(*p);
}

bool Slip22::pUpdD113204() {
    std::optional<Period> p;
    if (!shown([&] { p = recordPeriod(); })) return false;
    cd113204 list;
    return listStep(list, *p);
}

bool Slip22::listStep(cd113204& list, const Period& p) {
    bool done = false;
    if (!shown([&] {
            // The slip's base, summed once: a line is made of it and the
            // header moved by it.
            std::optional<double> base;
            if (!deleting()) {
                base = listBase();
                const QString first = mv::stored::join({p.month, p.year});
                // The line's cells after its key, each the slip's cell it
                // copies; the base the sum of the slip's.
                const auto& line = Family22::cellsD113204Line(slipForm().form());
                const std::vector<const char*>& sources = lineSources(line);
                const std::shared_ptr<const std::vector<int>> at = store::placesOf(record_, sources);
                QVariantList items;
                items.reserve(qsizetype(line.size()));
                for (size_t k = 0; k < line.size(); ++k) {
                    const auto& cell = line[k];
                    if (!cell.source) {
                        if (cell.norm == cells::Norm::Gross) items << *base;
                        continue;
                    }
                    const QVariant& v = store::heldAt(record_, (*at)[k], cell.source);
                    if (cell.kind == cells::Kind::Text)
                        items << (vb::IsNull(v) ? QString() : vb::CStr(v));
                    else if (cell.kind == cells::Kind::Amount)
                        items << store::amount(v);
                    else
                        items << v;
                }
                if (!list.pCreateD113204Br(p.npwp, p.month, p.year, p.corr, first, mv::stored::join(items),
                                           vb::CStr(record_.value("NoBukti"))))
                    return;
            }
            if (!list.pGetD113204Induk(p.npwp, p.month, QString::number(p.year), QString::number(p.corr)))
                return;
            if (bAddData_)
                list.pAssignStatus(true, false, false);
            else if (bEditData_)
                list.pAssignStatus(false, true, false);
            else
                list.pAssignStatus(false, false, true);
            if (!base) base = listBase();
            const double moved = changing() ? *base - oldListBase() : *base;
            const double tax = changing() ? listTax() - oldListTax() : listTax();
            if (!list.pHitungPajak(moved, tax)) return;
            done = list.pUpdate();
        }))
        return false;
    return done;
}

double Slip22::listBase() const {
    return sumOf(record_, Family22::slipListBase(slipForm().form()));
}

double Slip22::oldListBase() const {
    double sum = 0;
    for (const char* cell : Family22::slipListBase(slipForm().form())) sum += old(cell);
    return sum;
}

double Slip22::listTax() const {
    return store::amount(record_.value(Family22::slipTotal(slipForm().form())));
}

double Slip22::oldListTax() const {
    return old(Family22::slipTotal(slipForm().form()));
}

bool Slip22::pUpdF113202() {
    std::optional<Period> p;
    if (!shown([&] { p = recordPeriod(); })) return false;
    return returnStep(*p);
}

bool Slip22::returnStep(const Period& p) {
    bool done = false;
    if (!shown([&] {
            CF113202 ret;
            if (!ret.pGetF113202(p.npwp, p.month, QString::number(p.year), QString::number(p.corr))) return;
            store::StoredCells cells(ret.rs22Form());
            if (!returnLines(ret, cells)) return;
            done = ret.computeUnwatched() && ret.pUpdate();
        }))
        return false;
    return done;
}

namespace {

// The return cells a slip class's move reads and writes, at their places in
// the return's record: the cell of each carry, then the base, the tax and
// the rate of each moved line. Found once for each field list of the
// return (every load of it gives the same list), per class.
struct MovedPlaces {
    bool found = false;
    std::vector<int> carries;
    struct Line {
        int base, tax, rate;
        // The rate last derived for the line and what it was derived from,
        // bit for bit: a line the slip leaves alone keeps its base and tax,
        // and its rate is not rounded again.
        mutable std::optional<std::array<quint64, 4>> last;
    };
    std::vector<Line> moved;
};

// The rate of a line from its base and tax (slips::lineRate), or the one
// derived last from the very same numbers.
double lineRate(const MovedPlaces::Line& line, double base, double tax, double configured) {
    const std::array<quint64, 3> from{std::bit_cast<quint64>(base), std::bit_cast<quint64>(tax),
                                      std::bit_cast<quint64>(configured)};
    if (line.last && std::equal(from.begin(), from.end(), line.last->begin()))
        return std::bit_cast<double>((*line.last)[3]);
    const double rate = slips::lineRate(base, tax, configured);
    line.last = std::array<quint64, 4>{from[0], from[1], from[2], std::bit_cast<quint64>(rate)};
    return rate;
}

std::shared_ptr<const MovedPlaces> movedPlaces(const mv::Recordset& rs, const Slip22::LineMoves& moves) {
    const std::shared_ptr<MovedPlaces> kept = store::keptForFields<MovedPlaces>(moves.kept, rs);
    if (!kept->found) {
        for (const Family22::Carry& c : moves.carries) kept->carries.push_back(rs.fieldIndex(c.returnCell));
        for (const Family22::MovedLine& m : moves.lines)
            kept->moved.push_back(
                {rs.fieldIndex(m.line->base), rs.fieldIndex(m.line->tax), rs.fieldIndex(m.line->rate), {}});
        kept->found = true;
    }
    return kept;
}

}  // namespace

bool Slip22::moveLines(CF113202& ret, store::StoredCells&, const LineMoves& moves) const {
    const std::vector<Family22::MovedLine>& lines = moves.lines;
    mv::Recordset rs = ret.rs22Form();
    const std::shared_ptr<const MovedPlaces> at = movedPlaces(rs, moves);
    // The cells as StoredCells reads and writes them. The return is this
    // save's own, which no window shows: a cell that would be written the
    // very number it holds is left as it is (a slip moves few of the
    // return's cells, and mostly leaves the rates alone).
    const auto get = [&](int place, const char* cell) { return store::numberAt(rs, place, cell); };
    const auto write = [&](int place, const char* cell, double value) {
        if (place >= 0 && store::holdsAlready(rs, place, value)) return;
        store::setAt(rs, place, cell, value);
    };
    for (size_t k = 0; k < moves.carries.size(); ++k) {
        const Family22::Carry& c = moves.carries[k];
        if (const std::optional<double> change = carriedChange(c.slipCells)) {
            const int place = at->carries[k];
            write(place, c.returnCell, get(place, c.returnCell) + *change);
        }
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        const Family22::MovedLine& m = lines[k];
        const MovedPlaces::Line& p = at->moved[k];
        const std::optional<double> configured =
            ret.pGetDefaultTaxRate(Family22::article(), m.rateItem, slipForm().form());
        if (!configured) return false;
        write(p.rate, m.line->rate,
              lineRate(p, get(p.base, m.line->base), get(p.tax, m.line->tax), *configured));
    }
    return true;
}

void Slip22::carrySum(store::StoredCells& cells, const char* returnCell,
                      const std::vector<const char*>& slipCells) const {
    if (const std::optional<double> change = carriedChange(slipCells))
        cells.set(returnCell, cells.get(returnCell) + *change);
}

std::optional<double> Slip22::carriedChange(const std::vector<const char*>& slipCells) const {
    const double now = sumOf(record_, slipCells);
    double before = 0;
    for (const char* cell : slipCells) before += old(cell);
    if (changing()) return now - before;
    if (bDeleteData_) return -before;
    return std::nullopt;
}
