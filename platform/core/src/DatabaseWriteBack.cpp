// Write-back: which selects can write their records back to their table,
// as SQLite compiled them, and the edits of a record set that write through
// at once.
#include <sqlite3.h>

#include <QSet>
#include <algorithm>

#include "DatabaseInternal.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace mv {

namespace detail {

namespace {

// What SQLite reads to compile a select: its selects, the tables it reads
// itself and the functions it calls. A view's own reads are told with the
// view's name and are not counted: the select reads the view.
struct Reads {
    int selects = 0;
    QSet<QString> tables;     // lower-case
    QSet<QString> functions;  // lower-case
};

// The connection's authorizer, set once when it opens (setting one expires
// every prepared statement): it notes only while a select is being planned.
int noteRead(void* handle, int action, const char* first, const char* second, const char*,
             const char* inner) {
    auto* noting = static_cast<Reads*>(static_cast<Handle*>(handle)->noting);
    if (!noting || inner) return SQLITE_OK;
    auto& r = *noting;
    if (action == SQLITE_SELECT) ++r.selects;
    if (action == SQLITE_READ && first) r.tables.insert(QString::fromUtf8(first).toLower());
    if (action == SQLITE_FUNCTION && second) r.functions.insert(QString::fromUtf8(second).toLower());
    return SQLITE_OK;
}

// A statement compiled to be looked at, never run; null when SQLite refuses
// the text.
struct Probe {
    Probe(Handle& h, const QString& sql, Reads* reads = nullptr) {
        h.noting = reads;
        rc = sqlite3_prepare16_v2(h.connection, sql.utf16(), int(sql.size() * sizeof(QChar)), &stmt, nullptr);
        if (rc != SQLITE_OK) stmt = nullptr;
        h.noting = nullptr;
    }
    // The file was locked while its layout was read: the answer holds for
    // this read only.
    bool busy() const { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }
    ~Probe() { sqlite3_finalize(stmt); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    sqlite3_stmt* stmt = nullptr;
    int rc = SQLITE_OK;
};

// Whether the table keeps a unique index or constraint (its row identity
// aside); asked of the connection itself, as the layout is read.
bool keepsUniqueKey(Handle& h, const QString& table) {
    sqlite3_stmt* s = nullptr;
    const QString sql = QStringLiteral("SELECT 1 FROM pragma_index_list(?) WHERE \"unique\" = 1");
    if (sqlite3_prepare16_v2(h.connection, sql.utf16(), int(sql.size() * sizeof(QChar)), &s, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(s);
        return false;
    }
    sqlite3_bind_text16(s, 1, table.utf16(), int(table.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    const bool unique = sqlite3_step(s) == SQLITE_ROW;
    sqlite3_finalize(s);
    return unique;
}

QString text16(const void* text) {
    return text ? QString(static_cast<const QChar*>(text)) : QString();
}

// The functions that make one row of many (aggregates, and the window
// functions, which also run as aggregates), as the connection knows them.
const QSet<QString>& aggregateFunctions(sqlite3* connection) {
    static const QSet<QString> names = [connection] {
        QSet<QString> found;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(connection,
                               "SELECT DISTINCT name FROM pragma_function_list WHERE type IN ('a', 'w')", -1,
                               &s, nullptr) == SQLITE_OK) {
            while (sqlite3_step(s) == SQLITE_ROW)
                found.insert(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))).toLower());
        }
        sqlite3_finalize(s);
        return found;
    }();
    return names;
}

// The words of a select outside its quoted texts and names, upper-case.
QStringList words(const QString& sql) {
    QStringList out;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            i = sql.indexOf(close, i + 1);
            if (i < 0) break;
            ++i;
        } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            i = sql.indexOf(u'\n', i);
            if (i < 0) break;
        } else if (c == u'/' && i + 1 < sql.size() && sql[i + 1] == u'*') {
            i = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0) break;
            i += 2;
        } else if (c.isLetter() || c == u'_') {
            qsizetype end = i;
            while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == u'_' || sql[end] == u'$'))
                ++end;
            out << sql.mid(i, end - i).toUpper();
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace

void noteReads(Handle& h) {
    sqlite3_set_authorizer(h.connection, noteRead, &h);
}

