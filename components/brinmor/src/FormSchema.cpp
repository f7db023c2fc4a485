#include "FormSchema.h"

#include <QHash>
#include <QRegularExpression>
#include <array>
#include <optional>

#include "mv/StoreStamp.h"

namespace FormSchema {

namespace {

mv::Error notASchema(const QString& why) {
    return mv::Error(mv::err::DataError, QStringLiteral("The form schema is not valid: %1").arg(why));
}

bool typeOf(const QString& t, mv::FieldType* type) {
    static const QHash<QString, mv::FieldType> types{
        {QStringLiteral("advarchar"), mv::FieldType::Text},
        {QStringLiteral("adchar"), mv::FieldType::Text},
        {QStringLiteral("adwchar"), mv::FieldType::Text},
        {QStringLiteral("advarwchar"), mv::FieldType::Text},
        {QStringLiteral("adlongvarchar"), mv::FieldType::Text},
        {QStringLiteral("adlongvarwchar"), mv::FieldType::Text},
        {QStringLiteral("adbstr"), mv::FieldType::Text},
        {QStringLiteral("adinteger"), mv::FieldType::Integer},
        {QStringLiteral("adsmallint"), mv::FieldType::Integer},
        {QStringLiteral("adtinyint"), mv::FieldType::Integer},
        {QStringLiteral("adbigint"), mv::FieldType::Integer},
        {QStringLiteral("addouble"), mv::FieldType::Double},
        {QStringLiteral("adsingle"), mv::FieldType::Double},
        {QStringLiteral("adcurrency"), mv::FieldType::Double},
        {QStringLiteral("adnumeric"), mv::FieldType::Double},
        {QStringLiteral("addecimal"), mv::FieldType::Double},
        {QStringLiteral("addate"), mv::FieldType::Date},
        {QStringLiteral("addbdate"), mv::FieldType::Date},
        {QStringLiteral("addbtimestamp"), mv::FieldType::Date},
        {QStringLiteral("adboolean"), mv::FieldType::Boolean},
    };
    const auto it = types.constFind(t.toLower());
    if (it == types.constEnd()) return false;
    *type = *it;
    return true;
}

struct CacheEntry {
    QString text;
    mv::StoreStamp stamp;                    // the store the text was read from
    std::optional<QList<mv::Field>> fields;  // parsed on first use
};

// By database file, then by the name as the caller spells it: every save
// asks for its schemas, and a name found as it is spelt needs no lower-case
// copy of itself nor a key made of it. Another spelling of a name reads the
// same row into an entry of its own. An entry holds while the store shows
// the stamp it was read under.
QHash<QString, QHash<QString, CacheEntry>>& cache() {
    static QHash<QString, QHash<QString, CacheEntry>> c;
    return c;
}

// The entries answered last, by their file and name: a save asks for the
// same few schemas each time, and one asked again is found without hashing
// either key. Forgotten whenever an entry is added, as that may move the
// others.
struct Answered {
    QString file;
    QString name;
    CacheEntry* entry = nullptr;
};
constexpr std::size_t kAnswered = 8;
std::array<Answered, kAnswered>& answered() {
    static std::array<Answered, kAnswered> last;
    return last;
}
std::size_t& nextAnswered() {
    static std::size_t next = 0;
    return next;
}

// The same text, told first by where its characters lie.
bool sameText(const QString& a, const QString& b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

CacheEntry& entry(const mv::Connection& connection, const QString& name) {
    static const bool watching = (mv::watchTableWrites(QStringLiteral("refSchForm")), true);
    Q_UNUSED(watching);
    const mv::StoreStamp stamp = mv::storeStamp(connection);
    const QString file = connection.databaseFile();
    auto& last = answered();
    for (const Answered& a : last)
        if (a.entry && a.entry->stamp == stamp && sameText(a.name, name) && sameText(a.file, file))
            return *a.entry;
    QHash<QString, CacheEntry>& names = cache()[file];
    auto it = names.find(name);
    if (it == names.end() || !(it->stamp == stamp)) {
        for (Answered& a : last) a.entry = nullptr;
        const mv::Recordset rows =
            connection.query(QStringLiteral("SELECT FrmSchema FROM refSchForm WHERE NmForm = ?"), {name});
        CacheEntry e;
        e.text = rows.isEmpty() ? QString() : rows.value(0).toString();
        e.stamp = stamp;
        it = names.insert(name, e);
    }
    Answered& slot = last[nextAnswered()++ % kAnswered];
    slot = {file, name, &*it};
    return *it;
}

QList<mv::Field> parseText(const QString& schemaText);

}  // namespace

QList<mv::Field> parse(const QString& schemaText) {
    // The same few schema texts are composed against on every save.
    thread_local QHash<QString, QList<mv::Field>> parsed;
    if (const auto it = parsed.constFind(schemaText); it != parsed.constEnd()) return *it;
    QList<mv::Field> fields = parseText(schemaText);
    if (parsed.size() >= 128) parsed.clear();
    parsed.insert(schemaText, fields);
    return fields;
}

namespace {

QList<mv::Field> parseText(const QString& schemaText) {
    static const QRegularExpression head(QStringLiteral("^\\s*Shape\\s+Append\\s+"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression item(
        QStringLiteral(
            "^\\s*NEW\\s+([A-Za-z]+)\\s*(?:\\(\\s*(\\d+)\\s*\\))?\\s+AS\\s+\\[?([^\\]\\s]+)\\]?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto h = head.match(schemaText);
    if (!h.hasMatch()) throw notASchema(QStringLiteral("it does not begin with \"Shape Append\""));
    QList<mv::Field> fields;
    for (const QString& part : schemaText.mid(h.capturedEnd()).split(u',')) {
        const auto m = item.match(part);
        if (!m.hasMatch()) throw notASchema(QStringLiteral("\"%1\"").arg(part.trimmed()));
        mv::Field f;
        if (!typeOf(m.captured(1), &f.type))
            throw notASchema(QStringLiteral("unknown type %1").arg(m.captured(1)));
        f.size = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        f.name = m.captured(3);
        fields << f;
    }
    return fields;
}

}  // namespace

QString text(const mv::Connection& connection, const QString& name) {
    return entry(connection, name).text;
}

QList<mv::Field> fields(const mv::Connection& connection, const QString& name) {
    CacheEntry& e = entry(connection, name);
    if (e.text.isEmpty()) return {};
    if (!e.fields) e.fields = parse(e.text);
    return *e.fields;
}

}  // namespace FormSchema
