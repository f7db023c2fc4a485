// F1 opens the same help page as the Help button, in every window that has
// one: a table over the windows the program registers.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "ReturnClasses.h"
#include "Shell.h"
#include "cf113203_2009.h"
#include "forms/common/AttachmentHost.h"
#include "mCommon.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

TEST(HelpKey, F1OpensThePageOfTheHelpButtonInEveryWindowThatHasOne) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    shell() = Shell{};
    // An agent and a PPh 21/26 period, so that the slip windows can start
    // their slip (without them they close after their message).
    shell().gNPWP = QStringLiteral("012345678901000");
    shell().gZuvu21 = QStringLiteral("05");
    shell().gTahun21 = QStringLiteral("2009");
    shell().gPembetulan21 = QStringLiteral("0");
    // And a PPh 23/26 return, which its windows open (without one they close).
    shell().gZuvu23 = QStringLiteral("01");
    shell().gTahun23 = QStringLiteral("2009");
    shell().gPembetulan23 = QStringLiteral("0");
    shell().gKdForm = QStringLiteral("F113203");
    shell().gNoBukti = QStringLiteral("-");
    shell().gTglSetor = QDate(2009, 2, 10);
    {
        cf113203_2009 ret;
        ASSERT_TRUE(ret.pCreateF113203Hdr(shell().gNPWP, QStringLiteral("F113203"), QStringLiteral("01"), 1,
                                          2009, 0, QStringLiteral("-"), QStringLiteral("114"),
                                          QDate(2009, 2, 10), QStringLiteral("PT AGEN"),
                                          QStringLiteral("JL AGEN"), QDate(2009, 2, 1)));
    }
    // And a PPh 4(2) return of March 2009.
    shell().gZuvu4 = QStringLiteral("03");
    shell().gTahun4 = QStringLiteral("2009");
    shell().gPembetulan4 = QStringLiteral("0");
    {
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113204_2009"));
        ASSERT_TRUE(ret &&
                    ret->createReturn(shell().gNPWP, 3, 2009, 0, QStringLiteral("PT AGEN"),
                                      QStringLiteral("JL AGEN"), QDate(2009, 4, 1), QDate(2009, 4, 10)));
        ASSERT_TRUE(ret->load(shell().gNPWP, 3, 2009, 0) && ret->total() && ret->store());
    }
    // And a PPh 22 return of March 2009.
    shell().gZuvu22 = QStringLiteral("03");
    shell().gTahun22 = QStringLiteral("2009");
    shell().gPembetulan22 = QStringLiteral("0");
    {
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113202"));
        ASSERT_TRUE(ret &&
                    ret->createReturn(shell().gNPWP, 3, 2009, 0, QStringLiteral("PT AGEN"),
                                      QStringLiteral("JL AGEN"), QDate(2009, 4, 1), QDate(2009, 4, 10)));
        ASSERT_TRUE(ret->load(shell().gNPWP, 3, 2009, 0) && ret->total() && ret->store());
    }
    // And a PPh 15 return of March 2009.
    shell().gZuvu15 = QStringLiteral("03");
    shell().gTahun15 = QStringLiteral("2009");
    shell().gPembetulan15 = QStringLiteral("0");
    {
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113205"));
        ASSERT_TRUE(ret &&
                    ret->createReturn(shell().gNPWP, 3, 2009, 0, QStringLiteral("PT AGEN"),
                                      QStringLiteral("JL AGEN"), QDate(2009, 4, 1), QDate(2009, 4, 10)));
        ASSERT_TRUE(ret->load(shell().gNPWP, 3, 2009, 0) && ret->total() && ret->store());
    }
    // The deposit-interest slip opens for a resident or a non-resident payee,
    // as its menu items choose.
    shell().gJenisBP = 1;
    // The construction slip opens in its variant 1.
    shell().gJenisBP2 = 1;
    auto help = std::make_shared<mv::RecordingHelp>();
    const auto previous = mv::setHelpService(help);

    QStringList withButton;
    QStringList codes = mv::WindowRegistry::codes();
    codes.sort(Qt::CaseInsensitive);
    for (const QString& code : std::as_const(codes)) {
        SCOPED_TRACE(code.toStdString());
        // Each window opens as a menu item opens it: a window that left the
        // form modes of an open entry behind is closed by now.
        mCommon::InitFormMode();
        shell().gNoBukti = QStringLiteral("-");
        // The attachment dialog is made only over its slip window.
        std::unique_ptr<QWidget> host;
        if (code.compare(AttachmentHost::kDialog, Qt::CaseInsensitive) == 0) {
            host = mv::WindowRegistry::create(QStringLiteral("frmF113306_2009"));
            ASSERT_TRUE(host && mv::test::showActive(*host));
        }
        std::unique_ptr<QWidget> w = mv::WindowRegistry::create(code, host.get());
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
