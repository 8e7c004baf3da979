#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a teacher's
# computer gets: the program, the menu entry, the icons, the sample bank, the
# sample settings, and a menu start that makes the teacher's folder. An
# install writes nothing outside its prefix, whatever prefix the build was
# configured with and whoever runs it.
set -euo pipefail
build=$1
source=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/prefix
touch "$root/before"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/tolmik bin/tolmik-start share/applications/tolmik.desktop \
         share/icons/hicolor/scalable/apps/tolmik.svg share/icons/hicolor/48x48/apps/tolmik.png \
         share/icons/hicolor/256x256/apps/tolmik.png share/tolmik/wopros2.txt share/tolmik/tolmik.ini; do
    [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/tolmik.desktop"
grep -q '^Exec=tolmik-start$' "$prefix/share/applications/tolmik.desktop"
# The sample settings are the ones whose reading the unit tests check, to be
# copied where the README says.
cmp -s "$prefix/share/tolmik/tolmik.ini" "$source/desktop/tolmik.ini" || { echo "the sample settings differ"; exit 1; }

# Nothing outside the prefix: not by the install's own list, and not in the
# system-wide settings folder, which only root could have written.
outside=$(grep -v "^$prefix/" "$build/install_manifest.txt" || true)
[ -z "$outside" ] || { echo "installed outside the prefix: $outside"; exit 1; }
written=$(find /etc/xdg -newer "$root/before" 2>/dev/null | head -n 5 || true)
[ -z "$written" ] || { echo "written outside the prefix: $written"; exit 1; }
[ ! -e "$prefix/etc" ] || { echo "settings installed where the program never reads them"; exit 1; }

# A system install (prefix /usr), staged: every file lands under the prefix.
stage=$root/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
outside=$(cd "$stage" && find . ! -type d ! -path './usr/*')
[ -z "$outside" ] || { echo "a /usr install writes outside /usr: $outside"; exit 1; }
# Nor does a build configured for /usr choose any absolute destination.
cmake -S "$source" -B "$root/usr-build" -G Ninja -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
if grep -rl --include=cmake_install.cmake CMAKE_ABSOLUTE_DESTINATION_FILES "$root/usr-build"; then
    echo "a build configured for /usr installs to an absolute destination"
    exit 1
fi

# The menu start makes ~/Толмик with the sample bank and runs the program
# there; the program waits on its title screen until it is stopped.
home=$root/home
mkdir -p "$home"
status=0
HOME=$home QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/tolmik-start" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "the program did not keep running (status $status)"; exit 1; }
cmp -s "$home/Толмик/wopros2.txt" "$prefix/share/tolmik/wopros2.txt" || { echo "no sample bank in the teacher's folder"; exit 1; }
# A bank the teacher already has is never overwritten.
echo "свой" > "$home/Толмик/wopros2.txt"
HOME=$home QT_QPA_PLATFORM=offscreen timeout 1 "$prefix/bin/tolmik-start" >/dev/null 2>&1 || true
[ "$(cat "$home/Толмик/wopros2.txt")" = "свой" ] || { echo "the teacher's bank was overwritten"; exit 1; }
echo "install: ok"
