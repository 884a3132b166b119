#!/usr/bin/env bash
# Runs each libFuzzer target for a number of seconds, seeded with the folders that
# tests/data/fuzz/corpora.txt names for it. Builds the fuzz configuration first unless
# ZELK_FUZZ_NO_BUILD=1; a build that fails shows its errors and stops.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      (default 60 s each; every target of corpora.txt)
# Corpora, logs and crash files go to fuzz-out/<target>/. Exits non-zero when a fuzzer finds a
# fault or does not run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
manifest=tests/data/fuzz/corpora.txt
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(grep -E '^[a-z_]+ ' "$manifest" | cut -d' ' -f1)
fi

if [ "${ZELK_FUZZ_NO_BUILD:-0}" != "1" ]; then
    mkdir -p fuzz-out
    log=fuzz-out/build.log
    echo "== building the fuzz targets (log: $log)"
    if ! ZELK_JOBS="${ZELK_JOBS:-2}" bash scripts/build.sh fuzz >"$log" 2>&1; then
        echo "the fuzz build failed:" >&2
        # The compiler's and linker's own messages, or the end of the log when there are none.
        if grep -E "error|FAILED|undefined reference" "$log" | head -40 >&2; then
            :
        else
            tail -40 "$log" >&2
        fi
        exit 2
    fi
fi

status=0
for target in "${targets[@]}"; do
    binary="build/fuzz/bin/fuzz_${target}"
    folders="$(grep -E "^${target} " "$manifest" | cut -d' ' -f2- || true)"
    if [ ! -x "$binary" ] || [ -z "$folders" ]; then
        echo "no fuzzer $binary (or no line for it in $manifest)" >&2
        exit 2
    fi
    out="fuzz-out/$target"
    mkdir -p "$out/corpus" "$out/artifacts"
    for dir in $folders; do
        [ -d "$dir" ] && find "$dir" -type f ! -name '*.json' -exec cp -n {} "$out/corpus/" \;
    done
    echo "== $target: ${seconds} s"
    if ! "$binary" "$out/corpus" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=1024 -artifact_prefix="$out/artifacts/" -print_final_stats=1 \
        2>"$out/log.txt"; then
        status=1
        echo "   FAULT found; see $out/log.txt and $out/artifacts/" >&2
        grep -E "^==[0-9]+==|SUMMARY|ERROR" "$out/log.txt" | head -5 >&2 || true
    fi
    grep -E "^stat::number_of_executed_units|^#[0-9]+ +DONE" "$out/log.txt" | tail -2 || true
done
exit $status
