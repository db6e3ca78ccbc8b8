# Shared by the scripts in this folder; sourcing it changes to the top of the source tree.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs the given packages, skipping those already present.
install_packages() {
  local missing=() package as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_listed_packages() {
  local packages
  mapfile -t packages < <(grep -E '^[a-z]' scripts/packages.txt)
  install_packages "${packages[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1 folder=build
  shift
  [[ $preset == default ]] || folder=build-$preset
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}

run_tests() {
  ctest --preset "$1" --parallel "$(nproc)"
}
