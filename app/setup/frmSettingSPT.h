#pragma once
// The return set-up wizard: page 0 chooses between a new return (or a new
// correction) and a stored one, and the article; page 1 the tax period and
// the correction. "&Finish" hands the choice to the set-up, which closes the
// wizard when it is done.

#include <QDate>
#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmSettingSPT : public QWidget {
    Q_OBJECT
  public:
    explicit frmSettingSPT(QWidget* parent = nullptr);

    // The chosen article (21, 22, 23, 4 or 15); 0 when none is chosen.
    int chosenArticle() const;
    // The period shown by the picker (its day means nothing).
    QDate period() const;
    // The correction as typed.
    QString correctionText() const;

    void showFirstPage();
    void closeWizard();

  protected:
    bool event(QEvent* event) override;

  private:
    void activated();
    void cmdLanjutkan_Click();
    void cmdFinish_Click();
    void updateFinish();

    QTabWidget* ssTabNewWizard = nullptr;
    QRadioButton* Option12 = nullptr;
    QRadioButton* Option13 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option7 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QPushButton* cmdLanjutkan = nullptr;
    QPushButton* cmdCancelWizard = nullptr;
    QDateEdit* DTPicker4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdCancelAll = nullptr;
    QPushButton* cmdFinish = nullptr;
};
