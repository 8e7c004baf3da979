#!/usr/bin/env bash
# Builds the program and starts it in build/run, a folder holding the sample
# question bank; the journal Res.txt is written there too.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
quiz_need "${QUIZ_BUILD_PACKAGES[@]}"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target tolmik
mkdir -p build/run
[ -e build/run/wopros2.txt ] || cp samples/wopros2.txt build/run/
cd build/run
exec ../release/tolmik
