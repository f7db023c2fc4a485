#pragma once
// A window's event handler runs through `guarded`: an error it raises ends
// that handler with one message box, instead of leaving the event loop as
// an exception, which would end the program.

#include <QString>
#include <exception>

#include "mv/Error.h"
#include "mv/MessageService.h"

namespace mv {

enum class ErrorText {
    Description,
    DescriptionAndNumber,  // the description followed at once by the error's number
};

template <typename F>
void guarded(F&& handler, ErrorText text = ErrorText::Description) {
    try {
        handler();
    } catch (const Error& e) {
        msgBox(text == ErrorText::DescriptionAndNumber ? e.description() + QString::number(e.number())
                                                       : e.description());
    } catch (const std::exception& e) {
        msgBox(QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace mv
