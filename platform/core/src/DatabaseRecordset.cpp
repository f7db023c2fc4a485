// Record sets: disconnected, in-memory sets read from a select, with their
// position, sort, filter and change notifications.
#include <QRegularExpression>
#include <algorithm>

#include "DatabaseInternal.h"
#include "mv/Vb.h"

namespace mv {

namespace detail {

FieldIndex::FieldIndex(const QList<Field>& fields) : names(fields) {
    // Each name is made lower-case once, and the tables are made as large
    // as the fields need at the start.
    QStringList lowered;
    lowered.reserve(fields.size());
    for (const Field& f : fields) lowered << f.name.toLower();
    lower.reserve(fields.size());
    exact.reserve(fields.size());
    for (int i = fields.size() - 1; i >= 0; --i) lower.insert(lowered[i], i);
    for (int i = 0; i < fields.size(); ++i) exact.insert(fields[i].name, lower.value(lowered[i]));
    for (const Field& f : names)
        if (f.name.data_ptr().isMutable())
            if (!byBuffer.find(f.name.constData()))
                byBuffer.put(f.name.constData(), Named{f.name.size(), exact.value(f.name)});
}

void throwObjectRequired() {
    throw Error(err::ObjectRequired, QStringLiteral("Object required"));
}

int FieldIndex::findRaw(const QString& name) const {
    if (const RawEntry* e = rawAt.find(name.constData());
        e && e->size == name.size() &&
        std::memcmp(e->spelled, name.constData(), std::size_t(e->size) * sizeof(char16_t)) == 0)
        return e->field;
    return findHashed(name);
}

int FieldIndex::findHashed(const QString& name) const {
    const auto it = exact.constFind(name);
    const int i = it != exact.constEnd() ? *it : lower.value(name.toLower(), -1);
    if (i < 0 || name.data_ptr().isMutable() || name.size() > kShortRaw) return i;
    if (rawAt.size() >= 4096) rawAt.clear();
    RawEntry e;
    e.field = i;
    e.size = int(name.size());
    std::memcpy(e.spelled, name.constData(), std::size_t(e.size) * sizeof(char16_t));
    rawAt.put(name.constData(), e);
    return i;
}

int FieldIndex::findUnguessed(const char* name) const {
    const std::size_t* at = latin1At.find(name);
    if (at && spells(latin1[*at], name)) {
        nextGuess = *at + 1;
        return latin1[*at].field;
    }
    const int i = find(QString::fromLatin1(name));
    if (i < 0) return i;
    if (!at && latin1.size() >= 4096) {
        latin1.clear();
        latin1At.clear();
        longNames.clear();
    }
    Latin1Entry e;
    e.at = name;
    e.field = i;
    if (const std::size_t n = std::strlen(name); n <= kShortName) {
        std::memcpy(e.shortName, name, n + 1);
    } else {
        e.longName = int(longNames.size());
        longNames.emplace_back(name, n);
    }
    // Another text at the address of one seen before takes its entry.
    const std::size_t place = at ? *at : latin1.size();
    if (at) {
        latin1[place] = e;
    } else {
        latin1.push_back(e);
        latin1At.put(name, place);
    }
    nextGuess = place + 1;
    return i;
}

std::shared_ptr<const FieldIndex> sharedIndex(const QList<Field>& fields) {
    struct Known {
        QList<Field> fields;  // keeps the buffer, and so its address, for this entry
        std::shared_ptr<const FieldIndex> index;
    };
    thread_local std::vector<Known> known;
    for (const Known& k : known)
        if (k.fields.constData() == fields.constData() && k.fields.size() == fields.size()) return k.index;
    if (known.size() >= 64) known.erase(known.begin());
    known.push_back({fields, std::make_shared<const FieldIndex>(fields)});
    return known.back().index;
}

int compareValues(const QVariant& a, const QVariant& b) {
    const bool an = vb::IsNull(a), bn = vb::IsNull(b);
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);  // Null sorts first
    const auto ta = a.typeId(), tb = b.typeId();
    const auto numeric = [](int t) {
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double ||
               t == QMetaType::UInt || t == QMetaType::ULongLong || t == QMetaType::Bool;
    };
    if (numeric(ta) && numeric(tb)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if ((ta == QMetaType::QDateTime || ta == QMetaType::QDate) &&
        (tb == QMetaType::QDateTime || tb == QMetaType::QDate)) {
        // As wall-clock times: a stored date (no zone) equals the same day
        // given as a QDate or a local QDateTime, whatever the machine's zone.
        const auto wall = [](const QVariant& v) {
            if (v.typeId() == QMetaType::QDate) return std::pair(v.toDate(), QTime(0, 0));
            const QDateTime dt = v.toDateTime();
            return std::pair(dt.date(), dt.time());
        };
        const auto x = wall(a), y = wall(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

void RecordsetData::rebuildView() {
    view.clear();
    deletedInView = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i].deleted) continue;
        if (filter) {
            probe = i;
            bool keep = false;
            try {
                keep = filter(Recordset());  // replaced below: see Recordset::setFilter
            } catch (...) {
                probe = -1;
                throw;
            }
            probe = -1;
            if (!keep) continue;
        }
        view.push_back(i);
    }
    if (!sort.isEmpty()) {
        std::stable_sort(view.begin(), view.end(), [this](int x, int y) {
            for (const auto& [f, desc] : sort) {
                const int c = compareValues(rows[x].values[f], rows[y].values[f]);
                if (c != 0) return desc ? c > 0 : c < 0;
            }
            return false;
        });
    }
    pos = 0;  // the first record; with none, BOF and EOF together
}

void load(RecordsetData& d) {
    Handle& h = *d.handle;
    h.loadSchema();
    const auto plan = readPlan(h, d.sql);
    // The set reads its text again (requery) as the plan holds it: the
    // caller's may lie over characters that change.
    d.sql = plan->text;
    const bool single = !plan->source.isEmpty();
    const bool writable = plan->writable;
    auto q = runStatement(h, writable ? plan->rewritten : plan->text, d.params);
    d.mark = writable ? readMark(h) : ReadMark{};
    const int first = writable ? 1 : 0;

    const bool fresh = d.fields.isEmpty();
    std::shared_ptr<const ReadLayout>& known = plan->layouts[writable ? 1 : 0];
    // A layout the statement was found to read stands for the row identity
    // in its first column too.
    const bool layoutHolds = fresh && known && q.reads(known, first);
    if (fresh && known && !layoutHolds) {
        // Another program changed the layout since the fields were found:
        // what the handle knows of the tables no longer holds either. Read
        // again with the layout as it now is.
        q.finish();
        h.invalidateSchema();
        load(d);
        return;
    }
    if (writable && !layoutHolds && !q.columnNamed(0, QLatin1StringView(kRowidColumn)))
        throw Error(err::DataError, QStringLiteral("row identity missing"));
    if (fresh && known) {
        d.fields = known->fields;
        d.index = known->index;
    } else if (fresh) {
        const auto tableFieldsAt = single ? h.tableFields.constFind(plan->source) : h.tableFields.constEnd();
        const QList<Field> tableFields =
            tableFieldsAt != h.tableFields.constEnd() ? *tableFieldsAt : QList<Field>();
        for (int c = first; c < q.columnCount(); ++c) {
            Field f;
            f.name = q.columnName(c);
            bool known = false;
            for (const Field& tf : tableFields) {
                if (tf.name.compare(f.name, Qt::CaseInsensitive) == 0) {
                    f.type = tf.type;
                    f.size = tf.size;
                    known = true;
                    break;
                }
            }
            if (!known) {
                const auto it = h.columnTypes.constFind(f.name.toLower());
                if (it != h.columnTypes.constEnd() && single) {
                    f.type = *it;
                    known = true;
                } else if (it != h.columnTypes.constEnd() && *it == FieldType::Date) {
                    f.type = FieldType::Date;
                    known = true;
                }
            }
            f.size = known ? f.size : 0;
            if (!known) f.type = FieldType::Text;
            d.untyped.push_back(!known);  // decided from the values below
            d.fields << f;
        }
        d.buildIndex();
        if (std::none_of(d.untyped.begin(), d.untyped.end(), [](bool u) { return u; }))
            known = std::make_shared<const ReadLayout>(ReadLayout{d.fields, d.index});
    }
    // A set read by a known layout has every field typed: it keeps no
    // list of the untyped ones.
    const bool typed = fresh && known && d.untyped.empty();
    if (!typed) d.untyped.resize(d.fields.size(), false);
    d.rows.clear();
    const int n = int(d.fields.size());
    // The statement reads a column for every field (a set read again after
    // another program changed the layout may not): each is read without
    // asking the statement its columns again.
    const bool counted = first + n <= q.columnCount();
    const Field* fields = d.fields.constData();
    while (q.next()) {
        detail::Row r;
        if (writable) r.rowid = q.int64At(0);
        // Each value is made in its place in a list of the record's size,
        // rather than a Null first that the value read then replaces. The
        // list counts the values made so far, so that a failure destroys
        // those only.
        QArrayDataPointer<QVariant> values(QTypedArrayData<QVariant>::allocate(n));
        if (n > 0) Q_CHECK_PTR(values.data());
        for (int c = 0; c < n; ++c) {
            QVariant* at = values.data() + c;
            if (!typed && d.untyped[c]) {
                QVariant raw = q.value(c + first);
                new (at) QVariant(raw.isNull() ? QVariant() : std::move(raw));
            } else if (counted) {
                new (at) QVariant(q.valueAt(c + first, fields[c].type));
            } else {
                new (at) QVariant(q.value(c + first, fields[c].type));
            }
            ++values.size;
        }
        r.values = QList<QVariant>(std::move(values));
        d.rows.push_back(std::move(r));
    }
    // Expression columns take the type of their first value; one that had
    // none yet (an empty first read) is typed by a later requery.
    for (int c = 0; !typed && c < d.fields.size(); ++c) {
        if (!d.untyped[c]) continue;
        for (const auto& r : d.rows) {
            if (!r.values[c].isNull() && r.values[c].isValid()) {
                d.fields[c].type = detail::typeFromValue(r.values[c]);
                d.untyped[c] = false;
                break;
            }
        }
        for (auto& r : d.rows) r.values[c] = detail::fromDb(r.values[c], d.fields.at(c).type);
    }
    if (writable) {
        d.table = plan->table;
        d.tableKey = plan->tableKey;
        d.hasRowid = true;
        d.plan = plan;
        d.rowidField = plan->rowidField;
    }
}

}  // namespace detail

using detail::itemNotFound;
using detail::noCurrentRecord;
using detail::RecordsetData;

// ---------------------------------------------------------------------------
// Recordset

RecordsetData& Recordset::data() const {
    return detail::dataOf(d_);
}

Recordset Recordset::fromFields(const QList<Field>& fields) {
    auto d = std::make_shared<RecordsetData>();
    d->fields = fields;
    d->buildIndex();
    d->pos = 0;
    return Recordset(d);
}

int Recordset::fieldCount() const {
    return data().fields.size();
}
const QList<Field>& Recordset::fields() const {
    return data().fields;
}
const Field& Recordset::field(int i) const {
    auto& d = data();
    if (i < 0 || i >= d.fields.size()) throw itemNotFound(QString::number(i));
    return d.fields.at(i);
}
int Recordset::fieldIndex(const QString& name) const {
    return data().find(name);
}
int Recordset::fieldIndex(const char* name) const {
    return data().find(name);
}

QVariant Recordset::value(int i) const {
    auto& d = data();
    if (i < 0 || i >= d.fields.size()) throw itemNotFound(QString::number(i));
    detail::Row* r = d.current();
    if (!r || r->deleted) throw noCurrentRecord();
    // Read without a look at whether the values are shared: a read never
    // needs a copy of its own.
    return r->values.at(i);
}

const QVariantList& Recordset::currentValues() const {
    detail::Row* r = data().current();
    if (!r || r->deleted) throw noCurrentRecord();
    return r->values;
}

QVariant Recordset::value(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0) throw itemNotFound(name);
    return value(i);
}

