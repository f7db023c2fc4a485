// Each financial-income slip window in a period whose return has the older
// layout (10/2008): the slip saves into its list and into the older lines of
// the return, which keeps its 56 items.

#include <QDateEdit>
#include <functional>

#include "SlipWindowFixture4_2.h"

namespace {

using namespace windows4_2;
using mv::Answer;

// The base constructors have already set up the 03/2009 return, so the store holds two returns
// here. The shell's period is moved to 10/2008 because the windows opened later take their period
// from it.
class OlderPeriodSlipWindows : public SlipWindowTest {
  protected:
    OlderPeriodSlipWindows() {
        setPeriod(10, 2008);
        createReturn("F113204", 10, 2008);
    }
    // The shell outlives the test, so the variant left by the last case is put back to 0 for the
    // next one.
    ~OlderPeriodSlipWindows() override { shell().gJenisBP = 0; }

    // Loads the return from the store on each call, so a value read before a save can be compared
    // with one read after it.
    double returnCell(const char* name) {
        return mv::vb::CDbl(stored("F113204", 10, 2008).value(QString::fromLatin1(name)));
    }
    // The semicolons in the pattern make the number match as a whole item inside the line, and the
    // fixed period keeps lines of 03/2009 out of the count.
    int lines(const char* list, const QString& number) {
        return cn
            .scalar(
                QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND MS_PAJAK = 10 "
                               "AND TH_PAJAK = 2008 AND DAT_FORM LIKE ?"),
                {QString::fromLatin1(list), QStringLiteral("%;") + number + QStringLiteral(";%")})
            .toInt();
    }
    // The payee PT TEST, the number `typed` in box `number`, withheld on
    // 15/10/2008 as the picker `date` shows.
    void fillPayee(int number, int typed, const char* date) {
        type(npwp(), kPartner);
        type(box(number), QString::number(typed));
        auto* picker = child<QDateEdit>(QString::fromLatin1(date));
        picker->setDate(QDate(2008, 10, 15));
    }
};

TEST_F(OlderPeriodSlipWindows, EachSlipGoesIntoItsListAndTheOlderLinesOfTheReturn) {
    struct Case {
        const char* window;
        int variant;  // gJenisBP
        int number;
        const char* date;
        std::function<void()> amounts;
        const char *base, *tax;
        double baseValue, taxValue;
        QStringList lists;
    } cases[] = {
        {"frmF113309",
         0,
         0,
         "DTPicker3",
         [this] {
             type(box(4), QStringLiteral("MOBIL"));
             type(box(5), QStringLiteral("1000000"));
         },
         "B43",
         "B45",
         1000000,
         250000,
         {QStringLiteral("D113206")}},
        {"frmF113310",
         1,
         11,
         "DTPicker3",
         [this] { type(box(58), QStringLiteral("1000000")); },
         "B1a31",
         "B1a51",
         1000000,
         200000,
         {QStringLiteral("D113206")}},
        {"frmF113311",
         0,
         0,
         "DTPicker3",
         [this] { type(box(4), QStringLiteral("1000000")); },
         "B2a3",
         "B2a5",
         1000000,
         5000,
         {QStringLiteral("D113207"), QStringLiteral("D113208")}},
        {"frmF113317",
         0,
         0,
         "DTPicker4",
         [this] {
             type(box(4), QStringLiteral("OBLIGASI ABC"));
             // The figures give 1,000,000,000 x 10 % x 30 / 365 = 8,219,178 of interest plus
             // 1,000,000,000 - 980,000,000 = 20,000,000 of discount, together 28,219,178. The
             // expected tax is 20 % of that, 5,643,835.6, rounded to 5,643,836.
             type(box(5), QStringLiteral("1000000000"));
             type(box(6), QStringLiteral("SERI 1"));
             type(box(7), QStringLiteral("10"));
             type(box(8), QStringLiteral("980000000"));
             type(box(9), QStringLiteral("1000000000"));
             type(box(1), QStringLiteral("30"));
             type(box(16), QStringLiteral("365"));
             // Enter alone, because type() would empty the box first.
             QTest::keyClick(box(13), Qt::Key_Return);
         },
         "B33",
         "B35",
         28219178,
         5643836,
         {QStringLiteral("D113206")}},
    };
    // Raised before use, so the cases take 7 to 10. Typing 7 is expected to become "000007/PPH4";
    // each case needs its own number, since one already taken is refused.
    int typed = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const QString number = QStringLiteral("%1/PPH4").arg(++typed, 6, 10, QLatin1Char('0'));
        w.reset();
        shell().gJenisBP = c.variant;
        w = open(QString::fromLatin1(c.window));
        // All cases add to the same return, so the cells are read before the amounts go in and
        // only the increase is checked.
        const double base = returnCell(c.base), tax = returnCell(c.tax), slips = returnCell("C4");
        fillPayee(c.number, typed, c.date);
        c.amounts();
        messages->clear();
        save(Answer::Yes);
        EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
        EXPECT_EQ(storedItems(10, 2008), 56);
        EXPECT_EQ(returnCell(c.base), base + c.baseValue);
        EXPECT_EQ(returnCell(c.tax), tax + c.taxValue);
        EXPECT_EQ(returnCell("C4"), slips + 1);
        for (const QString& list : c.lists)
            EXPECT_EQ(lines(list.toLatin1().constData(), number), 1) << list.toStdString();
    }
}

}  // namespace
