/*
 * Checks how clsUtility puts amounts into words and takes a percentage of an amount. One table
 * drives the words in mode 1, a second test shows how mode 0 reads the same decimals, and errorOf
 * turns a thrown mv::Error into its number so that refusals can be compared in loops. The tests
 * share no state: each call works on an object made for that test.
 */
#include <gtest/gtest.h>

#include "clsUtility.h"
#include "mv/Error.h"

namespace {

struct WordsCase {
    const char* amount;
    // Compared exactly, including the one blank that ends each text.
    const char* words;
};

// Amounts as the stored number form writes them; iMode 1 as every caller passes.
const WordsCase kWords[] = {
    {"0", "Nol "},
    {"7", "Tujuh "},
    {"10", "Sepuluh "},
    {"11", "Sebelas "},
    {"15", "Lima Belas "},
    {"21", "Dua Puluh Satu "},
    {"100", "Seratus "},
    {"101", "Seratus Satu "},
    {"111", "Seratus Sebelas "},
    {"1000", "Seribu "},
    {"1500", "Seribu Lima Ratus "},
    {"2005", "Dua Ribu Lima "},
    {"1001000", "Satu Juta Seribu "},
    {"21000", "Dua Puluh Satu Ribu "},
    {"101000", "Seratus Satu Ribu "},
    {"12500000", "Dua Belas Juta Lima Ratus Ribu "},
    {"1000000000", "Satu Milyar "},
    {"250000000000000", "Dua Ratus Lima Puluh Triliun "},
    {"0.5", "Nol Koma Lima "},
    {"1.05", "Satu Koma Kosong Lima "},
    {" 7 ", "Tujuh "},
    // Fifteen digits, beyond what a 64-bit count of ten-thousandths could hold
    // with its sign.
    {"999999999999999",
     "Sembilan Ratus Sembilan Puluh Sembilan Triliun Sembilan Ratus Sembilan Puluh Sembilan Milyar "
     "Sembilan Ratus Sembilan Puluh Sembilan Juta Sembilan Ratus Sembilan Puluh Sembilan Ribu "
     "Sembilan Ratus Sembilan Puluh Sembilan "},
    {"922337203685478",
     "Sembilan Ratus Dua Puluh Dua Triliun Tiga Ratus Tiga Puluh Tujuh Milyar "
     "Dua Ratus Tiga Juta Enam Ratus Delapan Puluh Lima Ribu Empat Ratus Tujuh Puluh Delapan "},
    {"001000000000001", "Satu Triliun Satu "},
    {"123456789012345.67",
     "Seratus Dua Puluh Tiga Triliun Empat Ratus Lima Puluh Enam Milyar "
     "Tujuh Ratus Delapan Puluh Sembilan Juta Dua Belas Ribu Tiga Ratus Empat Puluh Lima "
     "Koma Enam Tujuh "},
    // A negative amount: the words of its absolute value after "Minus ".
    {"-1500", "Minus Seribu Lima Ratus "},
    {"-0.05", "Minus Nol Koma Kosong Lima "},
    {"-0", "Nol "},
    // With a second point only the first two pieces are read.
    {"1.500.000", "Satu Koma Lima Kosong Kosong "},
};

TEST(clsUtility, AmountsInWords) {
    clsUtility u;
    for (const auto& c : kWords)
        EXPECT_EQ(u.ToString(QString::fromLatin1(c.amount), 1), QString::fromLatin1(c.words)) << c.amount;
}

TEST(clsUtility, ModeZeroReadsTheDecimalsAsAWholeNumber) {
    clsUtility u;
    // Mode 0 takes the piece after the point as one number, so "05" is 5 and gives "Lima", where
    // mode 1 spells it digit by digit as "Kosong Lima". In the same way "500" gives "Lima Ratus",
    // and the third piece is dropped.
    EXPECT_EQ(u.ToString(QStringLiteral("1.05"), 0), QStringLiteral("Satu Koma Lima "));
    EXPECT_EQ(u.ToString(QStringLiteral("1.500.000"), 0), QStringLiteral("Satu Koma Lima Ratus "));
    EXPECT_EQ(u.ToString(QStringLiteral("12"), 0), QStringLiteral("Dua Belas "));
}

// The number of the error that the conversion throws, or 0 when it throws none. An exception of
// another type is not caught here and fails the test.
long errorOf(const char* amount, qint16 mode = 1) {
    try {
        clsUtility().ToString(QString::fromLatin1(amount), mode);
    } catch (const mv::Error& e) {
        return e.number();
    }
    return 0;
}

TEST(clsUtility, RefusesWhatIsNoNumberAndWhatIsTooLarge) {
    // Grouped display text and the decimal comma are not the stored form.
    for (const char* text : {"", " ", "-", "abc", "1,5", "12a", "1e3", "5.", ".5x", "5.x", "--5", "5.-3"}) {
        EXPECT_EQ(errorOf(text), mv::err::TypeMismatch) << '"' << text << '"';
        EXPECT_EQ(errorOf(text, 0), mv::err::TypeMismatch) << '"' << text << '"' << " mode 0";
    }
    // The limit lies between fifteen and sixteen digits: 999999999999999 still has its words in
    // the table, one more is refused. Neither a sign nor decimals change that.
    for (const char* text : {"1000000000000000", "-1000000000000000", "1000000000000000.5"})
        EXPECT_EQ(errorOf(text), mv::err::Overflow) << text;
    // In mode 0 the decimals are a whole number too, so they meet the same limit even though the
    // part before the point is only 1.
    EXPECT_EQ(errorOf("1.1000000000000000", 0), mv::err::Overflow);
}

TEST(clsUtility, PercentageOfAnAmount) {
    clsUtility u;
    // The second argument is a percentage: 1500000 * 15 / 100 = 225000. With false the fraction
    // stays; with true the result becomes a whole number.
    EXPECT_EQ(u.GetPPhValue(1500000, 15, false), 225000);
    EXPECT_EQ(u.GetPPhValue(25, 10, false), 2.5);
    EXPECT_EQ(u.GetPPhValue(25, 10, true), 2);  // halves to the even neighbour
    EXPECT_EQ(u.GetPPhValue(35, 10, true), 4);
    EXPECT_EQ(u.GetPPhValue(-25, 10, true), -2);
    try {
        // The result would be about 1e316, beyond the largest double of about 1.8e308, and must
        // end in an error rather than in infinity. The line after it is reached only when nothing
        // was thrown.
        u.GetPPhValue(1e308, 1e10, false);
        ADD_FAILURE() << "no overflow";
    } catch (const mv::Error& e) {
        EXPECT_EQ(e.number(), mv::err::Overflow);
    }
}

}  // namespace
