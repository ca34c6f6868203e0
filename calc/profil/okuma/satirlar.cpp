#include "satirlar.h"

#include "sayilar.h"
#include "zamanlar.h"

#include <algorithm>
#include <cmath>

namespace dengevar::profil::okuma {

namespace {

// The decimal mark the table's numbers use, from the texts that tell it.
char ondalikIsareti(const HazirTablo &t, const std::vector<std::size_t> &sutunlar)
{
    const auto &satirlar = t.tablo->satirlar;
    Ondalik karar = Ondalik::Bilinmez;
    std::size_t kararSatiri = Yok, kararSutunu = Yok;
    std::size_t belirsizSatir = Yok, belirsizSutun = Yok;
    for (std::size_t i = t.baslik == Yok ? 0 : t.baslik + 1; i < satirlar.size(); ++i) {
        for (const std::size_t s : sutunlar) {
            const Hucre &h = hucre(satirlar[i], s);
            if (h.sayi || bosHucre(h))
                continue;
            const Ondalik o = ondalikIpucu(h.metin);
            if (o == Ondalik::Belirsiz && belirsizSatir == Yok) {
                belirsizSatir = i;
                belirsizSutun = s;
            }
            if (o != Ondalik::Nokta && o != Ondalik::Virgul)
                continue;
            if (karar == Ondalik::Bilinmez) {
                karar = o;
                kararSatiri = i;
                kararSutunu = s;
            } else if (o != karar) {
                reddet(t, i, s,
                       "sayı " + tirnakla(std::string(kirp(h.metin))) + " ondalık ayırıcı olarak " +
                           (o == Ondalik::Nokta ? "nokta" : "virgül") + " kullanıyor, " +
                           t.tablo->konum(kararSatiri, kararSutunu) + " ise " +
                           (karar == Ondalik::Nokta ? "nokta" : "virgül") +
                           "; sayı biçimi belirsiz.");
            }
        }
    }
    if (karar == Ondalik::Bilinmez && belirsizSatir != Yok)
        reddet(
            t, belirsizSatir, belirsizSutun,
            "sayı " +
                tirnakla(std::string(kirp(hucre(satirlar[belirsizSatir], belirsizSutun).metin))) +
                " belirsiz: binlik ayırıcılı tam sayı mı, ondalık sayı mı anlaşılmıyor.");
    return karar == Ondalik::Virgul ? ',' : '.';
}


double sayiHucresi(const HazirTablo &t, std::size_t satir, std::size_t sutun, char ondalik,
                   std::uint8_t *basamak = nullptr)
{
    const Hucre &h = hucre(t.tablo->satirlar[satir], sutun);
    if (bosHucre(h))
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

} // namespace

// Reads every row after the header into times and raw values.
void satirlariOku(HazirTablo &t, const std::vector<int> &yazmaclar, bool carpanOku)
{
    std::vector<std::size_t> sayiSutunlari;
    for (const int y : yazmaclar)
        sayiSutunlari.push_back(t.yazmac[y]);
    if (carpanOku && t.carpan != Yok)
        sayiSutunlari.push_back(t.carpan);
    const char ondalik = ondalikIsareti(t, sayiSutunlari);

    const auto &satirlar = t.tablo->satirlar;
    t.kayitlar.reserve(satirlar.size());
    for (std::size_t i = t.baslik == Yok ? 0 : t.baslik + 1; i < satirlar.size(); ++i) {
        const Satir &s = satirlar[i];
        if (std::all_of(s.hucreler.begin(), s.hucreler.end(), bosHucre))
            continue;
        Kayit k;
        k.satir = i;
        if (t.zaman != Yok) {
            const Hucre &h = hucre(s, t.zaman);
            const auto z = zamanHucresi(h, t.tablo->tarih1904);
            if (!z)
                reddet(t, i, t.zaman,
                       bosHucre(h) ? std::string("zaman boş.")
                                   : "zaman okunamadı: " + tirnakla(std::string(kirp(h.metin))) +
                                         " (beklenen biçim 2025-08-01 00:15 ya da 01.08.2025 "
                                         "00:15).");
            k.etiket = *z;
        } else {
            const Hucre &ht = hucre(s, t.tarih);
            const auto g = tarihHucresi(ht, t.tablo->tarih1904);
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
        for (const int y : yazmaclar)
            k.deger[y] = sayiHucresi(t, i, t.yazmac[y], ondalik, &k.basamak[y]);
        if (carpanOku && t.carpan != Yok) {
            const double c = sayiHucresi(t, i, t.carpan, ondalik);
            if (std::isnan(c))
                reddet(t, i, t.carpan, "çarpan boş.");
            if (c == 0)
                reddet(t, i, t.carpan, "çarpan sıfır olamaz.");
            k.carpan.fill(c);
        }
        t.kayitlar.push_back(k);
    }
    if (t.kayitlar.size() < 2)
        throw Red(t.tablo->dosya + ": en az iki zamanlı satır gerekir; dosyada " +
                  std::to_string(t.kayitlar.size()) + " var.");
    std::stable_sort(t.kayitlar.begin(), t.kayitlar.end(),
                     [](const Kayit &a, const Kayit &b) { return a.etiket < b.etiket; });
}

} // namespace dengevar::profil::okuma
