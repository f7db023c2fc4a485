#pragma once
// The layout a table of cases names by a flag: the family's 2009 layout when
// set, else its first.

#include <QString>

#include "CodeSets.h"

namespace mv::test {

inline CodeSets::Layout layoutOf(const QString& formCode, bool of2009) {
    return CodeSets::layoutNamed(formCode, of2009 ? CodeSets::k2009 : QLatin1StringView{});
}

}  // namespace mv::test
