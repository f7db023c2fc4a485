/*
 * Looks up a slip's three service codes in the list and writes the names found, one runner step
 * for each code, so that the codes are handled separately.
 */
#include "SlipServiceNames.h"

#include "FillRunner.h"
#include "mv/Error.h"
#include "mv/MessageService.h"

namespace services {

void writeSlipNames(FillRunner& step, mv::report::Report& report, const mv::Recordset& slip,
                    mv::Recordset& list) {
    bool said = false;
    for (const char* code : {"A8a2", "A8b2", "A8c2"})
        step([&] {
            const QVariant stored = slip.value(QLatin1String(code));
            // Leaves this step only; the loop goes on with the next code.
            if (stored.isNull() || stored.toString().isEmpty() || stored.toString() == u"00") return;
            try {
                report.field(QLatin1String(code)).text = nameIn(list, stored.toString());
            } catch (const mv::Error& e) {
                if (!said) mv::msgBox(e.description());
                said = true;
            }
        });
}

}  // namespace services