namespace {

// The plan of a text, from the plans kept by text or made now; `kept` says
// whether it is kept.
std::shared_ptr<const ReadPlan> planOf(Handle& h, const QString& sql, bool* kept) {
    *kept = true;
    if (const auto it = h.readPlans.find(sql); it != h.readPlans.end()) return it->second;
    auto plan = std::make_shared<ReadPlan>();
    // A buffer of its own, which stays as it is while the plan holds it.
    plan->text = keptCopy(sql);
    const QStringList w = words(sql);
    Reads reads;
    const Probe original(h, sql, &reads);
    bool keep = !original.busy();
    // One select over one table or view, whose rows are that table's rows:
    // no grouping, no distinct rows, no aggregate. What SQLite cannot tell
    // of a compiled select (its grouping) is read from its words.
    const QSet<QString>& aggregates = aggregateFunctions(h.connection);
    const bool grouped = w.contains(u"GROUP") || w.contains(u"HAVING") || w.contains(u"DISTINCT") ||
                         std::any_of(reads.functions.cbegin(), reads.functions.cend(),
                                     [&](const QString& f) { return aggregates.contains(f); });
    qsizetype at = 0;  // where the select list begins
    while (at < sql.size() && sql[at].isSpace()) ++at;
    const bool select = QStringView(sql).mid(at).startsWith(u"SELECT", Qt::CaseInsensitive) &&
                        at + 6 < sql.size() && sql[at + 6].isSpace();
    at += 6;
    if (original.stmt && select && reads.selects == 1 && reads.tables.size() == 1 && !grouped)
        plan->source = *reads.tables.cbegin();
    if (!plan->source.isEmpty() && !h.readOnly && h.rowidTables.contains(plan->source)) {
        // The row identity as the first column.
        const QString rewritten =
            sql.left(at) + QStringLiteral(" rowid AS %1,").arg(QLatin1String(kRowidColumn)) + sql.mid(at);
        const Probe withRowid(h, rewritten);
        keep = keep && !withRowid.busy();
        if (withRowid.stmt &&
            sqlite3_column_count(withRowid.stmt) == sqlite3_column_count(original.stmt) + 1) {
            const QString key = h.rowidTables.value(plan->source);
            // Made at its size and set by index: the field count is known.
            const int count = sqlite3_column_count(withRowid.stmt);
            std::vector<bool> columns(static_cast<size_t>(count - 1), false);
            // A field writes back when it is a column of the table under the
            // column's own name: an alias or an expression does not.
            for (int c = 1; c < count; ++c) {
                const QString table = text16(sqlite3_column_table_name16(withRowid.stmt, c));
                const QString origin = text16(sqlite3_column_origin_name16(withRowid.stmt, c));
                const QString name = text16(sqlite3_column_name16(withRowid.stmt, c)).remove(u'"');
                const bool column = table.compare(plan->source, Qt::CaseInsensitive) == 0 &&
                                    !origin.isEmpty() && origin.compare(name, Qt::CaseInsensitive) == 0;
                columns[static_cast<size_t>(c - 1)] = column;
                if (column && plan->rowidField < 0 && !key.isEmpty() &&
                    origin.compare(key, Qt::CaseInsensitive) == 0)
                    plan->rowidField = c - 1;
            }
            plan->columns = std::move(columns);
            plan->table = plan->source;
            plan->tableKey = tableKey(plan->table);
            plan->uniqueKey = keepsUniqueKey(h, plan->table);
            plan->rewritten = rewritten;
            const auto tableFieldsAt = h.tableFields.constFind(plan->source);
            plan->writable = tableFieldsAt != h.tableFields.constEnd() && !tableFieldsAt->isEmpty();
        }
    }
    *kept = keep;
    if (!keep) return plan;
    if (h.readPlans.size() >= 512) {
        h.readPlans.clear();
        h.readPlansByAddress.clear();
    }
    h.readPlans.insert_or_assign(plan->text, plan);
    return plan;
}

}  // namespace

std::shared_ptr<const ReadPlan> readPlan(Handle& h, const QString& sql) {
    // A call site mostly passes the same text again: found by its address
    // first, without hashing the whole text.
    const QChar* at = sql.constData();
    if (const Handle::PlanByAddress* a = h.readPlansByAddress.find(at); a && keptAt(a->text, sql))
        return a->plan;
    bool kept = false;
    auto plan = planOf(h, sql, &kept);
    if (!kept) return plan;
    if (h.readPlansByAddress.size() >= 1024) h.readPlansByAddress.clear();
    h.readPlansByAddress.put(at, Handle::PlanByAddress{keptCopy(sql), plan});
    return plan;
}

