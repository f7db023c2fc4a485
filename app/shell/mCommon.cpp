#include "mCommon.h"

#include <QAction>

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

void DisableArticleMenus() {
    frmMenu* m = frmMenu::instance();
    if (!m) return;
    for (const char* name : {"mnuPPh21", "mnuPPh22", "mnuPPh23", "mnuPPh4", "mnuPPh15"})
        if (QAction* a = m->item(QLatin1StringView(name))) a->setEnabled(false);
}

void SetArticleMenu(int article, bool enabled) {
    if (article != 21 && article != 22 && article != 23 && article != 4 && article != 15) return;
    frmMenu* m = frmMenu::instance();
    if (!m) return;
    if (QAction* a = m->item(QStringLiteral("mnuPPh%1").arg(article))) a->setEnabled(enabled);
}

bool MenuPermission() {
    return gPermission;
}

void SetMenuPermission(bool open) {
    gPermission = open;
}

void OpenRegionalSettings() {
    const QStringList command =
        mv::splitCommandLine(mv::Settings::command(QStringLiteral("RegionalSettings")));
    QString error;
    if (!mv::commands().start(command.value(0), command.mid(1), &error)) mv::showError(error);
}

}  // namespace mCommon
