// The slip import of PPh 15 files: the headers of the period, the shipping
// and airline slips and the PPh 24 entries with their lines in the
// collection of their kind, the recomputation of the return and the slip
// list, and that a failure or a cancel leaves the store as it was.

#include <gtest/gtest.h>

#include "CD113209.h"
#include "CDPPhImbalanPelPenLN.h"
#include "CImporBP.h"
#include "SlipImport.h"
#include "SlipImportFixture.h"
#include "mv/ActionScope.h"

using namespace slipimporttest;
using Kind = SlipImport::Result::Kind;

namespace {

const QString kProfile = QStringLiteral("012345674123000;PT CONTOH;JL MERDEKA 1");

// A PPh 15 row as the screens hand it over: "0" in every number column, the
// other party, number and date, the given columns (counted from 1) set.
QStringList row15(const char* form, const char* number,
                  std::initializer_list<std::pair<int, const char*>> at = {}) {
    QStringList r(15, q("0"));
    r[0] = q(form);
    r[4] = kPayee;
    r[5] = q("PT KAPAL");
    r[6] = q("JL PELABUHAN 3");
    r[7] = q(number);
    r[8] = q("12/05/2009");
    r[9] = q("SINGAPURA");
    r[10] = q("1");
    r[14] = QString();
    for (const auto& [column, text] : at) r[column - 1] = q(text);
    return r;
}

class SlipImport15Test : public SlipImportTest {
  protected:
    SlipImport::Result import15(const QList<QStringList>& rows) {
        QList<SlipImport::Row> numbered;
        int line = 1;
        for (const QStringList& r : rows) numbered << SlipImport::Row{r, line++};
        return SlipImport::run(q("15"), {kNpwp, 5, 2009, 0}, numbered, CodeSets::Layout{});
    }
    QString text(const char* table, const char* form, const char* number = "-") {
        return cn
            .scalar(q("SELECT DAT_FORM FROM %1 WHERE KD_FORM = ? AND NOBUKTI = ? ORDER BY rowid LIMIT 1")
                        .arg(QLatin1StringView(table)),
                    {q(form), q(number)})
            .toString();
    }
    // "COLLNO SEQ DAT_FORM" of the slip list's line of a number.
    QString line(const char* number) {
        mv::Recordset rs = cn.query(
            q("SELECT COLLNO, SEQ, DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113209' AND NOBUKTI = ?"),
            {q(number)});
        if (rs.isEmpty()) return {};
        return rs.value(0).toString() + u' ' + rs.value(1).toString() + u' ' + rs.value(2).toString();
    }
    QString failure() { return messages->shown().isEmpty() ? QString() : messages->shown().last().text; }
};

}  // namespace

TEST_F(SlipImport15Test, TheHeaderBuildCreatesWhatThePeriodLacksOnce) {
    CImporBP imp;
    mv::ActionScope scope;
    ASSERT_TRUE(imp.pBuildSPTPPh15(kNpwp, 5, 2009, 0));
    EXPECT_EQ(text("DAT_SSP_PPh22", "DImblnPelPenLN"), kProfile + q(";5;2009;0;0;0"));
    EXPECT_EQ(text("DS_FORM_INDUK", "D113209"), kProfile + q(";5;2009;0;0;0;0;0;0;0;0"));
    EXPECT_EQ(text("DS_FORM_INDUK", "F113205"), kProfile + q(";5;2009;20/06/2009;20/06/2009;0"));
    EXPECT_EQ(
        cn.scalar(q("SELECT JENIS_DOKUMEN FROM DAT_SSP_PPh22 WHERE KD_FORM = 'DImblnPelPenLN'")).toString(),
        q("07"));
    EXPECT_EQ(cn.scalar(q("SELECT JENIS_DOKUMEN FROM DS_FORM_INDUK WHERE KD_FORM = 'D113209'")).toString(),
              q("06"));
    const QStringList before = store();
    ASSERT_TRUE(imp.pBuildSPTPPh15(kNpwp, 5, 2009, 0));
    EXPECT_EQ(store(), before);
    scope.rollback();
}

