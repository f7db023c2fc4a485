// The slip import window fed damaged files: files written by the slip export
// of every family and layout, changed by a fixed-seed generator, each Loaded
// and Imported (every question answered Yes, the partner update included) on
// a fresh copy of one database. For every file it notes: a crash, a hang,
// whether a refused import (or a Load) left any table otherwise than it was,
// and whether a stored row holds a value the slip windows would refuse:
// past its cell's limits (fifteen digits, below zero, fractions of a rupiah),
// a rate of 100 or more (a net share over 100), a count below zero or with
// fractions, a code that is no plain number, a text outside Windows-1252, a
// control character, a text longer than its field, a number in exponent or
// other than stored form, a date that is none, a period or correction other
// than the return's; a partner added from a row the Load refused, or one
// the partner window would refuse; and an amount of the file that reads two
// ways ("792.000") or in exponent form, or a row of another month, year or
// correction, taken by a valid row.
//
// Per article and layout the files are, in order: the probes (every column
// of every row set in turn to -5, 150, 0.0000000000000001, -0.4, 1E-20, a
// long text, a character outside Windows-1252, a control character and the
// empty text), then FILES random files of one to four damages each (byte and
// bit flips, fields swapped, a column set to a probe value, long texts,
// characters outside Windows-1252, control characters, empty fields, extra
// and missing separators, repeated rows, a wrong month, year or correction,
// line ends, cuts). File k of a case is the same in every run.
//
// Each batch of files runs in a child process of this program; a child that
// dies is a crash at the file it had begun (its standard error is kept), a
// file that takes longer than LIMIT seconds a hang, and the batch goes on
// after it. Meant for a build with the sanitizers:
//
//     cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
//       -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer"
//       -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined
//       -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined
//     (one command; MORVANE_WERROR stays off there: the sanitizers make GCC
//     warn where nothing is wrong)
//     cmake --build build-san --target bench_fuzz_slip_import -j6
//     build-san/bench/bench_fuzz_slip_import [--files N] [--jobs J] [--limit S]
//         [--case I] [--no-probes] [--out DIR]
//     build-san/bench/bench_fuzz_slip_import --one CASE INDEX   # one file, told in full
//
// Defaults: 2000 random files per article and layout, 4 children, 120
// seconds, every case, DIR "fuzz-out" (the files of each finding, the
// children's reports of crashes, and "findings.txt"). Not run in the suite.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include "Cells15.h"
#include "Cells2126.h"
#include "Cells22.h"
#include "Cells2326.h"
#include "Cells4_2.h"
#include "Shell.h"
#include "ShippedSchema.h"
#include "SlipImport.h"
#include "SlipImportItems.h"
#include "SlipRowChecks.h"
#include "StoredValues.h"
#include "frmImportREdEvuvPer42.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/Services.h"
#include "mv/test/Faults.h"
#include "mv/test/ServiceTables.h"
#include "mv/test/SlipFiles.h"
#include "mv/test/TestDatabase.h"

namespace {

namespace S = SlipImportItems;
using mv::test::SlipFile;

struct Case {
    const char* name;
    const char* family;
    SlipFile file;
};

const QList<Case>& cases() {
    static const QList<Case> c{
        {"PPh 21/26", "PPh 21/26", {QStringLiteral("21"), 5, 2009}},
        {"PPh 23/26 older layout", "PPh 23/26", {QStringLiteral("23"), 10, 2008}},
        {"PPh 23/26 2009 layout", "PPh 23/26", {QStringLiteral("23"), 5, 2009}},
        {"PPh 4(2)", "PPh 4(2)", {QStringLiteral("4"), 5, 2009}},
        {"PPh 22 collector", "PPh 22", {QStringLiteral("22"), 5, 2009, true}},
        {"PPh 22 non-collector", "PPh 22", {QStringLiteral("22"), 5, 2009, false}},
        {"PPh 15", "PPh 15", {QStringLiteral("15"), 5, 2009}},
    };
    return c;
}

constexpr int kSeedRows = 20;

int optionOf(const QString& article) {
    return QStringList{QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("4"),
                       QStringLiteral("15")}
        .indexOf(article);
}

// ---- the files ----------------------------------------------------------

// The values every column is set to in turn; the random damages draw from
// them too.
const QList<QByteArray>& probeValues() {
    static const QList<QByteArray> v{"-5",
                                     "150",
                                     "0.0000000000000001",
                                     "-0.4",
                                     "1E-20",
                                     QByteArray(300, 'X'),
                                     QStringLiteral("PT \u4E2D").toUtf8(),
                                     "A\x01"
                                     "B",
                                     ""};
    return v;
}

const QList<QByteArray>& otherValues() {
    static const QList<QByteArray> v{"1e5",
                                     "1.500.000",
                                     "792.000",
                                     "1,000",
                                     "99999999999999999999",
                                     "1000000000000000",
                                     "999999999999999",
                                     "999999999999999.5",
                                     "-0",
                                     "+5",
                                     " 5 ",
                                     "0x10",
                                     "NaN",
                                     "inf",
                                     "31/02/2009",
                                     "99/99/9999",
                                     "1/1/2009",
                                     "2009-05-15",
                                     "00/00/0000",
                                     " ",
                                     "TempleteKodeNoBukti",
                                     "-",
                                     "00",
                                     "04",
                                     "9",
                                     "99.995",
                                     "100",
                                     "100.01",
                                     "32768",
                                     "2147483648",
                                     "-2147483649",
                                     "5%",
                                     "abc"};
    return v;
}

QList<QByteArray> linesOf(const QByteArray& b) {
    return b.split('\n');  // each but the last keeps its CR
}

QByteArray joined(const QList<QByteArray>& lines) {
    return lines.join('\n');
}

// The fields of a line without its CR.
QList<QByteArray> fieldsOf(QByteArray line, bool& cr) {
    cr = line.endsWith('\r');
    if (cr) line.chop(1);
    return line.split(';');
}

QByteArray lineOf(const QList<QByteArray>& fields, bool cr) {
    return fields.join(';') + (cr ? "\r" : "");
}

// The number of probe files of a seed: every column, every probe value.
int probeCount(const QByteArray& seed) {
    const QList<QByteArray> lines = linesOf(seed);
    bool cr = false;
    return lines.size() > 1 ? int(fieldsOf(lines[1], cr).size() * probeValues().size()) : 0;
}

// Probe k: column k / values of every data row set to value k % values.
QByteArray probe(const QByteArray& seed, int k) {
    const int column = k / int(probeValues().size());
    const QByteArray& value = probeValues()[k % probeValues().size()];
    QList<QByteArray> lines = linesOf(seed);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        bool cr = false;
        QList<QByteArray> f = fieldsOf(lines[i], cr);
        if (f.size() <= column) continue;
        f[column] = value;
        lines[i] = lineOf(f, cr);
    }
    return joined(lines);
}

