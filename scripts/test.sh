#!/usr/bin/env bash
# Installs what is needed, checks the formatting, builds with warnings as errors, runs every test
# and checks the package.
# Exits non-zero on any failure. ZELK_SANITIZE=1 also runs the tests under ASan/UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Formatting first: an unformatted source or a trailing blank fails before anything is built.
bash scripts/check_style.sh
# Widget tests and test discovery at build time need no display.
export QT_QPA_PLATFORM=offscreen
bash scripts/build.sh ci
ctest --test-dir build/ci --output-on-failure -j "${ZELK_JOBS:-$(nproc)}"
# The Debian package of the tested programs, installed into a temporary root and checked.
bash scripts/package.sh ci
if [ "${ZELK_SANITIZE:-0}" = "1" ]; then
    bash scripts/build.sh asan
    ctest --test-dir build/asan --output-on-failure -j "${ZELK_JOBS:-$(nproc)}"
fi
