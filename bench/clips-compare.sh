#!/usr/bin/env bash
# Times CLIPS 6.30's inference over the EndGame rules against the project's evaluation, both
# pinned to one core and run in turn A B A B, both in CPU time, so that a busy core slows
# neither figure: CLIPS's time per position is the CPU time its program takes for more rounds
# less that for fewer (which leaves out its start-up and the rules' parsing), less the same for
# its input loop without the rules; the project's is BM_EvaluateAllPositions's median CPU time.
# Each run times both, one after the other, and its ratio is taken on its own, so that the
# machine's speed drifting between runs moves both figures of a ratio alike.
# Usage: clips-compare.sh [core] [runs] [rounds]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
core=${1:-2}
runs=${2:-5}
rounds=${3:-300}
fewer=$((rounds / 10))

"$top/scripts/install-deps.sh" clips
"$top/scripts/bench.sh" build >/dev/null
cmake --build "$top/build-bench" --target kelvaroth_clips_program -j"$(nproc)" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for kind in rules loop; do
  "$top/build-bench/bench/kelvaroth_clips_program" "$kind" "$rounds" >"$work/$kind-more.clp"
  "$top/build-bench/bench/kelvaroth_clips_program" "$kind" "$fewer" >"$work/$kind-fewer.clp"
done

# The CPU seconds (user and system) one CLIPS program takes, pinned.
clips_cpu() {
  local TIMEFORMAT='%3U %3S'
  { time (cd "$work" && taskset -c "$core" clips -f "$1" </dev/null >/dev/null); } 2>&1 |
    awk '{ print $1 + $2 }'
}
# Nanoseconds per position of the rounds that "more" has over "fewer".
clips_ns() {
  local more fewerTime
  more=$(clips_cpu "$1-more.clp")
  fewerTime=$(clips_cpu "$1-fewer.clp")
  awk -v a="$more" -v b="$fewerTime" -v n="$(((rounds - fewer) * 648))" \
    'BEGIN { printf "%.1f", (a - b) * 1e9 / n }'
}
bench_ns() {
  taskset -c "$core" "$top/build-bench/bench/kelvaroth_bench" \
    --benchmark_filter='^BM_EvaluateAllPositions$' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/_median/ { print $4 }'
}

clips=()
project=()
ratios=()
for ((i = 0; i < runs; ++i)); do
  with=$(clips_ns rules)
  without=$(clips_ns loop)
  clips+=("$(awk -v a="$with" -v b="$without" 'BEGIN { printf "%.1f", a - b }')")
  project+=("$(bench_ns)")
  ratios+=("$(awk -v c="${clips[-1]}" -v p="${project[-1]}" 'BEGIN { printf "%.3f", p / c }')")
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
c=$(median "${clips[@]}")
p=$(median "${project[@]}")
echo "CLIPS inference per position (CPU ns): ${clips[*]}"
echo "Project evaluation per position (CPU ns): ${project[*]}"
echo "project / CLIPS, run by run: ${ratios[*]} (median $(median "${ratios[@]}"))"
awk -v c="$c" -v p="$p" 'BEGIN { printf "median CLIPS %.1f ns, project %.1f ns, project / CLIPS = %.3f (%.1fx faster)\n", c, p, p / c, c / p }'