class Mutator {
  public:
    explicit Mutator(quint32 seed) : rng_(seed) {}

    QByteArray make(QByteArray b) {
        for (int n = int(rng_.bounded(1, 5)); n > 0; --n) once(b);
        return b;
    }

  private:
    quint32 below(qsizetype n) { return n > 0 ? rng_.bounded(quint32(n)) : 0; }
    qsizetype at(const QByteArray& b) { return qsizetype(below(b.size())); }
    QByteArray anyValue() {
        const QList<QByteArray>& p = probeValues();
        const QList<QByteArray>& o = otherValues();
        const quint32 i = below(p.size() + o.size());
        return i < quint32(p.size()) ? p[i] : o[i - quint32(p.size())];
    }
    QByteArray unencodable() {
        static const char32_t chars[] = {0x4E2D, 0x0416, 0x2603, 0x0100, 0x0081, 0x200B, 0xFEFF, 0x1F600};
        const char32_t c = chars[below(std::size(chars))];
        return QString::fromUcs4(&c, 1).toUtf8();
    }
    QByteArray control() {
        static const char kControls[] = {'\0',   '\x01', '\t',   '\x0b', '\x0c',
                                         '\x1f', '\x7f', '\x81', '\x8d', '\x9d'};
        return QByteArray(1, kControls[below(sizeof kControls)]);
    }

    // A data field of the file: its line and place; false when it has none.
    bool pickField(const QList<QByteArray>& lines, qsizetype& line, qsizetype& field) {
        if (lines.size() < 2) return false;
        line = 1 + qsizetype(below(lines.size() - 1));
        bool cr = false;
        const QList<QByteArray> f = fieldsOf(lines[line], cr);
        field = qsizetype(below(f.size()));
        return true;
    }
    // Changes one field of a data line.
    template <class Change>
    void field(QByteArray& b, Change change, int column = -1) {
        QList<QByteArray> lines = linesOf(b);
        qsizetype l = 0, c = 0;
        if (!pickField(lines, l, c)) return;
        bool cr = false;
        QList<QByteArray> f = fieldsOf(lines[l], cr);
        if (column >= 0) {
            if (column >= f.size()) return;
            c = column;
        }
        change(f[c]);
        lines[l] = lineOf(f, cr);
        b = joined(lines);
    }

    void once(QByteArray& b) {
        if (b.isEmpty()) return;
        switch (rng_.bounded(16)) {
            case 0:  // a byte
                b[at(b)] = char(rng_.bounded(256));
                break;
            case 1:  // a bit
                b[at(b)] = char(b[at(b)] ^ (1 << rng_.bounded(8)));
                break;
            case 2: {  // two fields swapped, of one row or one column of two rows
                QList<QByteArray> lines = linesOf(b);
                qsizetype l1 = 0, c1 = 0, l2 = 0, c2 = 0;
                if (!pickField(lines, l1, c1) || !pickField(lines, l2, c2)) return;
                bool cr1 = false, cr2 = false;
                QList<QByteArray> f1 = fieldsOf(lines[l1], cr1);
                if (rng_.bounded(2) || l1 == l2) {
                    c2 = qsizetype(below(f1.size()));
                    std::swap(f1[c1], f1[c2]);
                    lines[l1] = lineOf(f1, cr1);
                } else {
                    QList<QByteArray> f2 = fieldsOf(lines[l2], cr2);
                    if (c1 >= f2.size()) return;
                    std::swap(f1[c1], f2[c1]);
                    lines[l1] = lineOf(f1, cr1);
                    lines[l2] = lineOf(f2, cr2);
                }
                b = joined(lines);
                break;
            }
            case 3:
            case 4:  // a column set to a probe value
                field(b, [&](QByteArray& v) { v = anyValue(); });
                break;
            case 5:  // a long text
                field(b, [&](QByteArray& v) {
                    v += QByteArray(int(rng_.bounded(20, 700)), rng_.bounded(2) ? 'X' : '9');
                });
                break;
            case 6:  // a character outside Windows-1252, or a 1252 byte
                field(b, [&](QByteArray& v) {
                    const QByteArray c =
                        rng_.bounded(4) ? unencodable() : QByteArray(1, char(0x80 + below(128)));
                    v.insert(qsizetype(below(v.size() + 1)), c);
                });
                break;
            case 7:  // a control character
                field(b, [&](QByteArray& v) { v.insert(qsizetype(below(v.size() + 1)), control()); });
                break;
            case 8:  // an empty field
                field(b, [](QByteArray& v) { v.clear(); });
                break;
            case 9:  // an extra separator
                field(b, [](QByteArray& v) { v += ';'; });
                break;
            case 10: {  // a separator missing
                const qsizetype p = b.indexOf(';', at(b));
                if (p >= 0) b.remove(p, 1);
                break;
            }
            case 11: {  // a row repeated, here or at the end
                QList<QByteArray> lines = linesOf(b);
                if (lines.size() < 2) return;
                const qsizetype l = 1 + qsizetype(below(lines.size() - 1));
                QByteArray row = lines[l];
                if (!row.endsWith('\r')) row += '\r';
                lines.insert(rng_.bounded(2) ? l : qMax<qsizetype>(1, lines.size() - 1), row);
                b = joined(lines);
                break;
            }
            case 12: {  // a wrong month, year or correction
                static const char* const months[] = {"0", "4", "6", "12", "13", "-5", "05", "5.5"};
                static const char* const years[] = {"2008", "2010", "09", "2009.0", "0", "20009"};
                static const char* const corrections[] = {"1", "-1", "", "2", "0.5", "00"};
                const quint32 which = rng_.bounded(3);
                const char* v = which == 0   ? months[below(std::size(months))]
                                : which == 1 ? years[below(std::size(years))]
                                             : corrections[below(std::size(corrections))];
                field(
                    b, [&](QByteArray& f) { f = v; }, int(which) + 1);
                break;
            }
            case 13:  // a line end
                b.insert(at(b), rng_.bounded(2) ? "\r" : "\n");
                break;
            case 14:  // bytes removed, or the file cut
                if (rng_.bounded(4) == 0)
                    b.truncate(at(b));
                else
                    b.remove(at(b), qsizetype(rng_.bounded(1, 40)));
                break;
            default:  // a digit
                b[at(b)] = char('0' + rng_.bounded(10));
                break;
        }
    }

