// What a PPh 22 collection slip's save or deletion refuses, each with one
// message and nothing written; the provisional start; the slip numbers; the
// fault sweeps of the three classes' saves and deletions.

#include "DocumentStore.h"
#include "SlipFixture22.h"
#include "SlipRules.h"
#include "mv/Vb.h"

using namespace fixture22;

namespace {

// The number that follows the fixture's counter of 000041.
const QString kNumber = QStringLiteral("000042/PPH22");

// Adds one import slip that is complete and ready to save, so a test has to spoil just the one
// thing it is about.
class SlipRefusals22Test : public Slip22Fixture {
  protected:
    std::unique_ptr<CF113303> filled(const QString& name = kPartyName) {
        auto slip = newImport();
        party(*slip, kNumber, name);
        slip->aTGL_POTONG(kSlipDate);
        // 1,000,000 at 2.5 percent gives 25,000; both are put in directly, so the totals checked
        // later do not hang on the computing setters.
        cells(*slip, {{q("B3a3"), 1000000.0}, {q("B3a5"), 25000.0}});
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
};

// Each case spoils either the slip or the stored rows after the slip was loaded, then expects one
// message and unchanged tables. Where the message is left empty, its wording is not checked.
TEST_F(SlipRefusals22Test, ASaveThatCannotLandWritesNothing) {
    const struct {
        const char* name;
        std::function<void(const mv::Connection&, CF113303&)> prepare;
        QString message;
    } cases[] = {
        {"neither add nor edit",
         [](const mv::Connection&, CF113303& s) { s.pAssignStatus(false, false, false); },
         q("Status Data Belum Ditentukan, Data Tidak Disimpan")},
        {"no number", [](const mv::Connection&, CF113303& s) { s.aNoBukti(q("-")); },
         q("Nomor Bukti Potong Belum Diisi")},
        {"an empty number", [](const mv::Connection&, CF113303& s) { s.aNoBukti(q(" ")); },
         q("Nomor Bukti Potong Belum Diisi")},
        {"no list header",
         [](const mv::Connection& t, CF113303&) {
             // The list header the slip's line and totals belong to is gone by the time of the
             // save.
             t.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'D113204'"));
         },
         cd113204::noHeaderText(3, 2009, 0)},
        {"no return",
         [](const mv::Connection& t, CF113303&) {
             t.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113202'"));
         },
         {}},
        {"a name with a separator", [](const mv::Connection&, CF113303& s) { s.aNMWPLT(q("PT A;B")); }, {}},
        {"an address with a line break",
         [](const mv::Connection&, CF113303& s) { s.aALMLT(q("JL A\nNO 2")); },
         {}},
        {"a row changed since the load",
         [](const mv::Connection& t, CF113303&) {
             // One more separator at the end makes the stored text differ from the one the slip
             // was loaded with, as a change by someone else would.
             t.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = DAT_FORM || ';' WHERE KD_FORM = 'F113303'"));
         },
         DocumentStore::changedByOtherText()},
        {"a row gone since the load",
         [](const mv::Connection& t, CF113303&) {
             t.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113303'"));
         },
         DocumentStore::changedByOtherText()},
    };
    for (const auto& c : cases) {
        // Some cases delete the list header or the return, so each case starts from a newly set up
        // period.
        clearFamily();
        ASSERT_TRUE(setUp(3, 2009));
        auto slip = filled();
        c.prepare(cn, *slip);
        // Taken after prepare, because its own changes to the tables must not count as written by
        // the save.
        const QStringList before = state();
        messages->clear();
        EXPECT_FALSE(save(*slip)) << c.name;
        // Fatal, because the message is read by index below.
        ASSERT_EQ(messages->texts().size(), 1) << c.name << told().toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(messages->texts()[0], c.message) << c.name;
        }
        EXPECT_EQ(state(), before) << c.name;
    }
}

// The status is set but pAssignOldValues is left out, which is why newImport is not used. The
// refusal has the same text as a slip without a status.
TEST_F(SlipRefusals22Test, ASaveWithoutOldValuesIsRefused) {
    auto slip = std::make_unique<CF113303>();
    ASSERT_TRUE(slip->pCreateF113303Hdr(kNpwp, q("F113303"), q("02"), 3, 2009, 0, q("-"), q("112"), kName,
                                        kAddress, QDate(2009, 4, 1)));
    ASSERT_TRUE(slip->pGetF113303(kNpwp, q("F113303"), q("02"), 3, 2009, 0, q("-"), q("112")));
    slip->pAssignStatus(true, false, false);
    party(*slip, kNumber);
    ASSERT_TRUE(slip->pHitPjk(1));
    const QStringList before = state();
    EXPECT_FALSE(save(*slip));
    EXPECT_EQ(messages->texts(), QStringList{q("Status Data Belum Ditentukan, Data Tidak Disimpan")});
    EXPECT_EQ(state(), before);
}

TEST_F(SlipRefusals22Test, DeletingANumberThatIsNotStored) {
    ASSERT_TRUE(saveImport(kNumber, 1000000, 25000));
    // The list gets a line for 000099/PPH22, but no slip is stored under that number. The deletion
    // looks for the slip, refuses, and leaves the stray line and the totals alone.
    addLine(q("DS_FORM_LAMPIRAN"), q("D113204"), 9, q("000099/PPH22"), q("3;2009;9;;;;000099/PPH22;;0;0"), 3,
            2009);
    const QStringList before = state();
    messages->clear();
    EXPECT_FALSE(deleteImport(q("000099/PPH22")));
    EXPECT_EQ(messages->texts(),
              QStringList{q("Bukti Pemungutan PPh Pasal 22 Nomor 000099/PPH22 Tidak Ditemukan")});
    EXPECT_EQ(state(), before);
}

// A provisional slip with amounts is already stored when a new one starts. Its 700,000 must not
// reach the new slip, neither as a cell nor as an old value.
TEST_F(SlipRefusals22Test, ALeftoverProvisionalSlipIsClearedNotReused) {
    addDocument(q("F113303"), q("02"), q("-"),
                textOf(q("F113303"), {{q("npwp"), kNpwp},
                                      {q("MS_PAJAK"), 3},
                                      {q("TH_PAJAK"), 2009},
                                      {q("KD_PEMBETULAN_KE"), 0},
                                      {q("NoBukti"), q("-")},
                                      {q("B3a3"), 700000.0},
                                      {q("B3a5"), 17500.0},
                                      {q("JmlB5"), 17500.0}}),
                3, 2009);
    auto slip = filled();
    EXPECT_EQ(slipRows(q("F113303")), 1);
    // The new provisional text ends after NoBukti: six head fields, the date and the number make
    // eight.
    EXPECT_EQ(mv::test::datForm(cn, {kNpwp, q("F113303"), 3, 2009, 0, q("-")}).split(u';').size(), 8);
    // With an old value of 700,000 the save could book the difference of 300,000; at 0 the list
    // and the return both receive the full 1,000,000.
    EXPECT_EQ(slip->oldValue("B3a3"), 0);
    ASSERT_TRUE(save(*slip)) << told().toStdString();
    EXPECT_EQ(listTotal("TotObjPPh22"), 1000000);
    EXPECT_EQ(returnCell("B4a3"), 1000000);
    EXPECT_EQ(slipRows(q("F113303")), 1);
}

// Here the first slip object is still alive when the second starts, so its provisional row is kept
// instead of cleared.
TEST_F(SlipRefusals22Test, AProvisionalSlipAnotherObjectHoldsStays) {
    auto held = newImport();
    const QString text = mv::test::datForm(cn, {kNpwp, q("F113303"), 3, 2009, 0, q("-")});
    // Changes the held record in memory only; the stored text must still be the one read before.
    cells(*held, {{q("B3a3"), 5.0}});
    auto other = filled();
    EXPECT_EQ(slipRows(q("F113303")), 1);
    EXPECT_EQ(mv::test::datForm(cn, {kNpwp, q("F113303"), 3, 2009, 0, q("-")}), text);
    ASSERT_TRUE(save(*other)) << told().toStdString();
    // The saved slip gets a row of its own beside the provisional one, and the list total takes in
    // only the saved slip.
    EXPECT_EQ(slipRows(q("F113303")), 2);
    EXPECT_EQ(listTotal("TotObjPPh22"), 1000000);
}

// ---------------------------------------------------------------------------
// Numbers

TEST_F(SlipRefusals22Test, TheNextNumberRunsOverTheThreeSlipForms) {
    // The search starts one above the counter and skips numbers in use. With the counter at 41 and
    // 42 and 43 taken, the proposal is 44; a stored 45 further up does not matter. Case in the
    // suffix is ignored, another suffix does not count, and numbers are padded to six digits but
    // may grow to seven.
    const struct {
        const char* name;
        std::optional<int> counter;
        QList<QPair<const char*, const char*>> stored;  // form, number
        const char* proposal;
    } cases[] = {
        {"other months and suffixes",
         41,
         {{"F113304", "000045/PPH22"}, {"F113303", "000050/PPH23"}},
         "000042/PPH22"},
        {"numbers in use are passed over",
         41,
         {{"F113305", "000042/PPH22"}, {"F113304", "000043/pph22"}, {"F113303", "000045/PPH22"}},
         "000044/PPH22"},
        {"short and provisional numbers",
         10,
         {{"F113303", "000007/PPH22"},
          {"F113305", "000012/PPH22"},
          {"F113303", "12/PPH22"},
          {"F113303", "-"}},
         "000011/PPH22"},
        {"a counter above them",
         20,
         {{"F113303", "000007/PPH22"}, {"F113305", "000012/PPH22"}, {"F113303", "12/PPH22"}},
         "000021/PPH22"},
        {"no counter, nothing stored", std::nullopt, {}, "000001/PPH22"},
        {"99,998", 99998, {}, "099999/PPH22"},
        {"99,999", 99999, {}, "100000/PPH22"},
        {"999,999", 999999, {}, "1000000/PPH22"},
        {"no running number",
         10,
         {{"F113303", "00A012/PPH22"}, {"F113304", "TempleteKodeNoBukti"}},
         "000011/PPH22"},
    };
    for (const auto& c : cases) {
        // The pattern takes in the three slip forms, so only the rows of the current case take
        // part.
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM LIKE 'F11330%'"));
        // Deleted first, so that a case without a counter really has no row.
        cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 22"));
        if (c.counter)
            cn.execute(
                q("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (22, ?, '/PPH22')"),
                {QString::number(*c.counter)});
        int month = 1;
        // Each number goes into a month of its own, since the search runs over the whole year.
        for (const auto& s : c.stored) addDocument(q(s.first), q("02"), q(s.second), q("x"), month++, 2009);
        // Another year and another correction take no part.
        addDocument(q("F113303"), q("02"), q("000042/PPH22"), q("x"), 3, 2010);
        // This number and the one of 2010 above equal proposals in the table, so counting them
        // would push those results up by one.
        addDocument(q("F113303"), q("02"), q("000011/PPH22"), q("x"), 3, 2009, 1);
        CF113303 importSlip;
        CF113305 cigaretteSlip;
        // Two slip classes must propose the same number. Asking does not use it up, or the second
        // call would be one higher. A missing proposal shows as "?".
        EXPECT_EQ(importSlip.getNoBuktiHdr(2009, 0).value_or(q("?")), q(c.proposal)) << c.name;
        EXPECT_EQ(cigaretteSlip.getNoBuktiHdr(2009, 0).value_or(q("?")), q(c.proposal)) << c.name;
    }
}

// A number counts as used if any of the three forms holds it for the same NPWP, year and
// correction, in whatever month. The other three rows each differ in one of these: correction,
// year or NPWP.
TEST_F(SlipRefusals22Test, ANumberIsUsedOncePerYearAndCorrection) {
    addDocument(q("F113305"), q("04"), kNumber, q("x"), 7, 2009);
    addDocument(q("F113304"), q("03"), q("000043/PPH22"), q("x"), 3, 2009, 1);
    addDocument(q("F113303"), q("02"), q("000044/PPH22"), q("x"), 3, 2010);
    addDocument(q("F113303"), q("02"), q("000045/PPH22"), q("x"), 3, 2009, 0, kOldNpwp);
    CF113303 importSlip;
    CF113304 industrySlip;
    CF113305 cigaretteSlip;
    const struct {
        const char* number;
        int corr;
        int found;
    } cases[] = {
        {"000042/PPH22", 0, 1}, {"000042/pph22", 0, 1}, {"000043/PPH22", 0, 0},  {"000043/PPH22", 1, 1},
        {"000044/PPH22", 0, 0}, {"000045/PPH22", 0, 0}, {"000042/PPH22 ", 0, 0},
    };
    // The check must not depend on the class that asks, so it is called through the common base
    // for the three slips.
    for (const auto& c : cases) {
        for (Slip22* slip : {static_cast<Slip22*>(&importSlip), static_cast<Slip22*>(&industrySlip),
                             static_cast<Slip22*>(&cigaretteSlip)}) {
            mv::Recordset found = slip->pCheckNoBukti(kNpwp, 2009, q(c.number), c.corr);
            // A null recordset would mean that the query failed; a number not in use gives a
            // recordset with no rows.
            ASSERT_FALSE(found.isNull()) << c.number;
            EXPECT_EQ(found.recordCount(), c.found) << c.number << " " << c.corr;
        }
    }
}

// ---------------------------------------------------------------------------
// Fault sweeps

TEST_F(SlipRefusals22Test, EveryFailureOfASaveOrDeletionLeavesAllAsItWas) {
    // Runs the action with faults injected and the stored state as the measure. More than five
    // faults must have been met, so that a sweep that injected next to nothing does not pass.
    // Faults and messages are cleared for the next one.
    const auto sweep = [&](const char* name, const std::function<bool()>& action) {
        const int swept = mv::test::sweepFaults(
            *messages, [&] { return state(); }, action);
        EXPECT_GT(swept, 5) << name;
        mv::FaultInjection::clear();
        messages->clear();
    };

    auto importSlip = filled();
    sweep("import save", [&] { return save(*importSlip); });
    // The sweep ends with a save that went through, and the total shows it was booked once, not
    // once for each attempt.
    EXPECT_EQ(listTotal("TotObjPPh22"), 1000000);
    EXPECT_EQ(returnCell("B4a3"), 1000000);
    ASSERT_EQ(lines().size(), 1);

    auto industry = newIndustry();
    party(*industry, q("000043/PPH22"));
    industry->aTGL_POTONG(kSlipDate);
    cells(*industry, {{q("B23"), 2000000.0}, {q("B25"), 20000.0}});
    ASSERT_TRUE(industry->pHitPjk3304(1));
    sweep("industry save", [&] { return save(*industry); });
    // The industry slip adds its 2,000,000 to the import slip's 1,000,000. In the return it goes
    // to line B13 and not to B4a3.
    EXPECT_EQ(listTotal("TotObjPPh22"), 3000000);
    EXPECT_EQ(returnCell("B13"), 2000000);
    EXPECT_EQ(returnText("B11"), q("Kertas"));

    auto cigarette = newCigarette();
    party(*cigarette, q("000044/PPH22"));
    cigarette->aTglRekam(kSlipDate);
    cells(*cigarette, {{q("b1"), 2000000.0}, {q("B3"), 3000.0}});
    ASSERT_TRUE(cigarette->pHitPjk());
    sweep("cigarette save", [&] { return save(*cigarette); });
    // Another 2,000,000 from the cigarette slip makes 5,000,000, with one list line for each of
    // the three slips.
    EXPECT_EQ(listTotal("TotObjPPh22"), 5000000);
    EXPECT_EQ(returnCell("B23"), 2000000);
    ASSERT_EQ(lines().size(), 3);

    // The deletions take back what the three saves booked, so the totals and the return cells must
    // come out at exactly 0 again.
    sweep("import deletion", [&] { return deleteImport(kNumber); });
    sweep("industry deletion", [&] { return remove<CF113304>(q("000043/PPH22")); });
    sweep("cigarette deletion", [&] { return remove<CF113305>(q("000044/PPH22")); });
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(listTotal("TotObjPPh22"), 0);
    EXPECT_EQ(listTotal("TotPPh22"), 0);
    EXPECT_EQ(returnCell("B4a3"), 0);
    EXPECT_EQ(returnCell("B13"), 0);
    EXPECT_EQ(returnCell("B23"), 0);
    // The provisional rows must be gone too, as slipRows counts them.
    EXPECT_EQ(slipRows(q("F113303")) + slipRows(q("F113304")) + slipRows(q("F113305")), 0);
}

}  // namespace

namespace {

TEST_F(SlipRefusals22Test, WhatNoWindowLetsThroughIsRefusedAtTheSave) {
    // Kept outside the lambda, because the functions it returns work on a plain pointer and need
    // the slip to outlive the call.
    std::unique_ptr<CF113303> slip;
    mv::test::expectSlipRefusals(cn, *messages, [&] {
        // The old slip must go before filled() runs. The assignment alone would destroy it only
        // afterwards, and it would still hold its provisional row while the new slip starts.
        slip.reset();
        slip = filled();
        CF113303* s = slip.get();
        // A refusal may come from the normalisation or from the save; if pHitPjk fails, the save
        // is not tried.
        return mv::test::SlipUnderTest{
            [s](double v) { s->aB3a3(v); }, [s](const QString& v) { s->aNPWPLT(v); },
            [s](const QString& v) { s->aNMWPLT(v); }, [s] { return s->pHitPjk(1) && save(*s); }};
    });
}

}  // namespace
