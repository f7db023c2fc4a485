#include "mv/FormActivation.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace mv {

namespace {

class ActivationHook : public QObject {
    Q_OBJECT
  public:
    ActivationHook(QWidget* form, std::function<void()> activated)
        : QObject(form), activated(std::move(activated)), form_(form) {
        form->installEventFilter(this);
    }

    static ActivationHook* of(const QWidget* w) {
        return w ? w->findChild<ActivationHook*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    void fire() {
        fired_ = true;
        if (activated) activated();
    }

    std::function<void()> activated;

  protected:
    bool eventFilter(QObject*, QEvent* event) override;

  private:
    QWidget* form_;
    bool fired_ = false;
};

// Remembers, per main-window area, the child window the user was last in.
// The area reports no child while a dialog or message box has the user's
// attention and the same child again afterwards; only a change of child
// counts.
class AreaWatcher : public QObject {
    Q_OBJECT
  public:
    static AreaWatcher* of(QMdiArea* area) {
        if (auto* w = area->findChild<AreaWatcher*>(QString(), Qt::FindDirectChildrenOnly)) return w;
        return new AreaWatcher(area);
    }

    void shown(QMdiSubWindow* sub) { last_ = sub; }

  private:
    explicit AreaWatcher(QMdiArea* area) : QObject(area), last_(area->activeSubWindow()) {
        connect(area, &QMdiArea::subWindowActivated, this, &AreaWatcher::activated);
    }

    void activated(QMdiSubWindow* sub) {
        if (!sub || sub == last_) return;
        last_ = sub;
        if (ActivationHook* h = ActivationHook::of(sub->widget())) h->fire();
    }

    QPointer<QMdiSubWindow> last_;
};

bool ActivationHook::eventFilter(QObject*, QEvent* event) {
    // The area may have reported the new child before it showed it.
    if (event->type() != QEvent::Show || fired_) return false;
    auto* sub = qobject_cast<QMdiSubWindow*>(form_->parentWidget());
    if (sub && sub->mdiArea()) AreaWatcher::of(sub->mdiArea())->shown(sub);
    fire();
    return false;
}

}  // namespace

void FormActivation::attach(QWidget* form, std::function<void()> activated) {
    if (ActivationHook* h = ActivationHook::of(form)) {
        h->activated = std::move(activated);
        return;
    }
    new ActivationHook(form, std::move(activated));
}

}  // namespace mv

#include "FormActivation.moc"
