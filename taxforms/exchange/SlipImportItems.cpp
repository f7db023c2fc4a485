#include "SlipImportItems.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "FormSchema.h"
#include "mv/Database.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace SlipImportItems {

namespace {

using S = Source;

constexpr Item P(int i) {
    return {S::Profile, i};
}
constexpr Item M(int i) {
    return {S::Period, i};
}
constexpr Item C(int n) {
    return {S::Text, n};
}
constexpr Item D(int n) {
    return {S::Date, n};
}
constexpr Item W(int n) {
    return {S::Whole, n};
}
constexpr Item N(int n) {
    return {S::Number, n};
}
constexpr Item F(const char* text) {
    return {S::Fixed, 0, text};
}
constexpr Item kSeq{S::Seq};
constexpr Item kGross{S::Gross};

const QString kDoc = QStringLiteral("DS_FORM_INDUK");

// ---- PPh 21/26 (52 columns) ------------------------------------------------

Line line21(int collection, QList<int> gross) {
    return Line{QStringLiteral("D113201"),
                collection,
                collection == 0 ? QStringLiteral("D113201-CollA") : QStringLiteral("D113201-CollB"),
                {M(0), M(1), kSeq, C(5), C(7), C(6), C(8), D(9), kGross, W(51)},
                std::move(gross),
                51};
}

QList<Form> forms21() {
    const QString tax = QStringLiteral("111");
    return {
        Form{kDoc,
             QStringLiteral("F113301"),
             QStringLiteral("02"),
             tax,
             QStringLiteral("F113301"),
             {P(0),  P(1),  P(2),  M(0),  M(1),  M(2),  C(8),  D(9),  C(5),  C(6),  C(7),  W(14),
              N(15), W(16), N(12), N(13), N(11), N(10), W(17), N(18), W(19), W(20), N(21), W(22),
              W(23), N(24), W(25), W(28), N(29), W(30), N(26), N(27), W(31), N(32), W(33), W(37),
              N(38), W(39), N(34), N(35), N(36), W(40), N(41), N(42), W(43), W(51), C(52)},
             line21(0, {14, 17, 20, 23, 28, 31, 37, 40})},
        Form{kDoc,
             QStringLiteral("F113302"),
             QStringLiteral("03"),
             tax,
             QStringLiteral("F113302"),
             {P(0), C(8), P(2), P(1), M(0), M(1), M(2), C(7), W(14), N(15), W(16), W(17), N(18), W(19), W(51),
              C(6), C(5), D(9), C(52)},
             line21(1, {14, 17})},
        Form{kDoc,
             QStringLiteral("F113308_A"),
             QStringLiteral("04"),
             tax,
             QStringLiteral("F113308_A"),
             {P(0),  D(9),  C(8),  P(1),  P(2),  M(0),  M(1),  M(2),  C(7), W(28), N(29),
              W(30), W(31), N(32), W(33), W(37), N(38), W(39), W(51), C(6), C(5),  C(52)},
             line21(1, {28, 31, 37})},
    };
}

const QList<Form>& table21() {
    static const QList<Form> t = forms21();
    return t;
}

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

bool isDate(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    if (!shape.match(text).hasMatch()) return false;
    return QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt()).isValid();
}

double wholeOf(const QString& cell, int column) {
    const auto v = readNumber(cell);
    if (!v) throw rowError(QStringLiteral("%1 Bukan Angka: \"%2\"").arg(columnName(column), cell.trimmed()));
    return mv::vb::Int(*v);
}

}  // namespace

std::optional<double> readNumber(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = text.trimmed();
    if (!shape.match(t).hasMatch()) return std::nullopt;
    return mv::stored::parseNumber(t);
}

QString wholeText(double value) {
    if (value == 0) return QStringLiteral("0");
    return QString::number(value, 'f', 0);
}

