#include "ListRows22.h"

#include "FillFormats.h"
#include "mv/Settings.h"

namespace rows22 {

QString text(const mv::Recordset& line, const char* cell) {
    return fill::orBlank([&] { return fill::text(line.value(QLatin1String(cell))); });
}

QString amount(const mv::Recordset& line, const char* cell) {
    return fill::orBlank([&] { return fill::amount(line.value(QLatin1String(cell))); });
}

QString date(const mv::Recordset& line, const char* cell) {
    return fill::orBlank(
        [&] { return fill::date(line.value(QLatin1String(cell)), mv::Settings::shortDatePatternInUse()); });
}

QString npwp(const mv::Recordset& line, const char* cell) {
    return fill::orBlank([&] { return fill::npwp(line.value(QLatin1String(cell))); });
}

QString npwpAndAddress(const mv::Recordset& line, const char* npwpCell, const char* addressCell) {
    return npwp(line, npwpCell) + QStringLiteral(" / ") + text(line, addressCell);
}

}  // namespace rows22
