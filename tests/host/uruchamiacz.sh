#!/usr/bin/env bash
# The launcher as a user runs it: a demonstration ledger rendered to a picture,
# database errors reported with a non-zero exit, wrong options refused.
set -u
pennaro="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"

out=$("$pennaro" "$tmp/ksiega.dat" --demo --screenshot "$tmp/okno.png" --size 800x600 2>&1) || fail "demo run exited $?: $out"
[ -s "$tmp/okno.png" ] || fail "no picture written"
printf '%s' "$out" | grep -q "$tmp/okno.png" || fail "picture path not printed: $out"
[ "$(head -c 8 "$tmp/okno.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG"

mkdir "$tmp/folder.dat"
out=$("$pennaro" "$tmp/folder.dat" --screenshot "$tmp/x.png" 2>&1) && fail "a folder in place of the ledger was accepted"
printf '%s' "$out" | grep -q 'BŁĄD !!!' || fail "no error box text: $out"
printf '%s' "$out" | grep -q "$tmp/folder.dat" || fail "the error does not name the file: $out"

"$pennaro" --no-such-option >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown option did not exit with 2"
echo "launcher checks passed"
