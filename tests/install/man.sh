#!/usr/bin/env bash
# The manual pages as man and mandb read them: no warning from groff, a whatis
# line, and an example for every option the program's --help names (for the
# page of a subcommand, dengevar-hesap-sayac, that of `dengevar-hesap sayac`).
#   man.sh BUILD_DIR PAGE...
set -euo pipefail
build="$1"
shift
for tool in man lexgrog; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
export LC_ALL=C.UTF-8
fault=0
for program in "$@"; do
  command=("$build/bin/$program")
  if [[ $program =~ ^dengevar-hesap-(.+)$ ]]; then
    command=("$build/bin/dengevar-hesap" "${BASH_REMATCH[1]}")
  fi
  page="$build/paket/man/$program.1"
  [ -f "$page" ] || { echo "no manual page: $page"; exit 1; }
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$program.1: $warnings"; fault=1; }
  whatis=$(lexgrog "$page") || { echo "$program.1: no whatis line"; fault=1; }
  grep -q "\"$program - " <<<"$whatis" || { echo "$program.1: whatis line $whatis"; fault=1; }

  # The examples, as the reader sees them (roff's \- is a minus sign).
  examples=$(sed -n '/^\.SH ÖRNEKLER/,/^\.SH /p' "$page" | sed 's/\\-/-/g')
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${command[@]}" --help)
  for option in $(grep -o -- '--[a-z0-9][a-z0-9-]*' <<<"$help" | sort -u); do
    grep -q -- "$option\\b" <<<"$examples" ||
      { echo "$program.1: no example uses $option (packaging/man/$program.1.in)"; fault=1; }
  done
done
exit $fault
