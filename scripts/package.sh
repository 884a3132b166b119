#!/usr/bin/env bash
# Builds the Debian package from a built configuration (default: ci, the one the tests ran on),
# installs it into a temporary root and checks what an installation holds:
#   - the tree: every file in its place and nothing else, the same as `cmake --install` gives;
#   - desktop-file-validate, appstreamcli and lintian (errors fail) on the installed files;
#   - the file types: design files by name and by their first bytes, card files by name;
#   - the installed zelk-cli calculates the default design and writes a report from outside
#     the build folder; the installed zelk starts on the offscreen platform and finds its user
#     guide and translations (zelk --self-test).
# The package is left in build/package/. Usage: scripts/package.sh [config]
set -euo pipefail
cd "$(dirname "$0")/.."

config="${1:-ci}"
build="build/$config"
out="$PWD/build/package"
[ -f "$build/CPackConfig.cmake" ] || { echo "package.sh: build $build first (scripts/build.sh $config)" >&2; exit 1; }

passes=0
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() {
    echo "ok: $*"
    passes=$((passes + 1))
}

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || { echo "package.sh: no package version in $build/CPackConfig.cmake" >&2; exit 1; }

# --- The package --------------------------------------------------------------------------
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log" >&2; exit 1; }
deb=$(ls "$out"/zelk_"$version"_*.deb)
pass "built $(basename "$deb")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root"
DESTDIR="$work/destdir" cmake --install "$build" --prefix /usr >/dev/null

# --- The tree -------------------------------------------------------------------------------
app=com.brantwick.Zelk
expected=(
    usr/bin/zelk usr/bin/zelk-cli
    usr/share/applications/$app.desktop
    usr/share/metainfo/$app.metainfo.xml
    usr/share/mime/packages/$app.xml
    usr/share/icons/hicolor/scalable/apps/$app.svg
    usr/share/bash-completion/completions/zelk usr/share/bash-completion/completions/zelk-cli
    usr/share/man/man1/zelk.1.gz usr/share/man/man1/zelk-cli.1.gz
    usr/share/doc/zelk/copyright usr/share/doc/zelk/changelog.gz
    usr/share/doc/zelk/user_guide.html usr/share/doc/zelk/user_guide_es.html
)
# The guide's pictures, as the install rules name them.
while read -r picture; do
    expected+=("usr/share/doc/zelk/images/$picture")
done < <(sed -n '/^set(ZELK_GUIDE_PICTURES/,/)/p' packaging/CMakeLists.txt | grep -o '[a-z_]*\.png')
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
done
listing() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort); }
diff <(printf '%s\n' "${expected[@]}" | sort) <(listing "$root") >"$work/tree.diff" &&
    pass "package tree: ${#expected[@]} files, each in its place" ||
    fail "package tree differs from the expected one (< expected, > packaged):
$(cat "$work/tree.diff")"
diff <(listing "$root") <(listing "$work/destdir") >/dev/null &&
    pass "cmake --install (DESTDIR) gives the same files as the package" ||
    fail "cmake --install and the package differ: $(diff <(listing "$root") <(listing "$work/destdir"))"
for size in "${sizes[@]}"; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
    file "$png" | grep -q "PNG image data, $size x $size," || fail "icon $png is not a ${size}x${size} PNG"
done
for program in zelk zelk-cli; do
    [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
    # No path of the source or build folder (both inside the clone) is left in the programs.
    if strings "$root/usr/bin/$program" | grep -qF "$PWD"; then
        fail "usr/bin/$program holds a path of the build machine"
    fi
done
zcat "$root/usr/share/doc/zelk/changelog.gz" | head -1 | grep -q "^zelk ($version)" ||
    fail "packaging/changelog does not start with version $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app.metainfo.xml" ||
    fail "the metainfo has no release $version"
for picture in $(grep -o 'screenshots/[a-z_]*\.png' packaging/$app.metainfo.xml); do
    [ -f "docs/$picture" ] || fail "the metainfo shows $picture, which docs/ does not have"
done

# --- Validators on the installed files ------------------------------------------------------
desktop-file-validate "$root/usr/share/applications/$app.desktop" &&
    pass "desktop-file-validate" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" >"$work/as.log" 2>&1 &&
    pass "appstreamcli validate" || fail "appstreamcli validate: $(cat "$work/as.log")"
appstreamcli validate-tree --no-net "$root" >"$work/astree.log" 2>&1 &&
    pass "appstreamcli validate-tree" || fail "appstreamcli validate-tree: $(cat "$work/astree.log")"
# lintian warns against running as root; the run is read-only on the package.
if lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
    pass "lintian: no errors, $(grep -c '^W:' "$work/lintian.log") warnings"
else
    fail "lintian: $(grep -v 'root privileges' "$work/lintian.log")"
fi
for page in zelk zelk-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] && pass "man $page renders without warnings" || fail "man $page: $warnings"
done

