#include "SlipImportItems.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "CodeSets.h"
#include "FormSchema.h"
#include "StoredValues.h"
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
// A code column: a number, stored as the file writes it.
constexpr Item K(int n) {
    return {S::Code, n};
}
constexpr Item On(int n) {
    return {S::OptionOn, n};
}
constexpr Item Off(int n) {
    return {S::OptionOff, n};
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

// The bond attachment: its discount (column 21) and total (27) are below
// zero for a sale under the acquisition price.
Form bond23(QList<Item> items) {
    Form f = form23("F113318", "06", "F113318", std::move(items), std::nullopt);
    f.signedColumns = {21, 27};
    return f;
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
        bond23(attachment23(c)),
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
        bond23(attachment23(c)),
    };
}

// ---- PPh 4(2) (59 columns) --------------------------------------------------

double wholeOf(const QString& cell, int column);

// D113206: the slip list's line of ten items.
Line line4(QList<int> gross, Item tax, int taxColumn, CollectionRule rule = nullptr) {
    Line l{QStringLiteral("D113206"),
           0,
           QStringLiteral("D113206-CollA"),
           {M(0), M(1), kSeq, C(5), C(7), C(6), C(8), D(9), kGross, tax},
           std::move(gross),
           taxColumn};
    l.collectionOf = rule;
    return l;
}

// Rent and construction slips: kind 3 (withheld by the other party) in
// collection 1, any other number in collection 0.
int collectionByKind(const QStringList& row) {
    return wholeOf(row[11], 12) == 3 ? 1 : 0;
}

Form form4(const char* code, const char* kind, QList<Item> items, std::optional<Line> line) {
    return Form{kDoc,
                QString::fromLatin1(code),
                QString::fromLatin1(kind),
                QStringLiteral("113"),
                QString::fromLatin1(code),
                std::move(items),
                std::move(line)};
}

QList<Item> head4(QList<Item> rest) {
    QList<Item> items{P(0), P(1), P(2), M(0), M(1), M(2)};
    items << rest;
    return items;
}

// A self-paid payment of PPh 4(2) and its line in LAMPIRAN_SSP_PPh22.
Form payment4(const char* code, const char* kind, const char* list, QList<Item> items,
              QList<Item> lineItems) {
    Form f{QStringLiteral("DAT_SSP_PPh22"),
           QString::fromLatin1(code),
           QString::fromLatin1(kind),
           QStringLiteral("113"),
           QString::fromLatin1(code),
           head4(std::move(items)),
           Line{QString::fromLatin1(list),
                0,
                QString::fromLatin1(list) + QStringLiteral("-Coll"),
                std::move(lineItems),
                {},
                15}};
    f.line->table = QStringLiteral("LAMPIRAN_SSP_PPh22");
    return f;
}

