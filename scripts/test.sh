#!/usr/bin/env bash
# Checks that includes follow the layers, installs what is missing, builds, and runs
# every test: the headless suites, the stress test, the install check (the installed
# tree and the Debian package), the end-to-end tests on a virtual X server, the same
# suites and the end-to-end tests that meet a sound server again built with the address
# and undefined-behaviour sanitizers, each fuzz target for 20 seconds, and the media
# suites under the thread sanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-layers.sh
scripts/install-deps.sh
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs" -L headless
ctest --test-dir build --output-on-failure -L stress
scripts/check-install.sh build
# Each end-to-end test starts its own X server and program and waits for what they do;
# each runs once.
ctest --test-dir build --output-on-failure -j 4 -L e2e

scripts/build.sh build-sanitize -DTONMIRA_SANITIZE=ON -DTONMIRA_BENCHMARKS=OFF
# The stress test runs here too, for the leak checker.
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L 'headless|stress'
# The end-to-end tests that meet a real sound server (a private PulseAudio), so the leak
# checker watches the program through a whole session with it.
ctest --test-dir build-sanitize --output-on-failure -j 4 -L e2e \
  -R '^(WholeProgramE2eTest|SdlHostSoundTest\.LostSoundServer)'

scripts/fuzz.sh 20

# The thread sanitizer watches what the window thread and the audio thread share; only
# the sound engine's and the media player's suites are built for it.
cmake -S . -B build-tsan -G Ninja -DTONMIRA_TSAN=ON -DTONMIRA_BENCHMARKS=OFF >/dev/null
ninja -C build-tsan tonmira_audio_tests tonmira_media_tests
ctest --test-dir build-tsan --output-on-failure -j "$jobs" -L media
