#!/usr/bin/env bash
# Installs the build BUILD into a scratch folder with prefix /usr, as the package
# does, and checks that the tree works on its own: lormi's help and a training with
# the installed plug-in and examples, each window program starting, the help file,
# the manual, valid desktop entries and the file types winning over other programs'.
# Usage: arbol-instalado.sh BUILD
set -euo pipefail
build=$1
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
falla() { echo "ARBOL INSTALADO ROTO: $*" >&2; exit 1; }

DESTDIR="$raiz" cmake --install "$build" --prefix /usr >/dev/null
usr="$raiz/usr"
privada="$usr/lib/redes-neuronales"
ejemplos="$usr/share/redes-neuronales/ejemplos"

# Outputs read whole before matching: grep -q ending a pipe early fails it under pipefail.
ayuda=$("$usr/bin/lormi" --ayuda) || falla "lormi --ayuda terminó con error"
grep -q "^Uso: lormi ORDEN" <<<"$ayuda" || falla "lormi --ayuda no muestra su uso"
"$usr/bin/lormi" entrenar "$ejemplos/xor.RED" "$ejemplos/xor.PAT" -o "$raiz/xor-entrenada.RED" \
  -n 2000 --semilla 7 >/dev/null || falla "lormi entrenar con el algoritmo instalado"
"$usr/bin/lormi" verificar "$raiz/xor-entrenada.RED" >/dev/null || falla "la red entrenada no es válida"
# The pictures are a library the program loads from beside itself: it must be installed.
"$usr/bin/lormi" dibujar "$raiz/xor-entrenada.RED" -o "$raiz/xor.png" >/dev/null \
  || falla "lormi dibujar con su biblioteca de dibujos instalada"

# Each window program starts from the link in bin/ and is still running after a
# moment (its about box waits for a click); a missing library ends it at once. A
# runtime folder of its own: another copy of the trainer elsewhere must not count.
export XDG_RUNTIME_DIR="$raiz/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
for programa in Vexdra Murvo Kelto; do
  set +e
  ( cd "$raiz" && timeout 3 "$usr/bin/$programa" "$ejemplos/xor.RED" >/dev/null 2>&1 )
  estado=$?
  set -e
  [ "$estado" -eq 124 ] || falla "$programa terminó con $estado al arrancar"
done

[ -s "$privada/ayuda/ayuda.qch" ] || falla "falta la ayuda junto a los programas"
[ -s "$privada/algoritmos/libGradel.so" ] || falla "falta el algoritmo de entrenamiento"
for a in Resiliente Rapida Lotes; do
  [ -s "$privada/algoritmos/lib$a.so" ] || falla "falta el algoritmo $a"
done
# The plug-ins' dialogs, loaded from beside them when a dialog is asked for, with the
# platform layer they need found from the installed tree itself.
dialogos="$privada/algoritmos/libDialogosAlgoritmos.so.1"
[ -s "$dialogos" ] || falla "falta la biblioteca de diálogos de los algoritmos"
faltan=$(ldd "$dialogos" | grep 'not found' || true)
[ -z "$faltan" ] || falla "a la biblioteca de diálogos le faltan: $faltan"
for a in Gradel Resiliente Rapida Lotes; do
  qt=$(ldd "$privada/algoritmos/lib$a.so" | grep -E 'libQt6|libplatform' || true)
  [ -z "$qt" ] || falla "el algoritmo $a enlaza las ventanas: $qt"
done
gzip -t "$usr/share/man/man1/lormi.1.gz" || falla "manual de lormi"
manual=$(zcat "$usr/share/man/man1/lormi.1.gz")
grep -q '^\.SS entrenar' <<<"$manual" || falla "el manual no tiene las órdenes"
for icono in vexdra murvo kelto; do
  [ -s "$usr/share/icons/hicolor/48x48/apps/$icono.png" ] || falla "falta el icono $icono"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr"/share/applications/*.desktop || falla "entradas de escritorio"
fi
if command -v update-desktop-database >/dev/null; then
  # What a file manager reads to open a network file: the designer.
  update-desktop-database "$usr/share/applications"
  grep -q "^application/x-redneuronal-red=vexdra.desktop" "$usr/share/applications/mimeinfo.cache" ||
    falla "un archivo .RED no abre Vexdra"
fi
if command -v update-mime-database >/dev/null; then
  update-mime-database "$usr/share/mime" >/dev/null
  for tipo in "application/x-redneuronal-red:\*.red" "application/x-redneuronal-patrones:\*.pat" \
              "application/x-redneuronal-salida:\*.sal"; do
    grep -q "^60:$tipo" "$usr/share/mime/globs2" || falla "tipo de archivo $tipo"
  done
fi
echo "árbol instalado: bien"
