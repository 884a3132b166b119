#!/usr/bin/env bash
# Starts the real application under Xvfb, with fresh preferences in English and then in Spanish,
# shows the default design, calculates it (Enter) and writes screenshots of the main window into
# docs/screenshots/, then has the dialog tests write the pictures of the dialogs and report
# previews beside them. Usage: scripts/screenshots.sh [path/to/zelk]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-}
if [ -z "$bin" ]; then
    for candidate in build/release/bin/zelk build/dev/bin/zelk build/ci/bin/zelk; do
        if [ -x "$candidate" ]; then bin=$candidate; break; fi
    done
fi
[ -n "$bin" ] && [ -x "$bin" ] || { echo "zelk not built; run scripts/build.sh release" >&2; exit 1; }
out=docs/screenshots
mkdir -p "$out"

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The main window on a laptop screen and on a desktop one, each less a 40-pixel task bar, in
# English and Spanish, before and after Calculate. The laptop pictures keep their old names
# (the guides and the package show them); the desktop ones carry the screen size.
for screen in 1366x768 1920x1080; do
    width=${screen%x*}
    height=${screen#*x}
    display=:$(( (RANDOM % 400) + 100 ))
    Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    # "Lang" holds the language's four digits as the bytes of an integer (1033 -> 31 30 33 33).
    for lang in en es; do
        case $lang in en) code=33333031 ;; es) code=38353032 ;; esac
        if [ "$screen" = 1366x768 ]; then suffix=$lang; else suffix=${screen}_$lang; fi
        home="$work/$screen-$lang"
        mkdir -p "$home/.config/Brantwick Company"
        printf '[General]\nLang=dword:%s\nAdvertNumber=dword:00000030\n' "$code" \
            > "$home/.config/Brantwick Company/Zelk.conf"
        HOME="$home" XDG_CONFIG_HOME="$home/.config" DISPLAY="$display" "$bin" &
        app=$!
        window=$(DISPLAY="$display" timeout 20 xdotool search --sync --onlyvisible --name "Zelk" | head -1)
        DISPLAY="$display" xdotool windowsize "$window" "$width" $(( height - 40 )) windowmove "$window" 0 0
        sleep 1.5
        if [ "$screen" = 1366x768 ]; then
            DISPLAY="$display" import -window "$window" "$out/main_window_start_$lang.png"
        fi
        DISPLAY="$display" xdotool windowfocus --sync "$window" key Return
        sleep 2.5
        DISPLAY="$display" import -window "$window" "$out/main_window_$suffix.png"
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
        app=""
    done
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
done
# The dialogs are drawn by their own tests on the offscreen platform, with the same fonts.
bindir=$(dirname "$bin")
for t in app_qt_tests calculators_qt_tests; do
    if [ -x "$bindir/$t" ]; then
        ZELK_SCREENSHOT_DIR="$PWD/$out" QT_QPA_PLATFORM=offscreen "$bindir/$t" \
            --gtest_filter='*Screenshot*:UpdateCheckViewTest.NewerVersionOffersTheDownloadLink' >/dev/null
    fi
done
echo "Screenshots written to $out/"
