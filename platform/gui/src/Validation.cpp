#include "mv/Validation.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace mv {

namespace {

constexpr char kCausesValidation[] = "mvCausesValidation";

// The box the focus comes back to after a refusal shows its value selected,
// so that typing replaces it: a full masked box (NPWP) or a date box takes
// no character at a caret alone.
void selectContents(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        spin->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

// What one box carries: its check and its Enter move.
class BoxHook : public QObject {
    Q_OBJECT
  public:
    explicit BoxHook(QWidget* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        if (QWidget* proxy = box->focusProxy()) proxy->installEventFilter(this);
    }

    Validation::Validator validator;
    bool enterMovesOn = false;
    bool tabActsAsEnter = false;
    bool reachesLocked = false;  // Enter lands on boxes that take a click only
    bool passing = false;        // a Tab of our own on its way through
    QPointer<QWidget> next;

    static BoxHook* of(const QWidget* w) {
        return w->findChild<BoxHook*>(QString(), Qt::FindDirectChildrenOnly);
    }
    static BoxHook* ensure(QWidget* w) {
        BoxHook* h = of(w);
        return h ? h : new BoxHook(w);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override;

  private:
    QWidget* box_;
};

// The window a control belongs to: the work window inside the main window's
// child area, or the top-level window.
const QWidget* formOf(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (w->isWindow()) return w;
        if (qobject_cast<const QMdiSubWindow*>(w->parentWidget())) return w;
    }
    return nullptr;
}

// The box whose check governs a focus leaving `w` (w or a widget it is part of).
QWidget* checkedBoxOf(QWidget* w) {
    const QWidget* form = formOf(w);
    for (; w; w = w->parentWidget()) {
        if (BoxHook* h = BoxHook::of(w); h && h->validator) return w;
        if (w == form) break;
    }
    return nullptr;
}

void bringPageForward(QWidget* control);

// Watches the focus of the whole program and runs the checks.
class Watcher : public QObject {
  public:
    static Watcher& instance() {
        static Watcher* w = [] {
            auto* watcher = new Watcher(qApp);
            connect(qApp, &QApplication::focusChanged, watcher, &Watcher::focusChanged);
            qApp->installEventFilter(watcher);
            return watcher;
        }();
        return *w;
    }

    bool validate(QWidget* box) {
        BoxHook* h = BoxHook::of(box);
        if (!h || !h->validator) return true;
        // Focus moves in the box's own window are the check's own while it
        // runs; a window the check opens (a new partner's dialog) checks its
        // boxes as usual.
        checking_.append(formOf(box));
        redirect_ = nullptr;
        const Validation::Validator check = h->validator;  // the check may replace itself
        const bool ok = check();
        checking_.removeLast();
        if (ok) redirect_ = nullptr;
        return ok;
    }

    void setRedirect(QWidget* target) { redirect_ = target; }

    bool checkFocused(QWidget* form) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !form || (focus != form && !form->isAncestorOf(focus))) return true;
        QWidget* box = checkedBoxOf(focus);
        if (!box || busy_ || checking(box)) return true;
        // An access key ran the check a moment ago, on its way to the button.
        if (passed_.box == box) return true;
        if (validate(box)) return true;
        refocus(box);
        return false;
    }

    // After a check that did not pass: the focus back into the box, or where
    // the check sent it.
    void refocus(QWidget* box) {
        QPointer<QWidget> target = redirect_ ? redirect_.data() : box;
        redirect_ = nullptr;
        const bool before = busy_;
        busy_ = true;
        if (target != box && !target->isVisible()) bringPageForward(target);
        target->setFocus(Qt::OtherFocusReason);
        selectContents(target);
        busy_ = before;
    }

    // Moves the focus on from `box` once its check has passed: the move
    // itself runs no second check, whatever control it reaches.
    void moveOnChecked(QWidget* box, const std::function<void()>& move) {
        const QPointer<QWidget> before = moving_;
        moving_ = box;
        move();
        moving_ = before;
    }

  protected:
    using QObject::QObject;

    // An access key (Alt+S on "&Simpan") gives a button the focus and then
    // clicks it in one step; the check must run before, so that a refusal
    // can drop the key.
    bool eventFilter(QObject* obj, QEvent* event) override {
        // The focus-in event comes just before the focus change is told.
        if (event->type() == QEvent::FocusIn) lastReason_ = static_cast<QFocusEvent*>(event)->reason();
        if (event->type() == QEvent::Shortcut && !busy_) {
            auto* button = qobject_cast<QAbstractButton*>(obj);
            QWidget* focus = QApplication::focusWidget();
            if (focus && checking(focus)) return false;
            QWidget* box = focus ? checkedBoxOf(focus) : nullptr;
            if (button && box && applies(box, button)) {
                if (!validate(box)) {
                    refocus(box);
                    return true;
                }
                // The key goes to its button, wherever the check put the focus.
                if (QApplication::focusWidget() != focus && focus) {
                    busy_ = true;
                    focus->setFocus(Qt::OtherFocusReason);
                    busy_ = false;
                }
                passed_ = {box, button};
                QTimer::singleShot(0, this, [this] { passed_ = {}; });
            }
        }
        return false;
    }

