#pragma once
// The main window: a multi-document window holding every work window, the
// menu tree through which the user reaches every function, and the status
// bar. Its start-up brings the database up to date, loads what a new
// database lacks, reads the profile and checks the date format; the outcome
// tells main() whether to run the program, end it, or run it with only
// "&Keluar" and Help usable.

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QMenu;
class mCreaTable;

namespace mv {
class MenuLock;
}

class frmMenu : public QMainWindow {
    Q_OBJECT
  public:
    enum class StartUpOutcome {
        Ready,   // the window is ready; the work menus wait for a login
        Ended,   // a check ended the program (its message was shown)
        Failed,  // an unexpected failure: only "&Keluar" and Help are usable
    };

    explicit frmMenu(QWidget* parent = nullptr);
    ~frmMenu() override;

    // The main window of the program; null when none exists.
    static frmMenu* instance();

    // The start-up sequence, run once after the window is shown (and again
    // by startAgain).
    StartUpOutcome startUp();
    // Another database now stands under the data source (a restore landed),
    // and nothing read from the one it replaced may stay: every work window
    // closes, the user is logged out (the restored database may not hold
    // that user, or not with those rights), and the start-up runs again over
    // the restored file, asking for the profile where it holds none. A start
    // that ends the program closes the main window.
    StartUpOutcome startAgain();

    // A menu item by its objectName (exact, else without regard to letter
    // case); for a submenu, the item that opens it. Null when absent.
    QAction* item(const QString& objectName) const;
    // A menu or submenu by its objectName; null when absent.
    QMenu* menu(const QString& objectName) const;
    QMdiArea* mdiArea() const;

    // Status bar panels 1 to 9 (5 is the clock, 6 to 9 the lock keys).
    void setPanel(int panel, const QString& text);
    QString panel(int panel) const;

    // Opens `window` as a child window: placed in the middle of the main
    // window less 600 twips, shown without waiting, deleted when closed, and
    // holding the menu lock while it is open when `locksMenus`.
    QWidget* openChild(QWidget* window, bool locksMenus = true);
    mv::MenuLock& menuLock();

    // The window an item opens now: the layout choice of the PPh 23/26 and
    // PPh 4(2) items depends on the period context. Empty for items that
    // open no window.
    static QString windowFor(const QString& itemName);
    // Whether the item can be used at all: a handler or its window(s) are
    // registered. Items that cannot stay disabled whatever the rights.
    bool available(const QString& itemName) const;
    // Disables every item that is not available (after registrations).
    void applyAvailability();

    // The program's own overwrite mode, shown in the INS panel.
    bool overwriteMode() const { return overwrite_; }
    void setOverwriteMode(bool on);

    // The logo window's placement, provided by the logo window: opens it
    // when it is not open and centres it in the client area.
    using LogoPlacement = std::function<void(frmMenu&)>;
    static void setLogoPlacement(LogoPlacement place);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption);
    QAction* addItem(QMenu* parent, const QString& name, const QString& caption,
                     const QString& shortcut = {});
    void buildStatusBar();
    void updateClock();
    void updateLockPanels();
    // The control of the active work window whose access key `key` is, when
    // exactly one visible, enabled control has it; null otherwise.
    QWidget* accessKeyTarget(const QKeyEvent& key) const;
    void useAccessKey(QWidget* target);
    void dispatch(const QString& itemName);
    void openItemWindow(const QString& itemName);
    void helpContents();
    void helpSearch();

    // Start-up steps.
    bool pCheckConnection();
    // False (after its one message) when the database cannot be written.
    bool pCheckWritable();
    bool pLoadRefSSP();
    bool pLoadRefJasaPer178();
    bool pLoadRefJasaPer70();
    bool pLoadRefJasaPMK244();
    void pUpdateSchemaF113203();
    bool CheckKPPHistory();
    void CreateKPPHistory();
    bool pCheckDateFormat();
    bool IsFileExist(const QString& path);
    void startUpSteps(StartUpOutcome& outcome);

    QMdiArea* area_ = nullptr;
    QHash<QString, QAction*> items_;
    QHash<QString, QMenu*> menus_;
    QList<QLabel*> panels_;
    std::unique_ptr<mv::MenuLock> lock_;
    std::unique_ptr<mCreaTable> upgrades_;
    bool overwrite_ = false;
};
