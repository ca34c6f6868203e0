#include "genis.h"

#include "basliklar.h"
#include "satirlar.h"
#include "sayilar.h"
#include "sutunlar.h"
#include "zamanlar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace dengevar::profil::okuma {

namespace {

// Interval headers a row needs to be taken for a wide header: a day of hours
// less a few gaps; a long table's rows hold a time or two.
constexpr std::size_t EnAzAralikBasligi = 20;

// Whether a row's number cells are a sheet's times (fractions of a day, 24:00
// as 1) rather than hours: any of them not whole.
bool kesirliSatir(const Satir &s)
{
    for (const Hucre &h : s.hucreler)
        if (h.sayi)
            if (const auto v = hucreSayisi(h.metin); v && *v != std::floor(*v))
                return true;
    return false;
}

// Whether a cell holds a day (a date text, or a sheet's serial of a year
// after 1954): the row holding it is data, not a header.
bool gunHucresi(const Hucre &h)
{
    if (h.sayi) {
        const auto v = hucreSayisi(h.metin);
        return v && *v >= 20000;
    }
    std::string_view m = kirp(h.metin);
    return tarihMetni(m).has_value();
}

// An interval header's minutes within the day: a time text ("00:15", "0:15",
// "00:15:00", "24:00"), a sheet's time when `kesirli`, else an hour "1" …
// "24" as 60 minutes each.
std::optional<Dakika> aralikBasligi(const Hucre &h, bool kesirli)
{
    if (h.sayi) {
        const auto v = hucreSayisi(h.metin);
        if (!v || *v < 0)
            return std::nullopt;
        if (kesirli) {
            const double dk = *v * 1440;
            if (*v > 1 || std::fabs(dk - std::round(dk)) > 1.0 / 60)
                return std::nullopt;
            return static_cast<Dakika>(std::round(dk));
        }
        if (*v > 24 || *v != std::floor(*v))
            return std::nullopt;
        return static_cast<Dakika>(*v) * 60;
    }
    const std::string_view m = kirp(h.metin);
    if (const auto dk = saatMetni(m))
        return dk;
    if (m.empty() || m.size() > 2 || !std::all_of(m.begin(), m.end(), rakam))
        return std::nullopt;
    const int saat = m.size() == 1 ? m[0] - '0' : (m[0] - '0') * 10 + (m[1] - '0');
    if (saat > 24)
        return std::nullopt;
    return saat * 60;
}

// A header as the sheet's style writes it: "00:15", or the hour "1".
std::string basligiYaz(Dakika dk, bool saatNo)
{
    if (saatNo)
        return std::to_string(dk / 60);
    char metin[16];
    std::snprintf(metin, sizeof metin, "%02d:%02d", static_cast<int>(dk / 60),
                  static_cast<int>(dk % 60));
    return metin;
}

// The register a cell names ("Aktif", "Reaktif Endüktif", "İndüktif",
// "Kapasitif", "1.8.0", "5.8.0", "8.8.0"); -1 for none or more than one.
int hucreYazmaci(const Hucre &h)
{
    const std::vector<std::string> sozler = sozcukler(h.metin);
    int bulunan = -1;
    for (int y = 0; y < 3; ++y)
        if (yazmacBasligi(sozler, y)) {
            if (bulunan >= 0)
                return -1;
            bulunan = y;
        }
    return bulunan;
}

// The first row after the header that holds anything.
std::size_t ilkVeriSatiri(const HazirTablo &t)
{
    const auto &satirlar = t.tablo->satirlar;
    for (std::size_t i = t.baslik + 1; i < satirlar.size(); ++i)
        if (!std::all_of(satirlar[i].hucreler.begin(), satirlar[i].hucreler.end(), bosHucre))
            return i;
    return Yok;
}

// The run of interval headers: a known step, starts or ends, every interval
// of the day once, in order, with no column between.
void araliklariDenetle(HazirTablo &t, const std::vector<std::optional<Dakika>> &basliklar,
                       bool kesirli)
{
    const Satir &b = t.tablo->satirlar[t.baslik];
    const std::size_t ilk = t.ilkAralik;
    const Hucre &ilkHucre = b.hucreler[ilk];
    const bool saatNo =
        ilkHucre.sayi ? !kesirli : kirp(ilkHucre.metin).find(':') == std::string_view::npos;
    const Dakika m0 = *basliklar[ilk];
    const auto yazilan = [&](std::size_t sutun) {
        return bosHucre(hucre(b, sutun)) ? std::string("boş")
                                         : tirnakla(std::string(kirp(hucre(b, sutun).metin)));
    };
    const Dakika d =
        ilk + 1 < basliklar.size() && basliklar[ilk + 1] ? *basliklar[ilk + 1] - m0 : 0;
    if ((d != 15 && d != 30 && d != 60) || (saatNo && d != 60) || (m0 != 0 && m0 != d))
        reddet(t, t.baslik, ilk + 1,
               "aralık başlıkları " + tirnakla(std::string(kirp(ilkHucre.metin))) + " ve " +
                   yazilan(ilk + 1) +
                   " ile başlıyor; günün aralık sütunları 00:15 … 24:00 (aralık sonları), "
                   "00:00 … 23:45 (aralık başları) ya da 1 … 24 (saatler) olmalı; 15, 30 ya da "
                   "60 dakika arayla.");
    const Dakika adet = 1440 / d;
    for (Dakika k = 2; k < adet; ++k) {
        const std::size_t sutun = ilk + static_cast<std::size_t>(k);
        const Dakika beklenen = m0 + k * d;
        // Excel shows a typed 24:00 as 0:00 and writes it so: after 23:45 it ends the day.
        const bool geceYarisi = k == adet - 1 && m0 == d && sutun < basliklar.size() &&
                                basliklar[sutun] == 0 && !saatNo;
        if (!geceYarisi && (sutun >= basliklar.size() || basliklar[sutun] != beklenen))
            reddet(t, t.baslik, sutun,
                   "aralık başlığı " + yazilan(sutun) + ", beklenen " +
                       basligiYaz(beklenen, saatNo) + ": günün " + std::to_string(adet) +
                       " aralık sütunu " + std::to_string(d) +
                       " dakika arayla, boşluksuz ve sırayla gelmeli (" + basligiYaz(m0, saatNo) +
                       " … " + basligiYaz(m0 + (adet - 1) * d, saatNo) + ").");
    }
    t.genisAdim = static_cast<int>(d);
    t.zamanBaslangic = m0 == 0;
    t.aralikEtiketi = basligiYaz(m0, saatNo) + " … " + basligiYaz(m0 + (adet - 1) * d, saatNo);
}

// The day column: before the intervals, by its header or else by a date in
// the first row.
void gunSutunuBul(HazirTablo &t)
{
    const Satir &b = t.tablo->satirlar[t.baslik];
    for (std::size_t j = 0; j < t.ilkAralik; ++j) {
        const std::string o = olagan(hucre(b, j).metin);
        if (o == "tarih" || o == "gun" || o == "date" || o == "day" || o == "gun tarih" ||
            o == "tarih gun") {
            t.tarih = j;
            return;
        }
    }
    const std::size_t ilk = ilkVeriSatiri(t);
    if (ilk != Yok)
        for (std::size_t j = 0; j < t.ilkAralik; ++j)
            if (tarihHucresi(hucre(t.tablo->satirlar[ilk], j), t.tablo->tarih1904)) {
                t.tarih = j;
                return;
            }
    throw Red(t.tablo->dosya + ": gün başına bir satır olan tabloda tarih sütunu bulunamadı: " +
              t.tablo->konum(t.baslik, t.ilkAralik) +
              " aralık başlıklarından önce \"Tarih\" başlıklı ya da tarih tutan bir sütun yok; "
              "günleri aralık sütunlarının soluna, \"Tarih\" başlıklı bir sütuna yazın.");
}

// The register column beside the day: its first value names a register.
void yazmacSutunuBul(HazirTablo &t, const std::vector<int> &yazmaclar)
{
    const std::size_t ilk = ilkVeriSatiri(t);
    for (std::size_t j = 0; ilk != Yok && j < t.ilkAralik; ++j)
        if (j != t.tarih && hucreYazmaci(hucre(t.tablo->satirlar[ilk], j)) >= 0) {
            t.yazmacSutunu = j;
            break;
        }
    if (t.yazmacSutunu == Yok && yazmaclar.size() > 1)
        throw Red(t.tablo->dosya +
                  ": gün başına bir satır olan tabloda yazmaç sütunu yok: tek dosyada her gün "
                  "için Aktif, Endüktif ve Kapasitif satırları gerekir (tarihin yanında "
                  "\"Aktif\", \"Endüktif\", \"Kapasitif\" ya da 1.8.0, 5.8.0, 8.8.0 yazan bir "
                  "sütunla); ya da her yazmaç için bir dosya verin.");
    for (const int y : yazmaclar)
        t.yazmac[y] = t.ilkAralik;
}

// A unit's name for register `yazmac`: a reactive register's "kWh" from a
// title shared by all registers is its kVArh.
const char *birimAdi(const Birim &b, int yazmac)
{
    static constexpr const char *Adlar[2][2][3] = {
        {{"Wh", "kWh", "MWh"}, {"varh", "kVArh", "MVArh"}},
        {{"W", "kW", "MW"}, {"var", "kVAr", "MVAr"}}};
    return Adlar[b.guc ? 1 : 0][yazmac > 0 ? 1 : 0][b.us / 3 + 1];
}

// Each register's unit: its register cell's ("Aktif (kWh)"), else the one
// the title lines and the header's other cells name; and what that makes
// the values.
void birimleriBul(HazirTablo &t, const std::vector<int> &yazmaclar,
                  const std::array<std::size_t, 3> &ilkSatir)
{
    const auto &satirlar = t.tablo->satirlar;
    std::vector<std::string> sozler;
    for (std::size_t i = 0; i <= t.baslik; ++i)
        for (std::size_t j = 0; j < satirlar[i].hucreler.size(); ++j) {
            if (i == t.baslik && j >= t.ilkAralik &&
                j < t.ilkAralik + static_cast<std::size_t>(1440 / t.genisAdim))
                continue;
            for (std::string &s : sozcukler(satirlar[i].hucreler[j].metin))
                sozler.push_back(std::move(s));
        }
    const std::optional<Birim> ortak = birimBul(sozler);
    bool guc = false, enerji = false;
    for (const int y : yazmaclar) {
        std::optional<Birim> birim;
        if (t.yazmacSutunu != Yok)
            birim = birimBul(sozcukler(hucre(satirlar[ilkSatir[y]], t.yazmacSutunu).metin));
        if (!birim)
            birim = ortak;
        if (!birim)
            continue;
        t.birimAdi[y] = birimAdi(*birim, y);
        t.birimUssu[y] = birim->us;
        (birim->guc ? guc : enerji) = true;
    }
    if (guc && enerji)
        throw Red(t.tablo->dosya + ": yazmaçların birimleri karışık: kimi enerji (" +
                  "kWh, kVArh), kimi güç (kW, kVAr); değer türünü belirtin: --tur ya da İçe "
                  "Aktar penceresinde 'Değer türü'.");
    t.baslikTuru = guc ? DegerTuru::Guc : DegerTuru::Tuketim;
}

} // namespace

