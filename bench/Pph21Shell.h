#pragma once
// The PPh 21/26 period of the benchmarks (Pph21Period.h) as the program's
// session holds it: the agent, March 2009, correction 0, its returns active.

#include "Pph21Period.h"
#include "Shell.h"

namespace bench {

inline void openMarch2009(Shell& s) {
    s.gNPWP = kNpwp;
    s.gZuvu21 = QStringLiteral("03");
    s.gTahun21 = QStringLiteral("2009");
    s.gPembetulan21 = QStringLiteral("0");
    s.gSPTAktif21 = true;
}

}  // namespace bench
