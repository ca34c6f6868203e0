/*
 * Turns the rows of a table into records of a time and up to three register values, refusing the
 * file when a cell cannot be settled. satirlariOku sets the order: the decimal mark is decided
 * first and left in the table, then the order of slashed dates, and only then does a KayitOkuyucu
 * take the rows from top to bottom. The reader appends records to the table and keeps running sums
 * beside them, which a sums row checks and clears. kayitlariBitir closes the pass by demanding two
 * records and sorting them by time.
 */
#include "satirlar.h"

#include "basliklar.h"
#include "sayilar.h"
#include "sutunlar.h"
#include "zamanlar.h"

#include "sayi_metni.h"

#include <algorithm>
#include <cmath>

namespace dengevar::profil::okuma {

// Only filled text cells can give a hint: numeric cells are read with a point whatever the table's
// mark is, so they say nothing of it.
Ondalik hucreIpucu(const Hucre &h)
{
    return h.sayi || bosHucre(h) ? Ondalik::Bilinmez : ondalikIpucu(h.metin);
}

// Tells whether the text opens like a slashed date, with one or two characters in each of the
// first two fields, so 2025/08/01 is left out. A field above 12 cannot be a month: 25/08/2025 sets
// gunAy, 08/25/2025 sets ayGun, and 05/08/2025 returns true with neither set. On a false return
// the flags are not written, so the caller must initialise them.
bool egikTarih(const Hucre &h, bool &gunAy, bool &ayGun)
{
    if (h.sayi)
        return false;
    const std::string_view m = kirp(h.metin);
    const std::size_t b1 = m.find('/');
    if (b1 == std::string_view::npos || b1 == 0 || b1 > 2)
        return false;
    const std::size_t b2 = m.find('/', b1 + 1);
    if (b2 == std::string_view::npos || b2 - b1 - 1 == 0 || b2 - b1 - 1 > 2)
        return false;
    const auto sayi = [](std::string_view v) {
        int n = 0;
        for (const char c : v)
            n = rakam(c) ? n * 10 + (c - '0') : 99;
        return n;
    };
    gunAy = sayi(m.substr(0, b1)) > 12;
    ayGun = sayi(m.substr(b1 + 1, b2 - b1 - 1)) > 12;
    return true;
}

namespace {

// What the cells of columns `sutunlar` say of the decimal mark: the first
// cell that tells it, and a refusal when another tells the other mark
// (`kesin`) or nothing when they disagree (columns that are not read).
struct Ipucu
{
    Ondalik karar = Ondalik::Bilinmez;
    std::size_t belirsizSatir = Yok, belirsizSutun = Yok;
};

Ipucu ipuclari(const HazirTablo &t, const std::vector<std::size_t> &sutunlar, bool kesin)
{
    const auto &satirlar = t.tablo->satirlar;
    Ipucu sonuc;
    std::size_t kararSatiri = Yok, kararSutunu = Yok;
    for (std::size_t i = t.baslik == Yok ? 0 : t.baslik + 1; i < satirlar.size(); ++i) {
        for (const std::size_t s : sutunlar) {
            const Hucre &h = hucre(satirlar[i], s);
            const Ondalik o = hucreIpucu(h);
            // The first ambiguous cell is only remembered, since a later cell may still settle the
            // mark; its place is kept for the refusal when nothing does.
            if (o == Ondalik::Belirsiz && sonuc.belirsizSatir == Yok) {
                sonuc.belirsizSatir = i;
                sonuc.belirsizSutun = s;
            }
            if (o != Ondalik::Nokta && o != Ondalik::Virgul)
                continue;
            if (sonuc.karar == Ondalik::Bilinmez) {
                sonuc.karar = o;
                kararSatiri = i;
                kararSutunu = s;
            } else if (o != sonuc.karar) {
                // Columns that are not read may not refuse the file; the empty result drops their
                // hint and lets the dialect be asked.
                if (!kesin)
                    return {};
                reddet(t, i, s,
                       "sayı " + tirnakla(std::string(kirp(h.metin))) + " ondalık ayırıcı olarak " +
                           (o == Ondalik::Nokta ? "nokta" : "virgül") + " kullanıyor, " +
                           t.tablo->konum(kararSatiri, kararSutunu) + " ise " +
                           (sonuc.karar == Ondalik::Nokta ? "nokta" : "virgül") +
                           "; sayı biçimi belirsiz. " + OndalikYolu);
            }
        }
    }
    return sonuc;
}

} // namespace

// The decimal mark of the table's numbers: as the user set it; else from
// the cells that are read, then from every other numeric cell (an index
// column's "1000,000" tells it for a register's "46,978"); else from the
// dialect (lehcedenOndalik); refused only when all of these leave it open.
void ondalikIsaretiniBul(HazirTablo &t, const std::vector<std::size_t> &sutunlar,
                         const std::string &ayar)
{
    if (!ayar.empty()) {
        t.ondalik = ayar == "virgul" ? ',' : '.';
        t.ondalikKaynagi = "kullanici";
        return;
    }
    const Ipucu okunan = ipuclari(t, sutunlar, true);
    Ondalik karar = okunan.karar;
    if (karar == Ondalik::Bilinmez) {
        std::vector<std::size_t> digerleri;
        std::size_t genislik = 0;
        for (const Satir &s : t.tablo->satirlar)
            genislik = std::max(genislik, s.hucreler.size());
        for (std::size_t i = 0; i < genislik; ++i)
            if (!zamanSutunu(t, i) && i != t.yazmacSutunu &&
                std::find(sutunlar.begin(), sutunlar.end(), i) == sutunlar.end())
                digerleri.push_back(i);
        // The ambiguous place found here is dropped: the refusal below names only a cell from the
        // columns that are read.
        karar = ipuclari(t, digerleri, false).karar;
    }
    if (karar != Ondalik::Bilinmez) {
        t.ondalik = karar == Ondalik::Virgul ? ',' : '.';
        t.ondalikKaynagi = "dosyadan";
        return;
    }
    if (const auto lehce = lehcedenOndalik(*t.tablo, t.baslik)) {
        t.ondalik = *lehce;
        t.ondalikKaynagi = "varsayilan";
        return;
    }
    if (okunan.belirsizSatir != Yok)
        reddet(
            t, okunan.belirsizSatir, okunan.belirsizSutun,
            "sayı " +
                tirnakla(std::string(kirp(
                    hucre(t.tablo->satirlar[okunan.belirsizSatir], okunan.belirsizSutun).metin))) +
                " belirsiz: binlik ayırıcılı tam sayı mı, ondalık sayı mı anlaşılmıyor. " +
                OndalikYolu);
    t.ondalik = '.';
    t.ondalikKaynagi = "varsayilan";
}

double sayiHucresi(const HazirTablo &t, std::size_t satir, std::size_t sutun, char ondalik,
                   std::uint8_t *basamak)
{
    return sayiDegeri(t, hucre(t.tablo->satirlar[satir], sutun), satir, sutun, ondalik, basamak);
}

// Gives the number, or Bos for a cell that is blank or that degerYok takes as no value, so callers
// must test the result with isnan. Text that cannot be read, a negative number or one above
// EnBuyukDeger refuses the file. basamak may be null, and it is left as it was when a blank cell
// returns Bos.
double sayiDegeri(const HazirTablo &t, const Hucre &h, std::size_t satir, std::size_t sutun,
                  char ondalik, std::uint8_t *basamak)
{
    double duz = 0;
    std::uint8_t duzBasamak = 0;
    // Plain numbers are settled here without the fuller parsing below, so the size limit has to be
    // checked on this path too.
    if (duzSayi(kirp(h.metin), h.sayi ? '.' : ondalik, duz, duzBasamak)) {
        if (duz > EnBuyukDeger)
            reddet(t, satir, sutun,
                   "sayı çok büyük: " + tirnakla(std::string(kirp(h.metin))) + ".");
        if (basamak)
            *basamak = duzBasamak;
        return duz;
    }
    if (bosHucre(h) || (!h.sayi && degerYok(h.metin)))
        return Bos;
    if (basamak)
        *basamak = basamakSayisi(h.metin, h.sayi ? '.' : ondalik);
    const auto deger = h.sayi ? hucreSayisi(h.metin) : sayiCoz(h.metin, ondalik);
    if (!deger)
        reddet(t, satir, sutun, "sayı okunamadı: " + tirnakla(std::string(kirp(h.metin))) + ".");
    if (std::fabs(*deger) > EnBuyukDeger)
        reddet(t, satir, sutun, "sayı çok büyük: " + tirnakla(std::string(kirp(h.metin))) + ".");
    if (*deger < 0)
        reddet(t, satir, sutun, "negatif değer: " + tirnakla(std::string(kirp(h.metin))) + ".");
    return *deger;
}

// The order of slashed dates in the time column: as the user set it, else
// day first unless a second field above 12 proves month first; a file that
// proves both is refused.
TarihSirasi tarihSirasiniBul(HazirTablo &t, const std::string &ayar)
{
    if (!ayar.empty()) {
        t.tarihSirasi = ayar;
        return ayar == "ay-gun" ? TarihSirasi::AyGun : TarihSirasi::GunAy;
    }
    const std::size_t sutun = t.zaman != Yok ? t.zaman : t.tarih;
    const auto &satirlar = t.tablo->satirlar;
    std::size_t gunAy = Yok, ayGun = Yok;
    for (std::size_t i = t.baslik == Yok ? 0 : t.baslik + 1; i < satirlar.size(); ++i) {
        bool gunAyKaniti = false, ayGunKaniti = false;
        if (!egikTarih(hucre(satirlar[i], sutun), gunAyKaniti, ayGunKaniti))
            continue;
        // The field stays empty unless a slashed date turns up; from then on day first stands
        // until a proof of month first replaces it.
        if (t.tarihSirasi.empty())
            t.tarihSirasi = "gun-ay";
        if (gunAyKaniti && gunAy == Yok)
            gunAy = i;
        if (ayGunKaniti && ayGun == Yok)
            ayGun = i;
    }
    // The scan runs to the end so that both proofs can be found: 25/08/2025 in one row and
    // 08/25/2025 in another fit no single order, and the message names both places.
    if (gunAy != Yok && ayGun != Yok)
        reddet(t, ayGun, sutun,
               "tarih " + tirnakla(std::string(kirp(hucre(satirlar[ayGun], sutun).metin))) +
                   " ay/gün sırasıyla, " + t.tablo->konum(gunAy, sutun) +
                   " ise gün/ay sırasıyla "
                   "yazılmış. " +
                   TarihSirasiYolu);
    if (ayGun != Yok) {
        t.tarihSirasi = "ay-gun";
        return TarihSirasi::AyGun;
    }
    return TarihSirasi::GunAy;
}

bool toplamEtiketi(const Hucre &h)
{
    const std::string o = olagan(h.metin);
    return o == "toplam" || o == "genel toplam" || o == "total" || o == "grand total";
}

void toplamHucresiniDenetle(const HazirTablo &t, const Satir &s, std::size_t satir,
                            std::size_t sutun, std::size_t etiketSutunu, long double toplam,
                            char ondalik)
{
    std::uint8_t basamak = 0;
    const double yazilan = sayiDegeri(t, hucre(s, sutun), satir, sutun, ondalik, &basamak);
    if (std::isnan(yazilan))
        return;
    // The allowance is half a unit of the last written decimal plus a billionth of the sum, which
    // absorbs binary rounding. For a written 1234,57 that is 0.005 and about 0.0000012: a counted
    // 1234.568 passes, 1234.58 is refused. When the number of decimals is unknown, the first part
    // is a fixed 1e-9.
    const long double pay =
        (basamak == BilinmezBasamak ? 1e-9L : 0.5L * std::pow(10.0L, -int(basamak))) +
        1e-9L * std::fabs(toplam);
    if (std::fabs(toplam - yazilan) > pay)
        reddet(t, satir, sutun,
               tirnakla(std::string(kirp(hucre(s, etiketSutunu).metin))) +
                   " satırı sütunun toplamını tutmuyor: satırlar " +
                   formatNumber(static_cast<double>(toplam)) + ", bu satır " +
                   formatNumber(yazilan) + ". Toplam satırı dışında bir satır mı eksik?");
}

namespace {

// A sums row must equal the sums of the rows above it (since the previous
// one) to the decimals it writes; else the file is not what it seems.
void toplamiDenetle(const HazirTablo &t, const Satir &s, std::size_t satir,
                    const std::vector<int> &yazmaclar, const std::array<long double, 3> &toplamlar,
                    char ondalik)
{
    for (const int y : yazmaclar)
        toplamHucresiniDenetle(t, s, satir, t.yazmac[y], t.zaman != Yok ? t.zaman : t.tarih,
                               toplamlar[y], ondalik);
}

} // namespace

// The multiplier is read only when the caller asks for it and the table has such a column.
// baslikZamani_ is built from zamanNo_, so the class must declare zamanNo_ first. The mark is not
// a parameter: ondalik has to be set before rows are given to oku, which parses with it.
KayitOkuyucu::KayitOkuyucu(HazirTablo &t, const std::vector<int> &yazmaclar, bool carpanOku,
                           TarihSirasi sira)
    : t_(t), yazmaclar_(yazmaclar), carpanOku_(carpanOku && t.carpan != Yok), sira_(sira),
      zamanNo_(t.zaman != Yok ? t.zaman : t.tarih),
      baslikZamani_(t.baslik == Yok ? std::string()
                                    : olagan(hucre(t.tablo->satirlar[t.baslik], zamanNo_).metin))
{
}

// Takes one row and adds at most one record. The order of the tests matters: the header, blank
// rows, repeated headers and sums rows must be sorted out before the time is parsed, because a row
// that gets that far either has a readable time or refuses the file.
void KayitOkuyucu::oku(const Satir &s, std::size_t i)
{
    HazirTablo &t = t_;
    if (t.baslik != Yok && i <= t.baslik)
        return;
    if (std::all_of(s.hucreler.begin(), s.hucreler.end(), bosHucre))
        return;
    const Hucre &zh = hucre(s, zamanNo_);
    // A time starts with a digit; only other texts can be labels.
    const std::string_view zm = kirp(zh.metin);
    const bool etiket = !zh.sayi && !zm.empty() && !rakam(zm.front());
    // The header again further down: monthly files joined into one.
    if (etiket && !baslikZamani_.empty() && olagan(zm) == baslikZamani_)
        return;
    if (etiket && toplamEtiketi(zh)) {
        toplamiDenetle(t, s, i, yazmaclar_, toplamlar_, ondalik);
        // Clearing the sums makes each block answer for its own rows: 10 and 20 under one label
        // must give 30, then 5 and 7 under the next must give 12.
        toplamlar_ = {};
        return;
    }
    Kayit k;
    k.satir = static_cast<std::uint32_t>(i);
    if (t.zaman != Yok) {
        const Hucre &h = hucre(s, t.zaman);
        int dilim = DilimBozuk;
        const auto z = zamanHucresi(h, t.tablo->tarih1904, sira_, &dilim);
        // Each distinct offset is kept once, in order of appearance; DilimBozuk is the starting
        // value and stands for a time that carried none.
        if (dilim != DilimBozuk &&
            std::find(t.dilimler.begin(), t.dilimler.end(), dilim) == t.dilimler.end())
            t.dilimler.push_back(dilim);
        if (!z)
            reddet(t, i, t.zaman,
                   bosHucre(h) ? std::string("zaman boş.")
                               : "zaman okunamadı: " + tirnakla(std::string(kirp(h.metin))) +
                                     " (beklenen biçim 2025-08-01 00:15 ya da 01.08.2025 "
                                     "00:15).");
        k.etiket = *z;
    } else {
        const Hucre &ht = hucre(s, t.tarih);
        const auto g = tarihHucresi(ht, t.tablo->tarih1904, sira_);
        if (!g)
            reddet(t, i, t.tarih,
                   bosHucre(ht) ? std::string("tarih boş.")
                                : "tarih okunamadı: " + tirnakla(std::string(kirp(ht.metin))) +
                                      " (beklenen biçim 01.08.2025 ya da 2025-08-01).");
        const Hucre &hs = hucre(s, t.saat);
        const auto sa = saatHucresi(hs);
        if (!sa)
            reddet(t, i, t.saat,
                   bosHucre(hs) ? std::string("saat boş.")
                                : "saat okunamadı: " + tirnakla(std::string(kirp(hs.metin))) +
                                      " (beklenen biçim 00:15).");
        k.etiket = *g + *sa;
    }
    // Values and sums are kept as written; the multiplier is only stored in the record, not
    // applied here.
    for (const int y : yazmaclar_) {
        const std::size_t sutun = t.yazmac[y];
        k.deger[y] = sayiDegeri(t, hucre(s, sutun), i, sutun, ondalik, &k.basamak[y]);
        // A single Bos would turn the sum into NaN, and since comparisons with NaN are false, any
        // written total would then pass the check.
        if (!std::isnan(k.deger[y]))
            toplamlar_[y] += k.deger[y];
    }
    if (carpanOku_) {
        const double c = sayiDegeri(t, hucre(s, t.carpan), i, t.carpan, ondalik);
        if (std::isnan(c))
            reddet(t, i, t.carpan, "çarpan boş.");
        if (c == 0)
            reddet(t, i, t.carpan, "çarpan sıfır olamaz.");
        k.carpan = c;
    }
    t.kayitlar.push_back(k);
}

// Meant to run once, after the last row. One time alone gives no interval length, hence the
// minimum of two; sorting waits until here because records were appended in file order.
void kayitlariBitir(HazirTablo &t)
{
    if (t.kayitlar.size() < 2)
        throw Red(t.tablo->dosya + ": en az iki zamanlı satır gerekir; dosyada " +
                  std::to_string(t.kayitlar.size()) + " var.");
    kayitlariSirala(t.kayitlar);
}

// The multiplier's column is included when it will be read: its cells are parsed with the same
// mark, so they take part in deciding it.
std::vector<std::size_t> sayiSutunlari(const HazirTablo &t, const std::vector<int> &yazmaclar,
                                       bool carpanOku)
{
    std::vector<std::size_t> sutunlar;
    for (const int y : yazmaclar)
        sutunlar.push_back(t.yazmac[y]);
    if (carpanOku && t.carpan != Yok)
        sutunlar.push_back(t.carpan);
    return sutunlar;
}

void satirlariOku(HazirTablo &t, const std::vector<int> &yazmaclar, bool carpanOku,
                  const OkumaAyarlari &a)
{
    // Must come before the rows are read: it leaves the mark in t.ondalik, which is copied into
    // the reader below.
    ondalikIsaretiniBul(t, sayiSutunlari(t, yazmaclar, carpanOku), a.ondalik);
    KayitOkuyucu okuyucu(t, yazmaclar, carpanOku, tarihSirasiniBul(t, a.tarihSirasi));
    okuyucu.ondalik = t.ondalik;
    const auto &satirlar = t.tablo->satirlar;
    t.kayitlar.reserve(satirlar.size());
    for (std::size_t i = 0; i < satirlar.size(); ++i)
        okuyucu.oku(satirlar[i], i);
    kayitlariBitir(t);
}

} // namespace dengevar::profil::okuma
