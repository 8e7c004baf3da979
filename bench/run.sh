#!/usr/bin/env bash
# Builds the benchmarks in build-bench (Release), runs each one, the journal
# stress run, then the start-up and the cycle measurements on Xvfb, and
# prints the ratios that matter at the end. Exits non-zero when the stress run lost an append.
#
#     bash bench/run.sh                 every benchmark, then bench/startup.sh and bench/cycle.sh
#     bash bench/run.sh --no-startup    the benchmarks only
#
# Extra arguments go to every benchmark, e.g. --benchmark_min_time=2.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
quiz_need "${QUIZ_BUILD_PACKAGES[@]}" "${QUIZ_BENCH_PACKAGES[@]}"

startup=1
args=()
for a in "$@"; do
    case "$a" in
    --no-startup) startup= ;;
    *) args+=("$a") ;;
    esac
done

build=${QUIZ_BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZ_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" LANG=ru_RU.UTF-8

for b in bench_bank bench_order bench_journal bench_screens bench_test; do
    echo "=== $b"
    "$build/bench/$b" "${args[@]}" | tee -a "$work/out.txt"
done
echo "=== journal stress"
stress=0
"$build/bench/journal_stress" | tee -a "$work/out.txt" || stress=$?
if [ -n "$startup" ]; then
    echo "=== start-up"
    QUIZ_BENCH_BUILD=$build QUIZ_BENCH_NO_BUILD=1 bash bench/startup.sh | tee -a "$work/out.txt"
    echo "=== memory of a whole cycle"
    QUIZ_BENCH_BUILD=$build QUIZ_BENCH_NO_BUILD=1 bash bench/cycle.sh | tee -a "$work/out.txt"
fi

echo "=== ratios"
grep '^ratio' "$work/out.txt"
grep '^stress' "$work/out.txt"
exit "$stress"
