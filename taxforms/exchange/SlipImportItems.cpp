#include "SlipImportItems.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "CodeSets.h"
#include "FormSchema.h"
#include "SlipImportParts.h"
#include "StoredValues.h"
#include "mv/Database.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace SlipImportItems {

namespace {

using S = Source;

const QList<Form> kNone;

QString columnName(int n) {
    return QStringLiteral("Kolom %1").arg(n);
}

QString profileName(int i) {
    static const char* const names[] = {"NPWP", "Nama", "Alamat"};
    return QStringLiteral("%1 Profile Wajib Pajak").arg(QLatin1StringView(names[i]));
}

mv::Error rowError(const QString& description) {
    return mv::Error(mv::err::DataError, description);
}

bool asciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Two digits, "/", two digits, "/", four digits, and a real date.
bool isDate(const QString& text) {
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/') return false;
    for (const int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!asciiDigit(text[i])) return false;
    const auto digits = [&](int from, int n) {
        int v = 0;
        for (int i = from; i < from + n; ++i) v = v * 10 + (text[i].unicode() - u'0');
        return v;
    };
    return QDate(digits(6, 4), digits(3, 2), digits(0, 2)).isValid();
}

// An optional sign, then digits with at most one "." or "," among or
// around them, and at least one digit.
bool numberShape(QStringView t) {
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    qsizetype digits = 0;
    bool mark = false;
    for (; i < t.size(); ++i) {
        if (asciiDigit(t[i])) {
            ++digits;
        } else if ((t[i] == u'.' || t[i] == u',') && !mark) {
            mark = true;
        } else {
            return false;
        }
    }
    return digits > 0;
}

}  // namespace

double numberOf(const QString& cell, int column) {
    const auto v = readNumber(cell);
    if (!v) throw rowError(QStringLiteral("%1 Bukan Angka: \"%2\"").arg(columnName(column), cell.trimmed()));
    return *v;
}

double wholeOf(const QString& cell, int column) {
    const double v = numberOf(cell, column);
    const storedValues::WholeAmount read = storedValues::wholeAmount(QString(), cell, v);
    // The column's name is spelled out only for the refusal: nearly every
    // amount reads one way.
    if (read.refusal) throw rowError(*storedValues::wholeAmount(columnName(column), cell, v).refusal);
    return read.whole;
}

std::optional<double> readNumber(const QString& text) {
    const QString t = text.trimmed();
    if (!numberShape(t)) return std::nullopt;
    return mv::stored::parseNumber(t);
}

QString wholeText(double value) {
    if (value == 0) return QStringLiteral("0");
    // A whole value of fewer than 16 digits, the common case, is written
    // as an integer: the same digits, without the floating-point formatter.
    if (std::trunc(value) == value && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', 0);
}

QList<int> Form::columnsRead() const {
    QList<int> out;
    const auto add = [&](const QList<Item>& items) {
        for (const Item& i : items)
            if (i.source >= S::Text && i.source <= S::TaxIfZero) {
                out << i.arg;
                if (i.arg2 > 0) out << i.arg2;
            }
    };
    add(items);
    for (const std::optional<Line>* l : {&line, &second}) {
        if (!*l) continue;
        add((*l)->items);
        out << (*l)->gross;
        if ((*l)->tax > 0) out << (*l)->tax;
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const QList<Form>& formsOf(const QString& article, int width, bool collector) {
    const auto table = SlipImportTables::instance().create(article);
    return table ? table->forms(width, collector) : kNone;
}

const Form* findForm(const QString& article, int width, const QString& code, bool collector) {
    const QString c = code.trimmed();
    for (const Form& f : formsOf(article, width, collector))
        if (f.form == c) return &f;
    return nullptr;
}

namespace {

// cleanText with the name of the value made only for its error.
template <typename Name>
QString cleaned(const QString& text, const Name& what) {
    QString t = text.trimmed();
    bool plain = true;
    bool wide = false;  // a character past Latin-1 that Windows-1252 may lack
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            plain = false;
            break;
        }
        if (u > 0xFF) wide = true;
    }
    // What is stored is exported and reported in Windows-1252.
    if (wide)
        if (const auto refused = storedValues::unstorable(what(), t)) throw rowError(*refused);
    if (plain) return t;
    t.remove(QStringLiteral("\r\n"));
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n') {
            c = u' ';
            continue;
        }
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F))
            throw rowError(
                QStringLiteral("%1 Memuat Karakter Kontrol (0x%2)")
                    .arg(what(), QStringLiteral("%1").arg(unsigned(u), 2, 16, QLatin1Char('0')).toUpper()));
    }
    if (const auto refused = storedValues::unstorable(what(), t)) throw rowError(*refused);
    return t;
}

