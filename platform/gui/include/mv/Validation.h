#pragma once
// A box's check runs when the focus is about to leave it for a control of the
// same window that causes validation (every control does unless told
// otherwise: Cancel, Close and Help buttons usually do not). A refused check
// keeps the focus in the box, and a click or access key that moved the focus
// to a button is cancelled with it, so a Save never runs on a refused value.
// Enter can move the focus on, as Tab does or to a fixed next control; either
// way the same check runs as on leaving the box, once, even when the next
// control causes no validation, and the focus moves only when it passed. A
// next control on a tab page that is not shown brings its page forward.

#include <functional>
#include <initializer_list>
#include <utility>

class QWidget;

namespace mv {

class Validation {
  public:
    // The check: true lets the focus go, false keeps it in the box.
    using Validator = std::function<bool()>;

    // Sets the check of `box` (an empty function removes it).
    static void attach(QWidget* box, Validator validator);

    // Whether moving the focus to `control` (or into it) runs the check of the
    // box being left. On unless switched off.
    static void setCausesValidation(QWidget* control, bool on);
    static bool causesValidation(const QWidget* control);

    // Called inside a check that then answers false: the value is neither
    // taken nor kept in its box; the focus goes to `target` instead (its tab
    // page brought forward), and the click or access key that left the box is
    // dropped, as for a refusal. Some checks send the user to the box whose
    // value is missing rather than keep him in the one he left.
    static void redirect(QWidget* target);

    // Runs the check of `box` now; true when it has none.
    static bool validate(QWidget* box);

    // The value still being typed: runs the check of the box inside `form`
    // that holds the focus, as leaving it would, so that a Save reached
    // without the focus leaving that box (Enter on a button, a button pressed
    // by code) works on what the boxes show. True when no checked box of
    // `form` holds the focus, when its check passed, or when it already ran
    // for the access key that pressed the button; a refusal keeps the focus
    // in the box (or where its check sent it).
    static bool checkFocused(QWidget* form);

    // Enter in `box` moves the focus to the next control in the Tab order.
    static void enterMovesOn(QWidget* box);
    // Enter in `box` moves the focus to `next` (when `next` cannot take the
    // focus, to the first control after it in the Tab order that can).
    static void enterMovesTo(QWidget* box, QWidget* next);
    // As enterMovesTo, and a locked box (out of the Tab order, still taking a
    // click) is a place the Enter walk reaches too, for windows whose Enter
    // order passes through the boxes the user cannot type into.
    static void enterWalksTo(QWidget* box, QWidget* next);
    // Tab in `box` does what Enter does (the check, once, then the Enter
    // move), whatever the next control's causes-validation flag says; Shift+Tab
    // goes back without a check. For windows whose Tab follows the Enter path.
    static void setTabActsAsEnter(QWidget* box, bool on = true);
    // A fixed next-focus table of `form` by object names: {{"txtNama", "txtAlamat"}, ...}.
    // False when a name is not found among the form's controls; that entry is skipped.
    static bool setNextFocus(QWidget* form, std::initializer_list<std::pair<const char*, const char*>> table);
};

}  // namespace mv
