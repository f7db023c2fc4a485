// The set-up without its window: what each choice creates, opens or refuses,
// and that a set-up that fails changes nothing at all.

#include "CGeneralClass.h"
#include "ReturnClasses.h"
#include "SetupFixture.h"
#include "cf113203.h"
#include "mv/test/Layouts.h"

using SetingSPT::Outcome;

namespace {

using SetupEngine = SetupFixture;

// The beginning shared by the messages about May 2009. The month has no leading zero here,
// although the shell keeps it as "05".
const QString kPeriod = QStringLiteral("SPT PPh Untuk Zuvu Pajak: 5/2009");

// A successful set-up is checked on three sides: the message, the article's period and menu in the
// shell, and the stored rows. Only the article that was set up may change.
TEST_F(SetupEngine, NewReturnIsCreatedAndBecomesTheArticlesContext) {
    EXPECT_EQ(SetingSPT::SetupSPT(choice("New", 5, 2009, "0")), Outcome::Done);
    ASSERT_EQ(messages->shown().size(), 1);
    const mv::Message& m = messages->shown().at(0);
    EXPECT_EQ(m.text, kPeriod + QStringLiteral(" Berhasil Dibuat"));
    EXPECT_EQ(m.icon, mv::Icon::Information);
    EXPECT_TRUE(m.title.isEmpty());  // the application title

    Shell& s = shell();
    EXPECT_EQ(s.period(CodeSets::Article::PPh21).month, QStringLiteral("05"));
    EXPECT_EQ(s.period(CodeSets::Article::PPh21).year, QStringLiteral("2009"));
    EXPECT_EQ(s.period(CodeSets::Article::PPh21).correction, QStringLiteral("0"));
    EXPECT_TRUE(s.period(CodeSets::Article::PPh21).active);
    EXPECT_TRUE(menuEnabled("mnuPPh21"));
    EXPECT_FALSE(menuEnabled("mnuPPh22"));
    EXPECT_EQ(s.period(CodeSets::Article::PPh22).month, QStringLiteral("06"));  // other articles keep theirs
    EXPECT_EQ(s.gNoBukti, QStringLiteral("-"));

    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113201' "
                             "AND JENIS_DOKUMEN = '01' AND NOBUKTI = '-' AND KD_JENIS_PAJAK = '111' AND "
                             "MS_PAJAK = 5 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0"),
              {kNpwp}),
        1);
    // Along with the return itself, of document kind 01, the set-up stores one document of kind 05
    // for the same period and correction.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND JENIS_DOKUMEN = '05' "
                             "AND MS_PAJAK = 5 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0"),
              {kNpwp}),
        1);
}

// Each refusal: its message, nothing stored, the article as it was.
TEST_F(SetupEngine, RefusalsExplainAndChangeNothing) {
    // Called without a count, this stores correction 0 and no later one. Creating 0 again is thus
    // a duplicate, creating 2 lacks its predecessor 1, and opening 1 finds nothing.
    storeCorrections(5, 2009);
    struct Case {
        const char* mode;
        const char* correction;
        QString message;
    } cases[] = {
        {"New", "0", kPeriod + QStringLiteral(" Sudah Ada, Silahkan Tentukan Pilihan Lain")},
        {"New", "2",
         kPeriod + QStringLiteral(" & Pembetulan Ke: 1 Belum Ada. \r\nUntuk Dapat Membuat SPT PPh Dengan "
                                  "Pembetulan Ke: 2, Anda Harus Membuat SPT PPh Dengan Pembetulan ke: 1 "
                                  "Terlebih Dahulu")},
        {"Open", "1",
         kPeriod + QStringLiteral(" & Pembetulan Ke: 1 Tidak Ada, Silahkan Tentukan Pilihan Lain")},
    };
    for (const Case& c : cases) {
        messages->clear();
        // Taken anew for each case, so that a change is blamed on the case that made it.
        const QStringList before = state();
        EXPECT_EQ(SetingSPT::SetupSPT(choice(c.mode, 5, 2009, c.correction)), Outcome::Refused)
            << c.correction;
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(state(), before);
    }
    // Nothing of another period either.
    messages->clear();
    EXPECT_EQ(SetingSPT::SetupSPT(choice("Open", 4, 2009, "0")), Outcome::Refused);
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral(
                  "SPT PPh Untuk Zuvu Pajak: 4/2009 Tidak Ada, Silahkan Tentukan Pilihan Lain")});
}

