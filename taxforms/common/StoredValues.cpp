#include "StoredValues.h"

#include <QHash>
#include <atomic>
#include <cmath>
#include <unordered_map>

#include "mv/AnsiText.h"

namespace storedValues {

namespace {

// The registered tables by upper-case schema, each cell's limits by its
// upper-case name. Filled while the libraries load, read afterwards.
QHash<QString, QHash<QString, cells::Limits>>& registered() {
    static QHash<QString, QHash<QString, cells::Limits>> tables;
    return tables;
}

// Counts the registrations: an answer kept before the last one is read
// again.
std::atomic<quint64> gRegistrations{0};

struct Kept {
    quint64 registrations = 0;
    // Per schema and field name as asked: the cell's limits, or nothing
    // where the field goes by its type.
    QHash<QString, QHash<QString, std::optional<cells::Limits>>> cells;
};
thread_local Kept tKept;

// The registered cell of the field, if any.
std::optional<cells::Limits> registeredCell(QStringView schema, const mv::Field& field) {
    const auto& tables = registered();
    if (tables.isEmpty()) return std::nullopt;
    const auto table = tables.constFind(schema.toString().toUpper());
    if (table == tables.constEnd()) return std::nullopt;
    const auto cell = table->constFind(field.name.toUpper());
    if (cell == table->constEnd()) return std::nullopt;
    return *cell;
}

}  // namespace

double mostFor(mv::FieldType type) {
    return type == mv::FieldType::Integer ? cells::kMostWhole : kMostAmount;
}

cells::Limits limitsOf(mv::FieldType type) {
    switch (type) {
        case mv::FieldType::Integer:
            return cells::limitsOf(cells::Kind::Count);
        case mv::FieldType::Double:
            return cells::limitsOf(cells::Kind::Amount);
        default:
            return {};
    }
}

cells::Limits limitsOf(QStringView schema, const mv::Field& field) {
    return registeredCell(schema, field).value_or(limitsOf(field.type));
}

cells::Limits limitsOf(const QString& schema, const mv::Field& field) {
    if (registered().isEmpty()) return limitsOf(field.type);
    const quint64 registrations = gRegistrations.load(std::memory_order_acquire);
    if (tKept.registrations != registrations) {
        tKept.cells.clear();
        tKept.registrations = registrations;
    }
    QHash<QString, std::optional<cells::Limits>>& table = tKept.cells[schema];
    auto it = table.constFind(field.name);
    if (it == table.constEnd()) it = table.insert(field.name, registeredCell(schema, field));
    return it->value_or(limitsOf(field.type));
}

const FieldLimits& limitsOfFields(const QString& schema, const QList<mv::Field>& fields) {
    struct Entry {
        quint64 registrations = 0;
        QList<mv::Field> fields;  // held, so that its address names no other list
        FieldLimits limits;
    };
    // Node-based, so that an answer stays where it is while others are added.
    thread_local std::unordered_map<QString, Entry> kept;
    // A run of saves asks for one schema again and again: the last one
    // answered is looked at before the key is hashed.
    thread_local std::pair<const QString, Entry>* last = nullptr;
    const quint64 registrations = gRegistrations.load(std::memory_order_acquire);
    if (last && last->first == schema && last->second.registrations == registrations &&
        last->second.fields.constData() == fields.constData() && last->second.fields.size() == fields.size())
        return last->second.limits;
    auto& slot = *kept.try_emplace(schema).first;
    last = &slot;
    Entry& e = slot.second;
    if (e.registrations == registrations && e.fields.constData() == fields.constData() &&
        e.fields.size() == fields.size())
        return e.limits;
    e = Entry{registrations, fields, {}};
    e.limits.limits.reserve(size_t(fields.size()));
    e.limits.firstOfName.reserve(size_t(fields.size()));
    e.limits.payee.reserve(size_t(fields.size()));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        e.limits.limits.push_back(limitsOf(schema, fields[i]));
        qsizetype first = 0;
        while (fields[first].name.compare(fields[i].name, Qt::CaseInsensitive) != 0) ++first;
        e.limits.firstOfName.push_back(int(first));
        e.limits.payee.push_back(fields[i].name.compare(u"NPWPLT", Qt::CaseInsensitive) == 0);
    }
    return e.limits;
}

