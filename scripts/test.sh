#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests, stage by stage:
#
#   scripts/test.sh [stage...]
#
#   layers    includes and links follow the layers (scripts/check-layers.sh)
#   headless  the headless suites and the stress test, in build/
#   install   the installed tree and the Debian package (scripts/check-install.sh)
#   e2e       the end-to-end tests on virtual X servers, each once
#   sanitize  the headless suites, the stress test and the end-to-end tests that meet a
#             sound server, built with the address and undefined-behaviour sanitizers
#             in build-sanitize/
#   fuzz      each fuzz target for 20 seconds (scripts/fuzz.sh)
#   tsan      the sound engine's and the media player's suites under the thread
#             sanitizer, in build-tsan/
#
# With no stage it runs them all, in that order; a stage that fails ends the run.
set -euo pipefail
cd "$(dirname "$0")/.."
all=(layers headless install e2e sanitize fuzz tsan)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=("${all[@]}")
for stage in "${stages[@]}"; do
  [[ " ${all[*]} " == *" $stage "* ]] || {
    echo "test: no stage \"$stage\"; the stages are: ${all[*]}" >&2
    exit 2
  }
done
jobs=$(nproc)

stage_layers() {
  scripts/check-layers.sh
}

stage_headless() {
  scripts/build.sh build
  # A parameter that GoogleTest can only dump as bytes makes a name that changes from
  # build to build; its struct needs a PrintTo or the suite a name generator.
  if raw=$(ctest --test-dir build -N | grep -- '-byte object <'); then
    echo "test: these names hold a parameter's raw bytes:" >&2
    echo "$raw" >&2
    return 1
  fi
  ctest --test-dir build --output-on-failure -j "$jobs" -L headless
  ctest --test-dir build --output-on-failure -L stress
}

stage_install() {
  scripts/build.sh build
  scripts/check-install.sh build
}

stage_e2e() {
  scripts/build.sh build
  # Each end-to-end test starts its own X server and program and waits for what they do;
  # each runs once.
  ctest --test-dir build --output-on-failure -j 4 -L e2e
}

stage_sanitize() {
  scripts/build.sh build-sanitize -DTONMIRA_SANITIZE=ON -DTONMIRA_BENCHMARKS=OFF
  # The stress test runs here too, for the leak checker.
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L 'headless|stress'
  # The end-to-end tests that meet a real sound server (a private PulseAudio), so that
  # the leak checker watches the program through a whole session with it (the staff
  # window's too), and through a lost server. Left out:
  # - AccessibilityE2eTest.AScreenReaderWalksWorksAndReadsTheWholeProgram, which plays
  #   a scale only on its way through the window; the session with the server is the
  #   whole-program test's.
  sound_server_tests=(
    WholeProgramE2eTest
    StaffWindowE2eTest
    'SdlHostSoundTest\.LostSoundServer'
    'SoundFaultsE2eTest\.TheSoundServerLost'
  )
  ctest --test-dir build-sanitize --output-on-failure -j 4 -L e2e \
    -R "^($(IFS='|'; echo "${sound_server_tests[*]}"))"
}

stage_fuzz() {
  scripts/fuzz.sh 20
}

stage_tsan() {
  # The thread sanitizer watches what the window thread and the audio thread share; only
  # the sound engine's and the media player's suites are built for it.
  cmake -S . -B build-tsan -G Ninja -DTONMIRA_TSAN=ON -DTONMIRA_BENCHMARKS=OFF >/dev/null
  ninja -C build-tsan tonmira_audio_tests tonmira_media_tests
  ctest --test-dir build-tsan --output-on-failure -j "$jobs" -L media
}

scripts/install-deps.sh
for stage in "${stages[@]}"; do
  echo "test: $stage"
  "stage_$stage"
done
echo "test: passed: ${stages[*]}"