    QRandomGenerator rng_;
};

// ---- what the windows refuse --------------------------------------------

// Each slip cell's kind and normalisation, by upper-case schema and field.
struct Fact {
    cells::Kind kind;
    cells::Norm norm;
    cells::Limits limits;
};

class Facts {
  public:
    Facts() {
        note("F113301", Family2126::cellsF113301());
        note("F113302", Family2126::cellsF113302());
        note("F113308_A", Family2126::cellsF113308_A());
        note("F113306", Family2326::cellsF113306());
        note("F113306_2009", Family2326::cellsF113306_2009());
        note("F113307", Family2326::cellsF113307());
        note("F113308", Family2326::cellsF113308());
        note("F113318", Family2326::cellsF113318());
        note("F113309", Family4_2::cellsF113309());
        note("F113310", Family4_2::cellsF113310());
        note("F113311", Family4_2::cellsF113311());
        note("F113312", Family4_2::cellsF113312());
        note("F113316", Family4_2::cellsF113316());
        note("F113317", Family4_2::cellsF113317());
        note("FSewaTnhBgn", Family4_2::cellsFSewaTnhBgn());
        note("FJasaKonstruksi", Family4_2::cellsFJasaKonstruksi());
        note("F113303", Family22::cellsF113303());
        note("F113304", Family22::cellsF113304());
        note("F113305", Family22::cellsF113305());
        for (const char* f : {"PPh22MigasFinal", "PPh22MigasTdkFinal", "PPh22Impor", "PPh22ImporDbyrSdr"})
            note(f, Family22::cellsSspInput(QLatin1StringView(f)));
        note("F113313", Family15::cellsF113313());
        note("F113314", Family15::cellsF113314());
        note("F113315", Family15::cellsF113315());
        note("PPh24", Family15::cellsPPh24());
        note("FImblnPelPenLN", Family15::cellsFImblnPelPenLN());
    }
    std::optional<Fact> of(const QString& schema, const QString& field) const {
        const auto it = facts_.constFind(schema.toUpper() + u'.' + field.toUpper());
        if (it == facts_.constEnd()) return std::nullopt;
        return *it;
    }

  private:
    template <class Table>
    void note(const char* schema, const Table& table) {
        for (const auto& c : table)
            facts_.insert(QString::fromLatin1(schema).toUpper() + u'.' + c.field().toUpper(),
                          {c.kind, c.norm, c.limits});
    }
    QHash<QString, Fact> facts_;
};

const Facts& facts() {
    static const Facts f;
    return f;
}