void registerLimits(const QString& schema, std::vector<std::pair<QString, cells::Limits>> cells) {
    QHash<QString, cells::Limits>& table = registered()[schema.toUpper()];
    for (auto& [name, limits] : cells) table.insert(name.toUpper(), limits);
    gRegistrations.fetch_add(1, std::memory_order_release);
}

namespace {

// What the cells sum into, by upper-case schema, then upper-case cell.
QHash<QString, QHash<QString, QStringList>>& registeredSums() {
    static QHash<QString, QHash<QString, QStringList>> sums;
    return sums;
}

}  // namespace

void registerSums(const QString& schema, std::vector<std::pair<QString, QStringList>> sums) {
    QHash<QString, QStringList>& table = registeredSums()[schema.toUpper()];
    for (auto& [name, into] : sums) {
        for (QString& s : into) s = s.toUpper();
        table.insert(name.toUpper(), into);
    }
}

QStringList sumsOf(const QString& schema, const QString& field) {
    const auto& all = registeredSums();
    const auto table = all.constFind(schema.toUpper());
    return table == all.constEnd() ? QStringList() : table->value(field.toUpper());
}

std::optional<QString> beyond(const QString& what, mv::FieldType type, const cells::Limits& limits,
                              const QVariant& value) {
    if (type == mv::FieldType::Text) {
        // A text cell nearly always holds a text: look at it where it lies.
        if (value.typeId() == QMetaType::QString)
            return unstorable(what, *static_cast<const QString*>(value.constData()));
        return unstorable(what, value.toString());
    }
    if (type != mv::FieldType::Double && type != mv::FieldType::Integer) return std::nullopt;
    // A save asks this of every number cell of a slip, nearly all of which
    // hold a double already: read it where it lies.
    bool ok = value.typeId() == QMetaType::Double;
    const double n = ok ? *static_cast<const double*>(value.constData()) : value.toDouble(&ok);
    if (!ok) return std::nullopt;
    if (limits.most > 0 && std::fabs(n) > limits.most) return tooLarge(what, QString::number(n, 'f', 0));
    if (n < 0 && !limits.sign) return negative(what);
    return std::nullopt;
}

QString tooLarge(const QString& what, const QString& shown) {
    return QStringLiteral("%1 Melebihi Batas Nilai: \"%2\"").arg(what, shown);
}

QString negative(const QString& what) {
    return QStringLiteral("%1 Harus Lebih Besar Atau Sama Dengan Nol").arg(what);
}

std::optional<QString> rateRefusal(double rate, bool zeroAllowed) {
    if (mv::vb::RoundAsFormat(rate, 2) >= 100)
        return QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");
    if (zeroAllowed ? rate < 0 : rate <= 0)
        return QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    return std::nullopt;
}

std::optional<QString> numberRefusal(const QString& what, const cells::Limits& limits, double value,
                                     const QString& shown) {
    if (limits.percent) {
        if (const auto refused = rateRefusal(value, true))
            return QStringLiteral("%1: %2: \"%3\"").arg(what, *refused, shown);
        return std::nullopt;
    }
    if (value < 0 && !limits.sign) return negative(what) + QStringLiteral(": \"%1\"").arg(shown);
    if (limits.most > 0 && std::fabs(value) > limits.most) return tooLarge(what, shown);
    if (limits.decimals == 0 && value != std::trunc(value)) return fractional(what, shown);
    return std::nullopt;
}

QString fractional(const QString& what, const QString& shown) {
    return QStringLiteral("%1 Harus Bilangan Bulat: \"%2\"").arg(what, shown);
}

std::optional<QString> unstorable(const QString& what, QStringView text) {
    const auto bad = mv::ansi::firstUnencodable(text);
    if (!bad) return std::nullopt;
    return QStringLiteral("%1 Memuat Karakter \"%2\" Yang Tidak Dapat Disimpan").arg(what, bad->text());
}

QString npwpEmpty() {
    return QStringLiteral("Data NPWP Harus Diisi");
}

bool readsTwoWays(QStringView text) {
    const QStringView t = text.trimmed();
    const qsizetype mark = t.size() - 4;
    if (mark < 0 || (t[mark] != u'.' && t[mark] != u',')) return false;
    for (qsizetype i = mark + 1; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9') return false;
    return true;
}

QString twoWays(const QString& what, const QString& shown) {
    return QStringLiteral("%1 Format Angka Tidak Jelas: \"%2\"").arg(what, shown);
}

}  // namespace storedValues