// The correction is typed as "01". The documents are stored under the number 1 and the message
// says 1, but the shell keeps the text as it was typed.
TEST_F(SetupEngine, CorrectionIsACopyOfTheOneBeforeAndKeepsItsTypedText) {
    storeCorrections(5, 2009);
    EXPECT_EQ(SetingSPT::SetupSPT(choice("New", 5, 2009, "01")), Outcome::Done);
    EXPECT_EQ(messages->texts(),
              QStringList{kPeriod + QStringLiteral(" & Pembetulan Ke: 1 Berhasil Dibuat")});
    EXPECT_EQ(shell().period(CodeSets::Article::PPh21).correction, QStringLiteral("01"));
    EXPECT_TRUE(shell().period(CodeSets::Article::PPh21).active);
    EXPECT_TRUE(menuEnabled("mnuPPh21"));

    // Gives one line for each document of correction k, with its form, kind and number. The lines
    // are sorted because the query sets no order, so two corrections can be compared as lists.
    const auto documents = [this](int k) {
        QStringList rows;
        mv::Recordset rs = cn.query(
            QStringLiteral("SELECT KD_FORM, JENIS_DOKUMEN, NOBUKTI FROM DS_FORM_INDUK WHERE NPWP = ? AND "
                           "MS_PAJAK = 5 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = ?"),
            {kNpwp, k});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            rows << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' + rs.value(2).toString();
        rows.sort();
        return rows;
    };
    // Without this check, two empty lists would also count as equal.
    EXPECT_FALSE(documents(0).isEmpty());
    EXPECT_EQ(documents(1), documents(0));
    // The attachment lines are compared by number only, not by content.
    const QString lines = QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_PEMBETULAN_KE = ?");
    EXPECT_EQ(count(lines, {1}), count(lines, {0}));
}

// Nothing is stored under the present number, so the predecessor is sought under the last number
// entered in KPP_HISTORY. The order of the two inserts matters: kOldNpwp has to come second to be
// the latest.
TEST_F(SetupEngine, CorrectionAfterAMoveCopiesFromTheLatestEarlierNpwp) {
    storeCorrections(5, 2009, 0, kOldNpwp);
    cn.execute(QStringLiteral("INSERT INTO KPP_HISTORY (NPWP) VALUES (?)"),
               {QStringLiteral("011111111123000")});
    cn.execute(QStringLiteral("INSERT INTO KPP_HISTORY (NPWP) VALUES (?)"), {kOldNpwp});

    EXPECT_EQ(SetingSPT::SetupSPT(choice("New", 5, 2009, "1")), Outcome::Done);
    EXPECT_EQ(messages->texts(),
              QStringList{kPeriod + QStringLiteral(" & Pembetulan Ke: 1 Berhasil Dibuat")});
    const QString datForm =
        cn.scalar(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113201' "
                                 "AND KD_PEMBETULAN_KE = 1"),
                  {kNpwp})
            .toString();
    // The copy must carry the present number inside its text as well as in its key. A key changed
    // alone would leave a return that still names the old number.
    EXPECT_TRUE(datForm.contains(kNpwp)) << datForm.toStdString();
    EXPECT_FALSE(datForm.contains(kOldNpwp));
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_PEMBETULAN_KE = 1"),
              {kOldNpwp}),
        0);

    // Only the latest NPWP of the history is tried.
    messages->clear();
    cn.execute(QStringLiteral("INSERT INTO KPP_HISTORY (NPWP) VALUES (?)"),
               {QStringLiteral("012222222123000")});
    // Correction 3 needs correction 2. The present number has only the 1 just created, and the
    // number now latest in the history has no documents, so the set-up is refused.
    EXPECT_EQ(SetingSPT::SetupSPT(choice("New", 5, 2009, "3")), Outcome::Refused);
    EXPECT_TRUE(messages->texts().value(0).contains(QStringLiteral("Pembetulan Ke: 2 Belum Ada.")));
}

