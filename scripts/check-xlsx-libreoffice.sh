#!/usr/bin/env bash
# A manual check that a real spreadsheet reads the year overview's XLSX as the
# program meant it: LibreOffice (headless, Polish settings) converts the
# sheet back to CSV as its cells are shown, and every figure must be the one
# the program's own CSV has, shown as money ("7 828,13 zł") or as a
# percentage ("91,0%").
#
#   scripts/check-xlsx-libreoffice.sh [LEDGER [YEAR]]
#
# Without a ledger, a demonstration ledger is made in a temporary folder.
# Needs a build (scripts/build.sh or the README's commands), soffice
# (Debian: libreoffice-calc-nogui) and python3.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${BUILD_DIR:-build}/bin/pennaro
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 2; }
command -v soffice >/dev/null || { echo "soffice is missing (apt-get install libreoffice-calc-nogui)" >&2; exit 2; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
ledger=${1:-}
year=${2:-$(date +%Y)}
if [ -z "$ledger" ]; then
  ledger=$folder/demo.dat
  QT_QPA_PLATFORM=offscreen "$program" "$ledger" --demo --screenshot "$folder/demo.png" >/dev/null
fi
QT_QPA_PLATFORM=offscreen "$program" "$ledger" --overview "$year" --csv "$folder/program.csv" \
  --xlsx "$folder/przeglad.xlsx" >/dev/null
# Under Polish settings, as the users run it: field separator ";", text in
# quotes, UTF-8, from the first line, Polish (1045) number settings, the
# cells as they are shown.
HOME="$folder" LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 soffice --headless --norestore \
  --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76,1,,1045,false,true,true' \
  --outdir "$folder" "$folder/przeglad.xlsx" >/dev/null
python3 - "$folder/program.csv" "$folder/przeglad.csv" <<'PY'
import csv, re, sys
def rows(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(f, delimiter=";"))
program, calc = rows(sys.argv[1]), rows(sys.argv[2])
def shown(text):
    # "12 345,67 zł" and "91,5%" as the program's CSV writes the figure.
    return re.sub(r"[\s\u00a0\u202f]|zł|%", "", text)
problems = []
if len(program) != len(calc):
    problems.append(f"{len(program)} rows in the CSV, {len(calc)} in the spreadsheet")
for r, (a, b) in enumerate(zip(program, calc), start=1):
    b = b + [""] * (len(a) - len(b))
    for c, (x, y) in enumerate(zip(a, b)):
        got = y if r == 1 or c == 0 else shown(y)
        if x != got:
            problems.append(f"row {r} column {c + 1}: CSV {x!r}, spreadsheet {y!r}")
        elif r > 1 and c > 0 and x and not re.search(r"zł|%", y) and c != 6:
            problems.append(f"row {r} column {c + 1}: {y!r} is not shown as money or a percentage")
for p in problems[:20]:
    print(p)
cells = sum(len(r) for r in program)
print(f"{cells} cells compared, {len(problems)} differences")
sys.exit(1 if problems else 0)
PY
