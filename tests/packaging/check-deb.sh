#!/usr/bin/env bash
# Builds the Debian package of a build folder, unpacks it into a scratch root and checks that
# the files the desktop entry names are where it says, and what the package declares.
# Usage: check-deb.sh <build folder> <version> <desktop entry id> <icon size>...
set -euo pipefail
build=$1
version=$2
id=$3
shift 3
sizes=("$@")
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (Debian packages cmake, dpkg, dpkg-dev): skipped" >&2
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  tail -n 30 "$work/cpack.log" >&2
  exit 1
}
packages=("$work"/out/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || {
  echo "cpack made no single .deb: ${packages[*]}" >&2
  exit 1
}
deb=${packages[0]}
root=$work/root
dpkg-deb -x "$deb" "$root"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The control fields: name, version and what the program needs at run time.
[ "$(dpkg-deb -f "$deb" Package)" = kelvaroth ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-dejavu-core; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

entry=$root/usr/share/applications/$id.desktop
[ -f "$entry" ] || { fail "no desktop entry at ${entry#"$root"}"; exit 1; }
field() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

# Exec names a program on the PATH (no folder): it must be an executable in /usr/bin.
exec_line=$(field Exec)
program=${exec_line%% *}
[ -n "$program" ] && [ "${program#*/}" = "$program" ] || fail "Exec is not a bare name: $exec_line"
[ -x "$root/usr/bin/$program" ] || fail "Exec $program is not an executable in /usr/bin"
# The window class instance is the executable's name: task bars match it to the entry.
[ "$(field StartupWMClass)" = "$program" ] || fail "StartupWMClass is not $program"

# Icon names a theme icon: the scalable one and every fixed size of the hicolor theme.
icon=$(field Icon)
[ "$icon" = "$id" ] || fail "Icon $icon is not the entry's id $id"
icons=$root/usr/share/icons/hicolor
[ -s "$icons/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in "${sizes[@]}"; do
  [ -s "$icons/${size}x${size}/apps/$icon.png" ] || fail "no ${size}x${size} icon $icon.png"
done

[ -s "$root/usr/share/metainfo/$id.metainfo.xml" ] || fail "no metainfo $id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "metainfo does not release version $version"

[ $failures -eq 0 ] || exit 1
echo "$(basename "$deb"): files in place"
