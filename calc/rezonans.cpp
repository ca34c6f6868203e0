/*
 * Checks whether a capacitor bank resonates with its supply near a harmonic, and what to order if
 * it does. RezonansHesapla validates the input, derives the short-circuit power, rates each
 * switching stage, picks an advice and sizes detuned steps. RezonansDenetle feeds it from typed
 * texts, and RoleRezonanslari runs that for each unmarked relay of a calculation. Bad values and
 * texts travel as a message in the result's hata rather than as exceptions. The remaining
 * functions store the typed texts in the plant file, read them back and round figures for display.
 */
#include "rezonans.h"

#include "hata.h"
#include "hesap.h"
#include "sayi_metni.h"
#include "tesis_dosyasi.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace dengevar {

namespace {

std::string sira(std::size_t i)
{
    return std::to_string(i + 1) + ". kademe";
}

// The value must also survive the trip to a double (JSON, the tables).
bool gosterilebilir(long double x)
{
    return std::isfinite(x) && std::fabs(x) <= std::numeric_limits<double>::max();
}

// Why an input value cannot be used, after the field's name; empty when it can.
std::string sayiSorunu(long double x)
{
    // Tested first so that an infinity or a nan is reported as not finite; the range test below
    // would call it too large.
    if (!std::isfinite(x))
        return " sonlu bir sayı olmalı";
    if (!gosterilebilir(x))
        return " çok büyük";
    return {};
}

// Returns the first problem found. Each value is tested for being finite before its range, because
// a nan compares false with every bound and would pass the range tests.
std::optional<std::string> girdiHatasi(const RezonansGirdisi &g)
{
    const auto sorun = [](const std::optional<long double> &x) {
        return x ? sayiSorunu(*x) : std::string();
    };
    if (g.trafoGucuKva && g.skKva)
        return "Trafo gücü ile kısa devre gücü S_k birlikte verilemez; birini seçin";
    // Together with the test above this leaves exactly one supply, which lets RezonansHesapla read
    // skKva without a check when there is no transformer.
    if (!g.trafoGucuKva && !g.skKva)
        return "Trafo gücü veya kısa devre gücü S_k gerekli";
    if (g.ukYuzde && !g.trafoGucuKva)
        return "Kısa devre gerilimi u_k yalnız trafo gücüyle birlikte verilir";
    if (const std::string t = sorun(g.trafoGucuKva); !t.empty())
        return "Trafo gücü" + t;
    if (g.trafoGucuKva && *g.trafoGucuKva <= 0)
        return "Trafo gücü sıfırdan büyük olmalı";
    if (const std::string t = sorun(g.ukYuzde); !t.empty())
        return "Kısa devre gerilimi u_k" + t;
    if (g.ukYuzde && (*g.ukYuzde <= 0 || *g.ukYuzde >= 100))
        return "Kısa devre gerilimi u_k yüzde 0 ile 100 arasında olmalı (ikisi de hariç)";
    if (const std::string t = sorun(g.skKva); !t.empty())
        return "Kısa devre gücü S_k" + t;
    if (g.skKva && *g.skKva <= 0)
        return "Kısa devre gücü S_k sıfırdan büyük olmalı";
    if (const std::string t = sayiSorunu(g.sabitKvar); !t.empty())
        return "Sabit kondansatör gücü" + t;
    if (g.sabitKvar < 0)
        return "Sabit kondansatör gücü negatif olamaz";
    if (g.kademelerKvar.empty())
        return "Kademe gücü yok: en az bir kademe gerekli";
    for (std::size_t i = 0; i < g.kademelerKvar.size(); ++i) {
        if (const std::string t = sayiSorunu(g.kademelerKvar[i]); !t.empty())
            return sira(i) + " gücü" + t;
        if (g.kademelerKvar[i] <= 0)
            return sira(i) + " gücü sıfırdan büyük olmalı";
    }
    if (const std::string t = sorun(g.harmonikYukKva); !t.empty())
        return "Harmonik yük gücü G_h" + t;
    if (g.harmonikYukKva && *g.harmonikYukKva < 0)
        return "Harmonik yük gücü G_h negatif olamaz";
    return std::nullopt;
}

// Needs q above 0. With sk = 10000 kVA and q = 200 kVAr, h is √50 ≈ 7,07 and fHz about 353,6; the
// distance 0,07 is inside the 0,7 band of 7, so yakinHarmonik becomes 7.
RezonansKademesi kademe(int k, long double q, long double sk)
{
    RezonansKademesi s;
    s.kademe = k;
    s.qKvar = q;
    s.h = std::sqrt(sk / q);
    s.fHz = SebekeFrekansiHz * s.h;
    long double enYakin = 0;
    for (int n : RezonansHarmonikleri) {
        const long double uzaklik = std::fabs(s.h - n);
        // in whole numbers, so that a band's edge is exact
        if (uzaklik * 100 <= HarmonikBandiYuzde * n && (!s.yakinHarmonik || uzaklik < enYakin)) {
            // The bands of 11 (9,9 to 12,1) and 13 (11,7 to 14,3) overlap, so the nearer one wins:
            // h = 12,05 gives 13. At exactly 12 the strict comparison keeps 11.
            s.yakinHarmonik = n;
            enYakin = uzaklik;
        }
    }
    return s;
}

// Each limit belongs to the milder advice: 15 is still Standart and 25 still YuksekGerilim.
Oneri oranaGore(long double g)
{
    if (g <= 15)
        return Oneri::Standart;
    if (g <= 25)
        return Oneri::YuksekGerilim;
    if (g <= 50)
        return Oneri::AyarliKademe;
    return Oneri::HarmonikEtudu;
}

// p is the reactor's share of the capacitor's reactance in percent. For p = 7 the circuit is tuned
// to 50 / √0,07 ≈ 189 Hz, and the capacitor sees 400 / 0,93 ≈ 430 V, more than the network
// voltage, because the reactor's voltage opposes its own.
AyarliSecenek ayarli(long double p, const std::vector<long double> &kademeler)
{
    const long double oran = p / 100;
    AyarliSecenek a;
    a.pYuzde = p;
    a.ftHz = SebekeFrekansiHz / std::sqrt(oran);
    a.ucV = SebekeGerilimiV / (1 - oran);
    // The largest voltage of the list covers every factor offered.
    a.uAnmaV = AnmaGerilimleriV.back();
    for (long double u : AnmaGerilimleriV)
        if (u >= a.ucV) {
            // Takes the first rating that is high enough, so AnmaGerilimleriV must stay in
            // ascending order: 430 V gives 440, and 465 V (p = 14) gives 480.
            a.uAnmaV = u;
            break;
        }
    const long double gerilimOrani = a.uAnmaV / SebekeGerilimiV;
    for (long double q : kademeler) {
        AyarliKademeDegeri d;
        d.qKvar = q;
        // The reactor raises the power drawn, so the capacitor alone needs only the share 1 - oran
        // at 400 V; its rating then grows with the square of the voltage. For q = 50, p = 7 and
        // 440 V: 50 × 0,93 × 1,21 ≈ 56,3 kVAr.
        d.qAnmaKvar = q * (1 - oran) * gerilimOrani * gerilimOrani;
        // The reactor's reactance oran / (1 - oran) × U² / Q, divided by 2πf. The first 1000 turns
        // kVAr into VAr, the last one henries into millihenries: 50 kVAr at p = 7 gives about 0,77
        // mH.
        d.lMh = oran * SebekeGerilimiV * SebekeGerilimiV /
                ((1 - oran) * q * 1000 * 2 * std::numbers::pi_v<long double> * SebekeFrekansiHz) *
                1000;
        d.iA = q * 1000 / (std::sqrt(3.0L) * SebekeGerilimiV);
        a.kademeler.push_back(d);
    }
    return a;
}

// An optional text field: blanks only means not given; anything else must be
// a number.
struct AlanOkuma
{
    std::optional<long double> deger;
    std::string hata;
};

// Both members stay empty for a blank text, so callers can tell "not given" from "not a number",
// where hata is set.
AlanOkuma alanOku(const std::string &metin, const std::string &ad)
{
    const std::size_t bas = metin.find_first_not_of(" \t");
    if (bas == std::string::npos)
        return {};
    const std::string kirpik = metin.substr(bas, metin.find_last_not_of(" \t") - bas + 1);
    try {
        return {parseNumber(kirpik), {}};
    } catch (const ConversionError &) {
        return {std::nullopt, ad + " sayı olmalı: '" + kirpik + "'"};
    }
}

RezonansSonucu reddet(std::string hata)
{
    RezonansSonucu s;
    s.hata = std::move(hata);
    return s;
}

// Valid inputs can still yield figures out of range, for instance a tiny step that makes S_k / Q_k
// overflow. The tuning frequency and the voltages are left out because they depend on constants
// alone.
bool sonuclarGosterilebilir(const RezonansSonucu &s)
{
    bool iyi =
        gosterilebilir(s.skKva) && (!s.harmonikOranYuzde || gosterilebilir(*s.harmonikOranYuzde));
    for (const RezonansKademesi &k : s.kademeler)
        iyi = iyi && gosterilebilir(k.qKvar) && gosterilebilir(k.h) && gosterilebilir(k.fHz);
    for (const AyarliSecenek &a : s.ayarli)
        for (const AyarliKademeDegeri &d : a.kademeler)
            iyi =
                iyi && gosterilebilir(d.qAnmaKvar) && gosterilebilir(d.lMh) && gosterilebilir(d.iA);
    return iyi;
}

} // namespace

