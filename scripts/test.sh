#!/usr/bin/env bash
# Builds the program and every test, and runs them through CTest, in three
# builds: the ordinary one; one with AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails its test; and the fuzz
# target of the question bank reader, which replays its seed corpus.
# Exits non-zero when any stage fails; every stage runs all the same.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
quiz_need "${QUIZ_BUILD_PACKAGES[@]}" "${QUIZ_TEST_PACKAGES[@]}" clang-14 libclang-rt-14-dev

jobs=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Runs CTest on a build and keeps its output for the summary.
run_ctest() {
    local name=$1 dir=$2
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" 2>&1 | tee "$logs/$name.log"
    return "${PIPESTATUS[0]}"
}

normal() {
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || return 1
    cmake --build build/test -j "$jobs" || return 1
    run_ctest normal build/test
}

# A sanitizer report ends the test that made it with a non-zero status.
# strndup is not checked: the X keyboard library hands it names that are not
# NUL-terminated, as strndup allows, which the strict string checks take for
# reads past their end.
sanitized() {
    cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZ_SANITIZE=ON ||
        return 1
    cmake --build build/asan -j "$jobs" || return 1
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:intercept_strndup=0:check_initialization_order=1:strict_init_order=1 \
        LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_ctest sanitized build/asan
}

fuzz() {
    cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 || return 1
    cmake --build build/fuzz -j "$jobs" || return 1
    run_ctest fuzz build/fuzz
}

failed=()
for stage in normal sanitized fuzz; do
    echo "=== $stage"
    "$stage" || failed+=("$stage")
done

echo "=== summary"
for stage in normal sanitized fuzz; do
    line=$(grep -h 'tests passed' "$logs/$stage.log" 2>/dev/null || echo 'no tests run')
    printf '%-10s %s\n' "$stage:" "$line"
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed: ${failed[*]}"
    exit 1
fi
