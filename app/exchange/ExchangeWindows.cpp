/*
 * Builds the period boxes and the file frame for a parent that then owns them, and words the
 * result of an import. The object names are fixed, so the controls can be found by them. The file
 * box is locked against typing; browse fills it and also returns the path to its caller.
 */
#include "ExchangeWindows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "DatePicker.h"
#include "mv/EntryState.h"
#include "mv/MessageService.h"
#include "mv/PickOnly.h"
#include "mv/Services.h"

namespace ExchangeWindows {

QComboBox* monthBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("cmbMsPajak"));
    // Padded to two digits: month 5 is "05", at index 4.
    for (int m = 1; m <= 12; ++m) box->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    mv::pickOnly(box);
    return box;
}

QDateEdit* yearBox(QWidget* parent) {
    auto* box = new QDateEdit(parent);
    box->setObjectName(QStringLiteral("DtThPajak"));
    box->setDisplayFormat(QStringLiteral("yyyy"));
    DatePicker::tabLeaves(box);
    return box;
}

FileFrame::FileFrame(QWidget* parent) : QGroupBox(QStringLiteral("Pilih File Yang Akan Di Impor :"), parent) {
    auto* row = new QHBoxLayout(this);
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    mv::setEntryLocked(txtFileName, true);
    cmdBrowse = new QPushButton(QStringLiteral("&Cari File"), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    // "&Tutup" holds the T: the Load button takes the D.
    cmdLoad = new QPushButton(QStringLiteral("Tampilkan &Data"), this);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    row->addWidget(txtFileName, 1);
    row->addWidget(cmdBrowse);
    row->addWidget(cmdLoad);
}

std::optional<QString> FileFrame::browse(const QString& folder, const QString& noNameText) {
    mv::FileDialogRequest request;
    request.kind = mv::FileDialogRequest::Open;
    request.title = QStringLiteral("Pilih File Yang Akan Di Impor");
    request.directory = folder;
    request.filter = QStringLiteral("Ms. Excel CSV File (*.csv);;Text File (*.txt)");
    const std::optional<QString> chosen = mv::fileDialogs().choose(request);
    if (!chosen) return std::nullopt;  // cancelled: nothing changes
    // An empty name is not a cancel: the caller's text is told, but only while the box shows no
    // earlier file.
    if (chosen->isEmpty()) {
        if (!noNameText.isEmpty() && txtFileName->text().isEmpty()) mv::info(noNameText);
        return std::nullopt;
    }
    txtFileName->setText(*chosen);
    // setText leaves the cursor at the end, which would show only the tail of a long path.
    txtFileName->setCursorPosition(0);
    return chosen;
}

QString importedText(int stored, int skipped) {
    QStringList lines;
    // Left out only when rows were skipped and none stored: 0 and 3 give the skipped line alone, 0
    // and 0 report 0 rows.
    if (stored > 0 || skipped == 0)
        lines << QStringLiteral("Data Berhasil DiImpor Sebanyak %1 Baris (Record)").arg(stored);
    if (skipped > 0) lines << QStringLiteral("(%1 Baris Sudah Ada, Tidak Diimpor)").arg(skipped);
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace ExchangeWindows