# --- File types -----------------------------------------------------------------------------
mime="$work/mime"
mkdir -p "$mime/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$root/usr/share/mime/packages/$app.xml" "$mime/mime/packages/"
update-mime-database "$mime/mime" >/dev/null 2>&1
samples="$work/samples"
mkdir -p "$samples"
cp tests/data/design/oilfield.zlk "$samples/keyed.zlk"
cp tests/data/design/oilfield.zlk "$samples/keyed-design"
cp tests/data/legacy/legacy-full.zlk "$samples/legacy.zlk"
cp tests/data/legacy/legacy-full.zlk "$samples/legacy-design"
cp tests/data/dyn/counted-100.dyn "$samples/card.dyn"
for sample in keyed.zlk:application/x-zelk-design keyed-design:application/x-zelk-design \
    legacy.zlk:application/x-zelk-legacy-design legacy-design:application/x-zelk-legacy-design \
    card.dyn:application/x-dynamometer-card; do
    name=${sample%%:*}
    want=${sample#*:}
    got=$(XDG_DATA_HOME="$mime" XDG_DATA_DIRS="$mime" gio info -a standard::content-type \
        "$samples/$name" | sed -n 's/.*standard::content-type: //p')
    [ "$got" = "$want" ] && pass "file type of $name: $got" || fail "file type of $name: $got, not $want"
done
grep -q "^MimeType=.*application/x-zelk-design;.*application/x-zelk-legacy-design;.*application/x-dynamometer-card;" \
    "$root/usr/share/applications/$app.desktop" || fail "the launcher does not open all three file types"

# --- The installed programs, away from the build folder ----------------------------------
run="$work/run"
mkdir -p "$run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
repo=$PWD
cd "$run"
[ "$("$root/usr/bin/zelk-cli" --version)" = "zelk-cli $version" ] && pass "zelk-cli --version" ||
    fail "zelk-cli --version: $("$root/usr/bin/zelk-cli" --version 2>&1)"
if "$root/usr/bin/zelk-cli" calculate >calculated.txt 2>&1 &&
    "$repo/$build/bin/zelk-cli" calculate >expected.txt 2>&1 &&
    cmp -s calculated.txt expected.txt && grep -q '320-173-100' calculated.txt; then
    pass "installed zelk-cli calculates the default design as the build does ($(grep 'Min API Unit Rating' calculated.txt | tr -s ' '))"
else
    fail "installed zelk-cli calculate: $(head -5 calculated.txt)"
fi
if "$root/usr/bin/zelk-cli" report --pdf report.pdf >/dev/null 2>&1 && pdffonts report.pdf | grep -q LiberationSans; then
    pass "installed zelk-cli writes the report in Liberation Sans"
else
    fail "installed zelk-cli report: $(pdffonts report.pdf 2>&1 | head -5)"
fi
[ "$("$root/usr/bin/zelk" --version)" = "zelk $version" ] && pass "zelk --version" ||
    fail "zelk --version: $("$root/usr/bin/zelk" --version 2>&1)"
if QT_QPA_PLATFORM=offscreen "$root/usr/bin/zelk" --self-test >self-test.txt 2>self-test.err; then
    pass "installed zelk --self-test on the offscreen platform:"
    sed 's/^/      /' self-test.txt
else
    fail "installed zelk --self-test: $(cat self-test.txt self-test.err)"
fi
# --self-test and the commands leave the user's settings alone.
[ -z "$(find "$HOME" -type f)" ] || fail "the programs wrote into the home folder: $(find "$HOME" -type f)"
cd "$repo"

# --- Completion as bash loads it -----------------------------------------------------------
if bash -c "source /usr/share/bash-completion/bash_completion
    source '$root/usr/share/bash-completion/completions/zelk-cli'
    complete -p zelk-cli && complete -p zelk" >/dev/null 2>&1; then
    pass "bash completion for zelk-cli and zelk"
else
    fail "the installed bash completion does not register zelk-cli and zelk"
fi

echo "package: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