bool isControl(QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// The stored number form: digits, an optional minus, an optional "." with
// digits after it.
const QRegularExpression& storedNumber() {
    static const QRegularExpression re(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return re;
}

QString shown(const QString& v) {
    QString s = v.size() > 40 ? v.left(37) + QStringLiteral("...") : v;
    for (QChar& c : s)
        if (isControl(c)) c = u'?';
    return u'"' + s + u'"';
}

struct Period {
    int month, year, correction;
};

// The refusal a window would give the stored value `v` of field `f` of a
// record of `schema`, read from `item` (from a column the form lets go below
// zero when `signedColumn`); empty when it may hold it.
QString refusal(const QString& schema, const mv::Field& f, const QString& v, const S::Item* item,
                bool signedColumn, const Period& p) {
    for (const QChar c : v)
        if (isControl(c)) return QStringLiteral("control character");
    if (mv::ansi::firstUnencodable(v)) return QStringLiteral("outside Windows-1252");
    if (item && item->source == S::Source::Period) {
        const int want = item->arg == 0 ? p.month : item->arg == 1 ? p.year : p.correction;
        if (v != QString::number(want)) return QStringLiteral("not the return's period");
    }
    if (item && item->source == S::Source::Code && !v.isEmpty() &&
        !QRegularExpression(QStringLiteral("^[0-9]+$")).match(v).hasMatch())
        return QStringLiteral("code that is no plain number");
    switch (f.type) {
        case mv::FieldType::Text:
            if (f.size > 0 && v.size() > f.size) return QStringLiteral("longer than %1").arg(f.size);
            return {};
        case mv::FieldType::Date:
            if (v.isEmpty()) return {};
            if (!SlipRowChecks::strictDate(v.section(u' ', 0, 0))) return QStringLiteral("no date");
            return {};
        case mv::FieldType::Integer:
        case mv::FieldType::Double:
            break;
        default:
            return {};
    }
    if (v.isEmpty()) return {};
    if (v.contains(u'e') || v.contains(u'E')) return QStringLiteral("exponent form");
    if (!storedNumber().match(v).hasMatch()) return QStringLiteral("not in stored number form");
    const double n = v.toDouble();
    const std::optional<Fact> fact = facts().of(schema, f.name);
    // The cell's own limits, else those its schema registers for the save.
    const cells::Limits limits = fact ? fact->limits : storedValues::limitsOf(QStringView(schema), f);
    if (limits.most > 0 && std::fabs(n) > limits.most) return QStringLiteral("past its limit");
    // A return's or list header's cell is held to its stored type alone.
    if (!item) return {};
    if (n < 0 && !limits.sign && !signedColumn) return QStringLiteral("below zero");
    const bool rate = fact ? fact->kind == cells::Kind::Rate : limits.decimals < 0;
    const bool count = fact ? fact->kind == cells::Kind::Count : f.type == mv::FieldType::Integer;
    if (count && n != std::floor(n)) return QStringLiteral("count with fractions");
    if (limits.decimals == 0 && n != std::floor(n)) return QStringLiteral("fractions of a rupiah");
    if (rate) {
        const double r = std::round(n * 100) / 100;
        const bool net = fact && fact->norm == cells::Norm::Net;
        if (net ? r > 100 : r >= 100)
            return net ? QStringLiteral("net share over 100") : QStringLiteral("rate of 100 or more");
        if (r < 0) return QStringLiteral("rate below zero");
    }
    return {};
}

// The stored tables of the slips, their lists and payments.
const char* const kStores[] = {"DS_FORM_INDUK", "DS_FORM_LAMPIRAN", "DAT_SSP_PPh22", "LAMPIRAN_SSP_PPh22"};

struct Schema {
    QString name;
    const QList<S::Item>* items = nullptr;
    QList<int> signedColumns{};  // the amount columns the form lets go below zero
};

// Every stored value the windows would refuse, as "<form> <field> (column
// n): <value>: <why>".
QStringList refusedValues(const mv::Connection& cn, const Case& c, const Period& p) {
    const int width = c.file.width();
    // The schemas the import writes each form and list with, by table and form.
    QMultiHash<QString, Schema> schemas;
    for (const S::Form& form : S::formsOf(c.file.article, width, c.file.collector)) {
        schemas.insert(form.table + u'|' + form.form, {form.schema, &form.items, form.signedColumns});
        for (const std::optional<S::Line>* line : {&form.line, &form.second})
            if (*line)
                schemas.insert((*line)->table + u'|' + (*line)->listForm,
                               {(*line)->schema, &(*line)->items, form.signedColumns});
    }
    QStringList out;
    for (const char* table : kStores) {
        const QString name = QString::fromLatin1(table);
        QStringList columns;
        for (const mv::Field& f : cn.tableFields(name)) columns << f.name.toUpper();
        mv::Cursor rows = cn.cursor(QStringLiteral("SELECT * FROM %1").arg(name));  // a name of our own list
        while (rows.next()) {
            const QString form = rows.value(QStringLiteral("KD_FORM")).toString();
            const QString where = name + u' ' + form;
            for (const auto& [column, want] : {std::pair{"MS_PAJAK", p.month}, std::pair{"TH_PAJAK", p.year},
                                               std::pair{"KD_PEMBETULAN_KE", p.correction}})
                if (columns.contains(QLatin1StringView(column)) &&
                    rows.value(QLatin1StringView(column)).toString() != QString::number(want))
                    out << QStringLiteral("%1 %2: %3: not the return's period")
                               .arg(where, QLatin1StringView(column),
                                    shown(rows.value(QLatin1StringView(column)).toString()));
            const QStringList items = rows.value(QStringLiteral("DAT_FORM")).toString().split(u';');
            std::optional<Schema> schema;
            QList<mv::Field> fields;
            for (const Schema& s : schemas.values(name + u'|' + form)) {
                const QList<mv::Field> f = FormSchema::shippedFields(s.name);
                if (f.size() == items.size()) {
                    schema = s;
                    fields = f;
                    break;
                }
            }
            // A return or a list header the import built: its fields by their types.
            static const QList<S::Item> kNoItems;
            for (const QString& candidate : {form, form + QStringLiteral("_2009")}) {
                if (schema) break;
                const QList<mv::Field> f = FormSchema::shippedFields(candidate);
                if (f.size() == items.size()) {
                    schema = Schema{candidate, &kNoItems};
                    fields = f;
                }
            }
            for (qsizetype i = 0; i < items.size(); ++i) {
                const S::Item* item = schema && i < schema->items->size() ? &(*schema->items)[i] : nullptr;
                const mv::Field field =
                    i < fields.size() ? fields[i] : mv::Field{QStringLiteral("item %1").arg(i)};
                // A line's gross sums the form's columns, a signed one among them.
                const bool signedColumn =
                    item && schema &&
                    (item->source == S::Source::Gross ? !schema->signedColumns.isEmpty()
                                                      : schema->signedColumns.contains(item->arg));
                QString why = refusal(schema ? schema->name : form, field, items[i], item, signedColumn, p);
                // A text of no known schema: a number in exponent form, as no field's text is.
                static const QRegularExpression exponent(
                    QStringLiteral("^-?[0-9]+(\\.[0-9]+)?[eE][-+]?[0-9]+$"));
                if (why.isEmpty() && !schema && exponent.match(items[i]).hasMatch())
                    why = QStringLiteral("exponent form");
                if (why.isEmpty()) continue;
                const bool fromColumn =
                    item && item->source >= S::Source::Text && item->source <= S::Source::TaxIfZero;
                out << QStringLiteral("%1 %2%3: %4: %5")
                           .arg(where, field.name,
                                fromColumn ? QStringLiteral(" (column %1)").arg(item->arg) : QString(),
                                shown(items[i]), why);
            }
        }
    }
    return out;
}

// What the valid rows of a Load take that the windows refuse as typed: an
// amount that reads two ways or is written with an exponent.
QStringList refusedInputs(const frmImportREdEvuvPer42& w, int valid, const Case& c) {
    QStringList out;
    const int width = c.file.width();
    for (int r = 1; r <= valid; ++r) {
        const QStringList fields = w.GetRowData(r);
        const S::Form* form = S::findForm(c.file.article, width, fields.value(0).trimmed(), c.file.collector);
        if (!form) continue;
        // The row's own month, year and correction are the return's.
        const int period[] = {c.file.month, c.file.year, 0};
        for (int i = 0; i < 3; ++i) {
            const QString v = fields.value(i + 1).trimmed();
            if (SlipRowChecks::wholeNumber(v) != std::optional<long long>(period[i]))
                out << QStringLiteral("%1 column %2: %3: not the return's period")
                           .arg(form->form)
                           .arg(i + 2)
                           .arg(shown(v));
        }
        QList<S::Item> items = form->items;
        if (form->line) items += form->line->items;
        for (const S::Item& i : items) {
            if (i.source != S::Source::Whole && i.source != S::Source::Number &&
                i.source != S::Source::TaxIfZero)
                continue;
            const QString v = fields.value(i.arg - 1).trimmed();
            if (i.source != S::Source::Number && storedValues::readsTwoWays(v))
                out << QStringLiteral("%1 column %2: %3: reads two ways")
                           .arg(form->form)
                           .arg(i.arg)
                           .arg(shown(v));
            else if (v.contains(u'e') || v.contains(u'E'))
                out << QStringLiteral("%1 column %2: %3: exponent form")
                           .arg(form->form)
                           .arg(i.arg)
                           .arg(shown(v));
        }
    }
    return out;
}

// The partner window's refusal of a partner: an NPWP of fifteen digits, a
// name of 1 to 50 and an address of 1 to 255 characters, each storable.
QString partnerRefusal(const QString& npwp, const QString& name, const QString& address) {
    if (!QRegularExpression(QStringLiteral("^[0-9]{15}$")).match(npwp).hasMatch())
        return QStringLiteral("NPWP of other than fifteen digits");
    if (name.isEmpty() || name.size() > 50) return QStringLiteral("name of %1 characters").arg(name.size());
    if (address.isEmpty() || address.size() > 255)
        return QStringLiteral("address of %1 characters").arg(address.size());
    for (const QString& t : {name, address}) {
        if (std::any_of(t.begin(), t.end(), isControl)) return QStringLiteral("control character");
        if (mv::ansi::firstUnencodable(t)) return QStringLiteral("outside Windows-1252");
    }
    return {};
}

// ---- one file -----------------------------------------------------------

struct Outcome {
    int valid = 0, refusedRows = 0;
    enum class Import { None, Landed, Refused } result = Import::None;
    QStringList leftovers;        // the rows a refused import or a Load changed
    QStringList refused;          // stored values the windows refuse
    QStringList partnersRefused;  // partners of refused rows, or that the partner window refuses
    QString told;
};

template <typename T>
T* child(QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
}

// One database, made once, put back before every file.
class Runner {
  public:
    explicit Runner(const Case& c) : case_(c) {
        seed_ = mv::test::exportedSlipFile(c.file, kSeedRows);
        told_ = std::make_shared<mv::ScriptedMessages>();
        mv::setMessageService(std::make_shared<mv::test::ConfirmingMessages>(*told_));
        mv::setFileDialogs(dialogs_);
        mv::setProgress(std::make_shared<mv::ScriptedProgress>());
        db_ = std::make_unique<mv::test::TempDatabase>();
        {
            const mv::Connection cn = db_->connection();
            cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, "
                                      "'PT CONTOH', 'JL MERDEKA 1')"),
                       {QString::fromLatin1(mv::test::kSlipAgentNpwp)});
            if (c.file.article == u"23") mv::test::loadServiceTables();
        }
        mv::Connection::closeAllOn(db_->file());
        template_ = db_->folder() + QStringLiteral("/template.db");
        QFile::copy(db_->file(), template_);
        // Every file starts from this state.
        const mv::Connection cn = db_->connection();
        before_ = mv::test::snapshot(cn);
        mv::Cursor partners = cn.cursor(
            QStringLiteral("SELECT NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER FROM PARTNER_INFO"));
        while (partners.next())
            partnersBefore_.insert(partners.value(0).toString().trimmed() + u'|' +
                                   partners.value(1).toString().trimmed() + u'|' +
                                   partners.value(2).toString().trimmed());
    }
    const QByteArray& seed() const { return seed_; }
    int probes() const { return probeCount(seed_); }
    QByteArray fileAt(int index) const {
        if (index < probes()) return probe(seed_, index);
        return Mutator(quint32(1000003u * quint32(optionOf(case_.file.article) + 1) + quint32(index) * 7919u +
                               quint32(case_.file.layout2009()) + (case_.file.collector ? 0u : 17u)))
            .make(seed_);
    }

    Outcome run(const QByteArray& bytes) {
        mv::Connection::closeAllOn(db_->file());
        for (const char* tail : {"-wal", "-shm"}) QFile::remove(db_->file() + QLatin1StringView(tail));
        QFile::remove(db_->file());
        QFile::copy(template_, db_->file());
        shell() = Shell{};
        shell().gNPWP = QString::fromLatin1(mv::test::kSlipAgentNpwp);
        shell().gJenisWP = case_.file.agentKind();
        const mv::Connection cn = db_->connection();
        const QString path = db_->folder() + QStringLiteral("/slips.csv");
        {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
        }
        Outcome o;
        told_->clear();
        frmImportREdEvuvPer42 w;
        const QByteArray option = QStringLiteral("optPasal_%1").arg(optionOf(case_.file.article)).toLatin1();
        child<QRadioButton>(w, option.constData())->click();
        child<QComboBox>(w, "cmbMsPajak")->setCurrentIndex(case_.file.month - 1);
        child<QDateEdit>(w, "DtThPajak")->setDate(QDate(case_.file.year, 1, 1));
        child<QLineEdit>(w, "TxtPembetulan")->setText(QStringLiteral("0"));
        dialogs_->answer(path);
        child<QPushButton>(w, "cmdBrowse")->click();
        child<QPushButton>(w, "cmdLoad")->click();
        o.valid = child<QTableView>(w, "lvImport")->model()->rowCount();
        o.refusedRows = child<QTableView>(w, "lvError")->model()->rowCount();
        QSet<QString> validPartners;
        QStringList inputs;
        if (o.valid > 0) {
            for (int r = 1; r <= o.valid; ++r) {
                const QStringList f = w.GetRowData(r);
                validPartners.insert(f.value(4).trimmed() + u'|' + f.value(5).trimmed() + u'|' +
                                     f.value(6).trimmed());
            }
            inputs = refusedInputs(w, o.valid, case_);
            child<QPushButton>(w, "cmdInsert")->click();
        }
        const QStringList texts = told_->texts();
        const bool landed = std::any_of(texts.begin(), texts.end(), [](const QString& t) {
            return t.startsWith(QStringLiteral("Data Berhasil DiImpor"));
        });
        o.told = texts.join(u'|');
        o.result = o.valid == 0 ? Outcome::Import::None
                   : landed     ? Outcome::Import::Landed
                                : Outcome::Import::Refused;
        if (!landed) {
            const QStringList after = mv::test::snapshot(cn);
            if (after != before_) {
                const QSet<QString> was(before_.begin(), before_.end());
                for (const QString& row : after)
                    if (!was.contains(row)) o.leftovers << row.left(160);
                if (o.leftovers.isEmpty()) o.leftovers << QStringLiteral("rows removed or reordered");
            }
        } else {
            o.refused = inputs + refusedValues(cn, case_, {case_.file.month, case_.file.year, 0});
            mv::Cursor partners = cn.cursor(
                QStringLiteral("SELECT NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER FROM PARTNER_INFO"));
            while (partners.next()) {
                const QString npwp = partners.value(0).toString().trimmed(),
                              name = partners.value(1).toString().trimmed(),
                              address = partners.value(2).toString().trimmed();
                const QString key = npwp + u'|' + name + u'|' + address;
                if (partnersBefore_.contains(key)) continue;
                const QString why = !validPartners.contains(key) ? QStringLiteral("from a refused row")
                                                                 : partnerRefusal(npwp, name, address);
                if (!why.isEmpty())
                    o.partnersRefused
                        << QStringLiteral("%1 %2 %3: %4").arg(npwp, shown(name), shown(address), why);
            }
        }
        o.refused.removeDuplicates();
        return o;
    }

  private:
    Case case_;
    QByteArray seed_;
    std::shared_ptr<mv::ScriptedMessages> told_;
    std::shared_ptr<mv::ScriptedFileDialogs> dialogs_ = std::make_shared<mv::ScriptedFileDialogs>();
    std::unique_ptr<mv::test::TempDatabase> db_;
    QString template_;
    QStringList before_;
    QSet<QString> partnersBefore_;
};

