# Sourced by the tests that need a real X server.
#
# sanal_ekranda SIZE COMMAND...: runs COMMAND under xvfb-run on a virtual X
# server of SIZE (1024x768) and returns its status. COMMAND starts only once
# the server answers a client. A server that never answers is the machine's
# fault, not the program's: it is told with what Xvfb printed and another one
# is started, three times at most.
#
# The server does not reset when its last client leaves (-noreset): the tests
# poll it with short-lived clients (xdotool, xwininfo) while the program is
# still starting, and a reset under a connecting client is one more way for
# it to find no display.
sanal_ekranda() {
  local boyut=$1
  shift
  local gunluk rc deneme
  gunluk=$(mktemp)
  for deneme in 1 2 3; do
    : >"$gunluk"
    rc=0
    xvfb-run -a -e "$gunluk" -s "-noreset -screen 0 ${boyut}x24" bash -c '
      for _ in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && exec "$@"
        sleep 0.1
      done
      echo "the virtual X server on $DISPLAY does not answer" >&2
      exit 75
    ' sanal_ekran "$@" || rc=$?
    [ "$rc" -eq 75 ] || break
    echo "Xvfb (attempt $deneme) said:" >&2
    cat "$gunluk" >&2
  done
  rm -f "$gunluk"
  return "$rc"
}
