#include "batarya.h"

#include "aylar.h"
#include "ortalamalar.h"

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
    double qSabit = 0;  // Q + L − F
    double ihtiyac = 0; // N = Q + L − F − P × tan φ2
};

// Q + L − F: with L = 0 it is Q − F to the bit.
inline double sabitlerle(double q, double reaktor, double sabit)
{
    return q + reaktor - sabit;
}

Aralik aralik(const Seri &seri, std::size_t i, double sabit, double reaktor, double tan2)
{
    Aralik a;
    a.saat = seri.uzunlukDk[i] / 60.0;
    a.p = seri.aktif[i] / a.saat;
    a.q = (seri.enduktif[i] - seri.kapasitif[i]) / a.saat;
    a.qSabit = sabitlerle(a.q, reaktor, sabit);
    a.ihtiyac = a.qSabit - a.p * tan2;
    return a;
}

// Q' from Q + L − F and what the relay holds; with k = 0 it is Q + L − F − m × b to the bit.
inline double sonraki(double qSabit, RoleKonumu r, double birim, double reaktorKademe)
{
    return qSabit - r.m * birim + r.k * reaktorKademe;
}

bool var(const Seri &seri, std::size_t i)
{
    return seri.durum[i] != AralikDurumu::Eksik;
}

// The present intervals of the profile laid out once for the search, month
// by month; the fixed parts are added per candidate.
struct Hazirlik
{
    std::vector<double> saat;
    std::vector<double> q;
    std::vector<double> pTan;        // P × tan φ2
    std::vector<std::size_t> ayBasi; // month k is [ayBasi[k], ayBasi[k + 1])
    std::vector<double> aktif;       // per month
};

