#!/usr/bin/env bash
# Checks the formatting of the tree: every C++ source as clang-format (the repo's .clang-format,
# clang-format 14) formats it, and no trailing blanks in sources, scripts, build files and
# documents. Lists what fails and exits non-zero. Fix with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${sources[@]}"; then
    echo "check_style: the files above are not formatted (run clang-format -i on them)" >&2
    status=1
fi

# Data keeps its blanks: string-table texts end in blanks that are part of them, and fixtures
# are files as other programs write them.
if git grep -nI '[[:blank:]]$' -- . ':!resources/strings/*.tsv' ':!tests/data/**' \
        ':!docs/examples/**' ':!docs/screenshots/**'; then
    echo "check_style: trailing blanks in the lines above" >&2
    status=1
fi
exit "$status"
