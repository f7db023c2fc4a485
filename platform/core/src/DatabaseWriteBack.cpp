// Write-back: which selects can write their records back to their table,
// and the edits of a record set that write through at once.
#include <QRegularExpression>
#include <algorithm>

#include "DatabaseInternal.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace mv {

namespace detail {

namespace {

std::optional<SingleTable> singleTable(const QString& sql) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*SELECT\\s+(.+?)\\s+FROM\\s+\"?([A-Za-z_][A-Za-z0-9_$]*)\"?\\s*(WHERE\\b.*|"
                       "ORDER\\s+BY\\b.*|LIMIT\\b.*)?;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bad(
        QStringLiteral("\\b(JOIN|UNION|GROUP\\s+BY|DISTINCT|COUNT|SUM|MAX|MIN|AVG|INTERSECT|EXCEPT)\\b|,\\s*"
                       "\"?[A-Za-z_]+\"?\\s+WHERE"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    if (!m.hasMatch()) return std::nullopt;
    const QString selectList = m.captured(1);
    if (bad.match(selectList).hasMatch() || selectList.contains(u'(')) return std::nullopt;
    // A subquery in the condition, or rows that stand for groups: keep it read-only.
    static const QRegularExpression badTail(
        QStringLiteral("\\b(FROM|GROUP\\s+BY|HAVING|UNION|INTERSECT|EXCEPT|WINDOW)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (badTail.match(m.captured(3)).hasMatch()) return std::nullopt;
    SingleTable st;
    st.table = m.captured(2);
    // Which fields are the table's columns: a plain (optionally qualified)
    // column name or "*"; anything else (an alias, an expression) is not.
    static const QRegularExpression plain(
        QStringLiteral("^\\s*(?:\"?[A-Za-z_][A-Za-z0-9_$]*\"?\\s*\\.\\s*)?"  // an optional table name
                       "(\\*|\"[^\"]+\"|\\[[^\\]]+\\]|[A-Za-z_][A-Za-z0-9_$]*)\\s*$"));
    static const QRegularExpression trailingName(
        QStringLiteral("[\"\\[]?([A-Za-z_][A-Za-z0-9_$]*)[\"\\]]?\\s*$"));
    for (const QString& item : selectList.split(u',')) {
        const auto p = plain.match(item);
        if (p.hasMatch()) {
            QString name = p.captured(1);
            if (name == u"*") {
                st.star = true;
                continue;
            }
            if (name.startsWith(u'"') || name.startsWith(u'[')) name = name.mid(1, name.size() - 2);
            st.columns.insert(name.toLower());
            continue;
        }
        st.aliases.insert(item.trimmed().toLower());
        if (const auto a = trailingName.match(item); a.hasMatch()) st.aliases.insert(a.captured(1).toLower());
    }
    const int selectEnd = m.capturedStart(1);
    st.rewritten = sql.left(selectEnd) + QStringLiteral("rowid AS __mv_rowid__, ") + sql.mid(selectEnd);
    return st;
}

}  // namespace

const std::optional<SingleTable>& singleTableCached(const QString& sql) {
    thread_local QHash<QString, std::optional<SingleTable>> known;
    if (const auto it = known.constFind(sql); it != known.constEnd()) return *it;
    if (known.size() >= 512) known.clear();
    return *known.insert(sql, singleTable(sql));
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
    if (d.handle && !d.tableColumns.contains(d.fields[field].name.toLower()))
        throw notUpdatable(QStringLiteral("the field %1").arg(d.fields[field].name));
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
        QStringList cols;
        Params params;
        if (mode == Mode::Add) {
            for (int i = 0; i < fields.size(); ++i) {
                if (!tableColumns.contains(fields[i].name.toLower()) || vb::IsNull(r->values[i])) continue;
                cols << detail::quoted(fields[i].name);
                params << r->values[i];
            }
            QString sql = cols.isEmpty()
                              ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(detail::quoted(table))
                              : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(detail::quoted(table), cols.join(u','),
                                         QStringList(cols.size(), QStringLiteral("?")).join(u','));
            const auto q = runStatement(*handle, sql, params);
            r->rowid = q.lastInsertId().toLongLong();
            // The key the database gave the row, as the record's own value.
            if (rowidField >= 0 && vb::IsNull(r->values[rowidField]))
                r->values[rowidField] = detail::fromDb(QVariant(r->rowid), FieldType::Integer);
        } else {
            for (int i = 0; i < fields.size(); ++i) {
                if (i >= dirty.size() || !dirty[i] || !tableColumns.contains(fields[i].name.toLower()))
                    continue;
                cols << detail::quoted(fields[i].name) + QStringLiteral("=?");
                params << r->values[i];
            }
            if (!cols.isEmpty()) {
                params << r->rowid;
                const auto q = runStatement(*handle,
                                            QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?")
                                                .arg(detail::quoted(table), cols.join(u',')),
                                            params);
                // A row that is gone (deleted by another member, or by a
                // rolled-back action) must not read as saved.
                if (q.rowsAffected() != 1) throw rowNotFound();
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
    auto& d = data();
    if (i < 0 || i >= d.fields.size()) throw itemNotFound(QString::number(i));
    detail::Row* r = d.current();
    if (!r || r->deleted) throw noCurrentRecord();
    checkWritable(d, i);
    const QVariant converted = convertTo(d.fields[i], v);
    if (d.mode == RecordsetData::Mode::None) {
        d.mode = RecordsetData::Mode::Edit;
        d.saved = r->values;
        d.dirty = QVector<bool>(d.fields.size(), false);
    }
    if (d.dirty.size() != d.fields.size()) d.dirty = QVector<bool>(d.fields.size(), false);
    r->values[i] = converted;
    d.dirty[i] = true;
    d.notify(RecordsetEvent::FieldChanged, i);
}

void Recordset::setValue(const QString& name, const QVariant& v) {
    const int i = fieldIndex(name);
    if (i < 0) throw itemNotFound(name);
    setValue(i, v);
}

void Recordset::update() {
    auto& d = data();
    if (d.mode == RecordsetData::Mode::None) return;
    if (!d.current()) throw noCurrentRecord();
    d.writeBack();
}

bool Recordset::editing() const {
    return data().mode != RecordsetData::Mode::None;
}
bool Recordset::isUpdatable() const {
    auto& d = data();
    return !d.handle || !d.table.isEmpty();
}

void Recordset::cancelUpdate() {
    auto& d = data();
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
        if (detail::Row* r = d.current()) r->values = d.saved;
        d.mode = RecordsetData::Mode::None;
        d.notify(RecordsetEvent::Moved);
    }
    d.saved.clear();
    d.dirty.clear();
}

void Recordset::addNew() {
    auto& d = data();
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
    d.dirty = QVector<bool>(d.fields.size(), false);
    d.notify(RecordsetEvent::RecordAdded);
}

void Recordset::appendRecord(QVector<QVariant> values) {
    auto& d = data();
    // A record that is not stored would stand in a set read from the
    // database as if it were.
    if (d.handle) throw notUpdatable(QStringLiteral("with a record that is not stored"));
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    values.resize(d.fields.size());
    detail::Row r;
    r.values = std::move(values);
    d.rows.push_back(std::move(r));
    d.view.push_back(static_cast<int>(d.rows.size()) - 1);
    d.pos = static_cast<int>(d.view.size()) - 1;
    d.notify(RecordsetEvent::RecordAdded);
}

void Recordset::deleteRecord() {
    auto& d = data();
    if (d.mode == RecordsetData::Mode::Add) {
        cancelUpdate();
        return;
    }
    detail::Row* r = d.current();
    if (!r || r->deleted) throw noCurrentRecord();
    checkWritable(d);
    if (d.mode == RecordsetData::Mode::Edit) {
        r->values = d.saved;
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
