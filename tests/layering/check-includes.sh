#!/usr/bin/env bash
# Fails when a source file includes a header of a layer that it may not use:
#   common/            nothing of the other layers (standard C++ only)
#   runtime/           nothing above it: no knowledge/, platform/, resources/, dialogs/, app/
#   knowledge/         runtime/ only: no platform/, resources/, dialogs/, app/
#   platform/          common/ only
#   resources/         platform/ only (and common/)
#   dialogs/           no app/, no knowledge/
# Usage: check-includes.sh <source folder>. Lists every offending include and exits 1.
set -uo pipefail
top=${1:?usage: check-includes.sh <source folder>}

# Layer, then the layers it must not include.
rules=(
  "common runtime knowledge platform resources dialogs app"
  "runtime knowledge platform resources dialogs app"
  "knowledge platform resources dialogs app"
  "platform runtime knowledge resources dialogs app"
  "resources runtime knowledge dialogs app"
  "dialogs app knowledge"
)

status=0
for rule in "${rules[@]}"; do
  read -r layer forbidden <<<"$rule"
  [ -d "$top/$layer" ] || continue
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](${forbidden// /|})/"
  # grep exits 1 when nothing matches: that is the good case.
  if found=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' "$pattern" "$top/$layer"); then
    while IFS= read -r line; do
      echo "${line#"$top"/}: $layer/ may not include this"
    done <<<"$found"
    status=1
  fi
done
exit $status
