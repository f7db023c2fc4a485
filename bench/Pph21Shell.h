#pragma once
// The PPh 21/26 period of the benchmarks (Pph21Period.h) as the program's
// session holds it: the agent, March 2009, correction 0, its returns active.

#include "Pph21Period.h"
#include "Shell.h"

namespace bench {

inline void openMarch2009(Shell& s) {
    s.gNPWP = kNpwp;
    s.period(CodeSets::Article::PPh21).month = QStringLiteral("03");
    s.period(CodeSets::Article::PPh21).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh21).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh21).active = true;
}

}  // namespace bench
