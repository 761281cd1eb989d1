#!/usr/bin/env bash
# Builds everything and runs every test twice: a plain build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer. Safe to run again.
set -euo pipefail
source "$(dirname "$0")/common.sh"
rn_ensure_packages

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$RN_ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== plain build"
rn_build plain
ctest --test-dir "$RN_BUILD/plain" --output-on-failure -j "$RN_JOBS"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
rn_build asan -DRN_SANITIZE=ON -DRN_BUILD_BENCH=OFF
ctest --test-dir "$RN_BUILD/asan" --output-on-failure -j "$RN_JOBS"

echo "== libFuzzer smoke run of every fuzz target"
bash "$RN_ROOT/scripts/fuzz.sh" smoke
