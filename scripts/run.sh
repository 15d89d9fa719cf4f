#!/usr/bin/env bash
# Installs what is needed, builds, and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
bin="${BUILD_DIR:-build}/bin"
if [ -x "$bin/pennaro" ]; then
  exec "$bin/pennaro" "$@"
fi
echo "Built:"; ls "$bin"
