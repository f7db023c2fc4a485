#pragma once
// What a family's payments are, registered by each family from its own
// folder under its article key (CodeSets::articleKey): the MAP codes and
// payment types (KJS) of its payment rows, the transfer store's and the
// recap window's own lists, and the due lines of its return. PaymentCodes
// and DueLines read them here and never tell the families apart by their
// number; a family without its registration has no payments to list.

#include <QStringList>

#include "DueLines.h"
#include "mv/Registry.h"

struct PaymentFacts {
    // The MAP codes of the family's payment rows.
    QStringList maps;
    // Their payment types, 390 aside; empty when any type belongs.
    QStringList kjs;
    // Whether KJS 390 is one of the family's types where the caller counts
    // it (PaymentCodes::Kjs390).
    bool kjs390 = false;
    // The transfer store's MAP codes of the family's reference rows.
    QStringList transferMaps;
    // The recap window's payment types when it recaps every type.
    QStringList recapKjs;
    // The due lines of the return in the older layout (the only one of a
    // return with one layout) and in the 2009 layout.
    DueLines::OfReturn due;
    DueLines::OfReturn due2009;
};

using PaymentFamilies = mv::Registry<PaymentFacts>;

// Registers a family's payment facts under its article key:
//
//     const PaymentRegistration kPayments(CodeSets::Article::PPh21, facts);
struct PaymentRegistration {
    PaymentRegistration(int article, const PaymentFacts& (*facts)());
};
