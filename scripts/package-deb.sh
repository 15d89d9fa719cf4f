#!/usr/bin/env bash
# Makes the Debian package from the built tree (build/ or $BUILD_DIR) with
# CPack into $BUILD_DIR/deb/, shows it (dpkg-deb --info and --contents) and
# runs lintian on it, failing on any lintian error.
#
# With --install it then installs the package with apt-get (as the machine's
# package, in /usr), runs the installed launcher with --screenshot, checks the
# picture, and removes the package again unless it was installed before.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/checks.sh
install=0
[ "${1:-}" = "--install" ] && install=1

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# dpkg-shlibdeps (dpkg-dev) and file find the package's Depends; lintian checks it.
tools=(dpkg-dev file lintian)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

build="${BUILD_DIR:-build}"
[ -f "$build/CMakeCache.txt" ] || scripts/build.sh -DPENNARO_WERROR=ON
cmake --build "$build" --parallel "$(nproc)" >/dev/null
rm -rf "$build/deb"
cpack --config "$build/CPackConfig.cmake" -B "$build/deb" >"$build/cpack.log" 2>&1 || {
  cat "$build/cpack.log"
  fail "cpack"
}
debs=("$build"/deb/pennaro_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in $build/deb, found: ${debs[*]}"
deb="${debs[0]}"

echo "=== dpkg-deb --info $deb"
dpkg-deb --info "$deb"
echo "=== dpkg-deb --contents $deb"
dpkg-deb --contents "$deb"
echo "=== lintian"
# Errors fail the script; warnings and notes are listed.
lintian --display-info --fail-on error "$deb"
echo "lintian: no errors"

[ "$install" -eq 1 ] || exit 0

echo "=== apt-get install ./$deb"
was_installed=0
dpkg-query -W -f='${Status}' pennaro 2>/dev/null | grep -q "install ok installed" && was_installed=1
tmp=$(mktemp -d)
cleanup() {
  rm -rf "$tmp"
  if [ "$was_installed" -eq 0 ] && dpkg-query -W -f='${Status}' pennaro 2>/dev/null | grep -q "install ok"; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -o DPkg::Lock::Timeout=300 pennaro >/dev/null
  fi
}
trap cleanup EXIT
# apt-get wants a path, not a bare name, to take a file.
case "$deb" in
  /*) path="$deb" ;;
  *) path="./$deb" ;;
esac
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -o DPkg::Lock::Timeout=300 "$path"

launcher=/usr/bin/pennaro
[ -x "$launcher" ] || fail "$launcher not installed"
run_logged "$tmp/launcher" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
  "$launcher" "$tmp/ksiega.dat" --demo --screenshot "$tmp/okno.png" \
  --screenshot-ograniczenia "$tmp/limity.png" --size 964x634
check_png "$tmp/okno.png" 964 634
check_png "$tmp/limity.png" 964 634
only_from "$tmp/launcher" /usr QZ.Ograniczenia.so libpennaro_
grep -qF "$tmp/okno.png" "$tmp/launcher.out" || fail "the launcher did not print the picture's path"
echo "installed package: $launcher rendered $(stat -c %s "$tmp/okno.png") bytes of PNG"