QList<int> Form::columnsRead() const {
    QList<int> out;
    const auto add = [&](const QList<Item>& items) {
        for (const Item& i : items)
            if (i.source >= S::Text && i.source <= S::Number) out << i.arg;
    };
    add(items);
    if (line) {
        add(line->items);
        out << line->gross << line->tax;
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const QList<Form>& formsOf(const QString& article, int width) {
    if (article == u"21" && width == 52) return table21();
    return kNone;
}

const Form* findForm(const QString& article, int width, const QString& code) {
    const QString c = code.trimmed();
    for (const Form& f : formsOf(article, width))
        if (f.form == c) return &f;
    return nullptr;
}

QString cleanText(const QString& text, const QString& what) {
    QString t = text.trimmed();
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
                    .arg(what, QStringLiteral("%1").arg(unsigned(u), 2, 16, QLatin1Char('0')).toUpper()));
    }
    return t;
}

QString Assembled::lineText(qint64 seq) const {
    QVariantList v;
    v.reserve(lineItems.size());
    for (qsizetype i = 0; i < lineItems.size(); ++i)
        v << (i == lineSeqItem ? QString::number(seq) : lineItems[i]);
    return mv::stored::join(v);
}

namespace {

// The item texts of a list, each checked against the width and kind of its
// field in `schema`.
QStringList itemsOf(const QList<Item>& items, const QList<mv::Field>& fields, const QStringList& row,
                    const Context& who, const Line* line) {
    QStringList out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        QString v;
        QString what;
        switch (it.source) {
            case S::Profile:
                v = it.arg == 0 ? who.npwp : it.arg == 1 ? who.name : who.address;
                what = profileName(it.arg);
                break;
            case S::Period:
                v = QString::number(it.arg == 0 ? who.month : it.arg == 1 ? who.year : who.correction);
                break;
            case S::Fixed:
                v = QString::fromLatin1(it.fixed);
                break;
            case S::Text:
                what = columnName(it.arg);
                v = cleanText(row[it.arg - 1], what);
                break;
            case S::Date:
                v = cleanText(row[it.arg - 1], columnName(it.arg));
                if (!isDate(v))
                    throw rowError(
                        QStringLiteral("%1 Bukan Tanggal DD/MM/YYYY: \"%2\"").arg(columnName(it.arg), v));
                break;
            case S::Whole:
                v = wholeText(wholeOf(row[it.arg - 1], it.arg));
                break;
            case S::Number: {
                const QString cell = row[it.arg - 1].trimmed();
                if (!cell.isEmpty()) {
                    const auto n = readNumber(cell);
                    if (!n)
                        throw rowError(
                            QStringLiteral("%1 Bukan Angka: \"%2\"").arg(columnName(it.arg), cell));
                    v = mv::stored::numberText(*n);
                }
                break;
            }
            case S::Seq:
                break;
            case S::Gross: {
                double sum = 0;
                for (int c : line->gross) sum += wholeOf(row[c - 1], c);
                v = wholeText(sum);
                break;
            }
        }
        if (!what.isEmpty() && i < fields.size()) {
            const mv::Field& f = fields[i];
            if (f.type == mv::FieldType::Text && f.size > 0 && v.size() > f.size)
                throw rowError(QStringLiteral("%1 Lebih Dari %2 Karakter").arg(what).arg(f.size));
        }
        out << v;
    }
    return out;
}

QList<mv::Field> fieldsOf(const QString& schema) {
    const QList<mv::Field> f = FormSchema::fields(mv::Connection::current(), schema);
    if (f.isEmpty())
        throw mv::Error(mv::err::DataError,
                        QStringLiteral("The form schema \"%1\" cannot be found.").arg(schema));
    return f;
}

}  // namespace

Assembled assemble(const Form& form, const QStringList& row, const Context& who) {
    Assembled a;
    const QList<mv::Field> docFields = fieldsOf(form.schema);
    QVariantList doc;
    for (const QString& s : itemsOf(form.items, docFields, row, who, nullptr)) doc << s;
    a.document = mv::stored::join(doc);
    a.number = cleanText(row[form.numberColumn - 1], columnName(form.numberColumn));
    if (form.line) {
        a.lineItems = itemsOf(form.line->items, fieldsOf(form.line->schema), row, who, &*form.line);
        for (qsizetype i = 0; i < form.line->items.size(); ++i)
            if (form.line->items[i].source == S::Seq) a.lineSeqItem = int(i);
        // Every item must be storable before anything of the row is written.
        (void)a.lineText(0);
    }
    return a;
}

}  // namespace SlipImportItems
