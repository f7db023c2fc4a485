// A restore through the maintenance window while a user works: the program
// then holds nothing of the database it replaced. Its windows close, the
// user is logged out, and the profile is read from the restored database as
// at a start, so that every window and every save afterwards carries it.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "DbaseMaintenance.h"
#include "LoginFixture.h"
#include "SetingSPT.h"
#include "frmMaintainDbase.h"
#include "frmSSPDetail.h"
#include "mv/InstallationDb.h"
#include "mv/Services.h"
#include "mv/test/Faults.h"
#include "mv/test/ScriptedServices.h"

namespace {

struct Profile {
    QString npwp;
    QString shownNpwp;  // as the status bar and the boxes show it
    QString name;
    QString address;
    QString kind;  // JENIS_WP
};

// What the backup holds, and what the user typed into the profile after it.
const Profile kRestored{QStringLiteral("012345674123000"), QStringLiteral("01.234.567.4-123.000"),
                        QStringLiteral("PT UJI HAK AKSES"), QStringLiteral("Jl. Hak Akses 7"),
                        QStringLiteral("Pemungut")};
const Profile kTyped{QStringLiteral("012345678901000"), QStringLiteral("01.234.567.8-901.000"),
                     QStringLiteral("PT UJI DIUBAH"), QStringLiteral("Jl. Diubah 2"),
                     QStringLiteral("Bukan Pemungut")};

class Restore : public LoginFixture {
  protected:
    void SetUp() override {
        LoginFixture::SetUp();
        dialogs = std::make_shared<mv::ScriptedFileDialogs>();
        mv::setFileDialogs(dialogs);
        addUser(QStringLiteral("admin"), QStringLiteral("admin-pw"), range(1, 61));
        setProfile(kRestored);
        ASSERT_TRUE(DbaseMaintenance::backup(db.file(), saved(), false));
        setProfile(kTyped);
        ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
        ASSERT_TRUE(login(QStringLiteral("admin"), QStringLiteral("admin-pw")));
    }

    void setProfile(const Profile& p) {
        db.connection().execute(
            QStringLiteral("UPDATE PROFILE SET NPWP = ?, NAMA_WP_PROFILE = ?, ALAMAT = ?, JENIS_WP = ?"),
            {p.npwp, p.name, p.address, p.kind});
    }
    QString saved() const { return db.folder() + QStringLiteral("/saved.db"); }

