/*
 * Runs the program's start against surroundings that each test can change beforehand. SetUp renews
 * the shared shell, fills a temporary application folder, installs the clock and the command
 * recorder and stores a profile, but makes no window. A test then alters the database, files or
 * settings and calls start(), which builds and shows the window and returns the outcome. The test
 * reads the result from the shell, the window, the scripted messages and the database, and may
 * start again over the same data.
 */
#pragma once
// A main window over a fresh database, with an application folder that holds
// the shipped reference files, a fixed clock, scripted messages and
// commands, and a saved profile unless a test says otherwise.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "MenuHandlers.h"
#include "Shell.h"
#include "frmMenu.h"
#include "mCommon.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Settings.h"
#include "mv/test/TestDatabase.h"

class StartUpFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The shell outlives a test, so a period or profile left by the test before would
        // otherwise still be in it.
        shell() = Shell{};
        ASSERT_TRUE(appFolder.isValid());
        qputenv("MORVANE_APP_FOLDER", appFolder.path().toLocal8Bit());
        for (const char* name : {"REF_SSP_NEW.csv", "REF_JASA_PER178_2006.csv", "REF_JASA_PER70_2007.csv",
                                 "REF_JASA_PMK244.csv"})
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(MORVANE_APP_DATA "/") + QLatin1StringView(name), file(name)));
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        {
            auto s = mv::Settings::open();
            s->setValue(QStringLiteral("Commands/RegionalSettings"),
                        QStringLiteral("regional-settings --panel"));
        }
        clock = std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 3, 17), QTime(9, 30)));
        mv::setClock(clock);
        commands = std::make_shared<mv::RecordingCommands>();
        mv::setCommands(commands);
        // No profile window in these tests: the first start ends as for an
        // unsaved profile unless a test puts one in.
        MenuHandlers::registerInitialProfile({});
        saveProfile();
    }

    void TearDown() override {
        menu.reset();
        // A test's handler may hold references to its local variables, which are gone by now, so
        // it must not stay registered.
        MenuHandlers::registerInitialProfile({});
        qunsetenv("MORVANE_APP_FOLDER");
    }

    QString file(const char* name) const { return appFolder.path() + u'/' + QLatin1StringView(name); }

    void writeFile(const char* name, const QByteArray& bytes) {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    void saveProfile() { saveProfileIn(db); }
    // Takes its target so that a test with a database of its own can fill that one. The blanks
    // around the number and the name are on purpose: a normal start must show both trimmed.
    static void saveProfileIn(const mv::test::TempDatabase& target) {
        target.connection().execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NPPKP, NAMA_WP_PROFILE, "
                                                   "ALAMAT, JENIS_WP) VALUES (?, ?, ?, ?, ?)"),
                                    {QStringLiteral(" 012345678901000 "), QStringLiteral("012345678901000"),
                                     QStringLiteral(" PT Maju Jaya "), QStringLiteral("Jl. Merdeka 1"),
                                     QStringLiteral("Bukan Pemungut")});
    }

    frmMenu::StartUpOutcome start() {
        // The new window is built before the assignment destroys the old one. Tests therefore
        // reset menu first when two windows must not exist side by side.
        menu = std::make_unique<frmMenu>();
        menu->show();
        return menu->startUp();
    }

    int count(const QString& sql, const mv::Params& params = {}) {
        return db.connection().scalar(sql, params).toInt();
    }

    mv::test::TempDatabase db;
    QTemporaryDir appFolder;
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::FixedClock> clock;
    std::shared_ptr<mv::RecordingCommands> commands;
    std::unique_ptr<frmMenu> menu;
};
