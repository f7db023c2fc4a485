// The set-up command's last step: a database without users gets group "01"
// and its first administrator, whose password comes from the person setting
// up (here on standard input); there is no default password.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "cMenuUser.h"
#include "mv/Database.h"
#include "mv/test/TestDatabase.h"

namespace {

class SetupAdministrator : public ::testing::Test {
  protected:
    // morvane-setup of this build, fed `input` on standard input.
    int run(const QByteArray& input, QString* output = nullptr) {
        const QString newdb = QString::fromLocal8Bit(qgetenv("MORVANE_NEWDB"));
        const QString program = QFileInfo(newdb).dir().filePath(QStringLiteral("morvane-setup"));
        if (!QFileInfo(program).isExecutable()) {
            ADD_FAILURE() << "morvane-setup not found beside " << newdb.toStdString();
            return -1;
        }
        QProcess setup;
        setup.start(program, {});
        setup.write(input);
        setup.closeWriteChannel();
        EXPECT_TRUE(setup.waitForFinished(60000));
        if (output)
            *output = QString::fromLocal8Bit(setup.readAllStandardOutput() + setup.readAllStandardError());
        return setup.exitCode();
    }
    int count(const QString& sql) { return db.connection().scalar(sql).toInt(); }

    mv::test::TempDatabase db;
};

TEST_F(SetupAdministrator, CreatesGroup01AndTheAdministratorWithEveryRightOnce) {
    QString output;
    ASSERT_EQ(run("  boss \nS3cret pass\n", &output), 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("S3cret")));
    const mv::Recordset user =
        db.connection().query(QStringLiteral("SELECT UNAME, UPWD, KDGROUP, UAKTIF FROM tUserREdEvuv"));
    ASSERT_EQ(user.recordCount(), 1);
    EXPECT_EQ(user.value(QStringLiteral("UNAME")).toString(), QStringLiteral("boss"));
    EXPECT_EQ(user.value(QStringLiteral("KDGROUP")).toString(), QStringLiteral("01"));
    EXPECT_EQ(user.value(QStringLiteral("UAKTIF")).toString(), QStringLiteral("A"));
    EXPECT_TRUE(user.value(QStringLiteral("UPWD")).toString().startsWith(QStringLiteral("$argon2id$")));
    EXPECT_EQ(cMenuUser::matchPassword(user.value(QStringLiteral("UPWD")), QStringLiteral("S3cret pass")),
              cMenuUser::PasswordMatch::Hash);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tHakMenuREdEvuv WHERE UNAME = 'boss'")), 61);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv WHERE KDGROUPS = '01'")), 1);

    // A second run asks nothing and changes nothing.
    ASSERT_EQ(run("other\npassword\n"), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tUserREdEvuv")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv")), 1);
}

TEST_F(SetupAdministrator, WithoutANameAndAPasswordNobodyIsCreated) {
    // No input at all leaves the administrator for a later run; a name
    // without a password, or a password without a name, is an error.
    QString output;
    EXPECT_EQ(run(QByteArray(), &output), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("no user yet"))) << output.toStdString();
    for (const QByteArray& input :
         {QByteArray("boss\n"), QByteArray("boss\n   \n"), QByteArray("\nsecret\n")}) {
        SCOPED_TRACE(input.toStdString());
        EXPECT_NE(run(input), 0);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tUserREdEvuv")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tHakMenuREdEvuv")), 0);
}

}  // namespace
