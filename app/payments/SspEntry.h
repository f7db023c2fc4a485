#pragma once
// Saving and deleting one payment slip as one action, without widgets: the
// key of a slip without receipt number, the duplicate test of one with a
// receipt number, and the rewrite or delete of a slip found by its old
// values. The window opens nothing itself and shows the texts of the
// outcome; a failure has shown its one message by the time it returns.

#include <QDate>
#include <QString>

struct SspSlip {
    QString map;   // stored four-digit MAP code
    QString kjs;   // payment type
    QString ntpp;  // sixteen characters; all zeros for a slip without one
    QDate date;
    double key = 0;     // of a stored slip
    double amount = 0;  // whole rupiah
};

// The return a slip belongs to.
struct SspReturn {
    int article = 0;
    QString npwp;
    QString period;  // "MMYYYY"
};

namespace SspEntry {

enum class Outcome {
    Done,       // stored, rewritten or deleted
    Duplicate,  // a slip with these values is stored already: nothing changed
    Gone,       // the slip to rewrite or delete is no longer stored
    Failed,     // after its message; nothing changed
};

// A new slip (`old` null) or the rewrite of the stored slip `old`.
Outcome save(const SspReturn& ret, const SspSlip* old, const SspSlip& slip);
Outcome remove(const SspReturn& ret, const SspSlip& slip);
// Whether the slip is still stored; Failed after its message.
Outcome stillStored(const SspReturn& ret, const SspSlip& slip);

}  // namespace SspEntry
