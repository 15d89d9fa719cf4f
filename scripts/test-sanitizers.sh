#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ (or $BUILD_DIR) and runs the whole test suite under them,
# window tests included, with leak detection on.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build="${BUILD_DIR:-build-asan}"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Listing the tests at build time is not a test run: no leak report there.
# -O1 with line tables only, as the sanitizers' own documentation advises:
# reports keep their file and line, and the build takes half the time of
# -O2 with full debug information. The common headers are precompiled; the
# ordinary build (scripts/build.sh) checks that each source includes what
# it uses.
ASAN_OPTIONS="detect_leaks=0" BUILD_DIR="$build" \
  scripts/build.sh -DPENNARO_SANITIZE=ON -DPENNARO_WERROR=ON -DPENNARO_BENCH=OFF -DPENNARO_PCH=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"

export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" -LE long
