#include "izgara.h"

#include "sayac.h"
#include "sayi_metni.h"
#include "sayilar.h"
#include "zamanlar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dengevar::profil::okuma {

namespace {

std::size_t zamanSutunuNo(const HazirTablo &t)
{
    return t.zaman != Yok ? t.zaman : t.tarih;
}

} // namespace

void adimlariSay(const HazirTablo &t, std::map<Dakika, std::size_t> &sayilar)
{
    const std::size_t sutun = zamanSutunuNo(t);
    for (std::size_t i = 1; i < t.kayitlar.size(); ++i) {
        const Kayit &a = t.kayitlar[i - 1], &b = t.kayitlar[i];
        if (a.etiket == b.etiket)
            throw Red(t.tablo->dosya + ": " + t.tablo->konum(a.satir, sutun) + " ve " +
                      t.tablo->konum(b.satir, sutun) + " aynı zamanı taşıyor (" +
                      zamanYazisi(a.etiket) + ").");
        ++sayilar[b.etiket - a.etiket];
    }
}

int adimiBul(const std::map<Dakika, std::size_t> &sayilar, const std::string &dosya)
{
    Dakika adim = 0;
    std::size_t enCok = 0;
    for (const auto &[fark, adet] : sayilar)
        if (adet > enCok) {
            adim = fark;
            enCok = adet;
        }
    if (adim != 5 && adim != 10 && adim != 15 && adim != 30 && adim != 60)
        throw Red(dosya + ": zamanlar arasındaki en sık aralık " + std::to_string(adim) +
                  " dakika; 5, 10, 15, 30 ya da 60 dakika olmalı.");
    return static_cast<int>(adim);
}

void izgarayiDenetle(const HazirTablo &t, int adim, Dakika baslangic)
{
    const std::size_t sutun = zamanSutunuNo(t);
    const Kayit &ilk = t.kayitlar.front();
    if ((ilk.etiket - baslangic) % adim != 0)
        throw Red(t.tablo->dosya + ": " + t.tablo->konum(ilk.satir, sutun) + " (" +
                  zamanYazisi(ilk.etiket) + ") diğer dosyanın " + std::to_string(adim) +
                  " dakikalık aralıklarına oturmuyor.");
    for (std::size_t i = 1; i < t.kayitlar.size(); ++i) {
        const Kayit &a = t.kayitlar[i - 1], &b = t.kayitlar[i];
        if ((b.etiket - a.etiket) % adim != 0)
            throw Red(t.tablo->dosya + ": " + t.tablo->konum(b.satir, sutun) + " (" +
                      zamanYazisi(b.etiket) + ") " + t.tablo->konum(a.satir, sutun) + " (" +
                      zamanYazisi(a.etiket) + ") ile " + std::to_string(adim) +
                      " dakikalık aralıklara oturmuyor.");
    }
}

std::optional<DegerTuru> degerlerdenTur(const HazirTablo &t, const std::vector<int> &yazmaclar)
{
    std::optional<DegerTuru> tur;
    bool kucukBaslayan = false;
    for (const int y : yazmaclar) {
        double ilk = Bos, onceki = Bos;
        long double artis = 0;
        bool azalir = false, sifirDisi = false;
        for (const Kayit &k : t.kayitlar) {
            const double v = k.deger[y];
            if (std::isnan(v))
                continue;
            if (std::isnan(ilk))
                ilk = v;
            else if (v < onceki)
                azalir = true;
            else
                artis += v - onceki;
            sifirDisi = sifirDisi || v != 0;
            onceki = v;
        }
        if (!sifirDisi)
            continue;
        if (azalir)
            return DegerTuru::Tuketim;
        // Never decreasing but starting small: a new or replaced meter's
        // register is an index when another register plainly is one.
        if (ilk > artis)
            tur = DegerTuru::Endeks;
        else
            kucukBaslayan = true;
    }
    // A day of readings that never decrease is no consumption; fewer prove nothing.
    if (kucukBaslayan && (!tur || t.kayitlar.size() < EndeksKaniti))
        return DegerTuru::Tuketim;
    return tur;
}

