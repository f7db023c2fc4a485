#pragma once
// Backup, compact and restore of the database file named by the data
// source. Help context 10199.

#include <QString>
#include <optional>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabWidget;

class frmMaintainDbase : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHelpContext = 10199;

    explicit frmMaintainDbase(QWidget* parent = nullptr);

    // Reads the database file of the data source into txtCurrentDbase;
    // without an entry, the warning, and the window closes. False then.
    bool GetCurrentDbase();
    // Compacts the database in place; true when it landed.
    bool CompactDbase();
    // The folder of a file path, without a closing separator.
    static QString GetDbaseFolder(const QString& path);
    void SetButtons(bool fileName, bool backup, bool repair, bool fileRestore, bool restore);

    const QString& currentDbase() const { return current_; }

  protected:
    bool event(QEvent* event) override;

  private:
    // The file the user picked; nothing when cancelled or left empty (after its message).
    std::optional<QString> chooseFile(bool forRestore, const QString& title);
    void cmdFileName_Click();
    void cmdFileRestore_Click();
    void cmdBackup_Click();
    void cmdRepair_Click();
    void cmdRestore_Click();
    void openingButtons() { SetButtons(true, false, true, true, false); }

    QString current_;
    QString backupFile_;
    QString restoreFile_;

    QLineEdit* txtCurrentDbase_;
    QLineEdit* txtFileName_;
    QLineEdit* txtFileNameRestore_;
    QTabWidget* ssTabMaintain_;
    QPushButton* cmdFileName_;
    QPushButton* cmdBackup_;
    QPushButton* cmdRepair_;
    QPushButton* cmdFileRestore_;
    QPushButton* cmdRestore_;
};
