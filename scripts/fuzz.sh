#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a short while on a
# small seed corpus. Fails when a fuzzer reports a crash, a leak, undefined behaviour, a hang or
# a result that differs from its plain reference.
# Usage: fuzz.sh [seconds per target, default 25] [target...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$top/build-fuzz
seconds=${1:-25}
shift || true
all_targets=(line_reader facts_file data_file numbers dates strings consultation)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

"$top/scripts/install-deps.sh" clang libclang-rt-14-dev

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKELVAROTH_TESTS=OFF -DKELVAROTH_FUZZ=ON \
  -DKELVAROTH_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}" -j"$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seeds: a few real inputs of each kind; 0xFF cuts an input into its texts.
mkdir -p "$work"/{line_reader,facts_file,data_file,numbers,dates,strings,consultation}
printf 'Game$Safe$100.000000$EndGame\n\xffGame$Lost$90$EndGame\n' >"$work/facts_file/plain"
printf 'KRKInLine$TRUE$100$EndGame$ from the User\r\nKing2Knight$1$100$EndGame' >"$work/facts_file/crlf"
printf '\n  \n$\na$b\n\xff a $x$y$ b \n' >"$work/facts_file/short"
# line_reader: a piece-size byte, four seed bytes, then the text.
printf '\x07seed a\r\nb\n\x1A\r\nDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD\x00\x00\x00\x00\x00\nlast' >"$work/line_reader/mixed"
printf 'QvFact$$King2Rook$$3$$100$$EndGame\n' >"$work/data_file/fact"
printf 'QvDB$$x\r\nQvFact\nQvFact$$a$b$$c\n QvSOC \n' >"$work/data_file/tags"
printf ' -62.500000' >"$work/numbers/cnf"
printf '0.000001e-310' >"$work/numbers/small"
printf '+12345678901234567890e-3x' >"$work/numbers/long"
printf '\xd0\x07\x00\x00\x02\x00\x00\x00\x1d\x00\x00\x00 2/29/2000 ' >"$work/dates/leap"
printf '12/31/9999' >"$work/dates/last"
printf ' a$$b$$ \xff$$\xffx' >"$work/strings/split"
printf 'aaaa\xffaa\xffa' >"$work/strings/overlap"
printf 'QvFact$$King2Rook$$3$$100$$EndGame\n\xffKing2Knight$3$100$EndGame\nKing2Rook$3$100$EndGame\nKnight2WKing$1$100$EndGame\nKRKInLine$TRUE$80$EndGame\nRook2WKing$1$100$EndGame\nRookOnKing$TRUE$100$EndGame\nRookOnKnight$TRUE$100$EndGame\n' >"$work/consultation/lost"
printf '\xffGame$Safe$75$EndGame\n' >"$work/consultation/goal"

# The consultation target writes its files under TMPDIR: memory is faster than a disk there.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each target's progress goes to its log in build-fuzz/fuzz/; only a summary is printed, and the
# log's tail when the target fails.
status=0
for target in "${targets[@]}"; do
  log=$build/fuzz/fuzz_${target}.log
  if (cd "$work" && "$build/fuzz/fuzz_${target}" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz/crash-${target}-" \
      "$work/$target") >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 || true)
    echo "fuzz_${target}: ${runs:-?} runs in ${seconds}s, ${coverage:-cov: ?}, no failure"
  else
    status=1
    echo "fuzz_${target}: FAILED; the last lines of $log:"
    tail -n 60 "$log"
  fi
done
exit $status
