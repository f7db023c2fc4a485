#pragma once
// What the exchange windows share: their period boxes, the file frame of
// the import windows and their information boxes.

#include <QGroupBox>
#include <QString>
#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ExchangeWindows {

// The period boxes: `cmbMsPajak` with "01" to "12" that takes no typed
// letters, and `DtThPajak` showing the year only.
QComboBox* monthBox(QWidget* parent);
QDateEdit* yearBox(QWidget* parent);

// The import windows' file frame "Pilih File Yang Akan Di Impor :": the
// chosen file's box `txtFileName` (read-only), "&Cari File" (`cmdBrowse`)
// and "Tampilkan &Data" (`cmdLoad`).
class FileFrame : public QGroupBox {
  public:
    explicit FileFrame(QWidget* parent);

    // Asks for the file to import (a CSV or text file), the dialog opening
    // in `folder`. A chosen file is shown in the box from its start and
    // returned. Nothing when the dialog is cancelled or gives no name; then
    // `noNameText`, when given, is told if the box holds no file yet.
    std::optional<QString> browse(const QString& folder, const QString& noNameText = {});

    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdLoad = nullptr;
};

// What an import stored: the rows stored, and on a line of its own those
// skipped because they were stored already (alone when nothing was new).
QString importedText(int stored, int skipped);

}  // namespace ExchangeWindows
