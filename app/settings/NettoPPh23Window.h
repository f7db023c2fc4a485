#pragma once
// The four PPh 23 services-list windows: one class over a member table
// (window name, caption, list, its two tabs or one page, the printout's
// period, the heading of the percentage column). Each shows its list
// (ServiceListStore), saves the percentages in one action, prints the list
// ("JenisJasa") and, when closed, opens the rate settings window again
// unless the main window itself is closing.

#include <QList>
#include <QWidget>

#include "ServiceLists.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
namespace mv {
class RateBox;
}

class NettoPPh23Window : public QWidget {
    Q_OBJECT
  public:
    struct Member {
        const char* window;
        const char* caption;
        ServiceLists::List list;
        int firstTabRows;  // the rows on "Bagian &1"; 0: one page, no tabs
        int month, year;   // the printout's period
        const char* rateHeading;
        bool ratesFirst;  // the Tab order: the rates, the buttons, then codes and names
    };
    static const QList<Member>& members();

    NettoPPh23Window(const Member& member, QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void activated();
    void load();
    void fitName(int i, const QString& name);
    void setEditing(bool editing);
    bool check(mv::RateBox* box);
    void cmdUbah_Click();
    void cmdSimpan_Click();
    void cmdCetak_Click();

    const Member& member_;
    QTabWidget* SSTab1 = nullptr;
    QList<QLineEdit*> txtKodeJasa, txtNamaJasa;
    QList<mv::RateBox*> txtNetto;
    QPushButton *cmdCetak = nullptr, *cmdUbah = nullptr, *cmdSimpan = nullptr, *cmdTutup = nullptr;
    int nameWidth_ = 0;
    bool bUbah = false;
    bool loaded_ = false;
    bool activatedOnce_ = false;
    bool mainClosing_ = false;
};
