#!/usr/bin/env bash
# Installs the built tree (build/ or $BUILD_DIR) into a temporary prefix and
# meets the installation as a user and as a host program would:
#  - the installed launcher renders the window to a PNG, loading only
#    installed libraries and the installed module;
#  - a host program outside the tree (tests/install/host) finds the ledger
#    with find_package(Pennaro), opens a ledger, loads the module by file
#    name, resolves its two exports, and the window's help button gives it
#    the installed help page;
#  - the pkg-config file resolves to the installed folders.
# Builds first only what is out of date.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/checks.sh
build="${BUILD_DIR:-build}"
[ -f "$build/CMakeCache.txt" ] || scripts/build.sh -DPENNARO_WERROR=ON
cmake --build "$build" --parallel "$(nproc)" >/dev/null

tmp=$(mktemp -d)
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
libdir=$(cmake -N -LA "$build" | sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p')
[ -n "$libdir" ] || fail "CMAKE_INSTALL_LIBDIR not in $build's cache"

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log"

echo "-- installed files"
for f in bin/pennaro \
         "$libdir/pennaro/QZ.Ograniczenia.so" "$libdir/pennaro/pennaro-ograniczenia.html" \
         "$libdir/pennaro/pennaro-pomoc.css" "$libdir/pennaro/pennaro.html" \
         include/pennaro/TProjektDB.h include/pennaro/EksportyModulu.h \
         "$libdir/cmake/Pennaro/PennaroConfig.cmake" "$libdir/pkgconfig/pennaro.pc" \
         share/applications/pennaro.desktop share/icons/hicolor/scalable/apps/pennaro.svg \
         share/man/man1/pennaro.1.gz share/doc/pennaro/copyright; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
major=$(sed -n 's/^project(Pennaro VERSION \([0-9]*\)\..*/\1/p' CMakeLists.txt)
for lib in common model collections analysis database; do
  so="$prefix/$libdir/libpennaro_$lib.so.$major"
  [ -f "$so" ] || fail "not installed: $libdir/libpennaro_$lib.so.$major"
  soname=$(readelf -d "$so" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
  [ "$soname" = "libpennaro_$lib.so.$major" ] || fail "soname of libpennaro_$lib: '$soname'"
done
# Only relative search paths: the installation can move, and nothing points
# back into the build tree.
while IFS= read -r elf; do
  paths=$(readelf -d "$elf" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  case ":$paths:" in
    *:/*) fail "$elf searches an absolute path: $paths" ;;
  esac
done < <(find "$prefix" -type f \( -name '*.so*' -o -path '*/bin/*' \))

echo "-- installed launcher"
run_logged "$tmp/launcher" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/pennaro" "$tmp/ksiega.dat" --demo --screenshot "$tmp/okno.png" \
  --screenshot-ograniczenia "$tmp/limity.png" --size 900x650
check_png "$tmp/okno.png" 900 650
check_png "$tmp/limity.png" 900 650
only_from "$tmp/launcher" "$prefix" QZ.Ograniczenia.so libpennaro_

echo "-- pkg-config"
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
[ "$(pkg-config --modversion pennaro)" = "$(sed -n 's/^Version: //p' "$prefix/$libdir/pkgconfig/pennaro.pc")" ] ||
  fail "pkg-config does not find pennaro.pc"
[ -f "$(pkg-config --variable=moduledir pennaro)/QZ.Ograniczenia.so" ] || fail "pkg-config's moduledir has no module"
[ -f "$(pkg-config --variable=includedir pennaro)/TProjektDB.h" ] || fail "pkg-config's includedir has no headers"
[ -f "$(pkg-config --variable=libdir pennaro)/libpennaro_database.so" ] || fail "pkg-config's libdir has no link library"

echo "-- host program with find_package(Pennaro)"
cmake -S tests/install/host -B "$tmp/host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" >"$tmp/host-configure.log" || { cat "$tmp/host-configure.log"; fail "host configure"; }
cmake --build "$tmp/host" >"$tmp/host-build.log" || { cat "$tmp/host-build.log"; fail "host build"; }
run_logged "$tmp/host-run" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
  "$tmp/host/host" "$tmp/ksiega.dat"
only_from "$tmp/host-run" "$prefix" QZ.Ograniczenia.so libpennaro_
grep -qx "window: Ogranicz wydatki" "$tmp/host-run.out" || fail "the host saw no limits window: $(cat "$tmp/host-run.out")"
help="file://$prefix/$libdir/pennaro/pennaro-ograniczenia.html"
grep -qxF "help: $help" "$tmp/host-run.out" || fail "help button did not open $help: $(cat "$tmp/host-run.out")"

echo "install test passed"
