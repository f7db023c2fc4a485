/*
 * Weighs the first eight digits through K, adds them up and takes what is missing to the next
 * multiple of ten; NPCD puts that behind the digits. A failure shows a box and counts as 0.
 */
#include "cCheckNPWP.h"

#include <limits>

#include "mv/Error.h"
#include "mv/MessageService.h"

namespace {

// Blanks only, as the entry fields pad them.
QString trimBlanks(const QString& s) {
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s[from] == u' ') ++from;
    while (to > from && s[to - 1] == u' ') --to;
    return s.mid(from, to - from);
}

}  // namespace

QString cCheckNPWP::NPCD(const QString& NP) const {
    const QString eight = NP.left(8);
    return trimBlanks(eight) + QString::number(CD(eight));
}

qint16 cCheckNPWP::CD(const QString& NP) const {
    static constexpr qint16 weights[8] = {1, 2, 1, 2, 1, 2, 1, 2};
    int n = 0;
    for (int i = 0; i < 8; ++i) {
        // A position past the end becomes a null character, which fails the digit test, so short
        // input ends like a wrong character.
        const QChar c = i < NP.size() ? NP[i] : QChar();
        if (c < u'0' || c > u'9') {
            mv::msgBox(mv::typeMismatchError().description());
            return 0;
        }
        n += K(static_cast<qint16>(c.unicode() - u'0'), weights[i]);
    }
    while (n > 10) n -= 10;
    // A positive sum leaves n at 1 to 10: 26 becomes 6 and gives 4, 30 becomes 10 and gives 0.
    // Only a sum of 0 gives 10.
    return static_cast<qint16>(10 - n);
}

qint16 cCheckNPWP::K(qint16 X, qint16 Y) const {
    // Multiplied as int, so that 300 * 200 = 60000 can be compared with the 16-bit range before it
    // is narrowed.
    const int product = int(X) * int(Y);
    if (product > std::numeric_limits<qint16>::max() || product < std::numeric_limits<qint16>::min()) {
        mv::msgBox(mv::overflowError().description());
        return 0;
    }
    return static_cast<qint16>(product > 9 ? product - 9 : product);
}
