// Two windows, or two programs, on the same slips: a save over a slip that
// changed or vanished after it was loaded is refused and writes nothing, and
// whatever lands keeps the list and the return equal to their rebuild from
// the stored slips.

#include <QProcess>
#include <QSet>

#include "CD113201.h"
#include "DocumentStore.h"
#include "SlipFixture21.h"
#include "mv/ActionScope.h"
#include "mv/test/Text.h"

using namespace fixture2126;

namespace {

using mv::test::q;

const QString kFirst = QStringLiteral("000001/PPH21");
const QString kSecond = QStringLiteral("000002/PPH21");

class ConcurrentEditTest : public SlipTest {
  protected:
    void SetUp() override {
        createReturn();
        useCounter(q("0"));
        saveNew(kFirst, 0, 4000000, 200000);
        saveNew(kSecond, 1, 3000000, 150000);
    }
    void saveNew(const QString& number, int kind, double gross, double tax) {
        saveSlip21(number, {{q("CMB1"), kind}, {q("B13"), gross}, {q("B16"), tax}});
    }
    static void change(CF113301& slip, double gross) {
        fill(slip.rs2126Form(), {{q("B13"), gross}, {q("B16"), gross / 20}});
        EXPECT_TRUE(slip.pHitPjk3302(1));
    }
    static bool save(CF113301& slip) {
        return windowAction([&] { return slip.pUpdate(); });
    }
    static bool remove(const QString& number) {
        mv::ActionScope scope;
        CF113301 slip;
        return slip.pDel(kNpwp, q("F113301"), q("02"), 3, 2009, 0, number, q("111")) && scope.commit();
    }
    static bool rebuild() {
        mv::ActionScope scope;
        CD113201 list;
        if (!list.pGetD113201(kNpwp, 3, 2009, 0)) return false;
        list.pHitDaftarAfterImpor();
        return list.pUpdate() && list.pUpdF113201(kNpwp, 3, 2009, 0) && scope.commit();
    }
    // The list and return totals equal their rebuild from the stored slips.
    void expectTotalsAsRebuilt() {
        const auto cells = returnCells();
        const auto totals = listTotals();
        ASSERT_TRUE(rebuild());
        EXPECT_EQ(returnCells(), cells);
        EXPECT_EQ(listTotals(), totals);
    }
};

enum class Race { EditEdit, EditDelete, DeleteEdit, SaveRebuild };
struct RaceCase {
    const char* name;
    Race race;
    bool firstLands;
};

class RaceTest : public ConcurrentEditTest, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(RaceTest, ALosingSaveIsRefusedAndTotalsStayThoseOfTheStoredSlips) {
    const RaceCase& c = GetParam();
    // The first window opens the slip; the other one acts meanwhile.
    auto first = openSlip(kFirst);
    switch (c.race) {
        case Race::EditEdit:
        case Race::DeleteEdit: {
            auto other = openSlip(kFirst);
            change(*other, 5000000);
            ASSERT_TRUE(save(*other));
            break;
        }
        case Race::EditDelete:
            ASSERT_TRUE(remove(kFirst));
            break;
        case Race::SaveRebuild:
            ASSERT_TRUE(rebuild());
            break;
    }
    const QStringList before = snapshot();
    bool landed = false;
    if (c.race == Race::DeleteEdit) {
        landed = remove(kFirst);  // the list window's deletion of the slip it shows
    } else {
        change(*first, 7000000);
        landed = save(*first);
    }
    EXPECT_EQ(landed, c.firstLands);
    if (!landed) {
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
    } else {
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'\n').toStdString();
    }
    expectTotalsAsRebuilt();
}

