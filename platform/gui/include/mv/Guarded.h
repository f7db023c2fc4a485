#pragma once
// A window's event handler runs through `guarded`: an error it raises ends
// that handler with one message box, instead of leaving the event loop as
// an exception, which would end the program. A handler that answers a
// value (a check) answers the value's default after the message.

#include <QString>
#include <exception>
#include <type_traits>

#include "mv/Error.h"
#include "mv/MessageService.h"

namespace mv {

enum class ErrorText {
    Description,
    DescriptionAndNumber,  // the description followed at once by the error's number
};

template <typename F>
auto guarded(F&& handler, ErrorText text = ErrorText::Description) -> decltype(handler()) {
    try {
        return handler();
    } catch (const Error& e) {
        showError(text == ErrorText::DescriptionAndNumber ? e.description() + QString::number(e.number())
                                                          : e.description());
    } catch (const std::exception& e) {
        showError(QString::fromLocal8Bit(e.what()));
    }
    if constexpr (!std::is_void_v<decltype(handler())>) return decltype(handler())();
}

// The slot that runs a window's member handler through `guarded`.
template <typename W>
auto guardedSlot(W* window, void (W::*handler)(), ErrorText text = ErrorText::Description) {
    return [window, handler, text] { guarded([window, handler] { (window->*handler)(); }, text); };
}

}  // namespace mv
