#!/usr/bin/env bash
# Installs a build (build/ or the folder given) into a scratch folder inside it, as
# `cmake --install` would, and checks what a desktop needs: every file in its place, and
# the desktop entry, the metainfo and the icons accepted by their validators. Then makes
# the Debian package and checks that it holds the same files, names what the program
# needs to run, and that lintian finds no error and no warning in it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
stage=$PWD/$build/install-check
id=org.tonmira.Tonmira

rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

fail() {
  echo "check-install: $*" >&2
  exit 1
}
expected=(bin/tonmira share/tonmira/tonmira.HLP share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml share/man/man1/tonmira.1.gz share/doc/tonmira/copyright
  share/doc/tonmira/changelog.Debian.gz share/lintian/overrides/tonmira)
while read -r language; do
  [[ $language == \#* || -z $language ]] ||
    expected+=("share/locale/$language/LC_MESSAGES/tonmira.mo" "share/tonmira/$language/tonmira.HLP"
      "share/man/$language/man1/tonmira.1.gz")
done <po/LINGUAS
# The icon's sizes are the window's own, kIconSizes in the program's source.
icon_header=platform/graphics/IconImage.h
read -ra icon_sizes <<<"$(sed -n 's/.*kIconSizes\[\] = {\(.*\)};.*/\1/p' "$icon_header" | tr -d ,)"
[ ${#icon_sizes[@]} -gt 0 ] || fail "no icon sizes (kIconSizes) found in $icon_header"
for size in "${icon_sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
  [ -f "$stage/$file" ] || fail "$file was not installed"
done
# The scale files are the ones the build's tool writes from the key table, each installed
# with the same bytes, and no other.
scales=$(mktemp -d)
trap 'rm -rf "$scales"' EXIT
"$build/bin/make_scales" "$scales"
for file in "$scales"/*; do
  cmp -s "$file" "$stage/share/tonmira/${file##*/}" ||
    fail "the scale file ${file##*/} was not installed as the build writes it"
done
written=$(find "$scales" -type f | wc -l)
installed=$(find "$stage/share/tonmira" -name '*.mid' | wc -l)
[ "$installed" -eq "$written" ] || fail "$installed scale files were installed, not $written"
version=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$stage/bin/tonmira" --version) ||
  fail "the installed program did not run"
[[ $version == "tonmira "[0-9]* ]] || fail "the installed program's --version said \"$version\""

desktop-file-validate "$stage/share/applications/$id.desktop"
# Every language of the catalogues speaks in the desktop entry and the metainfo.
while read -r language; do
  [[ $language == \#* || -z $language ]] && continue
  grep -q "^Comment\[$language\]=" "$stage/share/applications/$id.desktop" ||
    fail "the desktop entry has no $language comment"
  grep -q "<summary xml:lang=\"$language\">" "$stage/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no $language summary"
done <po/LINGUAS
# The tree as a whole: the metainfo, and the desktop entry and icons it points to.
if ! report=$(appstreamcli validate-tree --no-net "$stage" 2>&1); then
  echo "$report" >&2
  fail "appstreamcli refuses the installed tree"
fi

rm -f "$build"/tonmira_*.deb
if ! report=$(cd "$build" && cpack -G DEB 2>&1); then
  echo "$report" >&2
  fail "cpack could not make the Debian package"
fi
deb=$(ls "$build"/tonmira_*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libsdl2 libfluidsynth3 libfreetype6 libfontconfig1 fonts-liberation2 fonts-liberation, lilypond-fonts soundfont-gm; do
  [[ $depends == *$needed* ]] || fail "the package does not depend on $needed: $depends"
done
packaged=$(dpkg-deb --contents "$deb" | grep -v '^d' | awk '{print $6}' | sed 's|^\./usr/||' | sort)
installed=$(cd "$stage" && find . -type f | sed 's|^\./||' | sort)
[ "$packaged" = "$installed" ] || fail "the package's files are not the installed ones"
# lintian says, as root, that it would rather not run as root: only a failure is shown.
if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
  echo "$report" >&2
  fail "lintian finds errors or warnings in $deb"
fi
echo "check-install: the installed tree and $deb are complete and valid"
