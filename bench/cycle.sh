#!/usr/bin/env bash
# Peak memory of a whole cycle through the real program — title, test with 16
# answers, results, title again, exit — against a bare Qt Widgets window, on a
# virtual display with a window manager. The clicks land on the click areas'
# places, as a pupil's would; the run takes about 40 s, the feedback pauses
# being real.
#
#     bash bench/cycle.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/display.sh

# Waits for a visible window whose title matches, and prints its id.
window() {
    xdotool search --sync --onlyvisible --name "$1" | head -n1
}

# Clicks at a place given in twips within a window's client area.
click() {
    local id=$1 x=$2 y=$3 left top
    left=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $NF}')
    top=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $NF}')
    xdotool mousemove $((left + x / 15)) $((top + y / 15)) click 1
}

# Types a text into the modal dialog that has just come up, and accepts it.
answer() {
    sleep 0.8
    [ -n "${1:-}" ] && xdotool type --delay 20 "$1"
    xdotool key Return
}

dir=$(mktemp -d "$work/cycle.XXXX")
cp samples/wopros2.txt "$dir/"
(cd "$dir" && exec /usr/bin/time -v -o "$dir/time.txt" "$program" >"$dir/out.log" 2>&1) &
run=$!

title=$(xdotool search --sync --onlyvisible --classname '^tolmik$' | head -n1)
sleep 0.5
click "$title" 2707 8587               # the test area
answer "Ivanov Petr"                    # surname and name
answer "5A"                             # class
answer                                  # the confirmation: Yes is the default
test=$(window '^Form2$')
for _ in $(seq 16); do
    sleep 0.3
    click "$test" 3847 3907             # the top left answer
    sleep 2.2                           # the feedback pause
done
click "$test" 5467 8347                 # the results area
results=$(window '^Form4$')
sleep 0.5
click "$results" 2587 8587              # the test area: back to the title
sleep 1
title=$(xdotool search --sync --onlyvisible --classname '^tolmik$' | head -n1)
click "$title" 9367 8527                # the exit area
wait "$run"
lines=$(wc -l <"$dir/Res.txt")
program_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$dir/time.txt")

(cd "$dir" && exec /usr/bin/time -v -o "$dir/bare.txt" "$bare" >/dev/null 2>&1) &
run=$!
xdotool search --sync --onlyvisible --classname '^bare_window$' >/dev/null
sleep 0.5
pkill -P "$run" || true
wait "$run" 2>/dev/null || true
bare_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$dir/bare.txt")

echo "a whole cycle wrote $lines journal line(s): $(iconv -f cp1251 -t utf-8 "$dir/Res.txt" | tr '\t' ' ' | tr -d '\r')"
echo "peak resident memory: tolmik, whole cycle $program_kb kB; bare window $bare_kb kB"
awk -v p="$program_kb" -v b="$bare_kb" 'BEGIN {printf "ratio  peak memory of a cycle: tolmik / bare window  %6.2f  (aim: at most 1.5)\n", p / b}'
