#!/usr/bin/env bash
# The launcher as a user runs it: a demonstration ledger rendered to a picture,
# database errors reported with a non-zero exit, wrong options refused, and
# the options that work on a ledger without the window.
set -u
pennaro="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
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

out=$("$pennaro" --help 2>/dev/null) || fail "--help exited $?"
for o in --default-categories --sample-data --backup; do
  printf '%s' "$out" | grep -q -- "$o" || fail "--help does not describe $o"
done

# Without the window: nothing is rendered, the outcome goes to stdout.
cd "$tmp"
ledger="$tmp/bez okna/ksiega.dat"
out=$("$pennaro" "$ledger" --default-categories 2>"$tmp/err") || fail "--default-categories exited $?: $out $(cat "$tmp/err")"
for line in 'Kategorie wydatków: 119' 'Kategorie przychodów: 35' 'Kategorie oszczędności: 25'; do
  printf '%s\n' "$out" | grep -qx "  $line" || fail "--default-categories did not print '$line': $out"
done
[ ! -e "$tmp/ograniczenia.png" ] || fail "--default-categories rendered the window"

out=$("$pennaro" "$ledger" --sample-data 2>"$tmp/err") || fail "--sample-data exited $?: $out $(cat "$tmp/err")"
for line in 'Osoby: 2' 'Wydatki: 21' 'Przychody: 21' 'Kategorie wydatków: 119'; do
  printf '%s\n' "$out" | grep -qx "  $line" || fail "--sample-data did not print '$line': $out"
done
# Twice the defaults: more payable savings categories than passes, so 21 entries.
printf '%s\n' "$out" | grep -qx '  Oszczędności: 21' || fail "--sample-data savings count: $out"

out=$("$pennaro" "$ledger" --backup "$tmp/kopie/a/" 2>"$tmp/err") || fail "--backup exited $?: $out $(cat "$tmp/err")"
printf '%s' "$out" | grep -q $'\r' && fail "--backup printed a carriage return"
[ "$(printf '%s\n' "$out" | sed -n 1p)" = 'Plik bazy danych został skopiowany !!!' ] || fail "--backup message: $out"
[ "$(printf '%s\n' "$out" | sed -n 2p)" = 'Kopia znajduje się w następującej lokalizacji:' ] || fail "--backup message: $out"
copy=$(printf '%s\n' "$out" | sed -n 3p)
case "$copy" in "$tmp/kopie/a/ksiega "????.??.??" "??.??.dat) ;; *) fail "--backup copy name: $copy" ;; esac
[ "$(head -c 15 "$copy")" = 'SQLite format 3' ] || fail "the copy is not a database: $copy"
[ "$(stat -c %s "$copy")" = "$(stat -c %s "$ledger")" ] || fail "the copy is not as long as the ledger"

out=$("$pennaro" "$ledger" --backup "" 2>/dev/null) || fail "--backup into the data folder exited $?: $out"
printf '%s\n' "$out" | sed -n 3p | grep -q "^$tmp/bez okna/ksiega " || fail "--backup \"\" did not use the data folder: $out"

: >"$tmp/plik"
out=$("$pennaro" "$ledger" --backup "$tmp/plik/kopie" 2>/dev/null)
[ $? -eq 1 ] || fail "a backup folder that cannot be made did not exit with 1"
printf '%s\n' "$out" | grep -q '^Folder, w którym tworzona będzie kopia bazy danych nie istnieje !!!$' || fail "no folder message: $out"

out=$("$pennaro" "$tmp/pusta.dat" --backup "$tmp/kopie" 2>/dev/null)
[ $? -eq 1 ] || fail "a backup of an empty ledger did not exit with 1"
[ "$out" = 'Baza danych jest pusta, kopia nie została utworzona !!!' ] || fail "empty ledger message: $out"

out=$("$pennaro" "$tmp/folder.dat" --default-categories 2>&1)
[ $? -eq 1 ] || fail "--default-categories on a folder did not exit with 1"
printf '%s' "$out" | grep -q 'BŁĄD !!!' || fail "no error text: $out"

"$pennaro" "$ledger" --backup >/dev/null 2>&1
[ $? -eq 2 ] || fail "--backup without a folder did not exit with 2"
"$pennaro" "$ledger" --sample-data --screenshot "$tmp/y.png" >/dev/null 2>&1
[ $? -eq 2 ] || fail "--sample-data with --screenshot did not exit with 2"
[ ! -e "$tmp/ograniczenia.png" ] || fail "an option without the window rendered it"
echo "launcher checks passed"
