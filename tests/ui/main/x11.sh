#!/usr/bin/env bash
# Runs a window test under a virtual X server on the xcb platform, for what
# only X11 has (the primary selection). Exit 77 (skipped) without xvfb-run.
set -u
command -v xvfb-run >/dev/null 2>&1 || exit 77
exec xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$@"
