// Every window that carries a help context shows its page on F1 and on its
// Help button, the dialogs shown modally as the program shows them: a table
// over the windows the program registers and the dialogs they open.

#include <gtest/gtest.h>

#include <QDialog>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <algorithm>
#include <map>

#include "EveryWindow.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Settings.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

// A window carries a help context when F1 is bound in it.
bool bindsF1(const QWidget& w) {
    // findChildren searches the whole subtree, so the parent test is what ties the key to this
    // window: an F1 shortcut owned by a nested widget does not count.
    for (const QShortcut* key : w.findChildren<QShortcut*>())
        if (key->key() == QKeySequence(Qt::Key_F1) && key->parent() == &w) return true;
    return false;
}

// The window's Help button, whatever its name ("&Help", "H&elp").
QPushButton* helpButton(const QWidget& w) {
    // The ampersand is dropped from a copy of the caption, so "H&elp" compares as "Help" and the
    // button keeps its access key. The first match wins.
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text().remove(u'&').trimmed().compare(u"Help", Qt::CaseInsensitive) == 0) return b;
    return nullptr;
}

// Brings both kinds of call to one text form: a page gives its keyword, any other call its number,
// so context 10199 becomes "10199" and can be compared with the table below.
QString shown(const mv::RecordingHelp::Call& call) {
    return call.kind == mv::RecordingHelp::Call::Page ? call.keyword : QString::number(call.context);
}

