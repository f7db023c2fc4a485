/*
 * Turns the user's rights rows into the state of menu items and wizard options. LoadMenuRights
 * refills the shared flags in gHakMenu and passes on to ApplyMenuRights, which sets the menu items
 * from them; SetArticleOptions reads the same flags for the wizard. ApplyCollectorMenus only ever
 * disables, so it belongs after ApplyMenuRights, which sets items on as well as off.
 */
#include "MenuRights.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "FamilyDescriptor.h"
#include "Shell.h"
#include "frmMenu.h"
#include "mCommon.h"
#include "mv/Error.h"
#include "mv/Guarded.h"
#include "mv/MenuLock.h"
#include "mv/MessageService.h"

namespace mCommon {

namespace {

const char* const kCollectionItems[] = {"mnuBP22Impor",  "mnuBP22Industri", "mnuBP22Rokok",
                                        "mnuDaftarBP22", "mnuSSPPBK22",     "mnuSPT22"};

bool isCollector() {
    return FamilyDescriptor::of(CodeSets::TaxKind::PPh22).isCollector(shell().gJenisWP);
}

// Items that no right names but that change what every user shares: each
// is usable only with one of the rights nearest to it.
struct NearestRights {
    const char* item;
    // One of these is enough; an empty list would keep the item disabled.
    QStringList rights;
};
const QList<NearestRights>& nearestRights() {
    static const QList<NearestRights> items = {
        // The Pasal 17 scale of the 2008 law is one of the rate settings.
        {"mnuSettingTarif17", {QStringLiteral("mnuSettingTarif")}},
        // The return set-up creates returns of the articles the user holds.
        {"MnuSettingSPT",
         {QStringLiteral("mnuPPh21"), QStringLiteral("mnuPPh22"), QStringLiteral("mnuPPh23"),
          QStringLiteral("mnuPPh4"), QStringLiteral("mnuPPh15")}},
    };
    return items;
}

}  // namespace

void LoadMenuRights(frmMenu& main, const mv::Recordset* rights) {
    mv::guarded([&] {
        Shell& s = shell();
        // Cleared before any early return, so flags of an earlier load cannot survive into this
        // one.
        s.gHakMenu.clear();
        SetMenuPermission(false);
        // Without a recordset the work ends here and single items keep their state; an empty
        // recordset still reaches ApplyMenuRights, which then works from the cleared flags.
        if (!rights || rights->isNull()) {
            SetMainMenus(false);
            return;
        }
        mv::Recordset rs = *rights;
        if (!rs.isEmpty()) {
            // Any row counts as a right, even one that names no item.
            SetMenuPermission(true);
            SetMainMenus(true);
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                s.gHakMenu.set(rs.value(QStringLiteral("MENU_CHILD")).toString(), true);
        }
        ApplyMenuRights(main);
    });
}

void ApplyMenuRights(frmMenu& main) {
    mv::guarded([&] {
        const Shell& s = shell();
        const QStringList& names = HakMenu::names();
        // The index i picks both the name and its flag, so HakMenu::names() must keep the order of
        // the flags in gHakMenu.
        for (int i = 0; i < HakMenu::kCount; ++i) {
            QAction* item = main.item(names.at(i));
            if (!item) continue;
            // An item whose window has not come with this build stays off.
            const bool usable = main.menu(names.at(i)) != nullptr || main.available(names.at(i));
            item->setEnabled(s.gHakMenu[i] && usable);
        }
        // Runs after the loop above, so its result stands for an item found in both. For example,
        // a user whose only right is mnuPPh23 gets MnuSettingSPT, provided its window is
        // available, but not mnuSettingTarif17.
        for (const NearestRights& n : nearestRights()) {
            QAction* item = main.item(QLatin1StringView(n.item));
            if (!item) continue;
            const bool held = std::any_of(n.rights.begin(), n.rights.end(),
                                          [&s](const QString& right) { return s.gHakMenu[right]; });
            item->setEnabled(held && main.available(QLatin1StringView(n.item)));
        }
    });
}

void SetArticleOptions(QWidget* wizard) {
    if (!wizard) return;
    mv::guarded([&] {
        const Shell& s = shell();
        // The option numbers do not follow the article numbers: Option3 goes with mnuPPh4, while
        // Option5 goes with mnuPPh21.
        const std::pair<const char*, const char*> options[] = {{"Option5", "mnuPPh21"},
                                                               {"Option6", "mnuPPh22"},
                                                               {"Option7", "mnuPPh23"},
                                                               {"Option3", "mnuPPh4"},
                                                               {"Option4", "mnuPPh15"}};
        for (const auto& [option, flag] : options)
            if (auto* w = wizard->findChild<QWidget*>(QLatin1StringView(option)))
                w->setEnabled(s.gHakMenu[QLatin1StringView(flag)]);
    });
}

void ApplyCollectorMenus(frmMenu& main) {
    mv::guarded([&] {
        // For a collector nothing is touched, so items the rights left disabled stay disabled.
        if (isCollector()) return;
        for (const char* name : kCollectionItems)
            if (QAction* item = main.item(QLatin1StringView(name))) item->setEnabled(false);
    });
}

void ShowSelfPaidImportMenu(frmMenu& main) {
    mv::guarded([&] {
        // Sets visibility alone; whether the item is enabled is left as it was.
        if (QAction* item = main.item(QStringLiteral("mnuDaftarSSPImporDbyrSdr")))
            item->setVisible(!isCollector());
    });
}

}  // namespace mCommon
