/*
 * Resets the shell's entry modes and enables or disables menu items, which are looked up by name
 * in the one frmMenu; with no main window, or no item of that name, nothing happens. The
 * permission flag is only stored here: changing it does not itself touch the menus, and
 * SetMainMenus(true) hands the decision to the menu lock.
 */
#include "mCommon.h"

#include <QAction>

#include "CodeSets.h"
#include "Shell.h"
#include "frmMenu.h"
#include "mv/MenuLock.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Settings.h"

namespace mCommon {

namespace {
bool gPermission = false;
}

// Only the modes and the partner are reset; gNPWP, gNoBukti and the periods in Shell keep their
// values.
void InitFormMode() {
    Shell& s = shell();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    s.gNPWPPartner.clear();
    s.gNamaPartner.clear();
    s.gAlamatPartner.clear();
}

void SetMainMenus(bool enabled) {
    frmMenu* m = frmMenu::instance();
    if (!m) return;
    if (enabled) {
        // The lock decides: open only with the permission and no work window.
        m->menuLock().refresh();
        return;
    }
    for (const char* name : {"mnuSetting", "mnuPPh", "mnuTools"})
        if (QAction* a = m->item(QLatin1StringView(name))) a->setEnabled(false);
}

namespace {
// The menu of an article's family ("mnuPPh21", "mnuPPh4").
QString articleMenu(int article) {
    return QStringLiteral("mnuPPh%1").arg(article);
}
}  // namespace

void DisableArticleMenus() {
    frmMenu* m = frmMenu::instance();
    if (!m) return;
    for (const CodeSets::Family& f : CodeSets::kFamilyRecords)
        if (QAction* a = m->item(articleMenu(f.article))) a->setEnabled(false);
}

void SetArticleMenu(int article, bool enabled) {
    if (!CodeSets::familyOfArticle(article)) return;
    frmMenu* m = frmMenu::instance();
    if (!m) return;
    // A family that is not built is never offered.
    if (QAction* a = m->item(articleMenu(article))) a->setEnabled(enabled && CodeSets::isOffered(article));
}

bool MenuPermission() {
    return gPermission;
}

void SetMenuPermission(bool open) {
    gPermission = open;
}

void OpenRegionalSettings() {
    // The first word is the program, the rest its arguments. With an empty list value(0) gives an
    // empty string instead of reading out of range.
    const QStringList command =
        mv::splitCommandLine(mv::Settings::command(QStringLiteral("RegionalSettings")));
    QString error;
    if (!mv::commands().start(command.value(0), command.mid(1), &error)) mv::showError(error);
}

}  // namespace mCommon
