#include "mv/GuiServices.h"
#include "mv/report/PreviewWindow.h"

#include "mv/ProgressDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace mv {

namespace {

QMessageBox::Icon iconOf(Icon i) {
    switch (i) {
        case Icon::None: return QMessageBox::NoIcon;
        case Icon::Information: return QMessageBox::Information;
        case Icon::Question: return QMessageBox::Question;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    Answer answer;
};

QList<ButtonSpec> buttonsOf(Buttons b) {
    switch (b) {
        case Buttons::Ok: return {{QMessageBox::Ok, Answer::Ok}};
        case Buttons::OkCancel: return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
        case Buttons::YesNo: return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
        case Buttons::YesNoCancel:
            return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
        case Buttons::RetryCancel: return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
        case Buttons::AbortRetryIgnore:
            return {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry}, {QMessageBox::Ignore, Answer::Ignore}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

}  // namespace

Answer WidgetMessages::show(const Message& message) {
    QMessageBox box(iconOf(message.icon), message.title.isEmpty() ? kApplicationTitle : message.title, message.text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    const auto specs = buttonsOf(message.buttons);
    for (const auto& s : specs) box.addButton(s.button);
    const int def = message.defaultButton >= 0 && message.defaultButton < specs.size() ? message.defaultButton : 0;
    box.setDefaultButton(specs[def].button);
    // A box shown while a handler holds the hourglass still takes the mouse.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    QApplication::restoreOverrideCursor();
    for (const auto& s : specs)
        if (s.button == clicked) return s.answer;
    // Closed with Escape or the window's close button.
    for (const auto& s : specs)
        if (s.answer == Answer::Cancel || s.answer == Answer::No) return s.answer;
    return specs[def].answer;
}

void WidgetFileDialogs::prepareSaveDialog(QFileDialog& dialog, const FileDialogRequest& r) {
    dialog.setWindowTitle(r.title);
    dialog.setDirectory(r.directory);
    dialog.setNameFilter(r.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!r.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!r.selectedFilter.isEmpty()) dialog.selectNameFilter(r.selectedFilter);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    // The dialog itself appends the suffix, before its own overwrite
    // question, so the name it asks about is the name it returns.
    dialog.setDefaultSuffix(filterExtension(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& f) { dialog.setDefaultSuffix(filterExtension(f)); });
}

std::optional<FileDialogChoice> WidgetFileDialogs::chooseFile(const FileDialogRequest& r) {
    QWidget* parent = QApplication::activeWindow();
    const QString start = r.directory + (r.fileName.isEmpty() ? QString() : u'/' + r.fileName);
    QString path;
    QString chosen = r.selectedFilter;
    switch (r.kind) {
        case FileDialogRequest::Open:
            path = QFileDialog::getOpenFileName(parent, r.title, start, r.filter, &chosen);
            break;
        case FileDialogRequest::Save: {
            QFileDialog dialog(parent);
            prepareSaveDialog(dialog, r);
            if (dialog.exec() == QDialog::Accepted) {
                path = dialog.selectedFiles().value(0);
                chosen = dialog.selectedNameFilter();
            }
            break;
        }
        case FileDialogRequest::Folder: path = QFileDialog::getExistingDirectory(parent, r.title, r.directory); break;
    }
    if (path.isEmpty()) return std::nullopt;
    return FileDialogChoice{path, chosen};
}

void installWidgetServices() {
    setMessageService(std::make_shared<WidgetMessages>());
    setFileDialogs(std::make_shared<WidgetFileDialogs>());
    setProgress(std::make_shared<DialogProgress>());
    report::installWindowOutput();
}

}  // namespace mv
