// The services that windows everywhere call: the stored-layout test, the NPWP
// check, help, and the period context writer.

#include "SetupFixture.h"
#include "mv/HelpService.h"

namespace {

class SetupServices : public SetupFixture {
  protected:
    // Stores one return, with correction 0, whose DAT_FORM is nothing but separators: a text of
    // items - 1 semicolons splits into that many empty items, so 115 gives 114 semicolons. The
    // count must be at least 1. The values follow the order of the question marks, which puts the
    // tax kind after the year.
    void storeReturn(const char* form, const char* taxKind, int month, int year, int items) {
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, '01', ?, ?, 0, '-', ?, ?, '01/04/2009', '01/04/2009', '-')"),
            {kNpwp, QString::fromLatin1(form), month, year, QString::fromLatin1(taxKind),
             QString(items - 1, u';')});
    }
    // Asks with the same number and correction 0 that storeReturn writes, so that a stored row can
    // be found. The month is given as two digits here, although storeReturn binds a plain integer.
    bool layout(const char* month, const char* year, const char* form) {
        return SetingSPT::IsNewSchemaSPT(QString::fromLatin1(month), QString::fromLatin1(year),
                                         QStringLiteral("0"), kNpwp, QString::fromLatin1(form));
    }
};

// With every read of the document store failing, only a read would show.
TEST_F(SetupServices, LayoutByPeriodAloneReadsNothing) {
    // The fault stays on for the whole test; the fixture's destructor clears it.
    mv::FaultInjection::failTable(QStringLiteral("DS_FORM_INDUK"), true);
    const struct {
        const char* month;
        const char* year;
        bool layout2009;
    } cases[] = {{"10", "2008", false}, {"11", "2008", true}, {"01", "2009", true}, {"12", "2007", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(layout(c.month, c.year, ""), c.layout2009) << c.month << '/' << c.year;
        // Drops whatever the call without a form showed, so that the count below belongs to the
        // next call alone.
        messages->clear();
        // A stored PPh 23/26 return is read only for a 2009 period.
        EXPECT_FALSE(layout(c.month, c.year, "F113203"));
        // A failed read shows one message, so the count tells whether a read was tried: 1 for
        // 11/2008 and 01/2009, 0 for 10/2008 and 12/2007.
        EXPECT_EQ(messages->shown().size(), c.layout2009 ? 1 : 0) << c.month << '/' << c.year;
    }
}

// The count means different things per form: 115 items are the new layout for F113203 but the old
// one for F113204, where 107 are the new.
TEST_F(SetupServices, LayoutOfAStoredReturnFollowsItsItemCount) {
    storeReturn("F113203", "114", 3, 2009, 115);
    storeReturn("F113203", "114", 4, 2009, 110);
    storeReturn("F113204", "113", 3, 2009, 107);
    storeReturn("F113204", "113", 4, 2009, 115);
    EXPECT_TRUE(layout("03", "2009", "F113203"));
    EXPECT_FALSE(layout("04", "2009", "F113203"));
    EXPECT_TRUE(layout("03", "2009", "F113204"));
    EXPECT_FALSE(layout("04", "2009", "F113204"));
    EXPECT_TRUE(messages->shown().isEmpty());

    // A period that passes the date test but has no row answers false and, unlike the rows found
    // above, tells the user once.
    EXPECT_FALSE(layout("05", "2009", "F113203"));  // not stored
    EXPECT_EQ(messages->shown().size(), 1);
}

// The first two numbers differ only in the ninth digit, 4 against 5, and so do the fourth and
// fifth, 0 against 9. The last three are too short or hold letters; they too must simply answer
// false.
TEST_F(SetupServices, NpwpCheckAnswersWithoutAMessage) {
    const struct {
        const char* npwp;
        bool valid;
    } cases[] = {
        {"012345674123000", true},
        {"012345675123000", false},
        {"240012349000000", true},
        {"240015990000000", true},
        {"240015999000000", false},
        {"01234567", false},
        {"24", false},
        {"24AB1234X", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetingSPT::IsValidNPWP(QString::fromLatin1(c.npwp)), c.valid) << c.npwp;
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SetupServices, HelpOpensTheTopicOfItsContext) {
    auto help = std::make_shared<mv::RecordingHelp>();
    auto previous = mv::setHelpService(help);
    SetingSPT::ShowHelp(1, 10036);
    // Put back before the assertions, because a failing ASSERT_EQ leaves the test at once and the
    // recorder would stay installed for later tests.
    mv::setHelpService(previous);
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].kind, mv::RecordingHelp::Call::Topic);
    EXPECT_EQ(help->calls[0].context, 10036);
}

// The month number 3 is padded to "03", while the correction keeps its typed form "01".
TEST_F(SetupServices, PeriodContextTakesTheCorrectionAsTypedAndOnlyForItsArticle) {
    SetingSPT::SetPeriodContext(4, choice("New", 3, 2008, "01", 4));
    EXPECT_EQ(shell().period(CodeSets::Article::PPh4_2).correction, QStringLiteral("01"));
    EXPECT_EQ(shell().period(CodeSets::Article::PPh4_2).month, QStringLiteral("03"));
    EXPECT_EQ(shell().period(CodeSets::Article::PPh4_2).year, QStringLiteral("2008"));
    EXPECT_FALSE(shell().period(CodeSets::Article::PPh4_2).active);
    EXPECT_EQ(shell().period(CodeSets::Article::PPh21).month, QStringLiteral("06"));

    // Article 24 has no period set by the fixture, so the call must change nothing. state() looks
    // only at article 21, hence the separate loop over 15, 22 and 23.
    const QStringList before = state();
    SetingSPT::SetPeriodContext(24, choice("New", 3, 2008, "1", 24));
    EXPECT_EQ(state(), before);
    for (int article : {15, 22, 23}) EXPECT_EQ(shell().period(article).month, QStringLiteral("06"));
}

}  // namespace
