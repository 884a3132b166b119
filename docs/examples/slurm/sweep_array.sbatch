#!/bin/bash
# One task of a large zelk-cli batch on a Slurm job array. Every task takes one slice of the
# JSON lines (the lines are stateless: each case carries all it needs), calculates it on the
# cores Slurm granted and writes its results beside the others; merge_results.sh puts the
# slices back together in input order.
#
#   sbatch --array=0-99 sweep_array.sbatch cases.jsonl results/
#   bash merge_results.sh cases.jsonl results/ > results.jsonl   # after the array has ended
#
#SBATCH --job-name=zelk-sweep
#SBATCH --cpus-per-task=8
#SBATCH --mem-per-cpu=200M
#SBATCH --time=01:00:00
#SBATCH --output=zelk-sweep-%A_%a.log
set -euo pipefail

cases=${1:?usage: sbatch --array=0-N sweep_array.sbatch CASES.jsonl OUTPUT_DIR}
out=${2:?usage: sbatch --array=0-N sweep_array.sbatch CASES.jsonl OUTPUT_DIR}
zelk_cli=${ZELK_CLI:-zelk-cli}
task=${SLURM_ARRAY_TASK_ID:?run it as a Slurm job array (sbatch --array=0-N)}
tasks=${SLURM_ARRAY_TASK_COUNT:?run it as a Slurm job array (sbatch --array=0-N)}
first_task=${SLURM_ARRAY_TASK_MIN:-0}

# Slice i of n: lines i*per+1 to (i+1)*per, the last slice shorter.
lines=$(wc -l < "$cases")
per=$(( (lines + tasks - 1) / tasks ))
index=$(( task - first_task ))
first=$(( index * per + 1 ))
last=$(( first + per - 1 ))
mkdir -p "$out"
part=$(printf '%s/part-%06d.jsonl' "$out" "$index")

# Written under another name and renamed once complete, so that a task cut short (time limit,
# node failure) leaves no part that looks finished; run the task again to redo it.
status=0
sed -n "${first},${last}p" "$cases" |
    "$zelk_cli" calculate --cases - --scalars --jobs "${SLURM_CPUS_PER_TASK:-1}" \
        > "$part.partial" || status=$?
# Status 3: some case was refused; its line holds the error and the batch went on.
if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
    echo "zelk-sweep task $task: zelk-cli ended with status $status" >&2
    exit "$status"
fi
mv "$part.partial" "$part"
