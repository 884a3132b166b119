#!/usr/bin/env bash
# End-to-end checks of the design file commands of zelk-cli: exit statuses, one-line messages,
# and that converting a design changes none of its results.
#   file_commands_test.sh ZELK_CLI DATA_DIR
set -uo pipefail
cli="$1"
data="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS PATTERN -- ARGS...: runs the program, checks its exit status and that its
# output (stdout and stderr together) matches the pattern.
expect() {
    local status="$1" pattern="$2"
    shift 3
    local output actual
    output="$("$cli" "$@" 2>&1)"
    actual=$?
    if [ "$actual" -ne "$status" ] || ! grep -Eq -- "$pattern" <<<"$output"; then
        echo "FAIL: zelk-cli $* -> status $actual (want $status), output:"
        sed 's/^/    /' <<<"$output" | head -20
        failures=$((failures + 1))
    fi
}

# expect_one_line ARGS...: the command fails with status 2 (or $want) and says why in one line.
expect_one_line() {
    local output actual want="${want:-2}"
    output="$("$cli" "$@" 2>&1)"
    actual=$?
    if [ "$actual" -ne "$want" ] || [ "$(wc -l <<<"$output")" -ne 1 ] || [ -z "$output" ]; then
        echo "FAIL: zelk-cli $* -> status $actual (want $want and one line), output:"
        sed 's/^/    /' <<<"$output" | head -20
        failures=$((failures + 1))
    fi
}

# same FILE TEXT: the file holds exactly the text.
same() {
    if [ "$(cat "$1" 2>/dev/null)" != "$2" ]; then
        echo "FAIL: $1 changed: $(head -c 80 "$1" 2>/dev/null)"
        failures=$((failures + 1))
    fi
}

keyed="$data/design/oilfield.zlk"
legacy="$data/legacy/legacy-full.zlk"
card="$data/dyn/counted-100.dyn"
tabbed="$data/dyn/tabbed-100.txt"
printf 'just some text\n' >"$work/text.zlk"
head -c 300 "$legacy" >"$work/cut.zlk"

expect 0 'PPRL|Peak' -- calculate "$keyed"
expect 0 '"PPRL"' -- calculate "$keyed" --json
expect 0 '"PPRL"' -- calculate "$legacy" --json
expect 3 'unit type' -- calculate "$data/legacy/legacy-unittype7.zlk"
expect_one_line calculate "$work/missing.zlk"
expect_one_line calculate "$work/text.zlk"
expect_one_line calculate "$work"

expect 0 'wrote' -- convert "$legacy" "$work/converted.zlk"
expect 0 '' -- convert "$keyed" "$work/keyed-again.zlk"
head -1 "$work/converted.zlk" | grep -q '^Version:Zelk3\.' || {
    echo "FAIL: converted file has no version line"
    failures=$((failures + 1))
}
# The same design gives the same results in either format.
for pair in "$legacy:$work/converted.zlk" "$keyed:$work/keyed-again.zlk"; do
    a="$("$cli" calculate "${pair%%:*}" --json 2>&1)"
    b="$("$cli" calculate "${pair##*:}" --json 2>&1)"
    if [ "$a" != "$b" ]; then
        echo "FAIL: results differ after convert of ${pair%%:*}"
        failures=$((failures + 1))
    fi
done
expect_one_line convert "$work/missing.zlk" "$work/out.zlk"
want=4 expect_one_line convert "$legacy" "$work/no/such/folder/out.zlk"

# Outputs that cannot be written: the old file stays as it was, nothing is left beside it.
mkdir "$work/out"
printf 'old design\n' >"$work/out/locked.zlk"
chmod 444 "$work/out/locked.zlk"
want=4 expect_one_line convert "$legacy" "$work/out/locked.zlk"
expect 4 'read-only' -- convert "$legacy" "$work/out/locked.zlk"
same "$work/out/locked.zlk" "old design"
want=4 expect_one_line convert "$legacy" "$work/out"
want=4 expect_one_line convert "$legacy" /dev/full
printf 'old design\n' >"$work/out/full.zlk"
# A file size limit makes the write fail part way (EFBIG), as a full disk would.
output="$( (trap '' XFSZ; ulimit -f 1; "$cli" convert "$legacy" "$work/out/full.zlk") 2>&1)"
status=$?
if [ "$status" -ne 4 ] || ! grep -q 'cannot save.*full.zlk' <<<"$output"; then
    echo "FAIL: convert with a write failing part way -> status $status: $output"
    failures=$((failures + 1))
fi
same "$work/out/full.zlk" "old design"
if [ "$(ls -A "$work/out" | sort | tr '\n' ' ')" != "full.zlk locked.zlk " ]; then
    echo "FAIL: files left behind: $(ls -A "$work/out")"
    failures=$((failures + 1))
fi
# Through a symbolic link: the file it names gets the design, the link stays.
printf 'old design\n' >"$work/out/real.zlk"
ln -s real.zlk "$work/out/link.zlk"
expect 0 'wrote' -- convert "$legacy" "$work/out/link.zlk"
if [ ! -L "$work/out/link.zlk" ] || ! head -1 "$work/out/real.zlk" | grep -q '^Version:Zelk3\.'; then
    echo "FAIL: converting through a link did not write the file it names"
    failures=$((failures + 1))
fi

expect 0 'Peak Load.*' -- compare "$keyed" "$card"
expect 0 'SV Load' -- compare "$keyed" "$tabbed"
expect 0 '"PeakLoad":\{"difference"' -- compare "$keyed" "$card" --json
expect 0 '"ImportedTVLoad":7200' -- compare "$keyed" "$card" --json
expect_one_line compare "$keyed" "$work/missing.dyn"
expect_one_line compare "$keyed" "$work/text.zlk"
expect_one_line compare "$work/text.zlk" "$card"
expect 3 'unit type' -- compare "$data/legacy/legacy-unittype7.zlk" "$card"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all design file command checks passed"