QList<Form> forms4() {
    QList<Form> t;
    t << form4("F113309", "02",
               head4({D(9),  C(8),  C(5),  C(6),  C(7),  C(10), W(13), W(15), C(16), W(18), W(20),
                      C(21), W(23), W(25), C(26), W(28), W(30), C(31), W(33), W(35), C(36), W(37),
                      W(39), N(14), N(19), N(24), N(29), N(34), N(38), N(47), C(48)}),
               line4({13, 18, 23, 28, 33, 37}, W(47), 47));
    t << form4(
        "F113310", "03",
        head4({D(9), C(8), On(12), Off(12), On(17), Off(17), On(22), Off(22), On(27), Off(27), On(32),
               Off(32), K(11), C(5), C(6), C(7), W(13), N(14), W(15), W(18), N(19), W(20), W(23), N(24),
               W(25), W(28), N(29), W(30), W(33), N(34), W(35), W(37), N(38), W(39), W(40), N(41), W(42),
               C(43), W(44), N(45), W(46), W(47), C(48), C(54), C(55), C(56), C(57), C(58), C(59),
               // JmlNOPDN, JmlNOPLN, JmlPPhDN, JmlPPhLN: kept in the
               // record's 59 items (the export refuses a shorter one),
               // read by nothing.
               F(""), F(""), F(""), F("")}),
        line4({13, 18, 23, 28, 33, 37, 40, 44}, W(47), 47));
    Form sale = form4(
        "F113311", "04",
        head4({D(9), C(8), C(5), C(6), C(7), W(13), N(14), W(15), W(18), N(19), W(20), W(47), C(48), C(10)}),
        Line{QStringLiteral("D113207"),
             0,
             QStringLiteral("D113207-Coll"),
             {M(0), M(1), C(10), D(9), C(8), kSeq, W(13), W(18), F("0"), kGross, F("TF")},
             {13, 18},
             0});
    sale.second = Line{QStringLiteral("D113208"),
                       0,
                       QStringLiteral("D113208-Coll"),
                       {M(0), M(1), kSeq, C(5), C(7), C(6), C(8), D(9), C(10), W(13), W(18), F("0"), W(47)},
                       {},
                       47};
    t << sale;
    t << form4("F113312", "05",
               head4({D(9), K(12), C(8), C(5), C(6), C(7), C(10), W(13), N(14), W(15), C(48)}),
               line4({13}, W(15), 15, collectionByKind));
    t << form4("F113316", "06",
               head4({D(9), K(12), C(8), C(5), C(6), C(7), W(13), N(14), W(15), W(18), N(19), W(20), W(23),
                      N(24), W(25), W(47), C(48)}),
               line4({13, 18, 23}, W(47), 47, collectionByKind));
    // A bond slip whose final tax was not withheld (column 12 not 0) lists
    // no tax.
    t << form4("F113317", "07",
               head4({D(9),  E(49), E(50), E(51), K(12), C(8),  C(5),  C(6),  C(7),  C(10), W(13), C(16),
                      N(14), W(18), W(23), W(28), W(33), W(37), W(47), C(48), N(38), N(52), N(53)}),
               line4({37}, Item{S::TaxIfZero, 47, "", 12}, 47));
    // Its discount (column 28), total (37) and final tax (47) are below zero
    // for a sale under the acquisition price.
    t.last().signedColumns = {28, 37, 47};
    t << payment4("FSewaTnhBgn", "12", "DSewaTnhBgn", {C(10), D(9), C(8), kSeq, W(13), W(15), C(48)},
                  {M(0), M(1), kSeq, W(13), W(15), C(10), C(8), D(9), C(48)});
    t << payment4("FJasaKonstruksi", "14", "DJasaKonstruksi", {D(9), C(8), kSeq, W(13), W(15), C(48)},
                  {M(0), M(1), kSeq, W(13), W(15), C(8), D(9), C(48)});
    return t;
}

// ---- PPh 22 (39 columns) ----------------------------------------------------

Form form22(const char* table, const char* code, const char* kind, QList<Item> items, Line line) {
    return Form{QString::fromLatin1(table),
                QString::fromLatin1(code),
                QString::fromLatin1(kind),
                QStringLiteral("112"),
                QString::fromLatin1(code),
                std::move(items),
                std::move(line)};
}

// The collection-slip list's line.
Line line22(QList<int> gross, int tax) {
    return Line{QStringLiteral("D113204"),
                0,
                QStringLiteral("D113204-Coll"),
                {M(0), M(1), kSeq, C(5), C(7), C(6), C(8), D(9), kGross, W(tax)},
                std::move(gross),
                tax};
}

Line paymentLine22(const char* list, int collection, const char* schema, QList<Item> items) {
    Line l{QString::fromLatin1(list), collection, QString::fromLatin1(schema), std::move(items), {}, 16};
    l.table = QStringLiteral("LAMPIRAN_SSP_PPh22");
    return l;
}

