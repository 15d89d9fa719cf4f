#!/usr/bin/env bash
# Installs the build and test dependencies from Debian's packages, and the
# Polish locale the tests also run under, once.
set -euo pipefail
packages=(qt6-base-dev libsqlite3-dev cmake ninja-build g++ clang libclang-rt-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2 locales
          sqlite3 abigail-tools strace qt6-translations-l10n libxlsxwriter-dev unzip poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The people this program is for run it under pl_PL.UTF-8, whose decimal
# comma reaches the C library's number conversions.
if ! locale -a 2>/dev/null | grep -qix 'pl_PL\.utf-\?8'; then
  $sudo sed -i 's/^# *\(pl_PL\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^pl_PL\.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
