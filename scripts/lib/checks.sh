# Checks shared by the installation and package tests (sourced).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run_logged LOG COMMAND...: runs the command with the dynamic loader
# reporting every object it loads (LOG.ld.<pid>); its output goes to LOG.out
# and LOG.err, shown when it fails.
run_logged() {
  local log="$1"
  shift
  if ! LD_DEBUG=files LD_DEBUG_OUTPUT="$log.ld" "$@" >"$log.out" 2>"$log.err"; then
    cat "$log.out" "$log.err" >&2
    fail "exited with an error: $*"
  fi
}

# only_from LOG PREFIX NAME...: every object whose file name starts with one
# of the NAMEs was loaded, and only from under PREFIX.
only_from() {
  local log="$1" prefix="$2"
  shift 2
  local loaded name outside
  loaded=$(cat "$log".ld.* | sed -n 's/.*calling init: //p' | sort -u)
  for name in "$@"; do
    printf '%s\n' "$loaded" | grep -q "/$name" || fail "$name was not loaded"
    outside=$(printf '%s\n' "$loaded" | grep "/$name" | grep -v "^$prefix/" || true)
    [ -z "$outside" ] || fail "loaded from outside $prefix: $outside"
  done
}

# check_png FILE WIDTH HEIGHT: a PNG picture of that size.
check_png() {
  local file="$1" width="$2" height="$3"
  [ -s "$file" ] || fail "no picture: $file"
  [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG: $file"
  [ "$(head -c 16 "$file" | tail -c 4)" = "IHDR" ] || fail "PNG without a header chunk: $file"
  local size
  size=$(od -An -tu1 -j16 -N8 "$file" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$size" = "${width}x${height}" ] || fail "picture is $size, not ${width}x${height}: $file"
}