std::string_view oneriAdi(Oneri oneri)
{
    // The last case leaves the switch so that the function returns a name on every path;
    // oneriMetni does the same.
    switch (oneri) {
    case Oneri::Standart:
        return "standart";
    case Oneri::YuksekGerilim:
        return "yuksek_gerilim";
    case Oneri::AyarliKademe:
        return "ayarli_kademe";
    case Oneri::HarmonikEtudu:
        break;
    }
    return "harmonik_etudu";
}

std::string_view oneriMetni(Oneri oneri)
{
    switch (oneri) {
    case Oneri::Standart:
        return "Standart kondansatörler yeterli.";
    case Oneri::YuksekGerilim:
        return "Anma gerilimi yüksek (440 V) kondansatörler kullanın.";
    case Oneri::AyarliKademe:
        return "Ayarlı kademeler kullanın: her kademeye seri bir reaktör.";
    case Oneri::HarmonikEtudu:
        break;
    }
    return "Bir harmonik etüdü yaptırın ve filtre kullanın.";
}

bool RezonansSonucu::riskVar() const
{
    for (const RezonansKademesi &k : kademeler)
        if (k.yakinHarmonik)
            return true;
    return false;
}

long double VarsayilanUk(long double trafoGucuKva)
{
    return trafoGucuKva <= 630 ? 4 : 6;
}

