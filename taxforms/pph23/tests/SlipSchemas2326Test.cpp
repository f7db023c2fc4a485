// The shipped schemas of the PPh 26 slip, the final PPh 23 slip and the
// bond-interest attachment: the item order that stored texts, the slip
// import, the export, the reporting file and the printouts rely on.

#include "FormSchema.h"
#include "SlipFixture2326.h"

using namespace slipfixture2326;

namespace {

// Reads the schemas by form code. names keeps the spelling of each field, while position and field
// ignore letter case, so the order tests below pin the exact names and the lookups do not.
class SlipSchemas2326Test : public SlipTest2326 {
  protected:
    QStringList names(const QString& form) {
        QStringList out;
        for (const mv::Field& f : FormSchema::fields(cn, form)) out << f.name;
        return out;
    }
    // Gives the position counted from 0. A missing name gives -1, which fails both the equality
    // checks and the checks for 0 or more.
    int position(const QString& form, const QString& name) {
        const QStringList all = names(form);
        for (int i = 0; i < all.size(); ++i)
            if (all[i].compare(name, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    mv::Field field(const QString& form, const QString& name) {
        for (const mv::Field& f : FormSchema::fields(cn, form))
            if (f.name.compare(name, Qt::CaseInsensitive) == 0) return f;
        // Records the failure without leaving the test, and the default field returned after it
        // lets the remaining cases still run.
        ADD_FAILURE() << "no field " << name.toStdString() << " in " << form.toStdString();
        return {};
    }
};

TEST_F(SlipSchemas2326Test, Pph26SlipHoldsItsFortyFiveItemsInOrder) {
    QStringList expected{"NPWP",       "NMWP",    "ALM",    "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE",
                         "TGL_POTONG", "NOBUKTI", "NPWPLT", "NMWPLT",   "ALMLT"};
    for (int line = 1; line <= 10; ++line) {
        const QString a = u'A' + QString::number(line);
        expected << a + u'2';
        if (line == 8 || line == 9) expected << a + u'3';
        expected << a + u'4' << a + u'5';
    }
    expected << QStringLiteral("JMLA5") << QStringLiteral("INVOICE");
    EXPECT_EQ(names(QStringLiteral("F113308")), expected);

    // The reporting file reads the ten gross cells at these positions.
    const int gross[] = {11, 14, 17, 20, 23, 26, 29, 32, 36, 40};
    for (int line = 1; line <= 10; ++line)
        EXPECT_EQ(position(QStringLiteral("F113308"), u'A' + QString::number(line) + u'2'), gross[line - 1])
            << line;
    // The PPh 26 printout reads these names, without regard to case.
    for (const char* name : {"TGL_POTONG", "NPWPLT", "NmWPLT", "AlmLT", "NoBukti", "INVOICE", "JMLA5"})
        EXPECT_GE(position(QStringLiteral("F113308"), QString::fromLatin1(name)), 0) << name;
}

// A stored text holds values without names, so a field put in the middle would make texts already
// stored read one item off.
TEST_F(SlipSchemas2326Test, FinalSlipHoldsItsFifteenItemsInOrder) {
    EXPECT_EQ(
        names(QStringLiteral("F113307")),
        (QStringList{"NPWP", "NmWP", "ALM", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "Tgl_Potong",
                     "NoBukti", "NPWPLT", "NmWPLT", "ALMLT", "JMLPHSL", "TARIFPHSL", "PPHDIPTG", "INVOICE"}));
}

// The order differs from the two slips: the payee's three items come before the period, and the
// number comes before the date.
TEST_F(SlipSchemas2326Test, AttachmentHoldsItsTwentySixItemsInOrder) {
    EXPECT_EQ(names(QStringLiteral("F113318")), (QStringList{"NPWP",       "NmWP",       "ALM",
                                                             "NPWPLT",     "NMWPLT",     "ALMLT",
                                                             "MS_PAJAK",   "TH_PAJAK",   "KD_PEMBETULAN_KE",
                                                             "NOBUKTIPTG", "Tgl_Potong", "OPTPPH",
                                                             "OPTPPHPS23", "e1",         "f1",
                                                             "g1",         "a1",         "b1",
                                                             "c1",         "d1",         "h1",
                                                             "i1",         "j2",         "k2",
                                                             "JML",        "INVOICE"}));
}

// Widths as the 2009 PPh 23 slip has them; periods and flags whole numbers,
// dates dates, every amount and rate a double.
TEST_F(SlipSchemas2326Test, TextWidthsAndKinds) {
    // The size counts for text fields alone. Rows of the other kinds carry a 0 there that is not
    // compared.
    const struct {
        const char* form;
        const char* field;
        mv::FieldType type;
        int size;
    } cases[] = {
        {"F113308", "NPWP", mv::FieldType::Text, 15},
        {"F113308", "NMWP", mv::FieldType::Text, 50},
        {"F113308", "ALM", mv::FieldType::Text, 255},
        {"F113308", "NPWPLT", mv::FieldType::Text, 15},
        {"F113308", "NMWPLT", mv::FieldType::Text, 50},
        {"F113308", "ALMLT", mv::FieldType::Text, 255},
        {"F113308", "NOBUKTI", mv::FieldType::Text, 30},
        {"F113308", "INVOICE", mv::FieldType::Text, 100},
        {"F113308", "TGL_POTONG", mv::FieldType::Date, 0},
        {"F113308", "MS_PAJAK", mv::FieldType::Integer, 0},
        {"F113308", "A83", mv::FieldType::Double, 0},
        {"F113308", "JMLA5", mv::FieldType::Double, 0},
        {"F113307", "NoBukti", mv::FieldType::Text, 30},
        {"F113307", "INVOICE", mv::FieldType::Text, 100},
        {"F113307", "NmWPLT", mv::FieldType::Text, 50},
        {"F113307", "TARIFPHSL", mv::FieldType::Double, 0},
        {"F113307", "Tgl_Potong", mv::FieldType::Date, 0},
        {"F113318", "NOBUKTIPTG", mv::FieldType::Text, 30},
        {"F113318", "a1", mv::FieldType::Text, 50},
        {"F113318", "c1", mv::FieldType::Text, 50},
        {"F113318", "INVOICE", mv::FieldType::Text, 100},
        {"F113318", "OPTPPH", mv::FieldType::Integer, 0},
        {"F113318", "OPTPPHPS23", mv::FieldType::Integer, 0},
        {"F113318", "KD_PEMBETULAN_KE", mv::FieldType::Integer, 0},
        {"F113318", "e1", mv::FieldType::Date, 0},
        {"F113318", "g1", mv::FieldType::Date, 0},
        {"F113318", "d1", mv::FieldType::Double, 0},
        {"F113318", "JML", mv::FieldType::Double, 0},
    };
    for (const auto& c : cases) {
        // Names the form and field in a failure, since all cases share the same two checks.
        SCOPED_TRACE(std::string(c.form) + " " + c.field);
        const mv::Field f = field(QString::fromLatin1(c.form), QString::fromLatin1(c.field));
        EXPECT_EQ(f.type, c.type);
        if (c.type == mv::FieldType::Text) {
            EXPECT_EQ(f.size, c.size);
        }
    }
}

}  // namespace