TEST(HelpKey, F1OpensThePageOfTheHelpButtonInEveryWindowThatHasOne) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    // A fatal failure inside prepare() would only leave prepare() itself; the macro ends this test
    // as well.
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
    auto help = std::make_shared<mv::RecordingHelp>();
    // The service is shared by the whole program, so the earlier one is kept and put back at the
    // end. The ASSERTs after this point sit inside the lambda and leave only that, so the last
    // line is still reached.
    const auto previous = mv::setHelpService(help);

    // The pages that the windows' help contexts name, where they are given.
    const std::map<QString, QString> pages = {
        {QStringLiteral("FRMMAINTAINDBASE"), QStringLiteral("10199")},
        {QStringLiteral("FRMEKSPORTWP"), QStringLiteral("10030")},
        {QStringLiteral("FRMIMPORTWP"), QStringLiteral("10028")},
        {QStringLiteral("FRMLAPORDATA"), QStringLiteral("10203")},
        {QStringLiteral("FRMEKSPORTREDEVUV"), QStringLiteral("10031")},
        {QStringLiteral("FRMEKSPORSSPPBK"), QStringLiteral("10137")},
        {QStringLiteral("FRMIMPORSSPPBK"), QStringLiteral("10135")},
        {QStringLiteral("FRMF113301"), QStringLiteral("10043")},
        {QStringLiteral("FRMF113201"), QStringLiteral("10067")},
        {QStringLiteral("FRMD113201"), QStringLiteral("10052")},
        {QStringLiteral("FRMSSP"), QStringLiteral("10057")},
        {QStringLiteral("FRMSSPDETAIL"), QStringLiteral("10057")},
        {QStringLiteral("FRMREKAFSSP"), QStringLiteral("10040")},
        {QStringLiteral("FRMDAFTARPBK"), QStringLiteral("10062")},
        {QStringLiteral("FRMPBK"), QStringLiteral("10062")},
        {QStringLiteral("FRMMAINTAINUSER"), QStringLiteral("10021")},
        {QStringLiteral("FRMGROUPS"), QStringLiteral("10021")},
        {QStringLiteral("FRMHAPUSSPT"), QStringLiteral("10036")},
        {QStringLiteral("FRMCETAKPPH"), QStringLiteral("10032")},
        {QStringLiteral("FRMF113203_2009"), QStringLiteral("10110")},
        {QStringLiteral("FRMF113306_2009"), QStringLiteral("10098")},
        {QStringLiteral("FRMF113307"), QStringLiteral("10101")},
        {QStringLiteral("FRMF113308"), QStringLiteral("10104")},
        {QStringLiteral("FRMD113205"), QStringLiteral("10107")},
        {QStringLiteral("FRMF113204_2009"), QStringLiteral("10152")},
        {QStringLiteral("FRMF113309"), QStringLiteral("10114")},
        {QStringLiteral("FRMF113310"), QStringLiteral("10117")},
        {QStringLiteral("FRMF113311"), QStringLiteral("10120")},
        {QStringLiteral("FRMF113317"), QStringLiteral("10141")},
        {QStringLiteral("FRMD113206"), QStringLiteral("10144")},
        {QStringLiteral("FRMD113207"), QStringLiteral("10147")},
        {QStringLiteral("FRMD113208"), QStringLiteral("10149")},
    };
    QStringList covered;
    QStringList withButton;
    // F1 in the window, then its Help button: both show the window's page.
    const auto check = [&](const QString& code, QWidget& w) {
        SCOPED_TRACE(code.toStdString());
        QPushButton* button = helpButton(w);
        // A window without F1 is skipped and never enters the covered list, so if the table names
        // it, the loop after the walk fails.
        if (!bindsF1(w)) {
            EXPECT_FALSE(button) << "a Help button without F1";
            return;
        }
        // The menu shows its dialogs modally.
        if (qobject_cast<QDialog*>(&w)) w.setWindowModality(Qt::ApplicationModal);
        // Shortcuts fire only in an active window, so it must be shown before the key is sent. A
        // failure prints the messages raised so far.
        ASSERT_TRUE(mv::test::showActive(w)) << messages->texts().join(u'|').toStdString();
        // Cleared after the window is up, so that the calls counted below come from the key and
        // the button alone.
        help->calls.clear();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_F1);
        if (button) {
            withButton << code;
            button->click();
        }
        // Fatal because the lines below index the list: entry 0 is the F1 call, entry 1 exists
        // only with a button.
        ASSERT_EQ(help->calls.size(), button ? 2 : 1);
        const mv::RecordingHelp::Call& f1 = help->calls[0];
        // A window without a context number of its own opens its named page.
        const bool named = f1.kind == mv::RecordingHelp::Call::Page;
        // Contents and search calls are refused here: F1 has to lead to a particular page.
        if (!named) {
            EXPECT_EQ(f1.kind, mv::RecordingHelp::Call::Topic);
        }
        EXPECT_TRUE(named ? !f1.keyword.isEmpty() : f1.context > 0);
        if (button) {
            // The kind is compared too, since a page named "10057" and the topic 10057 give the
            // same text.
            EXPECT_EQ(help->calls[1].kind, f1.kind);
            EXPECT_EQ(shown(help->calls[1]), shown(f1));
        }
        // The table's keys are in capitals, so frmEksportWP is looked up as FRMEKSPORTWP and must
        // show 10030. A window that is not in the table only needs some page.
        if (const auto page = pages.find(code.toUpper()); page != pages.end()) {
            EXPECT_EQ(shown(f1), page->second);
        }
        covered << code.toUpper() + u'=' + shown(f1) +
                       (button ? QStringLiteral(" (F1, Help)") : QStringLiteral(" (F1)"));
    };
    everywindow::eachWindow(check);
    // The lambda sees only the windows it is handed, so a table entry that was never visited would
    // otherwise pass unnoticed.
    for (const auto& [code, page] : pages)
        EXPECT_TRUE(std::any_of(covered.begin(), covered.end(), [&code](const QString& c) {
            // The equals sign ends the code: without it "FRMSSPDETAIL=10057" would also satisfy
            // FRMSSP.
            return c.startsWith(code + u'=');
        })) << code.toStdString();
    // The lambda accepts a window with no button, so these three are required to have one here.
    for (const char* code : {"frmEksportWP", "frmImportWP", "frmMaintainDbase"})
        EXPECT_TRUE(withButton.contains(QLatin1StringView(code), Qt::CaseInsensitive)) << code;
    RecordProperty("covered", covered.join(QStringLiteral(", ")).toStdString());
    mv::setHelpService(previous);
}

}  // namespace
