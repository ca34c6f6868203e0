#!/usr/bin/env bash
# Builds everything and runs the whole test suite (what CI runs): the tests,
# then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then each fuzz target for a bounded time.
# DENGEVAR_QUICK=1 runs only the first of the three.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
export QT_QPA_PLATFORM=offscreen

# CI builds with warnings as errors.
cmake --preset dev -DDENGEVAR_WERROR=ON
cmake --build --preset dev
ctest --preset dev --parallel 2

if [ "${DENGEVAR_QUICK:-0}" = 1 ]; then
  exit 0
fi

cmake --preset asan -DDENGEVAR_WERROR=ON
cmake --build --preset asan
ctest --preset asan --parallel 2

DENGEVAR_WERROR=ON bash tools/fuzz.sh "${DENGEVAR_FUZZ_SECONDS:-30}"
