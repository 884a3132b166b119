#!/usr/bin/env bash
# Starts the real program on a virtual 1366 x 768 screen with fresh preferences, in the language
# given (en or es), and checks that the whole main window lies on the screen after the program
# placed it. Usage: xvfb_fit_check.sh path/to/zelk en|es
set -euo pipefail
bin=$1
lang=${2:-en}
screen_w=1366
screen_h=768
work=$(mktemp -d)
app=""
cleanup() {
    if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# "Lang" holds the language's four digits as the bytes of an integer (1033 -> 31 30 33 33).
case $lang in en) code=33333031 ;; es) code=38353032 ;; *) echo "unknown language $lang" >&2; exit 2 ;; esac
mkdir -p "$work/.config/Brantwick Company"
printf '[General]\nLang=dword:%s\nAdvertNumber=dword:00000030\n' "$code" \
    > "$work/.config/Brantwick Company/Zelk.conf"

HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_RUNTIME_DIR="$work" "$bin" &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Zelk" | head -1)
if [ -z "$window" ]; then
    echo "FAIL: no Zelk window appeared" >&2
    exit 1
fi
check_on_screen() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$1: window $WIDTH x $HEIGHT at $X,$Y on a ${screen_w} x ${screen_h} screen"
    if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt $screen_w ] ||
        [ $((Y + HEIGHT)) -gt $screen_h ]; then
        echo "FAIL: the main window does not lie wholly on the screen" >&2
        exit 1
    fi
}
sleep 1  # let the program finish placing and laying out its window
check_on_screen "placed"
# After Calculate (Enter) the results, and the grid check's warning below them, must not push the
# window past the screen either.
xdotool windowfocus --sync "$window" key Return
sleep 3
check_on_screen "after Calculate"
echo "PASS"
