#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for the given number of seconds
# (default 30), one per core at a time (DENGEVAR_FUZZ_JOBS), from seed
# corpora made by our own generator and the built animation files. Any crash,
# sanitizer report, broken property or hang fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

cmake --preset fuzz -DDENGEVAR_WERROR="${DENGEVAR_WERROR:-OFF}"
cmake --build --preset fuzz

out=build/fuzz/corpus
rm -rf "$out"
build/fuzz/fuzz/fuzz_tohum "$out"
# The program's own animation files are seeds for the AVI reader.
cp build/dev/bin/*.avi "$out/avi/" 2>/dev/null || true
# The tests' binary workbook is a seed for the xls reader.
cp tests/calc/profil/veri/*.xls "$out/xls/"

targets=(sayi tesis tesis_dosyasi sayac avi rezonans hesap csv xlsx html xls profil profil_batarya fiyat)
# Each target is one process on one core: run as many side by side as there
# are cores, so the stage takes its time budget once per core, not per target.
jobs_max="${DENGEVAR_FUZZ_JOBS:-$(nproc)}"
results=build/fuzz/results
rm -rf "$results"
mkdir -p "$results"

fuzz_one() {
  local target=$1
  mkdir -p "build/fuzz/findings/$target"
  local log="build/fuzz/fuzz_$target.log"
  # workbooks are larger than texts: a seed cut short is only a broken zip
  local max_len=4096
  case "$target" in xlsx | xls) max_len=16384 ;; esac
  if build/fuzz/fuzz/fuzz_$target "$out/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
      -artifact_prefix="build/fuzz/findings/$target/" -print_final_stats=1 >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs' "$log" | sed "s/^/fuzz_$target: /" || true
    touch "$results/$target.ok"
  else
    echo "fuzz_$target FAILED"
  fi
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
  echo "== fuzz_$target for ${seconds}s"
  fuzz_one "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  [ -e "$results/$target.ok" ] || failed+=("$target")
done
for target in "${failed[@]}"; do
  echo "== fuzz_$target log (last 60 lines)"
  tail -n 60 "build/fuzz/fuzz_$target.log"
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing: ${#failed[@]} failed: ${failed[*]}"
  exit 1
fi
echo "fuzzing: ${#targets[@]} passed, 0 failed"