bool genisBaslikBul(HazirTablo &t, const OkumaAyarlari &a, const std::vector<int> &yazmaclar)
{
    // Columns named by the user are a long table's.
    if (!a.zaman.empty() || !a.tarih.empty() || !a.saat.empty() || !a.aktif.empty() ||
        !a.enduktif.empty() || !a.kapasitif.empty())
        return false;
    const auto &satirlar = t.tablo->satirlar;
    const std::size_t son = std::min(satirlar.size(), BaslikArama);
    for (std::size_t i = 0; i < son; ++i) {
        const Satir &s = satirlar[i];
        const bool kesirli = kesirliSatir(s);
        std::vector<std::optional<Dakika>> basliklar(s.hucreler.size());
        std::size_t adet = 0, ilk = Yok;
        for (std::size_t j = 0; j < s.hucreler.size(); ++j) {
            basliklar[j] = aralikBasligi(s.hucreler[j], kesirli);
            if (basliklar[j]) {
                ++adet;
                ilk = std::min(ilk, j);
            }
        }
        if (adet < EnAzAralikBasligi ||
            std::any_of(s.hucreler.begin(), s.hucreler.end(), gunHucresi))
            continue;
        t.genis = true;
        t.baslik = i;
        t.ilkAralik = ilk;
        araliklariDenetle(t, basliklar, kesirli);
        gunSutunuBul(t);
        yazmacSutunuBul(t, yazmaclar);
        return true;
    }
    return false;
}

