#pragma once
// The return set-up over a fresh database: the agent 012345674123000, a
// fixed today of 10 June 2009, every article at the start-up period, the
// main window's menus with the article menus disabled, and the tax-office
// history table that start-up creates.

#include <gtest/gtest.h>

#include <QAction>
#include <memory>

#include "SetingSPT.h"
#include "Shell.h"
#include "frmMenu.h"
#include "mCommon.h"
#include "mv/Database.h"
#include "mv/MenuLock.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kOldNpwp = QStringLiteral("019876543123000");

class SetupFixture : public ::testing::Test {
  protected:
    SetupFixture() {
        shell() = Shell{};
        clock = std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 10), QTime(9, 0)));
        mv::setClock(clock);
        Shell& s = shell();
        s.gNPWP = kNpwp;
        s.gNamaWP = QStringLiteral("PT MAJU MUNDUR");
        s.gAlamatWP = QStringLiteral("JL. MERDEKA NO. 1");
        s.gJenisWP = QStringLiteral("Pemungut");
        for (int article : {4, 15, 21, 22, 23}) {
            Shell::Period& p = s.period(article);
            p.month = QStringLiteral("06");
            p.year = QStringLiteral("2009");
            p.correction = QStringLiteral("0");
        }
        menu = std::make_unique<frmMenu>();
        mCommon::DisableArticleMenus();
        cn.execute(
            QStringLiteral("CREATE TABLE KPP_HISTORY (ID_HSTRY INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "NPWP VARCHAR(15) NOT NULL)"));
    }
    ~SetupFixture() override {
        mCommon::SetMenuPermission(false);
        mv::FaultInjection::clear();
        menu.reset();
        mv::setClock(nullptr);
    }

    static SetingSPT::Choice choice(const char* mode, int month, int year, const char* correction,
                                    int article = 21) {
        return {QString::fromLatin1(mode), article, month, year, QString::fromLatin1(correction)};
    }
    // A return of correction 0 (and, with `upTo`, the corrections after it)
    // made through the set-up itself.
    void storeCorrections(int month, int year, int upTo = 0, const QString& npwp = kNpwp) {
        const QString held = shell().gNPWP;
        shell().gNPWP = npwp;
        for (int k = 0; k <= upTo; ++k)
            ASSERT_EQ(SetingSPT::SetupSPT(choice("New", month, year, QByteArray::number(k).constData())),
                      SetingSPT::Outcome::Done)
                << messages->texts().join(u'|').toStdString();
        shell().gNPWP = held;
        messages->clear();
        mCommon::DisableArticleMenus();
        shell().period(21).active = false;
    }

    // A logged-in user with `rights`, and the main window shown and active.
    void logIn(std::initializer_list<const char*> rights) {
        for (const char* right : rights) shell().gHakMenu.set(QLatin1StringView(right), true);
        mCommon::SetMenuPermission(true);
        menu->menuLock().refresh();
        menu->resize(1200, 800);
        mv::test::showActive(*menu);
    }

    bool menuEnabled(const char* name) const { return menu->item(QLatin1StringView(name))->isEnabled(); }
    int count(const QString& sql, const mv::Params& params = {}) { return cn.scalar(sql, params).toInt(); }

    // What a set-up may change: the stored documents and the article's
    // context, flag and menu.
    QStringList state() {
        QStringList st =
            mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")});
        Shell::Period& p = shell().period(21);
        st << p.month << p.year << p.correction << QString::number(p.active)
           << QString::number(menuEnabled("mnuPPh21"));
        return st;
    }

    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::FixedClock> clock;
    std::unique_ptr<frmMenu> menu;
};
