#!/usr/bin/env bash
# Holds the ledger libraries of a release build (build/, or $BUILD_DIR) to
# the ABI recorded in abi/: a host program built against this major version
# must keep running with every later build of it. An incompatible change
# (a class that changes its layout, a function that goes away or changes its
# signature) fails, unless the soname is raised (the project's major
# version) and the baseline made again in the same commit:
#
#   scripts/check-abi.sh --update    writes abi/ from the build
#
# Compatible additions pass and are printed. Every header of the ledger is
# installed, so every exported symbol and the types it reaches count, but
# for what abi/suppressions.ini leaves out, each with its reason.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
libraries=(common model collections analysis database)
command -v abidw >/dev/null || { echo "abidw is not installed (scripts/install-deps.sh installs it)"; exit 1; }

soname() {
  readelf -d "$1" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p'
}

if [ "${1:-}" = "--update" ]; then
  mkdir -p abi
  for lib in "${libraries[@]}"; do
    so="$build/bin/libpennaro_$lib.so"
    abidw --no-corpus-path --no-show-locs --out-file "abi/libpennaro_$lib.abi" "$so"
    gzip -9 -n -f "abi/libpennaro_$lib.abi"
    echo "abi/libpennaro_$lib.abi.gz: $(soname "$so")"
  done
  exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
for lib in "${libraries[@]}"; do
  so="$build/bin/libpennaro_$lib.so"
  baseline="abi/libpennaro_$lib.abi.gz"
  [ -f "$baseline" ] || { echo "FAIL: no baseline $baseline (scripts/check-abi.sh --update)"; failed=1; continue; }
  gunzip -c "$baseline" >"$tmp/$lib.abi"
  recorded=$(sed -n "s/.*<abi-corpus [^>]*soname='\([^']*\)'.*/\1/p" "$tmp/$lib.abi" | head -n 1)
  built=$(soname "$so")
  if [ "$recorded" != "$built" ]; then
    echo "FAIL: libpennaro_$lib is $built, the baseline records $recorded: make the baseline again with the new soname (scripts/check-abi.sh --update)"
    failed=1
    continue
  fi
  # Added symbols are the one change a host built earlier cannot notice;
  # abidiff's status is a bit field: 1 error, 2 usage, 4 a change, 8 a
  # change known to be incompatible (a type that changes its size is only
  # "a change"), so any change but an addition fails.
  status=0
  abidiff --suppressions abi/suppressions.ini --no-added-syms "$tmp/$lib.abi" "$so" >"$tmp/$lib.diff" 2>&1 || status=$?
  if (( status & 3 )); then
    cat "$tmp/$lib.diff"
    echo "FAIL: abidiff could not compare libpennaro_$lib (status $status)"
    failed=1
  elif (( status & 12 )); then
    cat "$tmp/$lib.diff"
    echo "FAIL: libpennaro_$lib changed incompatibly under the soname $built: raise the major version in CMakeLists.txt and make the baseline again (scripts/check-abi.sh --update)"
    failed=1
  elif ! abidiff --suppressions abi/suppressions.ini "$tmp/$lib.abi" "$so" >"$tmp/$lib.added" 2>&1; then
    grep -E 'Added|added' "$tmp/$lib.added" | head -n 20
    echo "libpennaro_$lib ($built): compatible additions"
  else
    echo "libpennaro_$lib ($built): as recorded"
  fi
done
exit "$failed"
