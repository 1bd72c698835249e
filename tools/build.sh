#!/usr/bin/env bash
# tools/build.sh PRESET [TARGET]: installs the packages that are missing, then builds. Says nothing on standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2 </dev/null

preset=$1
target=${2:-all}
mapfile -t packages < <(grep -E '^[^#]' packages.txt)

is_debian_12() {
  grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release
}

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "There is no sudo here. As root, run: apt-get update && apt-get install ${missing[*]}"
    exit 1
  fi
}

install_missing() {
  local package missing=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

if is_debian_12; then
  install_missing
elif [[ ! -f build/$preset/build.ninja ]]; then
  echo "This is not Debian 12, so nothing is installed. The build needs this system's equivalents of:"
  printf '  %s\n' "${packages[@]}"
fi

cmake --preset "$preset" --log-level=WARNING -DLUDOMAX_GAMES="${LUDOMAX_GAMES:-all}"
cmake --build --preset "$preset" --target "$target"