namespace {

// 10^k, exact in a long double for every k used here.
long double onKuvveti(int k)
{
    static const auto kuvvetler = [] {
        std::array<long double, 31> d{};
        d[0] = 1;
        for (std::size_t i = 1; i < d.size(); ++i)
            d[i] = d[i - 1] * 10;
        return d;
    }();
    return kuvvetler[static_cast<std::size_t>(k)];
}

// Decimal places of a multiplier (40: 0, 2.5: 1); -1 beyond six.
int carpanBasamagi(double carpan)
{
    for (int k = 0; k <= 6; ++k) {
        const double v = carpan * static_cast<double>(onKuvveti(k));
        // From 2^52 on every double is whole.
        if (std::fabs(v) >= 4503599627370496.0 ||
            v == static_cast<double>(static_cast<std::int64_t>(v)))
            return k;
    }
    return -1;
}

// The consumption between two readings: the difference at the decimals the
// indexes were written with (a double's error of a large index stays out),
// times the multiplier, at 15 significant digits as the meter readings take
// it. When the exact product has no more than 15 digits, rounding it at its
// own decimals gives the same number without writing it out as text.
// A joined row's values, gathered from its records.
struct Degerler
{
    std::array<double, 3> deger{Bos, Bos, Bos};
    std::array<std::uint8_t, 3> basamak{};
    std::array<double, 3> carpan{1, 1, 1};
};

Degerler degerler(const std::vector<HazirTablo> &hazir, const Birlesik &b)
{
    Degerler d;
    for (std::size_t y = 0; y < 3; ++y) {
        if (b.kayit[y] == YokKayit)
            continue;
        const Kayit &k = hazir[b.tablo[y]].kayitlar[b.kayit[y]];
        d.deger[y] = k.deger[y];
        d.basamak[y] = k.basamak[y];
        d.carpan[y] = k.carpan;
    }
    return d;
}

// The same in whole numbers where they are exact: below 2^50 an index
// times 10^basamak is within a quarter of its whole number, so rounding it
// gives the digits written, and their difference times the multiplier's
// digits is the product the general way rounds to. Nearly every meter's
// figures are here; this path does no long double rounding.
std::optional<double> tamSayilarla(double onceki, double sonraki, int basamak, double carpan)
{
    constexpr double Sinir = 1125899906842624.0; // 2^50
    const int cb = carpanBasamagi(carpan);
    if (basamak > 15 || cb < 0 || basamak + cb > 15 || onceki < 0 || sonraki < 0)
        return std::nullopt;
    const double olcek = static_cast<double>(onKuvveti(basamak));
    const double a = onceki * olcek, b = sonraki * olcek;
    const double c = carpan * static_cast<double>(onKuvveti(cb));
    if (!(a < Sinir && b < Sinir && c < Sinir))
        return std::nullopt;
    const auto fark = static_cast<std::int64_t>(b + 0.5) - static_cast<std::int64_t>(a + 0.5);
    // The product in doubles first, so the exact one cannot overflow.
    if (!(std::fabs(static_cast<double>(fark)) * c < 1e15))
        return std::nullopt;
    const std::int64_t tam = fark * static_cast<std::int64_t>(c);
    if (!(tam > -1'000'000'000'000'000 && tam < 1'000'000'000'000'000))
        return std::nullopt;
    return static_cast<double>(static_cast<long double>(tam) / onKuvveti(basamak + cb));
}

double endeksFarki(const Degerler &onceki, const Degerler &b, int y)
{
    const int basamakY = std::max(onceki.basamak[y], b.basamak[y]);
    if (const auto hizli = tamSayilarla(onceki.deger[y], b.deger[y], basamakY, b.carpan[y]))
        return *hizli;
    long double fark = static_cast<long double>(b.deger[y]) - onceki.deger[y];
    const int basamak = std::max(onceki.basamak[y], b.basamak[y]);
    const long double carpan = b.carpan[y];
    if (basamak <= 15) {
        fark = std::round(fark * onKuvveti(basamak)) / onKuvveti(basamak);
        const int cb = carpanBasamagi(b.carpan[y]);
        if (cb >= 0 && basamak + cb <= 15) {
            const long double olcek = onKuvveti(basamak + cb);
            const long double tam = std::round(fark * carpan * olcek);
            if (std::fabs(tam) < 1e15L)
                return static_cast<double>(tam / olcek);
        }
    }
    return static_cast<double>(OnbesBasamak(fark * carpan));
}

// A row with every register's value.
bool tam(const Degerler &b)
{
    return !std::isnan(b.deger[0]) && !std::isnan(b.deger[1]) && !std::isnan(b.deger[2]);
}

void ayir(Seri &seri, std::size_t adet)
{
    seri.baslangic.reserve(adet);
    seri.uzunlukDk.reserve(adet);
    seri.aktif.reserve(adet);
    seri.enduktif.reserve(adet);
    seri.kapasitif.reserve(adet);
    seri.durum.reserve(adet);
}

void ekle(Seri &seri, Dakika bas, std::int32_t uzunluk, std::array<double, 3> e, AralikDurumu d)
{
    seri.baslangic.push_back(bas);
    seri.uzunlukDk.push_back(uzunluk);
    seri.aktif.push_back(e[0]);
    seri.enduktif.push_back(e[1]);
    seri.kapasitif.push_back(e[2]);
    seri.durum.push_back(d);
}

// A value in kWh or kVArh from its unit's power of ten: dividing by 1000
// keeps "46978" Wh exactly the double of 46,978.
double birimle(double deger, int us)
{
    return us < 0 ? deger / static_cast<double>(onKuvveti(-us))
                  : deger * static_cast<double>(onKuvveti(us));
}

// The decimals a scaled value is exact to.
std::uint8_t birimBasamagi(std::uint8_t basamak, int us)
{
    if (basamak == BilinmezBasamak)
        return basamak;
    return static_cast<std::uint8_t>(std::clamp(int(basamak) - us, 0, 30));
}

// Where register `y` of a joined row was read, for a refusal: a long
// table's row and the register's column; a wide table's day row of the
// register and the interval's column.
[[noreturn]] void kaynaktaReddet(const std::vector<HazirTablo> &hazir, const Birlesik &b, int y,
                                 const std::string &neden)
{
    const HazirTablo &t = hazir[b.tablo[y]];
    const std::size_t kayit = b.kayit[y];
    if (!t.genis)
        reddet(t, t.kayitlar[kayit].satir, t.yazmac[y], neden);
    const std::size_t adet = static_cast<std::size_t>(1440 / t.genisAdim);
    reddet(t, t.gunSatirlari[kayit / adet][static_cast<std::size_t>(y)], t.ilkAralik + kayit % adet,
           neden);
}

} // namespace

