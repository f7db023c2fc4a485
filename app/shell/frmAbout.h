#pragma once
// The about window: version, the owner's notice and a button that starts
// the system-information program. While it is open the main menus are
// locked, as for a work window.

#include <QWidget>

class QPushButton;
class QLabel;

class frmAbout : public QWidget {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Starts the system-information program named by the setting
    // "SystemInformation", or shows "System Information Is Unavailable At
    // This Time" when there is none or it cannot be started.
    void StartSysInfo();

    QPushButton* cmdSystem() const { return cmdSystem_; }
    QPushButton* cmdOK() const { return cmdOK_; }

  protected:
    bool event(QEvent* event) override;

  private:
    QPushButton* cmdSystem_;
    QPushButton* cmdOK_;
};
