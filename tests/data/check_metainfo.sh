#!/bin/bash
# check_metainfo.sh APPSTREAMCLI ALLOWED (validate FILE | validate-tree FOLDER)
# Validates with every hint the validator has, pedantic ones included: an error or warning fails, and so
# does any other finding that ALLOWED (one "SEVERITY TAG DETAIL" line each, with its reason above it) does
# not list.
set -uo pipefail
appstreamcli=$1 allowed=$2
shift 2
report=$("$appstreamcli" "$@" --no-net --pedantic 2>&1)
status=$?
findings=$(sed -nE 's/^ *([EWIP]): [^ ]+ (.*)$/\1 \2/p' <<<"$report" | sort -u)
unexpected=$(comm -23 <(echo "$findings" | sed '/^$/d') <(grep -v '^#' "$allowed" | sort -u))
if [ "$status" -ne 0 ] || [ -n "$unexpected" ]; then
  echo "$report"
  [ -z "$unexpected" ] || printf 'Not allowed:\n%s\n' "$unexpected"
  exit 1
fi
