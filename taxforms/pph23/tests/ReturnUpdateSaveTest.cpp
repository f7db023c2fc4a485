// PPh 23 slips saved, edited and deleted as their windows do it, with the
// real return updaters: the return, its count and the services list follow
// the stored slips on every path, and a failure anywhere leaves the store
// as it was.

#include <QHash>
#include <random>

#include "Family2326.h"
#include "ReturnUpdate2326.h"
#include "ReturnUpdateFixture.h"

using namespace slips23;
namespace ru = ReturnUpdate;

namespace {

// One period the tests run through. `older` picks the slip and return classes, the form names the
// stored rows are read under and the feed table; `name` is only printed in failure traces.
struct Path {
    const char* name;
    int month;
    int year;
    bool older;
};
// The four periods differ, so slips one path leaves stored never enter the sums of the next. Both
// non-older paths use the 2009 classes, but only May 2009 also passes the `year >= 2009` tests in
// `expectSums`.
const Path kPaths[] = {
    {"PMK", 5, 2009, false},
    {"2008", 11, 2008, false},
    {"older from April 2007", 4, 2007, true},
    {"older before April 2007", 3, 2007, true},
};

// A return line and the slip cells that feed it.
struct Feed {
    const char* slipGross;
    const char* slipTax;
    const char* retGross;
    const char* retTax;
};
// The 2009 layout splits the A63 and A73 lines of the older one into a and b parts, which makes
// six feeds here against four in the older table. A13 of 1000000 on one slip and 500000 on another
// must give B113 = 1500000.
const Feed kFeeds2009[] = {{"A13", "A16", "B113", "B116"},     {"A23", "A26", "B123", "B126"},
                           {"A63a", "A66a", "B173a", "B176a"}, {"A63b", "A66b", "B173b", "B176b"},
                           {"A73a", "A76a", "B183a", "B186a"}, {"A73b", "A76b", "B183b", "B186b"}};
const Feed kFeedsOlder[] = {{"A13", "A16", "B113", "B116"},
                            {"A23", "A26", "B123", "B126"},
                            {"A63", "A66", "B173", "B176"},
                            {"A73", "A76", "B183", "B186"}};
// A row is one service entry of a slip: its code, its gross and its tax. The code "00" stands for
// an unused entry.
const char* const kEntries[3][3] = {
    {"A8a2", "A8a3", "A8a6"}, {"A8b2", "A8b3", "A8b6"}, {"A8c2", "A8c3", "A8c6"}};

// Compares the stored return with sums taken afresh from the stored slips, so an updater that adds
// or subtracts a wrong difference shows up at the next check.
class ReturnUpdateSaveTest : public ReturnUpdateFixture {
  protected:
    // Has to run before the first slip of a path is saved, since a save whose return is missing is
    // refused.
    void setUp(const Path& p) {
        if (p.older)
            setUpFace<cf113203>(p.month, p.year);
        else
            setUpFace<cf113203_2009>(p.month, p.year);
    }

    // `newOlderSlip` takes no payee, so the older branch assigns it afterwards; both branches hand
    // back a slip not yet saved.
    std::unique_ptr<Slip2326> fresh(const Path& p, const QString& payee) {
        if (p.older) {
            auto s = newOlderSlip(p.month, p.year);
            s->aNPWPLT(payee);
            return s;
        }
        return newSlip(p.month, p.year, payee);
    }
    // Follows the order the fixture uses for a new slip: load, status, old values, compute. Here
    // the key carries the slip's own number instead of "-", and the second status flag is set
    // instead of the first.
    std::unique_ptr<Slip2326> opened(const Path& p, const QString& number) {
        if (!p.older) return open(p.month, p.year, number);
        auto s = std::make_unique<CF113306>();
        EXPECT_TRUE(s->pGetF113306(kNpwp, q("F113306"), q("03"), p.month, p.year, 0, number, q("114")));
        s->pAssignStatus(false, true, false);
        EXPECT_TRUE(s->pAssignOldValues());
        EXPECT_TRUE(s->pHitPjk(1));
        return s;
    }
    // Deletes by key through an object that was never loaded, inside `windowAction` like the
    // saves, and returns its result. A caller needs only the slip's number.
    bool deleted(const Path& p, const QString& number) {
        if (p.older) {
            CF113306 s;
            return windowAction([&] {
                return s.pDeleteF113306(kNpwp, q("F113306"), q("03"), p.month, p.year, 0, number, q("114"));
            });
        }
        CF113306_2009 s;
        return windowAction([&] {
            return s.pDeleteF113306_2009(kNpwp, q("F113306"), q("03"), p.month, p.year, 0, number, q("114"));
        });
    }
    // Hides the fixture's `set` that takes a map. The write goes through a local recordset, so it
    // counts on that recordset sharing its row with the slip. Nothing is recomputed here.
    static void set(Slip2326& s, const char* cell, const QVariant& v) {
        mv::Recordset rs = s.rs2326Form();
        rs.setValue(QString::fromLatin1(cell), v);
    }

