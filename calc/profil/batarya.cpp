#include "batarya.h"

#include "aylar.h"

#include "hesap.h"
#include "kayitlar.h"
#include "sayac.h"
#include "sayi_metni.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace dengevar::profil {

namespace {

// ratio ≤ bound as the meter rule decides it, the ratio rounded to 15
// significant digits whenever the two are close; without active energy any
// reactive energy exceeds.
bool oranSinirda(double enerji, double aktif, double sinir)
{
    if (!(aktif > 0))
        return enerji == 0;
    const double r = enerji / aktif * 100;
    if (r < sinir * (1 - 1e-9))
        return true;
    if (r > sinir * (1 + 1e-9) || !std::isfinite(r))
        return false;
    return OnbesBasamak(static_cast<long double>(enerji) / aktif * 100) <= sinir;
}

AyOzeti degerlendir(const AyAraligi &ay, double aktif, double enduktif, double kapasitif,
                    const std::optional<double> &kuruluGucKva)
{
    return AyiDegerlendir(ay, aktif, enduktif, kapasitif, kuruluGucKva);
}

// One present interval as the relay sees it. The simulation and the search
// both go through these, so they agree to the last bit.
struct Aralik
{
    double saat = 0;    // Δt
    double p = 0;       // kW
    double q = 0;       // kVAr, inductive positive
    double qSabit = 0;  // Q − F
    double ihtiyac = 0; // N = Q − F − P × tan φ2
};

Aralik aralik(const Seri &seri, std::size_t i, double sabit, double tan2)
{
    Aralik a;
    a.saat = seri.uzunlukDk[i] / 60.0;
    a.p = seri.aktif[i] / a.saat;
    a.q = (seri.enduktif[i] - seri.kapasitif[i]) / a.saat;
    a.qSabit = a.q - sabit;
    a.ihtiyac = a.qSabit - a.p * tan2;
    return a;
}

inline double sonraki(double qSabit, int m, double birim)
{
    return qSabit - m * birim;
}

bool var(const Seri &seri, std::size_t i)
{
    return seri.durum[i] != AralikDurumu::Eksik;
}

// The present intervals of the profile laid out once for the search, month by month.
struct Hazirlik
{
    std::vector<double> saat;
    std::vector<double> qSabit;
    std::vector<double> ihtiyac;
    std::vector<std::size_t> ayBasi; // month k is [ayBasi[k], ayBasi[k + 1])
    std::vector<double> aktif;       // per month
};

Hazirlik hazirla(const Seri &seri, const std::vector<AyAraligi> &aylar, double sabit, double tan2)
{
    Hazirlik h;
    h.ayBasi.push_back(0);
    for (const AyAraligi &ay : aylar) {
        double aktif = 0;
        for (std::size_t i = ay.ilk; i < ay.son && i < seri.boyut(); ++i) {
            if (!var(seri, i))
                continue;
            const Aralik a = aralik(seri, i, sabit, tan2);
            h.saat.push_back(a.saat);
            h.qSabit.push_back(a.qSabit);
            h.ihtiyac.push_back(a.ihtiyac);
            aktif += seri.aktif[i];
        }
        h.ayBasi.push_back(h.saat.size());
        h.aktif.push_back(aktif);
    }
    return h;
}

struct Sinirlari
{
    double enduktif = 0; // limit × pay
    double kapasitif = 0;
};

// The month sums of a bank; birimSayisi 0 is the fixed capacitor alone.
struct AyToplami
{
    double enduktif = 0;
    double kapasitif = 0;
};

AyToplami ayiSimuleEt(const Hazirlik &h, std::size_t k, double birim, int birimSayisi)
{
    AyToplami t;
    for (std::size_t i = h.ayBasi[k]; i < h.ayBasi[k + 1]; ++i) {
        const int m = birimSayisi == 0 ? 0 : RoleKarari(h.ihtiyac[i], birim, birimSayisi);
        const double q = sonraki(h.qSabit[i], m, birim);
        if (q > 0)
            t.enduktif += q * h.saat[i];
        else
            t.kapasitif += -q * h.saat[i];
    }
    return t;
}

enum class AyDurumu { Gecti, Enduktif, Kapasitif };

AyDurumu ayDurumu(const Hazirlik &h, std::size_t k, const AyToplami &t, const Sinirlari &s)
{
    if (!oranSinirda(t.kapasitif, h.aktif[k], s.kapasitif))
        return AyDurumu::Kapasitif;
    if (!oranSinirda(t.enduktif, h.aktif[k], s.enduktif))
        return AyDurumu::Enduktif;
    return AyDurumu::Gecti;
}

struct Aday
{
    int sema = 0;
    int yarimlar = 0; // b / 0,5
    int birimSayisi = 0;
    std::int64_t toplamYarim() const { return std::int64_t{yarimlar} * birimSayisi; }
};

std::vector<Aday> adaylar(int roleIndex)
{
    std::vector<Aday> liste;
    const int n = Roleler.at(static_cast<std::size_t>(roleIndex));
    for (int sema = 0; sema < SemaSayisi; ++sema) {
        int enBuyukCarpan = 0;
        for (int kademe = 0; kademe < n; ++kademe)
            enBuyukCarpan = std::max(enBuyukCarpan, Carpan(roleIndex, sema, kademe));
        const int d = BirimSayisi(roleIndex, sema);
        for (int j = 1; j * StandartAdimKvar * enBuyukCarpan <= EnBuyukKademeKvar; ++j)
            liste.push_back({sema, j, d});
    }
    std::stable_sort(liste.begin(), liste.end(), [](const Aday &a, const Aday &b) {
        if (a.toplamYarim() != b.toplamYarim())
            return a.toplamYarim() < b.toplamYarim();
        if (a.sema != b.sema)
            return a.sema < b.sema;
        return a.yarimlar < b.yarimlar;
    });
    return liste;
}

// Whether every month keeps both bounds; `ilkAy` is where to start looking
// (the month that failed last fails most often), updated on a failure.
bool adayGecer(const Hazirlik &h, const Aday &a, const Sinirlari &s, std::size_t &ilkAy,
               bool yalnizEnduktif = false)
{
    const std::size_t aySayisi = h.aktif.size();
    for (std::size_t sira = 0; sira < aySayisi; ++sira) {
        const std::size_t k = (ilkAy + sira) % aySayisi;
        const AyToplami t = ayiSimuleEt(h, k, a.yarimlar * StandartAdimKvar, a.birimSayisi);
        const bool gecti = yalnizEnduktif ? oranSinirda(t.enduktif, h.aktif[k], s.enduktif)
                                          : ayDurumu(h, k, t, s) == AyDurumu::Gecti;
        if (!gecti) {
            ilkAy = k;
            return false;
        }
    }
    return true;
}

// The first month in which the fixed capacitor alone passes the capacitive bound, or -1.
long sabitKapasitifAyi(const Seri &seri, const std::vector<AyAraligi> &aylar, double sabit,
                       double tan2, const Sinirlari &s)
{
    const Hazirlik h = hazirla(seri, aylar, sabit, tan2);
    for (std::size_t k = 0; k < h.aktif.size(); ++k)
        if (!oranSinirda(ayiSimuleEt(h, k, 1, 0).kapasitif, h.aktif[k], s.kapasitif))
            return static_cast<long>(k);
    return -1;
}

std::string kvarMetni(double kvar)
{
    return formatNumber(kvar) + " kVAr";
}

} // namespace

