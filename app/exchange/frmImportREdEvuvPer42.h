#pragma once
// Brings the withholding and collection slips of one article and period
// from a slip exchange file: Load reads and checks every row and shows the
// valid and the refused ones; Import stores the valid rows as one action and
// offers to add the counterparties met to the partner table. The older mode
// ("frmImportREdEvuv", periods before November 2008, opened from the period
// picker) has no 2009 layout.

#include <QWidget>
#include <memory>

#include "SlipImportLoad.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
namespace ExchangeWindows {
class FileFrame;
}

class frmImportREdEvuvPer42 : public QWidget {
    Q_OBJECT
  public:
    enum class Mode { Per42, Older };
    explicit frmImportREdEvuvPer42(QWidget* parent = nullptr, Mode mode = Mode::Per42);
    // The older mode opens with the period handed over by the picker.
    void setPeriod(int month, int year, int correction);

    // The import's fields of valid row `position` (from 1).
    QStringList GetRowData(int position) const;

  protected:
    bool event(QEvent* event) override;

  private:
    QString GetPasal() const;
    void SetButtons(bool browse, bool load, bool insert);
    void SetListColumns();
    void showTitles();
    void clearLists();
    void errorReset();
    // The layout of the period on the screen (the first in the older mode).
    CodeSets::Layout periodLayout() const;
    int month() const;
    int year() const;
    int correction() const;
    bool collector() const;
    bool olderPeriodRefused() const;

    void cmdBrowse_Click();
    void cmdLoad_Click();
    void cmdInsert_Click();

    Mode mode_;
    QRadioButton* optPasal[5] = {};
    QComboBox* cmbMsPajak = nullptr;
    QDateEdit* DtThPajak = nullptr;
    QLineEdit* TxtPembetulan = nullptr;
    ExchangeWindows::FileFrame* fileFrame_ = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdLoad = nullptr;
    QTableView* lvImport = nullptr;
    QPushButton* cmdInsert = nullptr;
    QTableView* lvError = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdTutup = nullptr;

    SlipImportLoad::RowStore store_;
    SlipImportLoad::RowModel* validModel_ = nullptr;
    SlipImportLoad::RowModel* errorModel_ = nullptr;
    QString path_;
    CodeSets::Layout loaded_;  // the layout of the rows in the lists
    QStringList exchanges_, commodities_;
    QList<QStringList> partners_;
};
