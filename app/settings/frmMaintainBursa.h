#pragma once
// The stock exchanges the share-sale slips name: the list, and "&Tambah"
// adding one through frmTambahBursa. Names are never changed nor deleted.

#include <QWidget>

class QPushButton;
namespace mv {
class CheckListView;
}

class frmMaintainBursa : public QWidget {
    Q_OBJECT
  public:
    explicit frmMaintainBursa(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;

  private:
    void fillList();
    void rowClicked(int row);
    void cmdTambah_Click();

    mv::CheckListView* lvBursa = nullptr;
    QPushButton* cmdTambah = nullptr;
    QPushButton* cmdTutup = nullptr;
    QPushButton* cmdHelp = nullptr;
};
