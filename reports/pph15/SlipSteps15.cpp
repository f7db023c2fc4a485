/*
 * Copies the gross and the rate from the slip's record to its report, each as a separate step of
 * the frame's fill.
 */
#include "SlipSteps15.h"

#include "FillFormats.h"
#include "FillRunner.h"

namespace slip15 {

void grossAndRate(SlipPrintout::FillSteps& s) {
    const auto cell = [&s](const char* name) { return s.record.value(QLatin1String(name)); };
    s.step([&] { s.report.field(QStringLiteral("JmlBruto")).text = fill::amount(cell("JMLBRUTO")); });
    s.step([&] { s.report.field(QStringLiteral("Tarif")).text = fill::rate(cell("Tarif")); });
}

}  // namespace slip15
