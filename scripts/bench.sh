#!/usr/bin/env bash
# Builds the benchmarks in a release build (build-bench) and, with "run", runs them.
# Usage: bench.sh build | run [benchmark arguments...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$top/build-bench
command=${1:-run}
shift || true

"$top/scripts/install-deps.sh" libbenchmark-dev
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKELVAROTH_BENCH=ON \
  -DKELVAROTH_TESTS=OFF >/dev/null
cmake --build "$build" --target kelvaroth_bench kelvaroth_merge_probe -j"$(nproc)"

case "$command" in
build) ;;
run) "$build/bench/kelvaroth_bench" "$@" ;;
*)
  echo "Usage: bench.sh build | run [benchmark arguments...]" >&2
  exit 2
  ;;
esac