  private:
    struct Passed {
        QPointer<QWidget> box;
        QPointer<QWidget> target;
    };

    static bool applies(QWidget* box, QWidget* now) {
        if (box->isAncestorOf(now) || box == now) return false;
        if (!box->isVisible() || !box->isEnabled()) return false;  // hidden or switched off: nothing to check
        if (formOf(box) != formOf(now)) return false;
        return Validation::causesValidation(now);
    }

    void focusChanged(QWidget* old, QWidget* now) {
        // The program losing the focus (another program's window, or none
        // yet given at start-up) tells no move inside a window: a Tab pressed
        // meanwhile moves the focus with no change told, and coming back
        // tells only where the focus is now. The box left then is checked
        // when the focus comes back elsewhere in its window.
        if (!now) {
            if (old && !busy_ && !checking(old)) unchecked_ = checkedBoxOf(old);
            return;
        }
        if (!old) {
            const QPointer<QWidget> box = unchecked_;
            unchecked_ = nullptr;
            if (busy_ || !box || checking(box) || !applies(box, now)) return;
            if (!validate(box)) refocus(box);
            return;
        }
        unchecked_ = nullptr;
        if (busy_ || checking(old)) return;
        QWidget* box = checkedBoxOf(old);
        if (!box || !applies(box, now)) return;
        if (moving_ == box) return;
        if (passed_.box == box && passed_.target &&
            (passed_.target == now || passed_.target->isAncestorOf(now))) {
            passed_ = {};
            return;
        }
        // A mouse press gives the focus before it is delivered: with a button
        // still down the press is on its way to the control that took the focus.
        const bool byMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
        const bool byTab = lastReason_ == Qt::TabFocusReason || lastReason_ == Qt::BacktabFocusReason;
        const QPointer<QWidget> chosen = now;
        if (validate(box)) {
            // A check may move the focus on, as the window's Enter order
            // goes; that move is for Enter and Tab. A click (or an access key)
            // chose its control: the focus stays there.
            QWidget* focus = QApplication::focusWidget();
            if (!byTab && chosen && focus != chosen && chosen->isVisible() && chosen->isEnabled() &&
                formOf(chosen) == formOf(box)) {
                busy_ = true;
                chosen->setFocus(byMouse ? Qt::MouseFocusReason : Qt::OtherFocusReason);
                busy_ = false;
            }
            return;
        }
        refocus(box);
        // The message of a refused check may have taken the release of the
        // click already: the eater then takes the press under way only, and
        // the user's next click goes through.
        if (byMouse) new PressEater(qApp, QGuiApplication::mouseButtons() == Qt::NoButton);
    }

    // Swallows the mouse press under way and its release, so that the click
    // that moved the focus never reaches the control.
    class PressEater : public QObject {
      public:
        PressEater(QObject* app, bool released) : QObject(app), released_(released) {
            app->installEventFilter(this);
        }

      protected:
        bool eventFilter(QObject*, QEvent* event) override {
            switch (event->type()) {
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonDblClick:
                    if (released_) done();
                    return true;
                case QEvent::MouseButtonRelease:
                    done();
                    return true;
                default:
                    return false;
            }
        }

      private:
        void done() {
            qApp->removeEventFilter(this);
            deleteLater();
        }
        bool released_;
    };

    // Whether a check of `w`'s window is running.
    bool checking(const QWidget* w) const { return checking_.contains(formOf(w)); }

    bool busy_ = false;
    QList<const QWidget*> checking_;  // the windows whose checks run, innermost last
    Qt::FocusReason lastReason_ = Qt::OtherFocusReason;
    Passed passed_;
    QPointer<QWidget> moving_;
    QPointer<QWidget> redirect_;   // where the running check sent the focus
    QPointer<QWidget> unchecked_;  // left while the program had no focus, not checked yet
};

