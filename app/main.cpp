// Morvane: the main window, its start-up, and the program's run.

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "ProductPicture.h"
#include "Quillet.h"
#include "frmMenu.h"
#include "mv/ChoiceList.h"
#include "mv/GuiServices.h"
#include "mv/Translations.h"
#include "mv/Vb.h"
#include "mv/WheelFocus.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    mv::installWidgetServices();
    // A choice cut in its drop-down reads whole in the open list.
    mv::widenChoiceLists();
    // The wheel changes only the box the user is in; over any other it
    // scrolls the page.
    mv::keepWheelWithFocus();
    // The printed forms register themselves; keep their library.
    Quillet::init();
    // Every window, the work windows in the main window too, shows the
    // program's own picture rather than the toolkit's.
    QApplication::setWindowIcon(QIcon(ProductPicture::pixmap(64, 64)));
    // What people see and type: Indonesian amounts and month names.
    const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    mv::vb::setDisplayLocale(indonesian);
    QLocale::setDefault(indonesian);
    // The toolkit's buttons and dialogs speak the same language.
    mv::installTranslations(mv::vb::displayLocale());

    frmMenu menu;
    menu.show();
    switch (menu.startUp()) {
        case frmMenu::StartUpOutcome::Ended:
            return 0;
        case frmMenu::StartUpOutcome::Ready:
        case frmMenu::StartUpOutcome::Failed:
            break;
    }
    return QApplication::exec();
}
