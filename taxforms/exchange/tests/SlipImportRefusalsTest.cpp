// What the slip import refuses, column by column, as the slip windows refuse
// it: every column a form of a family's file stores is given the values its
// cell's limits refuse, and each must be refused at Load naming its column,
// refused by the engine as well, and leave no partner; the values its cell
// takes are stored as the window stores them. The head columns (form code,
// period, payee, number, date) are given what their Load tests refuse. Then
// the period of a row, the partners of refused rows and the return's totals
// past fifteen digits.

#include <gtest/gtest.h>

#include <vector>

#include "CImporBP.h"
#include "FormSchema.h"
#include "SlipImport.h"
#include "SlipImportFixture.h"
#include "SlipImportItems.h"
#include "SlipImportParts.h"
#include "SlipRowChecks.h"
#include "StoredValues.h"
#include "mv/StoredText.h"
#include "mv/test/ServiceTables.h"
#include "mv/test/SlipFiles.h"

using mv::test::q;
using namespace slipimporttest;
namespace S = SlipImportItems;

namespace {

// The files of every family: PPh 22 for a collector (its slips and
// payments) and for any other agent (its payments), PPh 23/26 in both
// layouts.
const mv::test::SlipFile kFiles[] = {
    {q("21"), 5, 2009}, {q("22"), 5, 2009, true}, {q("22"), 5, 2009, false}, {q("23"), 5, 2008},
    {q("23"), 5, 2009}, {q("4"), 5, 2009},        {q("15"), 5, 2009},
};

std::string nameOf(const mv::test::SlipFile& f) {
    return QStringLiteral("PPh %1%2%3")
        .arg(f.article, f.layout2009() ? q(" 2009") : QString(), f.collector ? QString() : q(" agent"))
        .toStdString();
}

// The item of a form that reads a column, with the field it fills.
struct Reader {
    const S::Item* item = nullptr;
    mv::Field field;
    QString schema;
    bool document = true;  // else the list line's
    qsizetype index = 0;
};

std::optional<Reader> readerOf(const mv::Connection& cn, const S::Form& form, int column) {
    const auto look = [&](const QList<S::Item>& items, const QString& schema,
                          bool document) -> std::optional<Reader> {
        const QList<mv::Field> fields = FormSchema::fields(cn, schema);
        for (qsizetype i = 0; i < items.size() && i < fields.size(); ++i)
            if (items[i].arg == column && items[i].source >= S::Source::Text &&
                items[i].source <= S::Source::TaxIfZero)
                return Reader{&items[i], fields[i], schema, document, i};
        return std::nullopt;
    };
    if (auto r = look(form.items, form.schema, true)) return r;
    if (form.line)
        if (auto r = look(form.line->items, form.line->schema, false)) return r;
    return std::nullopt;
}

// The values a window box of the cell refuses.
QStringList refusedFor(const Reader& r, const S::Form& form) {
    const cells::Limits limits = storedValues::limitsOf(r.schema, r.field);
    const bool signedColumn = limits.sign || form.signedColumns.contains(r.item->arg);
    QStringList out;
    switch (r.item->source) {
        case S::Source::Text:
            out << q("日本") << q("A\x01B");
            if (r.field.size > 0) out << QString(r.field.size + 1, u'A');
            break;
        case S::Source::Date:
            out << q("31/02/2009") << q("2009-05-15");
            break;
        case S::Source::OptionalDate:
            out << q("31/02/2009");
            break;
        case S::Source::Whole:
        case S::Source::TaxIfZero:
            out << q("abc") << q("1e3") << q("1.000") << q("1000000000000000");
            if (!signedColumn) out << q("-5");
            break;
        case S::Source::Number:
            out << q("abc") << q("1e3");
            if (limits.percent)
                out << q("-5") << q("100") << q("150") << q("99.995");
            else if (!limits.sign)
                out << q("-5") << q("-0.4");
            if (!limits.percent && limits.most > 0)
                out << QString::number(static_cast<qint64>(limits.most) + 1);
            // A count or an amount kept whole takes no fractions.
            if (!limits.percent && limits.decimals == 0) out << q("0.5") << q("0.0000000000000001");
            break;
        case S::Source::Code:
            out << q("1.0") << q("+1") << q("1,0") << q("-1") << q("abc");
            break;
        case S::Source::OptionOn:
        case S::Source::OptionOff:
            out << q("abc");
            break;
        default:
            break;
    }
    return out;
}

// The values a head column (1 to 9) of the sound row refuses, as the
// slip windows refuse them or as they are not of the file's period: a
// column the form leaves empty is given none but a form code and a period.
QStringList headRefused(const mv::test::SlipFile& f, int column, const QString& sound) {
    switch (column) {
        case 1:
            return {q("F999999"), QString()};
        case 2:
            return {QString::number(f.month % 12 + 1), q("13"), q("abc"), QString()};
        case 3:
            return {QString::number(f.year + 1), q("20.0"), q("abc"), QString()};
        case 4:
            return {q("1"), q("-1"), q("abc"), QString()};
        default:
            break;
    }
    if (sound.isEmpty()) return {};
    switch (column) {
        case 5:
            return {q("12345"), q("ABCDEFGHIJKLMNO"), q("日本")};
        case 6:
            return {q("日本"), q("A\x01B"), QString(51, u'A')};
        case 7:
            return {q("日本"), QString(256, u'A')};
        case 8:
            return {QString(31, u'A'), q("日本")};
        case 9:
            // A payment's date may lie past its month: no other month here.
            return {q("31/02/2009"), q("2009-05-15")};
    }
    return {};
}

// The values a head column takes, other spellings of the sound row's, with
// the text the document stores of each (empty: a column it does not store).
QList<std::pair<QString, QString>> headTaken(const mv::test::SlipFile& f, int column, const QString& sound) {
    switch (column) {
        case 2:
            return {{QStringLiteral(" %1 ").arg(f.month), {}},
                    {QStringLiteral("%1").arg(f.month, 2, 10, QChar(u'0')), {}}};
        case 3:
            return {{QStringLiteral(" %1 ").arg(f.year), {}}};
        case 4:
            return {{q("00"), {}}};
        default:
            break;
    }
    if (sound.isEmpty() || column < 5) return {};
    return {{q(" ") + sound + q(" "), sound}};
}

// The values the cell takes, other spellings of the sound row's `sound`,
// with the text the document stores of each.
QList<std::pair<QString, QString>> takenFor(const Reader& r, const QString& sound) {
    const cells::Limits limits = storedValues::limitsOf(r.schema, r.field);
    QList<std::pair<QString, QString>> out;
    const std::optional<double> n = S::readNumber(sound);
    switch (r.item->source) {
        case S::Source::Number:
            if (!n) break;
            out.append({q(" ") + sound + q(" "), mv::stored::numberText(*n)});
            if (limits.percent) {
                if (!sound.contains(u'.') && !sound.contains(u','))
                    out.append({sound + q(",0"), mv::stored::numberText(*n)});
                out.append({q("0.0000000000000001"), q("0.0000000000000001")});
                out.append({q("99,99"), q("99.99")});
            } else if (limits.decimals < 0) {
                out.append({q("1,5"), q("1.5")});
            }
            break;
        case S::Source::Whole:
            if (n && *n != 0 && !sound.contains(u'.') && !sound.contains(u','))
                out.append({sound + q(".75"), S::wholeText(std::floor(*n))});
            break;
        case S::Source::Code:
            out.append({q(" ") + sound + q(" "), sound});
            break;
        default:
            break;
    }
    return out;
}

class SlipImportRefusals : public SlipImportTest {
  protected:
    SlipImportRefusals() { mv::test::loadServiceTables(); }

