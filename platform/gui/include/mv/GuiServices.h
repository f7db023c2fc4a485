#pragma once
// The window implementations of the core services: message boxes and file
// dialogs on real widgets.

#include <QString>

#include "mv/MessageService.h"
#include "mv/Services.h"

class QWidget;

namespace mv {

// Caption of boxes that give no title of their own.
inline const QString kApplicationTitle = QStringLiteral("Tavrin REd Evuv 2.0");

class WidgetMessages : public MessageService {
public:
    Answer show(const Message& message) override;
};

class WidgetFileDialogs : public FileDialogs {
public:
    std::optional<QString> choose(const FileDialogRequest& request) override;
};

// Installs these and the progress dialog for the running program.
void installWidgetServices();

}  // namespace mv