namespace {

QVariant convertTo(const Field& f, const QVariant& v) {
    if (vb::IsNull(v) || vb::IsEmpty(v)) return QVariant();
    switch (f.type) {
        case FieldType::Text: {
            const QString s = v.typeId() == QMetaType::QString ? v.toString() : vb::CStr(v);
            if (f.size > 0 && s.size() > f.size)
                throw Error(
                    err::ValueTooLong,
                    QStringLiteral("The value \"%1\" is longer than the %2 characters field %3 can hold.")
                        .arg(s.left(60))
                        .arg(f.size)
                        .arg(f.name));
            return s;
        }
        case FieldType::Integer:
            return static_cast<int>(vb::CLng(v));
        case FieldType::Double:
            return vb::CDbl(v);
        case FieldType::Date: {
            if (v.typeId() == QMetaType::QDate) return detail::wallClock(v.toDate());
            if (v.typeId() == QMetaType::QDateTime) {
                const QDateTime dt = v.toDateTime();
                return detail::wallClock(dt.date(), dt.time());
            }
            if (v.typeId() == QMetaType::QString) {
                if (auto d = stored::parseDate(v.toString())) return detail::wallClock(d->date(), d->time());
                if (auto d = detail::parseIso(v.toString())) return *d;
            }
            throw typeMismatchError();
        }
        case FieldType::Boolean:
            if (v.typeId() == QMetaType::Bool) return v;
            return vb::CDbl(v) != 0.0;
        case FieldType::Binary:
            return v;
    }
    return v;
}

// A set read from the database takes only the changes it can write back.
void checkWritable(const RecordsetData& d) {
    if (d.handle && d.table.isEmpty()) throw notUpdatable(QStringLiteral("this record set"));
}
void checkWritable(const RecordsetData& d, int field) {
    checkWritable(d);
    if (d.handle && !d.writesBack(field))
        throw notUpdatable(QStringLiteral("the field %1").arg(d.fields.at(field).name));
}

// The text that inserts (or updates by row identity) the fields `set` of
// the plan's table, made once per plan and set of fields.
const QString& writeText(const ReadPlan& plan, const QList<Field>& fields, bool insert,
                         const std::vector<int>& set) {
    for (const ReadPlan::WriteText& t : plan.writeTexts)
        if (t.insert == insert && t.fields == set) return t.sql;
    QStringList cols;
    for (int i : set)
        cols << (insert ? detail::quoted(fields.at(i).name)
                        : detail::quoted(fields.at(i).name) + QStringLiteral("=?"));
    const QString table = detail::quoted(plan.table);
    QString sql = !insert ? QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(table, cols.join(u','))
                  : cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                   : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(table, cols.join(u','),
                                              QStringList(cols.size(), QStringLiteral("?")).join(u','));
    if (plan.writeTexts.size() >= 64) plan.writeTexts.clear();
    plan.writeTexts.push_back({insert, set, std::move(sql)});
    return plan.writeTexts.back().sql;
}

}  // namespace

