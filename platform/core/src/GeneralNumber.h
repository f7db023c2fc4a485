#pragma once
// The general number form (CStr of a double) written as ASCII, shared by the
// value helpers and the stored-text joiner, which writes it straight into
// the text it joins.

namespace mv::vb::detail {

constexpr int kGeneralNumberChars = 40;
// Writes the form of x into `buf`, which holds kGeneralNumberChars
// characters; gives the characters written.
int generalNumberChars(char* buf, double x, int significant = 15);

// The stored number form: the digits of the general form with 15
// significant digits, but never in exponent form ("0.0000000000000001",
// not "1E-16"): a stored text is read by every reader the same way, and a
// tiny rate stays a plain decimal. `buf` holds kPlainNumberChars characters.
constexpr int kPlainNumberChars = 360;
int plainNumberChars(char* buf, double x);

}  // namespace mv::vb::detail
