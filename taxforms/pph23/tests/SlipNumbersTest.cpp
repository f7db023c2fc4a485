// Slip numbers of the PPh 23/26 return: a number stands on one slip of the
// PPh 23, final PPh 23 and PPh 26 forms per NPWP, tax year and correction,
// and the save itself holds to it, inside its action, whatever the window
// checked before its question: two programs saving one number at once store
// it once and the loser is told in the class's words. A new slip's rows are
// dated by the day its window passes.

#include <QProcess>

#include "CF113308.h"
#include "DocumentStore.h"
#include "SlipFixture23.h"
#include "mv/test/SecondProgram.h"

using namespace slips23;

namespace {

const QString k42 = QStringLiteral("000042/PPH23");

class SlipNumbersTest : public SlipTest23 {
  protected:
    SlipNumbersTest() { setUpReturn(3, 2009); }

    std::unique_ptr<CF113308> newPph26(int month, int year, const QDate& recorded) {
        auto slip = std::make_unique<CF113308>();
        EXPECT_TRUE(slip->pCreateF113308Hdr(kNpwp, q("F113308"), q("05"), month, year, 0, q("-"), q("114"),
                                            {}, kName, kAddress, recorded));
        EXPECT_TRUE(slip->pGetF113308(kNpwp, q("F113308"), q("05"), month, year, 0, q("-")));
        EXPECT_TRUE(slip->getTaxRate());
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    // A new slip of the form saved under the number, as its window saves it.
    bool saveNew(const QString& form, int month, int year, const QString& number) {
        if (form == u"F113308") {
            auto slip = newPph26(month, year, QDate(year, month, 10));
            slip->aNoBukti(number);
            slip->aNPWPLT(kPayee);
            slip->aNMWPLT(q("JOHN DOE"));
            slip->aALMLT(q("1 MAIN STREET, SINGAPORE"));
            slip->aTGL_POTONG(QDate(year, month, 10));
            slip->aA12(2000000.0);
            EXPECT_TRUE(slip->pHitPjk(1));
            return windowAction([&] { return slip->pUpdate(); });
        }
        auto slip = newSlip(month, year, kPayee);
        slip->aA73a(1000000.0);
        slip->aA75a(2);
        fillPayee(*slip, number, QDate(year, month, 10));
        return windowAction([&] { return slip->pUpdate(); });
    }
    QString datesOf(const QString& form, int month, const QString& number) {
        return cn
            .scalar(q("SELECT TGL_REKAM || '|' || TGL_UBAH FROM DS_FORM_INDUK WHERE KD_FORM = ? AND "
                      "MS_PAJAK = ? AND NOBUKTI = ?"),
                    {form, month, number})
            .toString();
    }
};
INSTANTIATE_TEST_SUITE_P(Locale, SlipNumbersTest, ::testing::Values("id_ID"));

struct Reuse {
    const char* first;
    const char* second;
    int month, year;
    bool refused;
};

TEST_P(SlipNumbersTest, ANumberStandsOnOneSlipOfTheThreeFormsPerYearAndCorrection) {
    setUpReturn(4, 2009);
    setUpReturn(3, 2010);
    const Reuse cases[] = {
        {"F113306", "F113308", 3, 2009, true},   // a PPh 26 slip under a PPh 23 slip's number
        {"F113308", "F113306", 3, 2009, true},   // and the other way round
        {"F113306", "F113306", 4, 2009, true},   // another month of the year
        {"F113306", "F113308", 3, 2010, false},  // another tax year
    };
    for (const Reuse& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second + " of " + std::to_string(c.year));
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM IN ('F113306', 'F113308')"));
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        ASSERT_TRUE(saveNew(q(c.first), 3, 2009, k42)) << messages->texts().join(u'\n').toStdString();
        messages->clear();
        const QStringList before = snapshot();
        EXPECT_EQ(saveNew(q(c.second), c.month, c.year, k42), !c.refused);
        if (c.refused) {
            EXPECT_EQ(messages->texts(), QStringList{DocumentStore::numberTakenText(k42)});
            // Nothing of the refused slip is stored but its provisional row.
            cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE NOBUKTI = '-' AND KD_FORM = ?"), {q(c.second)});
            EXPECT_EQ(snapshot(), before);
        } else {
            EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
        }
        messages->clear();
    }
}

TEST_P(SlipNumbersTest, ANewSlipIsDatedByTheDayItsWindowPasses) {
    // Today is 15/04/2009; the windows pass the day of their return context.
    auto pph26 = newPph26(3, 2009, QDate(2009, 3, 31));
    CF113306_2009 pph23;
    ASSERT_TRUE(pph23.pCreateF113306_2009Hdr(kNpwp, q("F113306"), q("03"), 3, 2009, 0, q("-"), q("114"),
                                             q("user"), kName, kAddress, QDate(2009, 3, 30)));
    CF113306 older;
    ASSERT_TRUE(older.pCreateF113306Hdr(kNpwp, q("F113306"), q("03"), 12, 2008, 0, q("-"), q("114"),
                                        q("user"), kName, kAddress, QDate(2008, 12, 29)));
    EXPECT_EQ(datesOf(q("F113308"), 3, q("-")), q("31/03/2009|31/03/2009"));
    EXPECT_EQ(datesOf(q("F113306"), 3, q("-")), q("30/03/2009|30/03/2009"));
    EXPECT_EQ(datesOf(q("F113306"), 12, q("-")), q("29/12/2008|29/12/2008"));
    // The saved slip keeps its provisional row's dates.
    pph26->aNoBukti(k42);
    pph26->aNPWPLT(kPayee);
    pph26->aNMWPLT(q("JOHN DOE"));
    pph26->aALMLT(q("1 MAIN STREET, SINGAPORE"));
    pph26->aTGL_POTONG(QDate(2009, 3, 10));
    pph26->aA12(2000000.0);
    ASSERT_TRUE(pph26->pHitPjk(1));
    ASSERT_TRUE(windowAction([&] { return pph26->pUpdate(); }))
        << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(datesOf(q("F113308"), 3, k42), q("31/03/2009|31/03/2009"));
}

// Two programs each run the window's steps (new slip, proposed number,
// number check) and then save at once, round after round.
class SlipNumberRace : public SlipNumbersTest {
  protected:
    static constexpr int kRounds = 30;

