#!/usr/bin/env bash
# `dengevar --pdf CIKTI.pdf fabrika.dengevar` end to end, as a script runs it:
# no display, no window, the PDF written with its report lines and parts
# lists; refused files and usage errors with their exit status and message.
#   pdf_cikti.sh PROGRAM
set -u
program=$1
command -v pdftotext >/dev/null 2>&1 || { echo "SKIP: pdftotext missing"; exit 77; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fault=0
fail() { echo "FAIL: $*"; fault=1; }
# No display, no platform and no runtime folder: the program must manage on
# its own, in a temporary folder of the test's own to see what it leaves. The
# user's data folder is the test's own too: a price list there is ours.
mkdir "$dir/tmp"
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR TMPDIR="$dir/tmp" \
    XDG_DATA_HOME="$dir/veri" LC_ALL=C.UTF-8 "$program" "$@"
}

cat >"$dir/fabrika.dengevar" <<'PLANT'
{
  "bicim": "dengevar-tesis",
  "surum": 1,
  "tesis": {"KuruluGuc": "250000", "TalepYuzdesi": "80", "Cos1": "0,72", "Cos2": "0,98",
            "TrafoDurumu": 1, "TrafoGucu": "400"},
  "proje": {"proje_adi": "Çağlayan Tekstil", "musteri": "", "adres": "", "hazirlayan": "",
            "tarih": "", "notlar": ""}
}
PLANT
cp "$dir/fabrika.dengevar" "$dir/kopya.dengevar"

# A complete plant: status 0, nothing on standard error (Qt's platform
# messages included) nor on standard output, a PDF with the report, and no
# runtime folder left behind.
run --pdf "$dir/proje.pdf" "$dir/fabrika.dengevar" >"$dir/out" 2>"$dir/err"
rc=$?
[ $rc -eq 0 ] || fail "complete plant: exit $rc: $(cat "$dir/err")"
[ -s "$dir/out" ] && fail "complete plant: standard output: $(cat "$dir/out")"
[ -s "$dir/err" ] && fail "complete plant: standard error: $(cat "$dir/err")"
[ -z "$(ls -A "$dir/tmp")" ] || fail "complete plant: left in the temporary folder: $(ls -A "$dir/tmp")"
if [ -f "$dir/proje.pdf" ]; then
  text=$(pdftotext -enc UTF-8 "$dir/proje.pdf" - | tr -s ' \n' '  ')
  for line in "Proje adı: Çağlayan Tekstil" "Kurulu Gücü :250000" \
      "12 Kademeli Röle: Tek Hat Şeması" "Malzeme Listesi" "1 adet Reaktif güç rölesi, 12 kademeli" \
      "1 adet Sabit kondansatör 20KVAR"; do
    grep -qF -- "$line" <<<"$text" || fail "PDF text lacks: $line"
  done
  grep -qF "Maliyet" <<<"$text" && fail "PDF has costs without a price list"
else
  fail "complete plant: no PDF written"
fi

# With a kept price list each relay's parts list is followed by its costs.
mkdir -p "$dir/veri/Dengevar/Dengevar"
cat >"$dir/veri/Dengevar/Dengevar/fiyat_listesi.json" <<'PRICES'
{"bicim": "dengevar-fiyat-listesi", "satirlar": [
  {"kalem": "role", "deger": "12", "birim_fiyat": 1500},
  {"kalem": "diger", "deger": "Pano", "birim_fiyat": 2000.5}]}
PRICES
run --pdf "$dir/fiyatli.pdf" "$dir/fabrika.dengevar" >"$dir/out" 2>"$dir/err" ||
  fail "priced plant: exit $?: $(cat "$dir/err")"
text=$(pdftotext -enc UTF-8 "$dir/fiyatli.pdf" - 2>/dev/null | tr -s ' \n' '  ')
for line in "Maliyet" "Röle 12: 1 × 1500,00 = 1500,00 TL" "Diğer Pano: 1 × 2000,50 = 2000,50 TL" \
    "Toplam: 3500,50 TL (eksik; fiyatı olmayan:"; do
  grep -qF -- "$line" <<<"$text" || fail "priced PDF text lacks: $line"
done

# expect STATUS MESSAGE ARGS...: the status, the message on standard error,
# nothing on standard output and no PDF left behind.
expect() {
  local want=$1 message=$2
  shift 2
  rm -f "$dir/hata.pdf"
  run "$@" >"$dir/out" 2>"$dir/err"
  local rc=$?
  [ $rc -eq "$want" ] || fail "$*: exit $rc, wanted $want"
  grep -qF -- "$message" "$dir/err" || fail "$*: standard error lacks '$message': $(cat "$dir/err")"
  [ -s "$dir/out" ] && fail "$*: standard output: $(cat "$dir/out")"
  [ -e "$dir/hata.pdf" ] && fail "$*: a PDF was written"
}

printf '{"bicim": ' >"$dir/bozuk.dengevar"
expect 1 'bozuk.dengevar" tesis dosyası okunamadı' --pdf "$dir/hata.pdf" "$dir/bozuk.dengevar"
expect 1 'yok.dengevar' --pdf "$dir/hata.pdf" "$dir/yok.dengevar"
sed 's/"250000"/"1000"/' "$dir/fabrika.dengevar" >"$dir/kucuk.dengevar"
expect 1 "kucuk.dengevar\" hesaplanamadı: gereken güç 0,608" --pdf "$dir/hata.pdf" "$dir/kucuk.dengevar"
expect 1 "KVAR, 9 KVAR'dan küçük; kompanzasyona gerek yok" --pdf "$dir/hata.pdf" "$dir/kucuk.dengevar"
sed 's/"250000"/"1000000"/; s/"400"/"1000"/' "$dir/fabrika.dengevar" >"$dir/buyuk.dengevar"
expect 1 "KVAR, 600 KVAR'dan büyük" --pdf "$dir/hata.pdf" "$dir/buyuk.dengevar"
sed 's/"250000"/"900000"/; s/"0,72"/"0,30"/' "$dir/fabrika.dengevar" >"$dir/ret.dengevar"
expect 1 'ret.dengevar" hesaplanamadı: veriler reddedildi: Trafo değeri kurulu güçten küçük olamaz' \
  --pdf "$dir/hata.pdf" "$dir/ret.dengevar"
