# Installing and building, for ./run, ./test and the benchmark. Sourced from the project's root.

packages=(
  # The executable.
  cmake ninja-build g++ g++-mingw-w64-x86-64-posix librsvg2-bin optipng
  # Running it.
  wine wine64 locales fonts-liberation2
  # The tests.
  clang-format clang-tidy libgtest-dev libgmock-dev libpng-dev libx11-dev
  xvfb xdotool openbox
)

say() { printf '==> %s\n' "$*"; }

die() {
  printf '%s\n' "$*" >&2
  exit 1
}

install_missing_packages() {
  command -v dpkg-query >/dev/null || die "This script needs Debian. It installs: ${packages[*]}"
  local package missing=() as_root=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || die "There is no sudo here. As root, install: ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]} (this can take a few minutes)"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [OPTION...]
build() {
  say "Building in build/$1"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$@"
}
