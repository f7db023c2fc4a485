#!/usr/bin/env bash
# Builds Morvane under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs every test there. A sanitizer's report ends the
# process it is in (the test, or a tool the test started), so the test that
# met it fails. UndefinedBehaviorSanitizer writes its reports into the
# test's output, which ctest shows for a failed test; AddressSanitizer and
# its leak checker write theirs into build-sanitize/sanitizer-logs/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-sanitize -G Ninja -DMORVANE_SANITIZE=ON
cmake --build build-sanitize
logs="$PWD/build-sanitize/sanitizer-logs"
rm -rf "$logs"
mkdir -p "$logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-log_path=$logs/asan}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
status=0
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" "$@" || status=$?
reports=$(find "$logs" -type f | wc -l)
echo "AddressSanitizer reports: $reports (in $logs)"
if ((reports > 0)); then
  head -n 40 "$logs"/* >&2
  status=1
fi
exit "$status"
