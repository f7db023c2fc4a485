#!/usr/bin/env bash
# Builds Morvane, sets up this user's data source, database and date
# setting where they are missing, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
# Only the program and its tools: the tests and benchmarks are built by
# scripts/test.sh.
cmake --build build --target Morvane morvane-setup morvane-newdb morvane-readreport morvane-layout-render
build/bin/morvane-setup

exec build/bin/Morvane "$@"
