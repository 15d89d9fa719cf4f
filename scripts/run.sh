#!/usr/bin/env bash
# Installs what is needed, builds, and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
bin="${BUILD_DIR:-build}/bin"
# The limits window over the user's ledger; a ledger without expenses gets
# several years of demonstration data first.
exec "$bin/pennaro" --demo "$@"
