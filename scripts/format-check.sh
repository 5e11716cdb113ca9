#!/usr/bin/env bash
# Checks that every C++ source of the project is formatted with the repository's .clang-format.
# Usage: format-check.sh
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

"$top/scripts/install-deps.sh" clang-format
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "Formatting: all sources follow .clang-format"
