#!/bin/bash
# Puts the parts a sweep_array.sbatch job array wrote back together, in input order, on the
# standard output; refuses when a part is missing or short, naming it.
#   bash merge_results.sh CASES.jsonl OUTPUT_DIR > results.jsonl
set -euo pipefail

cases=${1:?usage: merge_results.sh CASES.jsonl OUTPUT_DIR}
out=${2:?usage: merge_results.sh CASES.jsonl OUTPUT_DIR}

if compgen -G "$out/part-*.partial" > /dev/null; then
    echo "merge_results: unfinished parts in $out:" $(ls "$out"/part-*.partial) >&2
    exit 1
fi
# The parts' names carry their slice number with leading zeros: the shell lists them in order.
parts=("$out"/part-*.jsonl)
if [ ! -e "${parts[0]}" ]; then
    echo "merge_results: no parts in $out" >&2
    exit 1
fi
expected=$(grep -c . "$cases" || true)
written=$(cat "${parts[@]}" | wc -l)
if [ "$written" -ne "$expected" ]; then
    echo "merge_results: $written result lines for $expected cases; a part is missing or short" >&2
    exit 1
fi
cat "${parts[@]}"
