# Installs the Debian packages given as arguments when any is missing.
# Sourced by the run and test scripts and by the benchmarks and fuzzing.
#
# Installing needs root. As root it runs at once (CI). Otherwise it goes
# through sudo when this user may use sudo, and through su with the root
# password when not: a Debian system installed with a root password gives its
# first user no sudo. The password that will be asked for is named first.
# When QUIZ_LOG names a file, what apt prints goes there, not to the terminal.
quiz_need() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Установка пакетов Debian: ${missing[*]}"
    quiz_install_as_root "${missing[@]}" && return 0
    echo "Пакеты Debian не установлены${QUIZ_LOG:+; подробности — в файле $QUIZ_LOG}." >&2
    return 1
}

# Run by root as `sh -c "$quiz_install" sh LOG PACKAGE...`. The log is opened
# only there, after sudo or su has asked for its password on the terminal.
quiz_install='log=$1
shift
if [ -n "$log" ]; then exec >>"$log" 2>&1; fi
apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"'

quiz_install_as_root() {
    local log=${QUIZ_LOG:-}
    if [ "$(id -u)" -eq 0 ]; then
        sh -c "$quiz_install" sh "$log" "$@"
    elif sudo -n true 2>/dev/null; then
        sudo sh -c "$quiz_install" sh "$log" "$@"
    elif quiz_may_sudo; then
        echo "Нужны права администратора: введите для sudo свой пароль (пользователя $(id -un))."
        sudo sh -c "$quiz_install" sh "$log" "$@"
    elif command -v su >/dev/null && quiz_terminal; then
        echo "Нужны права администратора: введите пароль root (sudo для $(id -un) не настроен)."
        su -c "$quiz_install" root sh "$log" "$@"
    else
        echo "Нужны права администратора, а пароль спросить негде. Выполните от имени root:" >&2
        echo "    apt-get install $*" >&2
        return 1
    fi
}

# Whether sudo would let this user in with a password, found out without
# asking for one: only to such a user does `sudo -n` say that a password is
# required.
quiz_may_sudo() {
    command -v sudo >/dev/null && quiz_terminal || return 1
    local said
    said=$(LC_ALL=C sudo -n -v 2>&1 || true)
    [[ $said == *"password is required"* ]]
}

quiz_terminal() { [ -t 0 ]; }

# What building the program needs.
QUIZ_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libsodium-dev
    libemf2svg-dev libxcb1-dev fonts-liberation2 qt6-translations-l10n
    desktop-file-utils)

# What the tests need beyond the build: the argon2 command that the teacher's
# instructions give for a new password hash; a virtual X display for the
# tests of what the window system receives; setpriv, with which the tests
# run as root take an account without privileges for what a pupil's meets;
# and clang-format, which checks the layout of the sources.
QUIZ_TEST_PACKAGES=(argon2 xvfb util-linux clang-format)

# What the benchmarks need beyond the build: Google Benchmark, and the X
# DAMAGE extension's library, with which the start-up measurement sees the
# first painted frame.
QUIZ_BENCH_PACKAGES=(libbenchmark-dev libxcb-damage0-dev)