QString oneLine(QString s) {
    s.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ').replace(QChar(0x1F), u' ');
    return s;
}

const char* importText(Outcome::Import i) {
    return i == Outcome::Import::Landed ? "landed" : i == Outcome::Import::Refused ? "refused" : "none";
}

// The child: files [from, to) of a case, a line before ("B") and after ("F")
// each.
int worker(int ci, int from, int to, const QString& out) {
    const Case& c = cases()[ci];
    Runner runner(c);
    QTextStream o(stdout);
    o << "P\t" << runner.probes() << Qt::endl;
    for (int k = from; k < to; ++k) {
        o << "B\t" << k << Qt::endl;
        const QByteArray bytes = runner.fileAt(k);
        QElapsedTimer t;
        t.start();
        const Outcome r = runner.run(bytes);
        if (!r.refused.isEmpty() || !r.leftovers.isEmpty() || !r.partnersRefused.isEmpty()) {
            QFile keep(QStringLiteral("%1/file-%2-%3.csv").arg(out).arg(ci).arg(k));
            if (keep.open(QIODevice::WriteOnly)) keep.write(bytes);
        }
        o << "F\t" << k << '\t' << (k < runner.probes() ? "probe" : "random") << '\t' << r.valid << '\t'
          << r.refusedRows << '\t' << importText(r.result) << '\t' << t.elapsed() << '\t'
          << oneLine(r.leftovers.join(QChar(0x1F))) << '\t' << oneLine(r.refused.join(QChar(0x1F))) << '\t'
          << oneLine(r.partnersRefused.join(QChar(0x1F))) << '\t' << oneLine(r.told.left(300)) << Qt::endl;
    }
    return 0;
}

