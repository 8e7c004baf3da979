#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a teacher's
# computer gets: the program, the menu entry, the icons, the sample bank, the
# default settings, and a menu start that makes the teacher's folder.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/tolmik bin/tolmik-start share/applications/tolmik.desktop \
         share/icons/hicolor/scalable/apps/tolmik.svg share/icons/hicolor/48x48/apps/tolmik.png \
         share/icons/hicolor/256x256/apps/tolmik.png share/tolmik/wopros2.txt etc/xdg/tolmik/tolmik.ini; do
    [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/tolmik.desktop"
grep -q '^Exec=tolmik-start$' "$prefix/share/applications/tolmik.desktop"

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