    SlipRowChecks::Checker checker(const mv::test::SlipFile& f) const {
        const S::Context who{kNpwp, q("PT CONTOH"), q("JL MERDEKA 1"), f.month, f.year, 0};
        return SlipRowChecks::Checker(f.article, f.width(), f.collector, f.month, f.year, {}, who);
    }
    static QStringList titles(const mv::test::SlipFile& f) {
        return SlipImportTitles::leading(f.article, f.collector) +
               SlipImportTitles::further(f.article, SlipImport::widthLayout(f.article, f.width()));
    }
};

// ---------------------------------------------------------------------------
// Every column of every form

TEST_F(SlipImportRefusals, EachColumnRefusesWhatItsWindowRefusesAndStoresWhatItTakes) {
    int refused = 0, taken = 0, columns = 0;
    for (const mv::test::SlipFile& f : kFiles) {
        SCOPED_TRACE(nameOf(f));
        const QList<S::Form>& forms = S::formsOf(f.article, f.width(), f.collector);
        const QStringList title = titles(f);
        const QList<QStringList> rows = mv::test::slipRows(f, int(forms.size()));
        for (const QStringList& sound : rows) {
            const S::Form* form = S::findForm(f.article, f.width(), sound[0], f.collector);
            ASSERT_NE(form, nullptr);
            SCOPED_TRACE(form->form.toStdString());
            {
                QStringList r = sound;
                auto ch = checker(f);
                ASSERT_EQ(ch.check(r).toStdString(), "");
            }
            QList<int> read = form->columnsRead();
            // The form code and the period, which no item reads.
            for (const int head : {4, 3, 2, 1})
                if (!read.contains(head)) read.prepend(head);
            for (const int column : read) {
                const std::optional<Reader> reader = readerOf(cn, *form, column);
                const bool head = column < 10;
                if (!reader && !head) continue;
                ++columns;
                SCOPED_TRACE(column);
                const QString soundValue = sound[column - 1];
                for (const QString& value :
                     head ? headRefused(f, column, soundValue) : refusedFor(*reader, *form)) {
                    SCOPED_TRACE(value.toStdString());
                    QStringList r = sound;
                    r[column - 1] = value;
                    auto ch = checker(f);
                    // Refused naming the column: by its number or title, or
                    // in the words of the family's own test of it, its one
                    // message (the row is the sound one but for it).
                    const QString m = ch.check(r);
                    EXPECT_TRUE(m.contains(QStringLiteral("Kolom %1 ").arg(column)) ||
                                m.contains(QStringLiteral("Kolom %1:").arg(column)) ||
                                (!title.value(column).isEmpty() && m.contains(title.value(column))) ||
                                m.count(q("; ")) == 1)
                        << m.toStdString();
                    EXPECT_TRUE(ch.partners().records().isEmpty());
                    ++refused;
                    // The engine refuses it too, should a row reach it (it
                    // takes what is no number in a number column as 0); the
                    // head columns are the Load's to test.
                    if (head) continue;
                    const bool text = reader->item->source == S::Source::Text ||
                                      reader->item->source == S::Source::Date ||
                                      reader->item->source == S::Source::OptionalDate;
                    // A family that takes the column otherwise (a service code
                    // that is no number as "00") leaves it to the Load.
                    const QStringList taken = SlipRowChecks::importFields(f.article, f.width(), form, r);
                    if ((text || S::readNumber(value)) && taken[column - 1] == value.trimmed()) {
                        EXPECT_THROW((void)S::assemble(*form, taken, {}), mv::Error);
                    }
                }
                for (const auto& [value, stored] :
                     head ? headTaken(f, column, soundValue) : takenFor(*reader, soundValue)) {
                    SCOPED_TRACE(value.toStdString());
                    QStringList r = sound;
                    r[column - 1] = value;
                    auto ch = checker(f);
                    EXPECT_EQ(ch.check(r).toStdString(), "");
                    ++taken;
                    if (!reader) continue;
                    const S::Assembled a =
                        S::assemble(*form, SlipRowChecks::importFields(f.article, f.width(), form, r), {});
                    const QStringList& items = reader->document ? a.doc.items : a.lineItems;
                    EXPECT_EQ(items.value(reader->index).toStdString(), stored.toStdString());
                }
            }
        }
    }
    // The size of the table, as the report gives it.
    std::printf("columns %d, refused values %d, taken values %d\n", columns, refused, taken);
    EXPECT_GT(columns, 300);
}

// ---------------------------------------------------------------------------
// The faults a fuzz run found, one case each

const mv::test::SlipFile k21{q("21"), 5, 2009};
const mv::test::SlipFile k22{q("22"), 5, 2009, true};
const mv::test::SlipFile k23{q("23"), 5, 2009};
const mv::test::SlipFile k15{q("15"), 5, 2009};
const mv::test::SlipFile k4{q("4"), 5, 2009};
const mv::test::SlipFile k21February{q("21"), 2, 2009};

// The sound row of the form in the file, the given columns (counted from 1)
// set.
QStringList soundRow(const mv::test::SlipFile& f, const char* form,
                     std::initializer_list<std::pair<int, QString>> at = {}) {
    const QList<S::Form>& forms = S::formsOf(f.article, f.width(), f.collector);
    for (QStringList r : mv::test::slipRows(f, int(forms.size())))
        if (r[0] == q(form)) {
            for (const auto& [column, text] : at) r[column - 1] = text;
            return r;
        }
    ADD_FAILURE() << "no row of " << form;
    return {};
}

TEST_F(SlipImportRefusals, NumbersOutsideTheirCellsAreRefusedNamingTheColumn) {
    struct Case {
        const mv::test::SlipFile* file;
        const char* form;
        int column;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {&k21, "F113301", 15, "-5", "Kolom 15: Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol: \"-5\"; "},
        {&k21, "F113301", 15, "150",
         "Kolom 15: Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %: \"150\"; "},
        {&k21, "F113301", 15, "99.995",
         "Kolom 15: Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %: \"99.995\"; "},
        {&k21, "F113301", 41, "150",
         "Kolom 41: Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %: \"150\"; "},
        {&k21, "F113301", 12, "-0.4", "Kolom 12 Harus Lebih Besar Atau Sama Dengan Nol: \"-0.4\"; "},
        {&k21, "F113301", 13, "-5", "Kolom 13 Harus Lebih Besar Atau Sama Dengan Nol: \"-5\"; "},
        {&k22, "F113303", 11, "-5", "Kolom 11 Harus Lebih Besar Atau Sama Dengan Nol: \"-5\"; "},
        {&k23, "F113306", 47, "33.0", "Kode Jasa 1 Untuk BP F113306 Tidak Valid; "},
        {&k23, "F113306", 47, "+33", "Kode Jasa 1 Untuk BP F113306 Tidak Valid; "},
        {&k23, "F113306", 47, "33,0", "Kode Jasa 1 Untuk BP F113306 Tidak Valid; "},
        {&k15, "F113313", 11, "1.0", "Kolom 11 Bukan Kode: \"1.0\"; "},
        {&k15, "F113313", 11, "1,0", "Kolom 11 Bukan Kode: \"1,0\"; "},
        // Dependants and working days are whole, as their boxes take digits
        // only, and the days are those of the period's month.
        {&k21, "F113301", 12, "0.0000000000000001",
         "Kolom 12 Harus Bilangan Bulat: \"0.0000000000000001\"; "},
        {&k21, "F113301", 13, "0.5", "Kolom 13 Harus Bilangan Bulat: \"0.5\"; "},
        {&k21, "F113301", 27, "1,5", "Kolom 27 Harus Bilangan Bulat: \"1,5\"; "},
        {&k21, "F113301", 35, "2.5", "Kolom 35 Harus Bilangan Bulat: \"2.5\"; "},
        {&k21February, "F113301", 13, "29",
         "Kolom 13: Maksimal Jumlah Hari Kerja Bulan Ini Adalah 28 Hari; "},
        // The bond attachment's rate, and a total kept in whole rupiah.
        {&k23, "F113318", 12, "150",
         "Kolom 12: Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %: \"150\"; "},
        {&k4, "F113309", 47, "0.5", "Kolom 47 Harus Bilangan Bulat: \"0.5\"; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.column) + " " + c.value);
        QStringList r = soundRow(*c.file, c.form, {{c.column, q(c.value)}});
        auto ch = checker(*c.file);
        EXPECT_EQ(ch.check(r).toStdString(), c.message);
    }
}

const mv::test::SlipFile k22Agent{q("22"), 5, 2009, false};
const mv::test::SlipFile k23Older{q("23"), 5, 2008};

// A line's gross, or a return cell, past fifteen digits is refused naming
// the column of the row's largest amount in it, with that column's text:
// the column a user must mend, not the one where the sum of the columns
// before it came to pass the limit. The other columns keep the sound row's
// small amounts (1014, 1017, ...), so a row whose first gross column alone
// is at the limit is past it once the second is added.
TEST_F(SlipImportRefusals, AnAmountPastItsLimitIsNamedByTheColumnThatHoldsIt) {
    enum class Named {
        None,    // the row is taken
        Cell,    // "Kolom n Melebihi Batas Nilai: "<its text>"; "
        Return,  // "<title of column n> Membuat Jumlah SPT ... Melebihi Batas ..."
    };
    struct Case {
        const mv::test::SlipFile* file;
        const char* form;
        std::vector<std::pair<int, const char*>> set;
        Named named;
        int column;
    };
    const char* kAt = "999999999999999";  // the most a cell holds
    const char* kPast = "1000000000000000";
    const Case cases[] = {
        // PPh 21/26: the gross of the slip's line sums 14, 17, 20, ...
        {&k21, "F113301", {{14, kAt}}, Named::Cell, 14},
        {&k21, "F113301", {{20, kPast}}, Named::Cell, 20},
        {&k21, "F113301", {{14, "600000000000000"}, {17, "500000000000000"}}, Named::Cell, 14},
        {&k21, "F113301", {{14, "500000000000000"}, {40, "600000000000000"}}, Named::Cell, 40},
        {&k21, "F113302", {{14, kAt}}, Named::Cell, 14},
        {&k21, "F113302", {{17, kPast}}, Named::Cell, 17},
        {&k21, "F113308_A", {{28, kAt}}, Named::Cell, 28},
        {&k21, "F113308_A", {{31, "600000000000000"}, {37, "500000000000000"}}, Named::Cell, 31},
        // The return's tax sums the taxes of the slip's lines.
        {&k21, "F113301", {{16, kAt}}, Named::Return, 16},
        {&k21, "F113301", {{16, "500000000000000"}, {19, "600000000000000"}}, Named::Return, 19},
        // PPh 22: the collection slips' lines; a payment's line sums nothing.
        {&k22, "F113303", {{14, kAt}}, Named::Cell, 14},
        {&k22, "F113303", {{17, kPast}}, Named::Cell, 17},
        {&k22, "F113304", {{20, "600000000000000"}, {23, "500000000000000"}}, Named::Cell, 20},
        {&k22, "F113304", {{35, kPast}}, Named::Cell, 35},
        {&k22, "F113305", {{14, kPast}}, Named::Cell, 14},
        {&k22, "F113304", {{16, kAt}}, Named::Return, 16},
        {&k22Agent, "PPh22MigasFinal", {{14, kPast}}, Named::Cell, 14},
        {&k22Agent, "PPh22MigasFinal", {{14, kAt}, {16, "900000000000000"}}, Named::None, 0},
        // PPh 23/26, both layouts: the gross sums the services' columns.
        {&k23, "F113306", {{11, kAt}}, Named::Cell, 11},
        {&k23, "F113306", {{11, "999999000000000"}, {48, "1000000000000"}}, Named::Cell, 11},
        {&k23, "F113306", {{24, "600000000000000"}, {35, "500000000000000"}}, Named::Cell, 24},
        {&k23, "F113306", {{48, kPast}}, Named::Cell, 48},
        {&k23, "F113307", {{11, kPast}}, Named::Cell, 11},
        {&k23, "F113308", {{11, kAt}}, Named::Cell, 11},
        {&k23, "F113306", {{13, kAt}}, Named::Return, 13},
        {&k23Older, "F113306", {{11, kAt}}, Named::Cell, 11},
        {&k23Older, "F113308", {{15, "500000000000000"}, {18, "600000000000000"}}, Named::Cell, 18},
        {&k23Older, "F113308", {{46, kPast}}, Named::Cell, 46},
        // PPh 4(2): the slips' lines, the share sale's by its exchange.
        {&k4, "F113309", {{13, kAt}}, Named::Cell, 13},
        {&k4, "F113309", {{28, kPast}}, Named::Cell, 28},
        {&k4, "F113310", {{37, "600000000000000"}, {44, "500000000000000"}}, Named::Cell, 37},
        {&k4, "F113311", {{13, kAt}}, Named::Cell, 13},
        {&k4, "F113316", {{13, kAt}}, Named::Cell, 13},
        {&k4, "F113317", {{37, kPast}}, Named::Cell, 37},
        {&k4, "F113309", {{15, kAt}}, Named::Return, 15},
        // PPh 15: each line copies its slip's amounts and sums none.
        {&k15, "F113313", {{12, kPast}}, Named::Cell, 12},
        {&k15, "PPh24", {{13, kPast}}, Named::Cell, 13},
        {&k15, "F113313", {{12, kAt}, {14, "900000000000000"}}, Named::None, 0},
        {&k15, "F113315", {{12, kAt}, {14, "900000000000000"}}, Named::None, 0},
    };
    for (const Case& c : cases) {
        QStringList r = soundRow(*c.file, c.form);
        std::string name = nameOf(*c.file) + " " + c.form;
        for (const auto& [column, value] : c.set) {
            r[column - 1] = q(value);
            name += " " + std::to_string(column) + "=" + value;
        }
        SCOPED_TRACE(name);
        const QString m = checker(*c.file).check(r);
        switch (c.named) {
            case Named::None:
                EXPECT_EQ(m.toStdString(), "");
                break;
            case Named::Cell:
                EXPECT_EQ(m.toStdString(), QStringLiteral("Kolom %1 Melebihi Batas Nilai: \"%2\"; ")
                                               .arg(c.column)
                                               .arg(r[c.column - 1])
                                               .toStdString());
                break;
            case Named::Return: {
                const QString title = titles(*c.file).value(c.column);
                ASSERT_FALSE(title.isEmpty());
                EXPECT_TRUE(m.startsWith(title + q(" Membuat Jumlah SPT "))) << m.toStdString();
                EXPECT_TRUE(
                    m.endsWith(q(" Melebihi Batas Nilai Yang Dapat Disimpan (999.999.999.999.999); ")))
                    << m.toStdString();
                break;
            }
        }
    }
}

TEST_F(SlipImportRefusals, TinyRatesAndCodesAreStoredAsTheWindowStoresThem) {
    // A service code of "033" is the code "33" of the list: one service line.
    QStringList r23 = soundRow(k23, "F113306", {{47, q("033")}});
    auto ch = checker(k23);
    ASSERT_EQ(ch.check(r23).toStdString(), "");
    const S::Form* form = S::findForm(k23.article, k23.width(), q("F113306"));
    const S::Assembled a =
        S::assemble(*form, SlipRowChecks::importFields(k23.article, k23.width(), form, r23), {});
    EXPECT_TRUE(a.doc.items.contains(q("33")));
    EXPECT_FALSE(a.doc.items.contains(q("033")));

    // A code of a field of numbers is stored as the number its window
    // stores, however many zeros lead it.
    const S::Form* shipping = S::findForm(k15.article, k15.width(), q("F113313"));
    ASSERT_TRUE(shipping);
    const QList<mv::Field> fields = S::fieldsOf(shipping->schema);
    const auto code = std::find_if(fields.cbegin(), fields.cend(),
                                   [](const mv::Field& f) { return f.name == q("KD_PEMOTONG"); });
    ASSERT_NE(code, fields.cend());
    for (const char* typed : {"01", "00000000000000000000000001"}) {
        SCOPED_TRACE(typed);
        QStringList r15 = soundRow(k15, "F113313", {{11, q(typed)}});
        auto ch15 = checker(k15);
        ASSERT_EQ(ch15.check(r15).toStdString(), "");
        const QStringList items =
            S::assemble(*shipping, SlipRowChecks::importFields(k15.article, k15.width(), shipping, r15), {})
                .doc.items;
        EXPECT_EQ(items.value(code - fields.cbegin()), q("1"));
    }

    // A tiny rate is stored in plain digits, never with an exponent.
    QStringList r21 = soundRow(k21, "F113301", {{15, q("0.0000000000000001")}});
    const auto stored = SlipImport::run(q("21"), period21(), {SlipImport::Row{r21, 2}}, CodeSets::Layout{});
    ASSERT_EQ(stored.kind, SlipImport::Result::Kind::Landed) << messages->texts().join(u'|').toStdString();
    const QString text =
        cn.scalar(q("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301'")).toString();
    EXPECT_TRUE(text.contains(q(";0.0000000000000001;"))) << text.toStdString();
    EXPECT_FALSE(text.contains(q("E-"))) << text.toStdString();
}

TEST_F(SlipImportRefusals, ARowOfAnotherYearOrCorrectionIsRefused) {
    const QString year = q("Tahun Pajak Tidak Valid; ");
    const QString correction = q("Kode Pembetulan Tidak Valid; ");
    const std::pair<int, const char*> cases[] = {
        {3, "2010"}, {3, "1999"}, {3, "20.0"}, {4, "1"}, {4, "99"}, {4, "-1"},
    };
    for (const auto& [column, value] : cases) {
        SCOPED_TRACE(value);
        QStringList r = soundRow(k21, "F113301", {{column, q(value)}});
        auto ch = checker(k21);
        EXPECT_EQ(ch.check(r), column == 3 ? year : correction);
        EXPECT_TRUE(ch.partners().records().isEmpty());
    }
    // The period's own, however written.
    for (const auto& [column, value] : {std::pair{3, " 2009 "}, std::pair{4, "00"}}) {
        QStringList r = soundRow(k21, "F113301", {{column, q(value)}});
        EXPECT_EQ(checker(k21).check(r), QString()) << value;
    }
}

TEST_F(SlipImportRefusals, PartnersComeFromSoundRowsOnlyAndOneBadPartnerStopsNoOther) {
    const QString nil = q("000000000000000");
    // Refused for its date, its long name, a name outside Windows-1252, then
    // a sound row sharing the first one's NPWP, and a sound nil NPWP.
    const QList<QStringList> rows{
        soundRow(k21, "F113301",
                 {{5, kPayee}, {6, q("NAMA BARIS DITOLAK")}, {8, q("N1")}, {9, q("15/06/2009")}}),
        soundRow(k21, "F113301", {{5, nil}, {6, QString(60, u'P')}, {8, q("N2")}}),
        soundRow(k21, "F113301", {{5, nil}, {6, QString(100000, u'P')}, {8, q("N3")}}),
        soundRow(k21, "F113301", {{5, nil}, {6, q("日")}, {8, q("N4")}}),
        soundRow(k21, "F113301", {{5, kPayee}, {6, q("BUDI SANTOSO")}, {8, q("N5")}}),
        soundRow(k21, "F113301", {{5, nil}, {6, q("SITI")}, {8, q("N6")}}),
    };
    auto ch = checker(k21);
    QStringList valid;
    for (QStringList r : rows)
        if (ch.check(r).isEmpty()) valid << r[7];
    EXPECT_EQ(valid, (QStringList{q("N5"), q("N6")}));
    QList<QStringList> partners = ch.partners().records();
    ASSERT_EQ(partners.size(), 2);
    EXPECT_EQ(partners[0].mid(0, 2), (QStringList{kPayee, q("BUDI SANTOSO")}));
    EXPECT_EQ(partners[1].mid(0, 2), (QStringList{nil, q("SITI")}));

    // A partner the partner window refuses, among them, is passed over.
    partners.insert(0, {nil, q("日本"), q("JL MAWAR 1"), QString(), q("2")});
    partners.insert(1, {nil, QString(51, u'P'), q("JL MAWAR 1"), QString(), q("2")});
    ASSERT_TRUE(SlipImport::updatePartners(partners)) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM PARTNER_INFO")), 2);
    EXPECT_EQ(
        cn.scalar(q("SELECT NAMA_WP_PARTNER FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {kPayee}).toString(),
        q("BUDI SANTOSO"));
}

TEST_F(SlipImportRefusals, TheRowThatTakesTheReturnPastFifteenDigitsIsRefusedAtLoad) {
    // The first row's gross is within the row's limit; the second row's
    // would take the return's gross past what a stored text holds.
    QStringList big = soundRow(k21, "F113301", {{8, q("N1")}, {14, q("999999999000000")}});
    QStringList more = soundRow(k21, "F113301", {{8, q("N2")}, {14, q("1000229107")}});
    auto ch = checker(k21);
    EXPECT_EQ(ch.check(big), QString());
    const QString m = ch.check(more);
    EXPECT_TRUE(m.startsWith(titles(k21).value(14) + q(" Membuat Jumlah SPT "))) << m.toStdString();
    EXPECT_TRUE(m.endsWith(q("Melebihi Batas Nilai Yang Dapat Disimpan (999.999.999.999.999); ")))
        << m.toStdString();

    // Each return cell a column moves holds fifteen digits too, however
    // small the line's gross and tax: a tax of a line, a service's tax, a
    // payment's gross.
    struct Moved {
        const mv::test::SlipFile* file;
        const char* form;
        int column;
    };
    for (const Moved& c :
         {Moved{&k21, "F113301", 19}, Moved{&k23, "F113306", 17}, Moved{&k15, "F113315", 12}}) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.column));
        QStringList first = soundRow(*c.file, c.form, {{8, q("N1")}, {c.column, q("999999999000000")}});
        QStringList second = soundRow(*c.file, c.form, {{8, q("N2")}, {c.column, q("1000229107")}});
        auto moved = checker(*c.file);
        EXPECT_EQ(moved.check(first), QString());
        const QString refused = moved.check(second);
        EXPECT_TRUE(refused.startsWith(titles(*c.file).value(c.column) + q(" Membuat Jumlah SPT ")))
            << refused.toStdString();
    }

    // What Load shows valid, Import stores; the stored slip then counts for
    // the next Load.
    const auto r = SlipImport::run(q("21"), period21(), {SlipImport::Row{big, 2}}, CodeSets::Layout{});
    ASSERT_EQ(r.kind, SlipImport::Result::Kind::Landed) << messages->texts().join(u'|').toStdString();
    CImporBP imp;
    SlipRowChecks::Reference ref;
    ref.stored =
        SlipRowChecks::storedTotals(q("21"), k21.width(), true, 5, imp.pGetRecDbase(kNpwp, 21, 5, 2009, 0));
    EXPECT_GE(ref.stored.gross, 999999999000000.0);
    SlipRowChecks::Checker next(q("21"), k21.width(), true, 5, 2009, ref,
                                {kNpwp, q("PT CONTOH"), q("JL MERDEKA 1"), 5, 2009, 0});
    EXPECT_FALSE(next.check(more).isEmpty());
}

}  // namespace