QString cleanColumn(const QString& text, int column) {
    return cleaned(text, [column] { return columnName(column); });
}

}  // namespace

QString cleanText(const QString& text, const QString& what) {
    return cleaned(text, [&what] { return what; });
}

QString Assembled::Text::text(qint64 seq) const {
    // The items are texts: the joiner writes them as they are, ";" between,
    // and refuses one holding ";" or a line break; the common case is
    // written here, a refused item goes the joiner's way for its error.
    // Each item is looked through once for all three characters.
    const auto breaks = [](const QString& t) {
        for (const QChar c : t) {
            const char16_t u = c.unicode();
            if (u == u';' || u == u'\r' || u == u'\n') return true;
        }
        return false;
    };
    qsizetype size = 24;
    bool plain = true;
    for (qsizetype i = 0; plain && i < items.size(); ++i) {
        const QString& t = items[i];
        size += t.size() + 1;
        if (i != seqItem && breaks(t)) plain = false;
    }
    if (plain) {
        QString out;
        out.reserve(size);
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0) out += u';';
            if (i == seqItem)
                out += QString::number(seq);
            else
                out += items[i];
        }
        return out;
    }
    QVariantList v;
    v.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) v << (i == seqItem ? QString::number(seq) : items[i]);
    return mv::stored::join(v);
}

QString Assembled::lineText(qint64 seq) const {
    return Text{lineItems, lineSeqItem}.text(seq);
}

