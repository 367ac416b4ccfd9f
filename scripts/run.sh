#!/usr/bin/env bash
# Installs what is missing, builds the program and the data files it opens (not the tests
# or benchmarks, so a first start builds in seconds), and starts Tonmira from the folder
# that holds its data files, since it opens them by bare name.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
ninja -C build tonmira
cd build/bin
exec ./tonmira "$@"
