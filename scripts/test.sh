#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build and
# one with AddressSanitizer + UndefinedBehaviorSanitizer. Window tests run offscreen;
# the tests that need a real X server run under xvfb-run. Last, each fuzz target runs
# for about 20 seconds, all at once (with clang, which deps.sh installs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check_format.sh
bash scripts/check_layers.sh
# The print queue the printing tests print through, as the default printer of the test run
# (LPDEST) whatever the system's own default is. Where it is set up the tests are told, and
# fail when nothing comes out of it; where it cannot be, they skip.
printer=TallimoPDF
printed=/var/spool/cups-pdf/$printer
cups=0
bash scripts/cups.sh "$printer" "$printed" || cups=$?
case $cups in
  0) export TALLIMO_TEST_PRINTER=$printer TALLIMO_TEST_PRINTED=$printed LPDEST=$printer ;;
  2) echo "test: no print queue here; the tests that print through the default printer skip" ;;
  *) exit 1 ;;
esac
# A decimal-comma system locale, so the tests can check number reading under one.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
# CMake's own variable limits the parallel jobs on a shared machine.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --no-tests=ignore -L x11)
  (cd "$dir" && ctest --output-on-failure -j "$jobs" -LE x11)
}

# Every option the runs rely on is set, whatever an earlier configure left in the folder.
common=(-DTALLIMO_WERROR=ON -DTALLIMO_FUZZ=OFF)
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIMO_SANITIZE=OFF -DTALLIMO_BENCH=ON "${common[@]}"
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DTALLIMO_SANITIZE=ON -DTALLIMO_BENCH=OFF "${common[@]}"
bash scripts/fuzz.sh 20
