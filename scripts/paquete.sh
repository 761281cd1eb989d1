#!/usr/bin/env bash
# Builds the Debian package from the plain build, installs it with apt in a fresh
# Debian 12 root made by debootstrap (minbase, from the mirror this machine's apt
# uses), and runs there "lormi --ayuda", one training with the installed plug-in
# and examples, and each window program's start on the offscreen platform.
# Any failure ends with "PAQUETE ROTO: ..." and a non-zero status. Needs root.
#   scripts/paquete.sh            (after a plain build; scripts/test.sh runs it)
set -euo pipefail
source "$(dirname "$0")/common.sh"

falla() { echo "PAQUETE ROTO: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || falla "hace falta root para debootstrap y chroot"
command -v debootstrap >/dev/null || falla "falta debootstrap (rn_ensure_packages lo instala)"

build="$RN_BUILD/plain"
salida="$RN_BUILD/paquete"
raiz="$salida/raiz"
[ -f "$build/CPackConfig.cmake" ] || falla "no hay build plain en $build"

# The mirror apt uses here: the first deb822 "URIs:" line, else sources.list.
espejo=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
[ -n "$espejo" ] || espejo=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
[ -n "$espejo" ] || falla "apt no tiene ningún espejo configurado del que hacer la raíz nueva"

# At the end the root goes (some 400 MB), but only once nothing is mounted in it.
montados=()
termina() {
  local m
  for m in "${montados[@]}"; do umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true; done
  if [ -d "$raiz" ] && ! mountpoint -q "$raiz/proc"; then rm -rf --one-file-system "$raiz"; fi
}
trap termina EXIT

echo "== paquete"
# A root left by a run that was killed may still have /proc mounted: never cross into it.
if mountpoint -q "$raiz/proc"; then umount -l "$raiz/proc"; fi
rm -rf --one-file-system "$salida"
mkdir -p "$salida"
(cd "$build" && cpack -G DEB -B "$salida" >"$salida/cpack.log") || { cat "$salida/cpack.log"; falla "cpack"; }
deb=$(ls "$salida"/redes-neuronales_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || falla "cpack no dejó ningún .deb"
# Read whole before matching: grep -q ending the pipe early would fail it under pipefail.
control=$(dpkg-deb -I "$deb")
grep -q "Depends: .*libqt6widgets6" <<<"$control" || falla "el paquete no declara sus dependencias"

echo "== raíz nueva de Debian 12 desde $espejo"
timeout 600 debootstrap --variant=minbase bookworm "$raiz" "$espejo" >"$salida/debootstrap.log" 2>&1 ||
  { tail -20 "$salida/debootstrap.log"; falla "debootstrap"; }
mount -t proc proc "$raiz/proc" && montados+=("$raiz/proc")
cp "$deb" "$raiz/tmp/"
# A command in the new root with a clean environment, ended after $limite seconds.
limite=300
dentro() { timeout "$limite" chroot "$raiz" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
             HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt instala el paquete con sus dependencias"
limite=900
dentro sh -c "apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb")" \
  >"$salida/apt.log" 2>&1 || { tail -30 "$salida/apt.log"; falla "apt-get install del paquete"; }
limite=120

echo "== lormi --ayuda y un entrenamiento en la raíz nueva"
ayuda=$(dentro lormi --ayuda) || falla "lormi --ayuda terminó con error"
grep -q "^Uso: lormi ORDEN" <<<"$ayuda" || falla "lormi --ayuda no muestra su uso"
ej=/usr/share/redes-neuronales/ejemplos
dentro lormi entrenar $ej/xor.RED $ej/xor.PAT -o /tmp/xor-entrenada.RED -n 20000 -e 0.05 --semilla 7 ||
  falla "lormi entrenar"
dentro lormi verificar /tmp/xor-entrenada.RED || falla "la red entrenada no es válida"
dentro lormi entrenar $ej/xor.RED $ej/xor.PAT -o /tmp/xor-resiliente.RED -a resiliente -n 200 --semilla 7 ||
  falla "lormi entrenar -a resiliente"
# The plug-ins' dialog library, which a plug-in loads from beside itself: shipped, and
# every library it needs installed with the package.
dialogos=/usr/lib/redes-neuronales/algoritmos/libDialogosAlgoritmos.so.1
dentro test -s $dialogos || falla "falta la biblioteca de diálogos de los algoritmos"
faltan=$(dentro sh -c "ldd $dialogos | grep 'not found' || true")
[ -z "$faltan" ] || falla "biblioteca de diálogos: bibliotecas que faltan: $faltan"
dentro sh -c 'man -w lormi >/dev/null 2>&1 || test -s /usr/share/man/man1/lormi.1.gz' || falla "manual de lormi"

echo "== los programas con ventanas arrancan"
for programa in Vexdra Murvo Kelto; do
  faltan=$(dentro sh -c "ldd /usr/lib/redes-neuronales/$programa | grep 'not found' || true")
  [ -z "$faltan" ] || falla "$programa: bibliotecas que faltan: $faltan"
  set +e
  dentro env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp timeout 5 "$programa" $ej/xor.RED >"$salida/$programa.log" 2>&1
  estado=$?
  set -e
  # Still running when the time ran out (its about box waits): 124.
  [ "$estado" -eq 124 ] || { cat "$salida/$programa.log"; falla "$programa terminó con $estado al arrancar"; }
done
echo "paquete: bien ($(basename "$deb"))"
