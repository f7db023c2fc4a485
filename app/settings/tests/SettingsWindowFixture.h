#pragma once
// What the tests of the rate settings windows share: a database of their
// own with the start-up rows in place, the main window shown with the
// settings permitted, and scripted messages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "Shell.h"
#include "frmMenu.h"
#include "mCommon.h"
#include "mCreaTable.h"
#include "mv/MenuLock.h"
#include "mv/MessageService.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"
#include "mv/test/Windows.h"

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

class SettingsWindowFixture : public ::testing::Test {
  protected:
    SettingsWindowFixture() {
        {
            mCreaTable startUp;
            startUp.pCreateTarif17UU36();
            startUp.pAddTarifUU36();
        }
        shell() = Shell{};
        menu = std::make_unique<frmMenu>();
        shell().gHakMenu.set(QLatin1StringView("mnuSettingTarif"), true);
        mCommon::SetMenuPermission(true);
        menu->menuLock().refresh();
        menu->resize(1200, 800);
        mv::test::showActive(*menu);
    }
    ~SettingsWindowFixture() override {
        mCommon::SetMenuPermission(false);
        mv::FaultInjection::clear();
        menu.reset();
    }

    // Closes the work window by its frame, as the close box does.
    static void closeFrame(QWidget* window) {
        window->parentWidget()->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    std::unique_ptr<frmMenu> menu;
};
