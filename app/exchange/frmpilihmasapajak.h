#pragma once
// The period picker of the older slip import: asks for the period first and
// opens the older import window ("frmImportREdEvuv") for a period before
// November 2008. No menu item opens it.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class frmpilihmasapajak : public QWidget {
    Q_OBJECT
  public:
    explicit frmpilihmasapajak(QWidget* parent = nullptr);

  signals:
    // Without the main window (tests): the older window, owned by the receiver.
    void periodChosen(QWidget* window);

  protected:
    bool event(QEvent* event) override;

  private:
    void setToday();
    void cmdLanjutkan_Click();

    QComboBox* cmbMsPajak = nullptr;
    QDateEdit* DtThPajak = nullptr;
    QLineEdit* TxtPembetulan = nullptr;
    QPushButton* cmdLanjutkan = nullptr;
    QPushButton* cmdCancelWizard = nullptr;
};
