#!/bin/bash
# The Slurm job array example run without Slurm: seven array tasks (numbered from 3, as
# --array=3-9 would) each calculate their slice, the merge gives the single run's output byte
# for byte, and a missing part is refused.
#   slurm_array_test.sh ZELK_CLI EXAMPLES_DIR
set -euo pipefail
cli=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 1001 cases (not a multiple of 7) with a blank line and cases the engine refuses.
awk 'BEGIN {
    for (i = 0; i <= 1000; ++i) {
        printf "{\"id\": %d, \"StrokeRate\": %.1f, \"PumpDiameter\": %s}\n", i,
               5 + (i % 300) / 10, (i % 2 ? "1.5" : "1.75")
        if (i == 500) print ""
    }
}' > "$work/cases.jsonl"

status=0
"$cli" calculate --cases "$work/cases.jsonl" --scalars --jobs 1 > "$work/single.jsonl" || status=$?
[ "$status" -eq 3 ] || { echo "expected refused cases (status 3), got $status"; exit 1; }

for task in $(seq 3 9); do
    ZELK_CLI=$cli SLURM_ARRAY_TASK_ID=$task SLURM_ARRAY_TASK_COUNT=7 SLURM_ARRAY_TASK_MIN=3 \
        SLURM_CPUS_PER_TASK=2 bash "$examples/slurm/sweep_array.sbatch" "$work/cases.jsonl" \
        "$work/out" 2> "$work/task.err" || { cat "$work/task.err"; exit 1; }
done
bash "$examples/slurm/merge_results.sh" "$work/cases.jsonl" "$work/out" > "$work/merged.jsonl"
cmp "$work/single.jsonl" "$work/merged.jsonl" || { echo "merged output differs"; exit 1; }

rm "$work/out/part-000004.jsonl"
if bash "$examples/slurm/merge_results.sh" "$work/cases.jsonl" "$work/out" > /dev/null \
    2> "$work/merge.err"; then
    echo "a missing part was not refused"
    exit 1
fi
grep -q "a part is missing or short" "$work/merge.err"
echo "slurm array example: $(wc -l < "$work/merged.jsonl") lines merged in order"
