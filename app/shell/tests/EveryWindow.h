#pragma once
// The shell's state in which every registered window opens as its menu item
// opens it: an agent with a return of each family, for the tests that go
// over every window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ReturnClasses.h"
#include "Shell.h"
#include "cf113203_2009.h"
#include "forms/common/AttachmentHost.h"
#include "forms/pph4/frmInputSKB.h"
#include "frmDaftarWajibPajak.h"
#include "frmGroups.h"
#include "frmInputDataWP.h"
#include "frmMaintainUser.h"
#include "frmMenu.h"
#include "frmPindahKPP.h"
#include "frmSSPDetail.h"
#include "frmTambahBursa.h"
#include "frmTambahKomoditi.h"
#include "mCommon.h"
#include "mv/WindowRegistry.h"
#include "mv/test/Windows.h"

namespace everywindow {

// A return of `form` of `month`/2009 (March unless told), stored as the
// set-up stores it.
inline void createReturn(const char* form, int month = 3) {
    auto ret = ReturnClasses::instance().create(QString::fromLatin1(form));
    ASSERT_TRUE(ret && ret->createReturn(shell().gNPWP, month, 2009, 0, QStringLiteral("PT AGEN"),
                                         QStringLiteral("JL AGEN"), QDate(2009, month + 1, 1),
                                         QDate(2009, month + 1, 10)));
    ASSERT_TRUE(ret->load(shell().gNPWP, month, 2009, 0) && ret->total() && ret->store());
}

// Call with ASSERT_NO_FATAL_FAILURE, on a test database.
inline void prepare() {
    shell() = Shell{};
    // An agent and a PPh 21/26 period, so that the slip windows can start
    // their slip (without them they close after their message).
    shell().gNPWP = QStringLiteral("012345678901000");
    shell().period(CodeSets::Article::PPh21).month = QStringLiteral("05");
    shell().period(CodeSets::Article::PPh21).year = QStringLiteral("2009");
    shell().period(CodeSets::Article::PPh21).correction = QStringLiteral("0");
    ASSERT_NO_FATAL_FAILURE(createReturn("F113201", 5));
    // And a PPh 23/26 return, which its windows open (without one they close).
    shell().period(CodeSets::Article::PPh23).month = QStringLiteral("01");
    shell().period(CodeSets::Article::PPh23).year = QStringLiteral("2009");
    shell().period(CodeSets::Article::PPh23).correction = QStringLiteral("0");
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
    // And PPh 4(2), PPh 22 and PPh 15 returns of March 2009.
    shell().period(CodeSets::Article::PPh4_2).month = QStringLiteral("03");
    shell().period(CodeSets::Article::PPh4_2).year = QStringLiteral("2009");
    shell().period(CodeSets::Article::PPh4_2).correction = QStringLiteral("0");
    ASSERT_NO_FATAL_FAILURE(createReturn("F113204_2009"));
    shell().period(CodeSets::Article::PPh22).month = QStringLiteral("03");
    shell().period(CodeSets::Article::PPh22).year = QStringLiteral("2009");
    shell().period(CodeSets::Article::PPh22).correction = QStringLiteral("0");
    ASSERT_NO_FATAL_FAILURE(createReturn("F113202"));
    shell().period(CodeSets::Article::PPh15).month = QStringLiteral("03");
    shell().period(CodeSets::Article::PPh15).year = QStringLiteral("2009");
    shell().period(CodeSets::Article::PPh15).correction = QStringLiteral("0");
    ASSERT_NO_FATAL_FAILURE(createReturn("F113205"));
    // The deposit-interest slip opens for a resident or a non-resident payee,
    // as its menu items choose.
    shell().gJenisBP = 1;
    // The construction slip opens in its variant 1.
    shell().gJenisBP2 = 1;
}

// The registered codes, in the order of their names.
inline QStringList codes() {
    QStringList all = mv::WindowRegistry::codes();
    all.sort(Qt::CaseInsensitive);
    return all;
}

// The window of `code`, made as its menu item makes it: a window that left
// the form modes of an open entry behind is closed by now, and the
// attachment dialog is made only over its slip window, kept in `host`.
inline std::unique_ptr<QWidget> create(const QString& code, std::unique_ptr<QWidget>& host) {
    mCommon::InitFormMode();
    shell().gNoBukti = QStringLiteral("-");
    host.reset();
    if (code.compare(AttachmentHost::kDialog, Qt::CaseInsensitive) == 0) {
        host = mv::WindowRegistry::create(QStringLiteral("frmF113306_2009"));
        EXPECT_TRUE(host && mv::test::showActive(*host));
    }
    return mv::WindowRegistry::create(code, host.get());
}

// The main window on a screen of 1280 x 800: maximised, the window
// manager's title bar (19 pixels) above its client area; not maximised, its
// client area the whole screen, the title bar above the screen's edge.
struct MainWindowState {
    const char* name;
    QSize client;
};
constexpr MainWindowState kMainWindowStates[] = {{"maximised", {1280, 781}}, {"not maximised", {1280, 800}}};

// Runs `look` over every registered window as its menu item opens it in the
// main window of `state`: a work window inside the main window's area, a
// dialog over it, as large as it asks.
inline void inTheMainWindow(const MainWindowState& state,
                            const std::function<void(const QString&, frmMenu&, QWidget*)>& look) {
    for (const QString& code : everywindow::codes()) {
        SCOPED_TRACE((code + QStringLiteral(", main window ") + QLatin1StringView(state.name)).toStdString());
        std::unique_ptr<QWidget> host;
        std::unique_ptr<QWidget> w = everywindow::create(code, host);
        ASSERT_TRUE(w);
        frmMenu menu;
        menu.resize(state.client);
        ASSERT_TRUE(mv::test::showActive(menu));
        const bool dialog = qobject_cast<QDialog*>(w.get());
        QPointer<QWidget> open = dialog ? w.release() : menu.openChild(w.release());
        if (dialog) open->show();
        // The window settles: its texts filled in, its frame grown to them.
        for (int round = 0; round < 4; ++round) QApplication::processEvents();
        // A window that found nothing to show closed itself.
        if (open && open->isVisible()) look(code, menu, open);
        if (dialog) delete open;
    }
}

// The modal windows that other windows open, each made as its opener makes
// it.
struct Dialog {
    const char* code;
    std::function<QWidget*()> make;
};
inline const std::vector<Dialog>& dialogs() {
    static const std::vector<Dialog> all = {
        {"frmSSPDetail", [] { return new frmSSPDetail(nullptr, std::nullopt); }},
        {"frmGroups", [] { return new frmGroups(frmMaintainUser::kHelpContext); }},
        {"frmPindahKPP", [] { return new frmPindahKPP; }},
        {"frmDaftarWajibPajak", [] { return new frmDaftarWajibPajak; }},
        {"frmInputDataWP", [] { return new frmInputDataWP; }},
        {"frmTambahKomoditi", [] { return new frmTambahKomoditi; }},
        {"frmTambahBursa", [] { return new frmTambahBursa; }},
        {"frmInputSKB", [] { return new frmInputSKB; }},
    };
    return all;
}

// Runs `look` over every registered window, made as its menu item makes it,
// then over the modal windows that other windows open.
inline void eachWindow(const std::function<void(const QString&, QWidget&)>& look) {
    for (const QString& code : codes()) {
        std::unique_ptr<QWidget> host;
        std::unique_ptr<QWidget> w = create(code, host);
        ASSERT_TRUE(w) << code.toStdString();
        look(code, *w);
    }
    for (const Dialog& dialog : dialogs()) {
        std::unique_ptr<QWidget> w(dialog.make());
        look(QLatin1StringView(dialog.code), *w);
    }
}

}  // namespace everywindow
