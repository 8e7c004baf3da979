#!/usr/bin/env bash
# Builds the program and every test, and runs them through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
quiz_need "${QUIZ_BUILD_PACKAGES[@]}"

jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"
