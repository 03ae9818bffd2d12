#!/bin/bash
# check_synopsis.sh PAGE.gz PROGRAM [FORM...]
# The page's synopsis names, form by form and in order, the long options of each form of the usage that
# PROGRAM --help prints, and then those of each FORM given (the forms the usage leaves out).
set -eu
page=$1 program=$2
shift 2
name=$(basename "$program")
# One line per form, holding its long options in their order.
options_of_forms() { while IFS= read -r form; do grep -o -e '--[a-z][a-z-]*' <<<"$form" | tr '\n' ' '; echo; done; }
documented=$(gzip -dc "$page" | sed 's/\\-/-/g' |
  awk '/^\.SY/ { form = ""; within = 1; next } /^\.YS/ { print form; within = 0; next } within { form = form " " $0 }' |
  options_of_forms)
# A usage form begins with the program's name and goes on over the indented lines below it.
helped=$({ "$program" --help | awk -v name="$name" '
    $0 ~ "^(usage: +| +)" name "( |$)" { if (within) print form; form = $0; within = 1; next }
    within && /^ +[^ ]/ { form = form " " $0; next }
    { if (within) print form; within = 0 }
    END { if (within) print form }'
  printf '%s\n' "$@"; } | options_of_forms)
if [ "$documented" != "$helped" ]; then
  echo "The page's synopsis and the usage differ (< page, > usage):"
  diff <(echo "$documented") <(echo "$helped") || true
  exit 1
fi
