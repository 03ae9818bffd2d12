#!/bin/bash
# check_package.sh DEB: what a distribution's reviewer checks first. Every program in the package must
# have each protection hardening-check knows, and lintian must find nothing at any level, pedantic and
# experimental included, beyond what the package's own overrides explain.
set -euo pipefail
deb=$1
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
programs=()
while IFS= read -r -d '' file; do
  [[ $(file -b "$file") == ELF* ]] && programs+=("$file")
done < <(find "$unpacked" -type f -perm -u+x -print0)
[ ${#programs[@]} -gt 0 ] || { echo "FAIL: no programs in $deb" >&2; exit 1; }
# Control flow protection marks a program only when every object linked into it is marked, the C library's
# start files included: where those carry no mark (Debian 12's do not), no program can have it, however its
# own code is built, and the check asks for it only where they do.
skip=()
readelf -n "$(c++ -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK' || skip=(--nocfprotection)
hardening-check "${skip[@]}" "${programs[@]}" || { echo "FAIL: hardening-check on $deb" >&2; exit 1; }
lintian --fail-on error,warning,info,pedantic,experimental -I -E --pedantic "$deb" ||
  { echo "FAIL: lintian on $deb" >&2; exit 1; }
echo "$deb: ${#programs[@]} programs hardened${skip:+ (but for control flow protection, which no program here can have)}," \
  "nothing from lintian"
