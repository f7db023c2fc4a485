#pragma once
// A save that fails leaves the slip and its window as they were before it,
// so that the user's next Simpan lands: the failures a user meets, each
// followed by the same save again.

#include <QString>
#include <QStringList>
#include <functional>

#include "mv/MessageService.h"
#include "mv/test/OtherConnection.h"

namespace mv::test {

// One slip as its window holds it.
struct HeldSlip {
    // Changes the slip's amounts, to other amounts for each step.
    std::function<void(int step)> edit;
    // The user's Simpan: the save in its one action; true when it landed.
    std::function<bool()> save;
    // The object goes with a save that landed (a window lets its slip go
    // and closes): it is opened anew to be saved again.
    bool goesWithItsSave = false;
};

struct FailedSaves {
    // The stored slip opened anew, as its window opens it.
    std::function<HeldSlip()> open;
    // What a failed save must leave as it was.
    std::function<QStringList()> state;
    // Fails the test where the stored return differs from the one its
    // family's rebuild makes of the stored slips.
    std::function<void()> expectReturnRebuilt;
    // Another user's change of the stored slip.
    std::function<void(OtherConnection&)> otherEdit;
    // The refusal of a slip that another user changed.
    QString changedText;
    // The stored slip's form (KD_FORM), as another user deletes it and
    // enters it again.
    QString form;
    // The refusal of a further save of an object whose save landed, where
    // its class refuses every such save; empty where the class goes on from
    // the slip as it saved it (refused then as changed by another user).
    QString savedText;
    // The opened slip is saved once first, and the same object then goes on
    // (a class that holds its slip as saved after a save that landed).
    bool savedBefore = false;
};

// In turn, each on the slip opened anew: a save while another program
// holds the write lock past the wait (refused with one message in the
// program's own words, nothing stored), then the same save again, which
// lands; a fault at each statement of the save (a plain failure, a full
// disk or a file that can no longer be written, in turn), each followed by
// the same save again, which lands with the return its rebuild makes;
// another user's change between the opening and the save, refused with
// `changedText` alone, nothing stored; then, after a save that landed,
// another program brings the slip back to what it held before that save,
// in each of three ways (the slip edited back, deleted and entered again,
// the rows put back as they were with a tool of its own): the object's next
// save is refused, nothing stored, the return is still the one its rebuild
// makes, and the slip opened anew saves. The questions a window asks on its
// way are not counted among the messages. Gives the number of statements
// made to fail.
int expectFailedSavesRecover(ScriptedMessages& messages, const QString& databaseFile, const FailedSaves& c);

}  // namespace mv::test
