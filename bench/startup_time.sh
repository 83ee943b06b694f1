#!/bin/sh
# Start-up time: process start to the first painted calculator window, measured from
# outside the process under Xvfb, next to a bare Qt program that shows one label.
# Usage: bench/startup_time.sh [BUILD_DIR] [RUNS]   (default: build, 15 runs)
#
# Everything runs in a private world: a temporary home with its own config, data and cache
# folders, and a temporary program folder holding copies of the program and the component
# (so TL.INI and the art cache land there, never in the user's folders or in build/bin).
# One warm-up run makes the settings, so the first-start registration is not counted.
# The three programs run interleaved, round by round, so a slower or faster stretch of the
# machine touches them alike:
#   bare   the one-label Qt program
#   warm   Tallimo with the built-in art in its cache
#   cold   Tallimo with the art cache removed before the run (it draws the art)
set -eu
build=${1:-build}
runs=${2:-15}
build=$(cd "$build" && pwd)
watch=$build/bench/bench_first_paint
bare=$build/bench/bench_bare_label
for f in "$watch" "$bare" "$build/bin/Tallimo" "$build/bin/Numvox.so"; do
    [ -e "$f" ] || { echo "missing $f (build with -DTALLIMO_BENCH=ON)" >&2; exit 2; }
done

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

world=$(mktemp -d)
trap 'rm -rf "$world"' EXIT
prog=$world/program
mkdir -p "$prog" "$world/home" "$world/config" "$world/data" "$world/cache" "$world/run"
chmod 700 "$world/run"
cp "$build/bin/Tallimo" "$build/bin/Numvox.so" "$prog/"
[ -d "$build/bin/Skins" ] && cp -r "$build/bin/Skins" "$prog/"
export HOME=$world/home XDG_CONFIG_HOME=$world/config XDG_DATA_HOME=$world/data
export XDG_CACHE_HOME=$world/cache XDG_RUNTIME_DIR=$world/run
"$build/tools/register_component" "$prog/Numvox.so"
unset QT_QPA_PLATFORM
calc=$prog/Tallimo

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

"$watch" "$calc" > /dev/null || { echo "Tallimo did not paint a window" >&2; exit 1; }
"$watch" "$bare" > /dev/null

: > "$world/bare.txt"; : > "$world/warm.txt"; : > "$world/cold.txt"
for i in $(seq "$runs"); do
    "$watch" "$bare" >> "$world/bare.txt"
    "$watch" "$calc" >> "$world/warm.txt"
    rm -rf "$XDG_CACHE_HOME/Tallimo"
    "$watch" "$calc" >> "$world/cold.txt"
    # The cold run wrote the cache again; the next warm run reads it.
done
bare_median=$(median < "$world/bare.txt")
warm_median=$(median < "$world/warm.txt")
cold_median=$(median < "$world/cold.txt")
ratio() { awk -v a="$1" -v b="$bare_median" 'BEGIN { printf "%.2f", a / b }'; }
echo "bare Qt label:       median $bare_median ms over $runs runs"
echo "Tallimo, warm cache: median $warm_median ms, ratio $(ratio "$warm_median") (goal: at most 1.2)"
echo "Tallimo, cold cache: median $cold_median ms, ratio $(ratio "$cold_median") (goal: at most 1.3)"