// Corrections 0, 1 and 2 are stored. Opening 2 asks nothing and leaves the article editable.
// Opening an older one asks first, and Yes opens it with `active` false, which is what makes it
// view-only.
TEST_F(SetupEngine, OpenTheLatestCorrectionOrAnOlderOneForViewing) {
    storeCorrections(5, 2009, 2);
    EXPECT_EQ(SetingSPT::SetupSPT(choice("Open", 5, 2009, "2")), Outcome::Done);
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_EQ(shell().period(CodeSets::Article::PPh21).correction, QStringLiteral("2"));
    EXPECT_TRUE(shell().period(CodeSets::Article::PPh21).active);
    EXPECT_TRUE(menuEnabled("mnuPPh21"));

    const QString question = QStringLiteral(
        "Data SPT Tersebut Bukanlah Data Pembetulan Terakhir (Pembetulan Terakhir Adalah : 2), \r\n"
        "Apakah Proses Akan Dilanjutkan? (Jika Ya Anda Tidak Dapat Mengubah Data SPT Tersebut)");
    // No: nothing changes, the latest correction stays editable.
    mCommon::DisableArticleMenus();
    messages->answer(mv::Answer::No);
    // Answering No still counts as Done, not as Refused, so callers cannot tell from the outcome
    // whether another correction was opened.
    EXPECT_EQ(SetingSPT::SetupSPT(choice("Open", 5, 2009, "0")), Outcome::Done);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().at(0).text, question);
    EXPECT_EQ(messages->shown().at(0).buttons, mv::Buttons::YesNo);
    EXPECT_EQ(messages->shown().at(0).icon, mv::Icon::Question);
    EXPECT_EQ(shell().period(CodeSets::Article::PPh21).correction, QStringLiteral("2"));
    EXPECT_TRUE(shell().period(CodeSets::Article::PPh21).active);
    // The menu was switched off just before the call, so this shows that No does not switch it on
    // again.
    EXPECT_FALSE(menuEnabled("mnuPPh21"));

    // Yes: correction 0, view-only.
    messages->clear();
    messages->answer(mv::Answer::Yes);
    EXPECT_EQ(SetingSPT::SetupSPT(choice("Open", 5, 2009, "0")), Outcome::Done);
    EXPECT_EQ(messages->texts(), QStringList{question});
    EXPECT_EQ(shell().period(CodeSets::Article::PPh21).correction, QStringLiteral("0"));
    EXPECT_FALSE(shell().period(CodeSets::Article::PPh21).active);
    // The menu is enabled for viewing too; view-only is told by `active` and not by the menu.
    EXPECT_TRUE(menuEnabled("mnuPPh21"));

    // A view-only correction stays so when No is answered later.
    messages->clear();
    messages->answer(mv::Answer::No);
    EXPECT_EQ(SetingSPT::SetupSPT(choice("Open", 5, 2009, "1")), Outcome::Done);
    // The article was viewing correction 0 before this call. No must keep both the 0 and the
    // view-only state, and must not take over the requested 1.
    EXPECT_FALSE(shell().period(CodeSets::Article::PPh21).active);
    EXPECT_EQ(shell().period(CodeSets::Article::PPh21).correction, QStringLiteral("0"));
}

