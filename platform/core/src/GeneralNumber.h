#pragma once
// The general number form (CStr of a double) written as ASCII, shared by the
// value helpers and the stored-text joiner, which writes it straight into
// the text it joins.

namespace mv::vb::detail {

constexpr int kGeneralNumberChars = 40;
// Writes the form of x into `buf`, which holds kGeneralNumberChars
// characters; gives the characters written.
int generalNumberChars(char* buf, double x, int significant = 15);

}  // namespace mv::vb::detail
