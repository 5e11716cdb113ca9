#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts kelvaroth in the folder this
# script was called from, which becomes the program's working folder.
set -euo pipefail
here=$(pwd)
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build-release" -DCMAKE_BUILD_TYPE=Release -DKELVAROTH_TESTS=OFF >/dev/null
cmake --build "$top/build-release" --target kelvaroth -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Kelvaroth needs a graphical display, and none is available here." >&2
  exit 1
fi
cd "$here"
exec "$top/build-release/app/kelvaroth"
