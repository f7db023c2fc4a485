// The profile window: first start, the NPWP and save checks, the save of the
// profile with its slip-number rows as one action, and the move to another
// tax office.

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "FrmProfile.h"
#include "ProfileFixture.h"
#include "frmPindahKPP.h"
#include "mv/NpwpBox.h"

namespace {

using mv::Answer;

// Works real FrmProfile windows through child widgets found by object name, then compares the
// messages, the table rows and the values in shell(). Tests of a first start set the tag
// INITIALIZE before showing the window, which then opens in modify mode. Tests of an existing
// profile call seedProfile() before they build the window and press cmdModify to edit. Messages
// pile up in the fixture, so a test clears them before the step it examines. Checks that hang on
// the focus need an active window, hence showActive in those tests.
class FrmProfileTest : public ProfileFixture {
  protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        createKppHistory();
    }

    // An existing profile of the agent 01.234.567.4-901.000 at office 901.
    void seedProfile(const QString& name = QStringLiteral("PT LAMA")) {
        // Kept in the member, because tests compare the stored and displayed NPWP with it later.
        npwp = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
        // KODE_FAKTUR holds a prefix followed by the office code: of 01234901 the window shows
        // 01234 in box 11.
        cn().execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NPPKP, NAMA_WP_PROFILE, ALAMAT, KLU, JENIS_WP, NKKPP, "
                           "KODE_FAKTUR) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {npwp, npwp, name, QStringLiteral("JL LAMA 1"), QStringLiteral("12345"),
             QStringLiteral("Bukan Pemungut"), QStringLiteral("KANTOR LAMA"), QStringLiteral("01234901")});
        // Must equal the NPWP of the row, for a move to another office finds its profile by the
        // shell's value.
        shell().gNPWP = npwp;
        // Each article gets a suffix of its own, /LAMA4 to /LAMA23, so that rows mixed up between
        // boxes would show.
        for (int pasal : {4, 15, 21, 22, 23})
            cn().execute(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH VALUES (?, ?, ?)"),
                         {pasal, QStringLiteral("000007"), QStringLiteral("/LAMA%1").arg(pasal)});
    }

    // Reads the first row only, so it suits tests that hold a single profile.
    QString profileValue(const char* column) {
        return cn()
            .scalar(QStringLiteral("SELECT \"%1\" FROM PROFILE").arg(QLatin1StringView(column)))
            .toString();
    }
    // Gives one string per row, such as "21|000125|/PPH21/jkt", in the order of PASAL. The columns
    // are taken by position, so a change in the table's column order changes these strings.
    QStringList counters() {
        QStringList out;
        mv::Recordset rs = cn().query(QStringLiteral("SELECT * FROM SETTING_NOBUKTI_PPH ORDER BY PASAL"));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' + rs.value(2).toString();
        return out;
    }

    QLineEdit* box(FrmProfile& w, int index) {
        // The temporary byte array lives until the end of the whole expression, so the pointer
        // stays valid during the call; stored in a variable first, it would dangle.
        return child<QLineEdit>(&w, QStringLiteral("txtProfil_%1").arg(index).toLatin1().constData());
    }
    // Fills what a save demands apart from the NPWP. The name carries outer blanks and small
    // letters on purpose: it must be stored as "PT. MAJU JAYA". Index 1 of the combo box is "Bukan
    // Pemungut".
    void fillRequired(FrmProfile& w) {
        box(w, 2)->setText(QStringLiteral("  pt. maju jaya  "));
        box(w, 3)->setText(QStringLiteral("JL MERDEKA 1"));
        box(w, 10)->setText(QStringLiteral("12345"));
        child<QComboBox>(&w, "cbJenisWP")->setCurrentIndex(1);
    }
    // The NPWP check runs when the box loses the focus, so the box must first have it. Events are
    // processed after each change of focus, or the check would not yet have run when the caller
    // looks. A refused number brings the focus back from box 2 to the NPWP box.
    void leaveNpwpFor(FrmProfile& w, const QString& digits) {
        auto* npwpBox = child<mv::NpwpBox>(&w, "mskNPWP");
        npwpBox->setFocus();
        QCoreApplication::processEvents();
        npwpBox->setDigits(digits);
        box(w, 2)->setFocus();
        QCoreApplication::processEvents();
    }
    // Queues the answer before the click, since the question comes up inside it. The question
    // precedes the checks, so a refused save leaves two messages: the question and the refusal.
    void save(FrmProfile& w, Answer answer = Answer::Yes) {
        messages->answer(answer);
        child<QPushButton>(&w, "cmdSave")->click();
    }

    QString npwp;
};

