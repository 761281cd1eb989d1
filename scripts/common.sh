# Shared by run.sh and test.sh: the Debian packages the toolkit needs and one
# configure-and-build step. Sourced, not run.

RN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
RN_BUILD="$RN_ROOT/build"
RN_JOBS=${RN_JOBS:-$(nproc 2>/dev/null || echo 2)}

# qt6-tools-dev: the help viewer's library; qt6-documentation-tools: qhelpgenerator, which
# builds the help; libqt6sql6-sqlite: the database driver the help viewer reads it with;
# python3-sklearn: the data sets the evaluation and batch-algorithm benchmarks read offline;
# xvfb, openbox, xdotool: the real-desktop tests (clicks, focus, native windows);
# file, dpkg-dev: cpack's Debian package reads its libraries' dependencies with them.
RN_PACKAGES=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
             qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libxcb1-dev fonts-dejavu-core libfann-dev
             qt6-tools-dev qt6-documentation-tools libqt6sql6-sqlite python3-sklearn
             xvfb openbox xdotool desktop-file-utils debootstrap file dpkg-dev)

# Installs the missing packages when run as root; otherwise prints the apt-get line.
rn_ensure_packages() {
  local missing=() p
  for p in "${RN_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing Debian packages. Run as root:"
    echo "  apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# rn_configure SUBDIR [cmake options...]: configures build/SUBDIR. Options not
# given keep the defaults, so the run and test commands share build/plain.
rn_configure() {
  local dir="$RN_BUILD/$1"; shift
  cmake -S "$RN_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# rn_build SUBDIR [cmake options...]: configures and builds all of build/SUBDIR.
rn_build() {
  rn_configure "$@"
  cmake --build "$RN_BUILD/$1" -j "$RN_JOBS"
}
