#pragma once
// The entry rules every entry window of the program shares (the slips, the
// payment slips, the transfers, the self-paid payments): the amount-in-words
// line, the date test of a save and the date a new entry starts on. None of
// it needs a widget, so the windows call it from their handlers and the
// tests call it alone.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

class EntryRules {
  public:
    // ---- Amount in words -----------------------------------------------
    // The total in words followed by "Rupiah" ("Nol Rupiah" for 0); nothing
    // for an empty total, which leaves the line as it is.
    static std::optional<QString> wordsLine(const QVariant& total);

    // ---- Dates ---------------------------------------------------------
    // Whether the withholding date lies in the return's month and year.
    static bool dateInPeriod(const QDate& date, int month, int year);
    // The date a new slip or SSP starts on: today while today lies in the
    // return's month and year, else the last day of that month. Returns are
    // mostly prepared in the month after their own, and today's date would
    // then be one the save refuses (or prints on a slip of a past period).
    static QDate startDate(int month, int year);
};
