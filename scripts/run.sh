#!/usr/bin/env bash
# Installs what is needed, builds, and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
bin="${BUILD_DIR:-build}/bin"
# The main window with the year overview over the user's ledger, from which
# the limits window opens; a ledger without expenses gets several years of
# demonstration data first. Without a display both windows are rendered to
# pictures.
exec "$bin/pennaro" --demo "$@"
