# Installs the Debian packages given as arguments when any is missing.
# Sourced by the run and test scripts.
quiz_need() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the program needs.
QUIZ_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libsodium-dev
    libemf2svg-dev libxcb1-dev fonts-liberation2 qt6-translations-l10n
    desktop-file-utils)

# What the tests need beyond the build: the argon2 command that the teacher's
# instructions give for a new password hash; a virtual X display for the
# tests of what the window system receives; and setpriv, with which the tests
# run as root take an account without privileges for what a pupil's meets.
QUIZ_TEST_PACKAGES=(argon2 xvfb util-linux)
