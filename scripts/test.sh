#!/usr/bin/env bash
# Installs what is missing, builds everything with -Werror and runs every test through ctest.
# Usage: test.sh [build folder] [extra cmake arguments...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build-test}
shift || true

# The packaging tests validate the desktop files and build the Debian package; the message box
# test under a window manager runs on a private X server with openbox; the font tests start
# under the qt6ct platform theme.
"$top/scripts/install-deps.sh" locales desktop-file-utils appstream dpkg-dev xvfb xauth openbox \
  x11-utils qt6ct
# The number formatting tests need a comma-decimal locale to exist.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -eq 0 ]; then
    sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen && locale-gen >/dev/null || true
  else
    sudo sh -c "sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen && locale-gen >/dev/null" || true
  fi
fi

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVAROTH_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300