void RecordsetData::writeBack() {
    if (mode == Mode::None) return;
    Row* r = current();
    if (!r) return;
    if (handle && !table.isEmpty()) {
        if (handle->closed)
            throw Error(err::ObjectClosed,
                        QStringLiteral("Operation is not allowed when the object is closed."));
        // The handle's lists, emptied and given back however the write ends
        // (a write-back within this one, were there any, makes its own).
        struct Lists {
            Handle& h;
            std::vector<int> set;
            Params params;
            explicit Lists(Handle& handle) : h(handle) {
                set.swap(h.writeFields);
                params.swap(h.writeValues);
            }
            ~Lists() {
                set.clear();
                params.clear();
                h.writeFields.swap(set);
                h.writeValues.swap(params);
            }
            Lists(const Lists&) = delete;
            Lists& operator=(const Lists&) = delete;
        } lists(*handle);
        std::vector<int>& set = lists.set;
        Params& params = lists.params;
        // The values bound, in a list made to their number at once.
        const auto bind = [&](int more) {
            params.reserve(qsizetype(set.size()) + more);
            for (int i : set) params << r->values[i];
        };
        if (mode == Mode::Add) {
            for (int i = 0; i < fields.size(); ++i)
                if (writesBack(i) && !vb::IsNull(r->values[i])) set.push_back(i);
            bind(0);
            const auto q = runStatement(*handle, writeText(*plan, fields, true, set), params);
            r->rowid = q.lastInsertId().toLongLong();
            // The key the database gave the row, as the record's own value.
            if (rowidField >= 0 && vb::IsNull(r->values[rowidField]))
                r->values[rowidField] = detail::fromDb(QVariant(r->rowid), FieldType::Integer);
        } else {
            for (int i = 0; i < fields.size(); ++i)
                if (i < dirty.size() && dirty[i] && writesBack(i)) set.push_back(i);
            if (!set.empty()) {
                bind(1);
                params << r->rowid;
                // Nothing has written the table since the records were read:
                // once this write is the only one, they still hold what is
                // stored.
                const bool known = untouchedSince(*handle, mark, tableKey, r->rowid, plan->uniqueKey, true);
                const auto q = runStatement(*handle, writeText(*plan, fields, false, set), params);
                // A row that is gone (deleted by another member, or by a
                // rolled-back action) must not read as saved.
                if (q.rowsAffected() != 1) throw rowNotFound();
                if (known) {
                    const ReadMark before = mark;
                    mark = readMark(*handle);
                    const bool onlyThis = mark.writes == before.writes + 1 &&
                                          mark.changes == before.changes + 1 && !handle->written.empty() &&
                                          handle->written.back().rowid == r->rowid &&
                                          handle->written.back().table == tableKey;
                    if (!onlyThis) mark = {};
                }
                // A changed INTEGER PRIMARY KEY is the row's identity itself.
                if (rowidField >= 0 && rowidField < dirty.size() && dirty[rowidField])
                    r->rowid = r->values[rowidField].toLongLong();
            }
        }
    }
    mode = Mode::None;
    saved.clear();
    dirty.clear();
}

}  // namespace detail

using detail::checkWritable;
using detail::convertTo;
using detail::itemNotFound;
using detail::noCurrentRecord;
using detail::notUpdatable;
using detail::RecordsetData;
using detail::runStatement;

void Recordset::setValue(int i, const QVariant& v) {
    auto& d = detail::dataOf(d_);
    if (i < 0 || i >= d.fields.size()) throw itemNotFound(QString::number(i));
    detail::Row* r = d.current();
    if (!r || r->deleted) throw noCurrentRecord();
    checkWritable(d, i);
    QVariant converted = convertTo(d.fields.at(i), v);
    if (d.mode == RecordsetData::Mode::None) {
        d.mode = RecordsetData::Mode::Edit;
        d.saved.clear();
        // A save edits a few dozen fields of a form record: room for them
        // at once, rather than a new buffer at every doubling. Room for 24
        // is a block the allocator hands out from its per-thread cache, as a
        // larger one is not; an edit of more fields grows it.
        d.saved.reserve(std::min<std::size_t>(std::size_t(d.fields.size()), 24));
        d.dirty.reset(d.fields.size());
    }
    if (d.dirty.size() != d.fields.size()) {
        d.dirty.reset(d.fields.size());
        d.saved.clear();
    }
    // The old value is moved aside and the new one moved in, without copies.
    if (d.mode == RecordsetData::Mode::Edit && !d.dirty[i]) d.saved.emplace_back(i, std::move(r->values[i]));
    r->values[i] = std::move(converted);
    d.dirty.set(i);
    d.notify(RecordsetEvent::FieldChanged, i);
}

void Recordset::setValue(const QString& name, const QVariant& v) {
    const int i = fieldIndex(name);
    if (i < 0) throw itemNotFound(name);
    setValue(i, v);
}

void Recordset::setValue(const char* name, const QVariant& v) {
    const int i = fieldIndex(name);
    if (i < 0) throw itemNotFound(QString::fromLatin1(name));
    setValue(i, v);
}

void Recordset::update() {
    auto& d = detail::dataOf(d_);
    if (d.mode == RecordsetData::Mode::None) return;
    if (!d.current()) throw noCurrentRecord();
    d.writeBack();
}

bool Recordset::editing() const {
    return detail::dataOf(d_).mode != RecordsetData::Mode::None;
}
bool Recordset::quietlyEdited(int i) const {
    auto& d = detail::dataOf(d_);
    const detail::Row* r = d.current();
    return d.observers.isEmpty() && d.mode == RecordsetData::Mode::Edit && r && !r->deleted && i >= 0 &&
           i < d.fields.size() && d.dirty.size() == d.fields.size() && d.dirty[i];
}