// ---- the parent ---------------------------------------------------------

struct Tally {
    int files = 0, probes = 0, withValid = 0, landed = 0, importRefused = 0, crashes = 0, hangs = 0;
    int storingRefused = 0, leaving = 0, partnerFiles = 0;
    qint64 longestMs = 0;
    QStringList examples, crashAt, hangAt, leftoverExamples, partnerExamples, refusalExamples;
    void add(const Tally& t) {
        files += t.files, probes += t.probes, withValid += t.withValid, landed += t.landed;
        importRefused += t.importRefused, crashes += t.crashes, hangs += t.hangs;
        storingRefused += t.storingRefused, leaving += t.leaving, partnerFiles += t.partnerFiles;
        longestMs = std::max(longestMs, t.longestMs);
        examples += t.examples;
        crashAt += t.crashAt;
        hangAt += t.hangAt;
        leftoverExamples += t.leftoverExamples;
        partnerExamples += t.partnerExamples;
        refusalExamples += t.refusalExamples;
    }
};

struct Options {
    int files = 2000, jobs = 4, limit = 120, only = -1, batch = 100;
    bool probes = true;
    QString out = QStringLiteral("fuzz-out");
};

std::mutex gMutex;

// Runs files [from, to) of a case in children, one after another past every
// crash or hang; adds what they report to `t`, and each finding to `log`.
void runBatch(const QString& self, const Options& opt, int ci, int from, int to, Tally& t, QTextStream& log) {
    int next = from;
    while (next < to) {
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(self, {QStringLiteral("--worker"), QString::number(ci), QString::number(next),
                       QString::number(to), opt.out});
        if (!p.waitForStarted(30000)) {
            std::lock_guard lock(gMutex);
            log << "case " << ci << ": the child did not start at " << next << Qt::endl;
            return;
        }
        int current = -1;
        QElapsedTimer since;
        since.start();
        QByteArray pending, errors;
        bool hung = false;
        const auto lines = [&] {
            pending += p.readAllStandardOutput();
            errors += p.readAllStandardError();
            if (errors.size() > 200000) errors = errors.right(100000);
            qsizetype nl;
            while ((nl = pending.indexOf('\n')) >= 0) {
                const QList<QByteArray> f = pending.left(nl).split('\t');
                pending.remove(0, nl + 1);
                if (f[0] == "B") {
                    current = f.value(1).toInt();
                    since.restart();
                } else if (f[0] == "F" && f.size() >= 11) {
                    const int k = f[1].toInt();
                    std::lock_guard lock(gMutex);
                    ++t.files;
                    if (f[2] == "probe") ++t.probes;
                    if (f[3].toInt() > 0) ++t.withValid;
                    if (f[5] == "landed") ++t.landed;
                    if (f[5] == "refused") {
                        // Load showed rows valid that the import then refused.
                        ++t.importRefused;
                        if (t.refusalExamples.size() < 12)
                            t.refusalExamples
                                << QStringLiteral("file %1: %2").arg(k).arg(QString::fromUtf8(f[10]));
                        log << cases()[ci].name << " file " << k
                            << " import refused: " << QString::fromUtf8(f[10]) << Qt::endl;
                    }
                    t.longestMs = std::max(t.longestMs, f[6].toLongLong());
                    const auto note = [&](const QByteArray& field, int& count, QStringList& examples,
                                          const char* what) {
                        if (field.isEmpty()) return;
                        ++count;
                        const QStringList items = QString::fromUtf8(field).split(QChar(0x1F));
                        if (examples.size() < 12)
                            examples << QStringLiteral("file %1: %2").arg(k).arg(items.first().left(200));
                        log << cases()[ci].name << " file " << k << " " << what << ": "
                            << items.join(QStringLiteral(" | ")) << " [told: " << QString::fromUtf8(f[10])
                            << "]" << Qt::endl;
                    };
                    note(f[7], t.leaving, t.leftoverExamples, "left");
                    note(f[8], t.storingRefused, t.examples, "stored");
                    note(f[9], t.partnerFiles, t.partnerExamples, "partners");
                    next = k + 1;
                    current = -1;
                }
            }
        };
        while (p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(1000);
            lines();
            if (current >= 0 && since.elapsed() > qint64(opt.limit) * 1000) {
                hung = true;
                p.kill();
                p.waitForFinished(10000);
                break;
            }
        }
        p.waitForFinished(10000);
        lines();
        if (next >= to) break;
        const int at = current >= 0 ? current : next;
        std::lock_guard lock(gMutex);
        ++t.files;
        if (hung) {
            ++t.hangs;
            t.hangAt << QString::number(at);
            log << cases()[ci].name << " file " << at << " hang (over " << opt.limit << " s)" << Qt::endl;
        } else {
            ++t.crashes;
            t.crashAt << QString::number(at);
            const QString report = QStringLiteral("%1/crash-%2-%3.txt").arg(opt.out).arg(ci).arg(at);
            QFile f(report);
            if (f.open(QIODevice::WriteOnly)) f.write(errors);
            log << cases()[ci].name << " file " << at << " crash (exit " << p.exitCode() << "; " << report
                << ")" << Qt::endl;
        }
        next = at + 1;
    }
}