TEST_F(FrmProfileTest, FirstStartOpensInModifyModeWithTheDefaults) {
    FrmProfile w;
    w.setTag(QStringLiteral("INITIALIZE"));
    ASSERT_TRUE(showActive(w));
    QCoreApplication::processEvents();

    EXPECT_TRUE(w.modifyMode());
    EXPECT_FALSE(w.profileExists());
    auto* npwpBox = child<mv::NpwpBox>(&w, "mskNPWP");
    EXPECT_TRUE(npwpBox->digits().isEmpty());
    EXPECT_TRUE(npwpBox->isEnabled());
    EXPECT_FALSE(npwpBox->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), npwpBox);
    EXPECT_EQ(child<QTabWidget>(&w, "SSTab1")->currentIndex(), 0);
    EXPECT_TRUE(child<QComboBox>(&w, "cbJenisWP")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&w, "cmdPindahKPP")->isVisible());
    EXPECT_FALSE(child<QPushButton>(&w, "cmdModify")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&w, "cmdSave")->isEnabled());
    // The three dates belong together: with 17 March 2009 as the day, the book year begins on the
    // first of that month and ends with its twelfth month, on 28 February 2010.
    EXPECT_EQ(child<QDateEdit>(&w, "DTPicker4")->date(), QDate(2009, 3, 17));
    EXPECT_EQ(child<QDateEdit>(&w, "DTPicker1")->date(), QDate(2009, 3, 1));
    EXPECT_EQ(child<QDateEdit>(&w, "DTPicker2")->date(), QDate(2010, 2, 28));
    // The index of the boxes follows this order of articles, so txtAutoNo_2 and txtFormat_2 belong
    // to article 21.
    const char* suffixes[5] = {"/PPH4", "/PPH15", "/PPH21", "/PPH22", "/PPH23"};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(child<QLineEdit>(&w, QStringLiteral("txtAutoNo_%1").arg(n).toLatin1().constData())->text(),
                  QStringLiteral("000000"));
        EXPECT_EQ(child<QLineEdit>(&w, QStringLiteral("txtFormat_%1").arg(n).toLatin1().constData())->text(),
                  QLatin1StringView(suffixes[n]));
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(FrmProfileTest, ClosingTheFirstStartWithoutSavingReportsNothingSaved) {
    // Registered before runInitialize, which returns only after its window has closed.
    whenModal([](QWidget* w) {
        ASSERT_TRUE(w);
        w->findChild<QPushButton*>(QStringLiteral("cmdCloseForm"))->click();
    });
    EXPECT_FALSE(FrmProfile::runInitialize(nullptr));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PROFILE")), 0);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(FrmProfileTest, NpwpChecksRunInOrderAndKeepTheFocus) {
    struct Case {
        QString digits;
        const char* message;
    };
    // Each number passes the checks ahead of the one it is meant for. The office case has a
    // correct check digit, so only its office 000 can be refused. The last case adds one to the
    // check digit modulo 10, which differs from the right digit whatever that is: 4 becomes 5, and
    // 9 would become 0. It holds 012345675901000.
    const Case cases[] = {
        {QStringLiteral("000000000000000"), "Data NPWP Tidak Boleh Sama Dengan 00.000.000.0-000.000"},
        {QString(), "Data NPWP Harus Diisi"},
        {QStringLiteral("0123456"), "Data NPWP Harus 15 Karakter"},
        {validNpwp(QStringLiteral("01234567"), QStringLiteral("000"), QStringLiteral("123")),
         "Kode KPP Tidak Valid"},
        {QStringLiteral("01234567") +
             QString::number((cCheckNPWP().CD(QStringLiteral("01234567")) + 1) % 10) +
             QStringLiteral("901000"),
         "NPWP Tersebut Tidak Valid"},
    };
    FrmProfile w;
    w.setTag(QStringLiteral("INITIALIZE"));
    ASSERT_TRUE(showActive(w));
    for (const Case& c : cases) {
        messages->clear();
        leaveNpwpFor(w, c.digits);
        // Exactly one message: handing the focus back to the box must not set off the check a
        // second time.
        ASSERT_EQ(messages->shown().size(), 1) << c.message;
        EXPECT_EQ(messages->shown()[0].text, QLatin1StringView(c.message));
        EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
        EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(&w, "mskNPWP")) << c.message;
    }

    // A valid NPWP fills the NPPKP, the office code and the office name.
    messages->clear();
    // Office 001 must be present in the office table, because the name expected in box 19 is
    // looked up there.
    const QString valid = validNpwp(QStringLiteral("01234567"), QStringLiteral("001"));
    leaveNpwpFor(w, valid);
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_EQ(child<mv::NpwpBox>(&w, "mskNPPKP")->digits(), valid);
    EXPECT_EQ(box(w, 1)->text(), QStringLiteral("001"));
    EXPECT_EQ(box(w, 19)->text(), QStringLiteral("KPP PRATAMA JAKARTA MATRAMAN"));
    EXPECT_EQ(QApplication::focusWidget(), box(w, 2));
}

