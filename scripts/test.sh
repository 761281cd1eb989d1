#!/usr/bin/env bash
# Builds everything and runs every test twice, a plain build and one under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short libFuzzer run of
# every fuzz target. Safe to run again.
set -euo pipefail
source "$(dirname "$0")/common.sh"
rn_ensure_packages

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$RN_ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== plain build"
rn_build plain -DRN_SANITIZE=OFF -DRN_BUILD_TESTS=ON
ctest --test-dir "$RN_BUILD/plain" --output-on-failure -j "$RN_JOBS" | tee "$RN_BUILD/plain/ctest.log"

# The Debian package installed in a fresh Debian 12 root (bounded: debootstrap and apt
# each have their time limit inside). It needs root and the network; without root it
# says so and is skipped, as it is when RN_SIN_PAQUETE=1.
if [ "${RN_SIN_PAQUETE:-0}" = 1 ]; then
  echo "== package check skipped (RN_SIN_PAQUETE=1)"
elif [ "$(id -u)" -eq 0 ]; then
  echo "== Debian package in a fresh Debian 12 root"
  timeout 1500 bash "$RN_ROOT/scripts/paquete.sh" ||
    { echo "PAQUETE ROTO: scripts/paquete.sh falló o pasó de 25 minutos" >&2; exit 1; }
else
  echo "== package check skipped: it needs root (debootstrap, chroot)"
fi

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
rn_build asan -DRN_SANITIZE=ON -DRN_BUILD_TESTS=ON -DRN_BUILD_BENCH=OFF
ctest --test-dir "$RN_BUILD/asan" --output-on-failure -j "$RN_JOBS" | tee "$RN_BUILD/asan/ctest.log"

echo "== libFuzzer smoke run of every fuzz target"
bash "$RN_ROOT/scripts/fuzz.sh" smoke

# One closing line for both suites, after the fuzz run's own output.
awk '/tests passed, .* tests failed out of/ { total += $NF; failed += $4 }
     END { printf "ctest: %d passed, %d failed\n", total - failed, failed }' \
  "$RN_BUILD/plain/ctest.log" "$RN_BUILD/asan/ctest.log"