int Batarya::birimSayisi() const
{
    return BirimSayisi(roleIndex, sema);
}

double Batarya::toplamKvar() const
{
    return birimSayisi() * birimKvar;
}

double Batarya::enBuyukKademeKvar() const
{
    int enBuyuk = 0;
    for (int kademe = 0; kademe < Roleler.at(static_cast<std::size_t>(roleIndex)); ++kademe)
        enBuyuk = std::max(enBuyuk, Carpan(roleIndex, sema, kademe));
    return enBuyuk * birimKvar;
}

int RoleKarari(double ihtiyacKvar, double birimKvar, int birimSayisi)
{
    if (!(ihtiyacKvar > 0))
        return 0;
    const double x = ihtiyacKvar / birimKvar;
    if (x >= birimSayisi)
        return birimSayisi;
    // ceil(x − ½) is the nearest whole number with a tie going down.
    return static_cast<int>(std::ceil(x - 0.5));
}

double HedefTan(double hedefCos)
{
    return HedefTanjanti(hedefCos);
}

double SinirPayi(double sinirYuzde, double pay)
{
    return static_cast<double>(OnbesBasamak(static_cast<long double>(sinirYuzde) * pay));
}

std::string BataryaHatasi(const Batarya &b)
{
    if (b.roleIndex < 0 || b.roleIndex >= RoleSayisi)
        return "Röle 5, 7, 8 ya da 12 kademeli olmalı.";
    if (b.sema < 0 || b.sema >= SemaSayisi)
        return "Şema 1, 2 ya da 3 olmalı.";
    if (!std::isfinite(b.sabitKvar) || b.sabitKvar < 0)
        return "Sabit kondansatör gücü negatif olamaz.";
    if (!std::isfinite(b.birimKvar) || b.birimKvar <= 0 ||
        b.birimKvar / StandartAdimKvar != std::floor(b.birimKvar / StandartAdimKvar))
        return "Birim kademe gücü standart bir kondansatör gücü olmalı (0,5 kVAr'ın katı): " +
               kvarMetni(b.birimKvar) + ".";
    if (b.enBuyukKademeKvar() > EnBuyukKademeKvar)
        return "Kademe gücü 100 kVAr'ı geçemez: en büyük kademe " +
               kvarMetni(b.enBuyukKademeKvar()) + ".";
    return {};
}