    void TearDown() override { mv::test::endAll({&first, &second}); }
    static QString nextLine(QProcess& p) { return mv::test::nextLine(p); }
    void send(const char* line) { mv::test::sendToAll({&first, &second}, line); }
    // The number after `number`, as the next proposal gives it.
    static QString following(const QString& number) {
        return q("%1/PPH23").arg(number.left(6).toInt() + 1, 6, 10, QLatin1Char('0'));
    }
    void race(const char* firstForm, const char* secondForm) {
        first.start(q(SLIP_NUMBER_SAVER), {q(firstForm), QString::number(kRounds)});
        second.start(q(SLIP_NUMBER_SAVER), {q(secondForm), QString::number(kRounds)});
        for (QProcess* p : {&first, &second}) ASSERT_TRUE(p->waitForStarted(10000));
        for (int n = 1; n <= kRounds; ++n) {
            send("load\n");
            QStringList proposed;
            for (QProcess* p : {&first, &second}) proposed << nextLine(*p);
            // Both propose, check and accept the same number.
            ASSERT_EQ(proposed[0], proposed[1]) << "round " << n;
            const QString number = proposed[0].section(u' ', 2);
            ASSERT_EQ(proposed[0], q("ready %1 %2").arg(n).arg(number));
            send("save\n");
            QStringList outcomes;
            for (QProcess* p : {&first, &second}) outcomes << nextLine(*p);
            outcomes.sort();  // the loser ("refused") before the winner ("saved")
            EXPECT_EQ(outcomes,
                      (QStringList{q("refused %1 %2 then saved %3")
                                       .arg(n)
                                       .arg(DocumentStore::numberTakenText(number), following(number)),
                                   q("saved %1 %2").arg(n).arg(number)}))
                << "round " << n;
        }
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM IN ('F113306', 'F113308') "
                          "AND NOBUKTI <> '-'")),
                  2 * kRounds);
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM (SELECT NOBUKTI FROM DS_FORM_INDUK WHERE KD_FORM IN "
                          "('F113306', 'F113307', 'F113308') GROUP BY NOBUKTI HAVING COUNT(*) > 1)")),
                  0);
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113205'")), 2 * kRounds);
    }

    QProcess first, second;
};
INSTANTIATE_TEST_SUITE_P(Locale, SlipNumberRace, ::testing::Values("id_ID"));

TEST_P(SlipNumberRace, TwoProgramsSavingPph23SlipsUnderOneProposedNumber) {
    race("23", "23");
}

TEST_P(SlipNumberRace, TwoProgramsSavingAPph23AndAPph26SlipUnderOneNumber) {
    race("23", "26");
}

}  // namespace
