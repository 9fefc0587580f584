#!/usr/bin/env bash
# Checks the desktop entry and the file type, and that `cmake --install`
# puts both in place. Exit 77: the desktop tools are missing (skipped), but
# not in CI, whose scripts install them.
set -euo pipefail
source_dir=$1
build_dir=$2
# One id names the desktop entry, the icon and the AppStream component.
app_id=com.zantordesign.QmxConfigurator
desktop=$source_dir/packaging/$app_id.desktop

if ! command -v desktop-file-validate >/dev/null || ! command -v update-mime-database >/dev/null; then
    [ -n "${CI:-}" ] && { echo "FAIL: desktop tools not found"; exit 1; }
    echo "desktop tools not found: skipped"
    exit 77
fi
desktop-file-validate "$desktop"
grep -qx 'Exec=qmx-configurator %F' "$desktop"
grep -qx 'MimeType=application/x-zantor-qmx-cfg;' "$desktop"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/mime/packages"
cp "$source_dir/packaging/qmx-configurator.xml" "$work/mime/packages/"
update-mime-database "$work/mime" 2>/dev/null
# The radio's file name outweighs any *.cfg type; the extension alone is weak.
grep -qx '90:application/x-zantor-qmx-cfg:~qk_qmx.cfg' "$work/mime/globs2"
grep -qx '10:application/x-zantor-qmx-cfg:\*.cfg' "$work/mime/globs2"

DESTDIR="$work/root" cmake --install "$build_dir" --prefix /usr >/dev/null
test -x "$work/root/usr/bin/qmx-configurator"
test -f "$work/root/usr/share/applications/$app_id.desktop"
test -f "$work/root/usr/share/mime/packages/qmx-configurator.xml"
echo "packaging ok"
