/*
 * Fills the fields bond slips share, passing s.step one lambda per field, which reads a cell of
 * s.record, formats it and writes it to the report field of the same name; the tick instead goes
 * to one fixed check box.
 */
#include "BondSlipSteps.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "mv/Settings.h"

namespace bondslip {

namespace {
void setText(SlipPrintout::FillSteps& s, const char* name, const QString& text) {
    s.report.field(QLatin1String(name)).text = text;
}
}  // namespace

void dates(SlipPrintout::FillSteps& s) {
    for (const char* date : {"e1", "f1", "g1"})
        s.step([&] {
            setText(s, date,
                    fill::date(s.record.value(QLatin1String(date)), mv::Settings::shortDatePatternInUse()));
        });
}

void notWithheldTick(SlipPrintout::FillSteps& s, const char* cell) {
    s.step([&] {
        const QVariant tick = s.record.value(QLatin1String(cell));
        // A null cell skips the assignment, so the box keeps its state.
        if (!tick.isNull())
            s.report.checkBox(QStringLiteral("optPPhFinTdkDiptg")).checked = fill::notZero(tick);
    });
}

void names(SlipPrintout::FillSteps& s) {
    for (const char* name : {"a1", "c1"})
        s.step([&] { setText(s, name, fill::text(s.record.value(QLatin1String(name)))); });
}

}  // namespace bondslip
