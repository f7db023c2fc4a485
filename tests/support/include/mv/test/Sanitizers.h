#pragma once
// What a test cannot do in a build under the sanitizers, so that it runs
// what it can and says what it left.

namespace mv::test {

// True in a build under AddressSanitizer. Its shadow memory reserves
// terabytes of address space when a program starts, so a program started
// under a cap on its address space ends before its first line.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace mv::test