RezonansSonucu RezonansHesapla(const RezonansGirdisi &girdi)
{
    RezonansSonucu s;
    if ((s.hata = girdiHatasi(girdi)))
        return s;

    if (girdi.trafoGucuKva) {
        s.ukYuzde = girdi.ukYuzde.value_or(VarsayilanUk(*girdi.trafoGucuKva));
        // 630 kVA with the default 4 % gives 630 / 0,04 = 15750 kVA. The validation has already
        // ruled out a u_k of 0.
        s.skKva = *girdi.trafoGucuKva / (*s.ukYuzde / 100);
    } else {
        s.skKva = *girdi.skKva;
    }

    long double q = girdi.sabitKvar;
    // Stage 0 exists only with a fixed capacitor; without one q is 0 and kademe would divide by
    // it.
    if (q > 0)
        s.kademeler.push_back(kademe(0, q, s.skKva));
    for (std::size_t i = 0; i < girdi.kademelerKvar.size(); ++i) {
        // Powers accumulate in switching order: a fixed 10 with steps 25 and 25 gives stages of
        // 10, 35 and 60 kVAr.
        q += girdi.kademelerKvar[i];
        s.kademeler.push_back(kademe(static_cast<int>(i + 1), q, s.skKva));
    }

    // Without G_h, or without a rating to relate it to, the stages alone decide.
    if (girdi.harmonikYukKva && girdi.trafoGucuKva) {
        // G_h × 100 / S_n rather than G_h / S_n × 100: exact at the thresholds.
        s.harmonikOranYuzde = *girdi.harmonikYukKva * 100 / *girdi.trafoGucuKva;
        s.oneri = oranaGore(*s.harmonikOranYuzde);
    }
    // A stage near a harmonic raises the advice but never lowers HarmonikEtudu. The comparison
    // relies on Oneri's enumerators running from mildest to strictest.
    if (s.riskVar() && s.oneri < Oneri::AyarliKademe)
        s.oneri = Oneri::AyarliKademe;

    for (long double p : AyarFaktorleri)
        s.ayarli.push_back(ayarli(p, girdi.kademelerKvar));

    if (!sonuclarGosterilebilir(s)) {
        // Starts from a fresh result so that a refusal carries none of the figures already
        // computed.
        RezonansSonucu red;
        red.hata = "Girilen değerler hesaplanamayacak kadar büyük veya küçük";
        return red;
    }
    return s;
}

RoleBataryasi RoleninBataryasi(const THesapSonucu &sonuc, int roleIndex)
{
    RoleBataryasi b;
    b.sabitKvar = parseNumber(sonuc.LblSabit);
    b.kademelerKvar = KademeGucleri(sonuc, roleIndex);
    return b;
}