namespace {

// The item texts of a list, each checked against the width and kind of its
// field (`fields`, of `schema`) and against its cell's limits.
QStringList itemsOf(const QList<Item>& items, const QString& schema, const QList<mv::Field>& fields,
                    const QStringList& row, const Context& who, const Line* line,
                    const QList<int>& signedColumns, QStringList& converted) {
    // The field of the item being read, if the schema has one, and its
    // cell's limits, found by its place among the schema's fields.
    const mv::Field* field = nullptr;
    const cells::Limits* fieldLimits = nullptr;
    const std::vector<cells::Limits>& limitsByField = storedValues::limitsOfFields(schema, fields).limits;
    // A whole amount of the column, refused below zero unless the form
    // gives the column, or its cell, a sign.
    const auto amount = [&](int column) {
        const double v = wholeOf(row[column - 1], column);
        if (v < 0 && !signedColumns.contains(column) && !(field && fieldLimits->sign))
            throw rowError(storedValues::negative(columnName(column)) +
                           QStringLiteral(": \"%1\"").arg(row[column - 1].trimmed()));
        return v;
    };
    QStringList out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        field = i < fields.size() ? &fields[i] : nullptr;
        fieldLimits = field ? &limitsByField[std::size_t(i)] : nullptr;
        QString v;
        // The value's name for a width error: its column, or the profile's.
        int named = 0;                 // 0: none, 1: the column, 2: the profile value
        std::optional<double> number;  // the value of a number item
        int grossPast = 0;             // the column that names a line's gross past its limit
        switch (it.source) {
            case S::Profile:
                v = it.arg == 0 ? who.npwp : it.arg == 1 ? who.name : who.address;
                named = 2;
                break;
            case S::Period:
                v = QString::number(it.arg == 0 ? who.month : it.arg == 1 ? who.year : who.correction);
                break;
            case S::Fixed:
                v = QString::fromLatin1(it.fixed);
                break;
            case S::Lacking:
                v = mv::stored::numberText(it.value);
                break;
            case S::Text:
                named = 1;
                v = cleanColumn(row[it.arg - 1], it.arg);
                break;
            case S::Date:
            case S::OptionalDate:
                v = cleanColumn(row[it.arg - 1], it.arg);
                if (!isDate(v) && !(it.source == S::OptionalDate && v.isEmpty()))
                    throw rowError(
                        QStringLiteral("%1 Bukan Tanggal DD/MM/YYYY: \"%2\"").arg(columnName(it.arg), v));
                break;
            case S::Whole:
                number = amount(it.arg);
                v = wholeText(*number);
                break;
            case S::Number: {
                const QString cell = row[it.arg - 1].trimmed();
                if (!cell.isEmpty()) {
                    const auto n = readNumber(cell);
                    if (!n)
                        throw rowError(
                            QStringLiteral("%1 Bukan Angka: \"%2\"").arg(columnName(it.arg), cell));
                    // Its cell's limits, as the cell's window box holds
                    // them: a tariff's, a count's sign.
                    if (field) {
                        cells::Limits limits = *fieldLimits;
                        limits.sign = limits.sign || signedColumns.contains(it.arg);
                        // The column's name is spelled out only for the
                        // refusal: nearly every number fits.
                        if (storedValues::numberRefusal(QString(), limits, *n, cell))
                            throw rowError(
                                *storedValues::numberRefusal(columnName(it.arg), limits, *n, cell));
                    }
                    v = mv::stored::numberText(*n);
                    number = n;
                }
                break;
            }
            case S::Code: {
                v = row[it.arg - 1].trimmed();
                number = wholeOf(v, it.arg);
                v = cleanColumn(v, it.arg);
                // A code is stored as the window stores the code it offers:
                // digits only ("1.0", "+1" or "1,0" would be a code of
                // their own), and in a field of numbers as the number
                // ("01" is the code 1), in a field of texts as written.
                if (!std::all_of(v.cbegin(), v.cend(), asciiDigit))
                    throw rowError(QStringLiteral("%1 Bukan Kode: \"%2\"").arg(columnName(it.arg), v));
                if (field && (field->type == mv::FieldType::Integer || field->type == mv::FieldType::Double))
                    v = wholeText(*number);
                break;
            }
            case S::OptionOn:
            case S::OptionOff: {
                const QString cell = row[it.arg - 1].trimmed();
                const auto n = readNumber(cell);
                if (!n)
                    throw rowError(QStringLiteral("%1 Bukan Angka: \"%2\"").arg(columnName(it.arg), cell));
                v = (*n == 0) == (it.source == S::OptionOn) ? QStringLiteral("1") : QStringLiteral("0");
                break;
            }
            case S::TaxIfZero: {
                const double tax = amount(it.arg);
                number = wholeOf(row[it.arg2 - 1], it.arg2) == 0 ? tax : 0;
                v = wholeText(*number);
                break;
            }
            case S::Seq:
                break;
            case S::Gross: {
                double sum = 0;
                // A gross past its limit is named by the line's largest
                // amount the way it went (its first on a tie): the column
                // a user mends, whatever the columns before it add up to.
                double high = 0, low = 0;
                int highColumn = 0, lowColumn = 0;
                for (int c : line->gross) {
                    const double v = amount(c);
                    sum += v;
                    if (v > high) {
                        high = v;
                        highColumn = c;
                    } else if (v < low) {
                        low = v;
                        lowColumn = c;
                    }
                }
                grossPast = sum < 0 ? lowColumn : highColumn;
                number = sum;
                v = wholeText(sum);
                break;
            }
        }
        if (it.source >= S::Text && it.source <= S::Code)
            converted[it.arg - 1] = it.source == S::Number && v.isEmpty() ? QStringLiteral("0") : v;
        // A number its field cannot hold would be stored and then fail the
        // return's recomputation: its cell's limit, or by its stored type
        // (whole fields hold 32 bits, amounts fifteen digits).
        if (number && field) {
            const mv::FieldType type = field->type;
            if ((type == mv::FieldType::Integer || type == mv::FieldType::Double) &&
                std::fabs(*number) > fieldLimits->most) {
                const int column = it.source != S::Gross ? it.arg
                                   : grossPast           ? grossPast
                                                         : line->gross.value(0);
                const QString shown = row[column - 1].trimmed();
                throw rowError(storedValues::tooLarge(columnName(column), shown));
            }
        }
        if (named != 0 && i < fields.size()) {
            const mv::Field& f = fields[i];
            if (f.type == mv::FieldType::Text && f.size > 0 && v.size() > f.size)
                throw rowError(QStringLiteral("%1 Lebih Dari %2 Karakter")
                                   .arg(named == 1 ? columnName(it.arg) : profileName(it.arg))
                                   .arg(f.size));
        }
        out << v;
    }
    return out;
}

