// F1 opens the same help page as the Help button, in every window that has
// one: a table over the windows the program registers.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "EveryWindow.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

TEST(HelpKey, F1OpensThePageOfTheHelpButtonInEveryWindowThatHasOne) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    auto help = std::make_shared<mv::RecordingHelp>();
    const auto previous = mv::setHelpService(help);

    QStringList withButton;
    for (const QString& code : everywindow::codes()) {
        SCOPED_TRACE(code.toStdString());
        std::unique_ptr<QWidget> host;
        std::unique_ptr<QWidget> w = everywindow::create(code, host);
        ASSERT_TRUE(w);
        auto* button = w->findChild<QPushButton*>(QStringLiteral("cmdHelp"));
        if (!button) continue;
        withButton << code;
        help->calls.clear();
        button->click();
        ASSERT_TRUE(mv::test::showActive(*w));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_F1);
        ASSERT_EQ(help->calls.size(), 2);
        // A window without a context number of its own opens its named page.
        const bool named = help->calls[0].kind == mv::RecordingHelp::Call::Page;
        EXPECT_EQ(help->calls[1].kind, help->calls[0].kind);
        if (!named) {
            EXPECT_EQ(help->calls[0].kind, mv::RecordingHelp::Call::Topic);
        }
        EXPECT_TRUE(named ? !help->calls[0].keyword.isEmpty() : help->calls[0].context > 0);
        EXPECT_EQ(help->calls[1].context, help->calls[0].context);
        EXPECT_EQ(help->calls[1].keyword, help->calls[0].keyword);
    }
    for (const char* code : {"frmEksportWP", "frmImportWP", "frmMaintainDbase"})
        EXPECT_TRUE(withButton.contains(QLatin1StringView(code), Qt::CaseInsensitive)) << code;
    mv::setHelpService(previous);
}

}  // namespace
