#!/bin/sh
# Start-up time: process start to the first painted calculator window, measured from
# outside the process under Xvfb, next to a bare Qt program that shows one label.
# Usage: bench/startup_time.sh [BUILD_DIR] [RUNS]   (default: build, 15 runs)
# Both programs run with a fresh temporary home whose settings one warm-up run has made,
# so the first-start registration is not counted.
set -eu
build=${1:-build}
runs=${2:-15}
build=$(cd "$build" && pwd)
watch=$build/bench/bench_first_paint
bare=$build/bench/bench_bare_label
calc=$build/bin/Tallimo
for f in "$watch" "$bare" "$calc"; do
    [ -x "$f" ] || { echo "missing $f (build with -DTALLIMO_BENCH=ON)" >&2; exit 2; }
done

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/run"
chmod 700 "$home/run"
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
# Numvox registered in the temporary home, as the build does it in the real one.
"$build/tools/register_component" "$build/bin/Numvox.so"
unset QT_QPA_PLATFORM

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

"$watch" "$calc" > /dev/null || { echo "Tallimo did not paint a window" >&2; exit 1; }
"$watch" "$bare" > /dev/null

bare_times=$(for i in $(seq "$runs"); do "$watch" "$bare"; done)
calc_times=$(for i in $(seq "$runs"); do "$watch" "$calc"; done)
bare_median=$(printf '%s\n' "$bare_times" | median)
calc_median=$(printf '%s\n' "$calc_times" | median)
ratio=$(awk -v a="$calc_median" -v b="$bare_median" 'BEGIN { printf "%.2f", a / b }')
echo "bare Qt label: median $bare_median ms over $runs runs"
echo "Tallimo:       median $calc_median ms over $runs runs"
echo "ratio:         $ratio (aim: below 1.5)"
