#!/usr/bin/env bash
# Compares what two builds store and write over one lifecycle of every
# family (bench/lifecycle_record.cpp): each build records into a folder of
# its own, and the folders are compared file by file. Exit status 0 when
# they are byte-identical, 1 with the differences otherwise.
#
#   scripts/compare-builds.sh OLD_BUILD_DIR NEW_BUILD_DIR [SLIPS]
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: $0 OLD_BUILD_DIR NEW_BUILD_DIR [SLIPS]" >&2
    exit 2
fi
old=$1
new=$2
slips=${3:-20}
for dir in "$old" "$new"; do
    if [[ ! -x "$dir/bin/bench_lifecycle_record" ]]; then
        echo "$dir/bin/bench_lifecycle_record is missing: build the tree there first" >&2
        exit 2
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT

record() {
    # A home and data folders of its own, so that nothing of the machine's
    # own settings reaches the run.
    mkdir -p "$work/$1/home/runtime"
    chmod 700 "$work/$1/home/runtime"
    HOME="$work/$1/home" XDG_CONFIG_HOME="$work/$1/home/config" XDG_DATA_HOME="$work/$1/home/data" \
        XDG_RUNTIME_DIR="$work/$1/home/runtime" \
        QT_QPA_PLATFORM=offscreen "$2/bin/bench_lifecycle_record" "$slips" "$work/$1/record" >/dev/null
}
record old "$old"
record new "$new"

if diff -r "$work/old/record" "$work/new/record"; then
    echo "identical: $(find "$work/old/record" -type f | wc -l) files"
else
    exit 1
fi