void genisSatirlariOku(HazirTablo &t, const std::vector<int> &yazmaclar, const OkumaAyarlari &a)
{
    const std::size_t adet = static_cast<std::size_t>(1440 / t.genisAdim);
    std::vector<std::size_t> sutunlar(adet);
    for (std::size_t k = 0; k < adet; ++k)
        sutunlar[k] = t.ilkAralik + k;
    ondalikIsaretiniBul(t, sutunlar, a.ondalik);
    const char ondalik = t.ondalik;
    const TarihSirasi sira = tarihSirasiniBul(t, a.tarihSirasi);

    const auto &satirlar = t.tablo->satirlar;
    const std::string baslikGunu = olagan(hucre(satirlar[t.baslik], t.tarih).metin);
    struct Gun
    {
        std::size_t ilkKayit;
        std::array<std::size_t, 3> satir{Yok, Yok, Yok}; // each register's row
    };
    std::map<Dakika, Gun> gunler;
    std::array<std::size_t, 3> ilkSatir{Yok, Yok, Yok};
    std::vector<std::array<long double, 3>> toplamlar(adet);
    Dakika oncekiGun = 0;
    bool oncekiVar = false; // a day above to carry down
    for (std::size_t i = t.baslik + 1; i < satirlar.size(); ++i) {
        const Satir &s = satirlar[i];
        if (std::all_of(s.hucreler.begin(), s.hucreler.end(), bosHucre))
            continue;
        const Hucre &gh = hucre(s, t.tarih);
        const std::string_view gm = kirp(gh.metin);
        const bool etiket = !gh.sayi && !gm.empty() && !rakam(gm.front());
        // The header again further down: monthly sheets joined into one.
        if (etiket && !baslikGunu.empty() && olagan(gm) == baslikGunu) {
            oncekiVar = false;
            continue;
        }
        // A sums row is labelled in the day column, or in the register column beside a blank day.
        const Hucre &yh = hucre(s, t.yazmacSutunu);
        const bool yazmacToplami = t.yazmacSutunu != Yok && bosHucre(gh) && toplamEtiketi(yh);
        const bool toplam = (etiket && toplamEtiketi(gh)) || yazmacToplami;
        int y = t.yazmacSutunu == Yok ? yazmaclar.front() : -1;
        if (t.yazmacSutunu != Yok && !yazmacToplami) {
            y = hucreYazmaci(yh);
            if (y < 0 && !(toplam && bosHucre(yh)))
                reddet(t, i, t.yazmacSutunu,
                       bosHucre(yh)
                           ? std::string("yazmaç boş.")
                           : "yazmaç anlaşılmadı: " + tirnakla(std::string(kirp(yh.metin))) +
                                 " (Aktif, Endüktif, Kapasitif ya da 1.8.0, 5.8.0, "
                                 "8.8.0 beklenir).");
        }
        // A sums row: each interval column's sum, of its register's rows or of all.
        if (toplam) {
            for (std::size_t k = 0; k < adet; ++k) {
                long double hepsi = 0;
                for (int z = 0; z < 3; ++z)
                    if (y < 0 || z == y) {
                        hepsi += toplamlar[k][z];
                        toplamlar[k][z] = 0;
                    }
                toplamHucresiniDenetle(t, s, i, sutunlar[k],
                                       yazmacToplami ? t.yazmacSutunu : t.tarih, hepsi, ondalik);
            }
            continue;
        }
        Dakika gun = 0;
        if (bosHucre(gh) && t.yazmacSutunu != Yok && oncekiVar) {
            gun = oncekiGun; // a day written once over its register rows (merged cells)
        } else {
            const auto g = tarihHucresi(gh, t.tablo->tarih1904, sira);
            if (!g)
                reddet(t, i, t.tarih,
                       bosHucre(gh) ? std::string("tarih boş.")
                                    : "tarih okunamadı: " + tirnakla(std::string(gm)) +
                                          " (beklenen biçim 01.08.2025 ya da 2025-08-01).");
            gun = *g;
        }
        oncekiGun = gun;
        oncekiVar = true;
        if (std::find(yazmaclar.begin(), yazmaclar.end(), y) == yazmaclar.end())
            continue; // another file's register
        const auto [yeri, yeni] = gunler.try_emplace(gun, Gun{t.kayitlar.size()});
        if (yeni) {
            if (t.kayitlar.size() + adet > static_cast<std::size_t>(EnCokAralik))
                throw Red(t.tablo->dosya + ": dosyada " + std::to_string(gunler.size()) +
                          " gün var; bu kadar uzun bir dönem okunmaz.");
            for (std::size_t k = 0; k < adet; ++k) {
                Kayit kayit;
                kayit.etiket = gun + static_cast<Dakika>(k + 1) * t.genisAdim;
                kayit.satir = i;
                t.kayitlar.push_back(kayit);
            }
        }
        Gun &g = yeri->second;
        if (g.satir[y] != Yok)
            reddet(t, i, t.tarih,
                   "gün " + zamanYazisi(gun).substr(0, 10) +
                       (t.yazmacSutunu != Yok ? std::string(" için ") + YazmacAdlari[y] + " satırı"
                                              : std::string()) +
                       " ikinci kez geliyor; ilki " + t.tablo->konum(g.satir[y], t.tarih) + ".");
        g.satir[y] = i;
        if (ilkSatir[y] == Yok)
            ilkSatir[y] = i;
        for (std::size_t k = 0; k < adet; ++k) {
            Kayit &kayit = t.kayitlar[g.ilkKayit + k];
            kayit.deger[y] = sayiHucresi(t, i, sutunlar[k], ondalik, &kayit.basamak[y]);
            if (!std::isnan(kayit.deger[y]))
                toplamlar[k][y] += kayit.deger[y];
        }
    }
    if (t.kayitlar.empty())
        throw Red(t.tablo->dosya + ": " + t.tablo->konum(t.baslik, t.ilkAralik) +
                  " aralık başlıklarının altında gün satırı yok.");
    for (const int y : yazmaclar)
        if (ilkSatir[y] == Yok)
            throw Red(t.tablo->dosya + ": " + YazmacAdlari[y] + " satırı yok (" +
                      tirnakla(baslikMetni(t, t.yazmacSutunu)) +
                      " sütunu); her gün için Aktif, Endüktif ve Kapasitif satırları gerekir.");
    for (const int y : yazmaclar)
        t.yazmacEtiketi[y] =
            t.yazmacSutunu != Yok
                ? std::string(kirp(hucre(satirlar[ilkSatir[y]], t.yazmacSutunu).metin))
                : t.aralikEtiketi;
    birimleriBul(t, yazmaclar, ilkSatir);
    t.gunSatirlari.reserve(gunler.size());
    for (const auto &[gun, g] : gunler)
        t.gunSatirlari.push_back(g.satir);
    kayitlariSirala(t.kayitlar);
}

} // namespace dengevar::profil::okuma
