#include "SlipDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "RateSettings.h"
#include "SlipRules.h"
#include "StoredValues.h"
#include "mv/CurrentAction.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

SlipDocument::SlipDocument(const QString& taxKind, const SlipForm& form)
    : store_(taxKind), cn_(store_.connection()), form_(form), self_(std::make_shared<SlipDocument*>(this)) {}

SlipDocument::~SlipDocument() {
    row_ = {};
    record_ = {};
}

void SlipDocument::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    bAddData_ = bAddData;
    bEditData_ = bEditData;
    bDeleteData_ = bDeleteData;
}

// ---------------------------------------------------------------------------
// Cells

void SlipDocument::setCell(QStringView name, const QVariant& v) {
    store::setCell(record_, name, v);
}

QVariant SlipDocument::variantCell(QStringView name) const {
    return store::variantCell(record_, name);
}

double SlipDocument::doubleCell(QStringView name) const {
    return store::doubleCell(record_, name);
}

int SlipDocument::intCell(QStringView name) const {
    try {
        return vb::CInt(record_.value(name.toString()));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return 0;
    }
}

QString SlipDocument::textCell(QStringView name) const {
    try {
        const QVariant v = record_.value(name.toString());
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        return vb::CStr(v);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

double SlipDocument::number(const char* name) const {
    return vb::CDbl(record_.value(name));
}

namespace {
thread_local int tErrorsShown = 0;

// Up to so many old amounts are walked (every slip but the PPh 23 ones,
// which keep some sixty), more get a table of their names.
constexpr std::size_t kWalkedOlds = 24;

// The slot of an old amount's name in a table of 2^(64 - shift) slots:
// Fibonacci scattering, so that neighbouring literals land far apart.
std::size_t oldSlotOf(const char* name, unsigned shift) {
    return std::size_t((reinterpret_cast<std::uintptr_t>(name) * 0x9E3779B97F4A7C15ull) >> shift);
}
}  // namespace

int SlipDocument::errorsShown() {
    return tErrorsShown;
}

bool SlipDocument::shown(const std::function<void()>& step) {
    try {
        step();
    } catch (const mv::Error& e) {
        ++tErrorsShown;
        mv::showError(e);
        return false;
    }
    return true;
}

std::optional<double> SlipDocument::shownValue(const std::function<double()>& step) {
    try {
        return step();
    } catch (const mv::Error& e) {
        ++tErrorsShown;
        mv::showError(e);
        return std::nullopt;
    }
}

void SlipDocument::floorOrZero(const std::vector<const char*>& cells) {
    for (const char* cell : cells) {
        const QString name = QString::fromLatin1(cell);
        const QVariant v = record_.value(name);
        record_.setValue(name, vb::IsNull(v) ? 0.0 : vb::Int(vb::CDbl(v)));
    }
}

void SlipDocument::zeroIfEmpty(const std::vector<const char*>& cells, const QVariant& value) {
    for (const char* cell : cells) {
        const QString name = QString::fromLatin1(cell);
        if (vb::IsNull(record_.value(name))) record_.setValue(name, value);
    }
}

bool SlipDocument::defaultRates(int article, const QString& rateForm, const std::vector<const char*>& taken,
                                const std::vector<const char*>& none) {
    const std::optional<QList<RateSettings::Row>> rates = RateSettings::rowsOf(cn_, article, rateForm);
    if (!rates) return false;  // the failure was shown
    return shown([&] {
        if (rates->isEmpty()) {
            for (const char* cell : none) record_.setValue(QString::fromLatin1(cell), 0.0);
            return;
        }
        // In the reader's order, so that a later row of an item wins.
        for (const RateSettings::Row& row : *rates)
            for (const char* cell : taken)
                if (row.item == QLatin1StringView(cell)) record_.setValue(row.item, vb::CDbl(row.grossRate));
    });
}

// ---------------------------------------------------------------------------
// Old values

bool SlipDocument::takeOld(const std::vector<const char*>& cells) {
    // Old values taken now stand in place of the slip as last saved.
    asSaved_.reset();
    try {
        const QVariant number = record_.value(QStringLiteral("NoBukti"));
        std::vector<std::pair<const char*, double>> olds;
        olds.reserve(cells.size());
        for (const char* cell : cells) olds.emplace_back(cell, store::amount(record_.value(cell)));
        oldNoBukti_ = vb::IsNull(number) ? provisionalNoBukti() : vb::CStr(number);
        // Whether each entry is the last one kept under its name's address:
        // only such an entry may be read where it is found by guess. A long
        // list gets a table of its addresses, each taking the last entry
        // kept under it, as old() reads.
        std::vector<char> last(olds.size(), 1);
        std::vector<OldSlot> table;
        unsigned shift = 64;
        if (olds.size() <= kWalkedOlds) {
            for (std::size_t i = 0; i < olds.size(); ++i)
                for (std::size_t j = i + 1; j < olds.size() && last[i]; ++j)
                    if (olds[j].first == olds[i].first) last[i] = 0;
        } else {
            std::size_t size = 16;
            unsigned bits = 4;
            while (size < 2 * olds.size()) {
                size *= 2;
                ++bits;
            }
            table.resize(size);
            shift = 64 - bits;
            for (std::size_t k = 0; k < olds.size(); ++k) {
                std::size_t i = oldSlotOf(olds[k].first, shift);
                while (table[i].name && table[i].name != olds[k].first) i = (i + 1) & (size - 1);
                if (table[i].name) last[table[i].entry] = 0;
                table[i] = {olds[k].first, k};
            }
        }
        old_ = std::move(olds);
        oldSlots_ = std::move(table);
        oldShift_ = shift;
        oldLast_ = std::move(last);
        nextOld_ = 0;
        oldTaken_ = true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

double SlipDocument::old(const char* cell) const {
    settle();
    // A name kept twice reads as its last kept amount; a name never kept
    // reads as 0. A class reads by the addresses it kept by, mostly in the
    // order it kept them (the entry after the one found last is looked at
    // first); another spelling of a kept name is found by its characters.
    if (nextOld_ < old_.size() && old_[nextOld_].first == cell && oldLast_[nextOld_])
        return old_[nextOld_++].second;
    if (!oldSlots_.empty()) {
        for (std::size_t i = oldSlotOf(cell, oldShift_);; i = (i + 1) & (oldSlots_.size() - 1)) {
            const OldSlot& s = oldSlots_[i];
            if (s.name == cell) {
                nextOld_ = s.entry + 1;
                return old_[s.entry].second;
            }
            if (!s.name) break;
        }
    } else {
        for (auto it = old_.rbegin(); it != old_.rend(); ++it)
            if (it->first == cell) {
                nextOld_ = std::size_t(old_.rend() - it);
                return it->second;
            }
    }
    for (auto it = old_.rbegin(); it != old_.rend(); ++it)
        if (std::strcmp(it->first, cell) == 0) return it->second;
    return 0.0;
}

// ---------------------------------------------------------------------------
// Slip numbers

std::optional<QString> SlipDocument::getNoBuktiHdr(int iThPjk, int iKdPembetulan) {
    return store_.proposeSlipNumberShown(iThPjk, iKdPembetulan);
}

mv::Recordset SlipDocument::pCheckNoBukti(const QString& sNPWP, int iThPjk, const QString& strBukti,
                                          int iKdPembetulan) {
    return store_.slipsNumberedShown(sNPWP, iThPjk, strBukti, iKdPembetulan);
}

// ---------------------------------------------------------------------------
// The steps of the slip's life

bool SlipDocument::removeSlip(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                              const QString& sbukti) {
    return store_.removeSlip(form_, sNPWP, iMsPjk, iThPjk, iCorrSeq, sbukti);
}

bool SlipDocument::startSlip(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                             const QString& NoBukti, ProvisionalMatch match,
                             const std::function<QVariantList()>& items, const QDate& recorded) {
    return store_.startProvisionalSlip(form_, sNPWP, iMsPjk, iThPjk, iCorrSeq, NoBukti, match, items,
                                       recorded);
}

bool SlipDocument::loadSlips(const QString& sNPWP, int month, int year, int corr, const QString* number) {
    const Unreadable texts = unreadable(month, year, corr);
    return store_.loadSlips(builder_, form_, row_, record_, sNPWP, month, year, corr, number, texts.number,
                            texts.text);
}

namespace {

// What the refusal looks at in the records of one field list of a form,
// found once for the list: the fields that have limits or are the payee's,
// in field order, each with the place of its value (the first field of its
// name), and whether the class lets it go below zero. A save looks at every
// cell of its slip; most of what it asks of a field is the same each time.
struct RefusalChecks {
    struct Check {
        int field;
        int value;
        mv::FieldType type;
        bool payee;
        bool limited;
        bool signedCell;
        // A number field's limited cell that is not the payee's: most of
        // them hold a double, which is looked at first.
        bool amount;
    };
    // The class's signed cells the checks were made for.
    std::optional<std::vector<QString>> signs;
    std::vector<Check> checks;
};

std::shared_ptr<const RefusalChecks> refusalChecks(const SlipForm& form, const mv::Recordset& record,
                                                   const storedValues::FieldLimits& kept,
                                                   const std::vector<QString>& signs) {
    const std::shared_ptr<RefusalChecks> made = store::keptForFields<RefusalChecks>(form.kept, record);
    // Other signed cells make the checks again.
    if (made->signs != signs) {
        const QList<mv::Field>& fields = record.fields();
        made->checks.clear();
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const mv::Field& f = fields[i];
            const bool payee = kept.payee[size_t(i)];
            // Only texts and numbers have limits: a cell of another type is
            // looked at only as the payee's.
            const bool limited = f.type == mv::FieldType::Text || f.type == mv::FieldType::Double ||
                                 f.type == mv::FieldType::Integer;
            if (!limited && !payee) continue;
            const bool signedCell = std::find(signs.begin(), signs.end(), f.name) != signs.end();
            const bool amount =
                !payee && (f.type == mv::FieldType::Double || f.type == mv::FieldType::Integer);
            made->checks.push_back(
                {int(i), kept.firstOfName[size_t(i)], f.type, payee, limited, signedCell, amount});
        }
        made->signs = signs;
    }
    return made;
}

}  // namespace

std::optional<QString> SlipDocument::refusal() const {
    if (!record_ || record_.isEmpty()) return std::nullopt;
    const QList<mv::Field>& fields = record_.fields();
    const storedValues::FieldLimits& kept = storedValues::limitsOfFields(form_.schemaName(), fields);
    const std::shared_ptr<const RefusalChecks> plan = refusalChecks(form_, record_, kept, signedCells());
    const QVariantList& values = record_.currentValues();
    for (const RefusalChecks::Check& c : plan->checks) {
        const QVariant& v = values[c.value];
        // A double within its cell's limits, as plainlyWithin finds it.
        if (c.amount && !v.data_ptr().is_null && vb::detail::typeIdOf(v) == QMetaType::Double) {
            const double n = *static_cast<const double*>(v.constData());
            const cells::Limits& limits = kept.limits[size_t(c.field)];
            if (!(limits.most > 0 && std::fabs(n) > limits.most) && !(n < 0 && !limits.sign && !c.signedCell))
                continue;
        }
        if (vb::IsNull(v) || vb::IsEmpty(v)) {
            if (c.payee) return storedValues::npwpEmpty();
            continue;
        }
        if (c.payee && c.type == mv::FieldType::Text && v.toString().trimmed().isEmpty())
            return storedValues::npwpEmpty();
        if (!c.limited) continue;
        const cells::Limits& limits = kept.limits[size_t(c.field)];
        if (c.signedCell) {
            cells::Limits signedLimits = limits;
            signedLimits.sign = true;
            if (storedValues::plainlyWithin(c.type, signedLimits, v)) continue;
            if (auto refused = storedValues::beyond(fields[c.field].name, c.type, signedLimits, v))
                return refused;
        } else if (!storedValues::plainlyWithin(c.type, limits, v)) {
            if (auto refused = storedValues::beyond(fields[c.field].name, c.type, limits, v)) return refused;
        }
    }
    return std::nullopt;
}

bool SlipDocument::saveSlip() {
    if (!settle()) return false;  // the failure was shown
    if (const std::optional<QString> refused = refusal()) {
        mv::showError(mv::Error(mv::err::DataError, *refused + QStringLiteral(", Data Tidak Disimpan")));
        return false;
    }
    // The slip as the save stores it: the record's row, its values shared
    // until either is written.
    std::optional<AsSaved> asSaved;
    try {
        asSaved = AsSaved{record_.fields(), record_.currentValues()};
    } catch (const mv::Error&) {
        // No slip to store: the save refuses it.
    }
    if (!store_.saveSlip(builder_, form_, row_, record_, oldNoBukti_, bAddData_, bEditData_,
                         [this] { return carry(); }))
        return false;
    // Whether it landed is known only once the caller's action has ended.
    if (asSaved)
        mv::whenActionEnds([alive = std::weak_ptr<SlipDocument*>(self_), s = *asSaved](bool landed) {
            if (const auto self = alive.lock(); self && landed) (*self)->takeAsSaved(s);
        });
    return true;
}

void SlipDocument::takeAsSaved(const AsSaved& s) {
    asSaved_ = s;
    pAssignStatus(false, true, false);
}

bool SlipDocument::settle() const {
    if (!asSaved_) return true;
    // Logically const: the old values already are the slip as saved, they
    // are only read from it now.
    auto& self = const_cast<SlipDocument&>(*this);
    const AsSaved s = *std::exchange(self.asSaved_, std::nullopt);
    mv::Recordset asSaved = mv::Recordset::fromFields(s.fields);
    asSaved.appendRecord(s.values);
    asSaved.moveFirst();
    std::swap(self.record_, asSaved);
    const bool taken = self.pAssignOldValues();
    std::swap(self.record_, asSaved);
    return taken;
}

bool SlipDocument::saveWithStatus() {
    if (!slips::saveStatusSet(bAddData_, bEditData_, oldValuesTaken())) return false;
    return saveSlip();
}

SlipDocument::Period SlipDocument::recordPeriod() const {
    const auto [npwp, month, year, corr] = store::periodCells(record_);
    return {vb::CStr(npwp), vb::CInt(month), vb::CInt(year), vb::CInt(corr)};
}

QString SlipDocument::textOrEmpty(const char* name) const {
    const QVariant v = record_.value(name);
    return vb::IsNull(v) ? QString() : vb::CStr(v);
}

bool SlipDocument::pDel(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    return store_.deleteSlip(
        builder_, form_, row_, record_, sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk,
        deleteTexts(sNoBukti),
        [this] {
            if (!pAssignOldValues()) return false;
            pAssignStatus(false, false, true);
            return true;
        },
        [this] { return carry(); });
}
