#pragma once

#include <QString>

// Whether an NPWP may be accepted, judged on its first nine characters, which
// must all be digits. Numbers that begin "24" with 0000 to 1520 as their
// digits 5 to 8 are accepted without the check digit; any other number needs
// the right check digit in its ninth position. Shows no message: each caller
// decides what to tell the user.
bool IsValidNPWP(const QString& npwp);
