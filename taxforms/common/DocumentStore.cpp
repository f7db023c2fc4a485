#include "DocumentStore.h"
#include "StoredLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <unordered_map>

#include "CGeneralClass.h"
#include "CSPTBuilder.h"
#include "FormSchema.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace store {

mv::Connection openConnection() {
    try {
        return mv::Connection::current();
    } catch (const mv::Error& e) {
        mv::showError(QStringLiteral("%1: Class_Initialize Sub: %2").arg(e.number()).arg(e.description()));
    }
    return {};
}

QString todayText() {
    return mv::stored::dateText(mv::clock().today());
}

namespace {
// A finite amount a cell holds as a double, read in place: most cells a
// save reads and writes hold one, and take no general conversion.
const double* heldAmount(const QVariant& v) {
    const QVariant::Private& d = v.data_ptr();
    if (d.is_null || vb::detail::typeIdOf(v) != QMetaType::Double) return nullptr;
    const double& x = d.get<double>();
    return std::isfinite(x) ? &x : nullptr;
}
}  // namespace

double amount(const QVariant& value) {
    if (const double* x = heldAmount(value)) return *x;
    if (vb::IsNull(value) || vb::IsEmpty(value)) return 0;
    return vb::CDbl(value);
}

QString composeText(const mv::Connection& connection, const QString& schemaName, const QVariantList& values) {
    // The parsed fields are kept with the schema's text: a save composes a
    // line or a new slip every time.
    const QList<mv::Field> fields = FormSchema::fields(connection, schemaName);
    if (fields.isEmpty() && FormSchema::text(connection, schemaName).isEmpty())
        throw mv::Error(mv::err::DataError,
                        QStringLiteral("The form schema \"%1\" cannot be found.").arg(schemaName));
    for (qsizetype i = 0; i < values.size() && i < fields.size(); ++i) {
        const mv::Field& f = fields[i];
        if (f.type != mv::FieldType::Text || f.size <= 0) continue;
        const QString item = mv::stored::itemText(values[i]);
        if (item.size() > f.size)
            throw mv::Error(
                mv::err::ValueTooLong,
                QStringLiteral("The value \"%1\" is longer than the %2 characters field %3 can hold.")
                    .arg(item.left(60))
                    .arg(f.size)
                    .arg(f.name));
    }
    return mv::stored::join(values);
}

qint64 checkedLineNumber(const mv::Connection& connection, const QString& listForm, int collNo, qint64 seq,
                         int month, int year) {
    if (seq <= kLastLineNumber) return seq;
    for (const mv::Field& f : FormSchema::fields(connection, CodeSets::collectionSchema(listForm, collNo)))
        if (f.name.compare(u"SEQ", Qt::CaseInsensitive) == 0 && f.type != mv::FieldType::Integer) return seq;
    throw mv::Error(
        mv::err::Overflow,
        QStringLiteral("Daftar %1 Masa Pajak %2/%3 Sudah Penuh").arg(listForm).arg(month).arg(year));
}

bool returnStored(const mv::Connection& cn, const QString& npwp, const QString& returnForm,
                  const QString& returnKind, int month, int year, int correction, const QString& taxKind) {
    return cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                    "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                    "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND KD_JENIS_PAJAK = ?"),
                     {npwp, returnForm, returnKind, month, year, correction, taxKind})
               .toLongLong() > 0;
}

void createReturn(const mv::Connection& cn, const NewReturn& r) {
    const QString recorded = mv::stored::dateText(r.recorded);
    QList<NewHeader> headers;
    if (r.headerText)
        headers << NewHeader{QStringLiteral("DS_FORM_INDUK"),
                             QStringLiteral("DS_FORM_LAMPIRAN"),
                             r.listForm,
                             r.listKind,
                             r.listTaxKind,
                             {},
                             r.headerText};
    headers << r.headers;
    const bool returnExists =
        returnStored(cn, r.npwp, r.returnForm, r.returnKind, r.month, r.year, r.correction, r.taxKind);
    const QString insert = QStringLiteral(
        "INSERT INTO %1 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, ?, ?, ?, '-', ?, ?, "
        "?, ?, '')");
    if (!returnExists) {
        QStringList forms{r.returnForm};
        for (const NewHeader& h : headers)
            if (h.table == u"DS_FORM_INDUK" && !forms.contains(h.form)) forms << h.form;
        mv::Params p;
        for (const QString& f : forms) p << f;
        p << r.month << r.year << r.correction << r.npwp;
        const QVariant other = cn.scalar(
            QStringLiteral("SELECT NPWP FROM DS_FORM_INDUK WHERE KD_FORM IN (%1) AND MS_PAJAK = ? AND "
                           "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NPWP <> ? LIMIT 1")
                .arg(mv::placeholders(forms.size())),
            p);
        if (!vb::IsNull(other))
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("%1 %2/%3 Pembetulan Ke-%4 Sudah Ada Dengan NPWP %5")
                                .arg(r.caption)
                                .arg(r.month)
                                .arg(r.year)
                                .arg(r.correction)
                                .arg(other.toString()));
        cn.execute(insert.arg(QStringLiteral("DS_FORM_INDUK")),
                   {r.npwp, r.returnForm, r.returnKind, r.month, r.year, r.correction, r.taxKind,
                    r.returnText(), recorded, recorded});
    }

    // A header stays while its return or its lines do: replacing it would
    // zero the totals of lines that are still there. The header is found as
    // the list's loaders find it, whatever its document kind, so that a
    // period never ends with two headers.
    for (const NewHeader& h : headers) {
        mv::Params key{r.npwp, h.form, r.month, r.year, r.correction};
        QString where = QStringLiteral(
            "WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?");
        if (!h.item.isEmpty()) {
            // The item stands between two separators of the text.
            where += QStringLiteral(" AND INSTR(';' || UPPER(DAT_FORM) || ';', ';' || UPPER(?) || ';') > 0");
            key << h.item;
        }
        const bool headerExists =
            cn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 ").arg(h.table) + where, key).toLongLong() > 0;
        bool keepHeader = false;
        if (headerExists) {
            keepHeader =
                returnExists ||
                cn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE KD_FORM = ? AND MS_PAJAK = ? "
                                         "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?")
                              .arg(h.lineTable),
                          {h.form, r.month, r.year, r.correction})
                        .toLongLong() > 0;
            if (!keepHeader) cn.execute(QStringLiteral("DELETE FROM %1 ").arg(h.table) + where, key);
        }
        if (!keepHeader)
            cn.execute(insert.arg(h.table), {r.npwp, h.form, h.kind, r.month, r.year, r.correction, h.taxKind,
                                             h.text(), recorded, recorded});
    }
}

