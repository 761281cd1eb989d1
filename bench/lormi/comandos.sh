#!/bin/bash
# The whole command against FANN's: `lormi entrenar` and a C program doing the same with
# FANN (read the training file, train, save) at rate 0.3 and momentum 0.9, each run as its own process, on iris, wine,
# breast cancer and digits (subsets where a pattern file's 16383 values require it), with
# the wall time and the peak resident memory of every run. The two sides alternate, and the
# table gives medians of RONDAS runs (7) with their quartiles, and the load average.
# Run from the repository root after the plain build: bench/lormi/comandos.sh [BUILD]
set -eu
raiz=$(pwd)
b=${1:-build/plain}
lormi=$raiz/$b/bin/lormi
rondas=${RONDAS:-7}
datos=/usr/lib/python3/dist-packages/sklearn/datasets/data
[[ -x $lormi ]] || { echo "no $lormi: build first"; exit 1; }
[[ -f $datos/wine_data.csv ]] || { echo "the data sets come with python3-sklearn (apt-get install python3-sklearn)"; exit 1; }
[[ -f /usr/include/floatfann.h ]] || { echo "FANN's headers come with libfann-dev"; exit 1; }
w=$(mktemp -d "${TMPDIR:-/tmp}/comandos.XXXXXX")
trap 'rm -rf "$w"' EXIT
gcc -O2 -o "$w/fann_entrena" "$raiz/bench/lormi/fann_entrena.c" -lfloatfann -lm

# name, CSV (the header line dropped), rows kept, class column, shape, epochs
casos=(
  "iris $datos/iris.csv 150 5 4-6-3 20000"
  "wine $datos/wine_data.csv 178 14 13-10-3 12000"
  "cancer $datos/breast_cancer.csv 480 31 30-15-2 2000"
  "digits $datos/digits.csv.gz 190 65 64-32-10 1800"
)

# A pattern file as FANN's training file: counts, then inputs and targets on lines of their own.
aFann() {  # PAT inputs outputs
  awk -v ne="$2" -v ns="$3" '{ gsub(/[()]/, ""); n = split($0, v, " "); if (n == 0) next;
    f++; e = ""; s = ""; for (i = 1; i <= ne; i++) e = e v[i] " "; for (i = ne + 1; i <= ne + ns; i++) s = s v[i] " ";
    linea[f] = e "\n" s } END { print f, ne, ns; for (i = 1; i <= f; i++) print linea[i] }' "$1"
}

# Runs a command, adding "wall-seconds peak-kB" to FILE: the wall time to the
# microsecond from the shell's clock (/usr/bin/time's own has hundredths), the peak
# resident memory from /usr/bin/time, which both sides pay alike.
cronometra() {  # FILE command...
  local salida=$1 desde hasta; shift
  desde=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o "$w/memoria.txt" "$@" > /dev/null 2>&1
  hasta=$EPOCHREALTIME
  echo "$(awk -v a="$desde" -v b="$hasta" 'BEGIN { printf "%.3f", b - a }') $(cat "$w/memoria.txt")" >> "$salida"
}

mediana() { sort -g | awk '{ v[NR] = $1 } END { q = int((NR - 1) / 4); printf "%.3g (%.3g-%.3g)", v[int((NR + 1) / 2)], v[1 + q], v[NR - q] }'; }

echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "| data | shape | patterns | epochs | lormi wall s | FANN wall s | lormi/FANN | lormi peak MB | FANN peak MB |"
echo "|---|---|---|---|---|---|---|---|---|"
for c in "${casos[@]}"; do
  read -r nombre csv filas clase forma epocas <<<"$c"
  ( if [[ $csv == *.gz ]]; then zcat "$csv"; else tail -n +2 "$csv"; fi ) | head -n "$filas" > "$w/$nombre.csv"
  "$lormi" importar "$w/$nombre.csv" --clase "$clase" --escala 0:1 -o "$w/$nombre.PAT" > /dev/null 2>&1
  "$lormi" crear "$forma" -o "$w/$nombre.RED" --semilla 7 > /dev/null
  ne=${forma%%-*}; ns=${forma##*-}
  aFann "$w/$nombre.PAT" "$ne" "$ns" > "$w/$nombre.data"
  : > "$w/l.txt"; : > "$w/f.txt"
  for r in $(seq 1 "$rondas"); do
    for lado in $(( r % 2 )) $(( (r + 1) % 2 )); do
      if [[ $lado == 0 ]]; then
        cronometra "$w/l.txt" "$lormi" entrenar "$w/$nombre.RED" "$w/$nombre.PAT" \
          -o "$w/$nombre-l.RED" -n "$epocas" -e 0 --eta 0.3 --alfa 0.9 -q
      else
        cronometra "$w/f.txt" "$w/fann_entrena" "$w/$nombre.data" "$forma" "$epocas" 0.3 0.9 "$w/$nombre.net"
      fi
    done
  done
  lt=$(cut -d' ' -f1 "$w/l.txt" | mediana); ft=$(cut -d' ' -f1 "$w/f.txt" | mediana)
  lm=$(cut -d' ' -f2 "$w/l.txt" | sort -g | tail -1); fm=$(cut -d' ' -f2 "$w/f.txt" | sort -g | tail -1)
  razon=$(paste -d' ' <(cut -d' ' -f1 "$w/l.txt") <(cut -d' ' -f1 "$w/f.txt") | awk '{ print $1 / $2 }' | mediana)
  patrones=$(grep -c '(' "$w/$nombre.PAT")
  echo "| $nombre | $forma | $patrones | $epocas | $lt | $ft | $razon | $(awk -v k="$lm" 'BEGIN { printf "%.1f", k / 1024 }') | $(awk -v k="$fm" 'BEGIN { printf "%.1f", k / 1024 }') |"
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
