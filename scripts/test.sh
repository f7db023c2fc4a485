#!/usr/bin/env bash
# Builds Morvane with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DMORVANE_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j"$(nproc)"