namespace {

// Documents read at a time, by the copy and by the paged reads.
constexpr int kCopyPage = 500;

QString periodOf(const CorrectionCopy& c, int correction) {
    return QStringLiteral("%1 %2/%3 Pembetulan Ke-%4")
        .arg(c.caption)
        .arg(c.month)
        .arg(c.year)
        .arg(correction);
}

}  // namespace

mv::Cursor storedTexts(const mv::Connection& cn, const QString& table, const QString& where,
                       const mv::Params& key) {
    // The bounds come from the index of `where` alone; between them the table
    // is read in its own order, which needs no sort of the rows.
    mv::Recordset bounds = cn.query(
        QStringLiteral("SELECT MIN(rowid), MAX(rowid) FROM ") + table + QStringLiteral(" WHERE ") + where,
        key);
    bounds.moveFirst();
    mv::Params p{bounds.value(0), bounds.value(1)};
    p << key;
    return cn.cursor(QStringLiteral("SELECT DAT_FORM FROM ") + table +
                         QStringLiteral(" NOT INDEXED WHERE rowid BETWEEN ? AND ? AND ") + where +
                         QStringLiteral(" ORDER BY rowid"),
                     p);
}

bool anyWithoutText(const mv::Connection& cn, const QString& table, const QString& where,
                    const mv::Params& key) {
    return !cn.query(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE ") + where +
                         QStringLiteral(" AND DAT_FORM IS NULL LIMIT 1"),
                     key)
                .isEmpty();
}

QList<QStringView> itemsAt(QStringView text, const QList<qsizetype>& positions) {
    QList<QStringView> out(positions.size());
    qsizetype last = -1;
    for (const qsizetype p : positions) last = std::max(last, p);
    qsizetype start = 0;
    for (qsizetype item = 0; item <= last && start >= 0; ++item) {
        const qsizetype sep = text.indexOf(u';', start);
        const QStringView value = sep < 0 ? text.mid(start) : text.mid(start, sep - start);
        start = sep < 0 ? -1 : sep + 1;
        for (qsizetype k = 0; k < positions.size(); ++k)
            if (positions[k] == item) out[k] = value;
    }
    return out;
}

bool exactlyTakenOut(double total, double amount) {
    constexpr double kExact = 9007199254740992.0;  // 2^53
    const auto whole = [](double v) {
        return std::isfinite(v) && std::floor(v) == v && std::fabs(v) <= kExact;
    };
    return whole(total) && whole(amount) && whole(total - amount);
}

mv::Cursor storedLines(const mv::Connection& cn, const QString& form, int month, int year, int correction,
                       int collNo) {
    return storedTexts(
        cn, QStringLiteral("DS_FORM_LAMPIRAN"),
        QStringLiteral("KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? "
                       "AND COLLNO = ?"),
        {form, month, year, correction, collNo});
}

bool eachBuiltPage(CSPTBuilder& builder, const QString& schema, mv::Cursor& rows,
                   const std::function<void(mv::Recordset& page)>& each) {
    bool more = rows.next();
    while (more) {
        mv::Recordset page = mv::Recordset::fromFields({mv::Field{QStringLiteral("DAT_FORM")}});
        for (int n = 0; more && n < kCopyPage; ++n, more = rows.next()) page.appendRecord({rows.value(0)});
        page.moveFirst();
        mv::Recordset records = builder.pBuildSPT(schema, page);
        if (records.isNull()) return false;
        each(records);
    }
    return true;
}

void copyCorrection(const mv::Connection& cn, CSPTBuilder& builder, const CorrectionCopy& c) {
    const int target = c.correction + 1;
    QStringList forms;
    for (const CopiedForm& f : c.forms) forms << f.form;
    const QString inForms = mv::placeholders(forms.size());
    // A second copy would double every slip, line and total.
    qint64 present = 0;
    QList<TargetRows> targets{{c.documents, forms}, {c.lines, forms}};
    targets << c.alsoEmpty;
    for (const TargetRows& t : targets) {
        mv::Params key{c.month, c.year, target};
        for (const QString& f : t.forms) key << f;
        present += cn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MS_PAJAK = ? AND TH_PAJAK = ? AND "
                                            "KD_PEMBETULAN_KE = ? AND KD_FORM IN (%2)")
                                 .arg(t.table, mv::placeholders(t.forms.size())),
                             key)
                       .toLongLong();
    }
    if (present > 0)
        throw mv::Error(mv::err::DataError,
                        periodOf(c, target) + QStringLiteral(" Sudah Berisi Data, Data Tidak Disalin"));

    const QString columns = QStringLiteral(
        "NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, "
        "DAT_FORM, "
        "TGL_REKAM, TGL_UBAH, NIP");
    mv::Statement insert =
        cn.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(c.documents, columns));
    qint64 copied = 0;
    for (const CopiedForm& f : c.forms) {
        qint64 after = 0;
        for (;;) {
            mv::Params p{c.sourceNpwp, f.form, c.month, c.year, c.correction, c.taxKind, after};
            if (f.leavesProvisional) p << c.provisional;
            p << kCopyPage;
            mv::Recordset rows =
                cn.query(QStringLiteral(
                             "SELECT %1, rowid AS DOC_ROW FROM %2 WHERE NPWP = ? AND KD_FORM = ? AND "
                             "MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? "
                             "AND rowid > ?%3 ORDER BY rowid LIMIT ?")
                             .arg(columns, c.documents,
                                  f.leavesProvisional ? QStringLiteral(" AND NOBUKTI <> ?") : QString()),
                         p);
            if (rows.isEmpty()) break;
            rows.moveLast();
            after = rows.value(12).toLongLong();
            rows.moveFirst();
            mv::Recordset docs = builder.pBuildSPT(f.schema, rows);
            if (docs.isNull() || docs.recordCount() != rows.recordCount())
                throw mv::Error(mv::err::DataError,
                                QStringLiteral("Data %1 Zuvu %2/%3 Pembetulan Ke-%4 Tidak Dapat Dibaca, "
                                               "Data Tidak Disalin")
                                    .arg(f.form)
                                    .arg(c.month)
                                    .arg(c.year)
                                    .arg(c.correction));
            const int corrField = docs.fieldIndex(QStringLiteral("KD_PEMBETULAN_KE"));
            const int npwpField = docs.fieldIndex(f.npwpField);
            if (corrField < 0)
                docs.value(QStringLiteral("KD_PEMBETULAN_KE"));  // raises "Item cannot be found"
            if (c.rewriteNpwp && npwpField < 0) docs.value(f.npwpField);
            for (int i = 0, n = rows.recordCount(); i < n; ++i) {
                rows.setPosition(i);
                docs.setPosition(i);
                docs.setValue(corrField, target);
                if (c.rewriteNpwp && (!f.npwpWhenHeld || docs.value(npwpField).toString() == c.sourceNpwp))
                    docs.setValue(npwpField, c.targetNpwp);
                insert.exec({c.targetNpwp, rows.value(1), rows.value(2), rows.value(3), rows.value(4), target,
                             rows.value(6), rows.value(7), builder.pConvertToString(docs), rows.value(9),
                             rows.value(10), rows.value(11)});
            }
            copied += rows.recordCount();
            if (rows.recordCount() < kCopyPage) break;
        }
    }
    if (copied == 0)
        throw mv::Error(mv::err::DataError,
                        periodOf(c, c.correction) + QStringLiteral(" Tidak Ditemukan, Data Tidak Disalin"));

    // Lines carry no NPWP; their texts are copied as they are.
    mv::Params lines{c.month, c.year, c.correction};
    for (const QString& f : forms) lines << f;
    cn.execute(
        QStringLiteral("INSERT INTO %1 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                       "COLLNO, SEQ, NOBUKTI, DAT_FORM) SELECT KD_FORM, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE + 1, COLLNO, SEQ, NOBUKTI, DAT_FORM FROM %1 "
                       "WHERE MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_FORM IN (%2) "
                       "ORDER BY rowid")
            .arg(c.lines, inForms),
        lines);
}

