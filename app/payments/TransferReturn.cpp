/*
 * Turns the shell's form code into an article and copies that article's period into a separate
 * value, so later changes in the shell do not reach it.
 */
#include "TransferReturn.h"

#include "PaymentCodes.h"
#include "Shell.h"

std::optional<TransferReturn> TransferReturn::current() {
    Shell& s = shell();
    struct Tail {
        int article;
        const char* text;
    };
    // The table also decides which articles are accepted: the period is read only for an article
    // listed here.
    static constexpr Tail kTails[] = {{21, "(REd EVUV PASAL 21/26)"},
                                      {22, "(REd EVUV PASAL 22)"},
                                      {23, "(REd EVUV PASAL 23/26)"},
                                      {4, "(REd EVUV PASAL 4 AYAT 2)"},
                                      {15, "(REd EVUV PASAL 15)"}};
    const int article = PaymentCodes::articleOfReturnForm(s.gKdForm);
    for (const Tail& t : kTails) {
        if (t.article != article) continue;
        Shell::Period& p = s.period(article);
        TransferReturn r;
        r.article = article;
        // " 03 " gives 3; blank or non-numeric text gives 0.
        r.month = p.month.trimmed().toInt();
        r.year = p.year.trimmed().toInt();
        r.correction = p.correction.trimmed().toInt();
        r.editable = p.active;
        r.captionTail = QLatin1StringView(t.text);
        return r;
    }
    return std::nullopt;
}
