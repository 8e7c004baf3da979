#!/usr/bin/env bash
# Fuzzes the question bank reader, ten minutes unless told otherwise:
#
#     bash fuzz/run.sh [seconds]
#
# Starts from the seed corpus in fuzz/corpus/, keeps what it learns in
# build-fuzz/corpus/ and writes any crashing or hanging input to
# build-fuzz/findings/. Ends non-zero on a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
quiz_need "${QUIZ_BUILD_PACKAGES[@]}" clang-14 libclang-rt-14-dev

seconds=${1:-600}
build=${QUIZ_FUZZ_BUILD:-build-fuzz}
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" -j "$(nproc)"

mkdir -p "$build/corpus" "$build/findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Inputs up to 8 KB: a bank of 16 questions is one or two, and the reader's
# reads are cut short by the fuzz target itself to cross every read boundary.
"$build/fuzz_bank" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$build/findings/" \
    "$build/corpus" fuzz/corpus
