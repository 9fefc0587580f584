#!/usr/bin/env bash
# Checks what the desktop learns of the program (the desktop entry, its
# icon, the AppStream metainfo and the file type) and that `cmake --install`
# puts exactly these files in place. Exit 77: a desktop tool is missing
# (skipped), but not in CI, whose scripts install them.
set -euo pipefail
source_dir=$1
build_dir=$2
# One id names the desktop entry, the icon and the AppStream component.
app_id=com.zantordesign.QmxConfigurator
type=application/x-zantor-qmx-cfg

for tool in desktop-file-validate update-mime-database update-desktop-database appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        [ -n "${CI:-}" ] && { echo "FAIL: $tool not found"; exit 1; }
        echo "$tool not found: skipped"
        exit 77
    fi
done
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Staged as a package build stages it: no database is touched.
DESTDIR="$work/root" cmake --install "$build_dir" --prefix /usr >/dev/null
usr=$work/root/usr
sizes=(16x16 32x32 48x48 64x64 128x128 256x256)
{
    echo bin/qmx-configurator
    echo "share/applications/$app_id.desktop"
    for size in "${sizes[@]}"; do echo "share/icons/hicolor/$size/apps/$app_id.png"; done
    echo "share/icons/hicolor/scalable/apps/$app_id.svg"
    echo "share/metainfo/$app_id.metainfo.xml"
    echo share/mime/packages/qmx-configurator.xml
} | LC_ALL=C sort >"$work/expected"
(cd "$usr" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "installed files differ"
test -x "$usr/bin/qmx-configurator"

desktop=$usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop"
grep -qx 'Exec=qmx-configurator %F' "$desktop" || fail "Exec= line"
grep -qx "MimeType=$type;" "$desktop" || fail "MimeType= line"

# Icon= resolves in the hicolor theme, at any size and scalable.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$app_id" ] || fail "Icon=$icon"
test -s "$usr/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon"
for size in "${sizes[@]}"; do
    # A PNG's width and height are big-endian words at byte 16.
    png=$usr/share/icons/hicolor/$size/apps/$icon.png
    actual=$(od -An -tu1 -j16 -N8 "$png" |
        awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    [ "$actual" = "$size" ] || fail "$size icon is $actual"
done

# Software centres list the program by its metainfo; validating the tree
# also finds the desktop entry it launches.
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo"
appstreamcli validate-tree --no-net "$work/root"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id"
grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "metainfo file type"
grep -q '<developer id="com.zantordesign">' "$metainfo" || fail "metainfo developer"
# The release listed is the version the build carries.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in the build"
grep -Eq "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"/>" "$metainfo" \
    || fail "metainfo release $version"

# Installed straight into a prefix, the install refreshes its databases:
# the radio's file name in any case outweighs any *.cfg type, the extension
# counts only in the radio's upper-case spelling, and the type opens with the
# program.
direct=$work/direct
# An indexed theme, as on a desktop system, gets its icon cache refreshed.
mkdir -p "$direct/share/icons/hicolor"
printf '[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps\n\n[scalable/apps]\nSize=128\nType=Scalable\n' \
    >"$direct/share/icons/hicolor/index.theme"
env -u DESTDIR cmake --install "$build_dir" --prefix "$direct" >/dev/null
grep -qx "90:$type:~qk_qmx.cfg" "$direct/share/mime/globs2" || fail "file name glob"
grep -qx "50:$type:\*.CFG:cs" "$direct/share/mime/globs2" || fail "extension glob"
grep -qx "$type:x-office-document" "$direct/share/mime/generic-icons" || fail "generic icon"
grep -qx "$type=$app_id.desktop;" "$direct/share/applications/mimeinfo.cache" || fail "desktop database"
# What the desktop makes of files by name, seeing this prefix first and no
# types of the user's own: other programs' lower-case .cfg text stays theirs.
# Asked through gio, which CI installs; elsewhere this part alone is skipped.
if ! command -v gio >/dev/null; then
    [ -n "${CI:-}" ] && fail "gio not found"
    echo "gio not found: file types by name not checked"
    echo "packaging ok"
    exit 0
fi
files=$work/files
mkdir -p "$files" "$work/data-home"
printf '[metadata]\nname = other\n' >"$files/setup.cfg"
printf '[metadata]\nname = other\n' >"$files/SETUP.CFG"
for name in '~QK_QMX.CFG' '~qk_qmx.cfg' OLD.CFG; do printf '\x00\x52\x2a\x17' >"$files/$name"; done
content_type() {
    XDG_DATA_DIRS="$direct/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" XDG_DATA_HOME="$work/data-home" \
        gio info -a standard::content-type "$files/$1" | sed -n 's/^ *standard::content-type: //p'
}
other=$(content_type setup.cfg)
[ -n "$other" ] && [ "$other" != "$type" ] || fail "setup.cfg is '$other'"
# The upper-case spelling is the radio's, whatever the file holds.
for name in '~QK_QMX.CFG' '~qk_qmx.cfg' OLD.CFG SETUP.CFG; do
    [ "$(content_type "$name")" = "$type" ] || fail "$name is $(content_type "$name")"
done
if command -v gtk-update-icon-cache >/dev/null; then
    test -s "$direct/share/icons/hicolor/icon-theme.cache" || fail "icon cache"
fi
echo "packaging ok"