// A collector collected the tax from the party of columns 5 to 7; any other
// agent is that party, and columns 5 to 7 name its collector.
QList<Form> forms22(bool collector) {
    const QList<Item> head{P(0), P(1), P(2), M(0), M(1), M(2), D(9), C(8), C(5), C(6), C(7)};
    const auto party = [&](int i) { return collector ? P(i) : C(5 + i); };
    const auto other = [&](int i) { return collector ? C(5 + i) : P(i); };
    QList<Form> t;
    QList<Item> imports = head;
    imports << QList<Item>{C(10), N(11), C(12), N(13), W(14), N(15),
                           W(16), W(17), N(18), W(19), W(38), C(39)};
    // The value-added and luxury-goods rows: zero amounts at fixed rates.
    for (const char* rate : {"10", "10", "20", "30", "40", "50", "60", "75", "0"})
        imports << F("0") << F(rate) << F("0");
    t << form22("DS_FORM_INDUK", "F113303", "02", imports, line22({14, 17}, 38));
    QList<Item> industry = head;
    industry << QList<Item>{W(14), N(15), W(16), W(17), N(18), W(19), W(20), N(21), W(22),
                            W(23), N(24), W(25), C(26), W(27), N(28), W(29), C(30), W(31),
                            N(32), W(33), C(34), W(35), N(36), W(37), W(38), C(39)};
    t << form22("DS_FORM_INDUK", "F113304", "03", industry, line22({14, 17, 20, 23, 27, 31, 35}, 38));
    QList<Item> cigarettes = head;
    cigarettes << QList<Item>{W(14), N(15), W(16), C(39)};
    t << form22("DS_FORM_INDUK", "F113305", "04", cigarettes, line22({14}, 16));

    const QList<Item> parties{party(0), party(1), party(2), M(0), M(1), M(2)};
    for (const bool final : {true, false}) {
        QList<Item> items = parties;
        items << QList<Item>{C(10), D(9), C(8), kSeq, other(0), other(1), other(2), W(14), W(16), C(39)};
        t << form22("DAT_SSP_PPh22", final ? "PPh22MigasFinal" : "PPh22MigasTdkFinal", final ? "05" : "06",
                    items,
                    paymentLine22("D113202", final ? 0 : 1, final ? "D113202-CollA" : "D113202-CollB",
                                  {M(0), M(1), C(10), kSeq, other(0), other(1), D(9), W(14), W(16), C(8)}));
    }
    QList<Item> imported = parties;
    imported << QList<Item>{D(9), C(8), kSeq, other(0), other(1), other(2), W(14), W(16), C(39)};
    t << form22("DAT_SSP_PPh22", "PPh22Impor", "10", imported,
                paymentLine22("D113203", 0, "D113203-Coll",
                              {M(0), M(1), kSeq, other(0), other(2), other(1), W(16), C(8), C(39)}));
    // The self-paid import: the agent paid its own tax, whatever it is.
    t << form22("DAT_SSP_PPh22", "PPh22ImporDbyrSdr", "11",
                {P(0), P(1), P(2), M(0), M(1), M(2), D(9), C(8), kSeq, W(14), W(16), C(39)},
                paymentLine22("DImporDbyrSdr", 0, "DImporDbyrSdr-Coll",
                              {M(0), M(1), kSeq, N(14), W(16), C(8), D(9), C(39)}));
    return t;
}

// ---- PPh 15 (15 columns) ----------------------------------------------------

double numberOf(const QString& cell, int column);

// Shipping slips: an income code of 4 (domestic, F113313) or 3 (foreign,
// F113314) is the agent's own income, withheld by the other party.
int collection13(const QStringList& row) {
    return numberOf(row[10], 11) == 4 ? 0 : 1;
}
int collection14(const QStringList& row) {
    return numberOf(row[10], 11) == 3 ? 0 : 1;
}