int parent(const QString& self, const Options& opt) {
    QDir().mkpath(opt.out);
    QFile logFile(opt.out + QStringLiteral("/findings.txt"));
    if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    QTextStream log(&logFile);
    // The probe count of each case, from a child that runs no file.
    QList<int> probes;
    for (int ci = 0; ci < cases().size(); ++ci) {
        QProcess p;
        p.start(self, {QStringLiteral("--worker"), QString::number(ci), QStringLiteral("0"),
                       QStringLiteral("0"), opt.out});
        p.waitForFinished(600000);
        int count = 0;
        for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
            if (line.startsWith("P\t")) count = line.mid(2).toInt();
        probes << count;
    }
    struct Job {
        int ci, from, to;
    };
    QList<Job> jobs;
    for (int ci = 0; ci < cases().size(); ++ci) {
        if (opt.only >= 0 && opt.only != ci) continue;
        const int from = opt.probes ? 0 : probes[ci];
        const int to = probes[ci] + opt.files;
        for (int k = from; k < to; k += opt.batch) jobs.append({ci, k, std::min(to, k + opt.batch)});
    }
    std::vector<Tally> tallies(size_t(cases().size()));
    std::atomic<int> taken{0};
    QElapsedTimer clock;
    clock.start();
    std::vector<std::thread> threads;
    for (int j = 0; j < opt.jobs; ++j)
        threads.emplace_back([&] {
            for (int i; (i = taken++) < jobs.size();) {
                const Job& job = jobs[i];
                runBatch(self, opt, job.ci, job.from, job.to, tallies[size_t(job.ci)], log);
                std::lock_guard lock(gMutex);
                std::cerr << "batch " << i + 1 << " of " << jobs.size() << " done (" << clock.elapsed() / 1000
                          << " s)\n";
            }
        });
    for (std::thread& t : threads) t.join();

    QTextStream out(stdout);
    const auto row = [&](const QString& name, const Tally& t) {
        out << name.leftJustified(24) << QString::number(t.files).rightJustified(7)
            << QString::number(t.probes).rightJustified(7)
            << QString::number(t.files - t.probes).rightJustified(7)
            << QString::number(t.withValid).rightJustified(7) << QString::number(t.landed).rightJustified(7)
            << QString::number(t.importRefused).rightJustified(8)
            << QString::number(t.crashes).rightJustified(8) << QString::number(t.hangs).rightJustified(6)
            << QString::number(t.storingRefused).rightJustified(9)
            << QString::number(t.leaving).rightJustified(8)
            << QString::number(t.partnerFiles).rightJustified(9)
            << QString::number(t.longestMs).rightJustified(9) << Qt::endl;
    };
    out << "\ncase                      files probes random  valid landed refused crashes hangs  storing  "
           "leaving "
           "partners  longest\n"
           "                                                   rows         import                 refused  "
           "anything  refused       ms\n";
    std::map<QString, Tally> families;
    QStringList order;
    for (int ci = 0; ci < cases().size(); ++ci) {
        if (opt.only >= 0 && opt.only != ci) continue;
        row(QString::fromLatin1(cases()[ci].name), tallies[size_t(ci)]);
        const QString f = QString::fromLatin1(cases()[ci].family);
        if (!order.contains(f)) order << f;
        families[f].add(tallies[size_t(ci)]);
    }
    out << "per family\n";
    Tally all;
    for (const QString& f : order) {
        row(f, families[f]);
        all.add(families[f]);
    }
    row(QStringLiteral("all"), all);
    for (const QString& f : order) {
        const Tally& t = families[f];
        if (t.crashAt.size()) out << f << " crashes at files " << t.crashAt.join(u' ') << Qt::endl;
        if (t.hangAt.size()) out << f << " hangs at files " << t.hangAt.join(u' ') << Qt::endl;
        for (const QString& e : t.examples.mid(0, 6)) out << f << " stored: " << e << Qt::endl;
        for (const QString& e : t.leftoverExamples.mid(0, 4)) out << f << " left: " << e << Qt::endl;
        for (const QString& e : t.partnerExamples.mid(0, 4)) out << f << " partner: " << e << Qt::endl;
        for (const QString& e : t.refusalExamples.mid(0, 4)) out << f << " import refused: " << e << Qt::endl;
    }
    out << "every finding in " << logFile.fileName() << "; " << clock.elapsed() / 1000 << " s\n";
    return 0;
}