TEST_F(SlipImport15Test, EachSlipGoesToTheCollectionOfItsKind) {
    struct Case {
        const char* form;
        const char* code;
        int collection;
    };
    const Case cases[] = {{"F113313", "04", 0}, {"F113313", "4", 0}, {"F113313", "1", 1}, {"F113313", "3", 1},
                          {"F113314", "3", 0},  {"F113314", "2", 1}, {"F113315", "4", 1}};
    QList<QStringList> file;
    int n = 0;
    for (const Case& c : cases) {
        const QByteArray number = "S" + QByteArray::number(++n);
        file << row15(c.form, number.constData(), {{11, c.code}, {12, "100"}, {14, "2"}});
    }
    file << row15("PPh24", "7", {{12, "900"}, {13, "90"}, {14, "45"}});
    const auto r = import15(file);
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    EXPECT_EQ(r.stored, 8);
    n = 0;
    for (const Case& c : cases) {
        const QByteArray number = "S" + QByteArray::number(++n);
        SCOPED_TRACE(number.constData());
        EXPECT_EQ(line(number.constData()).left(1), QString::number(c.collection));
    }
    // The income code is stored as the number its window stores.
    EXPECT_EQ(text("DS_FORM_INDUK", "F113313", "S1").split(u';').value(10), q("4"));
    EXPECT_EQ(line("S3"), q("1 1 5;2009;1;987654324012000;PT KAPAL;S3;100;2"));
    // A PPh 24 entry keeps its own number; its line is numbered in
    // collection 2.
    EXPECT_EQ(text("DS_FORM_INDUK", "PPh24", "7"), q("5;2009;7;") + kProfile + q(";0;SINGAPURA;900;90;45;"));
    EXPECT_EQ(line("7"), q("2 1 5;2009;1;") + kProfile + q(";SINGAPURA;900;90;45"));
    EXPECT_EQ(
        text("DS_FORM_INDUK", "F113315", "S7"),
        q("012345674123000;PT CONTOH;987654324012000;PT KAPAL;JL PELABUHAN 3;5;2009;0;12/05/2009;S7;100;0;2;"
          "JL MERDEKA 1;"));

    const QStringList before = store();
    EXPECT_EQ(import15({row15("F113313", "S9", {{11, "x"}})}).kind, Kind::Failed);
    EXPECT_EQ(failure(), q("Kolom 11 Bukan Angka: \"x\" [F113313 S9] (Baris Ke: 1)"));
    EXPECT_EQ(store(), before);
}

