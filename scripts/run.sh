#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tonmira from the folder that holds its
# data files, since it opens them by bare name.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
cd build/bin
exec ./tonmira
