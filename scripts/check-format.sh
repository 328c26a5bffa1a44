#!/usr/bin/env bash
# Checks that every tracked C++ file follows .clang-format, changing nothing:
# each file that does not is named with the first lines it would change.
# Installs clang-format where it is missing.
#   scripts/check-format.sh [FILE...]   (default: every tracked .cpp and .h)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
command -v clang-format >/dev/null || bash scripts/install-deps.sh --format

if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
unformatted=()
for file in "${files[@]}"; do
    if ! said=$(clang-format --dry-run -Werror "$file" 2>&1); then
        unformatted+=("$file")
        printf '%s\n' "$said" | sed -n 1,6p
    fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not formatted as .clang-format says (${#unformatted[@]} of ${#files[@]} files):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "All ${#files[@]} C++ files follow .clang-format"
