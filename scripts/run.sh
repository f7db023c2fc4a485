#!/usr/bin/env bash
# Builds Morvane, sets up this user's data source, database and date
# setting where they are missing, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build
build/bin/morvane-setup

exec build/bin/Morvane "$@"
