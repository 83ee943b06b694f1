#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a short time, all at once, starting from
# the seed corpus in the tree. What a run finds goes to build-fuzz/findings/; the seeds
# themselves are never changed. Usage: scripts/fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; skipped"
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALLIMO_FUZZ=ON -DTALLIMO_SANITIZE=OFF -DTALLIMO_BENCH=OFF -DTALLIMO_WERROR=ON >/dev/null
cmake --build build-fuzz -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target tallimo_fuzz

out=build-fuzz/findings
rm -rf "$out"
mkdir -p "$out"
pids=()
names=()
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  mkdir -p "$out/$name/corpus"
  # Test folders of their own, so that nothing a target writes lands in the user's.
  XDG_CONFIG_HOME="$PWD/$out/$name/home" XDG_CACHE_HOME="$PWD/$out/$name/home" \
    "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/$name/" -print_final_stats=1 "$out/$name/corpus" "$seeds" \
    >"$out/$name/log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
passed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz: ${names[$i]} ok ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/${names[$i]}/log" | grep -o '[0-9]*$') runs)"
  else
    failed=$((failed + 1))
    echo "fuzz: ${names[$i]} FAILED; its log:"
    tail -n 60 "$out/${names[$i]}/log"
    ls "$out/${names[$i]}"/crash-* "$out/${names[$i]}"/timeout-* "$out/${names[$i]}"/oom-* 2>/dev/null || true
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
