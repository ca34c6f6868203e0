#!/usr/bin/env bash
# Makes the Debian package from the build as docs/gelistirme.md says, checks what it
# holds and that it declares the libraries and run-time pieces the program
# needs, and runs Debian's own checkers on it: lintian on the package,
# appstreamcli on the AppStream metadata, desktop-file-validate on the
# desktop entry, update-mime-database on the file type.
#   paket.sh BUILD_DIR MANUAL_PAGE...
set -euo pipefail
build="$1"
shift
pages=()
for page in "$@"; do pages+=("./usr/share/man/man1/$page.1.gz"); done
for tool in dpkg-deb lintian appstreamcli desktop-file-validate update-mime-database; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6widgets6 libqt6printsupport6 libqt6svg6 qt6-qpa-plugins fonts-liberation2 libc6; do
  grep -q "$p" <<<"$depends" || { echo "not declared: $p"; exit 1; }
done

id=org.dengevar.Dengevar
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/dengevar ./usr/bin/dengevar-hesap ./usr/share/applications/$id.desktop \
         ./usr/share/metainfo/$id.metainfo.xml ./usr/share/mime/packages/$id.xml \
         ./usr/share/icons/hicolor/scalable/apps/dengevar.svg ./usr/share/dengevar/dahadusuk.avi \
         ./usr/share/dengevar/komgerekyok.avi ./usr/share/dengevar/ANM12.avi \
         ./usr/share/doc/dengevar/copyright ./usr/share/doc/dengevar/changelog.gz \
         "${pages[@]}"; do
  grep -q " $f\$" <<<"$contents" || { echo "not in the package: $f"; exit 1; }
done

# The placeholder maintainer address is the one complaint let through, and
# only while it is the placeholder (see DENGEVAR_BAKIMCI).
suppress=()
if dpkg-deb -f "$deb" Maintainer | grep -q '@localhost>'; then
  suppress=(--suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog)
fi
if ! lintian --fail-on error,warning "${suppress[@]}" "$deb" 2>"$work/lintian.err"; then
  grep -v 'root privileges' "$work/lintian.err" || true
  echo "lintian refuses the package"
  exit 1
fi

root="$work/kok"
dpkg-deb -x "$deb" "$root"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$root/usr/share/applications/$id.desktop"

# The file type: the database builds without a word, knows the suffix and the
# contents, and the desktop entry and the metainfo name the same type.
mime="$work/mime"
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/$id.xml" "$mime/packages/"
out=$(XDG_DATA_HOME="$work" XDG_DATA_DIRS="$work" update-mime-database "$mime" 2>&1)
[ -z "$out" ] || { echo "update-mime-database: $out"; exit 1; }
grep -q ':application/x-dengevar:\*\.dengevar$' "$mime/globs2" || { echo "no glob for *.dengevar"; exit 1; }
grep -aq 'application/x-dengevar' "$mime/magic" || { echo "no magic for application/x-dengevar"; exit 1; }
grep -q '^MimeType=application/x-dengevar;$' "$root/usr/share/applications/$id.desktop"
grep -q '^Exec=dengevar %f$' "$root/usr/share/applications/$id.desktop"
grep -q '<mediatype>application/x-dengevar</mediatype>' "$root/usr/share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml"

echo "package $(basename "$deb") holds the program, declares its dependencies and passes lintian, appstreamcli and desktop-file-validate"