// Hidden on purpose (a page a stack does not show, a control switched off),
// not merely inside a window that was never shown.
bool hiddenOnPurpose(const QWidget* w) {
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// A control on a tab page (or stack page) that is not shown: brings its
// pages forward, outermost first. Nothing changes when the control is hidden
// for another reason or sits on a disabled tab.
void bringPageForward(QWidget* control) {
    QList<QWidget*> pages;
    const QWidget* window = control->window();
    for (QWidget* w = control; w && w != window; w = w->parentWidget()) {
        if (!hiddenOnPurpose(w)) continue;
        if (!qobject_cast<QStackedWidget*>(w->parentWidget())) return;
        pages.prepend(w);
    }
    for (QWidget* page : std::as_const(pages)) {
        auto* stack = static_cast<QStackedWidget*>(page->parentWidget());
        auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
        if (tabs && !tabs->isTabEnabled(tabs->indexOf(page))) return;
    }
    for (QWidget* page : std::as_const(pages)) {
        auto* stack = static_cast<QStackedWidget*>(page->parentWidget());
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(page);
        else
            stack->setCurrentWidget(page);
    }
}

bool takesTabFocus(const QWidget* w) {
    return w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

bool BoxHook::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (passing) return false;
    if (!next && !enterMovesOn) return false;
    Watcher& watcher = Watcher::instance();
    if (tabActsAsEnter && (key->key() == Qt::Key_Backtab ||
                           (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)))) {
        // Going back checks nothing, whatever control it reaches.
        watcher.moveOnChecked(box_, [this] {
            passing = true;
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
            QCoreApplication::sendEvent(box_, &back);
            passing = false;
        });
        return true;
    }
    const bool tab = tabActsAsEnter && key->key() == Qt::Key_Tab && !(key->modifiers() & ~Qt::KeypadModifier);
    if (!tab) {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
    }

    // Enter runs the check itself, once, whether or not the next control
    // causes validation (a Close button does not), and moves on only when it
    // passed. A check that moved the focus elsewhere itself has the last word.
    if (!watcher.validate(box_)) {
        watcher.refocus(box_);
        return true;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != box_ && !box_->isAncestorOf(focus)) return true;

    if (next) {
        // Showing another page may move the focus itself: that move is part
        // of this one and runs no check either.
        watcher.moveOnChecked(box_, [this] {
            QWidget* target = next;
            const auto takes = [this](const QWidget* w) {
                return takesTabFocus(w) ||
                       (reachesLocked && w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus));
            };
            if (takes(target) && !target->isVisible()) bringPageForward(target);
            // Skip controls that cannot take the focus now, as Tab would.
            for (int guard = 0; target && !(target->isVisible() && takes(target)) && guard < 1000; ++guard) {
                target = target->nextInFocusChain();
                if (target == next) target = nullptr;
            }
            if (target) target->setFocus(Qt::TabFocusReason);
        });
        return true;
    }
    watcher.moveOnChecked(box_, [this] {
        passing = true;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(box_, &tab);
        passing = false;
    });
    return true;
}

}  // namespace

void Validation::attach(QWidget* box, Validator validator) {
    Watcher::instance();
    BoxHook::ensure(box)->validator = std::move(validator);
}

void Validation::setCausesValidation(QWidget* control, bool on) {
    control->setProperty(kCausesValidation, on);
}

bool Validation::causesValidation(const QWidget* control) {
    // A control inside another (the line of an editable combo box) follows
    // the one that was told.
    const QWidget* form = formOf(control);
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        const QVariant v = w->property(kCausesValidation);
        if (v.isValid()) return v.toBool();
        if (w == form) break;
    }
    return true;
}

void Validation::redirect(QWidget* target) {
    Watcher::instance().setRedirect(target);
}

bool Validation::validate(QWidget* box) {
    return Watcher::instance().validate(box);
}

bool Validation::checkFocused(QWidget* form) {
    return Watcher::instance().checkFocused(form);
}

void Validation::enterMovesOn(QWidget* box) {
    BoxHook* h = BoxHook::ensure(box);
    h->enterMovesOn = true;
    h->next = nullptr;
}

void Validation::enterMovesTo(QWidget* box, QWidget* next) {
    BoxHook* h = BoxHook::ensure(box);
    h->next = next;
    h->enterMovesOn = false;
    h->reachesLocked = false;
}

void Validation::enterWalksTo(QWidget* box, QWidget* next) {
    enterMovesTo(box, next);
    BoxHook::ensure(box)->reachesLocked = true;
}

void Validation::setTabActsAsEnter(QWidget* box, bool on) {
    BoxHook::ensure(box)->tabActsAsEnter = on;
}

bool Validation::setNextFocus(QWidget* form,
                              std::initializer_list<std::pair<const char*, const char*>> table) {
    bool all = true;
    for (const auto& [from, to] : table) {
        auto* box = form->findChild<QWidget*>(QString::fromLatin1(from));
        auto* next = form->findChild<QWidget*>(QString::fromLatin1(to));
        if (!box || !next) {
            all = false;
            continue;
        }
        enterMovesTo(box, next);
    }
    return all;
}

}  // namespace mv

#include "Validation.moc"
