// A new installation started as a new user would start it: the start-up
// asks for the profile, the profile window opens in modify mode, and saving
// it lets the start go on with the agent in the status bar.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "FrmProfile.h"
#include "ProfileFixture.h"
#include "frmMenu.h"
#include "mv/NpwpBox.h"
#include "mv/Settings.h"
#include "mv/Vb.h"

#include <QAction>

namespace {

// Drives frmMenu::startUp over the fixture's database and a temporary application folder, and
// checks the outcome, the messages, the status bar panels and the values in shell(). Without a
// PROFILE row, startUp opens the profile window as a modal window, so a test hands whenModal the
// user's actions before it calls startUp. With a row inserted first, startUp is ready with no
// window to answer. The menu is a member, so that TearDown can release it even when an assertion
// leaves the test early.
class FirstStart : public ProfileFixture {
  protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ASSERT_TRUE(appFolder.isValid());
        qputenv("MORVANE_APP_FOLDER", appFolder.path().toLocal8Bit());
        // QFile::copy returns false for a missing source, so a reference file that is not there
        // fails the set-up, and googletest then skips the test body.
        for (const char* name : {"REF_SSP_NEW.csv", "REF_JASA_PER178_2006.csv", "REF_JASA_PER70_2007.csv",
                                 "REF_JASA_PMK244.csv"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(MORVANE_APP_DATA "/") + QLatin1StringView(name),
                                    appFolder.path() + u'/' + QLatin1StringView(name)));
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        // The first start's profile window is this one (as the program links it).
        (void)&FrmProfile::runInitialize;
    }
    void TearDown() override {
        // Reset by hand, because members are destroyed only after TearDown: the menu must go while
        // the variable, the folder and the base fixture still stand.
        menu.reset();
        qunsetenv("MORVANE_APP_FOLDER");
        ProfileFixture::TearDown();
    }

    QTemporaryDir appFolder;
    std::unique_ptr<frmMenu> menu;
};

TEST_F(FirstStart, TheProfileIsAskedForAndSavingItLetsTheStartGoOn) {
    const QString npwp = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    // A failed ASSERT inside the callback returns from the callback only, so this flag shows that
    // the steps ran as far as the save.
    bool checked = false;
    whenModal([&](QWidget* w) {
        ASSERT_TRUE(w);
        ASSERT_EQ(w->objectName(), QStringLiteral("FrmProfile"));
        // The start-up's message came first.
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown()[0].text,
                  QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu"));
        EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
        auto* npwpBox = w->findChild<mv::NpwpBox*>(QStringLiteral("mskNPWP"));
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), npwpBox);
        EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdPindahKPP"))->isVisible());
        npwpBox->setDigits(npwp);
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("txtProfil_2"));
        // Taking the focus from the NPWP box is what runs its check; processEvents lets the focus
        // change arrive.
        name->setFocus();
        QCoreApplication::processEvents();
        name->setText(QStringLiteral("PT Maju Jaya"));
        w->findChild<QLineEdit*>(QStringLiteral("txtProfil_3"))->setText(QStringLiteral("Jl. Merdeka 1"));
        w->findChild<QLineEdit*>(QStringLiteral("txtProfil_10"))->setText(QStringLiteral("12345"));
        w->findChild<QComboBox*>(QStringLiteral("cbJenisWP"))->setCurrentIndex(0);
        // The question is asked within click(), so its answer has to be waiting beforehand.
        messages->answer(mv::Answer::Yes);
        w->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        checked = true;
        w->findChild<QPushButton*>(QStringLiteral("cmdCloseForm"))->click();
    });
    menu = std::make_unique<frmMenu>();
    menu->show();
    EXPECT_EQ(menu->startUp(), frmMenu::StartUpOutcome::Ready);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(messages->texts().contains(QStringLiteral("Data Berhasil Disimpan")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PROFILE")), 1);
    EXPECT_EQ(menu->panel(3), QStringLiteral("01.234.567.%1-901.000").arg(npwp.at(8)));
    EXPECT_EQ(menu->panel(2), QStringLiteral("PT MAJU JAYA"));
    EXPECT_EQ(shell().gNPWP, npwp);
    EXPECT_EQ(shell().gJenisWP, QStringLiteral("Pemungut"));
}

// "Silently" means that the request for a profile remains the only message.
TEST_F(FirstStart, ClosingTheProfileWindowWithoutSavingEndsTheStartSilently) {
    whenModal([](QWidget* w) {
        ASSERT_TRUE(w);
        w->findChild<QPushButton*>(QStringLiteral("cmdCloseForm"))->click();
    });
    menu = std::make_unique<frmMenu>();
    menu->show();
    EXPECT_EQ(menu->startUp(), frmMenu::StartUpOutcome::Ended);
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PROFILE")), 0);
}

}  // namespace

namespace {

TEST_F(FirstStart, AMoveToAnotherOfficeSwitchesTheShellAndDisablesTheArticleMenus) {
    const QString npwp = validNpwp(QStringLiteral("01234567"), QStringLiteral("901"));
    cn().execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NPPKP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) "
                                "VALUES (?, ?, 'PT A', 'JL A', 'Pemungut')"),
                 {npwp, npwp});
    menu = std::make_unique<frmMenu>();
    menu->show();
    ASSERT_EQ(menu->startUp(), frmMenu::StartUpOutcome::Ready);
    messages->clear();
    // Enabled first, so that finding them disabled at the end can only be the work of the move.
    for (const char* item : {"mnuPPh21", "mnuPPh22", "mnuPPh23", "mnuPPh4", "mnuPPh15"})
        menu->item(QLatin1StringView(item))->setEnabled(true);

    FrmProfile w(menu.get());
    w.show();
    whenModal([](QWidget* dialog) {
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("txtNewKppCode"))->setText(QStringLiteral("123"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    w.findChild<QPushButton*>(QStringLiteral("cmdPindahKPP"))->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Kode KPP Berhasil Diupdate")});
    EXPECT_EQ(menu->panel(3), mv::vb::Format(npwp.left(9) + QStringLiteral("123000"),
                                             QStringLiteral("@@.@@@.@@@.@-@@@.@@@")));
    for (const char* item : {"mnuPPh21", "mnuPPh22", "mnuPPh23", "mnuPPh4", "mnuPPh15"})
        EXPECT_FALSE(menu->item(QLatin1StringView(item))->isEnabled()) << item;
}

}  // namespace