// Statements are counted by their order, so this test fixes how many the set-up runs before it
// asks. A statement added before the question means changing the numbers 2 and 3 below.
TEST_F(SetupEngine, AFailedLookupOfTheLatestCorrectionOpensNothing) {
    storeCorrections(5, 2009, 1);
    const QStringList before = state();
    // The return is found (first statement); the lookup of the latest fails.
    mv::FaultInjection::failStatement(2);
    // A lookup that fails is an Error, not a Refused, and the question must not be put on the
    // strength of an unknown latest correction.
    EXPECT_EQ(SetingSPT::SetupSPT(choice("Open", 5, 2009, "0")), Outcome::Error);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(state(), before);

    // Those two are all the statements before the question.
    messages->clear();
    mv::FaultInjection::failStatement(3);
    // With the answer No the set-up ends before a third statement, so the fault set for it never
    // strikes and the outcome is Done.
    messages->answer(mv::Answer::No);
    EXPECT_EQ(SetingSPT::SetupSPT(choice("Open", 5, 2009, "0")), Outcome::Done);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().at(0).buttons, mv::Buttons::YesNo);
}

// The layout flag and the deposit date follow the period, and are set also
// when the set-up is refused.
TEST_F(SetupEngine, PeriodGivesLayoutFlagAndNextMonthEvenOnARefusal) {
    // October and November 2008 stand on either side of the change of layout. The two Decembers
    // show the next month rolling over into the new year: 12/2007 gives 1 January 2008.
    const struct {
        int month, year;
        bool layout2009;
        QDate next;
    } cases[] = {{10, 2008, false, QDate(2008, 11, 1)},
                 {11, 2008, true, QDate(2008, 12, 1)},
                 {1, 2009, true, QDate(2009, 2, 1)},
                 {12, 2007, false, QDate(2008, 1, 1)},
                 {12, 2009, true, QDate(2010, 1, 1)}};
    for (const auto& c : cases) {
        // The flag is first set to the opposite of what is expected and the date to an invalid
        // one. A set-up that left them alone would then fail the checks.
        shell().gSkema2009 = mv::test::layoutOf(QStringLiteral("F113203"), !c.layout2009);
        shell().gTglBulanBerikut = QDate();
        // No return is stored for these periods, so each Open is refused, yet the flag and the
        // date must have been set by then.
        EXPECT_EQ(SetingSPT::SetupSPT(choice("Open", c.month, c.year, "0")), Outcome::Refused);
        EXPECT_EQ(!shell().gSkema2009.isFirst(), c.layout2009) << c.month << '/' << c.year;
        EXPECT_EQ(shell().gTglBulanBerikut, c.next) << c.month << '/' << c.year;
        // Unlike the next month's date, this one is 10 June 2009 for all five periods.
        EXPECT_EQ(shell().gTglSetor, QDate(2009, 6, 10));
    }
    // The refused periods must not have become the article's own; it still stands at month 06.
    EXPECT_EQ(shell().period(CodeSets::Article::PPh21).month, QStringLiteral("06"));
}

// A failure at any statement of the set-up leaves the documents and the
// article as they were, with one message and no success.
TEST_F(SetupEngine, FailureAnywhereInANewReturnOrACopyLandsNothing) {
    Outcome last = Outcome::Done;
    // Builds the step that the fault sweep runs. It reports true only when the set-up was Done;
    // any other outcome must be Error, and no message may then claim success. The correction is
    // captured by value because the returned closure outlives this call's parameter.
    const auto run = [&](const char* correction) {
        return [&, correction] {
            last = SetingSPT::SetupSPT(choice("New", 5, 2009, correction));
            if (last != Outcome::Done) {
                EXPECT_EQ(last, Outcome::Error);
                for (const QString& t : messages->texts())
                    EXPECT_FALSE(t.contains(QStringLiteral("Berhasil")));
            }
            return last == Outcome::Done;
        };
    };
    const auto st = [this] { return state(); };
    // The lower bound keeps the test from passing on a sweep that met hardly any statements.
    // Correction 0 has to be stored by the end of this sweep, because the second one copies it.
    EXPECT_GT(mv::test::sweepFaults(*messages, st, run("0")), 5);
    messages->clear();
    mCommon::DisableArticleMenus();
    // The first sweep leaves the article active. It is put back to inactive at correction 0, with
    // its menu off, so that the second sweep starts from a closed article and a change left by a
    // failed copy would be seen.
    shell().period(21).active = false;
    shell().period(21).correction = QStringLiteral("0");
    EXPECT_GT(mv::test::sweepFaults(*messages, st, run("1")), 3);
}

}  // namespace