// The first NPWP is kept for good, so no way past its check may store one
// it refuses: a change of page while the box holds it, nor a save that
// comes before the box was left.
TEST_F(FrmProfileTest, TheFirstNpwpCannotBeSavedPastItsCheck) {
    const QString wrongCheckDigit = QStringLiteral("01234567") +
                                    QString::number((cCheckNPWP().CD(QStringLiteral("01234567")) + 1) % 10) +
                                    QStringLiteral("901000");
    FrmProfile w;
    w.setTag(QStringLiteral("INITIALIZE"));
    ASSERT_TRUE(showActive(w));
    // All other required boxes are filled, so the NPWP alone can stop the save below.
    fillRequired(w);
    auto* npwpBox = child<mv::NpwpBox>(&w, "mskNPWP");
    auto* pages = child<QTabWidget>(&w, "SSTab1");

    npwpBox->setFocus();
    QCoreApplication::processEvents();
    npwpBox->setDigits(wrongCheckDigit);
    messages->clear();
    // The page change takes the focus from the NPWP box; the refusal has to restore both the page
    // and the focus.
    pages->setCurrentIndex(1);  // "Bagian 2", as a click on its tab does
    QCoreApplication::processEvents();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("NPWP Tersebut Tidak Valid")});
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), npwpBox);

    messages->clear();
    // click() does not move the focus, so the NPWP box is never left here and its check on leaving
    // does not run. The save has to check the number itself.
    save(w);
    EXPECT_EQ(messages->texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"),
                                              QStringLiteral("NPWP Tersebut Tidak Valid")}));
    EXPECT_TRUE(w.modifyMode());
    EXPECT_FALSE(w.saved());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PROFILE")), 0);

    // Once the NPWP passes, the page changes and the save goes through.
    leaveNpwpFor(w, validNpwp(QStringLiteral("01234567"), QStringLiteral("901")));
    messages->clear();
    pages->setCurrentIndex(1);
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_EQ(pages->currentIndex(), 1);
    save(w);
    EXPECT_TRUE(w.saved());
}

