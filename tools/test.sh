#!/usr/bin/env bash
# Builds everything and runs the whole test suite (what CI runs), as the
# CMake workflow presets dev, asan and fuzz: the tests, then the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
# target for DENGEVAR_FUZZ_SECONDS (default 20).
# DENGEVAR_QUICK=1 runs only the first of the three.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
export QT_QPA_PLATFORM=offscreen
# CI builds with warnings as errors; the presets pass it on.
export DENGEVAR_WERROR=ON
# The fuzz targets run side by side, one per core.
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

workflows=(dev asan fuzz)
if [ "${DENGEVAR_QUICK:-0}" = 1 ]; then
  workflows=(dev)
fi
for workflow in "${workflows[@]}"; do
  cmake --workflow --preset "$workflow"
done
