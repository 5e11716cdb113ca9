#!/usr/bin/env bash
# Runs a command on a private X server (a free display number) with openbox managing its
# windows, for the tests that need a real window manager's frames.
# Usage: with-window-manager.sh command [arguments...]
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  status=0
  "$@" || status=$?
  kill "$wm" 2>/dev/null || true
  exit "$status"
' with-window-manager "$@"
