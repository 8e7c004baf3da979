# What the start-up and memory measurements share: the program, the bare
# window and the X event watcher, built unless QUIZ_BENCH_NO_BUILD is set
# (`program`, `bare`, `xwatch`), and virtual displays, one with a window
# manager on it, so that windows are mapped the way they are on a teacher's
# desktop. Sourced from the repository's root; sets `work` (a temporary
# directory removed at exit) and DISPLAY, the display with the window manager.
. scripts/deps.sh
quiz_need "${QUIZ_BUILD_PACKAGES[@]}" "${QUIZ_BENCH_PACKAGES[@]}" xvfb openbox xdotool x11-utils time

build=${QUIZ_BENCH_BUILD:-build-bench}
if [ -z "${QUIZ_BENCH_NO_BUILD:-}" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZ_BENCHMARKS=ON >/dev/null
    cmake --build "$build" -j "$(nproc)" --target tolmik bare_window quiz_points xwatch >/dev/null
fi
program=$(realpath "$build/tolmik")
bare=$(realpath "$build/bench/bare_window")
xwatch=$(realpath "$build/bench/xwatch")

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# new_display VARIABLE [openbox]: starts a virtual display of a teacher's
# screen's size, with openbox on it when asked, and puts its name in
# VARIABLE.
new_display() {
    local n=${#pids[@]} d
    exec 3>"$work/display.$n"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.$n.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display.$n" ] && break; sleep 0.05; done
    if [ ! -s "$work/display.$n" ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.$n.log" >&2
        exit 1
    fi
    d=":$(head -n1 "$work/display.$n")"
    if [ -n "${2:-}" ]; then
        DISPLAY=$d openbox --sm-disable >"$work/openbox.$n.log" 2>&1 &
        pids+=($!)
        for _ in $(seq 100); do
            DISPLAY=$d xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.05
        done
        if ! DISPLAY=$d xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            echo "openbox did not start:" >&2
            cat "$work/openbox.$n.log" >&2
            exit 1
        fi
    fi
    printf -v "$1" %s "$d"
}

new_display DISPLAY openbox
export DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" LANG=ru_RU.UTF-8 LC_ALL=
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
