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

# Where each control's middle lies, from the control table.
points=$work/points.txt
"$build/bench/quiz_points" >"$points"

# Clicks in the middle of a control (Form1.Image2, say) of a window, whose
# client area xwininfo places.
click() {
    local id=$1 control=$2 left top x y
    left=$(LC_ALL=C xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $NF}')
    top=$(LC_ALL=C xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $NF}')
    read -r x y < <(awk -v c="$control" '$1 == c {print $4, $5}' "$points")
    [ -n "$x" ] || { echo "no control $control in the table" >&2; exit 1; }
    xdotool mousemove $((left + x)) $((top + y)) click 1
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
click "$title" Form1.Image2            # the test area
answer "Ivanov Petr"                    # surname and name
answer "5A"                             # class
answer                                  # the confirmation: Yes is the default
test=$(window '^Form2$')
for _ in $(seq 16); do
    sleep 0.3
    click "$test" "Form2.Text2(0)"     # the top left answer
    sleep 2.2                           # the feedback pause
done
click "$test" Form2.Image3              # the results area
results=$(window '^Form4$')
sleep 0.5
click "$results" Form4.Image2            # the test area: back to the title
sleep 1
title=$(xdotool search --sync --onlyvisible --classname '^tolmik$' | head -n1)
click "$title" Form1.Image4              # the exit area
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