    mv::Recordset ret(const Path& p) {
        return mv::test::stored(cn, {kNpwp, q("F113203"), p.month, p.year, 0, q("-")},
                                p.older ? q("F113203") : q("F113203_2009"));
    }
    // Leaves out the number "-", under which the return is stored and a new slip is started. The
    // query names no taxpayer and no correction, so the tests that call it must keep to correction
    // 0 of the one taxpayer.
    QStringList numbers(const Path& p) {
        QStringList out;
        mv::Recordset rs =
            cn.query(q("SELECT NOBUKTI FROM DS_FORM_INDUK WHERE KD_FORM = 'F113306' AND MS_PAJAK = ? "
                       "AND TH_PAJAK = ? AND NOBUKTI <> '-' ORDER BY rowid"),
                     {p.month, p.year});
        for (rs.moveFirst(); !rs.isEmpty() && !rs.eof(); rs.moveNext()) out << rs.value(0).toString();
        return out;
    }
    mv::Recordset slipRow(const Path& p, const QString& number) {
        return mv::test::stored(cn, {kNpwp, q("F113306"), p.month, p.year, 0, number},
                                p.older ? q("F113306") : q("F113306_2009"));
    }
    QString servicesList(const Path& p) {
        return mv::test::datForm(cn, {kNpwp, q("frmListJasa"), p.month, p.year, 0, q("-")});
    }

    using Kinds = QMap<QString, std::pair<double, double>>;
    // The kinds the return holds: the services list's slots, or its lines.
    Kinds storedKinds(const Path& p) {
        Kinds out;
        const QString list = servicesList(p);
        // A stored list has 8 leading items and then 37 slots of three: kind, gross, tax. Slot 1
        // is items 8 to 10 and slot 37 is items 116 to 118. Slots with zero gross are skipped, so
        // a freed slot doesn't count as a kind.
        if (!list.isEmpty()) {
            const QStringList items = list.split(u';');
            for (int i = 1; i <= 37; ++i) {
                const double gross = items.value(8 + 3 * (i - 1) + 1).toDouble();
                if (gross != 0)
                    out.insert(items.value(8 + 3 * (i - 1)),
                               {gross, items.value(8 + 3 * (i - 1) + 2).toDouble()});
            }
            return out;
        }
        // Without a list the kinds stand on the return's own three lines, for instance B19A1 for
        // the code, B19A3 for the gross and B19A6 for the tax.
        const mv::Recordset r = ret(p);
        for (const char* l : {"A", "B", "C"}) {
            const QString code = r.value(q("B19") + q(l) + q("1")).toString();
            if (code == u"00") continue;
            out.insert(code, {r.value(q("B19") + q(l) + q("3")).toDouble(),
                              r.value(q("B19") + q(l) + q("6")).toDouble()});
        }
        return out;
    }

