#pragma once
// The recap of the taxpayer's payment slips of one article paid within a
// range of dates, narrowed to one MAP code and one payment type if wished.
// It reads only, and belongs to no return: the tax period plays no part.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;
namespace mv {
class Recordset;
}

class frmRekafSSP : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHelpContext = 10040;

    explicit frmRekafSSP(QWidget* parent = nullptr);
    ~frmRekafSSP() override;

  private:
    void buildUi();
    void articleSteps();
    void fillCodes(QComboBox* box, mv::Recordset codes);
    void pIsiRekapSSP();

    int article_ = 21;
    bool filling_ = false;

    QComboBox* cmbPasal = nullptr;
    QDateEdit* dtZuvuPajak1 = nullptr;
    QDateEdit* dtZuvuPajak2 = nullptr;
    QComboBox* cmbMAP = nullptr;
    QComboBox* cmbKJS = nullptr;
    QTreeWidget* lvSSP = nullptr;
    QLineEdit* txtJumlah = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdTutup = nullptr;
};
