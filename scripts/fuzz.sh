#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a short while on a
# small seed corpus. Fails when a fuzzer reports a crash, a leak, undefined behaviour or a hang.
# Usage: fuzz.sh [seconds per target, default 30]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$top/build-fuzz
seconds=${1:-30}

"$top/scripts/install-deps.sh" clang libclang-rt-14-dev

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKELVAROTH_TESTS=OFF -DKELVAROTH_FUZZ=ON \
  -DKELVAROTH_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build" --target fuzz_facts_file fuzz_data_file -j"$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/facts" "$work/data"
printf 'Game$Safe$100.000000$EndGame\n' >"$work/facts/plain"
printf 'KRKInLine$TRUE$100$EndGame$ from the User\r\nKing2Knight$1$100$EndGame' >"$work/facts/crlf"
printf '\n  \n$\na$b\n' >"$work/facts/short"
printf 'QvFact$$King2Rook$$3$$100$$EndGame\n' >"$work/data/fact"
printf 'QvDB$$x\r\nQvFact\nQvFact$$a$b$$c\n QvSOC \n' >"$work/data/tags"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for target in facts data; do
  echo "== fuzz_${target}_file for ${seconds}s"
  (cd "$work" && "$build/fuzz/fuzz_${target}_file" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="$build/fuzz/crash-${target}-" "$work/$target") || status=1
done
exit $status