QVariant Recordset::value(const char* name) const {
    const int i = fieldIndex(name);
    if (i < 0) throw itemNotFound(QString::fromLatin1(name));
    return value(i);
}

int Recordset::recordCount() const {
    auto& d = data();
    int n = 0;
    for (int r : d.view)
        if (!d.rows[r].deleted) ++n;
    return n;
}

bool Recordset::bof() const {
    auto& d = data();
    return d.view.empty() || d.pos < 0;
}
bool Recordset::eof() const {
    auto& d = data();
    return d.view.empty() || d.pos >= static_cast<int>(d.view.size());
}
int Recordset::position() const {
    return bof() || eof() ? -1 : data().pos;
}

void Recordset::setPosition(int index) {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    d.purgeDeleted();
    d.pos = std::clamp(index, -1, static_cast<int>(d.view.size()));
    d.notify(RecordsetEvent::Moved);
}

void Recordset::moveFirst() {
    setPosition(0);
}
void Recordset::moveLast() {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    d.purgeDeleted();
    d.pos = d.view.empty() ? 0 : static_cast<int>(d.view.size()) - 1;
    d.notify(RecordsetEvent::Moved);
}

void Recordset::moveNext() {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    if (d.pos >= static_cast<int>(d.view.size())) throw noCurrentRecord();
    const bool currentDeleted = d.pos >= 0 && d.rows[d.view[d.pos]].deleted;
    d.purgeDeleted();
    if (!currentDeleted) ++d.pos;
    if (d.pos > static_cast<int>(d.view.size())) d.pos = static_cast<int>(d.view.size());
    d.notify(RecordsetEvent::Moved);
}

