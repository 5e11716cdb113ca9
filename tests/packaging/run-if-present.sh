#!/usr/bin/env bash
# Runs a checking tool, or skips the test (exit 77) when the tool is not installed.
# Usage: run-if-present.sh <Debian package holding the tool> <tool> [arguments...]
set -euo pipefail
package=$1
shift
if ! command -v "$1" >/dev/null; then
  echo "$1 is not installed (Debian package $package): skipped" >&2
  exit 77
fi
exec "$@"
