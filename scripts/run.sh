#!/usr/bin/env bash
# Builds the program and starts it in build/run, a folder holding a copy of
# the sample question bank made on the first start; the journal Res.txt is
# written there too. It says in a few lines what it does; what the package
# install and the build print goes to build/run.log, which a failure names.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
QUIZ_LOG=$PWD/build/run.log
: >"$QUIZ_LOG"
. scripts/deps.sh
quiz_need "${QUIZ_BUILD_PACKAGES[@]}"

echo "Сборка программы (первая сборка идёт минуту-две)…"
if ! {
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release &&
        cmake --build build/release -j "$(nproc)" --target tolmik
} >>"$QUIZ_LOG" 2>&1; then
    echo "Программа не собралась. Подробности — в файле $QUIZ_LOG; его конец:" >&2
    tail -n 15 "$QUIZ_LOG" >&2
    exit 1
fi
mkdir -p build/run
[ -e build/run/wopros2.txt ] || cp samples/wopros2.txt build/run/
cd build/run
echo "Программа работает в папке $PWD"
echo "(вопросы — wopros2.txt, журнал — Res.txt)."
exec ../release/tolmik
