#!/bin/sh
# Runs a test executable with its arguments as an ordinary user. Run as root,
# it drops to nobody, from a copy of the executable that nobody may read.
set -eu
[ "$(id -u)" -ne 0 ] && exec "$@"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
cp "$1" "$dir/test"
shift
cd "$dir"
setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$dir" "$dir/test" "$@"
