#pragma once
// The lines of one slip number that a list removed in the action still open.
// A line written next for that number, in that action, with no savepoint of
// it rolled back since and nothing else written through the list, finds none
// of them left to keep its SEQ: it takes the end of its collection without
// looking for them again.

#include <QString>
#include <QtGlobal>

#include "mv/CurrentAction.h"
#include "mv/Database.h"

namespace lists {

struct RemovedLines {
    quint64 action = 0;
    quint64 generation = 0;
    int month = 0, year = 0, corr = 0, collNo = 0;
    QString number;

    // Every line of the number in the collection is gone, in this action.
    static RemovedLines now(int month, int year, int corr, int collNo, const QString& number) {
        return {mv::currentAction(), mv::tableWriteGeneration(), month, year, corr, collNo, number};
    }
    // Still gone: the same action runs, no savepoint of it has been rolled
    // back since, and the key is the same.
    bool matches(int m, int y, int c, int coll, const QString& n) const {
        return action != 0 && action == mv::currentAction() && generation == mv::tableWriteGeneration() &&
               month == m && year == y && corr == c && collNo == coll && number == n;
    }
};

}  // namespace lists
