#!/bin/sh
# Builds the Debian package into a scratch folder and checks its control
# fields and contents: the runtime libraries found by dpkg-shlibdeps, the
# explicit dependencies, and the same file list as a plain install.
set -eu
cpack=$1 build=$2 expected=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
set -- "$out"/tarvex_*.deb
[ -f "$1" ] || { echo "no tarvex_*.deb was made"; cat "$out/cpack.log"; exit 1; }
deb=$1
fail=0

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvex ] || { echo "Package: $(field Package)"; fail=1; }
[ "$(field Version)" = 2.0 ] || { echo "Version: $(field Version)"; fail=1; }
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  { echo "Architecture: $(field Architecture)"; fail=1; }

depends=$(field Depends)
for pkg in libc6 libstdc++6 libqt6core6 libqt6widgets6 qt6-qpa-plugins; do
  printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$pkg\( \|$\)" ||
    { echo "Depends lacks $pkg: $depends"; fail=1; }
done
[ "$(field Recommends)" = "fonts-wine, fonts-liberation2" ] ||
  { echo "Recommends: $(field Recommends)"; fail=1; }

# The package lists paths only; the expected list carries a mode before each.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort >"$out/files"
if ! cut -d' ' -f2- "$expected" | LC_ALL=C sort | diff -u - "$out/files"; then
  echo "package contents differ from the expected list (- expected, + packaged)"
  fail=1
fi
exit $fail
