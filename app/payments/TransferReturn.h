#pragma once
// The return a transfer-of-payment window works on: the article of the
// shell's form code, its period as whole numbers, whether the return may be
// edited, and the words of the window captions.

#include <QString>
#include <optional>

struct TransferReturn {
    int article = 0;
    int month = 0;
    int year = 0;
    int correction = 0;
    bool editable = false;
    QString captionTail;  // "(REd EVUV PASAL 21/26)"

    // From gKdForm and the article's period context; nothing for a form code
    // of no article.
    static std::optional<TransferReturn> current();
};