    // Every return line, the no-NPWP parts, the count and the kinds against
    // the sums over the stored slips.
    void expectSums(const Path& p, const std::string& step) {
        SCOPED_TRACE(std::string(p.name) + ": " + step);
        const QStringList stored = numbers(p);
        const std::span<const Feed> feeds =
            p.older ? std::span<const Feed>(kFeedsOlder) : std::span<const Feed>(kFeeds2009);
        // The sums start at zero, so with no slips left the return's lines must read 0 too. The
        // comparisons below are exact, which works because the tests use whole amounts.
        std::vector<std::pair<double, double>> lines(feeds.size());
        double noNpwpA = 0, noNpwpB = 0;
        Kinds kinds;
        const QDate start(p.year, p.month, 1);
        for (const QString& n : stored) {
            const mv::Recordset s = slipRow(p, n);
            for (size_t i = 0; i < feeds.size(); ++i) {
                lines[i].first += s.value(q(feeds[i].slipGross)).toDouble();
                lines[i].second += s.value(q(feeds[i].slipTax)).toDouble();
            }
            // Payees whose number starts with nine zeros count as having no NPWP. Their A66a and
            // A66b taxes are summed a second time here, on top of their share in the ordinary
            // lines.
            if (!p.older && p.year >= 2009 && s.value(q("NPWPLT")).toString().startsWith(q("000000000"))) {
                noNpwpA += s.value(q("A66a")).toDouble();
                noNpwpB += s.value(q("A66b")).toDouble();
            }
            // A kind is the entry's code with a digit taken from the slip's date, so one code
            // under two digits makes two kinds. The same kind on several entries or slips adds up
            // in one place.
            const QString digit = ru::periodDigit(start, s.value(q("TGL_POTONG")));
            for (const auto& e : kEntries) {
                const QString code = s.value(q(e[0])).toString();
                if (code == u"00" || code.isEmpty()) continue;
                auto& k = kinds[code + digit];
                k.first += s.value(q(e[1])).toDouble();
                k.second += s.value(q(e[2])).toDouble();
            }
        }
        // Kinds whose gross isn't above zero are dropped, since `storedKinds` skips slots with
        // zero gross. `erase` returns the next iterator, so the loop steps on by itself only when
        // it keeps an item.
        for (auto it = kinds.begin(); it != kinds.end();)
            it = it->first > 0 ? std::next(it) : kinds.erase(it);
        const mv::Recordset r = ret(p);
        for (size_t i = 0; i < feeds.size(); ++i) {
            EXPECT_EQ(r.value(q(feeds[i].retGross)).toDouble(), lines[i].first) << feeds[i].retGross;
            EXPECT_EQ(r.value(q(feeds[i].retTax)).toDouble(), lines[i].second) << feeds[i].retTax;
        }
        if (!p.older && p.year >= 2009) {
            EXPECT_EQ(r.value(q("B176a2")).toDouble(), noNpwpA);
            EXPECT_EQ(r.value(q("B176b2")).toDouble(), noNpwpB);
        }
        // The count takes in every stored slip, also one whose amounts are all zero.
        EXPECT_EQ(r.value(q("C4")).toDouble(), stored.size());
        EXPECT_EQ(storedKinds(p), kinds);
        // The list must exist exactly when there are more than three kinds, as the return has
        // three lines for them. Going from four kinds to three must therefore remove the list and
        // put the kinds back on the lines.
        EXPECT_EQ(!servicesList(p).isEmpty(), kinds.size() > 3);
    }
};
// Every test here runs once for each locale, as amounts pass through text in the services list.
INSTANTIATE_TEST_SUITE_P(Locales, ReturnUpdateSaveTest, ::testing::ValuesIn(kLocales));

TEST_P(ReturnUpdateSaveTest, ASaveAndADeletionReachTheReturn) {
    for (const Path& p : kPaths) {
        SCOPED_TRACE(p.name);
        setUp(p);
        auto s = fresh(p, kPayee);
        set(*s, "A13", 1000000);
        set(*s, "A16", 150000);
        // The month makes the number differ from path to path: May gives 000105/PPH23 and November
        // 000111/PPH23.
        const QString number = q("%1/PPH23").arg(100 + p.month, 6, 10, QChar(u'0'));
        fillPayee(*s, number, QDate(p.year, p.month, 10));
        ASSERT_TRUE(windowAction([&] { return s->pUpdate(); }));
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
        EXPECT_EQ(ret(p).value(q("B113")).toDouble(), 1000000);
        EXPECT_EQ(ret(p).value(q("C4")).toDouble(), 1);
        ASSERT_TRUE(deleted(p, number));
        // Nothing was cleared since the save, so this covers the messages of both actions.
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
        EXPECT_EQ(ret(p).value(q("B113")).toDouble(), 0);
        EXPECT_EQ(ret(p).value(q("C4")).toDouble(), 0);
    }
}

TEST_P(ReturnUpdateSaveTest, AMissingReturnRefusesTheSaveAndLeavesTheProvisionalRow) {
    for (int corr : {0, 1}) {
        // The return row is gone; its list header stays.
        setUpReturn(3, 2009, corr);
        // Only the return of the correction under test is removed, which is why the refusal must
        // name that same correction.
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203' AND KD_PEMBETULAN_KE = ?"), {corr});
        auto s = newSlip(3, 2009, kPayee, corr);
        set(*s, "A13", 1000000);
        fillPayee(*s, q("000042/PPH23"), QDate(2009, 3, 10));
        // Taken once the slip is filled in, so it holds whatever starting the slip put in the
        // store; the refused save must leave that as it is too.
        const QStringList before = snapshot();
        messages->clear();
        EXPECT_FALSE(windowAction([&] { return s->pUpdate(); }));
        EXPECT_EQ(messages->texts(), QStringList{Family2326::missingReturnText(3, 2009, corr)});
        EXPECT_EQ(snapshot(), before);
    }
    // Pins the wording itself. The loop above compares with the result of the same function, so a
    // change in the text would pass there unnoticed.
    EXPECT_EQ(
        Family2326::missingReturnText(3, 2009, 1),
        q("SPT PPh Untuk Zuvu Pajak: 3/2009 & Pembetulan Ke: 1 Tidak Ada, Silahkan Tentukan Pilihan Lain"));
}

TEST_P(ReturnUpdateSaveTest, EveryStatementOfASaveAndADeletionFailedInTurn) {
    // Numbers run on over the paths: two of them share a tax year, in which
    // a number stands on one slip.
    int next = 42;
    for (const Path& p : kPaths) {
        SCOPED_TRACE(p.name);
        setUp(p);
        // Each call uses up a number, so the first is 000042/PPH23. The number of the swept slip
        // is kept in `n`, as its deletion needs the same one.
        const auto number = [&] { return q("%1/PPH23").arg(next++, 6, 10, QChar(u'0')); };
        // Four kinds, so that every save rewrites the services list.
        for (const char* code : {"01", "02", "03", "04"}) {
            auto s = fresh(p, kNoNpwp);
            set(*s, "A8a2", q(code));
            set(*s, "A8a3", 1000000);
            set(*s, "A8a6", 20000);
            fillPayee(*s, number(), QDate(p.year, p.month, 10));
            ASSERT_TRUE(windowAction([&] { return s->pUpdate(); }));
        }
        // Guards the sweeps below: with no list standing they would never reach the statements
        // that rewrite it.
        ASSERT_FALSE(servicesList(p).isEmpty());
        // The fifth kind keeps the list in place throughout: the save takes it from four kinds to
        // five and the deletion back to four, still above three.
        auto s = fresh(p, kNoNpwp);
        set(*s, "A8a2", q("05"));
        set(*s, "A8a3", 1000000);
        set(*s, "A8a6", 20000);
        set(*s, "A13", 500000);
        set(*s, "A16", 75000);
        const QString n = number();
        fillPayee(*s, n, QDate(p.year, p.month, 10));
        messages->clear();
        // The same slip object serves the whole sweep, so a failed save must leave it fit to be
        // saved again.
        const int saves = mv::test::sweepFaults(
            *messages, [this] { return snapshot(); },
            [&] { return windowAction([&] { return s->pUpdate(); }); });
        // A floor on the sweep's count, so that it can't pass by having failed next to nothing.
        EXPECT_GT(saves, 6);
        messages->clear();
        const int deletions = mv::test::sweepFaults(
            *messages, [this] { return snapshot(); }, [&] { return deleted(p, n); });
        EXPECT_GT(deletions, 6);
        // After the failures, the return must still agree with the slips that are stored.
        expectSums(p, "after the sweeps");
    }
}

TEST_P(ReturnUpdateSaveTest, TheReturnFollowsTheStoredSlips) {
    // The seed is fixed and `pick` uses a plain modulo, so the sequence is the same with any
    // standard library. Adding, dropping or moving a `pick` changes everything drawn after it, and
    // with that the counts checked at the end.
    std::mt19937 random(20090501);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* const codes[] = {"01", "02", "03", "04", "05", "06"};
    int next = 42;  // run on over the paths, as above
    for (const Path& p : kPaths) {
        setUp(p);
        std::vector<QString> live;
        const std::span<const Feed> feeds =
            p.older ? std::span<const Feed>(kFeedsOlder) : std::span<const Feed>(kFeeds2009);
        // Serves both new and edited slips, so it writes every cell, zeros and "00" included;
        // otherwise an edit would keep amounts from before. An edit may also switch the payee
        // between having an NPWP and not.
        const auto fill = [&](Slip2326& s) {
            for (const Feed& f : feeds) {
                const bool on = pick(3) == 0;
                // Whole amounts by design: a gross of 300000 gives a tax of 6000, 12000, 18000 or
                // 24000.
                const double gross = on ? 100000.0 * (1 + pick(50)) : 0;
                set(s, f.slipGross, gross);
                set(s, f.slipTax, on ? gross / 50 * (1 + pick(4)) : 0);
            }
            // Zero to three entries are used, filled from the first on. Codes are drawn
            // independently, so one slip may carry the same code twice.
            const int entries = pick(4);
            for (int e = 0; e < 3; ++e) {
                const bool on = e < entries;
                set(s, kEntries[e][0], on ? q(codes[pick(6)]) : q("00"));
                const double gross = on ? 50000.0 * (1 + pick(40)) : 0;
                set(s, kEntries[e][1], gross);
                set(s, kEntries[e][2], gross / 25);
            }
            s.aNPWPLT(pick(3) == 0 ? kNoNpwp : kPayee);
        };
        // In April 2007 the day is the 8th or the 9th, so an edit can move a slip's date and
        // `periodDigit` sees both days.
        const auto date = [&] {
            if (p.month == 4 && p.year == 2007) return QDate(2007, 4, 8 + pick(2));
            return QDate(p.year, p.month, 10);
        };
        // What the sequence went through: the list created, rewritten and
        // deleted, slots freed and taken again while it stood.
        int created = 0, rewritten = 0, removed = 0, freed = 0, refilled = 0;
        // Returns an empty vector when no list is stored: splitting an empty string gives one
        // item, short of the 119 that 8 + 3 * 37 makes.
        const auto grossBySlot = [&] {
            std::vector<double> out;
            const QStringList items = servicesList(p).split(u';');
            if (items.size() < 119) return out;
            for (int i = 1; i <= 37; ++i) out.push_back(items.value(8 + 3 * (i - 1) + 1).toDouble());
            return out;
        };
        // Waves: the period fills up to seven slips, then empties to one.
        bool growing = true;
        for (int step = 0; step < 120; ++step) {
            const std::vector<double> before = grossBySlot();
            if (growing && live.size() >= 7) growing = false;
            if (!growing && live.size() <= 1) growing = true;
            const int roll = pick(10);
            // 0 adds, 5 edits and 9 deletes. While growing the odds are 6, 3 and 1 in ten, while
            // shrinking 1, 3 and 6. An empty period always adds, because `pick(0)` would divide by
            // zero.
            const int action = live.empty() ? 0
                               : growing    ? (roll < 6   ? 0
                                               : roll < 9 ? 5
                                                          : 9)
                                            : (roll < 1   ? 0
                                               : roll < 4 ? 5
                                                          : 9);
            std::string what;
            if (action < 5) {
                auto s = fresh(p, kPayee);
                fill(*s);
                const QString n = q("%1/PPH23").arg(next++, 6, 10, QChar(u'0'));
                fillPayee(*s, n, date());
                ASSERT_TRUE(windowAction([&] { return s->pUpdate(); }))
                    << messages->texts().join(u'\n').toStdString();
                live.push_back(n);
                what = "add " + n.toStdString();
            } else if (action < 8) {
                const QString n = live[static_cast<size_t>(pick(static_cast<int>(live.size())))];
                auto s = opened(p, n);
                fill(*s);
                // The date and the cells are changed first and the slip computed again after them,
                // since `opened` computed it from the stored values.
                s->aTGL_POTONG(date());
                ASSERT_TRUE(s->pHitPjk(1));
                ASSERT_TRUE(windowAction([&] { return s->pUpdate(); }))
                    << messages->texts().join(u'\n').toStdString();
                what = "edit " + n.toStdString();
            } else {
                const size_t i = static_cast<size_t>(pick(static_cast<int>(live.size())));
                const QString n = live[i];
                ASSERT_TRUE(deleted(p, n)) << messages->texts().join(u'\n').toStdString();
                // The number is dropped only after the deletion has succeeded, so `live` keeps
                // matching the stored slips of the path.
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
                what = "delete " + n.toStdString();
            }
            expectSums(p, std::to_string(step) + " " + what);
            // Stops at the first wrong step, as later steps build on the same return and would
            // repeat the failure.
            if (HasFailure()) return;
            const std::vector<double> after = grossBySlot();
            created += before.empty() && !after.empty();
            removed += !before.empty() && after.empty();
            // Slots are compared only when the list stood both before and after the step, so
            // creating or removing it counts as neither freeing nor refilling. Refills are counted
            // in the first five slots only.
            if (!before.empty() && !after.empty()) {
                ++rewritten;
                for (size_t i = 0; i < 37; ++i) {
                    freed += before[i] > 0 && after[i] <= 0;
                    refilled += before[i] <= 0 && after[i] > 0 && i < 5;
                }
            }
        }
        SCOPED_TRACE(p.name);
        // These floors prove that the random steps really reached the list's changes. A new seed
        // or other odds can miss them with the updaters unchanged.
        EXPECT_GT(created, 1);
        EXPECT_GT(rewritten, 10);
        EXPECT_GT(removed, 1);
        // For March 2007 only the three counts above are required.
        if (!(p.month == 3 && p.year == 2007)) {
            EXPECT_GT(freed, 0);
            EXPECT_GT(refilled, 0);
        }
    }
}

}  // namespace
