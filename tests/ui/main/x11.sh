#!/usr/bin/env bash
# Runs a window test under a virtual X server on the xcb platform, for what
# only X11 has (the primary selection). Exit 77 (skipped) without xvfb-run.
set -u
command -v xvfb-run >/dev/null 2>&1 || exit 77
command -v xdpyinfo >/dev/null 2>&1 || exit 77
source "$(dirname "$0")/../../ortak/sanal_ekran.sh"
sanal_ekranda 1280x1024 env QT_QPA_PLATFORM=xcb "$@"