namespace {

// A cell's name as the record looks it up: over the caller's own characters
// (a class names its cells by literals), which the record finds by their
// address, with no copy made and no hash of the name taken. The text lives
// only for the call that asks.
QString cellName(QStringView name) {
    return QString::fromRawData(name.data(), name.size());
}

}  // namespace

void setCell(mv::Recordset& form, QStringView name, const QVariant& v) {
    try {
        form.setValue(cellName(name), v);
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

QVariant variantCell(const mv::Recordset& form, QStringView name) {
    try {
        return form.value(cellName(name));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return vb::Empty();
    }
}

bool holdsAlready(const mv::Recordset& rs, int i, double value) {
    if (rs.field(i).type != mv::FieldType::Double) return false;
    const QVariant& now = rs.currentValues().at(i);
    // The bits as held (a Null double holds 0, as its toDouble() reads).
    return vb::detail::typeIdOf(now) == QMetaType::Double &&
           std::bit_cast<quint64>(now.data_ptr().get<double>()) == std::bit_cast<quint64>(value);
}

bool holdsAlready(const mv::Recordset& rs, int i, const QString& value) {
    if (rs.field(i).type != mv::FieldType::Text || value.isEmpty()) return false;
    const QVariant& now = rs.currentValues().at(i);
    return now.typeId() == QMetaType::QString && now.toString() == value;
}

bool holdsAlready(const mv::Recordset& rs, const char* cell, double value) {
    const int i = rs.fieldIndex(cell);
    return i >= 0 && holdsAlready(rs, i, value);
}

bool holdsAlready(const mv::Recordset& rs, const char* cell, const QString& value) {
    const int i = rs.fieldIndex(cell);
    return i >= 0 && holdsAlready(rs, i, value);
}

double doubleCell(const mv::Recordset& form, QStringView name) {
    try {
        return vb::CDbl(form.value(cellName(name)));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return 0;
    }
}

double StoredCells::get(const char* name) const {
    const QVariant v = rs_.value(name);
    if (vb::IsNull(v) || vb::IsEmpty(v)) throw mv::invalidUseOfNullError();
    return vb::CDbl(v);
}

void StoredCells::set(const char* name, double value) {
    rs_.setValue(name, value);
}

std::shared_ptr<const std::vector<int>> placesOf(const mv::Recordset& rs,
                                                 const std::vector<const char*>& cells) {
    // Lists of fixed names by the field list they were placed in; each entry
    // holds a copy of the list, so that its buffer (the key) cannot be freed
    // and handed to another list while the entry stands.
    struct Entry {
        QList<mv::Field> fields;
        std::vector<const char*> cells;
        std::shared_ptr<const std::vector<int>> places;
    };
    thread_local std::vector<Entry> entries;
    thread_local std::size_t last = 0;
    const QList<mv::Field>& fields = rs.fields();
    const auto holds = [&](const Entry& e) {
        return e.fields.constData() == fields.constData() && e.fields.size() == fields.size() &&
               e.cells == cells;
    };
    if (last < entries.size() && holds(entries[last])) return entries[last].places;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (holds(entries[i])) {
            last = i;
            return entries[i].places;
        }
    auto places = std::make_shared<std::vector<int>>();
    places->reserve(cells.size());
    for (const char* cell : cells) places->push_back(cell ? rs.fieldIndex(cell) : -1);
    if (std::all_of(cells.begin(), cells.end(), [](const char* c) { return !c || fixedText(c); })) {
        if (entries.size() >= 64) entries.erase(entries.begin());
        entries.push_back({fields, cells, places});
        last = entries.size() - 1;
    }
    return places;
}

const QVariant& heldAt(const mv::Recordset& rs, int place, const char* cell) {
    if (place < 0) rs.value(cell);  // raises "Item cannot be found"
    return rs.currentValues()[place];
}

std::array<QVariant, 4> periodCells(const mv::Recordset& slip) {
    static const std::vector<const char*> cells{"NPWP", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE"};
    const std::shared_ptr<const std::vector<int>> at = placesOf(slip, cells);
    return {heldAt(slip, (*at)[0], cells[0]), heldAt(slip, (*at)[1], cells[1]),
            heldAt(slip, (*at)[2], cells[2]), heldAt(slip, (*at)[3], cells[3])};
}

double amountAt(const mv::Recordset& rs, int place, const char* cell) {
    return amount(heldAt(rs, place, cell));
}

double numberAt(const mv::Recordset& rs, int place, const char* cell) {
    const QVariant& v = heldAt(rs, place, cell);
    if (const double* x = heldAmount(v)) return *x;
    if (vb::IsNull(v) || vb::IsEmpty(v)) throw mv::invalidUseOfNullError();
    return vb::CDbl(v);
}

void setAt(mv::Recordset& rs, int place, const char* cell, double value) {
    if (place < 0)
        rs.setValue(cell, value);
    else
        rs.setValue(place, value);
}

void cancelPendingEdit(mv::Recordset& row) {
    try {
        if (!row.isNull() && row.editing()) row.cancelUpdate();
    } catch (const mv::Error&) {
    }
}

namespace {

// The columns that name a stored document.
constexpr const char* kDocumentKey[] = {"NPWP",     "KD_FORM",          "JENIS_DOKUMEN", "MS_PAJAK",
                                        "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI",       "KD_JENIS_PAJAK"};

// The key columns and DAT_FORM, in that order: their places in a stored
// row's fields are found once per field list (placesOf).
const std::vector<const char*> kKeyAndText = [] {
    std::vector<const char*> cells(std::begin(kDocumentKey), std::end(kDocumentKey));
    cells.push_back("DAT_FORM");
    return cells;
}();
constexpr std::size_t kDatFormAt = std::size(kDocumentKey);

std::shared_ptr<const std::vector<int>> keyPlaces(const mv::Recordset& row) {
    return placesOf(row, kKeyAndText);
}

// A column of the row by its place; a column the row lacks raises the
// record's own "Item cannot be found".
QVariant columnAt(const mv::Recordset& row, int place, const char* column) {
    return place < 0 ? row.value(column) : row.value(place);
}

// The table a document's form is kept in (the self-paid lists and payments
// are kept in DAT_SSP_PPh22) and the text that reads its stored text again
// by its key there; one text per table, kept at one address, found by form.
using Reread = std::pair<const QString, QString>;  // table, text
const QString kUniqueKeyTable = QStringLiteral("DS_FORM_INDUK");
const Reread& reread(const QString& form) {
    // Node-based: the address of each text stays while others are added.
    thread_local std::unordered_map<QString, QString> byTable;
    thread_local QHash<QString, const Reread*> byForm;
    // A save stores the same few forms every time (its return and its
    // list): the last ones asked for are compared first, without a hash of
    // their codes.
    struct Recent {
        QString form;
        const Reread* text = nullptr;
    };
    thread_local std::array<Recent, 4> recent;
    thread_local std::size_t next = 0;
    for (const Recent& r : recent)
        if (r.text && r.form == form) return *r.text;
    const auto remembered = [&](const Reread* text) -> const Reread& {
        recent[next] = Recent{form, text};
        next = (next + 1) % recent.size();
        return *text;
    };
    if (const auto it = byForm.constFind(form); it != byForm.cend()) return remembered(*it);
    static const QString where = [] {
        QStringList where;
        for (const char* column : kDocumentKey)
            where << QStringLiteral("%1 = ?").arg(QLatin1StringView(column));
        return where.join(QStringLiteral(" AND "));
    }();
    const CodeSets::FormCode* code = CodeSets::findForm(form);
    const QString table = CodeSets::tableName(code ? code->table : CodeSets::DocTable::DsFormInduk);
    auto text = byTable.find(table);
    if (text == byTable.end())
        text =
            byTable.emplace(table, QStringLiteral("SELECT DAT_FORM FROM %1 WHERE ").arg(table) + where).first;
    byForm.insert(form, &*text);
    return remembered(&*text);
}

// The stored row must still hold the one text the object knows: the one it
// read, or the one its last save wrote. A row another window or program
// saved or deleted meanwhile is refused, even where it holds a text the
// object knew before, so that its save is never overwritten by a whole text
// made from older totals.
void refuseChanged(const mv::Connection& connection, const mv::Recordset& row, KnownText& known) {
    if (row.isNull() || row.position() < 0) return;  // the write below reports the missing row
    const std::shared_ptr<const std::vector<int>> places = keyPlaces(row);
    const QString held = columnAt(row, (*places)[kDatFormAt], "DAT_FORM").toString();
    if (!known.known()) known.read(held);
    // KD_FORM is the second column of the key.
    const Reread& table = reread(columnAt(row, (*places)[1], kDocumentKey[1]).toString());
    // A row read inside the action still open, which nothing has written
    // since, still holds what the record holds: no one else can have
    // changed it, so it need not be read again. Only where its key finds
    // one row at most (DS_FORM_INDUK_KEY): elsewhere a second row of the
    // key, stored before the action began, is refused as the read finds it.
    if (table.first == kUniqueKeyTable && row.unchangedSinceRead(connection, table.first)) {
        if (!known.holds(&held)) throw mv::Error(mv::err::DataError, DocumentStore::changedByOtherText());
        return;
    }
    mv::Params key;
    key.reserve(qsizetype(std::size(kDocumentKey)));
    for (size_t i = 0; i < std::size(kDocumentKey); ++i) key << columnAt(row, (*places)[i], kDocumentKey[i]);
    const mv::Recordset now = connection.query(table.second, key);
    const QString stored = now.recordCount() == 1 ? now.value(0).toString() : QString();
    if (now.recordCount() != 1 || !known.holds(&stored))
        throw mv::Error(mv::err::DataError, DocumentStore::changedByOtherText());
}

}  // namespace

bool saveFormText(const mv::Connection& connection, CSPTBuilder& builder, const mv::Recordset& form,
                  mv::Recordset& row, KnownText& known) {
    try {
        refuseChanged(connection, row, known);
        const QString text = builder.pConvertToString(form);
        // Where the check above found it, on a row it looked at.
        const int place = row.isNull() || row.position() < 0 ? -1 : (*keyPlaces(row))[kDatFormAt];
        if (place < 0)
            row.setValue(QStringLiteral("DAT_FORM"), text);
        else
            row.setValue(place, text);
        // The row now holds what is stored: it is not read again.
        row.update();
        // Measured against from now on in this action; should the action be
        // rolled back, the row holds again what was there before, and that
        // is what the object knows again.
        known.wrote(text);
    } catch (const mv::Error& e) {
        cancelPendingEdit(row);
        mv::showError(e);
        return false;
    }
    return true;
}

}  // namespace store

namespace {

// A provisional row belongs to the object that started it for as long as
// the object holds the lock of the row's identity: one byte of the lock file
// beside the database, at an offset made from the identity. The lock is an
// open-file-description lock and each object takes its locks through an open
// file of its own, so it is held apart by every object, in this process and
// in any other, and the system releases it when its process ends: a row
// whose lock nobody holds is a leftover.
QString lockFile(const mv::Connection& cn) {
    return cn.databaseFile() + QStringLiteral("-slip.lock");
}

qint64 lockOffset(const QString& identity) {
    const QByteArray digest = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1);
    quint64 v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | quint8(digest[i]);
    return static_cast<qint64>(v & 0x3FFFFFFFFFFFFFFFULL);
}

const QString kSlipKey = QStringLiteral(
    "WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
    "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ?");
// The stored row of a slip, by its key; one text at one address, which the
// connection finds its statement by.
const QString kSlipRow = QStringLiteral("SELECT * FROM DS_FORM_INDUK ") + kSlipKey;
// The slips a loader reads: those of a period, or the one of a number.
// Made once, so that each load finds its statement by the text's address.
const QString kSlipsOfPeriod = QStringLiteral(
    "SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
    "KD_PEMBETULAN_KE = ? ORDER BY rowid");
const QString kSlipsNumbered = QStringLiteral(
    "SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
    "KD_PEMBETULAN_KE = ? AND NOBUKTI = ? ORDER BY rowid");

// The texts that start and remove a document in the table its form is kept
// in, made once per table and kept at one address, so that each start and
// removal finds its statement by the text's address.
struct DocumentTexts {
    QString present;    // the rows of a document's key
    QString clear;      // a provisional row of the period, of any kind
    QString clearKind;  // a provisional row of the period and kind
    QString insert;     // a new document
    QString remove;     // a document by its number
};

const DocumentTexts& documentTexts(CodeSets::DocTable table) {
    static const auto made = [](CodeSets::DocTable t) {
        const QString name = CodeSets::tableName(t);
        const QString period = QStringLiteral(
            "WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? "
            "AND NOBUKTI = ?");
        return DocumentTexts{
            QStringLiteral("SELECT COUNT(*) FROM ") + name + u' ' + kSlipKey,
            QStringLiteral("DELETE FROM ") + name + u' ' + period,
            QStringLiteral("DELETE FROM ") + name + u' ' + period + QStringLiteral(" AND JENIS_DOKUMEN = ?"),
            QStringLiteral("INSERT INTO ") + name +
                QStringLiteral(
                    " (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                    "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            QStringLiteral("DELETE FROM ") + name + u' ' + period};
    };
    static const std::array<DocumentTexts, 2> texts{made(CodeSets::DocTable::DsFormInduk),
                                                    made(CodeSets::DocTable::DatSspPPh22)};
    return texts[table == CodeSets::DocTable::DsFormInduk ? 0 : 1];
}

}  // namespace

DocumentStore::DocumentStore(const QString& taxKind)
    : family_(FamilyDescriptor::of(taxKind)),
      provisionalNoBukti_(family_.provisionalNoBukti),
      cn_(store::openConnection()) {}

DocumentStore::DocumentStore(const QString& taxKind, const QString& provisionalNoBukti)
    : family_(FamilyDescriptor::of(taxKind)),
      provisionalNoBukti_(provisionalNoBukti),
      cn_(store::openConnection()) {}

DocumentStore::~DocumentStore() {
    releaseProvisional();
    if (lockFile_ >= 0) ::close(lockFile_);
}

QString DocumentStore::provisionalIdentity(const SlipForm& form, const QString& sNPWP, int iMsPjk, int iThPjk,
                                           int iCorrSeq) const {
    // "NPWP|FORM|month|year|correction", the agent and form without regard
    // to case. A slip's start and its save ask for the same one: the last
    // one made is given again for the same slip.
    IdentityMade& last = identityMade_;
    if (last.code == form.code && last.month == iMsPjk && last.year == iThPjk && last.corr == iCorrSeq &&
        last.npwp == sNPWP && !last.identity.isNull())
        return last.identity;
    const QString code = form.form();
    QString identity;
    identity.reserve(sNPWP.size() + code.size() + 20);
    identity += sNPWP;
    identity += u'|';
    identity += code;
    identity = std::move(identity).toUpper();
    for (const int n : {iMsPjk, iThPjk, iCorrSeq}) {
        identity += u'|';
        identity += QString::number(n);
    }
    last = IdentityMade{form.code, sNPWP, iMsPjk, iThPjk, iCorrSeq, identity};
    return identity;
}

bool DocumentStore::takeLock(qint64 at) const {
    if (lockFile_ < 0) {
        lockFile_ = ::open(QFile::encodeName(lockFile(cn_)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFile_ < 0)
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("The lock file %1 cannot be opened.").arg(lockFile(cn_)));
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(at);
    lock.l_len = 1;
    return ::fcntl(lockFile_, F_OFD_SETLK, &lock) == 0;
}

void DocumentStore::dropLock(qint64 at) const {
    struct flock lock {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(at);
    lock.l_len = 1;
    ::fcntl(lockFile_, F_OFD_SETLK, &lock);
}

void DocumentStore::releaseProvisional() {
    if (provisionalLock_) dropLock(*provisionalLock_);
    provisionalLock_.reset();
    provisional_.clear();
    unstored_.clear();
    unstoredText_.clear();
}

QString DocumentStore::changedByOtherText() {
    return QStringLiteral(
        "Data Telah Diubah Atau Dihapus Oleh Pemakai Lain, Silahkan Buka Kembali Data Tersebut");
}

// ---------------------------------------------------------------------------
// Slip numbers

QString DocumentStore::proposeSlipNumber(int iThPjk, int iKdPembetulan) const {
    const QStringList next = CGeneralClass::counterProposal(cn_, family_.counterArticle);
    const QString suffix = next.at(1);
    double sequence = vb::CDbl(next.at(0));

    // The numbers the family's slips of the year and correction bear, in
    // every month, compared as the number lookup compares them.
    mv::Params p{iThPjk, iKdPembetulan};
    const QStringList& forms = family_.numberedSlipCodes();
    for (const QString& f : forms) p << f;
    mv::Cursor numbers = cn_.cursor(QStringLiteral("SELECT NOBUKTI FROM DS_FORM_INDUK WHERE TH_PAJAK = ? "
                                                   "AND KD_PEMBETULAN_KE = ? AND KD_FORM IN (%1)")
                                        .arg(mv::placeholders(forms.size())),
                                    p);
    QSet<QString> used;
    while (numbers.next()) used.insert(numbers.value(0).toString().toUpper());
    QString number = CGeneralClass::sequenceText(sequence) + suffix;
    while (used.contains(number.toUpper())) number = CGeneralClass::sequenceText(++sequence) + suffix;
    return number;
}

namespace {

// The numbers of the family's numbered slips that bear one number, and
// its values. The family's numbered forms are fixed: they are written into
// the text, one text per family, kept at one address, as every save asks.
std::pair<const QString&, mv::Params> numberedQuery(const FamilyDescriptor& family, const QVariant& npwp,
                                                    const QVariant& year, const QVariant& number,
                                                    const QVariant& correction) {
    mv::Params p;
    p.reserve(5);
    p << npwp << number << correction << year << family.taxKind;
    // By the family's record, which lies in the library's read-only data.
    thread_local QHash<const CodeSets::Family*, QString> texts;
    auto text = texts.constFind(family.record);
    if (text == texts.cend()) {
        QStringList forms;
        for (const QString& f : family.numberedSlipCodes())
            forms << u'\'' + QString(f).replace(u'\'', QStringLiteral("''")) + u'\'';
        text = texts.insert(family.record,
                            QStringLiteral("SELECT NOBUKTI FROM DS_FORM_INDUK WHERE NPWP = ? AND "
                                           "NOBUKTI = ? AND KD_PEMBETULAN_KE = ? AND TH_PAJAK = ? "
                                           "AND KD_JENIS_PAJAK = ? AND KD_FORM IN (%1)")
                                .arg(forms.join(QStringLiteral(", "))));
    }
    return {*text, std::move(p)};
}

// Whether a form's slips bear a number of the family's numbering, as its
// numbered forms name them.
bool bearsFamilyNumber(const FamilyDescriptor& family, const SlipForm& form) {
    return family.numberedSlipCodes().contains(form.code->form, Qt::CaseInsensitive);
}

}  // namespace

mv::Recordset DocumentStore::slipsNumbered(const QString& sNPWP, int iThPjk, const QString& strBukti,
                                           int iKdPembetulan) const {
    const auto [text, p] = numberedQuery(family_, sNPWP, iThPjk, strBukti, iKdPembetulan);
    return cn_.query(text, p);
}

QString DocumentStore::numberTakenText(const QString& number) {
    return QStringLiteral("Nomor Bukti Potong %1 Sudah Ada").arg(number);
}

std::optional<QString> DocumentStore::proposeSlipNumberShown(int iThPjk, int iKdPembetulan) const {
    try {
        return proposeSlipNumber(iThPjk, iKdPembetulan);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

mv::Recordset DocumentStore::slipsNumberedShown(const QString& sNPWP, int iThPjk, const QString& strBukti,
                                                int iKdPembetulan) const {
    try {
        return slipsNumbered(sNPWP, iThPjk, strBukti, iKdPembetulan);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// ---------------------------------------------------------------------------
// Provisional start and removal

bool DocumentStore::startProvisionalSlip(const SlipForm& form, const QString& sNPWP, int iMsPjk, int iThPjk,
                                         int iCorrSeq, const QString& NoBukti, ProvisionalMatch match,
                                         const std::function<QVariantList()>& items, const QDate& recorded) {
    mv::ActionScope scope;
    try {
        const DocumentTexts& texts = documentTexts(form.code->table);
        if (NoBukti == provisionalNoBukti()) {
            const QString identity = provisionalIdentity(form, sNPWP, iMsPjk, iThPjk, iCorrSeq);
            if (identity != provisional_) {
                const qint64 at = lockOffset(identity);
                const bool taken = takeLock(at);
                // One byte may stand for two identities: the one just taken
                // stays taken.
                if (provisionalLock_ == at) provisionalLock_.reset();
                releaseProvisional();
                if (!taken) {
                    // Another window or program is entering a slip of the
                    // period under the provisional row: this one's slip is
                    // held in memory until its save adds its row.
                    unstored_ = identity;
                    unstoredText_ = store::composeText(cn_, form.schemaName(), items());
                    return scope.commit();
                }
                provisionalLock_ = at;
                provisional_ = identity;
            }
            mv::Params key{sNPWP, form.form(), iMsPjk, iThPjk, iCorrSeq, NoBukti};
            const bool sameKind = match == ProvisionalMatch::SameKind;
            if (sameKind) key << form.kind();
            cn_.execute(sameKind ? texts.clearKind : texts.clear, key);
        } else {
            const qint64 present = cn_.scalar(texts.present, {sNPWP, form.form(), form.kind(), iMsPjk, iThPjk,
                                                              iCorrSeq, NoBukti, family_.taxKind})
                                       .toLongLong();
            if (present > 0) return scope.commit();
        }
        const QString text = store::composeText(cn_, form.schemaName(), items());
        const QString today = recorded.isValid() ? mv::stored::dateText(recorded) : store::todayText();
        cn_.execute(
            texts.insert,
            {sNPWP, form.form(), form.kind(), iMsPjk, iThPjk, iCorrSeq, NoBukti, family_.taxKind, text, today,
             today,
             form.code->table == CodeSets::DocTable::DatSspPPh22 ? QStringLiteral("") : QStringLiteral("-")});
        // The row this object wrote is the one it knows under the number.
        known_[NoBukti].wrote(text);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool DocumentStore::removeSlip(const SlipForm& form, const QString& sNPWP, int iMsPjk, int iThPjk,
                               int iCorrSeq, const QString& sbukti) {
    mv::ActionScope scope(mv::ActionKind::Delete);
    try {
        const mv::Params key{sNPWP, form.form(), iMsPjk, iThPjk, iCorrSeq, sbukti};
        if (sbukti == provisionalNoBukti()) {
            // Another object's slip being entered stays; a leftover goes.
            const QString identity = provisionalIdentity(form, sNPWP, iMsPjk, iThPjk, iCorrSeq);
            if (identity != provisional_) {
                const qint64 at = lockOffset(identity);
                if (!takeLock(at)) return scope.commit();
                if (provisionalLock_ != at) dropLock(at);
            }
        }
        cn_.execute(documentTexts(form.code->table).remove, key);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    if (!scope.commit()) return false;
    if (sbukti == provisionalNoBukti() &&
        provisionalIdentity(form, sNPWP, iMsPjk, iThPjk, iCorrSeq) == provisional_)
        releaseProvisional();
    return true;
}

// ---------------------------------------------------------------------------
// Loading

void DocumentStore::remember(const mv::Recordset& rows) {
    if (rows.isNull() || rows.isEmpty()) return;
    mv::Recordset r = rows;
    for (r.moveFirst(); !r.eof(); r.moveNext())
        known_[r.value(QStringLiteral("NOBUKTI")).toString()].read(
            r.value(QStringLiteral("DAT_FORM")).toString());
    r.moveFirst();
}

std::optional<QString> DocumentStore::heldInMemory(const SlipForm& form, const QString& sNPWP, int iMsPjk,
                                                   int iThPjk, int iCorrSeq) const {
    if (unstored_.isEmpty() || unstored_ != provisionalIdentity(form, sNPWP, iMsPjk, iThPjk, iCorrSeq))
        return std::nullopt;
    return unstoredText_;
}

mv::Recordset DocumentStore::readSlips(CSPTBuilder& builder, const SlipForm& form, mv::Recordset& row,
                                       const QString& sNPWP, int month, int year, int corr,
                                       const QString* number) {
    if (number && *number == provisionalNoBukti() && !unstored_.isEmpty() &&
        unstored_ == provisionalIdentity(form, sNPWP, month, year, corr)) {
        row = mv::Recordset::fromFields({mv::Field{QStringLiteral("DAT_FORM")}});
        row.appendRecord({unstoredText_});
        row.moveFirst();
        mv::Recordset slip = builder.pBuildSPT(form.schemaName(), row);
        row = {};
        return slip;
    }
    mv::Params p{sNPWP, form.form(), month, year, corr};
    if (number) p << *number;
    row = cn_.query(number ? kSlipsNumbered : kSlipsOfPeriod, p);
    remember(row);
    mv::Recordset slips = builder.pBuildSPT(form.schemaName(), row);
    row = {};
    return slips;
}

bool DocumentStore::loadSlips(CSPTBuilder& builder, const SlipForm& form, mv::Recordset& row,
                              mv::Recordset& slip, const QString& sNPWP, int month, int year, int corr,
                              const QString* number, long unreadableNumber, const QString& unreadable) {
    row = {};
    slip = {};
    try {
        slip = readSlips(builder, form, row, sNPWP, month, year, corr, number);
        if (slip.isNull()) throw mv::Error(unreadableNumber, unreadable);
        if (!slip.isEmpty()) slip.moveFirst();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

mv::Recordset DocumentStore::slipRow(const SlipForm& form, const QString& sNPWP, int iMsPjk, int iThPjk,
                                     int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    mv::Recordset row =
        cn_.query(kSlipRow, {sNPWP, form.form(), form.kind(), iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk});
    remember(row);
    return row;
}

mv::Recordset DocumentStore::readSlipNumbered(CSPTBuilder& builder, const SlipForm& form, mv::Recordset& row,
                                              const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                                              const QString& sNoBukti, const QString& sJnsPjk) {
    row = slipRow(form, sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    mv::Recordset slip = builder.pBuildSPT(form.schemaName(), row);
    row = {};
    return slip;
}

// ---------------------------------------------------------------------------
// Saving

QVariant DocumentStore::slipNumberToSave(bool bAddData, bool bEditData, const mv::Recordset& slip) const {
    if (!bAddData && !bEditData)
        throw mv::Error(mv::err::DataError,
                        QStringLiteral("The slip cannot be saved: it is neither a new nor an edited slip."));
    // Placed once per field list, as the slip's period is.
    static const std::vector<const char*> cells{"NoBukti"};
    const QVariant number = store::heldAt(slip, (*store::placesOf(slip, cells))[0], cells[0]);
    // A slip saved under the provisional number would be carried into the
    // list and the return and then be taken for a slip still being entered.
    const auto unnumbered = [] {
        return mv::Error(mv::err::DataError, QStringLiteral("Nomor Bukti Potong Belum Diisi"));
    };
    if (vb::IsNull(number)) throw unnumbered();
    const QString text = vb::CStr(number);
    if (text.trimmed().isEmpty() || text == provisionalNoBukti()) throw unnumbered();
    return number;
}

bool DocumentStore::storeSlipRow(mv::Recordset& row, const SlipForm& form, const mv::Recordset& slip,
                                 const QString& oldNoBukti, const QString& text, const QVariant& number) {
    const auto [npwp, month, year, corr] = store::periodCells(slip);
    const QString numberText = vb::CStr(number);
    const bool provisional = oldNoBukti == provisionalNoBukti();
    const QString identity = provisional ? provisionalIdentity(form, vb::CStr(npwp), vb::CInt(month),
                                                               vb::CInt(year), vb::CInt(corr))
                                         : QString();
    // A slip held in memory gets a row of its own; the provisional row
    // belongs to another window or program.
    const bool unstored = provisional && !unstored_.isEmpty() && identity == unstored_;
    // Read inside the save's own transaction, so that what is compared here
    // is what the differences are carried against.
    row = cn_.query(kSlipRow, {npwp, form.form(), form.kind(), month, year, corr,
                               unstored ? numberText : oldNoBukti, family_.taxKind});
    if (unstored && !row.isEmpty()) throw mv::Error(mv::err::DuplicateKey, numberTakenText(numberText));
    // The window's check ran before its question, outside this action:
    // another window or program may have saved a slip under the number since.
    // Asked again here, where no other save can come between the answer and
    // the write, and across every form of the family's numbering. A slip
    // saved again under the number it already bears is no new use of it,
    // nor is a document that follows its slip's number (the PPh 26 slip's
    // attachment).
    if (numberText.compare(oldNoBukti, Qt::CaseInsensitive) != 0 && bearsFamilyNumber(family_, form)) {
        // Only whether one bears it: its first number is all that is read.
        const auto [text, p] =
            numberedQuery(family_, vb::CStr(npwp), vb::CInt(year), numberText, vb::CInt(corr));
        if (!cn_.scalar(text, p).isNull())
            throw mv::Error(mv::err::DuplicateKey, numberTakenText(numberText));
    }
    // A slip being entered is saved only by the object that started it (and
    // still holds it): another one's is never taken over.
    if (provisional && !unstored && !provisional_.isEmpty() && identity != provisional_)
        throw mv::Error(mv::err::DataError, changedByOtherText());
    if (provisional && !unstored && provisional_.isEmpty() && !row.isEmpty()) {
        const qint64 at = lockOffset(identity);
        if (!takeLock(at)) throw mv::Error(mv::err::DataError, changedByOtherText());
        if (provisionalLock_ != at) dropLock(at);
    }
    // A row this object read must hold the one text it knows there: what it
    // read, or what its last save wrote (another user's text is refused,
    // even one the object knew before).
    if (const auto known = known_.find(oldNoBukti);
        !unstored && known != known_.end() && known->second.known()) {
        const QString stored = row.isEmpty() ? QString() : row.value("DAT_FORM").toString();
        if (!known->second.holds(row.isEmpty() ? nullptr : &stored))
            throw mv::Error(mv::err::DataError, changedByOtherText());
    }
    if (row.isEmpty()) {
        const QString today = store::todayText();
        row.addNew();
        row.setValue("NPWP", npwp);
        row.setValue("KD_FORM", form.form());
        row.setValue("JENIS_DOKUMEN", form.kind());
        row.setValue("MS_PAJAK", month);
        row.setValue("TH_PAJAK", year);
        row.setValue("KD_PEMBETULAN_KE", corr);
        row.setValue("KD_JENIS_PAJAK", family_.taxKind);
        row.setValue("TGL_REKAM", today);
        row.setValue("TGL_UBAH", today);
        // As the provisional start writes it, for a slip started in memory.
        row.setValue("NIP", unstored ? QStringLiteral("-") : QStringLiteral(""));
    } else {
        row.moveFirst();
    }
    row.setValue("DAT_FORM", text);
    row.setValue("NOBUKTI", number);
    row.update();
    // A later save by this object is measured against what this one stored,
    // or, should the action that holds this save be rolled back, against
    // what was there before; once it lands, one under a number the slip
    // left is refused, as that row is gone.
    known_[numberText].wrote(text);
    if (numberText != oldNoBukti && !unstored) known_[oldNoBukti].left();
    // The slip is no longer one being entered. A slip held in memory keeps
    // its place, so that a save rolled back by the caller can be repeated;
    // a document stored again under the provisional number (an attachment
    // of a slip still being entered) stays this object's.
    if (provisional && !unstored && numberText != provisionalNoBukti()) releaseProvisional();

    try {
        CGeneralClass::raiseCounter(cn_, family_.counterArticle, numberText, numberText != oldNoBukti);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool DocumentStore::saveSlip(CSPTBuilder& builder, const SlipForm& form, mv::Recordset& row,
                             const mv::Recordset& slip, const QString& oldNoBukti, bool bAddData,
                             bool bEditData, const std::function<bool()>& carry) {
    store::StepScope scope;
    try {
        const QVariant number = slipNumberToSave(bAddData, bEditData, slip);
        const QString text = builder.pConvertToString(slip);
        if (!storeSlipRow(row, form, slip, oldNoBukti, text, number)) return false;
        if (!carry()) return false;
    } catch (const mv::Error& e) {
        store::cancelPendingEdit(row);
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Deleting

bool DocumentStore::deleteSlip(CSPTBuilder& builder, const SlipForm& form, mv::Recordset& row,
                               mv::Recordset& slip, const QString& sNPWP, const QString& snmForm,
                               const QString& sJnsDok, int iMsPjk, int iThPjk, int iCorrSeq,
                               const QString& sNoBukti, const QString& sJnsPjk, const DeleteTexts& texts,
                               const std::function<bool()>& takeOld, const std::function<bool()>& carry,
                               std::optional<int> chapter) {
    taken_.clear();
    mv::ActionScope scope(mv::ActionKind::Delete);
    const auto run = [&] {
        try {
            row = slipRow(form, sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
            if (!texts.notFound.isEmpty() && row.isEmpty())
                throw mv::Error(mv::err::NoCurrentRecord, texts.notFound);
            slip = builder.pBuildSPT(form.schemaName(), row);
            row = {};
            if (slip.isNull()) throw mv::Error(texts.unreadableNumber, texts.unreadable);
            if (!slip.isEmpty()) slip.moveFirst();
            if (!takeOld()) return false;
            cn_.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                       "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                       "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ?"),
                        {sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk});
            // The slip's line in its list chapter, read as it goes: the
            // list's totals move by what it held, not by a recount.
            if (form.list) {
                const QString where = QStringLiteral(
                                          " FROM %1 WHERE KD_FORM = ? AND COLLNO = ? AND MS_PAJAK = ? "
                                          "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?")
                                          .arg(CodeSets::tableName(form.list->table));
                const mv::Params key{QString(form.list->list),
                                     chapter.value_or(form.chapter),
                                     iMsPjk,
                                     iThPjk,
                                     iCorrSeq,
                                     sNoBukti};
                mv::Recordset lines = cn_.query(QStringLiteral("SELECT COLLNO, DAT_FORM") + where, key);
                if (!lines.isEmpty())
                    for (lines.moveFirst(); !lines.eof(); lines.moveNext())
                        taken_ << store::TakenLine{lines.value(0).toInt(), lines.value(1).toString()};
                cn_.execute(QStringLiteral("DELETE") + where, key);
            }
            return carry();
        } catch (const mv::Error& e) {
            mv::showError(e);
            return false;
        }
    };
    const bool ok = run() && scope.commit();
    slip = {};
    row = {};
    return ok;
}
