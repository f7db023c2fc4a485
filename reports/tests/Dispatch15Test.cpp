// The seven PPh 15 codes reach their printouts through the dispatcher,
// compared exactly.

#include <gtest/gtest.h>

#include "COutputPPh.h"
#include "Printout.h"
#include "Quillet.h"

namespace {

TEST(Dispatch15, EachPph15CodeHasItsPrintout) {
    Quillet::init();
    COutputPPh out;
    for (const char* code :
         {"F113205", "F113313", "F113314", "F113315", "D113209", "DImblnPelPenLN", "DWklDagang"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(out.canPrint(QLatin1String(code)));
        EXPECT_TRUE(PrintoutClasses::instance().contains(QLatin1String(code)));
        // The dispatcher's table compares case; the registry folds it.
        EXPECT_FALSE(out.canPrint(QString::fromLatin1(code).toLower()));
    }
}

}  // namespace
