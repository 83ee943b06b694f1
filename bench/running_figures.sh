#!/usr/bin/env bash
# Figures of the running program on a private Xvfb, driven by XTest and watched from outside
# (bench_running_probe; see running_probe.cpp for how each is counted):
#   press   the rectangles the server draws for one key press, until 300 ms after the
#           release, over 9 presses ("7" and BackSpace by turns); goal at most 4
#   rest    wake-ups of the program left alone for SECONDS (default 30); goal none:
#             calculator           the calculator alone, the corner animation off
#             calculator, animated the same with the animation on (the default): its runs are
#                                  what that setting asks for, so no goal
#             cash, Count page     Ctrl+I opens the cash window on its Count page
#             cash, Calendar page  then Alt+D turns to the date calculator's page
#   tape    20,000 lines typed (5,000 numbers and "+", the subtotals on), the growth of the
#           anonymous resident memory a line; goal at most 200 B (compare bench_calc's
#           BM_TapeMemory, which types the same way into the window offscreen)
# The corner animation is off in every case but the one named for it, so that its runs do not
# count as the key's drawing or as wake-ups; the tape runs in the big view, as bench_calc does.
# Usage: bench/running_figures.sh [BUILD_DIR] [SECONDS] [press] [rest] [tape]  (default: all)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/private_world.sh"
build=$(cd "${1:-build}" && pwd)
seconds=${2:-30}
shift $(($# < 2 ? $# : 2))
what=${*:-press rest tape}
probe=$build/bench/bench_running_probe
watch=$build/bench/bench_start_watch
for f in "$probe" "$watch" "$build/bin/Tallimo" "$build/bin/Numvox.so"; do
    if [ ! -e "$f" ]; then
        echo "missing $f (build with -DTALLIMO_BENCH=ON; the probe needs libxdamage-dev and libxtst-dev)" >&2
        exit 2
    fi
done
in_private_x "$0" "$build" "$seconds" $what
make_world

# Warm-up: the first start registers the report type and writes the art cache.
"$watch" "$calc" > /dev/null
registration=$(grep -i '^RegIco=' "$options" || true)
settings() { write_options $registration "$@"; }

for figure in $what; do
    case $figure in
        press)
            echo "== key press (the corner animation off)"
            settings animationOf=False
            "$probe" press -- "$calc"
            ;;
        rest)
            for case in calculator animated count calendar; do
                case $case in
                    calculator) echo "== at rest: the calculator alone, the corner animation off" ;;
                    animated) echo "== at rest: the calculator alone, the corner animation on (no goal)" ;;
                    count) echo "== at rest: the cash window on its Count page (Ctrl+I), animation off" ;;
                    calendar) echo "== at rest: the cash window on its Calendar page (Ctrl+I, Alt+D), animation off" ;;
                esac
                steps=()
                [ "$case" = count ] && steps=(--step ctrl+i)
                [ "$case" = calendar ] && steps=(--step ctrl+i --step alt+d)
                [ "$case" = animated ] && steps=(--no-goal)
                if [ "$case" = animated ]; then settings; else settings animationOf=False; fi
                "$probe" rest --seconds "$seconds" "${steps[@]}" -- "$calc"
            done
            ;;
        tape)
            echo "== tape: 20,000 lines typed, the big view, animation off"
            settings animationOf=False Razmer=1
            "$probe" tape --numbers 5000 -- "$calc"
            ;;
        *)
            echo "unknown figure $figure (press, rest, tape)" >&2
            exit 2
            ;;
    esac
done