INSTANTIATE_TEST_SUITE_P(Races, RaceTest,
                         ::testing::Values(RaceCase{"EditEdit", Race::EditEdit, false},
                                           RaceCase{"EditDelete", Race::EditDelete, false},
                                           RaceCase{"DeleteEdit", Race::DeleteEdit, true},
                                           RaceCase{"SaveRebuild", Race::SaveRebuild, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The return and the list header are stored whole, from the text their
// object loaded: a second save over a header that another window or program
// stored meanwhile is refused and writes nothing.
enum class HeaderRace { ReturnReturn, ReturnRebuild, ListList };
struct HeaderCase {
    const char* name;
    HeaderRace race;
};

class HeaderRaceTest : public ConcurrentEditTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderRaceTest, TheSecondSaveOfAHeaderIsRefusedAndWritesNothing) {
    const HeaderCase& c = GetParam();
    // What the other side's save puts right: a slip count and a chapter
    // total that no longer match the stored slips and lines.
    if (c.race == HeaderRace::ReturnRebuild) setReturnCells({{q("C4"), 99}});
    if (c.race == HeaderRace::ListList) {
        CD113201 list;
        ASSERT_TRUE(list.pGetIndukD113201(kNpwp, 3, 2009, 0));
        fill(list.rs2126Form(), {{q("TOTA6"), 1.0}});
        ASSERT_TRUE(windowAction([&] { return list.pUpdate(); }));
    }

    CF113201 ret;
    CD113201 list;
    if (c.race == HeaderRace::ListList) {
        ASSERT_TRUE(list.pGetD113201(kNpwp, 3, 2009, 0));
    } else {
        ASSERT_TRUE(ret.pGetF113201(kNpwp, 3, 2009, 0));
    }

    // The other connection on the same file saves first.
    if (c.race == HeaderRace::ReturnReturn) {
        CF113201 other;
        ASSERT_TRUE(other.pGetF113201(kNpwp, 3, 2009, 0));
        fill(other.rs2126Form(), {{q("B14"), 2500000.0}, {q("B15"), 125000.0}});
        ASSERT_TRUE(other.pHitPjk(1));
        ASSERT_TRUE(windowAction([&] { return other.pUpdate(); }));
    } else {
        ASSERT_TRUE(rebuild());
    }
    const QStringList before = snapshot();
    ASSERT_TRUE(messages->shown().isEmpty());

    bool landed = true;
    if (c.race == HeaderRace::ListList) {
        list.pHitDaftarAfterImpor();
        landed = windowAction([&] { return list.pUpdate(); });
    } else {
        fill(ret.rs2126Form(), {{q("B34"), 700000.0}, {q("B35"), 35000.0}});
        ASSERT_TRUE(ret.pHitPjk(1));
        landed = windowAction([&] { return ret.pUpdate(); });
    }
    EXPECT_FALSE(landed);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
    messages->clear();
    expectTotalsAsRebuilt();
    if (c.race == HeaderRace::ReturnReturn) {
        EXPECT_EQ(cell(q("F113201"), q("B14")), 2500000.0);
    }
}

INSTANTIATE_TEST_SUITE_P(HeaderRaces, HeaderRaceTest,
                         ::testing::Values(HeaderCase{"ReturnReturn", HeaderRace::ReturnReturn},
                                           HeaderCase{"ReturnRebuild", HeaderRace::ReturnRebuild},
                                           HeaderCase{"ListList", HeaderRace::ListList}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConcurrentEditTest, AHeaderSavedTwiceByItsOwnObjectIsNeverRefused) {
    // Each save leaves the object holding what it stored.
    CF113201 ret;
    ASSERT_TRUE(ret.pGetF113201(kNpwp, 3, 2009, 0));
    for (double gross : {1000000.0, 2000000.0}) {
        fill(ret.rs2126Form(), {{q("B14"), gross}});
        ASSERT_TRUE(ret.pHitPjk(1));
        EXPECT_TRUE(windowAction([&] { return ret.pUpdate(); }));
    }
    CD113201 list;
    ASSERT_TRUE(list.pGetIndukD113201(kNpwp, 3, 2009, 0));
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(windowAction([&] { return list.pUpdate(); }));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(cell(q("F113201"), q("B14")), 2000000.0);
}

TEST_F(ConcurrentEditTest, TwoWindowsEnterNewSlipsOfOnePeriodAtOnce) {
    // The first holds the period's provisional row; the second's slip is
    // held in memory. Neither takes the other's over.
    auto first = newSlip();
    auto second = newSlip();
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NOBUKTI = 'TempleteKodeNoBukti'")), 1);
    fill(second->rs2126Form(), {{q("NoBukti"), q("000010/PPH21")}, {q("B13"), 1000000.0}});
    ASSERT_TRUE(second->pHitPjk3302(1));
    ASSERT_TRUE(save(*second));
    fill(first->rs2126Form(), {{q("NoBukti"), q("000011/PPH21")}, {q("B13"), 2000000.0}});
    ASSERT_TRUE(first->pHitPjk3302(1));
    ASSERT_TRUE(save(*first));
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NOBUKTI = 'TempleteKodeNoBukti'")), 0);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301'")), 4);
    EXPECT_EQ(returnCells()[q("C4")], 4);
    expectTotalsAsRebuilt();

    // A window giving up its new slip leaves the other's provisional row.
    auto holder = newSlip();
    {
        CF113301 other;
        ASSERT_TRUE(other.pCreateF113301Hdr(kNpwp, kName, 3, 2009, kProvisional, 0, kAddress));
        EXPECT_TRUE(other.pDelF113301(kNpwp, 3, 2009, 0, kProvisional));
    }
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NOBUKTI = 'TempleteKodeNoBukti'")), 1);
    // Once its window is gone, the row is a leftover the next start clears.
    holder.reset();
    auto next = newSlip();
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NOBUKTI = 'TempleteKodeNoBukti'")), 1);
}

TEST_F(ConcurrentEditTest, TwoProgramsSavingSlipsOfOnePeriodAtOnceLoseNone) {
    QProcess odd, even;
    odd.start(QStringLiteral(SLIP_WRITER), {q("11"), q("25"), q("2")});
    even.start(QStringLiteral(SLIP_WRITER), {q("12"), q("25"), q("2")});
    QSet<QString> saved;
    for (QProcess* p : {&odd, &even}) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0);
        for (const QString& line : QString::fromUtf8(p->readAllStandardOutput()).split(u'\n'))
            if (line.startsWith(q("saved "))) saved.insert(line.mid(6));
    }
    EXPECT_EQ(saved.size(), 50);
    QSet<QString> stored;
    mv::Cursor rows = cn.cursor(
        q("SELECT NOBUKTI FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301' AND NOBUKTI > ?"), {kSecond});
    while (rows.next()) stored.insert(rows.value(0).toString());
    stored.remove(kProvisional);
    EXPECT_EQ(stored, saved);
    EXPECT_EQ(returnCells()[q("C4")], 2 + saved.size());
    expectTotalsAsRebuilt();
}

}  // namespace
