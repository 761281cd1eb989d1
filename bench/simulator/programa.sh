#!/bin/sh
# The pass of a generated program against FANN's fann_run: PropagacionFannBench.cpp
# built the way a generated program is (its sources gathered by simulator/programa,
# one g++ line and FANN's library), as documented (no optimisation) and with -O2.
set -e
raiz=$(cd "$(dirname "$0")/../.." && pwd)
salida=${TMPDIR:-/tmp}/programa_fann_bench.$$
trap 'rm -f "$salida"' EXIT
for opciones in "" "-O2"; do
  g++ -std=c++20 $opciones -I "$raiz" -DRN_COMO_PROGRAMA "$raiz/bench/simulator/PropagacionFannBench.cpp" \
    "$raiz/simulator/programa/Vexdraco.cpp" "$raiz/simulator/programa/Kelto.cpp" -lfloatfann -lm -o "$salida"
  echo "g++ -std=c++20 ${opciones:-(no -O)}:"
  "$salida"
done
