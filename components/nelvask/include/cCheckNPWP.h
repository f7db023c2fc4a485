#pragma once
// The check digit in the ninth position of an NPWP, computed from its first
// eight digits. No state, no database. Failures are shown in a message box
// and never reach the caller.

#include <QString>
#include <QtGlobal>

class cCheckNPWP {
  public:
    // The first eight characters of NP, trimmed, followed by their check
    // digit as decimal text. Eight zeros end in "10", so the result has ten
    // characters and never equals a nine-character NPWP prefix.
    QString NPCD(const QString& NP) const;

    // The check digit of the first eight characters of NP, 0 to 10: the Luhn
    // digit with weights 1, 2, 1, 2, ... from the first character, except
    // that eight zeros give 10. A position that holds no digit shows a type
    // mismatch box and gives 0.
    qint16 CD(const QString& NP) const;

    // The weighted value of one digit: X times Y, less 9 when above 9.
    qint16 K(qint16 X, qint16 Y) const;
};
