#!/usr/bin/env bash
# Gathers every marked text of the program (its sources, the desktop entry and the
# AppStream metainfo) into the template po/tonmira.pot, and merges the template into
# each catalogue po/<language>.po, where a new text then waits untranslated for its
# translator. Run it after marking, changing or removing a text.
#
# With --template FILE it writes the template to FILE and touches nothing in po/: the
# tests compare that with po/tonmira.pot, to find a text marked but not yet gathered.
set -euo pipefail
cd "$(dirname "$0")/.."
template=po/tonmira.pot
[ "${1:-}" = --template ] && template=$(realpath -m "$2")

# Only the program's own layers: the tests, benchmarks and build tools show nothing to a
# user. They are found in the folders themselves, so that a copy without git (a source
# tarball, a fresh system) gathers the same texts, new files included.
mapfile -t sources < <(find app controls engraving music platform -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
common=(--from-code=UTF-8 --add-comments=Translators: --add-location=file
  --package-name=Tonmira --msgid-bugs-address=developers@tonmira.org --copyright-holder=
  --foreign-user)
xgettext "${common[@]}" --force-po --language=C++ --keyword=_ --keyword=N_ --keyword=C_:1c,2 \
  --keyword=NC_:1c,2 --keyword=P_:1,2 --keyword=CP_:1c,2,3 -o "$template" "${sources[@]}"
xgettext "${common[@]}" --join-existing --language=Desktop -o "$template" \
  app/desktop/org.tonmira.Tonmira.desktop
xgettext "${common[@]}" --join-existing -o "$template" \
  app/desktop/org.tonmira.Tonmira.metainfo.xml
# The template's date would change it on every run; its texts are UTF-8.
sed -i -e '/^"POT-Creation-Date:/d' -e 's/charset=CHARSET/charset=UTF-8/' "$template"
[ "$template" = po/tonmira.pot ] || exit 0

while read -r language; do
  [[ $language == \#* || -z $language ]] && continue
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file \
    "po/$language.po" po/tonmira.pot
done <po/LINGUAS
