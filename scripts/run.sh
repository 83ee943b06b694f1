#!/usr/bin/env bash
# Installs what is missing, builds Tallimo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The options this start relies on; the others (benchmarks, warnings as errors) keep what
# build/ holds, so that the test command's build stays whole.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIMO_SANITIZE=OFF -DTALLIMO_FUZZ=OFF
cmake --build build
exec build/bin/Tallimo
