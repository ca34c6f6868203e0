#!/usr/bin/env bash
# Installs the build into a temporary prefix, starts the installed program
# under Xvfb from another working folder, checks that its window comes up,
# and drives it until it has opened each animation file from the installed
# data folder.
set -euo pipefail
#   kurulum.sh BUILD_DIR MANUAL_PAGE...
build="$1"
shift
pages=()
for page in "$@"; do pages+=("share/man/man1/$page.1.gz"); done
source "$(dirname "$0")/../ortak/sanal_ekran.sh"

for tool in xvfb-run xdpyinfo xdotool strace; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/dengevar bin/dengevar-hesap share/applications/org.dengevar.Dengevar.desktop \
         share/metainfo/org.dengevar.Dengevar.metainfo.xml share/mime/packages/org.dengevar.Dengevar.xml \
         "${pages[@]}" \
         share/icons/hicolor/scalable/apps/dengevar.svg \
         share/dengevar/dahadusuk.avi share/dengevar/komgerekyok.avi share/dengevar/ANM12.avi; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
grep -q '^Categories=.*Education' "$prefix/share/applications/org.dengevar.Dengevar.desktop"
grep -q '^Categories=.*Engineering' "$prefix/share/applications/org.dengevar.Dengevar.desktop"

# The command-line calculator works from the installed place.
"$prefix/bin/dengevar-hesap" --kurulu-guc 18000 --talep-yuzdesi 75 --cos1 0,70 --cos2 0,95 \
  | grep -q '9,5'

# --help and --version need no display; an unknown option is a usage error.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
grep -q "^Kullanım: dengevar " <<<"$("${headless[@]}" "$prefix/bin/dengevar" --help)"
grep -qx "dengevar [0-9.]*" <<<"$("${headless[@]}" "$prefix/bin/dengevar" --version)"
status=0
"${headless[@]}" "$prefix/bin/dengevar" --yok 2>/dev/null || status=$?
[ "$status" -eq 2 ] || { echo "dengevar --yok ended with $status, not 2"; exit 1; }

mkdir "$work/baska"
cd "$work/baska"
cat > "$work/ic.sh" <<'INNER'
#!/usr/bin/env bash
# Runs inside the virtual display: waits for the main window, drives two runs
# that stop (each shows one animation) and opens the about box (the third).
# Every step waits for what it needs (a window, a menu, a file opened), not a
# guessed time.
set -u
prefix="$1"; log="$2"
QT_QPA_PLATFORM=xcb strace -f -qq -e trace=openat -o "$log" "$prefix/bin/dengevar" &
tracer=$!
bitir() {
  pkill -TERM -f "^$prefix/bin/dengevar" || true
  wait "$tracer" 2>/dev/null
  exit "$1"
}
# bekle WHAT COMMAND...: until COMMAND succeeds, 20 s at most.
bekle() {
  local what=$1
  shift
  for _ in $(seq 1 400); do
    "$@" && return 0
    sleep 0.05
  done
  echo "timed out waiting for $what"
  bitir 1
}
# The program has opened an animation file of the installed data folder.
acti() { grep -E "openat\(.*\"$prefix/share/dengevar/$1\"" "$log" | grep -vq ENOENT; }
gorunur() { xdotool search --onlyvisible "$@" >/dev/null 2>&1; }
pencere_sayisi() { xdotool search --onlyvisible --class '^dengevar$' 2>/dev/null | wc -l; }

bekle "the main window" gorunur --name '^Dengevar$'
wid=$(xdotool search --onlyvisible --name '^Dengevar$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$wid")"
menu=$((HEIGHT - 517)) # the client area is 666 × 517 below the menu bar
timeout 20 xdotool windowfocus --sync "$wid" || { echo "the window took no focus"; bitir 1; }
tikla() { xdotool mousemove --sync $((X + $1)) $((Y + menu + $2)) click 1; }
kurulu_guc() {
  tikla 600 49 # EditKuruluGuc
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  tikla 48 492 # Hesapla
  bekle "$2 after the run" acti "$2"
}
kurulu_guc 12000 komgerekyok.avi # below 9 kVAR
kurulu_guc 2000000 dahadusuk.avi # above 600 kVAR
acik=$(pencere_sayisi)
xdotool mousemove --sync $((X + 20)) $((Y + menu / 2)) click 1 # "Dosya"
menu_acik() { [ "$(pencere_sayisi)" -gt "$acik" ]; }
bekle "the menu \"Dosya\"" menu_acik
# Left wraps to the last menu, "Yardım", whose only entry is "Hakkında": ANM12.avi
xdotool key Left Down Return
bekle "the about box" gorunur --name '^Hakkında$'
bekle "ANM12.avi in the about box" acti ANM12.avi
bitir 0
INNER
sanal_ekranda 1280x1024 bash "$work/ic.sh" "$prefix" "$work/strace.log"
for avi in komgerekyok.avi dahadusuk.avi ANM12.avi; do
  if ! grep -E "openat\(.*\"$prefix/share/dengevar/$avi\"" "$work/strace.log" | grep -vq ENOENT; then
    echo "the installed program did not open $avi from $prefix/share/dengevar"
    grep '\.avi' "$work/strace.log" || true
    exit 1
  fi
done
echo "installed program started from another folder and found its animation files"
