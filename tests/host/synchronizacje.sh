#!/usr/bin/env bash
# How many times opening a ledger makes the disk flush: a current, unchanged
# ledger is only read, so its opening must not cost the user's disk a flush
# per statement. Usage: synchronizacje.sh PENNARO SHIM
set -u
pennaro="$1"
shim="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
# Under AddressSanitizer the counter is preloaded ahead of its runtime, which
# it would otherwise refuse.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
mkdir "$tmp/ksiega"
ledger="$tmp/ksiega/ksiega.dat"

# A ledger with data, made by the program itself; the demonstration run writes it.
"$pennaro" "$ledger" --demo --screenshot "$tmp/pierwszy.png" >/dev/null 2>&1 || fail "the demonstration run failed"

# Runs the launcher over $1 with the counter preloaded; sets n to the flushes.
count() {
  rm -f "$tmp/licznik"
  LD_PRELOAD="$shim" PENNARO_LICZNIK_FOLDER="$tmp/ksiega" PENNARO_LICZNIK_PLIK="$tmp/licznik" \
    "$pennaro" "$1" --screenshot "$tmp/okno.png" >/dev/null 2>&1 || fail "the opening of $1 failed"
  [ -s "$tmp/licznik" ] || fail "the counting library wrote nothing"
  n=$(awk '{ s += $2 } END { print s }' "$tmp/licznik")
}

before=$(sha256sum "$ledger" | cut -d' ' -f1)
count "$ledger"
after=$(sha256sum "$ledger" | cut -d' ' -f1)
echo "fsync + fdatasync calls on the ledger's folder while opening an unchanged ledger: $n ($(tr '\n' ' ' <"$tmp/licznik"))"
[ "$n" -le 2 ] || fail "an unchanged ledger cost $n flushes to open"
[ "$before" = "$after" ] || fail "opening an unchanged ledger changed its bytes"

# The counter itself counts: a ledger opened for the first time is written.
count "$tmp/ksiega/nowa.dat"
echo "the same for a new ledger: $n"
[ "$n" -ge 1 ] || fail "the counter saw no flush where the opening writes a new ledger"
echo "OK"
