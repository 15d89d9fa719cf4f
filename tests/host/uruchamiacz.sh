#!/usr/bin/env bash
# The launcher as a user runs it: a demonstration ledger rendered to a picture,
# database errors reported with a non-zero exit, wrong options refused, and
# the options that work on a ledger without the window.
set -u
pennaro="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The file's contents are read back with SQLite's shell; a check that cannot
# read them must not pass in silence.
command -v sqlite3 >/dev/null || fail "sqlite3 is not installed (scripts/install-deps.sh installs it)"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$tmp/runtime"

out=$("$pennaro" "$tmp/ksiega.dat" --demo --screenshot "$tmp/okno.png" --size 800x600 2>&1) || fail "demo run exited $?: $out"
[ -s "$tmp/okno.png" ] || fail "no picture written"
printf '%s' "$out" | grep -q "$tmp/okno.png" || fail "picture path not printed: $out"
[ "$(head -c 8 "$tmp/okno.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG"

# A size asked for is the picture's size, also where it is larger than the
# screen (the offscreen screen is 800×800).
"$pennaro" "$tmp/ksiega.dat" --screenshot "$tmp/duze.png" --size 900x650 >/dev/null 2>&1 || fail "a 900x650 picture failed"
[ "$(od -An -tu1 -j16 -N8 "$tmp/duze.png" | tr -s ' ' | sed 's/^ //')" = "0 0 3 132 0 0 2 138" ] ||
  fail "a picture asked as 900x650 is $(od -An -tu1 -j16 -N8 "$tmp/duze.png")"

# The limits window through the module, and the year overview without a window.
out=$("$pennaro" "$tmp/ksiega.dat" --screenshot-ograniczenia "$tmp/limity.png" --size 800x600 2>&1) ||
  fail "limits picture run exited $?: $out"
[ "$(head -c 8 "$tmp/limity.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "limits picture not a PNG"
rok=$(date +%Y)
out=$("$pennaro" "$tmp/ksiega.dat" --przeglad "$rok" --csv "$tmp/przeglad.csv" 2>&1) || fail "--przeglad exited $?: $out"
printf '%s\n' "$out" | grep -q "^Przegląd roku $rok" || fail "no overview table: $out"
printf '%s\n' "$out" | grep -q '^Razem (kategorie z limitem) ' || fail "no totals row: $out"
[ "$(head -c 3 "$tmp/przeglad.csv" | od -An -tx1 | tr -d ' \n')" = "efbbbf" ] || fail "CSV without a BOM"
grep -q 'Kategoria;Limit miesięczny;' "$tmp/przeglad.csv" || fail "CSV header missing"
# The spreadsheet and the pages beside it; a file that cannot be written is
# an error that names it, and leaves no file behind.
out=$("$pennaro" "$tmp/ksiega.dat" --xlsx "$tmp/przeglad.xlsx" --pdf "$tmp/przeglad.pdf" 2>&1) ||
  fail "--xlsx --pdf exited $?: $out"
[ "$(head -c 4 "$tmp/przeglad.xlsx" | od -An -tx1 | tr -d ' \n')" = "504b0304" ] || fail "XLSX not a zip package"
[ "$(head -c 5 "$tmp/przeglad.pdf")" = "%PDF-" ] || fail "PDF not a PDF"
printf '%s\n' "$out" | grep -q "$tmp/przeglad.xlsx" || fail "XLSX path not printed: $out"
out=$("$pennaro" "$tmp/ksiega.dat" --xlsx "$tmp/brak/przeglad.xlsx" 2>&1)
[ $? -eq 1 ] || fail "an XLSX into a missing folder did not exit with 1"
printf '%s\n' "$out" | grep -q "Nie udało się zapisać pliku XLSX" || fail "no reason for the XLSX: $out"
[ ! -e "$tmp/brak" ] || fail "a folder was made for the XLSX"
"$pennaro" "$tmp/ksiega.dat" --przeglad rok >/dev/null 2>&1
[ $? -eq 2 ] || fail "a year that is not a number did not exit with 2"
"$pennaro" "$tmp/brak.dat" --przeglad "$rok" >/dev/null 2>&1
[ $? -eq 1 ] || fail "an overview of a missing ledger did not exit with 1"
[ ! -e "$tmp/brak.dat" ] || fail "an overview of a missing ledger created it"

# Under a tracer the default location gives way to a development file, but a
# ledger named on the command line is still the one opened.
if strace -o /dev/null true 2>/dev/null; then
  # LeakSanitizer, in the sanitizer build, refuses to run under a tracer.
  out=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -o /dev/null "$pennaro" \
    "$tmp/ksiega.dat" --check 2>&1) || fail "--check under a tracer exited $?: $out"
  printf '%s' "$out" | grep -q 'spójny' || fail "--check under a tracer did not check the ledger named: $out"
else
  echo "not run: this machine does not allow tracing (the check of a named ledger under a tracer)"
fi

# A name whose bytes are no UTF-8 text (possible on Linux) cannot reach the
# program unchanged: refused, naming the problem, and no other file made.
mkdir "$tmp/nazwy"
zla="$tmp/nazwy/caf$(printf '\351').dat"
cp "$tmp/ksiega.dat" "$zla"
for tryb in --check "--przeglad $rok" "--screenshot $tmp/nazwy.png"; do
  # shellcheck disable=SC2086
  out=$("$pennaro" "$zla" $tryb 2>&1)
  [ $? -eq 2 ] || fail "a name that is not UTF-8 ($tryb) did not exit with 2: $out"
  printf '%s' "$out" | grep -q 'UTF-8' || fail "the refusal of a name that is not UTF-8 does not say why: $out"
  printf '%s' "$out" | grep -q 'caf\\xe9.dat' || fail "the refusal does not show the name: $out"
done
[ "$(ls "$tmp/nazwy" | wc -l)" -eq 1 ] || fail "a name that is not UTF-8 made another file: $(ls "$tmp/nazwy")"

mkdir "$tmp/folder.dat"
out=$("$pennaro" "$tmp/folder.dat" --screenshot "$tmp/x.png" 2>&1) && fail "a folder in place of the ledger was accepted"
printf '%s' "$out" | grep -q 'BŁĄD !!!' || fail "no error box text: $out"
printf '%s' "$out" | grep -q "$tmp/folder.dat" || fail "the error does not name the file: $out"

"$pennaro" --no-such-option >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown option did not exit with 2"

out=$("$pennaro" --help 2>/dev/null) || fail "--help exited $?"
for o in --default-categories --sample-data --backup --check; do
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

# A second run would write every category again: refused, nothing written.
cp "$ledger" "$tmp/przed.dat"
for o in --default-categories --sample-data; do
  out=$("$pennaro" "$ledger" $o 2>&1)
  [ $? -eq 1 ] || fail "$o on a ledger with categories did not exit with 1: $out"
  printf '%s' "$out" | grep -q 'Baza danych zawiera już kategorie' || fail "$o refusal message: $out"
  [ "$(sqlite3 "$ledger" 'SELECT (SELECT COUNT(*) FROM KategorieWydatkow) || (SELECT COUNT(*) FROM Osoby)')" = 1190 ] ||
    fail "$o wrote into a ledger with categories"
done
"$pennaro" "$tmp/nowa.dat" --default-categories --sample-data >/dev/null 2>&1
[ $? -eq 2 ] || fail "--default-categories with --sample-data did not exit with 2"
[ ! -e "$tmp/nowa.dat" ] || fail "refused options created the ledger"

probki="$tmp/bez okna/probki.dat"
out=$("$pennaro" "$probki" --sample-data 2>"$tmp/err") || fail "--sample-data exited $?: $out $(cat "$tmp/err")"
for line in 'Osoby: 2' 'Wydatki: 21' 'Przychody: 21' 'Kategorie wydatków: 119'; do
  printf '%s\n' "$out" | grep -qx "  $line" || fail "--sample-data did not print '$line': $out"
done
# One savings entry per payable savings category: 19, fewer than the 21 passes.
printf '%s\n' "$out" | grep -qx '  Oszczędności: 19' || fail "--sample-data savings count: $out"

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

# A backup alone reads the ledger without opening it for work: the file
# stays byte for byte as it was.
cp "$ledger" "$tmp/przed.dat"
"$pennaro" "$ledger" --backup "$tmp/kopie/b" >/dev/null 2>&1 || fail "second backup exited $?"
cmp -s "$ledger" "$tmp/przed.dat" || fail "--backup changed the ledger"

# A mistyped ledger is not made into an empty one and backed up.
out=$("$pennaro" "$tmp/literowka.dat" --backup "$tmp/kopie/c" 2>/dev/null)
[ $? -eq 1 ] || fail "a backup of a missing ledger did not exit with 1"
[ "$out" = 'Plik bazy danych nie istnieje, kopia nie została utworzona !!!' ] || fail "missing ledger message: $out"
[ ! -e "$tmp/literowka.dat" ] || fail "a backup created the missing ledger"
[ ! -e "$tmp/kopie/c" ] || fail "a backup of a missing ledger made its folder"

"$pennaro" "$tmp/pusta.dat" --screenshot "$tmp/pusta.png" >/dev/null 2>&1 || fail "opening a new ledger exited $?"
out=$("$pennaro" "$tmp/pusta.dat" --backup "$tmp/kopie" 2>/dev/null)
[ $? -eq 1 ] || fail "a backup of an empty ledger did not exit with 1"
[ "$out" = 'Baza danych jest pusta, kopia nie została utworzona !!!' ] || fail "empty ledger message: $out"

# The check reads through a read-only connection: no byte changes, no journal.
cp "$ledger" "$tmp/przed.dat"
out=$("$pennaro" "$ledger" --check 2>&1) || fail "--check of a sound ledger exited $?: $out"
[ "$out" = 'Plik bazy danych jest spójny.' ] || fail "--check message: $out"
cmp -s "$ledger" "$tmp/przed.dat" || fail "--check changed the ledger"
[ ! -e "$ledger-journal" ] || fail "--check left a journal"

out=$("$pennaro" "$tmp/literowka.dat" --check 2>&1)
[ $? -eq 1 ] || fail "--check of a missing ledger did not exit with 1: $out"
[ "$(printf '%s\n' "$out" | sed -n 1p)" = 'Plik bazy danych nie istnieje !!!' ] || fail "--check missing message: $out"
[ ! -e "$tmp/literowka.dat" ] || fail "--check created the missing ledger"

# Pages in the middle overwritten, as a failing disk might: the check names
# the damage and the backup refuses to copy it.
cp "$ledger" "$tmp/uszkodzona.dat"
head -c 12288 /dev/zero | tr '\0' '\377' | dd of="$tmp/uszkodzona.dat" bs=4096 seek=2 conv=notrunc status=none
cp "$tmp/uszkodzona.dat" "$tmp/przed.dat"
out=$("$pennaro" "$tmp/uszkodzona.dat" --check 2>&1)
[ $? -eq 1 ] || fail "--check of a damaged ledger did not exit with 1: $out"
[ "$(printf '%s\n' "$out" | sed -n 1p)" = 'Plik bazy danych jest uszkodzony !!!' ] || fail "--check damage message: $out"
[ "$(printf '%s\n' "$out" | wc -l)" -gt 1 ] || fail "--check does not say what is damaged: $out"
cmp -s "$tmp/uszkodzona.dat" "$tmp/przed.dat" || fail "--check changed the damaged ledger"
[ ! -e "$tmp/uszkodzona.dat-journal" ] || fail "--check left a journal"
out=$("$pennaro" "$tmp/uszkodzona.dat" --backup "$tmp/kopie/d" 2>/dev/null)
[ $? -eq 1 ] || fail "a backup of a damaged ledger did not exit with 1: $out"
[ "$(printf '%s\n' "$out" | sed -n 1p)" = 'Plik bazy danych jest uszkodzony lub części jego stron nie daje się odczytać (błąd wejścia-wyjścia nośnika), kopia nie została utworzona !!!' ] ||
  fail "damaged ledger backup message: $out"
[ -z "$(ls -A "$tmp/kopie/d")" ] || fail "a damaged ledger was copied: $(ls -A "$tmp/kopie/d")"

# Out of memory while the ledger loads: a Polish message, not the C++ or
# SQLite text. A 250 MB comment, read by SQLite and then held as UTF-16,
# needs far more than the limit leaves once the program runs; address-space
# limits do not work under the sanitizers.
if [ -z "${ASAN_OPTIONS:-}" ] && ! ldd "$pennaro" | grep -q libasan; then
  duza="$tmp/duza.dat"
  "$pennaro" "$duza" --default-categories >/dev/null 2>&1 || fail "--default-categories for the large ledger"
  sqlite3 "$duza" "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz)
                   VALUES (1, 1, 1, '2020-01-01 10:00', 1, printf('%.*c', 250000000, 'x'))"
  out=$(ulimit -v 600000; "$pennaro" "$duza" --default-categories 2>&1)
  [ $? -eq 1 ] || fail "running out of memory did not exit with 1: $out"
  printf '%s' "$out" | grep -q 'Zabrakło pamięci operacyjnej' || fail "no out-of-memory message: $out"
  printf '%s' "$out" | grep -Eq 'bad_alloc|out of memory' && fail "a raw out-of-memory text: $out"
  rm -f "$duza"
fi

out=$("$pennaro" "$tmp/folder.dat" --default-categories 2>&1)
[ $? -eq 1 ] || fail "--default-categories on a folder did not exit with 1"
printf '%s' "$out" | grep -q 'BŁĄD !!!' || fail "no error text: $out"

"$pennaro" "$ledger" --backup >/dev/null 2>&1
[ $? -eq 2 ] || fail "--backup without a folder did not exit with 2"
"$pennaro" "$ledger" --sample-data --screenshot "$tmp/y.png" >/dev/null 2>&1
[ $? -eq 2 ] || fail "--sample-data with --screenshot did not exit with 2"
[ ! -e "$tmp/ograniczenia.png" ] || fail "an option without the window rendered it"
# Two launchers writing defaults into one new ledger at once: the file
# decides inside the write transaction, so one writes and the other refuses.
for i in 1 2 3; do
  rownolegla="$tmp/rownolegle$i.dat"
  "$pennaro" "$rownolegla" --check >/dev/null 2>&1
  "$pennaro" "$rownolegla" --default-categories >"$tmp/a$i" 2>&1 &
  "$pennaro" "$rownolegla" --sample-data >"$tmp/b$i" 2>&1
  wait
  odmowy=$(cat "$tmp/a$i" "$tmp/b$i" | grep -c 'zawiera już kategorie')
  [ "$odmowy" -eq 1 ] || fail "two launchers at once: $odmowy refusals: $(cat "$tmp/a$i" "$tmp/b$i")"
  wiersze=$(sqlite3 "$rownolegla" 'SELECT count(*) FROM KategorieWydatkow')
  [ "$wiersze" -eq 119 ] || fail "two launchers at once wrote $wiersze expense categories"
done

# A bank statement imported: a trial writes nothing, the import adds every
# operation once, the same file again adds nothing, a bad file changes
# nothing, and two imports at once write each operation once.
wyciagi="$(cd "$(dirname "$0")/../statements/dane" && pwd)"
import="$tmp/import.dat"
"$pennaro" "$import" --sample-data >/dev/null 2>&1 || fail "--sample-data for the import failed"
cp "$import" "$tmp/import-przed.dat"
dodane='Zaimportowano: 5 wydatków (1 285,65 zł), 3 przychody (5 747,77 zł); pominięto 0 zaimportowanych wcześniej'
out=$("$pennaro" "$import" --import "$wyciagi/mt940_tylda.sta" --dry-run 2>&1) || fail "--dry-run exited $?: $out"
printf '%s' "$out" | grep -qF "$dodane" || fail "--dry-run said: $out"
cmp -s "$import" "$tmp/import-przed.dat" || fail "--dry-run changed the ledger"
out=$("$pennaro" "$import" --import "$wyciagi/mt940_tylda.sta" 2>&1) || fail "--import exited $?: $out"
printf '%s' "$out" | grep -qF "$dodane" || fail "--import said: $out"
out=$("$pennaro" "$import" --import "$wyciagi/mt940_tylda.sta" 2>&1) || fail "a second --import exited $?: $out"
printf '%s' "$out" | grep -qF 'Zaimportowano: 0 wydatków (0,00 zł), 0 przychodów (0,00 zł); pominięto 8 zaimportowanych' ||
  fail "a second --import said: $out"
cp "$import" "$tmp/import-po.dat"
printf ':20:A\r\n:25:PL1\r\n:61:2612011201D4x,00NTRF\r\n-\r\n' >"$tmp/zly.sta"
out=$("$pennaro" "$import" --import "$tmp/zly.sta" 2>&1)
[ $? -eq 1 ] || fail "a bad statement did not exit with 1: $out"
printf '%s' "$out" | grep -qF 'Plik „zly.sta”, wiersz 3, pole „:61:”' || fail "a bad statement said: $out"
cmp -s "$import" "$tmp/import-po.dat" || fail "a bad statement changed the ledger"
"$pennaro" "$tmp/brak.dat" --import "$wyciagi/mt940_tylda.sta" >/dev/null 2>&1 && fail "--import into a missing ledger"
[ ! -e "$tmp/brak.dat" ] || fail "--import into a missing ledger created it"
for i in 1 2 3; do
  rownolegly="$tmp/import$i.dat"
  cp "$tmp/import-przed.dat" "$rownolegly"
  "$pennaro" "$rownolegly" --import "$wyciagi/mt940_tylda.sta" >"$tmp/i$i" 2>&1 &
  "$pennaro" "$rownolegly" --import "$wyciagi/mt940_tylda.sta" >"$tmp/j$i" 2>&1
  wait
  [ "$(sqlite3 "$rownolegly" 'SELECT count(*) FROM ImportOperacji')" -eq 8 ] ||
    fail "two imports at once: $(cat "$tmp/i$i" "$tmp/j$i")"
  [ "$(sqlite3 "$rownolegly" 'SELECT count(*) FROM ImportRachunki')" -eq 1 ] ||
    fail "two imports at once linked the account twice"
  grep -qF "$dodane" "$tmp/i$i" "$tmp/j$i" || fail "two imports at once: neither added: $(cat "$tmp/i$i" "$tmp/j$i")"
done

# A ledger on a read-only medium is looked at, not refused: the overview and
# a trial import read it and say that saving is off; what would write is
# refused; the medium keeps every byte.
if unshare -m true 2>/dev/null; then
  mkdir "$tmp/dvd"
  cat >"$tmp/dvd.sh" <<SKRYPT
set -u
mount --make-rprivate / && mount -t tmpfs -o size=4m tmpfs "$tmp/dvd" || exit 77
cp "$tmp/ksiega.dat" "$tmp/dvd/ksiega.dat" && mount -o remount,ro "$tmp/dvd" || exit 77
"$pennaro" "$tmp/dvd/ksiega.dat" --przeglad "$rok" >"$tmp/dvd-przeglad" 2>&1 || exit 1
"$pennaro" "$tmp/dvd/ksiega.dat" --default-categories >"$tmp/dvd-domyslne" 2>&1 && exit 2
cmp -s "$tmp/ksiega.dat" "$tmp/dvd/ksiega.dat" || exit 3
[ "\$(ls "$tmp/dvd")" = ksiega.dat ] || exit 4
exit 0
SKRYPT
  unshare -m bash "$tmp/dvd.sh"
  case $? in
  0)
    grep -q "^Przegląd roku $rok" "$tmp/dvd-przeglad" || fail "no overview of a ledger on a read-only medium: $(cat "$tmp/dvd-przeglad")"
    grep -qF 'otwarty tylko do odczytu (nośnik, na którym się znajduje, jest tylko do odczytu)' "$tmp/dvd-przeglad" ||
      fail "the overview of a ledger on a read-only medium does not say saving is off: $(cat "$tmp/dvd-przeglad")"
    grep -qF 'tylko-do-odczytu' "$tmp/dvd-domyslne" || fail "--default-categories on a read-only medium said: $(cat "$tmp/dvd-domyslne")"
    ;;
  77) echo "not run: this machine does not let a process mount (the ledger on a read-only medium)" ;;
  1) fail "--przeglad of a ledger on a read-only medium failed: $(cat "$tmp/dvd-przeglad")" ;;
  2) fail "--default-categories on a read-only medium succeeded" ;;
  *) fail "the ledger on a read-only medium was changed or got files beside it" ;;
  esac