thread_local SchemaScope* tSchemaScope = nullptr;
thread_local QHash<QString, QList<mv::Field>> tSchemas;
thread_local quint64 tOpenScope = 0;
thread_local quint64 tLastScope = 0;

}  // namespace

QList<mv::Field> fieldsOf(const QString& schema) {
    if (tSchemaScope)
        if (const auto it = tSchemas.constFind(schema); it != tSchemas.constEnd()) return *it;
    const QList<mv::Field> f = FormSchema::fields(mv::Connection::current(), schema);
    if (f.isEmpty())
        throw mv::Error(mv::err::DataError,
                        QStringLiteral("The form schema \"%1\" cannot be found.").arg(schema));
    if (tSchemaScope) tSchemas.insert(schema, f);
    return f;
}

SchemaScope::SchemaScope() : outer_(tSchemaScope) {
    if (!outer_) tOpenScope = ++tLastScope;
    tSchemaScope = this;
}

SchemaScope::~SchemaScope() {
    tSchemaScope = outer_;
    if (!tSchemaScope) {
        tSchemas.clear();
        tOpenScope = 0;
    }
}

quint64 SchemaScope::current() {
    return tOpenScope;
}

Assembled assemble(const Form& form, const QStringList& row, const Context& who) {
    Assembled a;
    const QList<mv::Field> docFields = fieldsOf(form.schema);
    a.converted = row;
    a.doc.items =
        itemsOf(form.items, form.schema, docFields, row, who, nullptr, form.signedColumns, a.converted);
    for (qsizetype i = 0; i < form.items.size(); ++i)
        if (form.items[i].source == S::Seq) a.doc.seqItem = int(i);
    // Every item must be storable before anything of the row is written.
    a.document = a.doc.text(0);
    a.number = cleanColumn(row[form.numberColumn - 1], form.numberColumn);
    // A slip without a number, or under the number of a slip being entered,
    // would be stored and then never counted, listed or reported.
    if (a.number.isEmpty() || a.number == u"-" || a.number == CodeSets::provisionalNoBukti(form.taxKind))
        throw rowError(QStringLiteral("%1 Bukan Nomor Bukti Potong: \"%2\"")
                           .arg(columnName(form.numberColumn), a.number));
    if (form.line) {
        a.lineItems = itemsOf(form.line->items, form.line->schema, fieldsOf(form.line->schema), row, who,
                              &*form.line, form.signedColumns, a.converted);
        for (qsizetype i = 0; i < form.line->items.size(); ++i)
            if (form.line->items[i].source == S::Seq) a.lineSeqItem = int(i);
        (void)a.lineText(0);
        a.collection = form.line->collectionFor(row);
    }
    if (form.second) {
        Assembled::Text t;
        t.items = itemsOf(form.second->items, form.second->schema, fieldsOf(form.second->schema), row, who,
                          &*form.second, form.signedColumns, a.converted);
        for (qsizetype i = 0; i < form.second->items.size(); ++i)
            if (form.second->items[i].source == S::Seq) t.seqItem = int(i);
        (void)t.text(0);
        a.second = t;
    }
    return a;
}

}  // namespace SlipImportItems
