#!/usr/bin/env bash
# Checks how missing Debian packages get installed for each kind of user: as
# root at once, through sudo for a user sudo lets in, through su with the root
# password for one it does not, and a clear refusal with no terminal to ask
# on. Stand-ins for id, dpkg-query, apt-get, sudo and su record what ran.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
bin=$root/bin
# sudo lies apart: a machine without it gets only $bin on its PATH.
sudo_bin=$root/sudo
mkdir -p "$bin" "$sudo_bin"
for tool in sh grep cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done

stub() {
    printf '#!/bin/sh\n%s\n' "$2" >"${3:-$bin}/$1"
    chmod +x "${3:-$bin}/$1"
}
stub id 'if [ "$1" = -un ]; then echo pupil; else echo "$FAKE_UID"; fi'
stub dpkg-query 'case " $FAKE_INSTALLED " in *" $3 "*) echo "install ok installed";; esac'
stub apt-get 'echo "apt-get $*" >>"$FAKE_RAN"; echo "apt says $1"; echo "apt warns $1" >&2; [ -z "$FAKE_APT_FAILS" ]'
# sudo: "yes" lets the user in without a password, "password" with one, "no"
# not at all.
stub sudo 'if [ "$1" = -n ]; then
    case $FAKE_SUDO in
    yes) exit 0 ;;
    password) echo "sudo: a password is required" >&2; exit 1 ;;
    *) echo "Sorry, user pupil may not run sudo on school." >&2; exit 1 ;;
    esac
fi
[ "$FAKE_SUDO" = no ] && exit 1
echo sudo >>"$FAKE_RAN"
exec "$@"' "$sudo_bin"
stub su 'echo su >>"$FAKE_RAN"; script=$2; shift 3; exec sh -c "$script" "$@"'

failures=0
# check NAME UID SUDO TERMINAL EXPECTED_STATUS EXPECTED_RAN EXPECTED_OUTPUT [LOG]
# The expected output is a pattern that the terminal output must match.
check() {
    local name=$1 uid=$2 sudo=$3 terminal=$4 want_status=$5 want_ran=$6 want_out=$7 log=${8:-}
    local ran=$root/$name.ran out=$root/$name.out
    : >"$ran"
    local path=$bin:$sudo_bin
    [ "$sudo" = none ] && path=$bin
    local status=0
    (
        export PATH=$path FAKE_UID=$uid FAKE_SUDO=$sudo FAKE_RAN=$ran FAKE_INSTALLED="cmake" \
            FAKE_APT_FAILS=${FAKE_APT_FAILS:-} QUIZ_LOG=$log
        . "$project/scripts/deps.sh"
        quiz_terminal() { [ "$terminal" = tty ]; }
        quiz_need cmake g++ qt6-base-dev
    ) >"$out" 2>&1 </dev/null || status=$?
    local got_ran
    got_ran=$(tr '\n' ';' <"$ran" | sed 's/;$//')
    if [ "$status" -ne "$want_status" ] || [ "$got_ran" != "$want_ran" ] ||
        ! grep -qE "$want_out" "$out"; then
        echo "FAIL $name: status $status (want $want_status), ran '$got_ran' (want '$want_ran')"
        sed 's/^/    | /' "$out"
        failures=$((failures + 1))
    fi
}

update='apt-get update -qq'
apt="$update;apt-get install -y -qq --no-install-recommends g++ qt6-base-dev"

check root 0 none none 0 "$apt" "^Установка пакетов Debian: g\+\+ qt6-base-dev$"
check sudo-without-password 1000 yes none 0 "sudo;$apt" "apt says install"
check sudo-with-password 1000 password tty 0 "sudo;$apt" "введите для sudo свой пароль \(пользователя pupil\)"
check sudo-refused 1000 no tty 0 "su;$apt" "введите пароль root"
check no-sudo 1000 none tty 0 "su;$apt" "введите пароль root"
check no-terminal 1000 no none 1 "" "Выполните от имени root:"
check no-terminal-command 1000 none none 1 "" "^    apt-get install g\+\+ qt6-base-dev$"

# With a log, apt's output goes there and the terminal keeps one line.
check logged 1000 password tty 0 "sudo;$apt" "^Установка" "$root/run.log"
if grep -q 'apt ' "$root/logged.out" || ! grep -q 'apt warns install' "$root/run.log" ||
    [ "$(wc -l <"$root/logged.out")" -ne 2 ]; then
    echo "FAIL logged: apt's output is not only in the log"
    failures=$((failures + 1))
fi
FAKE_APT_FAILS=1 check apt-fails 0 none none 1 "$update" "подробности — в файле $root/broken.log" \
    "$root/broken.log"

# Nothing missing: nothing runs and nothing is printed.
(
    export PATH=$bin FAKE_UID=1000 FAKE_SUDO=no FAKE_RAN=$root/none.ran FAKE_INSTALLED="cmake g++"
    . "$project/scripts/deps.sh"
    quiz_need cmake g++
) >"$root/none.out" 2>&1
if [ -s "$root/none.out" ] || [ -e "$root/none.ran" ]; then
    echo "FAIL nothing-missing: something ran or was printed"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "deps: ok"
