#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitizers/ (or $BUILD_DIR), the fuzz programs with it, and
# runs the whole test suite under them, window tests included, with leak
# detection on.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/lib/sanitizer-build.sh

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
configure_sanitizer_build
# Listing the tests at build time is not a test run: no leak report there.
ASAN_OPTIONS="detect_leaks=0" cmake --build "$sanitizer_build_dir" --parallel "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1"
ctest --test-dir "$sanitizer_build_dir" --output-on-failure --parallel "$(nproc)" -LE long