    // Opens the maintenance window from its menu item and restores `file`,
    // answering the question with `answer`.
    void restore(const QString& file, mv::Answer answer) {
        item(QStringLiteral("mnuMaintainDbase"))->trigger();
        QApplication::processEvents();
        auto* w = menu->mdiArea()->findChild<frmMaintainDbase*>();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->currentDbase(), db.file());
        dialogs->answer(file);
        w->findChild<QPushButton*>(QStringLiteral("cmdFileRestore"))->click();
        messages->clear();
        messages->answer(answer);
        w->findChild<QPushButton*>(QStringLiteral("cmdRestore"))->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList openWindows() const {
        QStringList names;
        for (QMdiSubWindow* sub : menu->mdiArea()->subWindowList()) names << sub->widget()->objectName();
        return names;
    }
    void closeWindows() {
        menu->mdiArea()->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Who is logged in, with which rights, over which profile.
    QStringList programState() {
        const Shell& s = shell();
        return {item(QStringLiteral("mnuLogin"))->text(),
                QString::number(s.gHakMenu.any()),
                menu->panel(2),
                menu->panel(3),
                s.gNPWP,
                s.gNamaWP,
                s.gAlamatWP,
                s.gJenisWP};
    }
    // The profile as the status bar and the shell hold it.
    void expectProfile(const Profile& p) {
        EXPECT_EQ(menu->panel(2), p.name);
        EXPECT_EQ(menu->panel(3), p.shownNpwp);
        const Shell& s = shell();
        EXPECT_EQ(QStringList({s.gNPWP, s.gNamaWP, s.gAlamatWP, s.gJenisWP}),
                  QStringList({p.npwp, p.name, p.address, p.kind}));
    }

    std::shared_ptr<mv::ScriptedFileDialogs> dialogs;
};

TEST_F(Restore, TheRestoredProfileReachesEveryWindowAndSaveAndTheUserLogsInAgain) {
    // A window open beside the menus, over what it read of the replaced database.
    item(QStringLiteral("mnuSettingTarif17"))->trigger();
    ASSERT_EQ(openWindows(), QStringList{QStringLiteral("frmTrf172009")});

    restore(saved(), mv::Answer::Yes);
    ASSERT_TRUE(messages->texts().last().startsWith(QStringLiteral("Restore DataBase Berhasil")));
    EXPECT_EQ(messages->texts().last(),
              QStringLiteral("Restore DataBase Berhasil\r\nSilahkan Login Kembali"));
    EXPECT_EQ(messages->shown().last().title, QStringLiteral("INFORMASI"));
    EXPECT_EQ(openWindows(), QStringList());
    EXPECT_FALSE(loggedIn());
    EXPECT_FALSE(anyMainMenu());
    EXPECT_TRUE(enabled(QStringLiteral("mnuFile")));
    EXPECT_FALSE(shell().gHakMenu.any());
    expectProfile(kRestored);

    // The collector rules of the restored agent.
    ASSERT_TRUE(login(QStringLiteral("admin"), QStringLiteral("admin-pw")));
    EXPECT_FALSE(item(QStringLiteral("mnuDaftarSSPImporDbyrSdr"))->isVisible());
    EXPECT_TRUE(enabled(QStringLiteral("mnuBP22Impor")));

    // A return set up now is stored under the restored agent.
    messages->clear();
    ASSERT_EQ(SetingSPT::SetupSPT({QStringLiteral("New"), 21, 3, 2009, QStringLiteral("0")}),
              SetingSPT::Outcome::Done);
    const QString returns =
        QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NPWP = ?");
    EXPECT_EQ(count(returns, {QStringLiteral("F113201"), kRestored.npwp}), 1);
    EXPECT_EQ(count(returns + QStringLiteral(" AND DAT_FORM LIKE ?"),
                    {QStringLiteral("F113201"), kRestored.npwp, u'%' + kRestored.name + u'%'}),
              1);

    // A new PPh 21 slip names the restored agent, and its provisional row is his.
    item(QStringLiteral("mnuBP21"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(openWindows(), QStringList{QStringLiteral("frmF113301")});
    QWidget* slip = menu->mdiArea()->subWindowList().first()->widget();
    EXPECT_EQ(slip->findChild<QLineEdit*>(QStringLiteral("txtfld_1"))->text(), kRestored.name);
    EXPECT_EQ(count(returns, {QStringLiteral("F113301"), kRestored.npwp}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP <> ?"), {kRestored.npwp}),
              0);
    closeWindows();

    // The SSP list and a new SSP.
    item(QStringLiteral("sMnuSSP21"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(openWindows(), QStringList{QStringLiteral("frmSSP")});
    EXPECT_EQ(menu->mdiArea()->subWindowList().first()->widget()->windowTitle(),
              QStringLiteral("Daftar SSP : %1 (%2)").arg(kRestored.name, kRestored.shownNpwp));
    const frmSSPDetail ssp(nullptr, std::nullopt);
    EXPECT_EQ(ssp.findChild<QLineEdit*>(QStringLiteral("txtNamaWP"))->text(), kRestored.name);
    EXPECT_EQ(ssp.findChild<QLineEdit*>(QStringLiteral("txtNPWP"))->text(), kRestored.shownNpwp);
    EXPECT_EQ(ssp.findChild<QLineEdit*>(QStringLiteral("txtAlamat"))->text(), kRestored.address);
}

// A restore that did not land changes nothing of the program: the user
// stays logged in in the maintenance window, over the profile as it was.
TEST_F(Restore, ARefusedRestoreKeepsTheUserAndTheProfile) {
    expectProfile(kTyped);
    const QStringList before = programState();
    const QString notADatabase = db.folder() + QStringLiteral("/catatan.txt");
    {
        QFile f(notADatabase);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a database\n");
    }
    // A new installation database: nobody could log in over it.
    const QString noUser = db.folder() + QStringLiteral("/baru.db");
    ASSERT_TRUE(mv::db::createInstallationDatabase(noUser));
    const struct {
        const char* what;
        QString file;
        mv::Answer answer;
    } cases[] = {
        {"the database itself", db.file(), mv::Answer::Yes},
        {"No to the question", saved(), mv::Answer::No},
        {"a file that is no database", notADatabase, mv::Answer::Yes},
        {"a database without a user", noUser, mv::Answer::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restore(c.file, c.answer);
        EXPECT_FALSE(messages->texts().join(u'|').contains(QStringLiteral("Restore DataBase Berhasil")));
        EXPECT_EQ(openWindows(), QStringList{QStringLiteral("frmMaintainDbase")});
        closeWindows();
        EXPECT_EQ(programState(), before);
        EXPECT_TRUE(allMainMenus());
    }
    // A copy that fails at any of its steps.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return programState(); },
        [this] {
            restore(saved(), mv::Answer::Yes);
            if (messages->texts().last().startsWith(QStringLiteral("Restore DataBase Berhasil"))) return true;
            closeWindows();
            return false;
        },
        true);
    EXPECT_GE(swept, 8);
}

// A restored database without a profile asks for it as a first start does,
// with nothing of the replaced agent in the status bar; without one saved
// the program ends.
TEST_F(Restore, ARestoredDatabaseWithoutAProfileAsksForItAndEndsWithoutOne) {
    db.connection().execute(QStringLiteral("DELETE FROM PROFILE"));
    const QString empty = db.folder() + QStringLiteral("/empty.db");
    ASSERT_TRUE(DbaseMaintenance::backup(db.file(), empty, false));
    saveProfile();
    int asked = 0;
    QStringList shownWhileAsked;
    MenuHandlers::registerInitialProfile([&](QWidget*) {
        ++asked;
        shownWhileAsked = {menu->panel(2), menu->panel(3)};
    });
    restore(empty, mv::Answer::Yes);
    EXPECT_EQ(messages->texts().mid(1),
              QStringList({QStringLiteral("Restore DataBase Berhasil\r\nSilahkan Login Kembali"),
                           QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu")}));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shownWhileAsked, QStringList({QString(), QString()}));
    EXPECT_FALSE(menu->isVisible());
}

}  // namespace
