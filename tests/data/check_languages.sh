#!/bin/bash
# check_languages.sh DESKTOP_ENTRY METAINFO LANGUAGE...
# Each language the game speaks has the desktop entry's Name, GenericName, Comment and Keywords, and the metadata's
# name, summary, each paragraph and item of the description and each screenshot caption. The developer's name and
# the release notes stay English.
set -uo pipefail
desktop=$1 metainfo=$2
shift 2
status=0
own=$(sed -e '/<developer/,/<\/developer>/d' -e '/<releases>/,/<\/releases>/d' "$metainfo")
count() { grep -c "$1" <<<"$own"; }
for language in "$@"; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || { echo "$desktop: no $key[$language]"; status=1; }
  done
  for element in name summary p li caption; do
    english=$(count "<$element>")
    translated=$(count "<$element xml:lang=\"$language\">")
    [ "$translated" = "$english" ] ||
      { echo "$metainfo: $translated of $english <$element> in $language"; status=1; }
  done
done
exit $status
