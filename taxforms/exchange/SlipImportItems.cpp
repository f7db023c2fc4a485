#include "SlipImportItems.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "CodeSets.h"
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
// A date column that may be left empty.
constexpr Item E(int n) {
    return {S::OptionalDate, n};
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

// ---- PPh 23/26 (56 columns before November 2008, 68 from then on) ----------

struct Columns23 {
    int invoice, tax, codes;  // the invoice, total tax and first F113318 code column
};

Line line23(int collection, const char* remark, QList<int> gross, int tax) {
    return Line{QStringLiteral("D113205"),
                collection,
                collection == 0 ? QStringLiteral("D113205-CollA") : QStringLiteral("D113205-CollB"),
                {M(0), M(1), kSeq, C(5), C(7), C(6), C(8), D(9), kGross, W(tax), F(remark)},
                std::move(gross),
                tax};
}

QList<Item> head23(QList<Item> rest) {
    QList<Item> items{P(0), P(1), P(2), M(0), M(1), M(2), D(9), C(8), C(5), C(6), C(7)};
    items << rest;
    return items;
}

QList<Item> attachment23(const Columns23& c) {
    return {P(0),           P(1),           P(2),  C(5),  C(6),        C(7),           M(0),
            M(1),           M(2),           C(8),  D(9),  N(c.codes),  N(c.codes + 1), E(c.codes + 2),
            E(c.codes + 3), E(c.codes + 4), C(10), W(11), C(14),       N(12),          W(15),
            W(18),          W(21),          W(24), W(27), C(c.invoice)};
}

Form form23(const char* code, const char* kind, const char* schema, QList<Item> items,
            std::optional<Line> line) {
    return Form{kDoc,
                QString::fromLatin1(code),
                QString::fromLatin1(kind),
                QStringLiteral("114"),
                QString::fromLatin1(schema),
                std::move(items),
                std::move(line)};
}

QList<Form> forms23Older() {
    const Columns23 c{51, 50, 52};
    return {
        form23("F113306", "03", "F113306",
               head23({W(11), N(12), W(13), W(15), N(16), W(17), W(18), N(19), W(20), W(21),
                       N(22), W(23), W(24), N(25), W(26), W(27), N(28), N(29), W(30), W(31),
                       N(32), N(33), W(34), C(35), W(36), N(37), N(38), W(39), C(40), W(41),
                       N(42), N(43), W(44), C(45), W(46), N(47), N(48), W(49), W(50), C(51)}),
               line23(0, "TF", {11, 15, 18, 21, 24, 27, 31, 36, 41, 46}, 50)),
        form23("F113307", "04", "F113307", head23({W(11), N(12), W(13), C(51)}), line23(0, "F", {11}, 13)),
        form23("F113308", "05", "F113308",
               head23({W(11), N(12), W(13), W(15), N(16), W(17), W(18), N(19), W(20), W(21), N(22), W(23),
                       W(24), N(25), W(26), W(27), N(29), W(30), W(31), N(33), W(34), W(36), N(37), N(38),
                       W(39), W(41), N(42), N(43), W(44), W(46), N(48), W(49), W(50), C(51)}),
               line23(1, "F", {11, 15, 18, 21, 24, 27, 31, 36, 41, 46}, 50)),
        form23("F113318", "06", "F113318", attachment23(c), std::nullopt),
    };
}

QList<Form> forms23Of2009() {
    const Columns23 c{63, 62, 64};
    return {
        form23("F113306", "03", "F113306_2009",
               head23({W(11), N(12), W(13), W(15), N(16), W(17), W(18), N(19), W(20), W(21), N(22),
                       W(23), W(24), N(25), W(26), W(27), N(28), N(29), W(30), W(31), N(32), N(33),
                       W(34), W(35), N(36), N(37), W(38), W(39), N(40), N(41), W(42), W(43), N(44),
                       N(45), W(46), C(47), W(48), N(49), N(50), W(51), C(52), W(53), N(54), N(55),
                       W(56), C(57), W(58), N(59), N(60), W(61), W(62), C(63)}),
               line23(0, "TF", {11, 15, 18, 21, 24, 27, 31, 35, 39, 43, 48, 53, 58}, 62)),
        form23("F113307", "04", "F113307", head23({W(11), N(12), W(13), C(63)}), line23(0, "F", {11}, 13)),
        // A PPh 26 line sums the ten gross columns of its own slip.
        form23("F113308", "05", "F113308",
               head23({W(11), N(12), W(13), W(15), N(16), W(17), W(18), N(19), W(20), W(21), N(22), W(23),
                       W(24), N(25), W(26), W(27), N(29), W(30), W(35), N(37), W(38), W(48), N(49), N(50),
                       W(51), W(53), N(54), N(55), W(56), W(58), N(60), W(61), W(62), C(63)}),
               line23(1, "F", {11, 15, 18, 21, 24, 27, 35, 48, 53, 58}, 62)),
        form23("F113318", "06", "F113318", attachment23(c), std::nullopt),
    };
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
            if (i.source >= S::Text && i.source <= S::OptionalDate) out << i.arg;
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
    if (article == u"23" && width == 56) {
        static const QList<Form> t = forms23Older();
        return t;
    }
    if (article == u"23" && width == 68) {
        static const QList<Form> t = forms23Of2009();
        return t;
    }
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
                    const Context& who, const Line* line, QStringList& converted) {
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
            case S::OptionalDate:
                v = cleanText(row[it.arg - 1], columnName(it.arg));
                if (!isDate(v) && !(it.source == S::OptionalDate && v.isEmpty()))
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
        if (it.source >= S::Text && it.source <= S::OptionalDate)
            converted[it.arg - 1] = it.source == S::Number && v.isEmpty() ? QStringLiteral("0") : v;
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
    a.converted = row;
    for (const QString& s : itemsOf(form.items, docFields, row, who, nullptr, a.converted)) doc << s;
    a.document = mv::stored::join(doc);
    a.number = cleanText(row[form.numberColumn - 1], columnName(form.numberColumn));
    // A slip without a number, or under the number of a slip being entered,
    // would be stored and then never counted, listed or reported.
    if (a.number.isEmpty() || a.number == u"-" || a.number == CodeSets::provisionalNoBukti(form.taxKind))
        throw rowError(QStringLiteral("%1 Bukan Nomor Bukti Potong: \"%2\"")
                           .arg(columnName(form.numberColumn), a.number));
    if (form.line) {
        a.lineItems =
            itemsOf(form.line->items, fieldsOf(form.line->schema), row, who, &*form.line, a.converted);
        for (qsizetype i = 0; i < form.line->items.size(); ++i)
            if (form.line->items[i].source == S::Seq) a.lineSeqItem = int(i);
        // Every item must be storable before anything of the row is written.
        (void)a.lineText(0);
    }
    return a;
}

}  // namespace SlipImportItems
