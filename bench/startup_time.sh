#!/usr/bin/env bash
# Start-up of Tallimo beside a bare Qt window, measured from outside by X events on a
# private Xvfb (bench_start_watch):
#   mapped    process start to the MapNotify of its first top-level window
#   painted   process start to the first rectangle the server draws into that window
#             (DAMAGE on the root, made before the start: seen even when the window is
#             painted at the moment it is mapped)
#   memory    the peak resident memory (VmHWM) once the window is painted and the program idle
# Three kinds of start, interleaved round by round so that a busier or quieter stretch of a
# shared machine touches them alike:
#   bare      bench_bare_window: one plain top-level QWidget of the calculator's size
#   warm      Tallimo as every later start finds things: its art cache, TL.INI and the
#             options the last run left
#   first     Tallimo as a new user's first start finds things: no art cache (it draws the
#             art), no TL.INI, no options; only the mark of the report type's registration
#             is kept, since that desktop registration runs once per version, not per start.
#             The libraries stay in the page cache: the user's first start, not the machine's.
# Each ratio is the median of the rounds' own ratios (Tallimo's figure over the bare window's
# of the same round); its goal: 1.3 warm, 1.5 on a first start. Memory: goal 33 MiB.
# One warm-up run of each comes first (it also registers the report type).
# Usage: bench/startup_time.sh [BUILD_DIR] [ROUNDS]   (default: build, 21)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/private_world.sh"
build=$(cd "${1:-build}" && pwd)
rounds=${2:-21}
watch=$build/bench/bench_start_watch
bare=$build/bench/bench_bare_window
for f in "$watch" "$bare" "$build/bin/Tallimo" "$build/bin/Numvox.so"; do
    if [ ! -e "$f" ]; then
        echo "missing $f (build with -DTALLIMO_BENCH=ON; the watcher needs libxdamage-dev and libxtst-dev)" >&2
        exit 2
    fi
done
in_private_x "$0" "$build" "$rounds"
make_world

field() { tr ' ' '\n' <<< "$1" | sed -n "s/^$2=//p"; }
run() { "$watch" "$@" || { echo "the start of $1 failed" >&2; exit 1; }; }

# Warm-up: the first start registers the report type and writes the art cache.
calc_size=$(field "$(run "$calc")" size)
registration=$(grep -i '^RegIco=' "$options" || true)
run "$bare" "$calc_size" > /dev/null

first_start_state() {
    rm -rf "$XDG_CACHE_HOME/Tallimo"
    rm -f "$prog/TL.INI" "$XDG_CONFIG_HOME/Tallimo/TL.INI"
    write_options $registration
}

: > "$world/bare" && : > "$world/warm" && : > "$world/first"
for _ in $(seq "$rounds"); do
    run "$bare" "$calc_size" >> "$world/bare"
    run "$calc" >> "$world/warm"
    first_start_state
    run "$calc" >> "$world/first"
done
cp "$world/bare" "$build/bench/startup_bare.log"
cp "$world/warm" "$build/bench/startup_warm.log"
cp "$world/first" "$build/bench/startup_first.log"

column() { while read -r line; do field "$line" "$2"; done < "$world/$1"; }
for kind in warm first; do
    if column "$kind" size | grep -qv "^$calc_size\$"; then
        echo "warning: a $kind start mapped a window of another size than the calculator's ($calc_size)" >&2
    fi
done
med() { column "$1" "$2" | median; }
# The median over the rounds of kind's figure divided by the bare window's of the same round.
ratio() {
    paste <(column "$1" "$2") <(column bare "$2") | awk '{ printf "%.4f\n", $1 / $2 }' | median
}
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
spread() { column "$1" "$2" | sort -g | awk '{ v[NR] = $1 } END { printf "%s-%s", v[1], v[NR] }'; }

echo "Start-up under Xvfb, $rounds interleaved rounds (bare / warm / first start); medians, range in brackets"
printf "%-28s %-24s %-24s %s\n" "" "mapped (ms)" "painted (ms)" "peak memory (MiB)"
for kind in bare warm first; do
    case $kind in
        bare) name="bare QWidget $calc_size" ;;
        warm) name="Tallimo, warm" ;;
        first) name="Tallimo, first start" ;;
    esac
    printf "%-28s %-24s %-24s %s\n" "$name" "$(med $kind mapped) [$(spread $kind mapped)]" \
        "$(med $kind painted) [$(spread $kind painted)]" "$(mib "$(med $kind hwm_kib)")"
done
goal_line() { # what, kind, field, goal
    local r
    r=$(ratio "$2" "$3")
    printf "%-48s %6.2fx   goal <= %sx   %s\n" "$1" "$r" "$4" "$(verdict "$r" "$4")"
}
goal_line "warm start, mapped, over the bare window" warm mapped 1.3
goal_line "first start, mapped, over the bare window" first mapped 1.5
goal_line "warm start, first paint, over the bare window" warm painted 1.3
goal_line "first start, first paint, over the bare window" first painted 1.5
warm_mib=$(mib "$(med warm hwm_kib)")
bare_mib=$(mib "$(med bare hwm_kib)")
printf "%-48s %6s MiB goal <= 33 MiB   %s (bare window %s MiB, %.2fx; first start %s MiB)\n" \
    "peak memory, warm start, idle" "$warm_mib" "$(verdict "$warm_mib" 33)" "$bare_mib" \
    "$(awk -v a="$warm_mib" -v b="$bare_mib" 'BEGIN { print a / b }')" "$(mib "$(med first hwm_kib)")"
echo "(each round's figures: $build/bench/startup_{bare,warm,first}.log)"
