#!/bin/bash
# check_options.sh PAGE.gz PROGRAM [OPTION...]
# The long options the manual page names must be those PROGRAM --help names, plus the OPTIONs given.
set -eu
page=$1 program=$2
shift 2
long_options() { grep -o -e '--[a-z][a-z-]*' | sort -u; }
documented=$(gzip -dc "$page" | sed 's/\\-/-/g' | long_options)
helped=$({ "$program" --help; printf '%s\n' "$@"; } | long_options)
if [ "$documented" != "$helped" ]; then
  echo "The page and --help name different options (< page only, > --help only):"
  diff <(echo "$documented") <(echo "$helped") || true
  exit 1
fi
