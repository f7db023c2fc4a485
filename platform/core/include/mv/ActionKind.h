#pragma once
// What a user action does, for the words the user is told when the
// database refuses it: a save says that nothing was stored, a delete that
// nothing was deleted.

namespace mv {

enum class ActionKind : unsigned char { Save, Delete };

}  // namespace mv