void birimleriUygula(std::vector<HazirTablo> &hazir)
{
    for (HazirTablo &t : hazir)
        for (int y = 0; y < 3; ++y) {
            if (t.yazmac[y] == Yok || t.birimUssu[y] == 0)
                continue;
            for (Kayit &k : t.kayitlar) {
                k.deger[y] = birimle(k.deger[y], t.birimUssu[y]);
                k.basamak[y] = birimBasamagi(k.basamak[y], t.birimUssu[y]);
            }
        }
}

Birlesikler::Birlesikler(const std::vector<HazirTablo> &hazir, Dakika kayma)
    : hazir_(&hazir), kayma_(kayma), tek_(hazir.size() == 1)
{
    if (tek_)
        return;
    std::vector<Birlesik> &satirlar = satirlar_;
    std::size_t adet = 0;
    for (const HazirTablo &t : hazir)
        adet += t.kayitlar.size();
    satirlar.reserve(adet);
    // A merge of the tables' time-ordered records: a row per time.
    std::vector<std::size_t> sonraki(hazir.size(), 0);
    for (;;) {
        Dakika bitis = std::numeric_limits<Dakika>::max();
        bool kalan = false;
        for (std::size_t n = 0; n < hazir.size(); ++n)
            if (sonraki[n] < hazir[n].kayitlar.size()) {
                bitis = std::min(bitis, hazir[n].kayitlar[sonraki[n]].etiket + kayma);
                kalan = true;
            }
        if (!kalan)
            break;
        Birlesik &b = satirlar.emplace_back();
        b.bitis = bitis;
        for (std::size_t n = 0; n < hazir.size(); ++n) {
            const HazirTablo &t = hazir[n];
            for (; sonraki[n] < t.kayitlar.size() && t.kayitlar[sonraki[n]].etiket + kayma == bitis;
                 ++sonraki[n]) {
                for (std::size_t y = 0; y < 3; ++y) {
                    if (t.yazmac[y] == Yok)
                        continue;
                    b.kayit[y] = static_cast<std::uint32_t>(sonraki[n]);
                    b.tablo[y] = static_cast<std::uint8_t>(n);
                }
            }
        }
    }
}

