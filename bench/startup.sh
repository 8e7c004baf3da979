#!/usr/bin/env bash
# Start-up of the program as a user sees it, against a bare Qt Widgets
# window and the same window with one label in the screens' font, on virtual
# displays: one without a window manager, one with openbox.
#
# The X event watcher (xwatch) starts each program itself and times, from
# its exec, the map of its first window and the first frame painted into it;
# it leaves the program 0.5 s to settle and stops it, and the kernel's peak
# resident memory of the run comes with it. The three programs are started
# from a fresh directory that holds the sample question bank, interleaved
# and in a turning order, each on both displays. The first round is not
# counted: the libraries and the fonts come into the cache. Medians are
# printed, the quartiles beside them, and the ratios.
#
#     bash bench/startup.sh [runs]      (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
. bench/display.sh
new_display plain

names=(tolmik bare labelled)
declare -A title=([tolmik]="tolmik" [bare]="bare window" [labelled]="bare window, label")
command_of() {
    case $1 in
    tolmik) echo "$program" ;;
    bare) echo "$bare" ;;
    labelled) echo "$bare label" ;;
    esac
}

# measure NAME DISPLAY LINGER-MS [--describe]: one run; appends
# "map-ms frame-ms peak-kB" to $work/NAME.DISPLAY.
measure() {
    local dir cmd
    dir=$(mktemp -d "$work/run.XXXX")
    cp samples/wopros2.txt "$dir/"
    read -ra cmd <<<"$(command_of "$1")"
    if ! (cd "$dir" && DISPLAY=$2 exec "$xwatch" --linger "$3" ${4:-} -- "${cmd[@]}" \
        >"$dir/result" 2>"$dir/log"); then
        echo "start-up of ${title[$1]} on display $2 failed:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    [ -n "${4:-}" ] && grep '^xwatch:' "$dir/log" >&2
    [ -n "${counted:-}" ] && cat "$dir/result" >>"$work/$1.$2"
    rm -rf "$dir"
}

for round in $(seq 0 "$runs"); do
    counted=$([ "$round" -gt 0 ] && echo 1 || true)
    describe=$([ "$round" -eq 0 ] && echo --describe || true)
    for k in 0 1 2; do
        name=${names[$(((round + k) % 3))]}
        # Without a window manager only the map is read; the window is not
        # maximised there, so its frame is not that of a teacher's screen.
        measure "$name" "$plain" 0 $describe
        measure "$name" "$DISPLAY" 500 $describe
    done
done

# The programs have had their Russian locale; the figures want the C one.
export LC_ALL=C

# column FILE N: the N-th figure of every run, sorted.
column() { cut -d' ' -f"$2" "$1" | sort -g; }
# median, and the quartiles, of sorted figures.
median() { awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
quartiles() { awk -v f="$1" '{a[NR] = $1} END {printf f "–" f, a[int((NR + 3) / 4)], a[int((3 * NR + 3) / 4)]}'; }
figure() { column "$1" "$2" | median; }
cell() { printf '%8.1f (%s)' "$(figure "$1" "$2")" "$(column "$1" "$2" | quartiles %.1f)"; }

echo "start-up in ms from the exec, median of $runs interleaved runs (quartiles):"
printf '  %-20s %-26s %-26s %s\n' "" "map, no window manager" "map, openbox" "first frame, openbox"
for n in "${names[@]}"; do
    printf '  %-20s %-26s %-26s %s\n' "${title[$n]}" "$(cell "$work/$n.$plain" 1)" \
        "$(cell "$work/$n.$DISPLAY" 1)" "$(cell "$work/$n.$DISPLAY" 2)"
done
echo "peak resident memory, openbox, median (quartiles):"
for n in "${names[@]}"; do
    printf '  %-20s %8.0f kB (%s)\n' "${title[$n]}" "$(figure "$work/$n.$DISPLAY" 3)" \
        "$(column "$work/$n.$DISPLAY" 3 | quartiles %.0f)"
done

# ratio LABEL OVER UNDER [AIM]
ratio() {
    awk -v l="$1" -v p="$2" -v b="$3" -v aim="${4:-}" \
        'BEGIN {printf "ratio  %-58s %6.2f%s\n", l, p / b, aim == "" ? "" : "  (aim: at most " aim ")"}'
}
t=$work/tolmik b=$work/bare l=$work/labelled
ratio "map, no window manager: tolmik / bare window" "$(figure "$t.$plain" 1)" "$(figure "$b.$plain" 1)"
ratio "map, no window manager: tolmik / bare window with a label" "$(figure "$t.$plain" 1)" "$(figure "$l.$plain" 1)"
ratio "first frame, openbox: tolmik / bare window" "$(figure "$t.$DISPLAY" 2)" "$(figure "$b.$DISPLAY" 2)"
ratio "first frame, openbox: tolmik / bare window with a label" "$(figure "$t.$DISPLAY" 2)" "$(figure "$l.$DISPLAY" 2)" 1.2
ratio "peak memory at start-up: tolmik / bare window" "$(figure "$t.$DISPLAY" 3)" "$(figure "$b.$DISPLAY" 3)" 1.5
