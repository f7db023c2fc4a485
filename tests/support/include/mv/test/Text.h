#pragma once
// A test text from a UTF-8 literal, as the tests write their expected texts.

#include <QString>

namespace mv::test {

inline QString q(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace mv::test
