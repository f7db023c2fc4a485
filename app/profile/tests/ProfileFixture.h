#pragma once
// A fresh installation database, scripted messages and file dialogs, a
// fixed clock and an empty shell for every test of the profile and partner
// windows; helpers to act while a modal window is open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "Shell.h"
#include "cCheckNPWP.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

class ProfileFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        shell() = Shell{};
        clock = std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 3, 17), QTime(9, 30)));
        mv::setClock(clock);
        dialogs = std::make_shared<mv::ScriptedFileDialogs>();
        mv::setFileDialogs(dialogs);
        mv::FaultInjection::clear();
    }
    void TearDown() override { mv::FaultInjection::clear(); }

    mv::Connection cn() const { return db.connection(); }
    int count(const QString& sql, const mv::Params& params = {}) const {
        return cn().scalar(sql, params).toInt();
    }
    // The table the start-up creates on every start.
    void createKppHistory() const {
        cn().execute(
            QStringLiteral("CREATE TABLE KPP_HISTORY (ID_HSTRY INTEGER CONSTRAINT PkTable PRIMARY KEY "
                           "AUTOINCREMENT, NPWP VARCHAR(15) NOT NULL)"));
    }

    // An NPWP whose ninth digit is the check digit of the first eight.
    static QString validNpwp(const QString& first8, const QString& office,
                             const QString& tail = QStringLiteral("000")) {
        return first8 + QString::number(cCheckNPWP().CD(first8)) + office + tail;
    }

    static void whenModal(std::function<void(QWidget*)> f) { mv::test::whenModal(std::move(f)); }
    static bool showActive(QWidget& w) { return mv::test::showActive(w); }
    template <typename T>
    static T* child(QWidget* w, const char* name) {
        return mv::test::child<T>(w, name);
    }

    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::FixedClock> clock;
    std::shared_ptr<mv::ScriptedFileDialogs> dialogs;
};