std::string HedefCosHatasi(double hedefCos)
{
    if (!(hedefCos > 0 && hedefCos <= 1))
        return "Hedef cos φ2 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı.";
    return {};
}

std::string PayHatasi(double pay)
{
    if (!(pay > 0 && pay <= 1))
        return "Pay 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı.";
    return {};
}

BataryaSonucu BataryayiSimuleEt(const Seri &seri, const std::vector<AyAraligi> &aylar,
                                const SimulasyonAyarlari &ayarlar,
                                std::vector<AralikCiktisi> *araliklar)
{
    const Batarya &b = ayarlar.batarya;
    const int d = b.birimSayisi();
    const double tan2 = HedefTan(ayarlar.hedefCos);
    if (araliklar)
        araliklar->assign(seri.boyut(), AralikCiktisi{});

    BataryaSonucu sonuc;
    int oncekiM = -1; // of the interval just before; -1 when it was not present
    std::size_t oncekiSon = 0;
    for (const AyAraligi &ay : aylar) {
        if (ay.ilk != oncekiSon)
            oncekiM = -1;
        // The same extended sums as the months table (AylariOzetle): "before"
        // here and there agree to the last digit.
        long double aktif = 0, ri = 0, rc = 0, enduktif = 0, kapasitif = 0;
        for (std::size_t i = ay.ilk; i < ay.son && i < seri.boyut(); ++i) {
            if (!var(seri, i)) {
                oncekiM = -1;
                continue;
            }
            const Aralik a = aralik(seri, i, b.sabitKvar, tan2);
            const int m = RoleKarari(a.ihtiyac, b.birimKvar, d);
            const double q = sonraki(a.qSabit, m, b.birimKvar);
            aktif += seri.aktif[i];
            ri += seri.enduktif[i];
            rc += seri.kapasitif[i];
            if (q > 0)
                enduktif += q * a.saat;
            else
                kapasitif += -q * a.saat;
            if (oncekiM >= 0)
                sonuc.anahtarlamaSayisi += std::abs(m - oncekiM);
            oncekiM = m;
            sonuc.tamBataryaAraligi += m == d;
            sonuc.sabitKapasitifAraligi += a.q < b.sabitKvar;
            if (araliklar)
                (*araliklar)[i] = {a.q, q, m, true};
        }
        oncekiSon = ay.son;
        const auto d = [](long double x) { return static_cast<double>(x); };
        sonuc.aylar.push_back(
            {ay, degerlendir(ay, d(aktif), d(ri), d(rc), ayarlar.kuruluGucKva),
             degerlendir(ay, d(aktif), d(enduktif), d(kapasitif), ayarlar.kuruluGucKva)});
    }
    return sonuc;
}

