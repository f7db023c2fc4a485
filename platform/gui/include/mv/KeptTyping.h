#pragma once
// A note that comes up while the user types (a box entered by Tab, with the
// next keys already on their way) must not eat those keys. While a
// KeptTyping lives, the characters typed into a modal box shown over the
// widget that had the keyboard are kept, and once it goes they are typed
// into that widget, through its own filters. Enter, Escape, Space and keys
// held with Ctrl or Alt still answer the box.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>

class QWidget;

namespace mv {

class KeptTyping : public QObject {
  public:
    KeptTyping();
    ~KeptTyping() override;
    KeptTyping(const KeptTyping&) = delete;
    KeptTyping& operator=(const KeptTyping&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> target_;
    QList<std::pair<int, QString>> kept_;
};

}  // namespace mv
