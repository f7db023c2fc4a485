/*
 * Checks the text form in which a list of values is stored as items with semicolons between them:
 * how values become items, how items are joined, how numbers, dates and whole numbers are read
 * back, and how items are counted. Most tests are tables of values and expected texts, run once
 * per locale by a fixture that swaps process-wide locale settings and puts them back. The longest
 * tests feed one join's text, item starts, re-read numbers and values, or notes of the values,
 * into the next join. They demand the same result as a join made from nothing, and check which
 * items were copied. Doubles are compared by their bits where the sign of zero or the last digit
 * matters.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <bit>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "mv/Error.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"
#include "mv/test/TestDatabase.h"

using namespace mv;

namespace {

// Stored text must read and write the same whatever locale the process runs
// under, so every case runs once as usual and once under a decimal-comma
// locale (default QLocale, display locale and, where the machine has or can
// build it, the C locale).
struct LocaleCase {
    // Becomes the suffix of the test names, so it must be unique in the suite and hold ASCII
    // letters and digits only, as GoogleTest demands of parameter names.
    const char* name;
    QLocale::Language language;
    const char* cLocale;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocaleCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

// The three settings changed here belong to the whole process, so tests of this suite cannot run
// in parallel threads. Each test gets a fresh fixture object, which carries the saved settings
// from SetUp to TearDown.
class StoredText : public testing::TestWithParam<LocaleCase> {
  protected:
    void SetUp() override {
        // A default-constructed QLocale takes the default in force at that moment, so all three
        // settings are read before the first one is changed.
        savedDefault_ = QLocale();
        savedDisplay_ = vb::displayLocale();
        // With a null name setlocale only reports the current setting. The pointer it returns may
        // be overwritten by a later setlocale call, so the name is copied into a std::string.
        savedC_ = std::setlocale(LC_ALL, nullptr);
        QLocale::setDefault(QLocale(GetParam().language));
        vb::setDisplayLocale(QLocale(GetParam().language));
        test::useProcessLocale(GetParam().cLocale);
    }
    // Runs after a failed ASSERT in the test body as well, so a failing case does not pass its
    // locale on to the tests after it.
    void TearDown() override {
        std::setlocale(LC_ALL, savedC_.c_str());
        QLocale::setDefault(savedDefault_);
        vb::setDisplayLocale(savedDisplay_);
    }

  private:
    QLocale savedDefault_;
    QLocale savedDisplay_;
    std::string savedC_;
};

// Runs each TEST_P twice. Both QLocale languages write a decimal comma; the first run keeps the
// dot of the C library's "C" locale, while the second asks for a comma there too, which would show
// in code that formats or reads through C functions.
INSTANTIATE_TEST_SUITE_P(Locales, StoredText,
                         testing::Values(LocaleCase{"Indonesian", QLocale::Indonesian, "C"},
                                         LocaleCase{"GermanDecimalComma", QLocale::German, "de_DE.UTF-8"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Day and month are different and both below ten, so swapped parts or a lost leading zero show in
// the text: 05/03/2009 is neither 03/05/2009 nor 5/3/2009.
const QDate kDay(2009, 3, 5);

// Gives the number of the Error a join throws, or 0 when the join accepts the values. An exception
// of another type passes through and fails the test.
long errorOf(const QVariantList& values) {
    try {
        stored::join(values);
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

// Numbers are rounded to 15 significant digits and written without an exponent: 0.1 + 0.2 is
// slightly above 0.3 as a double but is written 0.3, and 1.5e-5 becomes 0.000015. The decimal mark
// is a dot under both locales.
TEST_P(StoredText, ItemsUseTheStableForms) {
    struct Case {
        QVariant value;
        QString text;
    };
    // Dates are day/month/year with the year padded to four digits (987 gives 0987) and left
    // longer when it needs five. A moment at midnight loses its time part, so it reads the same as
    // the plain date. Null values, typed or not, and invalid dates give an empty item.
    const Case cases[] = {
        {0.3, QStringLiteral("0.3")},
        {0.1 + 0.2, QStringLiteral("0.3")},
        {1.0 / 3, QStringLiteral("0.333333333333333")},
        {1500000.0, QStringLiteral("1500000")},
        {-0.5, QStringLiteral("-0.5")},
        {1e15, QStringLiteral("1000000000000000")},
        {1.5e-5, QStringLiteral("0.000015")},
        {1e-16, QStringLiteral("0.0000000000000001")},
        {-1.25e-20, QStringLiteral("-0.0000000000000000000125")},
        {2009, QStringLiteral("2009")},
        {kDay, QStringLiteral("05/03/2009")},
        {QDate(2026, 12, 31), QStringLiteral("31/12/2026")},
        {QDate(987, 1, 9), QStringLiteral("09/01/0987")},
        {QDate(1, 10, 1), QStringLiteral("01/10/0001")},
        {QDate(9999, 12, 31), QStringLiteral("31/12/9999")},
        {QDate(10000, 1, 1), QStringLiteral("01/01/10000")},
        {QDateTime(kDay, QTime(0, 0)), QStringLiteral("05/03/2009")},
        {QDateTime(kDay, QTime(9, 5, 0)), QStringLiteral("05/03/2009 09:05:00")},
        {QDateTime(kDay, QTime(14, 5, 9), Qt::UTC), QStringLiteral("05/03/2009 14:05:09")},
        {QStringLiteral("PT. Maju, Jaya"), QStringLiteral("PT. Maju, Jaya")},
        {QString(), QString()},
        {QVariant(), QString()},
        {QVariant(QMetaType::fromType<double>()), QString()},
        {vb::Empty(), QString()},
        {QDate(), QString()},
        {QDateTime(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(stored::itemText(c.value), c.text);
        // A join writes each item as itemText does (an amount the form
        // cannot hold aside, which a join refuses).
        if (c.value.typeId() != QMetaType::Double || std::fabs(c.value.toDouble()) < 1e15) {
            EXPECT_EQ(stored::join({c.value}), c.text);
        }
    }
}

// A list of n items has n - 1 separators, so three Nulls give two semicolons and Nulls keep their
// place. An empty list and a list of one Null both give the empty text, so the text alone cannot
// tell them apart.
TEST_P(StoredText, JoinPutsOneSeparatorBetweenItems) {
    struct Case {
        const char* name;
        QVariantList values;
        QString text;
    };
    // The whole numbers include INT_MIN, whose magnitude does not fit an int, so a writer that
    // negates it before widening would overflow. The 300-character text is followed by two more
    // items to show that what comes after a growth of the buffer still lands in the right place.
    const Case cases[] = {
        {"mixed", {QStringLiteral("a"), QVariant(), 1.5, kDay, 7}, QStringLiteral("a;;1.5;05/03/2009;7")},
        {"three Nulls", {QVariant(), QVariant(), QVariant()}, QStringLiteral(";;")},
        {"a Null number as a query gives it",
         {QVariant(QMetaType::fromType<double>()), 2.0},
         QStringLiteral(";2")},
        {"one field", {12.25}, QStringLiteral("12.25")},
        {"no field", {}, QString()},
        {"whole numbers",
         {INT_MIN, -7, 0, qlonglong(-999999999999999LL)},
         QStringLiteral("-2147483648;-7;0;-999999999999999")},
        {"a Null whole number", {QVariant(QMetaType::fromType<int>()), 3}, QStringLiteral(";3")},
        {"a text longer than the room first made for it",
         {QString(300, u'x'), QStringLiteral("Rp. é"), 2.5},
         QString(300, u'x') + QStringLiteral(";Rp. é;2.5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stored::join(c.values), c.text);
    }
}

// A semicolon inside an item would split it in two when read: "a;b" would count as two items and
// move those behind it by one. Line feed and carriage return are refused as well, the latter even
// when it stands alone at the end.
TEST_P(StoredText, RefusesValuesThatWouldShiftTheItems) {
    for (const QString& bad :
         {QStringLiteral("a;b"), QStringLiteral("line\nbreak"), QStringLiteral("cr\r")}) {
        SCOPED_TRACE(bad.toStdString());
        // The bad text stands between two good items, so the refusal has to come from the middle
        // of a list and covers the whole join.
        EXPECT_EQ(errorOf({QStringLiteral("ok"), bad, 1}), err::StoredTextInvalid);
    }
    // A single item is refused by itemText too, not just by join, and the error's description
    // quotes the offending text so that the user can find it.
    try {
        stored::itemText(QStringLiteral("Jl. Merdeka; No. 5"));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("Jl. Merdeka; No. 5"))) << e.what();
    }
}

// The form keeps 15 significant digits: an amount that needs more is
// refused, naming it, rather than stored rounded in an exponent.
TEST_P(StoredText, RefusesAmountsOfFifteenDigitsOrMore) {
    struct Case {
        QVariant value;
        QString text;  // empty: refused
    };
    // The limit is on the magnitude, not on the type: 999999999999999 passes as a double and as a
    // qlonglong, and one more is refused as either. 99999999999999.5 passes because 14 whole
    // digits and one decimal make exactly 15.
    const Case cases[] = {
        {999999999999999.0, QStringLiteral("999999999999999")},
        {-999999999999999.0, QStringLiteral("-999999999999999")},
        {99999999999999.5, QStringLiteral("99999999999999.5")},
        {1e15, QString()},
        {-1e15, QString()},
        {1000000000239999.0, QString()},
        {QVariant::fromValue<qlonglong>(1000000000000000LL), QString()},
        {QVariant::fromValue<qlonglong>(999999999999999LL), QStringLiteral("999999999999999")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        if (!c.text.isEmpty()) {
            EXPECT_EQ(stored::join({c.value}), c.text);
            continue;
        }
        // The good item in front shows that a join with one amount over the limit fails as a whole
        // instead of leaving that item out.
        EXPECT_EQ(errorOf({QStringLiteral("ok"), c.value}), err::StoredTextInvalid);
    }
    // The message shows the amount in full, with its thousands grouped by dots. Indonesian and
    // German both group that way, so one expected text serves both runs.
    try {
        stored::join({1000000000239999.0});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.description(),
                  QStringLiteral("Jumlah 1.000.000.000.239.999 Melebihi Batas Nilai Yang Dapat "
                                 "Disimpan (999.999.999.999.999), Data Tidak Disimpan"));
    }
}

// A single dot or comma is taken as the decimal mark. Text with both, or with two dots, could be a
// grouped number and is refused rather than guessed at: 1.234,5 gives no number.
TEST_P(StoredText, ReadsNumbersWithEitherDecimalSeparator) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // Blanks around the number are ignored and an exponent is accepted, though items are written
    // without one. A number too large for a double, 1E400, gives nullopt and not infinity.
    const Case cases[] = {
        {"0.3", 0.3},
        {"0,3", 0.3},
        {"-1500000", -1500000},
        {"1E+15", 1e15},
        {"1.5E-05", 1.5e-5},
        {" 2 ", 2},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.234,5", std::nullopt},
        {"1.234.567", std::nullopt},
        {"1E400", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(stored::parseNumber(QString::fromLatin1(c.text)), c.number);
    }
}

// Amounts of up to fifteen digits are read by a shorter way than longer
// numbers: each must still read as the nearest double, as the library's own
// reader finds it, with either separator and either sign.
TEST_P(StoredText, ShortNumbersReadAsTheNearestDouble) {
    // Every prefix of these patterns is tried with the point in every position, including the
    // front and none at all. The patterns cover the largest value, repeated digits, long runs of
    // zeros and leading zeros.
    const std::string patterns[] = {"999999999999999", "123456789012345", "100000000000001",
                                    "000000000000007", "333333333333333", "675000000000005",
                                    "500000000000000"};
    int checked = 0;
    for (const std::string& pattern : patterns) {
        for (std::size_t digits = 1; digits <= pattern.size(); ++digits) {
            for (std::size_t fraction = 0; fraction <= digits; ++fraction) {
                const std::string all = pattern.substr(0, digits);
                const std::string whole = all.substr(0, digits - fraction);
                std::string text = whole;
                // For the first three digits of 123456789012345 and a fraction of 2, whole is "1"
                // and the text becomes "1.23". With fraction equal to digits there is no whole
                // part and the text begins with the point, as in ".123".
                if (fraction) text.append(1, '.').append(all, digits - fraction);
                double expected = 0;
                // from_chars takes no notice of the locale, so it gives the same reference value
                // in both runs.
                std::from_chars(text.data(), text.data() + text.size(), expected);
                for (const char* sign : {"", "-"}) {
                    // This local has the name of the namespace, but stored::parseNumber below
                    // still finds the function, because a name before :: is looked up among
                    // namespaces and types only.
                    QString stored = QLatin1StringView(sign) + QString::fromStdString(text);
                    SCOPED_TRACE(stored.toStdString());
                    const double want = *sign ? -expected : expected;
                    EXPECT_EQ(stored::parseNumber(stored), want);
                    // replace changes the string in place, so the reading with a dot has to come
                    // before this line.
                    EXPECT_EQ(vb::CDbl(stored.replace(u'.', u',')), want);
                    ++checked;
                }
            }
        }
    }
    // Guards against loops that quietly check nothing. Each pattern gives 2 + 3 + ... + 16 = 135
    // texts, so seven patterns with two signs make 1890 checks.
    EXPECT_GT(checked, 1000);
    // The comparisons above hold for -0 against +0 as well, so the sign of a negative zero is
    // tested through its sign bit.
    EXPECT_TRUE(std::signbit(*stored::parseNumber(u"-0")));
    EXPECT_TRUE(std::signbit(vb::CDbl(QStringLiteral("-0.00"))));
}

TEST_P(StoredText, NumbersAndDatesSurviveTheRoundTrip) {
    // These values need at most 15 significant digits, so they come back exactly. 1e15 and -2.5e20
    // are among them because numberText, unlike join, has no limit on the amount.
    for (const double x : {1234567.89, 0.3, 33.33, 1e-7, -2.5e20, 62.0, 1e15}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(stored::parseNumber(stored::numberText(x)), x);
    }
    // Fifteen digits are kept, not seventeen: a third reads back as shown.
    EXPECT_EQ(stored::parseNumber(stored::numberText(1.0 / 3)), 0.333333333333333);
    // parseDate answers in UTC and QDateTime compares moments, so the value is made in UTC; in
    // local time the result would depend on the machine's time zone. It has no milliseconds, as
    // the text stops at seconds.
    const QDateTime t(kDay, QTime(23, 59, 58), Qt::UTC);
    EXPECT_EQ(stored::parseDate(stored::dateText(t)), t);
}

TEST_P(StoredText, AJoinTellsTheNumbersThatReadBackOtherwise) {
    // The last value is the largest double below 562949953421312 and needs more than 15 digits, so
    // its text rounds up to that whole number. 0.1 + 0.2, at index 7, is written 0.3 and reads
    // back as a slightly smaller double.
    const double values[] = {0,
                             -0.0,
                             1,
                             -7,
                             1500000,
                             999999999999999,
                             -999999999999999,
                             0.1 + 0.2,
                             1.0 / 3,
                             2.5,
                             -2.75,
                             1.5e-5,
                             1e-300,
                             123456789012345.6,
                             0.5e-323,
                             99999999999999.99,
                             562949953421311.9375};
    QVariantList all;
    for (const double x : values) all << x;
    // A text, a Null and an int follow the doubles; the check after the loop fails if the join
    // tells about one of them.
    all << QStringLiteral("a") << QVariant() << 3;
    std::vector<stored::NumberReadBack> told;
    const QString text = stored::join(all, told);
    EXPECT_EQ(text, stored::join(all));
    const QStringList items = text.split(u';');
    // Walks the told entries alongside the values. It works only when entries are in ascending
    // item order with at most one per item; otherwise the iterator gets stuck and does not reach
    // the end.
    auto next = told.cbegin();
    for (qsizetype i = 0; i < qsizetype(std::size(values)); ++i) {
        SCOPED_TRACE(items[i].toStdString());
        const auto read = stored::parseNumber(items[i]);
        ASSERT_TRUE(read.has_value());
        // Untold, the value itself; told, its digits' value. To the bit:
        // -0 and +0 are told apart.
        double back = values[i];
        if (next != told.cend() && next->item == i) back = (next++)->value;
        EXPECT_EQ(std::bit_cast<quint64>(back), std::bit_cast<quint64>(*read));
    }
    EXPECT_EQ(next, told.cend()) << "a told item that is not a number";
    stored::join({2.5}, told);
    EXPECT_EQ(told.size(), 1u) << "what an earlier join told is forgotten";
}

// A join that takes the unchanged items from the join before it writes what
// a join of its own values writes, and tells the same numbers.
TEST_P(StoredText, AJoinFromAnEarlierJoinWritesWhatAJoinOfItsOwnWrites) {
    // The list mixes types and holds two doubles that 15 digits cannot keep, at indexes 1 and 9,
    // so the told numbers have to be carried over or dropped along with their items.
    const QVariantList first = {1500000.0, 0.1 + 0.2, QStringLiteral("nama"), QVariant(), 7,
                                kDay,      -0.0,      qlonglong(12),          true,       1.0 / 3};
    struct Case {
        const char* name;
        std::function<void(QVariantList&)> change;
    };
    // Each change edits a copy of the first list. Some are hard to notice: -0.0 equals 0.0 under
    // ==, and the int 1500000 has the same text as the double it replaces. The swap moves a told
    // number from item 1 to item 0, and the longer text shifts the start of each item behind it.
    const Case cases[] = {
        {"nothing changed", [](QVariantList&) {}},
        {"an amount", [](QVariantList& v) { v[0] = 1500001.0; }},
        {"a fraction for a whole amount and back", [](QVariantList& v) { std::swap(v[0], v[1]); }},
        {"negative nought to nought", [](QVariantList& v) { v[6] = 0.0; }},
        {"an amount of another type", [](QVariantList& v) { v[0] = 1500000; }},
        {"a text, longer", [](QVariantList& v) { v[2] = QStringLiteral("nama yang lebih panjang"); }},
        {"a text to Null, Null to a text",
         [](QVariantList& v) {
             v[2] = QVariant();
             v[3] = QStringLiteral("x");
         }},
        {"a typed Null for Null", [](QVariantList& v) { v[3] = QVariant(QMetaType::fromType<double>()); }},
        {"the last item", [](QVariantList& v) { v[9] = 2.5; }},
        {"the truth and the date",
         [](QVariantList& v) {
             v[8] = false;
             v[5] = QDateTime(kDay, QTime(9, 5, 1));
         }},
        {"one item more", [](QVariantList& v) { v << 4.25; }},
        {"one item fewer", [](QVariantList& v) { v.removeLast(); }},
    };
    std::vector<stored::NumberReadBack> firstTold;
    std::vector<qsizetype> firstStarts;
    // The null pointer means there is no earlier join to copy from. The starts are character
    // offsets into the text: "1500000;0.3;nama" begins its items at 0, 8 and 12.
    const QString firstText = stored::join(first, firstTold, nullptr, firstStarts);
    ASSERT_EQ(firstText, stored::join(first));
    // The same join told by the notes of its values rather than the values.
    stored::JoinedValues firstNoted;
    std::vector<stored::NumberReadBack> notedTold;
    std::vector<qsizetype> notedStarts;
    ASSERT_EQ(stored::join(first, notedTold, nullptr, notedStarts, nullptr, &firstNoted), firstText);
    ASSERT_EQ(notedStarts, firstStarts);
    ASSERT_EQ(firstNoted.size(), first.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantList values = first;
        c.change(values);
        // The four parts must come from one and the same join, because the starts and the told
        // items are positions in exactly this text and list.
        const stored::JoinedBefore before{firstText, first, firstStarts, firstTold};
        std::vector<stored::NumberReadBack> told, wantTold;
        std::vector<qsizetype> starts;
        stored::CopiedItems copied;
        const QString text = stored::join(values, told, &before, starts, &copied);
        EXPECT_EQ(text, stored::join(values, wantTold));
        // Only an item whose value is the very value joined before is told
        // copied (what a keep noted of that value then holds for it), in
        // runs apart and in order.
        for (std::size_t r = 0; r < copied.size(); ++r) {
            const auto [from, to] = copied[r];
            // Both ends of a run are inclusive, and at least one item that was not copied must lie
            // between two runs. {0,0},{2,4} is accepted, while {0,0},{1,4} should have been the
            // single run {0,4}.
            EXPECT_TRUE(from <= to && (r == 0 || copied[r - 1].second + 1 < from)) << "runs apart, in order";
            for (qsizetype i = from; i <= to; ++i) {
                SCOPED_TRACE(i);
                // The list with one item more has an item at index 10 with no counterpart among
                // the first ten, so it can never be told as copied.
                ASSERT_LT(i, first.size());
                EXPECT_EQ(values[i].typeId(), first[i].typeId());
                // Compared by bits because == would let 0.0 pass as a copy of -0.0.
                if (values[i].typeId() == QMetaType::Double)
                    EXPECT_EQ(std::bit_cast<quint64>(values[i].toDouble()),
                              std::bit_cast<quint64>(first[i].toDouble()));
                else
                    EXPECT_EQ(values[i], first[i]);
            }
        }
        // Qt lists share their storage until one is written to, so the pointers are equal only
        // when the change left the list alone. All ten items must then form the one run {0,9}.
        if (values.constData() == first.constData()) {
            EXPECT_EQ(copied, stored::CopiedItems({{0, first.size() - 1}})) << "nothing changed: all copied";
        }
        ASSERT_EQ(told.size(), wantTold.size());
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(told[i].item, wantTold[i].item);
            EXPECT_EQ(std::bit_cast<quint64>(told[i].value), std::bit_cast<quint64>(wantTold[i].value));
        }
        // Each item begins where it is told to.
        const QStringList items = text.split(u';');
        // Splitting at semicolons gives exactly the joined items, since a join refuses a text that
        // contains one. The sizes are asserted first because the loop indexes starts by item.
        ASSERT_EQ(starts.size(), std::size_t(items.size()));
        for (qsizetype i = 0; i < items.size(); ++i)
            EXPECT_EQ(QStringView(text).mid(starts[std::size_t(i)], items[i].size()), items[i]);
        // Told by the notes, the join copies the same items and tells the
        // same.
        const stored::NotedBefore noted{firstText, firstNoted, firstStarts, firstTold};
        std::vector<stored::NumberReadBack> toldByNotes;
        std::vector<qsizetype> startsByNotes;
        stored::CopiedItems copiedByNotes;
        stored::JoinedValues notes;
        EXPECT_EQ(stored::join(values, toldByNotes, &noted, startsByNotes, &copiedByNotes, &notes), text);
        EXPECT_EQ(copiedByNotes, copied);
        EXPECT_EQ(startsByNotes, starts);
        ASSERT_EQ(toldByNotes.size(), told.size());
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(toldByNotes[i].item, told[i].item);
            EXPECT_EQ(std::bit_cast<quint64>(toldByNotes[i].value), std::bit_cast<quint64>(told[i].value));
        }
        // Notes come back for copied items as well as for newly written ones, so this join can
        // serve in turn as the earlier one for the next.
        EXPECT_EQ(notes.size(), values.size());
    }
}

// Dates and texts are taken from the join before when they are the same
// value, held anew or as it was; a moment written otherwise (another time
// spec, another second or millisecond) is written again.
TEST_P(StoredText, AJoinFromAnEarlierJoinTakesTheSameDatesAndTexts) {
    // This moment is in UTC and the next in local time, and the last item of the list is a
    // midnight whose text is the same as that of the plain date. Type and time spec therefore
    // count, not just the text.
    const QDateTime at(kDay, QTime(9, 5, 1), Qt::UTC);
    const QDateTime local(kDay, QTime(23, 59, 59), Qt::LocalTime);
    const QVariantList first = {kDay, at, local, QStringLiteral("nama"),
                                QDateTime(kDay, QTime(0, 0), Qt::UTC)};
    struct Case {
        const char* name;
        std::function<void(QVariantList&)> change;
        // The expected runs of copied indexes, both ends included. A change to item 1 of five
        // leaves {0,0} and {2,4}.
        stored::CopiedItems copied;
    };
    // Equal text is not enough for a copy: a millisecond more, or a date in place of its midnight,
    // writes the same characters yet counts as another value. In the first case the text is
    // rebuilt in a buffer of its own, so texts have to be compared by content and not by address.
    const Case cases[] = {
        {"each held anew",
         [&](QVariantList& v) {
             v[0] = QDate(2009, 3, 5);
             v[1] = QDateTime(QDate(2009, 3, 5), QTime(9, 5, 1), Qt::UTC);
             v[2] = QVariant(local);
             v[3] = QString(QStringLiteral("nama").constData());
         },
         {{0, 4}}},
        {"a day later", [](QVariantList& v) { v[0] = kDay.addDays(1); }, {{1, 4}}},
        {"a second later", [&](QVariantList& v) { v[1] = at.addSecs(1); }, {{0, 0}, {2, 4}}},
        {"a millisecond later", [&](QVariantList& v) { v[1] = at.addMSecs(1); }, {{0, 0}, {2, 4}}},
        {"the same moment in local time",
         [&](QVariantList& v) { v[1] = at.toLocalTime(); },
         {{0, 0}, {2, 4}}},
        {"the same day as a date and as a moment", [&](QVariantList& v) { v[4] = kDay; }, {{0, 3}}},
        {"a text of other letters", [](QVariantList& v) { v[3] = QStringLiteral("namb"); }, {{0, 2}, {4, 4}}},
    };
    std::vector<stored::NumberReadBack> firstTold;
    std::vector<qsizetype> firstStarts;
    stored::JoinedValues firstNoted;
    const QString firstText = stored::join(first, firstTold, nullptr, firstStarts, nullptr, &firstNoted);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantList values = first;
        c.change(values);
        const stored::JoinedBefore before{firstText, first, firstStarts, firstTold};
        std::vector<stored::NumberReadBack> told;
        std::vector<qsizetype> starts;
        stored::CopiedItems copied;
        EXPECT_EQ(stored::join(values, told, &before, starts, &copied), stored::join(values));
        EXPECT_EQ(copied, c.copied);
        // By the notes of the first values, and then of these: the notes a
        // join takes from the notes before it tell its own values.
        const stored::NotedBefore noted{firstText, firstNoted, firstStarts, firstTold};
        // Three joins follow one another, each told by the notes of the one before: from the first
        // values to the changed ones, back to the first, and to the changed ones again. The same
        // items differ in both directions, so each step must copy the same runs.
        stored::JoinedValues notes, again, third;
        std::vector<stored::NumberReadBack> toldAgain, toldThird;
        std::vector<qsizetype> startsAgain, startsThird;
        const QString text = stored::join(values, told, &noted, starts, &copied, &notes);
        EXPECT_EQ(text, stored::join(values));
        EXPECT_EQ(copied, c.copied);
        // Built only after the join above has filled text, notes, starts and told for the changed
        // values. The next join writes to other vectors, which keeps what it reads apart from what
        // it writes.
        const stored::NotedBefore last{text, notes, starts, told};
        EXPECT_EQ(stored::join(first, toldAgain, &last, startsAgain, &copied, &again), firstText);
        EXPECT_EQ(copied, c.copied) << "the way back copies the same items";
        const stored::NotedBefore back{firstText, again, startsAgain, toldAgain};
        EXPECT_EQ(stored::join(values, toldThird, &back, startsThird, &copied, &third), text);
        EXPECT_EQ(copied, c.copied);
    }
}

// Day and month need two digits and the year four, with slashes between. A time is optional, but
// when present it follows one space and needs its seconds; its hour may have one digit. A date
// alone reads as midnight, and a day the calendar lacks, such as 29/02/2009, is refused.
TEST_P(StoredText, ReadsDatesStrictly) {
    struct Case {
        const char* text;
        std::optional<QDateTime> date;
    };
    const Case cases[] = {
        {"05/03/2009", QDateTime(kDay, QTime(0, 0), Qt::UTC)},
        {"05/03/2009 14:05:09", QDateTime(kDay, QTime(14, 5, 9), Qt::UTC)},
        {"05/03/2009 9:05:00", QDateTime(kDay, QTime(9, 5, 0), Qt::UTC)},
        {"29/02/2008", QDateTime(QDate(2008, 2, 29), QTime(0, 0), Qt::UTC)},
        {"29/02/2009", std::nullopt},
        {"2009-03-05", std::nullopt},
        {"5/3/2009", std::nullopt},
        {"05/03/09", std::nullopt},
        {"05-03-2009", std::nullopt},
        {" 05/03/2009", std::nullopt},
        {"05/03/2009 24:00:00", std::nullopt},
        {"05/03/2009 14:05", std::nullopt},
        {"05/03/2009x14:05:09", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = stored::parseDate(QString::fromLatin1(c.text));
        EXPECT_EQ(got, c.date);
        if (got) {
            // Equality of two QDateTime values compares moments only, so on a machine running in
            // UTC a result in local time would pass the check above. The time spec is therefore
            // tested by itself.
            EXPECT_EQ(got->timeSpec(), Qt::UTC);
        }
    }
}

// Blanks around the number and a leading plus are accepted. A fraction is refused rather than
// rounded, and 2147483648, one past the largest qint32, gives nullopt instead of wrapping round.
TEST_P(StoredText, ReadsWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<qint32> number;
    };
    const Case cases[] = {
        {"2009", 2009},
        {"-5", -5},
        {"+7", 7},
        {" 12 ", 12},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(stored::parseInteger(QString::fromLatin1(c.text)), c.number);
    }
}

// Counting does not depend on the locale, so this test stands outside the fixture and runs once.
// The empty text counts as one item, although a join of no values gives the same text.
TEST(StoredTextItems, CountsOneMoreThanItsSeparatorsAtAnyLength) {
    // Lengths around the widths a counting loop takes at once, separators
    // at both ends and the other characters of a stored text between.
    for (const int length : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 1000}) {
        for (const int every : {1, 2, 3, 8}) {
            QString text;
            int separators = 0;
            for (int i = 0; i < length; ++i) {
                // Index 0 is a separator whenever there is any text. With length 9 and every 8
                // they stand at 0 and 8, which makes three items, the first and last of them
                // empty.
                const bool separator = i % every == 0;
                text += separator ? QChar(u';') : QChar(u'0' + i % 10);
                separators += separator;
            }
            EXPECT_EQ(stored::itemCount(text), separators + 1) << length << " every " << every;
        }
    }
    // Characters outside ASCII must not be taken for separators. The three semicolons make four
    // items, the last one empty.
    EXPECT_EQ(stored::itemCount(QStringLiteral("a;\u00e9;\u203a;")), 4);
}

}  // namespace
