#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehavior-
# Sanitizer) in build/fuzz and runs each of them for a given time.
#   scripts/fuzz.sh SECONDS [TARGET...]   every target (or the named ones) SECONDS each
#   scripts/fuzz.sh smoke                 CI's short run: 20 seconds per target
# RN_FUZZ_JOBS=N runs N fuzzing processes per target (libFuzzer's fork mode).
# Findings land in build/fuzz/artifacts/<target>/; the grown corpora stay in
# build/fuzz/corpus/<target>/, seeded from tests/fuzz/corpus/<target>/.
set -euo pipefail
source "$(dirname "$0")/common.sh"

usage() { sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
[ $# -ge 1 ] || usage
case "$1" in
  smoke) segundos=20 ;;
  ''|*[!0-9]*) usage ;;
  *) segundos=$1 ;;
esac
shift
jobs=${RN_FUZZ_JOBS:-1}

rn_ensure_packages clang libclang-rt-14-dev
dir="$RN_BUILD/fuzz"
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
# With the windowing layer: some readers (the help build's, the plug-in loader's,
# the error log's) live in its code; only what the targets link is built.
cmake -S "$RN_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DRN_FUZZ=ON -DRN_BUILD_GUI=ON -DRN_BUILD_BENCH=OFF -DRN_BUILD_TESTS=ON >/dev/null
cmake --build "$dir" --target fuzz_targets -j "$RN_JOBS"

objetivos=("$@")
if [ ${#objetivos[@]} -eq 0 ]; then
  for exe in "$dir"/bin/fuzz_*; do objetivos+=("$(basename "$exe" | sed 's/^fuzz_//')"); done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
# The system libraries Qt loads for the targets that draw or read help pages leak at
# exit; the suite's own list says which.
export LSAN_OPTIONS="suppressions=$RN_ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fallidos=()
for t in "${objetivos[@]}"; do
  exe="$dir/bin/fuzz_$t"
  [ -x "$exe" ] || { echo "no fuzz target '$t' in this build"; fallidos+=("$t"); continue; }
  corpus="$dir/corpus/$t"
  artefactos="$dir/artifacts/$t"
  mkdir -p "$corpus" "$artefactos"
  echo "== fuzz_$t: $segundos s, $jobs process(es)"
  opciones=(-max_total_time="$segundos" -timeout=10 -max_len=8192 -print_final_stats=1
            -artifact_prefix="$artefactos/")
  [ "$jobs" -gt 1 ] && opciones+=(-fork="$jobs")
  if ! "$exe" "${opciones[@]}" "$corpus" "$RN_ROOT/tests/fuzz/corpus/$t" \
       > "$dir/fuzz_$t.log" 2>&1; then
    fallidos+=("$t")
    tail -n 40 "$dir/fuzz_$t.log"
  fi
  grep -E '^#[0-9]+.*(DONE|exec/s)' "$dir/fuzz_$t.log" | tail -n 1 || true
  grep -E 'stat::number_of_executed_units' "$dir/fuzz_$t.log" || true
done

if [ ${#fallidos[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${fallidos[*]} (inputs under $dir/artifacts/)"
  exit 1
fi
echo "no faults found"
