# Shared by check-format.sh and format.sh (sourced).

# Installs Debian's clang-format (14 on Debian 12) when it is missing.
need_clang_format() {
  command -v clang-format >/dev/null && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends clang-format
}

# The tree's own C++ files, NUL-separated: what git tracks, so build folders
# and fuzz inputs stay out.
cpp_files() {
  git ls-files -z -- '*.cpp' '*.h'
}
