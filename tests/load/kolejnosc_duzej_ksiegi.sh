#!/usr/bin/env bash
# A ledger large enough that SQLite sorts it through temporary files, rows
# written out of date order, most with a comment: the lists loaded must be,
# record for record, what the loading queries with their ORDER BY return.
set -euo pipefail
generator=$1
wczytaj=$2
katalog=$(mktemp -d)
trap 'rm -rf "$katalog"' EXIT
"$generator" --expenses 300000 --incomes 60000 --comments 0.7 --shuffled "$katalog/ksiega.dat" >/dev/null
"$wczytaj" --verify "$katalog/ksiega.dat"
