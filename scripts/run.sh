#!/usr/bin/env bash
# Builds the toolkit and starts one of its programs: scripts/run.sh [Vexdra|Murvo|Kelto].
# Without a name it lists the programs and asks which one to start.
set -euo pipefail
source "$(dirname "$0")/common.sh"
rn_ensure_packages
rn_build plain -DRN_BUILD_TESTS=OFF

bin="$RN_BUILD/plain/bin"
programs=()
for p in Vexdra Murvo Kelto; do [ -x "$bin/$p" ] && programs+=("$p"); done
if [ ${#programs[@]} -eq 0 ]; then
  echo "Built the core library and the plug-in; no program is built yet."
  exit 0
fi

choice=${1:-}
if [ -z "$choice" ]; then
  echo "Programs: ${programs[*]} (the plug-in Gradel is $bin/libGradel.so)"
  if [ -t 0 ]; then
    PS3="Which program? "
    select choice in "${programs[@]}"; do [ -n "$choice" ] && break; done
  else
    exit 0
  fi
fi
[ -x "$bin/$choice" ] || { echo "No program named '$choice'. Programs: ${programs[*]}"; exit 1; }
cd "$RN_ROOT/examples"
exec "$bin/$choice"
