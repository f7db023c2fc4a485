#pragma once
// The report library. Nothing outside it names its classes: windows print
// through the dispatcher registry. A library that is linked but never
// referenced may be dropped by the linker, and its registrations would not
// run; the program and the tests that print call init() to keep it.

namespace Quillet {
// Keeps the library and its registrations; registers the report fonts.
void init();
}  // namespace Quillet
