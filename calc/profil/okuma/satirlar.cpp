#include "satirlar.h"

#include "basliklar.h"
#include "sayilar.h"
#include "sutunlar.h"
#include "zamanlar.h"

#include "sayi_metni.h"

#include <algorithm>
#include <cmath>

namespace dengevar::profil::okuma {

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
            if (h.sayi || bosHucre(h))
                continue;
            const Ondalik o = ondalikIpucu(h.metin);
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
    const Hucre &h = hucre(t.tablo->satirlar[satir], sutun);
    double duz = 0;
    std::uint8_t duzBasamak = 0;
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
        const Hucre &h = hucre(satirlar[i], sutun);
        if (h.sayi)
            continue;
        std::string_view m = kirp(h.metin);
        const std::size_t b1 = m.find('/');
        if (b1 == std::string_view::npos || b1 == 0 || b1 > 2)
            continue;
        const std::size_t b2 = m.find('/', b1 + 1);
        if (b2 == std::string_view::npos || b2 - b1 - 1 == 0 || b2 - b1 - 1 > 2)
            continue;
        if (t.tarihSirasi.empty())
            t.tarihSirasi = "gun-ay";
        const auto sayi = [](std::string_view v) {
            int n = 0;
            for (const char c : v)
                n = rakam(c) ? n * 10 + (c - '0') : 99;
            return n;
        };
        if (sayi(m.substr(0, b1)) > 12 && gunAy == Yok)
            gunAy = i;
        if (sayi(m.substr(b1 + 1, b2 - b1 - 1)) > 12 && ayGun == Yok)
            ayGun = i;
    }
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

void toplamHucresiniDenetle(const HazirTablo &t, std::size_t satir, std::size_t sutun,
                            std::size_t etiketSutunu, long double toplam, char ondalik)
{
    std::uint8_t basamak = 0;
    const double yazilan = sayiHucresi(t, satir, sutun, ondalik, &basamak);
    if (std::isnan(yazilan))
        return;
    const long double pay =
        (basamak == BilinmezBasamak ? 1e-9L : 0.5L * std::pow(10.0L, -int(basamak))) +
        1e-9L * std::fabs(toplam);
    if (std::fabs(toplam - yazilan) > pay)
        reddet(t, satir, sutun,
               tirnakla(std::string(kirp(hucre(t.tablo->satirlar[satir], etiketSutunu).metin))) +
                   " satırı sütunun toplamını tutmuyor: satırlar " +
                   formatNumber(static_cast<double>(toplam)) + ", bu satır " +
                   formatNumber(yazilan) + ". Toplam satırı dışında bir satır mı eksik?");
}

namespace {

// A sums row must equal the sums of the rows above it (since the previous
// one) to the decimals it writes; else the file is not what it seems.
void toplamiDenetle(const HazirTablo &t, std::size_t satir, const std::vector<int> &yazmaclar,
                    const std::array<long double, 3> &toplamlar, char ondalik)
{
    for (const int y : yazmaclar)
        toplamHucresiniDenetle(t, satir, t.yazmac[y], t.zaman != Yok ? t.zaman : t.tarih,
                               toplamlar[y], ondalik);
}

} // namespace

void satirlariOku(HazirTablo &t, const std::vector<int> &yazmaclar, bool carpanOku,
                  const OkumaAyarlari &a)
{
    std::vector<std::size_t> sayiSutunlari;
    for (const int y : yazmaclar)
        sayiSutunlari.push_back(t.yazmac[y]);
    if (carpanOku && t.carpan != Yok)
        sayiSutunlari.push_back(t.carpan);
    ondalikIsaretiniBul(t, sayiSutunlari, a.ondalik);
    const char ondalik = t.ondalik;
    const TarihSirasi sira = tarihSirasiniBul(t, a.tarihSirasi);

    const auto &satirlar = t.tablo->satirlar;
    const std::size_t zamanNo = t.zaman != Yok ? t.zaman : t.tarih;
    const std::string baslikZamani =
        t.baslik == Yok ? std::string() : olagan(hucre(satirlar[t.baslik], zamanNo).metin);
    std::array<long double, 3> toplamlar{};
    t.kayitlar.reserve(satirlar.size());
    for (std::size_t i = t.baslik == Yok ? 0 : t.baslik + 1; i < satirlar.size(); ++i) {
        const Satir &s = satirlar[i];
        if (std::all_of(s.hucreler.begin(), s.hucreler.end(), bosHucre))
            continue;
        const Hucre &zh = hucre(s, zamanNo);
        // A time starts with a digit; only other texts can be labels.
        const std::string_view zm = kirp(zh.metin);
        const bool etiket = !zh.sayi && !zm.empty() && !rakam(zm.front());
        // The header again further down: monthly files joined into one.
        if (etiket && !baslikZamani.empty() && olagan(zm) == baslikZamani)
            continue;
        if (etiket && toplamEtiketi(zh)) {
            toplamiDenetle(t, i, yazmaclar, toplamlar, ondalik);
            toplamlar = {};
            continue;
        }
        Kayit k;
        k.satir = i;
        if (t.zaman != Yok) {
            const Hucre &h = hucre(s, t.zaman);
            int dilim = DilimBozuk;
            const auto z = zamanHucresi(h, t.tablo->tarih1904, sira, &dilim);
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
            const auto g = tarihHucresi(ht, t.tablo->tarih1904, sira);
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
        for (const int y : yazmaclar) {
            k.deger[y] = sayiHucresi(t, i, t.yazmac[y], ondalik, &k.basamak[y]);
            if (!std::isnan(k.deger[y]))
                toplamlar[y] += k.deger[y];
        }
        if (carpanOku && t.carpan != Yok) {
            const double c = sayiHucresi(t, i, t.carpan, ondalik);
            if (std::isnan(c))
                reddet(t, i, t.carpan, "çarpan boş.");
            if (c == 0)
                reddet(t, i, t.carpan, "çarpan sıfır olamaz.");
            k.carpan = c;
        }
        t.kayitlar.push_back(k);
    }
    if (t.kayitlar.size() < 2)
        throw Red(t.tablo->dosya + ": en az iki zamanlı satır gerekir; dosyada " +
                  std::to_string(t.kayitlar.size()) + " var.");
    kayitlariSirala(t.kayitlar);
}

} // namespace dengevar::profil::okuma