double endekslerdenSeri(const Birlesikler &satirlar, const std::vector<HazirTablo> &hazir, int adim,
                        ProfilOkumasi &sonuc)
{
    Seri &seri = sonuc.seri;
    ayir(seri, satirlar.size());
    double gosterilenCarpan = 1;
    bool ilk = true;
    Dakika oncekiBitis = 0;
    Degerler onceki;
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        const Birlesik satir = satirlar[i];
        const Degerler b = degerler(hazir, satir);
        if (!tam(b))
            continue;
        if (ilk) {
            ilk = false;
            oncekiBitis = satir.bitis;
            onceki = b;
            gosterilenCarpan = b.carpan[0];
            continue;
        }
        std::array<double, 3> e{};
        for (int y = 0; y < 3; ++y) {
            if (b.deger[y] < onceki.deger[y])
                kaynaktaReddet(hazir, satir, y,
                               "endeks azalıyor (" + formatNumber(onceki.deger[y]) + " → " +
                                   formatNumber(b.deger[y]) +
                                   "): sayaç değişmiş ya da başa dönmüş olabilir; tahmin edilmez.");
            e[y] = endeksFarki(onceki, b, y);
        }
        const Dakika uzunluk = satir.bitis - oncekiBitis;
        if (uzunluk > adim)
            sonuc.bosluklar.push_back({oncekiBitis, satir.bitis - adim, uzunluk / adim - 1});
        if (uzunluk > std::numeric_limits<std::int32_t>::max())
            throw Red("Dosyadaki zamanlar arasında çok uzun bir boşluk var.");
        ekle(seri, oncekiBitis, static_cast<std::int32_t>(uzunluk), e,
             uzunluk == adim ? AralikDurumu::Var : AralikDurumu::UzunAralik);
        oncekiBitis = satir.bitis;
        onceki = b;
    }
    if (seri.boyut() == 0)
        throw Red(hazir.front().tablo->dosya +
                  ": endeks farkı alınacak iki tam satır yok (her yazmacın değeri olan).");
    return gosterilenCarpan;
}

void tuketimlerdenSeri(const Birlesikler &satirlar, const std::vector<HazirTablo> &hazir,
                       DegerTuru tur, int adim, ProfilOkumasi &sonuc)
{
    const std::string &dosya = hazir.front().tablo->dosya;
    Seri &seri = sonuc.seri;
    const Dakika ilkBitis = satirlar[0].bitis, sonBitis = satirlar[satirlar.size() - 1].bitis;
    const std::int64_t adet = (sonBitis - ilkBitis) / adim + 1;
    if (adet > EnCokAralik)
        throw Red(dosya + ": dosya " + zamanYazisi(ilkBitis) + " ile " + zamanYazisi(sonBitis) +
                  " arasını kapsıyor; bu kadar uzun bir dönem okunmaz.");
    const double saatlik = tur == DegerTuru::Guc ? adim / 60.0 : 1.0;
    ayir(seri, static_cast<std::size_t>(adet));
    std::size_t j = 0;
    std::optional<Bosluk> acik;
    for (std::int64_t n = 0; n < adet; ++n) {
        const Dakika bitis = ilkBitis + n * adim;
        const bool burada = j < satirlar.size() && satirlar[j].bitis == bitis;
        const Degerler b = burada ? degerler(hazir, satirlar[j]) : Degerler{};
        if (burada && tam(b)) {
            ekle(seri, bitis - adim, adim,
                 {b.deger[0] * b.carpan[0] * saatlik, b.deger[1] * b.carpan[1] * saatlik,
                  b.deger[2] * b.carpan[2] * saatlik},
                 AralikDurumu::Var);
            if (acik) {
                sonuc.bosluklar.push_back(*acik);
                acik.reset();
            }
        } else {
            ekle(seri, bitis - adim, adim, {0, 0, 0}, AralikDurumu::Eksik);
            if (!acik)
                acik = Bosluk{bitis - adim, bitis, 0};
            acik->son = bitis;
            ++acik->aralik;
        }
        if (j < satirlar.size() && satirlar[j].bitis == bitis)
            ++j;
    }
    if (acik)
        sonuc.bosluklar.push_back(*acik);
}

} // namespace dengevar::profil::okuma