namespace {
// Two names the same without regard to case, as QString::compare tells it:
// a table's names are plain ASCII, compared letter by letter without the
// general case folding; any other text is left to it.
bool sameName(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80) return a.compare(b, Qt::CaseInsensitive) == 0;
        if (x == y) continue;
        const char16_t lowerX = x >= u'A' && x <= u'Z' ? char16_t(x + 32) : x;
        const char16_t lowerY = y >= u'A' && y <= u'Z' ? char16_t(y + 32) : y;
        if (lowerX != lowerY) return false;
    }
    return true;
}
}  // namespace

bool Recordset::unchangedSinceRead(const Connection& connection, const QString& table) const {
    if (!d_ || !connection.h_ || d_->handle != connection.h_) return false;
    const RecordsetData& d = *d_;
    if (d.mode != RecordsetData::Mode::None || !d.hasRowid || d.probe >= 0 || d.pos < 0 ||
        d.pos >= static_cast<int>(d.view.size()))
        return false;
    const detail::Row& r = d.rows[size_t(d.view[size_t(d.pos)])];
    if (r.deleted || r.rowid < 0 || !sameName(d.table, table)) return false;
    return detail::untouchedSince(*d.handle, d.mark, d.tableKey, r.rowid, d.plan && d.plan->uniqueKey);
}

bool Recordset::isUpdatable() const {
    auto& d = detail::dataOf(d_);
    return !d.handle || !d.table.isEmpty();
}

void Recordset::cancelUpdate() {
    auto& d = detail::dataOf(d_);
    if (d.mode == RecordsetData::Mode::Add) {
        const int row = d.view[d.pos];
        d.rows[row].deleted = true;
        ++d.deletedInView;
        d.mode = RecordsetData::Mode::None;
        d.purgeDeleted();
        // The record that was current before addNew is current again.
        d.pos = std::clamp(d.addedFrom, 0, static_cast<int>(d.view.size()));
        d.notify(RecordsetEvent::RecordDeleted);
    } else if (d.mode == RecordsetData::Mode::Edit) {
        if (detail::Row* r = d.current()) d.restoreSaved(*r);
        d.mode = RecordsetData::Mode::None;
        d.notify(RecordsetEvent::Moved);
    }
    d.saved.clear();
    d.dirty.clear();
}

void Recordset::addNew() {
    auto& d = detail::dataOf(d_);
    checkWritable(d);
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    detail::Row r;
    r.values.resize(d.fields.size());
    d.rows.push_back(std::move(r));
    d.purgeDeleted();
    d.addedFrom = d.pos;
    d.view.push_back(static_cast<int>(d.rows.size()) - 1);
    d.pos = static_cast<int>(d.view.size()) - 1;
    d.mode = RecordsetData::Mode::Add;
    d.saved.clear();
    d.dirty.reset(d.fields.size());
    d.notify(RecordsetEvent::RecordAdded);
}

void Recordset::appendRecord(QVector<QVariant> values) {
    auto& d = detail::dataOf(d_);
    // A record that is not stored would stand in a set read from the
    // database as if it were.
    if (d.handle) throw notUpdatable(QStringLiteral("with a record that is not stored"));
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    // Resized only when it must be: resizing copies values still shared.
    if (values.size() != d.fields.size()) values.resize(d.fields.size());
    detail::Row r;
    r.values = std::move(values);
    d.rows.push_back(std::move(r));
    d.view.push_back(static_cast<int>(d.rows.size()) - 1);
    d.pos = static_cast<int>(d.view.size()) - 1;
    d.notify(RecordsetEvent::RecordAdded);
}

void Recordset::deleteRecord() {
    auto& d = detail::dataOf(d_);
    if (d.mode == RecordsetData::Mode::Add) {
        cancelUpdate();
        return;
    }
    detail::Row* r = d.current();
    if (!r || r->deleted) throw noCurrentRecord();
    checkWritable(d);
    if (d.mode == RecordsetData::Mode::Edit) {
        d.restoreSaved(*r);
        d.mode = RecordsetData::Mode::None;
    }
    if (d.handle && !d.table.isEmpty()) {
        if (d.handle->closed)
            throw Error(err::ObjectClosed,
                        QStringLiteral("Operation is not allowed when the object is closed."));
        runStatement(*d.handle, QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(detail::quoted(d.table)),
                     {r->rowid});
    }
    // The record stays current, as deleted, until the next move.
    r->deleted = true;
    ++d.deletedInView;
    d.notify(RecordsetEvent::RecordDeleted);
}

}  // namespace mv
