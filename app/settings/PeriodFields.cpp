/*
 * Builds the labels and unsigned amount boxes of the period windows, turns stored values into list
 * cells and back, and shows their messages. A save or delete goes through inOneAction, usually
 * after ask has answered. A text for a window not yet visible waits in an event filter owned by
 * that window.
 */
#include "PeriodFields.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/Guarded.h"
#include "mv/MessageService.h"
#include "mv/RateBox.h"
#include "mv/Vb.h"

namespace PeriodFields {

namespace {
const QString kDay = QStringLiteral("dd/MM/yyyy");

// Waits for its window's first show, then tells its text once.
class TellWhenShown : public QObject {
  public:
    // The window owns the filter, and the object name is how tellOnScreen finds one already
    // waiting; while it waits, a later text is dropped.
    TellWhenShown(QWidget* window, const QString& text) : QObject(window), text_(text) {
        setObjectName(QStringLiteral("tellWhenShown"));
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            // The zero timer lets the show event finish first. The text is copied because this
            // filter may be gone by then.
            QTimer::singleShot(0, parent(), [text = text_] { mv::guarded([&text] { mv::info(text); }); });
            deleteLater();
        }
        return false;
    }

  private:
    QString text_;
};
}  // namespace

void tellOnScreen(QWidget* window, const QString& text) {
    if (window->isVisible())
        mv::info(text);
    else if (!window->findChild<QObject*>(QStringLiteral("tellWhenShown"), Qt::FindDirectChildrenOnly))
        new TellWhenShown(window, text);  // told once, however often the list was filled
}

QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1StringView(name));
    return l;
}

bool ask(const QString& text) {
    return mv::msgBox(text, mv::Buttons::YesNo, mv::Icon::Question, QStringLiteral("KONFIRMASI")) ==
           mv::Answer::Yes;
}

mv::AmountBox2* amountBox(QWidget* parent, const char* name) {
    auto* box = new mv::AmountBox2(parent);
    box->setObjectName(QLatin1StringView(name));
    box->setSignAllowed(false);
    return box;
}

QString amountCell(const QVariant& amount) {
    return mv::vb::Format(amount, QStringLiteral("#,##0.00"));
}

// A null day gives an empty cell, and dayOfCell turns an empty cell back into an invalid date.
QString dayCell(const QVariant& day) {
    return day.toDate().toString(kDay);
}

QDate dayOfCell(const QString& cell) {
    return QDate::fromString(cell, kDay);
}

bool inOneAction(const std::function<bool()>& work, mv::ActionKind kind) {
    mv::BusyCursor busy;
    mv::ActionScope scope(kind);
    // A false from work skips the commit.
    return work() && scope.commit();
}

}  // namespace PeriodFields
