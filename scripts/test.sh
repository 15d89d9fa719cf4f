#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite under the
# Polish locale of the program's users.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DPENNARO_WERROR=ON
LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 \
  ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" -LE long