// On a screen lower than the window, the window's top stays on the screen.
TEST_F(FrmProfileTest, TheWindowStaysBelowTheTopOfTheScreen) {
    QWidget main;
    FrmProfile w(&main);
    // A window not yet shown has no settled size; adjustSize gives it one, so that height() below
    // is the real height.
    w.adjustSize();
    const QRect free = main.screen()->availableGeometry();
    // Centred on this main window, less 600 twips, the top would lie above it.
    main.setGeometry(free.left(), free.top(), free.width(), w.height());
    main.show();
    w.show();
    QCoreApplication::processEvents();
    // The frame is measured, not the client area, so that the title bar counts too. At 96 dpi 600
    // twips are 40 pixels, which is how far above the main window's top a window of equal height
    // would begin.
    EXPECT_GE(w.frameGeometry().top(), free.top());
    EXPECT_GE(w.frameGeometry().left(), free.left());
}

// A window of one size: the window manager gives it no resize handle, which
// would show as a strip under the buttons.
TEST_F(FrmProfileTest, TheWindowHasOneSize) {
    FrmProfile w;
    w.show();
    QCoreApplication::processEvents();
    // Equal minimum and maximum sizes are how Qt expresses a fixed size.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.size(), w.minimumSize());
}

TEST_F(FrmProfileTest, SaveChecksRunInOrderAndNoOrCancelChangesNothing) {
    struct Case {
        const char* name;
        const char* address;
        const char* klu;
        int kind;
        const char* message;
    };
    // The order shows in the later faults: the second case lacks the address, the KLU and the
    // kind, yet only the address is reported. A name or address of blanks counts as empty, and -1
    // leaves the combo box without a choice. The NPWP box stays empty throughout, so none of these
    // messages waits for a valid number.
    const Case cases[] = {
        {"   ", "JL A", "123", 0, "Nama Pemotong/Pemungut Pajak Belum Diisi"},
        {"PT A", " ", "", -1, "Alamat Pemotong/Pemungut Pajak Belum Diisi"},
        {"PT A", "JL A", "", -1, "KLU Belum Diisi"},
        {"PT A", "JL A", "123", -1, "Jenis WP Belum Dipilih"},
    };
    FrmProfile w;
    w.setTag(QStringLiteral("INITIALIZE"));
    w.show();
    for (const Case& c : cases) {
        messages->clear();
        box(w, 2)->setText(QLatin1StringView(c.name));
        box(w, 3)->setText(QLatin1StringView(c.address));
        box(w, 10)->setText(QLatin1StringView(c.klu));
        child<QComboBox>(&w, "cbJenisWP")->setCurrentIndex(c.kind);
        save(w);
        ASSERT_EQ(messages->texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"),
                                                  QLatin1StringView(c.message)}));
        EXPECT_TRUE(w.modifyMode());
    }
    // With every box checked above now filled, the single message is the question itself: after No
    // or Cancel neither a check nor a write follows.
    for (Answer answer : {Answer::No, Answer::Cancel}) {
        messages->clear();
        fillRequired(w);
        save(w, answer);
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_TRUE(w.modifyMode());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PROFILE")), 0);
    }
}

TEST_F(FrmProfileTest, AMissingKluSendsTheFocusToItsBox) {
    FrmProfile w;
    w.setTag(QStringLiteral("INITIALIZE"));
    ASSERT_TRUE(showActive(w));
    // The number has to pass, or its check would pull the focus back to the NPWP box and hide
    // where the save sends it.
    leaveNpwpFor(w, validNpwp(QStringLiteral("01234567"), QStringLiteral("001")));
    fillRequired(w);
    box(w, 10)->clear();
    // The focus starts in another box, so finding it in the KLU box proves that the save moved it.
    box(w, 6)->setFocus();  // Telepon, just above on the page
    QCoreApplication::processEvents();
    messages->clear();
    save(w);
    ASSERT_EQ(messages->texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"),
                                              QStringLiteral("KLU Belum Diisi")}));
    EXPECT_EQ(QApplication::focusWidget(), box(w, 10));
    EXPECT_TRUE(w.modifyMode());

    // Saved from the other page: the KLU box's page comes forward before
    // the message stands over it.
    auto* tabs = child<QTabWidget>(&w, "SSTab1");
    tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    auto noting = std::make_shared<mv::test::MessagesNotingScreen>();
    // save() queues its answer with the fixture's own messages, which are out of use during the
    // swap, so this service needs a Yes of its own.
    noting->answer(Answer::Yes);
    // Evaluated while a message is up. The state after the save could not tell whether the page
    // came forward before the message or after it.
    noting->onScreen = [&] { return tabs->currentIndex() == 0 && box(w, 10)->isVisible(); };
    const auto previous = mv::setMessageService(noting);
    save(w);
    // Restored before the assertions, since a failing ASSERT would leave the test with a service
    // whose callback refers to its local variables.
    mv::setMessageService(previous);
    ASSERT_EQ(noting->texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"),
                                            QStringLiteral("KLU Belum Diisi")}));
    // The last entry belongs to the KLU message; the question before it still stood over the
    // second page.
    EXPECT_EQ(noting->seen.last(), true);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), box(w, 10));
}