TEST_F(SlipImport15Test, TheRecomputedReturnCountsSlipsAndEntries) {
    const auto r = import15({row15("F113313", "S1", {{11, "1"}, {12, "1000000"}, {13, "1,2"}, {14, "12000"}}),
                             row15("PPh24", "1", {{12, "500"}, {13, "50"}, {14, "25"}})});
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    const mv::Recordset ret = mv::test::stored(cn, {kNpwp, q("F113205"), 5, 2009, 0});
    EXPECT_DOUBLE_EQ(ret.value(q("B13")).toDouble(), 1000000);
    EXPECT_DOUBLE_EQ(ret.value(q("B14")).toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(ret.value(q("C4")).toDouble(), 2);
    const mv::Recordset list = mv::test::stored(cn, {kNpwp, q("D113209"), 5, 2009, 0});
    EXPECT_DOUBLE_EQ(list.value(q("I4B")).toDouble(), 1000000);
    EXPECT_DOUBLE_EQ(list.value(q("I5B")).toDouble(), 12000);
    EXPECT_DOUBLE_EQ(list.value(q("II5")).toDouble(), 25);
    // The same file again stores nothing.
    const QStringList before = store();
    const auto again =
        import15({row15("F113313", "S1", {{11, "1"}, {12, "1000000"}, {13, "1,2"}, {14, "12000"}})});
    ASSERT_EQ(again.kind, Kind::Landed);
    EXPECT_EQ(again.alreadyStored, 1);
    EXPECT_EQ(store(), before);
}

// The recount at the end of the import reads the stored documents and lines
// a page at a time. Over more than a page of each it sums every one: the
// return's rows and count, the slip list's chapters, and the self-paid list
// as the recount over its loaded lines stores it.
TEST_F(SlipImport15Test, TheRecountOverManyPagesSumsEveryDocumentAndLine) {
    constexpr int kEach = 505;
    const char* const forms[] = {"F113313", "F113314", "F113315", "PPh24", "FImblnPelPenLN"};
    QList<QStringList> file;
    double gross[5] = {}, tax[5] = {};
    for (int i = 0; i < kEach; ++i)
        for (int f = 0; f < 5; ++f) {
            QStringList r = row15(forms[f], "");
            r[7] =
                f == 3 ? QString::number(i + 1) : q("%1/PPH15").arg(f * 10000 + i, 6, 10, QLatin1Char('0'));
            r[11] = QString::number(1000 + i * 37 + f);
            r[13] = QString::number(10 + i % 17 + f);
            gross[f] += r[11].toDouble();
            tax[f] += r[13].toDouble();
            file << r;
        }
    const auto r = import15(file);
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    ASSERT_EQ(r.stored, 5 * kEach);
    const mv::Recordset ret = mv::test::stored(cn, {kNpwp, q("F113205"), 5, 2009, 0});
    EXPECT_DOUBLE_EQ(ret.value(q("B13")).toDouble(), gross[0]);
    EXPECT_DOUBLE_EQ(ret.value(q("B15")).toDouble(), tax[0]);
    EXPECT_DOUBLE_EQ(ret.value(q("B33")).toDouble(), gross[1]);
    EXPECT_DOUBLE_EQ(ret.value(q("B53")).toDouble(), gross[2]);
    EXPECT_DOUBLE_EQ(ret.value(q("B2C5")).toDouble(), tax[3]);
    EXPECT_DOUBLE_EQ(ret.value(q("B4a3")).toDouble(), gross[4]);
    EXPECT_DOUBLE_EQ(ret.value(q("C4")).toDouble(), 4 * kEach);
    const mv::Recordset list = mv::test::stored(cn, {kNpwp, q("D113209"), 5, 2009, 0});
    EXPECT_DOUBLE_EQ(list.value(q("II5")).toDouble(), tax[3]);
    const QStringList imported = store();
    {
        mv::ActionScope scope;
        CDPPhImbalanPelPenLN paid;
        ASSERT_TRUE(paid.pGetD113203(kNpwp, 5, q("2009"), q("0")) && paid.pPPhFinal(1) &&
                    paid.pUpdateInduk());
        ASSERT_TRUE(scope.commit());
    }
    EXPECT_EQ(store(), imported);
    EXPECT_EQ(text("DAT_SSP_PPh22", "DImblnPelPenLN"),
              kProfile + q(";5;2009;0;%1;%2").arg(gross[4], 0, 'f', 0).arg(tax[4], 0, 'f', 0));
    EXPECT_TRUE(messages->shown().isEmpty()) << failure().toStdString();
}

TEST_F(SlipImport15Test, ASelfPaidPaymentIsStoredOnceAndPointsAtItsLine) {
    const QStringList paid = row15("FImblnPelPenLN", "NTPP-1", {{12, "800"}, {14, "21"}, {15, "SSP"}});
    const auto r = import15({row15("FImblnPelPenLN", "NTPP-0", {{12, "1"}, {14, "1"}}), paid,
                             row15("F113313", "S1", {{12, "100"}, {14, "2"}})});
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    EXPECT_EQ(r.stored, 3);
    EXPECT_EQ(text("DAT_SSP_PPh22", "FImblnPelPenLN", "NTPP-1"),
              kProfile + q(";5;2009;0;12/05/2009;NTPP-1;2;800;21;SSP"));
    EXPECT_EQ(cn.scalar(q("SELECT SEQ || ' ' || DAT_FORM FROM LAMPIRAN_SSP_PPh22 WHERE NOBUKTI = 'NTPP-1'"))
                  .toString(),
              q("2 5;2009;2;800;21;NTPP-1;12/05/2009;SSP"));
    // The list totals its lines; the return counts the slip, not the
    // payments.
    EXPECT_EQ(text("DAT_SSP_PPh22", "DImblnPelPenLN"), kProfile + q(";5;2009;0;801;22"));
    EXPECT_DOUBLE_EQ(mv::test::stored(cn, {kNpwp, q("F113205"), 5, 2009, 0}).value(q("C4")).toDouble(), 1);

    // The same payment again stores nothing (a second entry and line would
    // count it twice).
    const QStringList before = store();
    const auto again = import15({paid});
    ASSERT_EQ(again.kind, Kind::Landed);
    EXPECT_EQ(again.alreadyStored, 1);
    EXPECT_EQ(store(), before);
}

namespace {

QList<QStringList> everyForm15() {
    return {row15("F113313", "A1", {{11, "4"}, {12, "10"}}), row15("F113314", "A2", {{12, "20"}}),
            row15("F113315", "A3", {{12, "30"}}), row15("PPh24", "4", {{12, "40"}}),
            row15("FImblnPelPenLN", "A5", {{12, "50"}})};
}

}  // namespace

TEST_F(SlipImport15Test, EveryFailureLeavesTheStoreAsItWas) {
    const QList<QStringList> file = everyForm15();
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [&] { return store(); }, [&] { return import15(file).kind == Kind::Landed; }),
              10);
}