RezonansSonucu RezonansDenetle(const std::optional<long double> &trafoGucuKva,
                               const RoleBataryasi &batarya, const RezonansMetinleri &metinler)
{
    RezonansGirdisi girdi;
    girdi.sabitKvar = batarya.sabitKvar;
    girdi.kademelerKvar = batarya.kademelerKvar;
    AlanOkuma uk, sk;
    // With a transformer the Sk text is not even parsed, so a leftover there cannot cause a
    // refusal.
    if (trafoGucuKva) {
        girdi.trafoGucuKva = trafoGucuKva;
        uk = alanOku(metinler.Uk, "Kısa devre gerilimi u_k");
        girdi.ukYuzde = uk.deger;
    } else {
        sk = alanOku(metinler.Sk, "Kısa devre gücü S_k");
        girdi.skKva = sk.deger;
        // Only a blank field is handled here; a text that is no number falls through to the loop
        // below.
        if (!sk.deger && sk.hata.empty())
            return reddet("Kısa devre gücü S_k girin (kVA).");
    }
    const AlanOkuma gh = alanOku(metinler.Gh, "Harmonik yük gücü G_h");
    girdi.harmonikYukKva = gh.deger;
    // Must run before the calculation: a text that failed to parse leaves its value empty, and an
    // unreadable u_k would silently be replaced by the default.
    for (const std::string &h : {uk.hata, sk.hata, gh.hata})
        if (!h.empty())
            return reddet(h);
    return RezonansHesapla(girdi);
}

std::vector<RoleRezonansi> RoleRezonanslari(const TTesisBilgileri &tesis, const THesapSonucu &sonuc,
                                            const RezonansMetinleri &metinler)
{
    const std::optional<long double> trafo = TesisTrafoGucu(tesis);
    std::vector<RoleRezonansi> sonuclar;
    for (int r = 0; r < RoleSayisi; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Marked relays hold a step above 100 kVAR: no bank to order.
        if (sonuc.LblDenetle[i] == "0")
            continue;
        RoleRezonansi rr;
        rr.role = Roleler[i];
        // Caught per relay, so one unreadable bank is reported in its own entry and the others are
        // still checked. Skipped relays leave no entry, so match results by role, not by index.
        try {
            rr.sonuc = RezonansDenetle(trafo, RoleninBataryasi(sonuc, r), metinler);
        } catch (const ConversionError &e) {
            rr.sonuc = reddet(std::string("Röle kademeleri okunamadı: ") + e.what());
        }
        sonuclar.push_back(std::move(rr));
    }
    return sonuclar;
}

nlohmann::ordered_json RezonansBolumu(const RezonansMetinleri &m)
{
    // Compares the raw texts: a field holding only blanks counts as typed here, although alanOku
    // treats it as not given.
    if (m == RezonansMetinleri{})
        return nullptr;
    return {{"uk_yuzde", m.Uk}, {"sk_kva", m.Sk}, {"harmonik_yuk_kva", m.Gh}};
}

RezonansBolumuSonucu RezonansBolumunuOku(const nlohmann::ordered_json &bolum)
{
    RezonansBolumuSonucu sonuc;
    try {
        BolumAnahtarlariniDenetle(bolum, RezonansBolumuAdi,
                                  {"uk_yuzde", "sk_kva", "harmonik_yuk_kva"});
        RezonansMetinleri m;
        const auto oku = [&bolum](const char *anahtar) {
            return BolumMetni(bolum, RezonansBolumuAdi, anahtar, MetinSuzgeci::Herhangi);
        };
        m.Uk = oku("uk_yuzde");
        m.Sk = oku("sk_kva");
        m.Gh = oku("harmonik_yuk_kva");
        // Set only after all three keys were read, so a failure leaves metinler empty beside the
        // message.
        sonuc.metinler = std::move(m);
    } catch (const BolumHatasi &h) {
        sonuc.hata = h.what();
    }
    return sonuc;
}

// An empty result makes RezonansDenetle ask for S_k instead.
std::optional<long double> TesisTrafoGucu(const TTesisBilgileri &tesis)
{
    if (tesis.TrafoDurumu != 1)
        return std::nullopt;
    try {
        const long double g = parseNumber(tesis.TrafoGucu);
        if (g > 0 && std::isfinite(g))
            return g;
    } catch (const ConversionError &) {
        // the main window's checks refuse such a rating before a run
    }
    return std::nullopt;
}

std::string yuvarlakMetin(long double deger, int ondalik)
{
    const long double olcek = std::pow(10.0L, ondalik);
    // When scaling overflows, or the value is not finite to begin with, it is written unrounded.
    // Otherwise 7,246 with two decimals goes 724,6, 725, 7,25.
    if (!std::isfinite(deger * olcek))
        return formatNumber(deger);
    const long double y = std::round(deger * olcek) / olcek;
    // "-0" would read oddly in a table
    return formatNumber(y == 0 ? 0 : y);
}

} // namespace dengevar
