#include "mv/GuiServices.h"
#include "mv/report/PreviewWindow.h"

#include "mv/ProgressDialog.h"
#include "mv/Vb.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

namespace mv {

namespace {

QMessageBox::Icon iconOf(Icon i) {
    switch (i) {
        case Icon::None:
            return QMessageBox::NoIcon;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    Answer answer;
};

QList<ButtonSpec> buttonsOf(Buttons b) {
    switch (b) {
        case Buttons::Ok:
            return {{QMessageBox::Ok, Answer::Ok}};
        case Buttons::OkCancel:
            return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
        case Buttons::YesNo:
            return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
        case Buttons::YesNoCancel:
            return {{QMessageBox::Yes, Answer::Yes},
                    {QMessageBox::No, Answer::No},
                    {QMessageBox::Cancel, Answer::Cancel}};
        case Buttons::RetryCancel:
            return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
        case Buttons::AbortRetryIgnore:
            return {{QMessageBox::Abort, Answer::Abort},
                    {QMessageBox::Retry, Answer::Retry},
                    {QMessageBox::Ignore, Answer::Ignore}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

// Icons and type names of the listed files from their names alone. Telling
// a type from a file's first bytes opens and closes the file in this
// process, and closing any descriptor of a file drops every POSIX lock the
// process holds on it: the locks by which SQLite keeps the program's open
// database. Another program could then check point and remove the
// database's log while this one still writes into it.
class NameOnlyIcons : public QFileIconProvider {
  public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return icon(Drive);
        return icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType mime = mimes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

  private:
    QMimeDatabase mimes_;
};

// The sizes and times of the listed files in the program's language, as its
// other windows show dates: the file system model writes them in the
// system's locale, which need not be the program's.
class LocalizedFileColumns : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && (index.column() == kSize || index.column() == kModified)) {
            const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
            if (files) {
                const QModelIndex source = mapToSource(index);
                const QLocale locale = vb::displayLocale();
                if (index.column() == kModified)
                    return locale.toString(files->lastModified(source), QStringLiteral("dd MMM yyyy HH:mm"));
                if (!files->isDir(source)) return locale.formattedDataSize(files->size(source));
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

  private:
    static constexpr int kSize = 1;
    static constexpr int kModified = 3;
};

// Room for whole file names (the reporting and exchange files' names run to
// some fifty characters) and for each detail column's longest text.
void fitToNames(QFileDialog& dialog) {
    QSize size(1000, 600);
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size);
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        // Each column as wide as its longest text; the list scrolls sideways
        // rather than cut a name or a time.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
}

}  // namespace

int WidgetMessages::titleWidth(const QString& title) {
    // The window manager draws the title in a bold face beside its icon and
    // its three buttons; a short text would otherwise give a box so narrow
    // that the title is cut.
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

void WidgetMessages::prepareBox(QMessageBox& box, const Message& message) {
    box.setWindowTitle(message.title.isEmpty() ? kApplicationTitle : message.title);
    box.setIcon(iconOf(message.icon));
    box.setText(message.text);
    // The box sizes itself to its text and buttons and ignores a minimum
    // width; a spacer under them keeps the whole title in view.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth(box.windowTitle()), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

Answer WidgetMessages::show(const Message& message) {
    QMessageBox box(QApplication::activeWindow());
    prepareBox(box, message);
    const auto specs = buttonsOf(message.buttons);
    for (const auto& s : specs) {
        QPushButton* button = box.addButton(s.button);
        // The toolkit's Cancel has no access key while Yes and No have
        // theirs: the keyboard reaches each button of a box alike.
        if (s.button == QMessageBox::Cancel && !button->text().contains(u'&'))
            button->setText(u'&' + button->text());
    }
    const int def =
        message.defaultButton >= 0 && message.defaultButton < specs.size() ? message.defaultButton : 0;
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
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(r.filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    if (!r.selectedFilter.isEmpty()) dialog.selectNameFilter(r.selectedFilter);
    dialog.setDirectory(r.directory);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    // The dialog itself appends the suffix, before its own overwrite
    // question, so the name it asks about is the name it returns; and a
    // file saved so shows again under that filter (a backup in the
    // restore's dialog, an export in the import's).
    dialog.setDefaultSuffix(filterExtension(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& f) { dialog.setDefaultSuffix(filterExtension(f)); });
}

std::optional<FileDialogChoice> WidgetFileDialogs::chooseFile(const FileDialogRequest& r) {
    // The dialog starts on the root folder and gets its own icons before it
    // is sent to the folder asked for: it lists a folder as soon as it is
    // created, and the database's folder must never be listed the usual way.
    QFileDialog dialog(QApplication::activeWindow(), r.title, QDir::rootPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    NameOnlyIcons icons;
    dialog.setIconProvider(&icons);
    dialog.setLocale(vb::displayLocale());
    dialog.setProxyModel(new LocalizedFileColumns(&dialog));
    fitToNames(dialog);
    switch (r.kind) {
        case FileDialogRequest::Open:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setNameFilter(r.filter);
            if (!r.selectedFilter.isEmpty()) dialog.selectNameFilter(r.selectedFilter);
            dialog.setDirectory(r.directory);
            if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
            break;
        case FileDialogRequest::Save:
            prepareSaveDialog(dialog, r);
            break;
        case FileDialogRequest::Folder:
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
            dialog.setDirectory(r.directory);
            break;
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty()) return std::nullopt;
    return FileDialogChoice{path,
                            r.kind == FileDialogRequest::Folder ? QString() : dialog.selectedNameFilter()};
}

void installWidgetServices() {
    setMessageService(std::make_shared<WidgetMessages>());
    setFileDialogs(std::make_shared<WidgetFileDialogs>());
    setProgress(std::make_shared<DialogProgress>());
    report::installWindowOutput();
}

}  // namespace mv
