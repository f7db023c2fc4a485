#pragma once
// The partner table window: lists the partners of a criterion a page at a
// time, and adds, changes and deletes them.

#include <QWidget>
#include <optional>

#include "mv/Database.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mv {
class CheckListView;
class NpwpBox;
}  // namespace mv

class frmTabelWP : public QWidget {
    Q_OBJECT
  public:
    explicit frmTabelWP(QWidget* parent = nullptr);
    ~frmTabelWP() override;

    // The state of the window, for what the user sees.
    int currentPage() const { return dblHalaman_; }
    bool changing() const { return blnUbah_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildUi();
    void activate();
    void loadCriterion();
    void ShowPage(int pageSize);
    int pageCount(int pageSize) const;
    std::optional<int> pageSizeOfBox();
    bool applyPageSize();
    void firstLast(bool last);
    void nextPrev(bool next);
    void selectAll();
    void rowPressed(int row);
    void rowClicked(int row);
    void cmdTambah_Click();
    void cmdEdit_Click();
    bool mskNPWP_Validate();
    void cmdSimpan_Click();
    void cmdHapus_Click();
    bool IsEntryValid();

    void SetBrowseControls(bool first, bool previous, bool next, bool last, bool criteria, bool selectAll,
                           bool pageSize, bool pageBox, bool list);
    void SetBrowseControls(bool on) { SetBrowseControls(on, on, on, on, on, on, on, on, on); }
    void SetButtons(bool tambah, bool ubah, bool simpan, bool hapus);
    void SetEntryEnabled(bool on);
    void ClearEntry();
    void FillEntry(bool show, int row = -1);
    QList<int> tickedRows() const;
    QString addressText() const;

    QComboBox* cmbKriteria = nullptr;
    mv::CheckListView* lvTabelWP = nullptr;
    QCheckBox* chkAll = nullptr;
    QLineEdit* txtData = nullptr;
    QLineEdit* txtPage = nullptr;
    QPushButton* cmdFirstLast[2] = {};
    QPushButton* cmdNextPrevPg[2] = {};
    mv::NpwpBox* mskNPWP = nullptr;
    QLineEdit* txtFld[6] = {};  // index 1 (the address) is the several-line box below
    QPlainTextEdit* txtAlamat = nullptr;
    QComboBox* cmbJenisWP = nullptr;
    QPushButton* cmdTambah = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdSimpan = nullptr;
    QPushButton* cmdHapus = nullptr;
    QPushButton* cmdTutup = nullptr;

    mv::Recordset rsTabelWP_;
    int dblHalaman_ = 1;
    int firstRowOfPage_ = 0;  // record index of the page's first line
    bool blnUbah_ = false;
    QString strNPWPLama_, strNamaLama_, strAlamatLama_;
    bool pressedTicked_ = false;
    bool selecting_ = false;
};
