#!/usr/bin/env bash
# Builds the fuzz programs with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in the sanitizer build (build-sanitizers/, or
# $BUILD_DIR; after scripts/test-sanitizers.sh nothing is left to compile)
# and runs every program at once from its committed
# seeds for $FUZZ_SECONDS of wall time (30 by default), so the stage takes
# that long however many programs there are and they share the cores. Any
# crash, leak or broken check fails the script; the input that did it is
# left in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/lib/sanitizer-build.sh
build="$sanitizer_build_dir"
seconds="${FUZZ_SECONDS:-30}"

configure_sanitizer_build
cmake --build "$build" --parallel "$(nproc)" --target fuzz

# The opening fuzzer writes a file per input; memory is the quickest disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

programs=("$build"/bin/*Fuzz)
echo "== ${#programs[@]} programs side by side for ${seconds} s on $(nproc) cores"
pids=()
# A script stopped early takes the programs it started with it.
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  seeds="fuzz/corpus/$name"
  work="$build/corpus/$name"
  artifacts="$build/artifacts/$name/"
  mkdir -p "$work" "$artifacts"
  "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$work" "$seeds" >"$build/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!programs[@]}"; do
  name="$(basename "${programs[$i]}")"
  log="$build/$name.log"
  if wait "${pids[$i]}"; then
    echo "== $name"
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  else
    failed=1
    tail -n 60 "$log"
    echo "== $name FAILED: input in $build/artifacts/$name/"
  fi
done
exit "$failed"
