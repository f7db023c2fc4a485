#pragma once
// The mouse wheel of the program goes where the user's typing goes. A
// choice box, a date box, a spin box or a row of tabs that does not hold the
// focus never takes the wheel: the wheel scrolls the page or the list under
// the pointer (and where that cannot scroll further, nothing happens), so a
// user scrolling a long window past its boxes changes no value on the way.
// The box that holds the focus steps by the wheel as ever, and so does an
// open drop-down list or calendar. And the wheel moves the focus nowhere:
// no box is left, and so none checked, because the pointer passed over
// another.
//
// One rule for the running program, whatever builds its boxes: the windows'
// own, the shared factories, the dialogs and the set-up wizard, and a box
// added later.

namespace mv {

// Installs the rule for the running program, once; later calls do nothing.
void keepWheelWithFocus();

}  // namespace mv
