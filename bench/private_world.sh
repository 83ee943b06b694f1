# Sourced by the scripts that run the real program (startup_time.sh, running_figures.sh).

# Runs the calling script again on a private Xvfb of its own (call it first, with "$0" "$@").
# The search for a free display starts at a random number: xvfb-run's usual 99, taken by
# several scripts at once on a shared machine, can hand two of them the same display.
in_private_x() {
    if [ -z "${TALLIMO_BENCH_XVFB:-}" ]; then
        export TALLIMO_BENCH_XVFB=1
        exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$@"
    fi
}

# A private world in a temporary folder, so that nothing lands in the user's folders or in
# build/bin: a home with its own config, data, cache and runtime folders, and a program folder
# holding copies of the program, the component and the skins (TL.INI goes there). Needs
# $build; sets $world, $prog, $calc, $options and the XDG variables; the world goes when the
# script ends.
make_world() {
    world=$(mktemp -d "${TMPDIR:-/tmp}/tallimo-bench.XXXXXX")
    trap 'rm -rf "$world"' EXIT
    prog=$world/program
    mkdir -p "$prog" "$world/home" "$world/config" "$world/data" "$world/cache" "$world/run"
    chmod 700 "$world/run"
    cp "$build/bin/Tallimo" "$build/bin/Numvox.so" "$prog/"
    if [ -d "$build/bin/Skins" ]; then cp -r "$build/bin/Skins" "$prog/"; fi
    export HOME=$world/home XDG_CONFIG_HOME=$world/config XDG_DATA_HOME=$world/data
    export XDG_CACHE_HOME=$world/cache XDG_RUNTIME_DIR=$world/run
    # A build that finds the component through the class registry registers it in the
    # private home; one that finds it beside the program needs nothing.
    if [ -x "$build/tools/register_component" ]; then
        "$build/tools/register_component" "$prog/Numvox.so" > /dev/null
    fi
    unset QT_QPA_PLATFORM
    calc=$prog/Tallimo
    options=$XDG_CONFIG_HOME/Tallimo/settings
}

# The options store holding only the given "key=value" lines.
write_options() {
    mkdir -p "$(dirname "$options")"
    {
        echo "#TallimoSettings 1"
        echo "[Options]"
        for kv in "$@"; do echo "$kv"; done
        echo "#end"
    } > "$options"
}

# The median of the numbers on standard input, one a line.
median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# "met" when $1 <= $2, else "NOT MET".
verdict() {
    awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b ? "met" : "NOT MET") }'
}
