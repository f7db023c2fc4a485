/*
 * Spells out an entry's total in words, and tests or picks a date against a month and year,
 * keeping no state between calls.
 */
#include "EntryRules.h"

#include <QLocale>

#include "clsUtility.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"

std::optional<QString> EntryRules::wordsLine(const QVariant& total) {
    if (mv::vb::IsNull(total) || (total.typeId() == QMetaType::QString && total.toString().isEmpty()))
        return std::nullopt;
    try {
        // The words take the number in its stored form, never a display text.
        return clsUtility().ToString(mv::vb::Format(total, QStringLiteral("0"), QLocale::c()), 1) +
               QStringLiteral("Rupiah");
    } catch (const mv::Error& e) {
        // The error is shown here, so the caller gets the same empty result as for an empty total.
        mv::showError(e);
        return std::nullopt;
    }
}

// An invalid QDate reports month 0 and year 0, so without the validity test it would match a
// period of 0/0.
bool EntryRules::dateInPeriod(const QDate& date, int month, int year) {
    return date.isValid() && date.month() == month && date.year() == year;
}

QDate EntryRules::startDate(int month, int year) {
    const QDate today = mv::clock().today();
    if (dateInPeriod(today, month, year)) return today;
    const QDate first(year, month, 1);
    // For 2/2024, 28 days added to the 1st give 29 February; a month such as 13 has no first day
    // and falls back to today.
    return first.isValid() ? first.addDays(first.daysInMonth() - 1) : today;
}
