# What the start-up and memory measurements share: the program and the bare
# window, built unless QUIZ_BENCH_NO_BUILD is set (`program`, `bare`), and a
# virtual display with a window manager on it, so that windows are mapped the
# way they are on a teacher's desktop. Sourced from the repository's root;
# sets `work` (a temporary directory removed at exit) and DISPLAY.
. scripts/deps.sh
quiz_need "${QUIZ_BUILD_PACKAGES[@]}" xvfb openbox xdotool x11-utils time

build=${QUIZ_BENCH_BUILD:-build-bench}
if [ -z "${QUIZ_BENCH_NO_BUILD:-}" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZ_BENCHMARKS=ON >/dev/null
    cmake --build "$build" -j "$(nproc)" --target tolmik bare_window quiz_points >/dev/null
fi
program=$(realpath "$build/tolmik")
bare=$(realpath "$build/bench/bare_window")

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" LANG=ru_RU.UTF-8 LC_ALL=
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

