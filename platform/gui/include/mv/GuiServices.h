#pragma once
// The window implementations of the core services: message boxes and file
// dialogs on real widgets.

#include <QString>

#include "mv/MessageService.h"
#include "mv/Services.h"

class QWidget;

class QFileDialog;
class QMessageBox;

namespace mv {

// Caption of boxes that give no title of their own.
inline const QString kApplicationTitle = QStringLiteral("Tavrin REd Evuv 2.0");

class WidgetMessages : public MessageService {
  public:
    Answer show(const Message& message) override;
    // Title, icon and text of `message` on `box`, at least as wide as the
    // window manager needs to show the whole title.
    static void prepareBox(QMessageBox& box, const Message& message);
    // That width for `title`.
    static int titleWidth(const QString& title);
};

class WidgetFileDialogs : public FileDialogs {
  public:
    std::optional<FileDialogChoice> chooseFile(const FileDialogRequest& request) override;
    // The Save dialog of a request, before it opens.
    static void prepareSaveDialog(QFileDialog& dialog, const FileDialogRequest& request);
};

// Installs these and the progress dialog for the running program.
void installWidgetServices();

}  // namespace mv