namespace {

// The 2009 PPh 23/26 return through the set-up: created with its list
// header, computed and rated and stored whole; its correction a copy; a
// failure anywhere lands nothing.
TEST_F(SetupEngine, The2009Pph2326ReturnIsSetUpWholeAndItsCorrectionCopied) {
    {
        // The service tables, as start-up loads them.
        CGeneralClass g;
        ASSERT_TRUE(g.CreateNewRefJasaPMK244() && g.CreateNewRefJasaPer70_2007());
        for (const char* line : {"01;Jasa Teknik;23;2", "02;Jasa Manajemen;23;2", "03;Jasa Konsultan;23;2"})
            ASSERT_TRUE(g.InsertDataNewRefJasaPMK244(QString::fromLatin1(line)));
        for (const char* line :
             {"01;Jasa teknik;23;30", "02;Jasa manajemen;23;30", "03;Jasa konsultan;23;30"})
            ASSERT_TRUE(g.InsertDataNewRefJasaPer70_2007(QString::fromLatin1(line)));
    }
    // Gives the stored return of correction k as its items. If there is none the list has a single
    // empty item, which is why the size is asserted before an item is read.
    const auto stored = [this](int k) {
        return cn
            .scalar(
                QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113203' "
                               "AND JENIS_DOKUMEN = '01' AND KD_JENIS_PAJAK = '114' AND MS_PAJAK = 5 AND "
                               "TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = ?"),
                {kNpwp, k})
            .toString()
            .split(u';');
    };
    // As in the sweep above, the step is true only when the set-up was Done, and a failed one must
    // not have announced success.
    const auto run = [&](const char* correction) {
        return [&, correction] {
            const Outcome o = SetingSPT::SetupSPT(choice("New", 5, 2009, correction, 23));
            if (o != Outcome::Done)
                for (const QString& t : messages->texts()) {
                    EXPECT_FALSE(t.contains(QStringLiteral("Berhasil")));
                }
            return o == Outcome::Done;
        };
    };
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return state(); }, run("0")),
              5);
    const QStringList first = stored(0);
    // The checks below index up to item 104, so a shorter list must stop the test here.
    ASSERT_EQ(first.size(), 115);
    EXPECT_EQ(first[36], QStringLiteral("2"));   // B185a: services at 2 from 2009
    EXPECT_EQ(first[35], QStringLiteral("0"));   // B184a
    EXPECT_EQ(first[104], QStringLiteral("1"));  // CHKC1
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113205' AND "
                                   "JENIS_DOKUMEN = '08' AND KD_PEMBETULAN_KE = 0")),
              1);
    messages->clear();
    mCommon::DisableArticleMenus();
    // Correction 0 left the article active; this closes it again before the sweep over the copy.
    shell().period(23).active = false;
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return state(); }, run("1")),
              3);
    QStringList copied = stored(1);
    ASSERT_EQ(copied.size(), 115);
    // Item 5 holds the correction's number, the one item in which the copy may differ. It is
    // checked, set back to 0, and then all 115 items are compared with the source in one go.
    EXPECT_EQ(copied[5], QStringLiteral("1"));
    copied[5] = QStringLiteral("0");
    EXPECT_EQ(copied, first);

    // November 2008 is set up in the 2009 layout with the older nets; a
    // period before it has no class of its layout yet: error 424, nothing
    // stored.
    struct Period {
        int month, year;
        Outcome outcome;
        const char* items;  // items 36, 37 and 51 (from 1) as stored
    } periods[] = {{11, 2008, Outcome::Done, "30|15|15"}, {10, 2008, Outcome::Error, ""}};
    // Both periods run on the same database and article, so each pass clears the messages,
    // switches the menus off and makes the article inactive before it takes the state to compare
    // with.
    for (const Period& p : periods) {
        SCOPED_TRACE(p.month);
        messages->clear();
        mCommon::DisableArticleMenus();
        shell().period(23).active = false;
        const QStringList before = state();
        const Outcome o = SetingSPT::SetupSPT(choice("New", p.month, p.year, "0", 23));
        // The October case expects an error only as long as no class is registered under F113203.
        // Once there is one, the pass ends here with nothing checked, and the older layout is
        // covered by the next test.
        if (p.outcome == Outcome::Error && ReturnClasses::instance().contains(QStringLiteral("F113203")))
            continue;  // the older layout's class has come
        EXPECT_EQ(o, p.outcome);
        const QStringList items =
            cn.scalar(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203' AND "
                                     "MS_PAJAK = ? AND TH_PAJAK = ?"),
                      {p.month, p.year})
                .toString()
                .split(u';');
        if (p.outcome == Outcome::Done) {
            ASSERT_EQ(items.size(), 115);
            // The item numbers of the table count from 1 and the list from 0, so 36, 37 and 51 are
            // read at 35, 36 and 50. For November 2008 they give "30|15|15".
            EXPECT_EQ(items[35] + u'|' + items[36] + u'|' + items[50], QString::fromLatin1(p.items));
            EXPECT_EQ(messages->texts(),
                      QStringList{QStringLiteral("SPT PPh Untuk Zuvu Pajak: 11/2008 Berhasil Dibuat")});
        } else {
            // The error must leave the state as it was and show one message, with no success
            // message beside it.
            EXPECT_EQ(state(), before);
            ASSERT_EQ(messages->shown().size(), 1);
            EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Object required"));
        }
    }
}

}  // namespace