TEST_F(FrmProfileTest, SavingWritesTheProfileAndExactlyTheFiveCounterRows) {
    // The three rows meet different ends: 21 is edited, 22 is left as it was and 26 is removed.
    for (int pasal : {21, 22, 26})
        cn().execute(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH VALUES (?, '000003', '/X')"), {pasal});
    FrmProfile w;
    w.setTag(QStringLiteral("INITIALIZE"));
    ASSERT_TRUE(showActive(w));
    const QString valid = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    leaveNpwpFor(w, valid);
    fillRequired(w);
    // Stored in capitals and joined with the office code of the NPWP: "ab" and 901 give AB901.
    box(w, 11)->setText(QStringLiteral("ab"));
    // The PPh 21/26 row: a counter typed short is filled to six digits.
    auto* autoNo21 = child<QLineEdit>(&w, "txtAutoNo_2");
    // The counter is filled up when its box loses the focus, so it must have the focus before the
    // text is set: 125 becomes 000125.
    autoNo21->setFocus();
    QCoreApplication::processEvents();
    autoNo21->setText(QStringLiteral("125"));
    child<QLineEdit>(&w, "txtFormat_2")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(autoNo21->text(), QStringLiteral("000125"));
    // Unlike the name, the suffix keeps its small letters when stored.
    child<QLineEdit>(&w, "txtFormat_2")->setText(QStringLiteral("/PPH21/jkt"));
    messages->clear();
    save(w);

    EXPECT_EQ(messages->texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"),
                                              QStringLiteral("Data Berhasil Disimpan")}));
    EXPECT_TRUE(w.saved());
    EXPECT_FALSE(w.modifyMode());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PROFILE")), 1);
    EXPECT_EQ(profileValue("NPWP"), valid);
    EXPECT_EQ(profileValue("NPPKP"), valid);
    EXPECT_EQ(profileValue("NAMA_WP_PROFILE"), QStringLiteral("PT. MAJU JAYA"));
    EXPECT_EQ(profileValue("KODE_FAKTUR"), QStringLiteral("AB901"));
    EXPECT_EQ(profileValue("JENIS_WP"), QStringLiteral("Bukan Pemungut"));
    EXPECT_EQ(profileValue("MEREK_USAHA"), QString());
    // Rows of articles that had none stay empty; the article 26 row is gone.
    EXPECT_EQ(counters(), (QStringList{QStringLiteral("4||"), QStringLiteral("15||"),
                                       QStringLiteral("21|000125|/PPH21/jkt"), QStringLiteral("22|000003|/X"),
                                       QStringLiteral("23||")}));
    EXPECT_EQ(shell().gNPWP, valid);
    EXPECT_EQ(shell().gNamaWP, QStringLiteral("PT. MAJU JAYA"));
    EXPECT_EQ(shell().gAlamatWP, QStringLiteral("JL MERDEKA 1"));
    EXPECT_EQ(shell().gJenisWP, QStringLiteral("Bukan Pemungut"));
}

