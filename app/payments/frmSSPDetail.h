#pragma once
// The entry dialog of one payment slip: a new slip, or the rewrite or view
// of the slip chosen in the slip list. The payment code is picked from the
// article's reference rows; the save button waits for a complete slip of the
// return's period.

#include <QDialog>
#include <optional>

#include "SspEntry.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mv {
class AmountBox;
}

class frmSSPDetail : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kHelpContext = 10057;

    // `chosen`: the stored slip to change or view; none for a new slip.
    frmSSPDetail(QWidget* parent, std::optional<SspSlip> chosen);
    ~frmSSPDetail() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildUi();
    void loadChosen();
    void updateSave();
    void toggleList();
    void hideList();
    void pick(int row);
    void cmdSave_Click();

    std::optional<SspSlip> chosen_;
    SspReturn ret_;
    QDate firstDay_;
    bool editable_ = false;
    // The reference row behind each pick-list row: old code, new code, KJS,
    // and the old code behind the MAP text shown.
    struct Choice {
        QString oldCode, newCode, kjs, names;
    };
    QList<Choice> choices_;
    QString pickedOldCode_;

    QLineEdit* txtNPWP = nullptr;
    QLineEdit* txtNamaWP = nullptr;
    QLineEdit* txtAlamat = nullptr;
    QLineEdit* txtMAP = nullptr;
    QPushButton* cmdLovMAP = nullptr;
    QLineEdit* txtKdJnsByr = nullptr;
    QLabel* lblUraian = nullptr;
    QDateEdit* dtMsPjk = nullptr;
    QLineEdit* txtNTPP = nullptr;
    mv::AmountBox* txtJumlahBayar = nullptr;
    QDateEdit* dtTglSetor = nullptr;
    QListWidget* lstData = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;
};
