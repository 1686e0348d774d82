#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks the Debian package made by build_deb.sh: its control fields, the
# runtime libraries found by dpkg-shlibdeps, the explicit dependencies, the
# same file list as a plain install, the changelog's version, and file times
# that come from the sources rather than from the time of the build.
set -eu
out=$1 expected=$2 source=$3
set -- "$out"/tarvex_*.deb
deb=$1
fail=0

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvex ] || { echo "Package: $(field Package)"; fail=1; }
[ "$(field Version)" = 2.0 ] || { echo "Version: $(field Version)"; fail=1; }
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  { echo "Architecture: $(field Architecture)"; fail=1; }
# A name and a mail address, as Debian policy asks of the Maintainer field.
printf '%s\n' "$(field Maintainer)" | grep -Eq '^[^<>@]+ <[^<>@ ]+@[^<>@ ]+>$' ||
  { echo "Maintainer: $(field Maintainer)"; fail=1; }

depends=$(field Depends)
for pkg in libc6 libstdc++6 libqt6core6 libqt6widgets6 qt6-qpa-plugins; do
  printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$pkg\( \|$\)" ||
    { echo "Depends lacks $pkg: $depends"; fail=1; }
done
[ "$(field Recommends)" = "fonts-wine, fonts-liberation2, qt6-wayland" ] ||
  { echo "Recommends: $(field Recommends)"; fail=1; }

# The package lists paths only; the expected list carries a mode before each.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort >"$out/files"
if ! cut -d' ' -f2- "$expected" | LC_ALL=C sort | diff -u - "$out/files"; then
  echo "package contents differ from the expected list (- expected, + packaged)"
  fail=1
fi

# The newest changelog entry is the packaged version.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/tarvex/changelog.gz | gzip -dc >"$out/changelog"
changed=$(dpkg-parsechangelog -l "$out/changelog" -S Version)
[ "$changed" = "$(field Version)" ] ||
  { echo "changelog's newest entry is $changed, the package $(field Version)"; fail=1; }

# One time for every file: the caller's SOURCE_DATE_EPOCH, or the last commit's.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct 2>/dev/null || true)}
if [ -n "$epoch" ]; then
  want=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
  times=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tvf - --full-time | awk '{ print $4, $5 }' | sort -u)
  [ "$times" = "$want" ] ||
    { printf 'file times in the package, not %s:\n%s\n' "$want" "$times"; fail=1; }
fi
exit $fail