Hazirlik hazirla(const Seri &seri, const std::vector<AyAraligi> &aylar, double tan2)
{
    Hazirlik h;
    h.ayBasi.push_back(0);
    for (const AyAraligi &ay : aylar) {
        double aktif = 0;
        for (std::size_t i = ay.ilk; i < ay.son && i < seri.boyut(); ++i) {
            if (!var(seri, i))
                continue;
            const Aralik a = aralik(seri, i, 0, 0, tan2);
            h.saat.push_back(a.saat);
            h.q.push_back(a.q);
            h.pTan.push_back(a.p * tan2);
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

// One candidate as the search simulates it: the bank and the reactor.
struct Kurulum
{
    double sabit = 0;       // F
    double birim = 1;       // b
    int birimSayisi = 0;    // d; 0 is the fixed capacitor alone
    double reaktorSabit = 0; // L
    double reaktorKademe = 0; // r
    int reaktorSayisi = 0;  // K
};

// The month sums of a candidate.
struct AyToplami
{
    double enduktif = 0;
    double kapasitif = 0;
};

AyToplami ayiSimuleEt(const Hazirlik &h, std::size_t k, const Kurulum &u)
{
    AyToplami t;
    for (std::size_t i = h.ayBasi[k]; i < h.ayBasi[k + 1]; ++i) {
        const double qSabit = sabitlerle(h.q[i], u.reaktorSabit, u.sabit);
        const RoleKonumu r = RoleKarari(qSabit - h.pTan[i], u.birim, u.birimSayisi,
                                        u.reaktorKademe, u.reaktorSayisi);
        const double q = sonraki(qSabit, r, u.birim, u.reaktorKademe);
        if (q > 0)
            t.enduktif += q * h.saat[i];
        else
            t.kapasitif += -q * h.saat[i];
    }
    return t;
}

// Which bounds a candidate must keep.
enum class Olcut { Ikisi, Enduktif, Kapasitif };

// Whether every month keeps the bounds; `ilkAy` is where to start looking
// (the month that failed last fails most often), updated on a failure.
bool adayGecer(const Hazirlik &h, const Kurulum &u, const Sinirlari &s, std::size_t &ilkAy,
               Olcut olcut = Olcut::Ikisi)
{
    const std::size_t aySayisi = h.aktif.size();
    for (std::size_t sira = 0; sira < aySayisi; ++sira) {
        const std::size_t k = (ilkAy + sira) % aySayisi;
        const AyToplami t = ayiSimuleEt(h, k, u);
        const bool gecti =
            (olcut == Olcut::Enduktif || oranSinirda(t.kapasitif, h.aktif[k], s.kapasitif)) &&
            (olcut == Olcut::Kapasitif || oranSinirda(t.enduktif, h.aktif[k], s.enduktif));
        if (!gecti) {
            ilkAy = k;
            return false;
        }
    }
    return true;
}

// Progress over every candidate of a search, and whether it was cancelled.
struct Ilerleyis
{
    const Ilerleme &ilerleme;
    std::size_t toplam = 1;
    std::size_t bitti = 0;
    bool iptal = false;

    bool devam()
    {
        if (!iptal && ilerleme &&
            !ilerleme(static_cast<double>(bitti) / static_cast<double>(std::max<std::size_t>(toplam, 1))))
            iptal = true;
        return !iptal;
    }
};

// The first of `adaySayisi` candidates, in their order, for which `gecer(i,
// iplik)` holds. Candidates go in blocks in that order; within a block the
// threads share them, and the first passing one in order wins, so the answer
// is the same on any thread count. `iplik` is 0 … parca − 1, for state a
// thread keeps. None when none passes or the progress callback cancelled.
std::optional<std::size_t> ilkGecen(std::size_t adaySayisi, int parca,
                                    const std::function<bool(std::size_t, std::size_t)> &gecer,
                                    Ilerleyis &ilerleyis)
{
    const std::size_t blok = parca == 1 ? 1 : static_cast<std::size_t>(parca) * 8;
    for (std::size_t bas = 0; bas < adaySayisi; bas += blok) {
        if (!ilerleyis.devam())
            return std::nullopt;
        const std::size_t son = std::min(adaySayisi, bas + blok);
        std::vector<char> gecti(son - bas, 0);
        if (parca == 1) {
            for (std::size_t i = bas; i < son; ++i)
                gecti[i - bas] = gecer(i, 0);
        } else {
            std::atomic<std::size_t> sira{bas};
            auto is = [&](std::size_t t) {
                for (std::size_t i = sira++; i < son; i = sira++)
                    gecti[i - bas] = gecer(i, t);
            };
            std::vector<std::thread> iplikler;
            for (int t = 1; t < parca; ++t)
                iplikler.emplace_back(is, static_cast<std::size_t>(t));
            is(0);
            for (std::thread &t : iplikler)
                t.join();
        }
        ilerleyis.bitti += son - bas;
        for (std::size_t i = bas; i < son; ++i)
            if (gecti[i - bas])
                return i;
    }
    return std::nullopt;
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

Kurulum kurulum(const Aday &a, double sabit)
{
    return {sabit, a.yarimlar * StandartAdimKvar, a.birimSayisi, 0, 0, 0};
}

// The first month in which the fixed capacitor alone passes the capacitive bound, or -1.
long sabitKapasitifAyi(const Seri &seri, const std::vector<AyAraligi> &aylar, double sabit,
                       double tan2, const Sinirlari &s)
{
    const Hazirlik h = hazirla(seri, aylar, tan2);
    for (std::size_t k = 0; k < h.aktif.size(); ++k)
        if (!oranSinirda(ayiSimuleEt(h, k, {sabit, 1, 0, 0, 0, 0}).kapasitif, h.aktif[k],
                         s.kapasitif))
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
    return kademesiz ? 0 : BirimSayisi(roleIndex, sema);
}

double Batarya::toplamKvar() const
{
    return birimSayisi() * birimKvar;
}

double Batarya::enBuyukKademeKvar() const
{
    if (kademesiz)
        return 0;
    int enBuyuk = 0;
    for (int kademe = 0; kademe < Roleler.at(static_cast<std::size_t>(roleIndex)); ++kademe)
        enBuyuk = std::max(enBuyuk, Carpan(roleIndex, sema, kademe));
    return enBuyuk * birimKvar;
}

RoleKonumu RoleKarari(double ihtiyacKvar, double birimKvar, int birimSayisi,
                      double reaktorKademeKvar, int reaktorKademeSayisi)
{
    // ceil(x − ½) is the nearest whole number with a tie going down. A
    // capacitor unit only moves Q' away from the target when N ≤ 0, a
    // reactor step when N ≥ 0: the two sides never both help.
    if (ihtiyacKvar > 0) {
        if (birimSayisi <= 0)
            return {};
        const double x = ihtiyacKvar / birimKvar;
        if (x >= birimSayisi)
            return {birimSayisi, 0};
        return {static_cast<int>(std::ceil(x - 0.5)), 0};
    }
    if (!(ihtiyacKvar < 0) || reaktorKademeSayisi <= 0)
        return {};
    const double x = -ihtiyacKvar / reaktorKademeKvar;
    if (x >= reaktorKademeSayisi)
        return {0, reaktorKademeSayisi};
    return {0, static_cast<int>(std::ceil(x - 0.5))};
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
    if (!b.kademesiz && (b.roleIndex < 0 || b.roleIndex >= RoleSayisi))
        return "Röle 5, 7, 8 ya da 12 kademeli olmalı.";
    if (!b.kademesiz && (b.sema < 0 || b.sema >= SemaSayisi))
        return "Şema 1, 2 ya da 3 olmalı.";
    if (!std::isfinite(b.sabitKvar) || b.sabitKvar < 0)
        return "Sabit kondansatör gücü negatif olamaz.";
    if (b.kademesiz)
        return {};
    if (!std::isfinite(b.birimKvar) || b.birimKvar <= 0 ||
        b.birimKvar / StandartAdimKvar != std::floor(b.birimKvar / StandartAdimKvar))
        return "Birim kademe gücü standart bir kondansatör gücü olmalı (0,5 kVAr'ın katı): " +
               kvarMetni(b.birimKvar) + ".";
    if (b.enBuyukKademeKvar() > EnBuyukKademeKvar)
        return "Kademe gücü 100 kVAr'ı geçemez: en büyük kademe " +
               kvarMetni(b.enBuyukKademeKvar()) + ".";
    return {};
}

std::string ReaktorHatasi(const Reaktor &r)
{
    const auto standart = [](double kvar) {
        return std::isfinite(kvar) && kvar >= 0 &&
               kvar / StandartAdimKvar == std::floor(kvar / StandartAdimKvar);
    };
    if (r.kademeSayisi < 0 || r.kademeSayisi > EnFazlaReaktorKademesi)
        return "Reaktör kademe sayısı 0, 1 ya da 2 olmalı.";
    if (!standart(r.sabitKvar))
        return "Sabit reaktör gücü 0 ya da 0,5 kVAr'ın katı olmalı: " + kvarMetni(r.sabitKvar) + ".";
    if (r.sabitKvar > EnBuyukKademeKvar)
        return "Sabit reaktör gücü 100 kVAr'ı geçemez: " + kvarMetni(r.sabitKvar) + ".";
    if (r.kademeSayisi == 0)
        return {};
    if (!standart(r.kademeKvar) || r.kademeKvar == 0)
        return "Reaktör kademe gücü 0,5 kVAr'ın katı olmalı: " + kvarMetni(r.kademeKvar) + ".";
    if (r.kademeKvar > EnBuyukKademeKvar)
        return "Reaktör kademe gücü 100 kVAr'ı geçemez: " + kvarMetni(r.kademeKvar) + ".";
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
    const Reaktor &r = ayarlar.reaktor;
    const int d = b.birimSayisi();
    const double tan2 = HedefTan(ayarlar.hedefCos);
    if (araliklar)
        araliklar->assign(seri.boyut(), AralikCiktisi{});

    BataryaSonucu sonuc;
    RoleKonumu onceki;         // of the interval just before,
    bool oncekiVar = false;    // when it was present
    std::size_t oncekiSon = 0;
    for (const AyAraligi &ay : aylar) {
        if (ay.ilk != oncekiSon)
            oncekiVar = false;
        // The same extended sums as the months table (AylariOzetle): "before"
        // here and there agree to the last digit.
        long double aktif = 0, ri = 0, rc = 0, enduktif = 0, kapasitif = 0;
        KapasitifKaynak kaynak;
        for (std::size_t i = ay.ilk; i < ay.son && i < seri.boyut(); ++i) {
            if (!var(seri, i)) {
                oncekiVar = false;
                continue;
            }
            const Aralik a = aralik(seri, i, b.sabitKvar, r.sabitKvar, tan2);
            const RoleKonumu konum =
                RoleKarari(a.ihtiyac, b.birimKvar, d, r.kademeKvar, r.kademeSayisi);
            const double q = sonraki(a.qSabit, konum, b.birimKvar, r.kademeKvar);
            aktif += seri.aktif[i];
            ri += seri.enduktif[i];
            rc += seri.kapasitif[i];
            if (q > 0) {
                enduktif += q * a.saat;
            } else {
                kapasitif += -q * a.saat;
                const auto [saat, gun] = SaatVeHaftaGunu(seri.baslangic[i]);
                kaynak.saat[saat] += -q * a.saat;
                kaynak.gun[gun] += -q * a.saat;
                if (a.q >= 0)
                    kaynak.sabitKondansator += -q * a.saat;
            }
            if (oncekiVar)
                sonuc.anahtarlamaSayisi += std::abs(konum.m - onceki.m) + std::abs(konum.k - onceki.k);
            onceki = konum;
            oncekiVar = true;
            sonuc.tamBataryaAraligi += d > 0 && konum.m == d;
            sonuc.sabitKapasitifAraligi += a.qSabit < 0;
            sonuc.reaktorAraligi += konum.k > 0;
            if (araliklar)
                (*araliklar)[i] = {a.q, q, konum.m, true, konum.k};
        }
        oncekiSon = ay.son;
        const auto ld = [](long double x) { return static_cast<double>(x); };
        sonuc.aylar.push_back(
            {ay, degerlendir(ay, ld(aktif), ld(ri), ld(rc), ayarlar.kuruluGucKva),
             degerlendir(ay, ld(aktif), ld(enduktif), ld(kapasitif), ayarlar.kuruluGucKva),
             kaynak});
    }
    return sonuc;
}

namespace {

// The reason the settings of a search cannot be searched, or empty; the
// bounds limit × pay when they can.
// `ne` names the search in a message: "batarya" or "reaktör".
std::string aramaHatasi(double kuruluGucKva, double hedefCos, double pay, double sabitKvar,
                        Sinirlari &bound, const std::string &ne)
{
    if (!(kuruluGucKva > 0))
        return (ne == "batarya" ? "Batarya" : "Reaktör") +
               std::string(" önerisi için kurulu güç (kVA) gerekli: sınırlar kurulu güce göredir.");
    const std::optional<ReaktifSinirlar> s = TarifeSinirlari(kuruluGucKva);
    if (!s)
        return "Kurulu güç 9 kVA ya da altında: reaktif tarife uygulanmaz, sınır yoktur; " + ne +
               " önerisi gerekmez.";
    if (std::string h = HedefCosHatasi(hedefCos); !h.empty())
        return h;
    if (std::string h = PayHatasi(pay); !h.empty())
        return h;
    if (!std::isfinite(sabitKvar) || sabitKvar < 0)
        return "Sabit kondansatör gücü negatif olamaz.";
    bound = {SinirPayi(static_cast<double>(s->enduktif), pay),
             SinirPayi(static_cast<double>(s->kapasitif), pay)};
    return {};
}

} // namespace

AramaSonucu EnKucukBataryayiAra(const Seri &seri, const std::vector<AyAraligi> &aylar,
                                const AramaAyarlari &ayarlar, const Ilerleme &ilerleme,
                                int isParcacigi)
{
    AramaSonucu sonuc;
    for (int r = 0; r < RoleSayisi; ++r)
        sonuc.roleler[static_cast<std::size_t>(r)].roleIndex = r;
    Sinirlari bound;
    sonuc.hata = aramaHatasi(ayarlar.kuruluGucKva, ayarlar.hedefCos, ayarlar.pay,
                             ayarlar.sabitKvar, bound, "batarya");
    if (!sonuc.hata.empty())
        return sonuc;
    const double tan2 = HedefTan(ayarlar.hedefCos);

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

    const Hazirlik h = hazirla(seri, aylar, tan2);
    std::array<std::vector<Aday>, RoleSayisi> liste;
    Ilerleyis ilerleyis{ilerleme};
    ilerleyis.toplam = 0;
    for (int r = 0; r < RoleSayisi; ++r) {
        liste[static_cast<std::size_t>(r)] = adaylar(r);
        ilerleyis.toplam += liste[static_cast<std::size_t>(r)].size();
    }

    const int parca = std::max(1, isParcacigi);
    for (int r = 0; r < RoleSayisi; ++r) {
        const std::vector<Aday> &l = liste[static_cast<std::size_t>(r)];
        RoleOnerisi &o = sonuc.roleler[static_cast<std::size_t>(r)];
        std::vector<std::size_t> ilkAy(static_cast<std::size_t>(parca), 0);
        const std::optional<std::size_t> bulunan = ilkGecen(
            l.size(), parca,
            [&](std::size_t i, std::size_t t) {
                return adayGecer(h, kurulum(l[i], ayarlar.sabitKvar), bound, ilkAy[t]);
            },
            ilerleyis);
        if (ilerleyis.iptal) {
            sonuc.iptal = true;
            return sonuc;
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
            if ((enduktifTutan =
                     adayGecer(h, kurulum(a, ayarlar.sabitKvar), bound, ilk, Olcut::Enduktif)))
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
    ilerleyis.bitti = ilerleyis.toplam;
    if (!ilerleyis.devam())
        sonuc.iptal = true;
    return sonuc;
}

ReaktorAramaSonucu EnKucukReaktoruAra(const Seri &seri, const std::vector<AyAraligi> &aylar,
                                      const ReaktorAramaAyarlari &ayarlar,
                                      const Ilerleme &ilerleme, int isParcacigi)
{
    ReaktorAramaSonucu sonuc;
    const Batarya &b = ayarlar.batarya;
    Sinirlari bound;
    sonuc.hata = aramaHatasi(ayarlar.kuruluGucKva, ayarlar.hedefCos, ayarlar.pay, b.sabitKvar,
                             bound, "reaktör");
    if (sonuc.hata.empty())
        sonuc.hata = BataryaHatasi(b);
    if (!sonuc.hata.empty())
        return sonuc;

    const double tan2 = HedefTan(ayarlar.hedefCos);
    const Hazirlik h = hazirla(seri, aylar, tan2);
    const Kurulum banka{b.sabitKvar, b.birimKvar, b.birimSayisi(), 0, 0, 0};
    std::array<ReaktorOnerisi *, 3> oneriler{&sonuc.sabit, &sonuc.kademe1, &sonuc.kademe2};
    std::size_t ilk = 0;
    if (adayGecer(h, banka, bound, ilk)) {
        for (ReaktorOnerisi *o : oneriler) {
            o->neden = ReaktorYokNedeni::Gerekmez;
            o->yokMetni = b.kademesiz ? "Tesis sabit kondansatörüyle, bataryasız ve reaktörsüz de "
                                        "her ay iki sınırın altında kalıyor: reaktör gerekmez."
                                      : "Batarya reaktörsüz de her ay iki sınırın altında "
                                        "kalıyor: reaktör gerekmez.";
        }
        return sonuc;
    }

    // Sizes j × 0,5 kVAr, j = 1 … 200, for each kind; then the smaller fixed
    // capacitors from the largest down, none above the standard powers' end.
    const int boyut = static_cast<int>(EnBuyukKademeKvar / StandartAdimKvar);
    const long sabitUst = static_cast<long>(
        std::min(std::ceil(b.sabitKvar / StandartAdimKvar) - 1,
                 static_cast<double>(StandartGucler().size() - 1)));
    Ilerleyis ilerleyis{ilerleme};
    ilerleyis.toplam = 3 * static_cast<std::size_t>(boyut) + static_cast<std::size_t>(sabitUst + 1);
    const int parca = std::max(1, isParcacigi);
    const auto reaktorlu = [&](int tur, std::size_t j) {
        const double kvar = static_cast<double>(j + 1) * StandartAdimKvar;
        Kurulum u = banka;
        Reaktor r;
        if (tur == 0) {
            r.sabitKvar = u.reaktorSabit = kvar;
        } else {
            r.kademeKvar = u.reaktorKademe = kvar;
            r.kademeSayisi = u.reaktorSayisi = tur;
        }
        return std::pair{u, r};
    };
    const std::array<const char *, 3> adlar{"Sabit reaktör", "Tek reaktör kademesi",
                                            "İki reaktör kademesi"};
    for (int tur = 0; tur < 3; ++tur) {
        ReaktorOnerisi &o = *oneriler[static_cast<std::size_t>(tur)];
        std::vector<std::size_t> ilkAy(static_cast<std::size_t>(parca), 0);
        const std::optional<std::size_t> bulunan = ilkGecen(
            static_cast<std::size_t>(boyut), parca,
            [&](std::size_t j, std::size_t t) {
                return adayGecer(h, reaktorlu(tur, j).first, bound, ilkAy[t]);
            },
            ilerleyis);
        if (ilerleyis.iptal) {
            sonuc.iptal = true;
            return sonuc;
        }
        if (bulunan) {
            o.reaktor = reaktorlu(tur, *bulunan).second;
            o.sonuc = BataryayiSimuleEt(
                seri, aylar, {b, ayarlar.hedefCos, ayarlar.kuruluGucKva, *o.reaktor});
            continue;
        }
        // Nothing passed: either no size keeps the capacitive bound, or
        // those that do break the inductive one.
        bool kapasitifTutan = false;
        ilk = 0;
        for (std::size_t j = 0; j < static_cast<std::size_t>(boyut) && !kapasitifTutan; ++j)
            kapasitifTutan = adayGecer(h, reaktorlu(tur, j).first, bound, ilk, Olcut::Kapasitif);
        const std::string ad = adlar[static_cast<std::size_t>(tur)];
        if (!kapasitifTutan) {
            o.neden = ReaktorYokNedeni::Kapasitif;
            o.yokMetni = ad + ": 100 kVAr'a kadar hiçbir güç her ay kapasitif sınırın altında "
                              "tutmuyor.";
        } else {
            o.neden = ReaktorYokNedeni::IkiSinir;
            o.yokMetni = ad + ": 100 kVAr'a kadar hiçbir güç iki sınırı birlikte tutturmuyor: "
                              "kapasitif sınırı tutan güçler endüktif sınırı aşıyor.";
        }
    }

    if (sabitUst >= 0) {
        std::vector<std::size_t> ilkAy(static_cast<std::size_t>(parca), 0);
        const auto sabitli = [&](std::size_t j) {
            Kurulum u = banka;
            u.sabit = static_cast<double>(sabitUst - static_cast<long>(j)) * StandartAdimKvar;
            return u;
        };
        const std::optional<std::size_t> bulunan = ilkGecen(
            static_cast<std::size_t>(sabitUst + 1), parca,
            [&](std::size_t j, std::size_t t) { return adayGecer(h, sabitli(j), bound, ilkAy[t]); },
            ilerleyis);
        if (ilerleyis.iptal) {
            sonuc.iptal = true;
            return sonuc;
        }
        if (bulunan)
            sonuc.sabitKondansatorYeter = sabitli(*bulunan).sabit;
    }
    ilerleyis.bitti = ilerleyis.toplam;
    if (!ilerleyis.devam())
        sonuc.iptal = true;
    return sonuc;
}

} // namespace dengevar::profil
