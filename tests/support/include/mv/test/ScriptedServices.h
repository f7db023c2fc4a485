#pragma once
// The services a window test scripts, installed for one test: today's date
// (9:00), the file dialogs and the progress display; the real ones come
// back when it ends.
//
//     mv::test::ScriptedServices services(QDate(2009, 5, 20));
//     services.dialogs->answer(path);

#include <QDateTime>
#include <QList>
#include <memory>

#include "mv/Progress.h"
#include "mv/Services.h"

namespace mv::test {

struct ScriptedServices {
    explicit ScriptedServices(const QDate& today) {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(today, QTime(9, 0))));
        mv::setFileDialogs(dialogs);
        mv::setProgress(progress);
    }
    ~ScriptedServices() {
        mv::setClock(nullptr);
        mv::setFileDialogs(nullptr);
        mv::setProgress(nullptr);
    }
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    std::shared_ptr<mv::ScriptedFileDialogs> dialogs = std::make_shared<mv::ScriptedFileDialogs>();
    std::shared_ptr<mv::ScriptedProgress> progress = std::make_shared<mv::ScriptedProgress>();
};

// Today's date (9:00) from now on; the test's teardown puts the real clock
// back.
inline void setToday(const QDate& today) {
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(today, QTime(9, 0))));
}

// Where a new slip or SSP of a return's month starts its date, by today's
// date: today inside the month, its last day when today is later (the
// return prepared in the month after) or earlier.
struct StartDate {
    QDate today;
    QDate shown;
};
inline QList<StartDate> startDates(int month, int year) {
    const QDate first(year, month, 1);
    const QDate last = first.addDays(first.daysInMonth() - 1);
    return {{first.addDays(16), first.addDays(16)},
            {first, first},
            {last, last},
            {first.addMonths(1).addDays(9), last},
            {first.addYears(17).addMonths(9).addDays(26), last},
            {first.addDays(-1), last}};
}

}  // namespace mv::test
