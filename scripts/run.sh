#!/usr/bin/env bash
# Builds the toolkit and starts one of its programs: scripts/run.sh [Vexdra|Murvo|Kelto|lormi ...].
# Without a name it lists the programs and asks which one to start; the words after
# "lormi" are its command line.
set -euo pipefail
source "$(dirname "$0")/common.sh"
rn_ensure_packages
rn_configure plain -DRN_SANITIZE=OFF
# The programs, the plug-in and the custom controls; the tests are the test command's.
cmake --build "$RN_BUILD/plain" -j "$RN_JOBS" --target Vexdra Murvo Kelto Gradel controles lormi

bin="$RN_BUILD/plain/bin"
programs=()
for p in Vexdra Murvo Kelto lormi; do [ -x "$bin/$p" ] && programs+=("$p"); done
choice=${1:-}
if [ -z "$choice" ]; then
  echo "Programs: ${programs[*]} (the plug-in Gradel is $bin/algoritmos/libGradel.so)"
  if [ -t 0 ]; then
    PS3="Which program? "
    select choice in "${programs[@]}"; do [ -n "$choice" ] && break; done
  else
    exit 0
  fi
fi
[ -x "$bin/$choice" ] || { echo "No program named '$choice'. Programs: ${programs[*]}"; exit 1; }
cd "$RN_ROOT/examples"
exec "$bin/$choice" "${@:2}"
