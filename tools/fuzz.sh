#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for the given number of seconds
# (default 30) from seed corpora made by our own generator and the built
# animation files. Any crash, sanitizer report, broken property or hang fails.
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
for target in "${targets[@]}"; do
  mkdir -p "build/fuzz/findings/$target"
  log="build/fuzz/fuzz_$target.log"
  # workbooks are larger than texts: a seed cut short is only a broken zip
  max_len=4096
  case "$target" in xlsx | xls) max_len=16384 ;; esac
  echo "== fuzz_$target for ${seconds}s"
  if ! build/fuzz/fuzz/fuzz_$target "$out/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
      -artifact_prefix="build/fuzz/findings/$target/" -print_final_stats=1 >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$target FAILED"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs' "$log" | sed "s/^/fuzz_$target: /"
done
echo "fuzzing: ${#targets[@]} passed, 0 failed"
