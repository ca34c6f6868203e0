#!/usr/bin/env bash
# Runs the window benchmark on the offscreen platform and under Xvfb (xcb),
# one after the other in one virtual X session.
#   bash bench/ui/calistir.sh [build folder, default build/dev] [benchmark options]
set -euo pipefail
build=${1:-build/dev}
shift || true
cd "$build/bin"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  echo "=== offscreen ==="; QT_QPA_PLATFORM=offscreen ./dengevar_bench_ui "$@"
  echo "=== xcb (Xvfb) ==="; QT_QPA_PLATFORM=xcb ./dengevar_bench_ui "$@"
' bench "$@"
