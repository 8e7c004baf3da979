#!/usr/bin/env bash
# Peak memory of whole cycles through the real program against a bare Qt
# Widgets window, on a virtual display with a window manager. Three paths,
# each a run of the program of its own, from a fresh directory with the
# sample bank:
#
#   test     title → test with 16 answers → results → title → exit
#   about    title → about → test with 16 answers → results → title → exit
#   teacher  title → about → the teacher's page, opened with the default
#            password → test with 16 answers → results → title → exit
#
# The clicks land on the controls' places from the control table, as a
# pupil's would; each path takes about 50 s, the feedback pauses being real.
# Peak resident memory comes from GNU time.
#
#     bash bench/cycle.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/display.sh

# Where each control's middle lies, from the control table.
points=$work/points.txt
"$build/bench/quiz_points" >"$points"

# fail MESSAGE: ends the run, with what the program printed.
fail() {
    echo "cycle: $1" >&2
    [ -f "${dir:-}/out.log" ] && cat "$dir/out.log" >&2
    exit 1
}

# visible TITLE [MIN-WIDTH]: the id of a visible window of the program titled TITLE
# (empty for the title screen) at least MIN-WIDTH wide, if there is one now.
visible() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^tolmik$' 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] || continue
        [ "$(LC_ALL=C xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')" -ge "${2:-0}" ] ||
            continue
        echo "$id"
        return 0
    done
    return 1
}

# await TITLE [MIN-WIDTH]: waits at most 20 s for that window; prints its id.
# A screen is maximised: a width of 800 tells it from a tooltip without a title.
await() {
    local _
    for _ in $(seq 200); do
        visible "$@" && return 0
        sleep 0.1
    done
    fail "no window \"$1\" came up"
}

screen() { await "$1" 800; }

# Clicks in the middle of a control (Form1.Image2, say) of a screen's
# window, whose client area xwininfo places.
click() {
    local id=$1 control=$2 left top x y
    left=$(LC_ALL=C xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $NF}')
    top=$(LC_ALL=C xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $NF}')
    read -r x y < <(awk -v c="$control" '$1 == c {print $4, $5}' "$points")
    [ -n "$x" ] || fail "no control $control in the table"
    xdotool mousemove $((left + x)) $((top + y)) click 1
}

# answer TITLE [TEXT]: types a text into the modal dialog TITLE once it is
# up, and accepts it.
answer() {
    await "$1" >/dev/null
    sleep 0.5
    # xdotool reads the text in the locale's encoding: the Russian locale
    # need not be installed, C.UTF-8 always is.
    if [ -n "${2:-}" ]; then
        LC_ALL=C.UTF-8 xdotool type --delay 20 "$2" || fail "xdotool could not type \"$2\""
    fi
    xdotool key Return
}

# From the first registration dialog on: registration, 16 answers, results,
# the title screen again, exit.
test_to_the_end() {
    local test results title
    answer "Регистрация" "Ivanov Petr"  # surname and name
    answer "Регистрация" "5A"           # class
    answer "Внимание!"                  # the confirmation: Yes is the default
    test=$(screen Form2)
    for _ in $(seq 16); do
        sleep 0.3
        click "$test" "Form2.Text2(0)" # the top left answer
        sleep 2.2                      # the feedback pause
    done
    click "$test" Form2.Image3 # the results area
    results=$(screen Form4)
    sleep 0.5
    click "$results" Form4.Image2 # the test area: back to the title
    sleep 1
    title=$(screen "")
    click "$title" Form1.Image4 # the exit area
}

path_test() {
    click "$1" Form1.Image2 # the test area
    test_to_the_end
}

# to_about TITLE: from the title screen to the about screen; prints its id.
to_about() {
    click "$1" Form1.Image1 # the about area
    screen Form3
    sleep 0.5
}

path_about() {
    local about
    about=$(to_about "$1")
    click "$about" Form3.Image5 # the next area: on to the test
    test_to_the_end
}

path_teacher() {
    local about
    about=$(to_about "$1")
    click "$about" Form3.Label1 # "Пароль"
    answer "Контроль" "кот"     # the default password
    # A password that did not arrive whole brings a "wrong" box titled Пароль.
    sleep 1.5
    if visible "Пароль" >/dev/null || visible "Контроль" >/dev/null; then
        fail "the teacher's page did not open: the password typed did not reach the field whole"
    fi
    click "$about" Form3.Image5 # the next area: on to the test
    test_to_the_end
}

# run PATH: the program through one path under GNU time; sets `peak` to
# its peak resident memory in kB.
run() {
    local run title status=0
    dir=$(mktemp -d "$work/$1.XXXX")
    cp samples/wopros2.txt "$dir/"
    (cd "$dir" && exec /usr/bin/time -v -o "$dir/time.txt" "$program" >"$dir/out.log" 2>&1) &
    run=$!
    pids+=("$run")
    title=$(screen "")
    sleep 0.5
    "path_$1" "$title"
    for _ in $(seq 100); do kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$run" 2>/dev/null && fail "the program did not end at the exit area"
    wait "$run" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    echo "path $1 wrote $(wc -l <"$dir/Res.txt") journal line(s):" \
        "$(iconv -f cp1251 -t utf-8 "$dir/Res.txt" | tr '\t' ' ' | tr -d '\r')"
    peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$dir/time.txt")
}

run test
test_kb=$peak
run about
about_kb=$peak
run teacher
teacher_kb=$peak

dir=$(mktemp -d "$work/bare.XXXX")
(cd "$dir" && exec /usr/bin/time -v -o "$dir/time.txt" "$bare" >"$dir/out.log" 2>&1) &
run=$!
pids+=("$run")
timeout 20 xdotool search --sync --onlyvisible --classname '^bare_window$' >/dev/null ||
    fail "the bare window did not show"
sleep 0.5
pkill -P "$run" || true
wait "$run" 2>/dev/null || true
bare_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$dir/time.txt")

echo "peak resident memory: tolmik, path test $test_kb kB, path about $about_kb kB," \
    "path teacher $teacher_kb kB; bare window $bare_kb kB"
ratio() {
    awk -v l="$1" -v p="$2" -v b="$3" \
        'BEGIN {printf "ratio  %-58s %6.2f  (aim: at most 1.5)\n", l, p / b}'
}
ratio "peak memory of a cycle: tolmik / bare window" "$test_kb" "$bare_kb"
ratio "peak memory of a cycle through about: tolmik / bare window" "$about_kb" "$bare_kb"
# The check of the password against its Argon2 hash takes the memory the
# hash asks for, 64 MiB for the default one: this path shows what it costs.
awk -v p="$teacher_kb" -v b="$bare_kb" \
    'BEGIN {printf "ratio  %-58s %6.2f\n", "peak memory through the teacher'"'"'s page: tolmik / bare window", p / b}'

