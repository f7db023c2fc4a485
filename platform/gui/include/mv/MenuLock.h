#pragma once
// While a work window is open the user works in it alone: the main menus are
// locked. Each open work window holds the lock; when the last one lets go,
// the items that are always usable come back (the Program menu), and the
// main menus only while the permission holds (a user holding at least one
// right is logged in), so that closing a window never opens them before a
// login.

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace mv {

class MenuLock : public QObject {
    Q_OBJECT
  public:
    using Permission = std::function<bool()>;

    explicit MenuLock(Permission permission, QObject* parent = nullptr);

    // Usable, when no window holds the lock, only while the permission holds.
    void addGated(QAction* item);
    void addGated(QMenu* menu);
    // Usable whenever no window holds the lock.
    void addAlways(QAction* item);
    void addAlways(QMenu* menu);

    void acquire();
    void release();
    int count() const { return count_; }

    // Holds the lock from now until `window` is destroyed (work windows are
    // deleted when they close).
    void holdWhileOpen(QWidget* window);

    // Sets the items as the count and the permission say; called by the
    // lock itself and after the permission changes (login, logout).
    void refresh();

  private:
    Permission permission_;
    QList<QPointer<QAction>> gated_;
    QList<QPointer<QAction>> always_;
    int count_ = 0;
};

}  // namespace mv
