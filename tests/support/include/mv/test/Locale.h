#pragma once
// A display locale for the length of a test: Qt's default locale and the
// display locale of the value helpers (what entry and display read), put
// back afterwards. The stored and general number forms must not follow it.

#include <QLocale>

#include "mv/Vb.h"

namespace mv::test {

class DisplayLocale {
  public:
    explicit DisplayLocale(const char* name)
        : previous_(QLocale()), previousDisplay_(mv::vb::displayLocale()) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        mv::vb::setDisplayLocale(QLocale(QString::fromLatin1(name)));
    }
    ~DisplayLocale() {
        QLocale::setDefault(previous_);
        mv::vb::setDisplayLocale(previousDisplay_);
    }
    DisplayLocale(const DisplayLocale&) = delete;
    DisplayLocale& operator=(const DisplayLocale&) = delete;

  private:
    QLocale previous_;
    QLocale previousDisplay_;
};

}  // namespace mv::test
