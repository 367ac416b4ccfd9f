#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tonmira need, skipping
# those already present. Uses sudo when not run as root.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  # msgfmt, which compiles the translations; xgettext and msgmerge for scripts/update-po.sh.
  gettext
  libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev
  fonts-liberation2 fonts-dejavu-core
  # Liberation Sans Narrow, in which a translated name too wide for its disc or field is
  # drawn before it is drawn smaller.
  fonts-liberation
  # LilyPond's Emmentaler, the font the staff is engraved with.
  lilypond-fonts
  # The accessibility bridge's headers; the program opens the libraries themselves only
  # while a screen reader listens.
  libatk1.0-dev libatk-bridge2.0-dev libdbus-1-dev
  libfluidsynth-dev fluid-soundfont-gm timgm6mb-soundfont
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool xauth pulseaudio pulseaudio-utils
  # bench/playback's recorder of the private sound server and listener of the X server's
  # presses, and PipeWire with its PulseAudio front end for its --pipewire figures.
  libpulse-dev libxi-dev pipewire pipewire-pulse wireplumber
  # The screen reader's end-to-end test: a private session bus, the accessibility bus and
  # its registry, and the client library the Orca screen reader uses.
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  # The Orca screen reader's end-to-end suite: Orca and the speech server, whose dummy
  # output module it speaks through in silence.
  orca speech-dispatcher
  # The end-to-end tests under real window managers.
  openbox icewm
  # The install check: the validators of the desktop entry and the metainfo,
  # dpkg-shlibdeps and file, with which cpack finds the Debian package's libraries, and
  # lintian, which checks the package as Debian does.
  desktop-file-utils appstream dpkg-dev file lintian
  # The fuzz targets: clang, and its runtimes for -fsanitize=fuzzer, which clang only
  # recommends.
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
# sudo resets the environment, so the non-interactive setting goes after it, through env.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
