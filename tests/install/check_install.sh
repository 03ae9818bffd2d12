#!/bin/bash
# check_install.sh CMAKE BUILD_DIR EXPECTED_FILES SOURCE_DIR APPSTREAMCLI VERSION
# Installs the build with DESTDIR and a prefix that no default uses, then checks the tree, runs the
# installed programs, validates the installed metadata with its desktop entry, and uninstalls.
set -euo pipefail
export LC_ALL=C
cmake=$1 build=$2 expected=$3 source=$4 appstreamcli=$5 version=$6
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=/opt/vexmere-check
installed=$stage$prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

# Its own component's manifest, so that the manifest of a real install in this build tree survives.
DESTDIR=$stage "$cmake" --install "$build" --prefix "$prefix" --component Unspecified >/dev/null
manifest=$build/install_manifest_Unspecified.txt

diff <(sed "s|^|$installed/|" "$expected") <(find "$stage" ! -type d | sort) ||
  fail "the installed files (>) differ from the expected ones (<)"
diff <(sed "s|^|$stage|" "$manifest" | sort) <(find "$stage" ! -type d | sort) ||
  fail "the manifest differs from the installed files"

[ "$("$installed/bin/vexmere-maze" --version)" = "vexmere-maze $version" ] || fail "vexmere-maze --version"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$installed/bin/vexmere" --version)
licence=$installed/share/vexmere/License.txt
[ "$(sed -n 3p <<<"$version")" = "Licence text: $licence" ] || fail "the installed game's licence: $version"
cmp "$licence" "$source/LICENSE" || fail "the installed licence is not LICENSE"

# The metadata's launchable must name the installed desktop entry, and its icon an installed icon.
"$source/tests/data/check_metainfo.sh" "$appstreamcli" "$source/tests/data/metainfo_allowed.txt" \
  validate-tree "$installed" || fail "appstreamcli validate-tree"

DESTDIR=$stage "$cmake" -DMANIFEST="$manifest" -P "$source/cmake/RemoveInstalled.cmake" >/dev/null
left=$(find "$stage" ! -type d)
[ -z "$left" ] || fail "uninstall left $left"
[ ! -e "$installed/share/vexmere" ] || fail "uninstall left the game's data folder"
echo "installed, checked and removed under DESTDIR=$stage with prefix $prefix"
