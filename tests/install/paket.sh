#!/usr/bin/env bash
# Makes the Debian package from the build and checks what it holds and that
# it declares the libraries and run-time pieces the program needs.
set -euo pipefail
build="$1"
command -v dpkg-deb >/dev/null || { echo "SKIP: dpkg-deb missing"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6widgets6 libqt6printsupport6 libqt6svg6 qt6-qpa-plugins fonts-liberation2 libc6; do
  grep -q "$p" <<<"$depends" || { echo "not declared: $p"; exit 1; }
done

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/dengevar ./usr/bin/dengevar-hesap ./usr/share/applications/dengevar.desktop \
         ./usr/share/icons/hicolor/scalable/apps/dengevar.svg ./usr/share/dengevar/dahadusuk.avi \
         ./usr/share/dengevar/komgerekyok.avi ./usr/share/dengevar/ANM12.avi; do
  grep -q " $f\$" <<<"$contents" || { echo "not in the package: $f"; exit 1; }
done
echo "package $(basename "$deb") holds the program and declares its dependencies"