void Recordset::movePrevious() {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    if (d.pos < 0) throw noCurrentRecord();
    d.purgeDeleted();
    --d.pos;
    if (d.pos < -1) d.pos = -1;
    d.notify(RecordsetEvent::Moved);
}

void Recordset::setSort(const QString& sort) {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    d.sort.clear();
    for (const QString& part : sort.split(u',', Qt::SkipEmptyParts)) {
        QStringList words = part.simplified().split(u' ');
        bool desc = false;
        if (words.size() > 1) {
            desc = words.last().compare(u"DESC", Qt::CaseInsensitive) == 0;
            if (desc || words.last().compare(u"ASC", Qt::CaseInsensitive) == 0) words.removeLast();
        }
        const QString name = words.join(u' ').remove(u'[').remove(u']');
        const int f = fieldIndex(name);
        if (f < 0) throw itemNotFound(name);
        d.sort.append({f, desc});
    }
    d.rebuildView();
    d.notify(RecordsetEvent::Reloaded);
}

void Recordset::setFilter(RowPredicate predicate) {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    // The predicate looks at each record through a handle on this set.
    const std::weak_ptr<RecordsetData> weak = d_;
    d.filter = predicate ? RowPredicate([predicate, weak](const Recordset&) {
        return predicate(Recordset::fromData(weak.lock()));
    })
                         : nullptr;
    d.rebuildView();
    d.notify(RecordsetEvent::Reloaded);
}

void Recordset::setFilter(const QString& fieldName, const QVariant& equals) {
    const int f = fieldIndex(fieldName);
    if (f < 0) throw itemNotFound(fieldName);
    setFilter([f, equals](const Recordset& r) {
        return detail::compareValues(r.value(f), equals) == 0 && !vb::IsNull(r.value(f));
    });
}

void Recordset::clearFilter() {
    setFilter(RowPredicate());
}

void Recordset::requery() {
    auto& d = data();
    if (!d.handle) return;
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    if (d.handle->closed)
        throw Error(err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    detail::load(d);
    d.rebuildView();
    d.notify(RecordsetEvent::Reloaded);
}

int Recordset::subscribe(std::function<void(const RecordsetEvent&)> observer) const {
    auto& d = data();
    const int token = d.nextToken++;
    d.observers.insert(token, std::move(observer));
    return token;
}

void Recordset::unsubscribe(int token) const {
    if (d_) d_->observers.remove(token);
}

}  // namespace mv