// A PPh 23/26 return of a period before November 2008 is the older layout's,
// and a correction copies through the class of its source's stored layout:
// a later period stored with the older item count stays older.
TEST_F(SetupEngine, TheOlderPph2326ReturnIsCreatedAndCopiedInItsOwnLayout) {
    // Counts the separators and adds one: 100 semicolons make 101 items. A return that is not
    // stored gives 1. The older layout has 101 items and the newer one 115, so the count tells
    // them apart.
    const auto itemsOf = [this](int month, int year, int k) {
        return cn.scalar(
                     QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = "
                                    "'F113203' AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                     {kNpwp, month, year, k})
                   .toString()
                   .count(u';') +
               1;
    };
    EXPECT_EQ(SetingSPT::SetupSPT(choice("New", 10, 2008, "0", 23)), Outcome::Done)
        << messages->texts().join(u'|').toStdString();
    // isFirst() is true for the older layout, to which October 2008 still belongs.
    EXPECT_TRUE(shell().gSkema2009.isFirst());
    EXPECT_EQ(itemsOf(10, 2008, 0), 101);
    EXPECT_EQ(SetingSPT::SetupSPT(choice("New", 10, 2008, "1", 23)), Outcome::Done);
    EXPECT_EQ(itemsOf(10, 2008, 1), 101);

    // December 2008 set up in the older layout, as the slip import may.
    {
        // The class is called directly because the set-up would create December 2008 in the newer
        // layout. The return is created, read back, computed and then stored, and each step needs
        // the one before it.
        cf113203 ret;
        ASSERT_TRUE(ret.pCreateF113203Hdr(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), 12, 2008, 0,
                                          QStringLiteral("-"), QStringLiteral("114"), QDate(2009, 1, 5),
                                          shell().gNamaWP, shell().gAlamatWP, QDate(2009, 1, 1)));
        ASSERT_TRUE(ret.pGetF113203(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), 12, 2008, 0,
                                    QStringLiteral("-"), QStringLiteral("114")));
        ASSERT_TRUE(ret.pHitPjk3203(1) && ret.pUpdate());
    }
    messages->clear();
    EXPECT_EQ(SetingSPT::SetupSPT(choice("New", 12, 2008, "1", 23)), Outcome::Done)
        << messages->texts().join(u'|').toStdString();
    // The flag follows the period and says 2009 layout, while the copy below keeps its source's
    // 101 items. The two may differ, so the flag does not tell how a given return is stored.
    EXPECT_FALSE(shell().gSkema2009.isFirst());
    EXPECT_EQ(itemsOf(12, 2008, 1), 101);
}
