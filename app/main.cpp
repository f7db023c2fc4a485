// Morvane: the main window, its start-up, and the program's run.

#include <QApplication>
#include <QLocale>

#include "frmMenu.h"
#include "mv/GuiServices.h"
#include "mv/Vb.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    mv::installWidgetServices();
    // What people see and type: Indonesian amounts and month names.
    const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    mv::vb::setDisplayLocale(indonesian);
    QLocale::setDefault(indonesian);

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