AramaSonucu EnKucukBataryayiAra(const Seri &seri, const std::vector<AyAraligi> &aylar,
                                const AramaAyarlari &ayarlar, const Ilerleme &ilerleme,
                                int isParcacigi)
{
    AramaSonucu sonuc;
    for (int r = 0; r < RoleSayisi; ++r)
        sonuc.roleler[static_cast<std::size_t>(r)].roleIndex = r;
    if (!(ayarlar.kuruluGucKva > 0)) {
        sonuc.hata = "Batarya önerisi için kurulu güç (kVA) gerekli: sınırlar kurulu güce göredir.";
        return sonuc;
    }
    const std::optional<ReaktifSinirlar> s = TarifeSinirlari(ayarlar.kuruluGucKva);
    if (!s) {
        sonuc.hata = "Kurulu güç 9 kVA ya da altında: reaktif tarife uygulanmaz, sınır yoktur; "
                     "batarya önerisi gerekmez.";
        return sonuc;
    }
    if (std::string h = HedefCosHatasi(ayarlar.hedefCos); !h.empty()) {
        sonuc.hata = std::move(h);
        return sonuc;
    }
    if (std::string h = PayHatasi(ayarlar.pay); !h.empty()) {
        sonuc.hata = std::move(h);
        return sonuc;
    }
    if (!std::isfinite(ayarlar.sabitKvar) || ayarlar.sabitKvar < 0) {
        sonuc.hata = "Sabit kondansatör gücü negatif olamaz.";
        return sonuc;
    }

    const double tan2 = HedefTan(ayarlar.hedefCos);
    const Sinirlari bound{SinirPayi(static_cast<double>(s->enduktif), ayarlar.pay),
                          SinirPayi(static_cast<double>(s->kapasitif), ayarlar.pay)};

    // Every step only adds capacitive energy to what the fixed capacitor
    // leaves: if that alone passes the bound, no relay can help.
    if (const long ay = sabitKapasitifAyi(seri, aylar, ayarlar.sabitKvar, tan2, bound); ay >= 0) {
        const std::string ayMetni = aylar[static_cast<std::size_t>(ay)].metin();
        // The capacitive energy grows with F in every interval: the largest
        // standard F that passes is found by halving. The standard powers end
        // at 600 kVAr, which also bounds a typed F however large.
        const double enUst = std::min(std::ceil(ayarlar.sabitKvar / StandartAdimKvar) - 1,
                                      static_cast<double>(StandartGucler().size() - 1));
        long enBuyuk = -1, alt = 0, ust = static_cast<long>(enUst);
        while (alt <= ust) {
            const long orta = alt + (ust - alt) / 2;
            if (sabitKapasitifAyi(seri, aylar, orta * StandartAdimKvar, tan2, bound) < 0) {
                enBuyuk = orta;
                alt = orta + 1;
            } else {
                ust = orta - 1;
            }
        }
        // Without any capacitor too: the plant's own capacitive energy is the reason.
        const long tesisAyNo = enBuyuk < 0 ? sabitKapasitifAyi(seri, aylar, 0, tan2, bound) : -1;
        const std::string tesisAyi =
            tesisAyNo >= 0 ? aylar[static_cast<std::size_t>(tesisAyNo)].metin() : ayMetni;
        for (RoleOnerisi &o : sonuc.roleler) {
            if (enBuyuk >= 0) {
                o.neden = OneriYokNedeni::SabitKapasitif;
                o.ay = ayMetni;
                o.enBuyukSabitKvar = enBuyuk * StandartAdimKvar;
                o.yokMetni = "Sabit kondansatör (" + kvarMetni(ayarlar.sabitKvar) +
                             ") tek başına " + ayMetni +
                             " ayında kapasitif sınırı aşıyor; en çok " +
                             kvarMetni(*o.enBuyukSabitKvar) + " sabit kondansatör aşmaz.";
            } else {
                o.neden = OneriYokNedeni::TesisKapasitif;
                o.ay = tesisAyi;
                o.yokMetni = "Tesis kondansatörsüz de " + tesisAyi +
                             " ayında kapasitif sınırı aşıyor: batarya bunu düzeltemez.";
            }
        }
        return sonuc;
    }

    const Hazirlik h = hazirla(seri, aylar, ayarlar.sabitKvar, tan2);
    std::array<std::vector<Aday>, RoleSayisi> liste;
    std::size_t toplamAday = 0;
    for (int r = 0; r < RoleSayisi; ++r) {
        liste[static_cast<std::size_t>(r)] = adaylar(r);
        toplamAday += liste[static_cast<std::size_t>(r)].size();
    }

    const int parca = std::max(1, isParcacigi);
    // Candidates go in blocks in the order of the answer; within a block the
    // threads share them, and the first passing one in order wins.
    const std::size_t blok = parca == 1 ? 1 : static_cast<std::size_t>(parca) * 8;
    std::size_t bitti = 0;
    for (int r = 0; r < RoleSayisi; ++r) {
        const std::vector<Aday> &l = liste[static_cast<std::size_t>(r)];
        RoleOnerisi &o = sonuc.roleler[static_cast<std::size_t>(r)];
        std::optional<std::size_t> bulunan;
        std::vector<std::size_t> ilkAy(static_cast<std::size_t>(parca), 0);
        for (std::size_t bas = 0; bas < l.size() && !bulunan; bas += blok) {
            if (ilerleme &&
                !ilerleme(static_cast<double>(bitti) / static_cast<double>(toplamAday))) {
                sonuc.iptal = true;
                return sonuc;
            }
            const std::size_t son = std::min(l.size(), bas + blok);
            std::vector<char> gecti(son - bas, 0);
            if (parca == 1) {
                for (std::size_t i = bas; i < son; ++i)
                    gecti[i - bas] = adayGecer(h, l[i], bound, ilkAy[0]);
            } else {
                std::atomic<std::size_t> sira{bas};
                auto is = [&](std::size_t t) {
                    for (std::size_t i = sira++; i < son; i = sira++)
                        gecti[i - bas] = adayGecer(h, l[i], bound, ilkAy[t]);
                };
                std::vector<std::thread> iplikler;
                for (int t = 1; t < parca; ++t)
                    iplikler.emplace_back(is, static_cast<std::size_t>(t));
                is(0);
                for (std::thread &t : iplikler)
                    t.join();
            }
            for (std::size_t i = bas; i < son && !bulunan; ++i)
                if (gecti[i - bas])
                    bulunan = i;
            bitti += son - bas;
        }
        if (bulunan) {
            const Aday &a = l[*bulunan];
            o.batarya = Batarya{ayarlar.sabitKvar, r, a.sema, a.yarimlar * StandartAdimKvar};
            o.sonuc = BataryayiSimuleEt(seri, aylar,
                                        {*o.batarya, ayarlar.hedefCos, ayarlar.kuruluGucKva});
            continue;
        }
        // Nothing passed: either no grouping keeps the inductive bound, or
        // those that do are too coarse for the capacitive one.
        bool enduktifTutan = false;
        std::size_t ilk = 0;
        for (const Aday &a : l)
            if ((enduktifTutan = adayGecer(h, a, bound, ilk, true)))
                break;
        if (!enduktifTutan) {
            o.neden = OneriYokNedeni::Enduktif;
            o.yokMetni = "Kademeleri 100 kVAr'ı geçmeyen hiçbir grup her ay endüktif sınırın "
                         "altında kalmıyor.";
        } else {
            o.neden = OneriYokNedeni::IkiSinir;
            o.yokMetni = "Kademeleri 100 kVAr'ı geçmeyen hiçbir grup iki sınırı birlikte "
                         "tutturmuyor: endüktif sınırı tutan gruplar kapasitif sınırı aşıyor.";
        }
    }
    if (ilerleme && !ilerleme(1)) {
        sonuc.iptal = true;
        return sonuc;
    }
    return sonuc;
}

} // namespace dengevar::profil
