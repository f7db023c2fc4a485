// A month of PPh 15 slips lived through at random, through the members the
// windows call (the slip's save, then its line in the chapter of its
// variant and the chapter's totals, as the slip window stores them): after
// every action the stored return and slip list equal their rebuild from
// the stored slips (the import's recompute), and every slip has its one
// list line. The return's rates are left out (lc::rateCells).

#include "Cells15.h"
#include "Family15.h"
#include "SlipFixture15.h"
#include "SlipImport15.h"
#include "mv/StoredText.h"
#include "mv/test/Lifecycle.h"

using namespace slipfixture15;
namespace lc = mv::test::lifecycle;

namespace {

class LifecycleTest : public SlipTest15 {
  protected:
    // A slip object with the number its window opened it under (none for a
    // new slip): the window's save replaces the line of that number.
    // The chapter of the slip's variant, as its window files the line: the
    // shipping slip withheld by another party (variant 4) in chapter 0.
    static int chapterOf(const mv::Recordset& rs) {
        const bool otherParty =
            rs.hasField(q("KD_PEMOTONG")) && rs.value(q("KD_PEMOTONG")).toInt() == kOtherPartyVariant;
        return otherParty ? Family15::kOtherPartyChapter : Family15::kSlipChapter;
    }
    static constexpr int kOtherPartyVariant = 4;

    template <class T>
    struct Held {
        std::unique_ptr<T> slip;
        std::optional<QString> openedUnder;
    };

    template <class T>
    static lc::Slip held(std::shared_ptr<Held<T>> h) {
        lc::Slip s;
        s.object = h;
        Held<T>* p = h.get();
        s.record = [p] { return p->slip->rs15Form(); };
        s.normalise = [p] { return p->slip->pHitPjk(1); };
        s.save = [p] {
            mv::ActionScope scope;
            if (!p->slip->pUpdate()) return false;
            const mv::Recordset rs = p->slip->rs15Form();
            const auto cell = [&rs](const char* name) { return rs.value(QString::fromLatin1(name)); };
            const int chapter = chapterOf(rs);
            const QString number = cell("NoBukti").toString();
            CD113209 list;
            const bool done =
                list.storeSlipLine(kNpwp, 3, 2009, 0, chapter, p->openedUnder.value_or(number),
                                   mv::stored::join({3, 2009}),
                                   mv::stored::join({cell("NPWPLT"), cell("NMWPLT"), cell("NoBukti"),
                                                     cell("JMLBRUTO"), cell("PPHDIPTG")}),
                                   p->openedUnder ? 1 : 0, number);
            if (!done || !scope.commit()) return false;
            // The object holds the slip as saved, under its number.
            p->openedUnder = number;
            return true;
        };
        // The class takes the saved slip again itself.
        s.again = [] { return true; };
        return s;
    }

    template <class T>
    lc::SlipKind kind(const char* form, const char* docKind, int variant,
                      bool (T::*del)(const QString&, const QString&, const QString&, int, int, int,
                                     const QString&, const QString&, int)) {
        lc::SlipKind k;
        k.form = q(form);
        k.rows = {{q("JMLBRUTO"), q("PPHDIPTG")}};
        // The airline slip keeps the counterparty's address in ALM.
        k.fixedCells = {{q("NMWPLT"), kPayeeName},
                        {std::is_same_v<T, cf113315> ? q("ALM") : q("ALMLT"), q("JL DERMAGA 3")}};
        k.start = [this, variant] {
            auto h = std::make_shared<Held<T>>();
            h->slip = start<T>(variant);
            return held<T>(h);
        };
        k.open = [this](const QString& n) {
            auto h = std::make_shared<Held<T>>();
            h->slip = open<T>(n);
            h->openedUnder = n;
            return held<T>(h);
        };
        // The list window deletes the slip of a line, in the line's chapter.
        k.remove = [this, form, docKind, del](const QString& n) {
            const QVariant listed = cn.scalar(
                q("SELECT COLLNO FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113209' AND MS_PAJAK = 3 AND "
                  "TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = ?"),
                {n});
            T slip;
            mv::ActionScope scope;
            return (slip.*del)(kNpwp, q(form), q(docKind), 3, 2009, 0, n, q("118"),
                               listed.isNull() ? Family15::kSlipChapter : listed.toInt()) &&
                   slip.pUpdAfterDelete(kNpwp, q(form), q(docKind), 3, 2009, 0, n, q("118")) &&
                   scope.commit();
        };
        return k;
    }

    lc::Family family() {
        lc::Family f;
        f.cn = cn;
        f.messages = [this] { return messages->texts().join(u'\n'); };
        f.period = {kNpwp, 3, 2009, 0};
        f.documents = {{q("F113205"), q("F113205")}, {q("D113209"), q("D113209")}};
        f.rebuild = [] { return SlipImport15::recompute(kNpwp, 3, 2009, 0); };
        f.derived = lc::rateCells(q("F113205"), Family15::cellsF113205());
        f.number = [](int n) { return QStringLiteral("%1/PPH15").arg(n, 6, 10, QChar(u'0')); };
        f.kinds = {kind<CF113313>("F113313", "02", 1, &CF113313::pDeleteF113313),
                   kind<CF113313>("F113313", "02", kOtherPartyVariant, &CF113313::pDeleteF113313),
                   kind<cf113315>("F113315", "04", 0, &cf113315::pDeleteF113315)};
        return f;
    }
};

INSTANTIATE_TEST_SUITE_P(Locale, LifecycleTest, ::testing::Values("id_ID"));

TEST_P(LifecycleTest, EveryActionLeavesTheReturnAndTheListAsTheirRebuild) {
    lc::Family f = family();
    lc::expectCleanRuns(f, {15u, 1515u, 20090305u});
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

}  // namespace