// One file of a case, run here and told in full.
int one(int ci, int k) {
    Runner runner(cases()[ci]);
    const QByteArray bytes = runner.fileAt(k);
    QTextStream o(stdout);
    o << "case " << cases()[ci].name << ", file " << k << (k < runner.probes() ? " (probe)" : " (random)")
      << "\n"
      << QString::fromLatin1(bytes) << "\n";
    const Outcome r = runner.run(bytes);
    o << "valid " << r.valid << ", refused " << r.refusedRows << ", import " << importText(r.result)
      << "\ntold: " << r.told << "\n";
    for (const QString& s : r.leftovers) o << "left: " << s << "\n";
    for (const QString& s : r.refused) o << "stored: " << s << "\n";
    for (const QString& s : r.partnersRefused) o << "partner: " << s << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const bool inProcess = args.value(0) == u"--worker" || args.value(0) == u"--one";
    if (!inProcess) {
        QCoreApplication app(argc, argv);
        Options opt;
        for (int i = 0; i < args.size(); ++i) {
            const QString a = args[i];
            const int v = args.value(i + 1).toInt();
            if (a == u"--files")
                opt.files = v, ++i;
            else if (a == u"--jobs")
                opt.jobs = std::max(1, v), ++i;
            else if (a == u"--limit")
                opt.limit = std::max(1, v), ++i;
            else if (a == u"--case")
                opt.only = v, ++i;
            else if (a == u"--batch")
                opt.batch = std::max(1, v), ++i;
            else if (a == u"--no-probes")
                opt.probes = false;
            else if (a == u"--out")
                opt.out = args.value(++i);
            else {
                std::cerr << "unknown argument " << a.toStdString()
                          << "; see the header of fuzz_slip_import.cpp\n";
                return 2;
            }
        }
        opt.out = QDir(opt.out).absolutePath();
        return parent(QCoreApplication::applicationFilePath(), opt);
    }
    mv::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 20), QTime(9, 0))));
    if (args[0] == u"--one") return one(args.value(1).toInt(), args.value(2).toInt());
    return worker(args.value(1).toInt(), args.value(2).toInt(), args.value(3).toInt(), args.value(4));
}
