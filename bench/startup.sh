#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt Widgets
# window, on a virtual display with a window manager.
#
# Each program is started several times, alternately, from a fresh directory
# that holds the sample question bank. The start-up time runs from the start
# of the process to the moment its first window is mapped and viewable; the
# program is then left 0.5 s to paint and settle, and stopped. The peak
# resident memory of each run comes from GNU time. Medians are printed, and
# the two ratios.
#
#     bash bench/startup.sh [runs]      (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
. bench/display.sh

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# measure EXECUTABLE: prints "milliseconds-to-map peak-kB"
measure() {
    local exe=$1 name dir t0 t1 timer child rss
    name=$(basename "$exe")
    dir=$(mktemp -d "$work/run.XXXX")
    cp samples/wopros2.txt "$dir/"
    t0=$(now_ms)
    (cd "$dir" && exec /usr/bin/time -v -o "$dir/time.txt" "$exe" >"$dir/out.log" 2>&1) &
    timer=$!
    until xdotool search --onlyvisible --classname "^$name\$" >/dev/null 2>&1; do
        if ! kill -0 "$timer" 2>/dev/null; then
            echo "$name ended before showing a window" >&2
            cat "$dir/out.log" >&2
            return 1
        fi
        if [ $(($(now_ms) - t0)) -gt 20000 ]; then
            echo "$name showed no window within 20 s" >&2
            return 1
        fi
        sleep 0.002
    done
    t1=$(now_ms)
    if [ -n "${describe:-}" ]; then
        local w
        w=$(xdotool search --onlyvisible --classname "^$name\$" | head -n1)
        echo "first window of $name: \"$(xdotool getwindowname "$w")\"," \
            "$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')" >&2
    fi
    sleep 0.5
    child=$(pgrep -P "$timer" || true)
    [ -n "$child" ] && kill "$child"
    wait "$timer" 2>/dev/null || true
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$dir/time.txt")
    echo "$((t1 - t0)) $rss"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# One run of each first, not counted: the libraries come into the cache.
describe=1 measure "$program" >/dev/null
describe=1 measure "$bare" >/dev/null
: >"$work/program.txt"
: >"$work/bare.txt"
for i in $(seq "$runs"); do
    measure "$program" >>"$work/program.txt"
    measure "$bare" >>"$work/bare.txt"
done

pt=$(cut -d' ' -f1 "$work/program.txt" | median)
bt=$(cut -d' ' -f1 "$work/bare.txt" | median)
pm=$(cut -d' ' -f2 "$work/program.txt" | median)
bm=$(cut -d' ' -f2 "$work/bare.txt" | median)
echo "start-up to the first mapped window, median of $runs runs:"
echo "  tolmik       $(cut -d' ' -f1 "$work/program.txt" | tr '\n' ' ')-> $pt ms"
echo "  bare window  $(cut -d' ' -f1 "$work/bare.txt" | tr '\n' ' ')-> $bt ms"
echo "peak resident memory, median:"
echo "  tolmik       $pm kB"
echo "  bare window  $bm kB"
awk -v p="$pt" -v b="$bt" 'BEGIN {printf "ratio  start-up: tolmik / bare window          %8.2f  (aim: at most 1.2)\n", p / b}'
awk -v p="$pm" -v b="$bm" 'BEGIN {printf "ratio  peak memory: tolmik / bare window       %8.2f  (aim: at most 1.5)\n", p / b}'
