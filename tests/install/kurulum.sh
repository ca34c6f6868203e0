#!/usr/bin/env bash
# Installs the build into a temporary prefix, starts the installed program
# under Xvfb from another working folder and checks that its window comes up
# and that it opens its animation files from the installed data folder.
set -euo pipefail
build="$1"

for tool in xvfb-run xwininfo strace; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/dengevar bin/dengevar-hesap share/applications/dengevar.desktop \
         share/icons/hicolor/scalable/apps/dengevar.svg \
         share/dengevar/dahadusuk.avi share/dengevar/komgerekyok.avi share/dengevar/ANM12.avi; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
grep -q '^Categories=.*Education' "$prefix/share/applications/dengevar.desktop"
grep -q '^Categories=.*Engineering' "$prefix/share/applications/dengevar.desktop"

# The command-line calculator works from the installed place.
"$prefix/bin/dengevar-hesap" --kurulu-guc 18000 --talep-yuzdesi 75 --cos1 0,70 --cos2 0,95 \
  | grep -q '9,5'

mkdir "$work/baska"
cd "$work/baska"
cat > "$work/ic.sh" <<'INNER'
#!/usr/bin/env bash
set -u
prefix="$1"; log="$2"
QT_QPA_PLATFORM=xcb strace -f -qq -e trace=openat -o "$log" "$prefix/bin/dengevar" &
tracer=$!
durum=1
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Dengevar"'; then
    durum=0
    break
  fi
  sleep 0.1
done
[ "$durum" = 0 ] || echo "the window did not come up"
# End the program itself; the tracer then ends with it.
pkill -TERM -f "^$prefix/bin/dengevar" || true
wait "$tracer" 2>/dev/null
exit "$durum"
INNER
xvfb-run -a bash "$work/ic.sh" "$prefix" "$work/strace.log"
for avi in dahadusuk.avi komgerekyok.avi; do
  if ! grep -E "openat\(.*\"$prefix/bin/\.\./share/dengevar/$avi\"|openat\(.*\"$prefix/share/dengevar/$avi\"" "$work/strace.log" \
      | grep -vq ENOENT; then
    echo "the installed program did not open $avi from $prefix/share/dengevar"
    grep '\.avi' "$work/strace.log" || true
    exit 1
  fi
done
echo "installed program started from another folder and found its animation files"
