#!/usr/bin/env bash
# Times CLIPS 6.30's inference over the EndGame rules against the project's evaluation, both
# pinned to one core and run in turn A B A B: CLIPS's time per position with the rules less
# that of its own input loop without them, and BM_EvaluateAllPositions's median.
# Usage: clips-compare.sh [core] [runs] [rounds]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
core=${1:-2}
runs=${2:-5}
rounds=${3:-300}

"$top/scripts/install-deps.sh" clips
"$top/scripts/bench.sh" build >/dev/null
cmake --build "$top/build-bench" --target kelvaroth_clips_program -j"$(nproc)" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$top/build-bench/bench/kelvaroth_clips_program" rules "$rounds" >"$work/rules.clp"
"$top/build-bench/bench/kelvaroth_clips_program" loop "$rounds" >"$work/loop.clp"

# The nanoseconds per position that the program prints last.
clips_ns() {
  (cd "$work" && taskset -c "$core" clips -f "$1" </dev/null) | grep -E '^[0-9]+(\.[0-9]+)?$' | tail -1
}
bench_ns() {
  taskset -c "$core" "$top/build-bench/bench/kelvaroth_bench" \
    --benchmark_filter='^BM_EvaluateAllPositions$' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/_median/ { print $4 }'
}

clips=()
project=()
for ((i = 0; i < runs; ++i)); do
  with=$(clips_ns rules.clp)
  without=$(clips_ns loop.clp)
  clips+=("$(awk -v a="$with" -v b="$without" 'BEGIN { printf "%.1f", a - b }')")
  project+=("$(bench_ns)")
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
c=$(median "${clips[@]}")
p=$(median "${project[@]}")
echo "CLIPS inference per position (ns): ${clips[*]}"
echo "Project evaluation per position (CPU ns): ${project[*]}"
awk -v c="$c" -v p="$p" 'BEGIN { printf "median CLIPS %.1f ns, project %.1f ns, project / CLIPS = %.3f (%.1fx faster)\n", c, p, p / c, c / p }'