// The save must be all or nothing. One good save gives the number of statements, and then a new
// window is saved once for each of them with that statement failing. After each failure the
// profile, the counters and the shell must be as before, and the window must still be in modify
// mode.
TEST_F(FrmProfileTest, AFailureAnywhereInTheSaveLeavesTheOldProfileAndCounters) {
    seedProfile();
    const QStringList before = counters();
    // Count the statements of one save, then fail each of them in turn.
    int statements = 0;
    {
        FrmProfile w;
        w.show();
        child<QPushButton>(&w, "cmdModify")->click();
        // Cleared after the window is loaded and in modify mode, so that the count covers the
        // statements of the save alone.
        mv::FaultInjection::clear();
        save(w);
        statements = mv::FaultInjection::statementCount();
        ASSERT_TRUE(w.saved());
    }
    // A count of zero would let the loop below pass without testing anything.
    ASSERT_GT(statements, 5);
    // Back to the old state for the sweep.
    cn().execute(QStringLiteral("UPDATE PROFILE SET NAMA_WP_PROFILE = 'PT LAMA'"));
    // The trial save rewrote these rows, so they are put back to what "before" holds.
    cn().execute(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH"));
    for (int pasal : {4, 15, 21, 22, 23})
        cn().execute(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH VALUES (?, ?, ?)"),
                     {pasal, QStringLiteral("000007"), QStringLiteral("/LAMA%1").arg(pasal)});

    for (int n = 1; n <= statements; ++n) {
        // Neither the old name nor the new one, so any write to the shell by a failed save would
        // show.
        shell().gNamaWP = QStringLiteral("SEBELUM");
        FrmProfile w;
        w.show();
        child<QPushButton>(&w, "cmdModify")->click();
        box(w, 2)->setText(QStringLiteral("PT BARU"));
        child<QLineEdit>(&w, "txtAutoNo_0")->setText(QStringLiteral("000099"));
        messages->clear();
        mv::FaultInjection::clear();
        // Armed last, just ahead of the save, so that n counts from the first statement of the
        // save.
        mv::FaultInjection::failStatement(n);
        save(w);
        // Disarmed before the table reads below, which would otherwise be counted and could be the
        // ones to fail.
        mv::FaultInjection::clear();
        EXPECT_FALSE(messages->texts().contains(QStringLiteral("Data Berhasil Disimpan"))) << n;
        EXPECT_EQ(messages->shown().size(), 2) << n;  // the question, then the one error
        EXPECT_TRUE(w.modifyMode()) << n;
        EXPECT_EQ(profileValue("NAMA_WP_PROFILE"), QStringLiteral("PT LAMA")) << n;
        EXPECT_EQ(counters(), before) << n;
        EXPECT_EQ(shell().gNamaWP, QStringLiteral("SEBELUM")) << n;
    }
}

TEST_F(FrmProfileTest, ModifyKeepsTheNpwpAndRefreshesTheOfficeNameFromTheOfficeTable) {
    seedProfile();
    FrmProfile w;
    w.show();
    EXPECT_TRUE(w.profileExists());
    EXPECT_FALSE(w.modifyMode());
    EXPECT_TRUE(box(w, 2)->isReadOnly());
    EXPECT_EQ(box(w, 11)->text(), QStringLiteral("01234"));
    EXPECT_EQ(box(w, 1)->text(), QStringLiteral("901"));
    EXPECT_EQ(child<QLineEdit>(&w, "txtFormat_2")->text(), QStringLiteral("/LAMA21"));
    EXPECT_TRUE(child<QPushButton>(&w, "cmdPindahKPP")->isVisible());

    child<QPushButton>(&w, "cmdModify")->click();
    EXPECT_TRUE(w.modifyMode());
    EXPECT_FALSE(child<QWidget>(&w, "mskNPWP")->isEnabled());
    EXPECT_EQ(child<mv::NpwpBox>(&w, "mskNPWP")->digits(), npwp);
    EXPECT_FALSE(child<QComboBox>(&w, "cbJenisWP")->isEnabled());
    EXPECT_FALSE(box(w, 2)->isReadOnly());
    // The seeded profile says KANTOR LAMA, so a match with the office table, trimmed and in
    // capitals, shows that cmdModify looked the name up.
    const QString officeName = cn().scalar(QStringLiteral("SELECT NM_KPP FROM KPP WHERE KD_KPP = '901'"))
                                   .toString()
                                   .trimmed()
                                   .toUpper();
    EXPECT_EQ(box(w, 19)->text(), officeName);

    // An office code that the table lacks leaves the stored name.
    const QString elsewhere = validNpwp(QStringLiteral("01234567"), QStringLiteral("999"));
    // The row and the shell change together, so that the new window still finds its profile; only
    // the office 999 is unknown.
    cn().execute(QStringLiteral("UPDATE PROFILE SET NPWP = ?, NPPKP = ?"), {elsewhere, elsewhere});
    shell().gNPWP = elsewhere;
    FrmProfile other;
    other.show();
    child<QPushButton>(&other, "cmdModify")->click();
    EXPECT_EQ(box(other, 19)->text(), QStringLiteral("KANTOR LAMA"));
}

TEST_F(FrmProfileTest, TheBookYearIsTwelveWholeMonthsAsShownAndAsStored) {
    // A start picked on any day of its month: the pickers hold the first day
    // of that month and the last day of the twelfth.
    {
        FrmProfile w;
        auto* start = child<QDateEdit>(&w, "DTPicker1");
        auto* end = child<QDateEdit>(&w, "DTPicker2");
        // Twelve months from 1 March 2008 end on 28 February 2009. The leap year catches a count
        // in days: 1 January 2028 plus 364 days is only 30 December. The last case starts from a
        // 31st, which must fall back to the first of its month.
        const struct {
            QDate picked, start, end;
            const char* endShown;
        } cases[] = {
            {QDate(2009, 1, 1), QDate(2009, 1, 1), QDate(2009, 12, 31), "Desember-2009"},
            {QDate(2008, 3, 1), QDate(2008, 3, 1), QDate(2009, 2, 28), "Februari-2009"},
            {QDate(2028, 1, 1), QDate(2028, 1, 1), QDate(2028, 12, 31), "Desember-2028"},  // a leap year
            {QDate(2027, 1, 31), QDate(2027, 1, 1), QDate(2027, 12, 31), "Desember-2027"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.picked.toString(Qt::ISODate).toStdString());
            start->setDate(c.picked);
            EXPECT_EQ(start->date(), c.start);
            EXPECT_EQ(end->date(), c.end);
            EXPECT_EQ(end->text(), QLatin1StringView(c.endShown));
        }
    }
    // An older profile holding other days is read by its months and saved
    // as whole months.
    seedProfile();
    // Set before the window is built, which then shows month and year only; the days 15 and 7 must
    // become 1 and 31 through the save.
    cn().execute(
        QStringLiteral("UPDATE PROFILE SET TAHUN_BUKU_AWAL = '2027-01-15', TAHUN_BUKU_AKHIR = '2027-12-07'"));
    FrmProfile w;
    w.show();
    EXPECT_EQ(child<QDateEdit>(&w, "DTPicker1")->text(), QStringLiteral("Januari-2027"));
    EXPECT_EQ(child<QDateEdit>(&w, "DTPicker2")->text(), QStringLiteral("Desember-2027"));
    child<QPushButton>(&w, "cmdModify")->click();
    save(w);
    ASSERT_TRUE(w.saved());
    const auto stored = [this](const char* column) {
        return cn().scalar(QStringLiteral("SELECT %1 FROM PROFILE").arg(QLatin1StringView(column))).toDate();
    };
    EXPECT_EQ(stored("TAHUN_BUKU_AWAL"), QDate(2027, 1, 1));
    EXPECT_EQ(stored("TAHUN_BUKU_AKHIR"), QDate(2027, 12, 31));
}

TEST_F(FrmProfileTest, MovingToAnotherOfficeRewritesTheNpwpAndRecordsTheOldOne) {
    seedProfile();
    FrmProfile w;
    w.show();
    // The callback is set before the click, because the click opens the dialog and returns only
    // when that has closed.
    auto move = [&](const QString& code) {
        whenModal([code](QWidget* dialog) {
            ASSERT_TRUE(dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("txtNewKppCode"))->setText(code);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        child<QPushButton>(&w, "cmdPindahKPP")->click();
    };

    // The present office, and one the office table lacks: nothing changes.
    move(QStringLiteral("901"));
    // Choosing the present office is no error: it ends without a message and without a write.
    EXPECT_TRUE(messages->shown().isEmpty());
    move(QStringLiteral("999"));
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Kode KPP Tersebut Tidak Terdaftar Pada Referensi KPP")});
    EXPECT_EQ(profileValue("NPWP"), npwp);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KPP_HISTORY")), 0);

    messages->clear();
    move(QStringLiteral("123"));
    // Only the three office digits change: 012345674901000 becomes 012345674123000, with the same
    // check digit.
    const QString moved = npwp.left(9) + QStringLiteral("123") + npwp.right(3);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Kode KPP Berhasil Diupdate")});
    EXPECT_EQ(profileValue("NPWP"), moved);
    EXPECT_EQ(profileValue("NPPKP"), moved);
    // GROUP_CONCAT joins the values of all rows, so this one comparison proves both that there is
    // a single history row and that it holds the old NPWP.
    EXPECT_EQ(cn().scalar(QStringLiteral("SELECT GROUP_CONCAT(NPWP) FROM KPP_HISTORY")).toString(), npwp);
    EXPECT_EQ(shell().gNPWP, moved);
    EXPECT_EQ(child<mv::NpwpBox>(&w, "mskNPWP")->digits(), moved);
    EXPECT_FALSE(w.modifyMode());
    EXPECT_FALSE(child<QPushButton>(&w, "cmdPindahKPP")->isVisible());
}

TEST_F(FrmProfileTest, AMoveThatFindsNoProfileRowOfTheShellNpwpChangesNothing) {
    seedProfile();
    // No PROFILE row has this number, so the update has nothing to change. The move must then
    // count as failed, leaving no history row and the shell's office code still 901.
    shell().gNPWP = validNpwp(QStringLiteral("07654321"), QStringLiteral("901"));
    FrmProfile w;
    w.show();
    whenModal([](QWidget* dialog) {
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("txtNewKppCode"))->setText(QStringLiteral("123"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    child<QPushButton>(&w, "cmdPindahKPP")->click();
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_NE(messages->shown()[0].text, QStringLiteral("Kode KPP Berhasil Diupdate"));
    EXPECT_EQ(profileValue("NPWP"), npwp);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KPP_HISTORY")), 0);
    EXPECT_EQ(shell().gNPWP.mid(9, 3), QStringLiteral("901"));
}

TEST_F(FrmProfileTest, TheOfficeCodeDialogChecksItsCode) {
    struct Case {
        const char* typed;
        const char* kept;
        const char* message;  // null: accepted
    };
    const Case cases[] = {{"", "", "Kode KPP Baru Harus Diisi"},
                          {"12", "12", "Kode KPP Baru Harus Tiga Digit Angka"},
                          {"1a23x4", "123", nullptr}};
    frmPindahKPP dialog;
    auto* code = child<QLineEdit>(&dialog, "txtNewKppCode");
    for (const Case& c : cases) {
        messages->clear();
        code->setText(QLatin1StringView(c.typed));
        EXPECT_EQ(code->text(), QLatin1StringView(c.kept));
        child<QPushButton>(&dialog, "cmdOK")->click();
        // The code is handed over even when it is refused, so blnOK alone tells a caller whether
        // it was accepted.
        EXPECT_EQ(dialog.strKdKPP, QLatin1StringView(c.kept));
        EXPECT_EQ(dialog.blnOK, c.message == nullptr) << c.typed;
        EXPECT_EQ(messages->texts(), c.message ? QStringList{QLatin1StringView(c.message)} : QStringList{});
    }
    // Pressed after the accepted 123, so it shows that cancelling takes back an earlier result.
    child<QPushButton>(&dialog, "cmdCancel")->click();
    EXPECT_FALSE(dialog.blnOK);
    EXPECT_TRUE(dialog.strKdKPP.isEmpty());
}

}  // namespace
