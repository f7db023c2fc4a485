#pragma once
// The PPh 22 oil and gas commodities with their rates: the list by name,
// "&Tambah" and "&Ubah" through frmTambahKomoditi. None is deleted.

#include <QWidget>

class QPushButton;
namespace mv {
class CheckListView;
}

class frmMaintainKomoditi : public QWidget {
    Q_OBJECT
  public:
    explicit frmMaintainKomoditi(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;

  private:
    void fillList();
    void rowClicked(int row);
    void cmdTambah_Click();
    void cmdUbah_Click();

    mv::CheckListView* lvKomoditi = nullptr;
    QPushButton* cmdTambah = nullptr;
    QPushButton* cmdUbah = nullptr;
    QPushButton* cmdTutup = nullptr;
    QPushButton* cmdHelp = nullptr;
    QList<double> rates_;  // by list position
};
