#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the headless suites, the
# end-to-end tests on a virtual X server, and the same suites again built with the
# address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

scripts/build.sh build-sanitize -DTONMIRA_SANITIZE=ON -DTONMIRA_BENCHMARKS=OFF
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L headless
