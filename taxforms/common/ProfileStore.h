#pragma once
// The withholding agent's profile: the one row of PROFILE, the slip-number
// settings of SETTING_NOBUKTI_PPH, the tax offices of KPP and the history of
// moves to another tax office. Every read goes through a CGeneralClass of
// its own. The writing members run inside the caller's ActionScope: they
// record their failure there and answer false; the caller commits.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "mv/Database.h"

class ProfileStore {
  public:
    struct SlipSetting {
        int pasal = 0;
        QString noUrut;
        QString formatString;
    };

    // Every row of PROFILE (the first is the profile). Raises mv::Error when
    // the table cannot be read.
    static mv::Recordset readProfile();
    // The slip-number rows by ascending PASAL. Raises on failure.
    static mv::Recordset readSlipSettings();
    // Whether KPP_HISTORY holds no row. Raises on failure (a missing table
    // included: the start-up creates it).
    static bool kppHistoryEmpty();
    // The trimmed name of a tax office; nothing when the code is not listed.
    // Raises on failure.
    static std::optional<QString> officeName(const QString& code);

    // Writes the profile row and the five slip-number rows. `columns` holds
    // every column but NPWP and NPPKP; `npwp` goes into both only when the
    // row is created (an empty table, or several rows that are replaced by
    // one). Inside an ActionScope; false after recording the failure.
    static bool pSimpanProfile(const QVariantMap& columns, const QString& npwp,
                               const QList<SlipSetting>& slips);

    // The book year is twelve whole months, kept as the first day of its
    // first month and the last day of its twelfth: a stored day stands for
    // its month, whatever day an older profile holds.
    static QDate firstDayOfMonth(const QDate& day);
    static QDate lastDayOfMonth(const QDate& day);
    // The last day of the book year that starts in the month of `start`.
    static QDate bookYearEnd(const QDate& start);

    // The NPWP of a move: digits 1 to 9 of `npwp`, the new office code, then
    // digits 13 to 15.
    static QString movedNpwp(const QString& npwp, const QString& officeCode);
    // Rewrites NPWP and NPPKP of the profile row of `oldNpwp` to `newNpwp` and
    // records `oldNpwp` in KPP_HISTORY. Exactly one profile row must change.
    // Inside an ActionScope; false after recording the failure.
    static bool moveOffice(const QString& oldNpwp, const QString& newNpwp);
};