# The whole path of an output that cannot be written.
expect 1 "\"$dir/yok/proje.pdf\" PDF dosyası yazılamadı" --pdf "$dir/yok/proje.pdf" "$dir/fabrika.dengevar"
[ -e "$dir/yok" ] && fail "a folder was made for the PDF"
expect 2 '--pdf bir çıktı dosyası ve bir tesis dosyası ister' --pdf
expect 2 '--pdf bir çıktı dosyası ve bir tesis dosyası ister' --pdf "$dir/hata.pdf"
expect 2 '--pdf bir çıktı dosyası ve bir tesis dosyası ister' "$dir/fabrika.dengevar" --pdf

# A plant whose load profile cannot be read gets no PDF: one without the
# profile's pages would pass for whole. A PDF already there stays as it was.
profile='"profil": {"dosya": "olcumler.csv", "aktif_dosya": "", "enduktif_dosya": "",
  "kapasitif_dosya": "", "aktif": "", "enduktif": "", "kapasitif": "", "zaman": "", "tarih": "",
  "saat": "", "tur": "otomatik", "carpan": "", "baslangic_zamani": false, "sayfa": "",
  "kurulu_guc_kva": "400", "hedef_cos": "0,99", "sabit": "", "role": "", "sema": "", "birim": "",
  "pay": "0,9", "reaktif_birim_fiyat": ""}'
sed "s|^  \"proje\"|  $(tr -d '\n' <<<"$profile"),\n  \"proje\"|" "$dir/fabrika.dengevar" >"$dir/profilli.dengevar"
expect 1 'profilli.dengevar": PDF yazılmadı: Yük profili dosyası bulunamadı' \
  --pdf "$dir/hata.pdf" "$dir/profilli.dengevar"
echo "önceki PDF" >"$dir/eski.pdf"
run --pdf "$dir/eski.pdf" "$dir/profilli.dengevar" >/dev/null 2>&1 && fail "unreadable profile: exit 0"
[ "$(cat "$dir/eski.pdf")" = "önceki PDF" ] || fail "unreadable profile: the PDF there was replaced"
ls "$dir" | grep -q 'eski\.pdf\..' && fail "unreadable profile: a temporary file left: $(ls "$dir")"
sed 's/"kurulu_guc_kva": "400"/"kurulu_guc_kva": 400/' "$dir/profilli.dengevar" >"$dir/bozukprofil.dengevar"
expect 1 'PDF yazılmadı: Yük profili bölümü okunamadı' --pdf "$dir/hata.pdf" "$dir/bozukprofil.dengevar"

# `--teklif` as `--pdf`: the same refusals with the same status. (The
# output is named hata.pdf only for expect's check that nothing is written.)
expect 1 'profilli.dengevar": teklif yazılmadı: Yük profili dosyası bulunamadı' \
  --teklif "$dir/hata.pdf" "$dir/profilli.dengevar"
expect 1 'kucuk.dengevar" hesaplanamadı: gereken güç' --teklif "$dir/hata.pdf" "$dir/kucuk.dengevar"
expect 1 'bozuk.dengevar" tesis dosyası okunamadı' --teklif "$dir/hata.pdf" "$dir/bozuk.dengevar"
expect 1 'teklif yazılmadı: Fiyat listesi okunamadı' \
  --teklif "$dir/hata.pdf" --fiyat-listesi "$dir/yok.csv" "$dir/fabrika.dengevar"
expect 2 '--teklif bir çıktı dosyası ve bir tesis dosyası ister' --teklif "$dir/hata.pdf"
expect 2 '--role 5, 7, 8 ya da 12 olmalı' --teklif "$dir/hata.pdf" --role 9 "$dir/fabrika.dengevar"
expect 1 'teklif tesis dosyasının üzerine yazılamaz' --teklif "$dir/fabrika.dengevar" "$dir/fabrika.dengevar"
# Written with the kept price list: status 0, the parts it lacks said on
# standard error, nothing on standard output.
run --teklif "$dir/teklif.xlsx" --role 12 "$dir/fabrika.dengevar" >"$dir/out" 2>"$dir/err"
rc=$?
[ $rc -eq 0 ] || fail "offer: exit $rc: $(cat "$dir/err")"
[ -s "$dir/teklif.xlsx" ] || fail "offer: no workbook written"
[ -s "$dir/out" ] && fail "offer: standard output: $(cat "$dir/out")"
grep -qF 'dengevar: Fiyat listesinde' "$dir/err" || fail "offer: no note of the missing prices: $(cat "$dir/err")"

# The PDF never replaces the plant file it is made from.
expect 1 'PDF tesis dosyasının üzerine yazılamaz' --pdf "$dir/fabrika.dengevar" "$dir/fabrika.dengevar"
cmp -s "$dir/fabrika.dengevar" "$dir/kopya.dengevar" || fail "the plant file was overwritten"

exit $fault
