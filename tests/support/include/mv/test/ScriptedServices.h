#pragma once
// The services a window test scripts, installed for one test: today's date
// (9:00), the file dialogs and the progress display; the real ones come
// back when it ends.
//
//     mv::test::ScriptedServices services(QDate(2009, 5, 20));
//     services.dialogs->answer(path);

#include <QDateTime>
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

}  // namespace mv::test
