/*
 * Gives callers one function to reference, which registers the report fonts.
 */
#include "Quillet.h"

#include "mv/report/Fonts.h"

namespace Quillet {

void init() {
    mv::report::registerReportFonts();
}

}  // namespace Quillet