else
  echo "not run: this machine does not allow namespaces (the ledger on a read-only medium)"
fi

# ISO-8859-2 cannot be told from windows-1250 by its bytes: read as the
# user says ("ą" is 0xB1 there and "±" in windows-1250).
iconv -f WINDOWS-1250 -t ISO-8859-2 "$wyciagi/mt940_tylda.sta" >"$tmp/iso.sta" || fail "iconv could not write ISO-8859-2"
cp "$tmp/import-przed.dat" "$tmp/iso.dat"
out=$("$pennaro" "$tmp/iso.dat" --import "$tmp/iso.sta" --encoding iso-8859-2 2>&1) || fail "--encoding iso-8859-2 exited $?: $out"
sqlite3 "$tmp/iso.dat" "SELECT Komentarz FROM Wydatki" | grep -qF 'zbiórkę szkolną' ||
  fail "an ISO-8859-2 statement was not read as such: $(sqlite3 "$tmp/iso.dat" 'SELECT Komentarz FROM Wydatki')"
"$pennaro" "$tmp/iso.dat" --import "$tmp/iso.sta" --encoding koi8-r >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown --encoding did not exit with 2"

# The register rendered without a display.
out=$("$pennaro" "$tmp/ksiega.dat" --screenshot-register "$tmp/rejestr.png" --size 800x600 2>&1) ||
  fail "--screenshot-register exited $?: $out"
[ "$(head -c 8 "$tmp/rejestr.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "register picture not a PNG"

echo "launcher checks passed"