Line line15(CollectionRule rule, int collection = 1) {
    Line l{QStringLiteral("D113209"),
           collection,
           QStringLiteral("D113209-Coll1A"),
           {M(0), M(1), kSeq, C(5), C(6), C(8), W(12), W(14)},
           {},
           14};
    l.collectionOf = rule;
    return l;
}

Form form15(const char* code, const char* kind, QList<Item> items, Line line) {
    return Form{kDoc,
                QString::fromLatin1(code),
                QString::fromLatin1(kind),
                QStringLiteral("118"),
                QString::fromLatin1(code),
                std::move(items),
                std::move(line)};
}

QList<Form> forms15() {
    const QList<Item> shipping{P(0), P(1), P(2),  C(5), C(6),  C(7),  M(0),  M(1),
                               M(2), D(9), K(11), C(8), W(12), N(13), W(14), C(15)};
    QList<Form> t;
    t << form15("F113313", "02", shipping, line15(collection13));
    t << form15("F113314", "03", shipping, line15(collection14));
    t << form15(
        "F113315", "04",
        {P(0), P(1), C(5), C(6), C(7), M(0), M(1), M(2), D(9), C(8), W(12), N(13), W(14), P(2), C(15)},
        line15(nullptr));
    // A PPh 24 entry: its number (column 8) is the entry's own; its line is
    // numbered in collection 2.
    t << form15("PPh24", "05", {M(0), M(1), K(8), P(0), P(1), P(2), M(2), C(10), W(12), W(13), W(14), C(15)},
                Line{QStringLiteral("D113209"),
                     2,
                     QStringLiteral("D113209-Coll2"),
                     {M(0), M(1), kSeq, P(0), P(1), P(2), C(10), W(12), W(13), W(14)},
                     {},
                     14});
    // The self-paid payment of a foreign shipping or airline company.
    Form paid{QStringLiteral("DAT_SSP_PPh22"),
              QStringLiteral("FImblnPelPenLN"),
              QStringLiteral("08"),
              QStringLiteral("118"),
              QStringLiteral("FImblnPelPenLN"),
              {P(0), P(1), P(2), M(0), M(1), M(2), D(9), C(8), kSeq, W(12), W(14), C(15)},
              Line{QStringLiteral("DImblnPelPenLN"),
                   0,
                   QStringLiteral("DImblnPelPenLN-Coll"),
                   {M(0), M(1), kSeq, W(12), W(14), C(8), D(9), C(15)},
                   {},
                   14}};
    paid.line->table = QStringLiteral("LAMPIRAN_SSP_PPh22");
    t << paid;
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

double numberOf(const QString& cell, int column) {
    const auto v = readNumber(cell);
    if (!v) throw rowError(QStringLiteral("%1 Bukan Angka: \"%2\"").arg(columnName(column), cell.trimmed()));
    return *v;
}

double wholeOf(const QString& cell, int column) {
    const double v = numberOf(cell, column);
    if (storedValues::readsTwoWays(cell))
        throw rowError(storedValues::twoWays(columnName(column), cell.trimmed()));
    return mv::vb::Int(v);
}

}  // namespace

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
    if (article == u"22" && width == 39) {
        static const QList<Form> agent = forms22(true), other = forms22(false);
        return collector ? agent : other;
    }
    if (article == u"21" && width == 52) return table21();
    if (article == u"15" && width == 15) {
        static const QList<Form> t = forms15();
        return t;
    }
    if (article == u"4" && width == 59) {
        static const QList<Form> t = forms4();
        return t;
    }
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
    qsizetype size = 24;
    bool plain = true;
    for (qsizetype i = 0; plain && i < items.size(); ++i) {
        const QString& t = items[i];
        size += t.size() + 1;
        if (i != seqItem && (t.contains(u';') || t.contains(u'\r') || t.contains(u'\n'))) plain = false;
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
// field in `schema`.
QStringList itemsOf(const QList<Item>& items, const QList<mv::Field>& fields, const QStringList& row,
                    const Context& who, const Line* line, const QList<int>& signedColumns,
                    QStringList& converted) {
    // A whole amount of the column, refused below zero unless the form
    // gives the column a sign.
    const auto amount = [&](int column) {
        const double v = wholeOf(row[column - 1], column);
        if (v < 0 && !signedColumns.contains(column))
            throw rowError(storedValues::negative(columnName(column)) +
                           QStringLiteral(": \"%1\"").arg(row[column - 1].trimmed()));
        return v;
    };
    QStringList out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        QString v;
        // The value's name for a width error: its column, or the profile's.
        int named = 0;                 // 0: none, 1: the column, 2: the profile value
        std::optional<double> number;  // the value of a number item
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
                    v = mv::stored::numberText(*n);
                    number = n;
                }
                break;
            }
            case S::Code: {
                v = row[it.arg - 1].trimmed();
                number = wholeOf(v, it.arg);
                v = cleanColumn(v, it.arg);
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
                for (int c : line->gross) sum += amount(c);
                number = sum;
                v = wholeText(sum);
                break;
            }
        }
        if (it.source >= S::Text && it.source <= S::Code)
            converted[it.arg - 1] = it.source == S::Number && v.isEmpty() ? QStringLiteral("0") : v;
        // A number its field cannot hold would be stored and then fail the
        // return's recomputation: whole fields hold 32 bits, amounts no
        // more than the currency's range.
        if (number && i < fields.size()) {
            const mv::FieldType type = fields[i].type;
            if ((type == mv::FieldType::Integer || type == mv::FieldType::Double) &&
                std::fabs(*number) > storedValues::mostFor(type)) {
                const int column = it.source == S::Gross ? line->gross.value(0) : it.arg;
                const QString shown = it.source == S::Gross ? v : row[it.arg - 1].trimmed();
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

}  // namespace

SchemaScope::SchemaScope() : outer_(tSchemaScope) {
    tSchemaScope = this;
}

SchemaScope::~SchemaScope() {
    tSchemaScope = outer_;
    if (!tSchemaScope) tSchemas.clear();
}

Assembled assemble(const Form& form, const QStringList& row, const Context& who) {
    Assembled a;
    const QList<mv::Field> docFields = fieldsOf(form.schema);
    a.converted = row;
    a.doc.items = itemsOf(form.items, docFields, row, who, nullptr, form.signedColumns, a.converted);
    for (qsizetype i = 0; i < form.items.size(); ++i)
        if (form.items[i].source == S::Seq) a.doc.seqItem = int(i);
    // Every item must be storable before anything of the row is written.
    a.document = a.doc.text(0);
    a.number = cleanText(row[form.numberColumn - 1], columnName(form.numberColumn));
    // A slip without a number, or under the number of a slip being entered,
    // would be stored and then never counted, listed or reported.
    if (a.number.isEmpty() || a.number == u"-" || a.number == CodeSets::provisionalNoBukti(form.taxKind))
        throw rowError(QStringLiteral("%1 Bukan Nomor Bukti Potong: \"%2\"")
                           .arg(columnName(form.numberColumn), a.number));
    if (form.line) {
        a.lineItems = itemsOf(form.line->items, fieldsOf(form.line->schema), row, who, &*form.line,
                              form.signedColumns, a.converted);
        for (qsizetype i = 0; i < form.line->items.size(); ++i)
            if (form.line->items[i].source == S::Seq) a.lineSeqItem = int(i);
        (void)a.lineText(0);
        a.collection = form.line->collectionFor(row);
    }
    if (form.second) {
        Assembled::Text t;
        t.items = itemsOf(form.second->items, fieldsOf(form.second->schema), row, who, &*form.second,
                          form.signedColumns, a.converted);
        for (qsizetype i = 0; i < form.second->items.size(); ++i)
            if (form.second->items[i].source == S::Seq) t.seqItem = int(i);
        (void)t.text(0);
        a.second = t;
    }
    return a;
}

}  // namespace SlipImportItems