TEST_F(SlipImport15Test, ACancelRollsEverythingBack) {
    const QList<QStringList> file = everyForm15();
    const QStringList before = store();
    for (qint64 at : {1, 2}) {
        SCOPED_TRACE(at);
        auto progress = std::make_shared<mv::ScriptedProgress>();
        progress->cancelAt(at);
        mv::setProgress(progress);
        EXPECT_EQ(import15(file).kind, Kind::Cancelled);
        EXPECT_EQ(store(), before);
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The slip class numbers a list line on past 32767 as the import does: no
// file or printout of the list holds the number in 16 bits. Only a number
// past what the list's schema holds is refused, on both paths alike, with
// one message that the period's list is full, and nothing is stored.
TEST_F(SlipImport15Test, ListLinesAreNumberedOnPast32767ByEveryPath) {
    const QString full = q("Daftar D113209 Masa Pajak 5/2009 Sudah Penuh");
    const struct {
        qint64 highest;    // the month's highest line number
        const char* next;  // nullptr: refused
    } cases[] = {{32766, "32767"}, {32767, "32768"}, {2147483646, "2147483647"}, {2147483647, nullptr}};
    for (const auto& c : cases) {
        for (const bool imported : {false, true}) {
            SCOPED_TRACE(std::to_string(c.highest) + (imported ? " import" : " class"));
            cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
            cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE NOBUKTI = 'S1'"));
            cn.execute(
                q("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, "
                  "SEQ, NOBUKTI, DAT_FORM) VALUES ('D113209', 5, 2009, 0, 1, ?, 'S0', ?)"),
                {c.highest, q("5;2009;%1;%2;PT KAPAL;S0;100;2").arg(c.highest).arg(kPayee)});
            messages->clear();
            const QStringList before = store();
            bool landed = false;
            if (imported) {
                landed = import15({row15("F113313", "S1", {{11, "1"}, {12, "100"}, {14, "2"}})}).kind ==
                         Kind::Landed;
            } else {
                mv::ActionScope scope;
                CD113209 list;
                landed = list.pCreateD113209Br(kNpwp, 5, 2009, 0, 1, q("S1"), q("5;2009"),
                                               kPayee + q(";PT KAPAL;S1;100;2"), 0, q("S1")) &&
                         scope.commit();
            }
            if (c.next) {
                EXPECT_TRUE(landed) << failure().toStdString();
                EXPECT_EQ(line("S1"), q("1 %1 5;2009;%1;%2;PT KAPAL;S1;100;2").arg(q(c.next), kPayee));
                EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
            } else {
                EXPECT_FALSE(landed);
                EXPECT_EQ(failure(), imported ? full + q(" [F113313 S1] (Baris Ke: 1)") : full);
                EXPECT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
                EXPECT_EQ(store(), before);
            }
        }
    }
}
