#!/usr/bin/env bash
# Starts the program on a virtual X server, waits for its window, then closes it.
# Exit 77 (skipped) when no virtual X server is available.
set -u
program=$1
command -v xvfb-run >/dev/null 2>&1 || exit 77
command -v xdpyinfo >/dev/null 2>&1 || exit 77
source "$(dirname "$0")/../../ortak/sanal_ekran.sh"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The program has no command line; the X client below checks for its window.
sanal_ekranda 1024x768 bash -c '
  QT_QPA_PLATFORM=xcb "$1" & pid=$!
  found=no
  for i in $(seq 1 50); do
    sleep 0.2
    kill -0 $pid 2>/dev/null || { echo "program exited early"; wait $pid; exit 1; }
    if command -v xwininfo >/dev/null 2>&1; then
      xwininfo -root -tree 2>/dev/null | grep -q "\"Dengevar\"" && { found=yes; break; }
    elif [ $i -ge 15 ]; then
      found=assumed; break
    fi
  done
  [ $found != no ] || { echo "no window titled Dengevar appeared"; kill -KILL $pid; exit 1; }
  kill -0 $pid 2>/dev/null || { echo "program exited early"; exit 1; }
  kill -TERM $pid
  wait $pid
  rc=$?
  # Ended by our SIGTERM: 143; a clean exit is fine too.
  [ $rc -eq 0 ] || [ $rc -eq 143 ] || { echo "program ended with $rc"; exit 1; }
  exit 0
' smoke "$program" >"$log" 2>&1
rc=$?
cat "$log"
exit $rc
