#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs and that are missing.
# Does nothing when all of them are installed; without apt-get it names the missing ones.
# Usage: install-deps.sh [extra packages...]
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
          libgtest-dev libgmock-dev "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  if ! command -v dpkg-query >/dev/null; then
    echo "(this is no Debian system: dpkg-query cannot tell what is installed)" >&2
  fi
  echo "apt-get is not available to install them: install them or their counterparts with" \
    "this system's package manager, or build with the plain CMake commands of README.md." >&2
  exit 1
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
