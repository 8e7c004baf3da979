#!/usr/bin/env bash
# Every C++ source of the project as the project's .clang-format lays it out.
#
#     bash tests/format_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -t sources < <(find app assets bench fuzz platform program results testing tests title \
    -name '*.cpp' -o -name '*.h' | sort)
wrong=()
# What clang-format would write, against the file as it is (its own
# --dry-run takes a Cyrillic namespace name for a change it would make).
for f in "${sources[@]}"; do
    clang-format "$f" | cmp -s - "$f" || wrong+=("$f")
done
if [ ${#wrong[@]} -gt 0 ]; then
    echo "not formatted (clang-format -i ${wrong[*]}):"
    printf '  %s\n' "${wrong[@]}"
    exit 1
fi
echo "format: ${#sources[@]} sources as .clang-format lays them out"
