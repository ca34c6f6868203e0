/*
 * Turns the plant's input texts into a capacitor power and splits it into unit steps, totals and
 * step powers for each relay and scheme. HesabiCalistir runs the phases in order and leaves the
 * results in a THesapSonucu as number texts. Later phases parse those texts again, so what
 * formatNumber writes is what the calculation goes on with. GucleriUygunDegerlereCek and
 * KademeGucleri therefore need LblSec and LblUygunSec filled first. BirimSayisi and Carpan define
 * the schemes for all of them.
 */
#include "hesap.h"

#include "hata.h"
#include "sayi_metni.h"

#include <cmath>

namespace dengevar {

namespace {

// Returns a finite value unchanged, so it can wrap each intermediate result and raise the error at
// the operation that caused it.
long double sonlu(long double x)
{
    if (std::isnan(x))
        throw ArithmeticError::invalidOperation();
    if (std::isinf(x))
        throw ArithmeticError::overflow();
    return x;
}

constexpr std::size_t ri(int r)
{
    return static_cast<std::size_t>(r);
}

} // namespace

long double ArcCos(long double x)
{
    if (std::isnan(x))
        throw ArithmeticError::invalidOperation();
    if (x == 0)
        throw ArithmeticError::divisionByZero();
    // Negative when |x| exceeds 1: 1.2 gives 1 - 1.44 = -0.44, which has no real root. For a
    // negative x the arctangent below gives a negative angle, not the one between 90° and 180°
    // that std::acos returns; the tangent is the same.
    const long double kare = 1 - x * x;
    if (kare < 0)
        throw ArithmeticError::invalidOperation();
    // A tiny x overflows the quotient, which the processor reports.
    return std::atan(sonlu(std::sqrt(kare) / x));
}

long double Tan(long double y)
{
    if (!std::isfinite(y))
        throw ArithmeticError::invalidOperation();
    // The processor's sine and cosine give 0 beyond ±2^63.
    long double s = 0;
    long double c = 0;
    if (std::fabs(y) < 0x1p63L) {
        s = std::sin(y);
        c = std::cos(y);
    }
    // Outside the range both values are still 0, so s == 0 means no sine was taken (0 / 0), while
    // a zero cosine with a real sine is a division by zero.
    if (c == 0)
        throw s == 0 ? ArithmeticError::invalidOperation() : ArithmeticError::divisionByZero();
    return sonlu(s / c);
}

long double ReaktifGuc(const TTesisBilgileri &girdi, std::string_view cosMetni)
{
    // Each text is converted in its own statement: operands within one product may be evaluated in
    // either order, and then the error reported for two bad texts could change.
    const long double tanFi = Tan(ArcCos(parseNumber(cosMetni)));
    const long double p = parseNumber(girdi.KuruluGuc);
    const long double t = parseNumber(girdi.TalepYuzdesi);
    return sonlu(sonlu(sonlu(t * p) / 100) * tanFi);
}

long double KondansatorGucu(const TTesisBilgileri &girdi)
{
    const long double q1 = ReaktifGuc(girdi, girdi.Cos1);
    const long double q2 = ReaktifGuc(girdi, girdi.Cos2);
    // With positive power and demand and a Cos2 below a positive Cos1 this is negative;
    // AraligiDenetle then answers GerekYok.
    return sonlu(q1 - q2);
}

const std::array<long double, 1201> &StandartGucler()
{
    // Filled once, on the first call; the returned reference stays valid for the rest of the
    // program. Multiples of 0.5 are exact in binary.
    static const std::array<long double, 1201> tablo = [] {
        std::array<long double, 1201> t{};
        for (std::size_t k = 0; k < t.size(); ++k)
            t[k] = static_cast<long double>(k) * 0.5L;
        return t;
    }();
    return tablo;
}

long double StandartGuceYuvarla(long double x)
{
    // The smallest multiple of 0.5 not below x, as the ascending table scan
    // would find it; anything up to 0 finds the first entry.
    if (!(x > 0))
        return 0;
    // Doubling is exact, so a value already on the grid stays: 9.5 gives 19 and 9.5 again, while
    // 9.34 gives 18.68, then 19, then 9.5.
    return std::ceil(2 * x) / 2;
}

std::string SabitGucuHesapla(std::string_view trafoGucu)
{
    // Dividing by 20 is exact whenever 5 % of the rating is a multiple of 0.5;
    // a product with the inexact 0.05 is not.
    const long double x = parseNumber(trafoGucu) / 20;
    // A rating of 2000 gives exactly 100 and still gets a text; only above that is the result
    // empty.
    if (x > 100)
        return {};
    return formatNumber(StandartGuceYuvarla(x));
}

std::string TrafoSabiti(int trafoDurumu, std::string_view trafoGucu)
{
    if (trafoDurumu != 1)
        return "0";
    if (trafoGucu.empty())
        return "5";
    try {
        return SabitGucuHesapla(trafoGucu);
    } catch (const Error &) {
        // The window shows this error and keeps the value it had.
        return "5";
    }
}

// The sum of Carpan over all steps, so the two must change together or the step powers no longer
// add up to the total. For relay 5: 1+1+1+1+1 = 5, 1+2+2+2+2 = 9 and 1+2+4+8+16 = 31. Any sema
// other than 0 and 1 counts as the third scheme; a bad roleIndex throws std::out_of_range.
int BirimSayisi(int roleIndex, int sema)
{
    const int n = Roleler.at(ri(roleIndex));
    switch (sema) {
    case 0:
        return n;
    case 1:
        return 2 * n - 1;
    default:
        return (1 << n) - 1;
    }
}

int Carpan(int roleIndex, int sema, int kademe)
{
    (void)roleIndex;
    switch (sema) {
    case 0:
        return 1;
    case 1:
        return kademe == 0 ? 1 : 2;
    default:
        return 1 << kademe;
    }
}

AralikSonucu AraligiDenetle(long double qcKvar)
{
    // Both bounds belong to the accepted range: exactly 9 and exactly 600 go on.
    if (qcKvar > 600)
        return AralikSonucu::CokBuyuk;
    if (qcKvar < 9)
        return AralikSonucu::GerekYok;
    return AralikSonucu::Devam;
}

// Splits the unrounded Qc and rounds each unit step up, so a total can exceed Qc. For 100 kVAR and
// relay 5 the units 20, 11.11 and 3.23 become 20, 11.5 and 3.5, with totals 100, 103.5 and 108.5.
Toplamlar GruplariTesbitEt(long double qcKvar, std::string_view trafoGucu, THesapSonucu &sonuc)
{
    std::array<std::array<long double, SemaSayisi>, RoleSayisi> birim{};
    for (int r = 0; r < RoleSayisi; ++r)
        for (int k = 0; k < SemaSayisi; ++k)
            birim[ri(r)][ri(k)] = qcKvar / BirimSayisi(r, k);

    // Nothing is caught here, unlike in TrafoSabiti: a rating that is no number ends the run
    // before any LblSec is written.
    sonuc.LblSabit = SabitGucuHesapla(trafoGucu);

    for (int r = 0; r < RoleSayisi; ++r)
        for (int k = 0; k < SemaSayisi; ++k)
            sonuc.LblSec[ri(r)][ri(k)] = formatNumber(StandartGuceYuvarla(birim[ri(r)][ri(k)]));

    // The totals come from the texts, so they carry exactly what the labels show.
    Toplamlar toplamlar{};
    for (int r = 0; r < RoleSayisi; ++r)
        for (int k = 0; k < SemaSayisi; ++k)
            toplamlar[ri(r)][ri(k)] = parseNumber(sonuc.LblSec[ri(r)][ri(k)]) * BirimSayisi(r, k);
    return toplamlar;
}

void UygunToplamlariSec(const Toplamlar &toplamlar, THesapSonucu &sonuc)
{
    for (int r = 0; r < RoleSayisi; ++r) {
        const auto &t = toplamlar[ri(r)];
        // Every total was rounded up from the same Qc, so the smallest overshoots least. Only its
        // value is stored, not its scheme; SemaUyar finds the scheme again from the value.
        long double m = t[0];
        if (t[1] < m)
            m = t[1];
        if (t[2] < m)
            m = t[2];
        sonuc.LblUygunSec[ri(r)] = formatNumber(m);
    }
}

bool SemaUyar(long double toplam, long double birim, int roleIndex, int sema)
{
    // For total 100, unit 20 gives 5 and fits scheme 0 of relay 5, while unit 11.5 gives about 8.7
    // instead of 9. A zero unit gives inf or nan, which equals no count.
    return toplam / birim == BirimSayisi(roleIndex, sema);
}

int UyanSonSema(long double toplam, const std::array<long double, SemaSayisi> &birimler,
                int roleIndex)
{
    int son = -1;
    for (int k = 0; k < SemaSayisi; ++k)
        if (SemaUyar(toplam, birimler[ri(k)], roleIndex, k))
            son = k;
    return son;
}

std::vector<std::string> KademeMetinleri(long double toplam, int roleIndex, int sema)
{
    const int n = Roleler.at(ri(roleIndex));
    const int d = BirimSayisi(roleIndex, sema);
    std::vector<std::string> metinler;
    metinler.reserve(ri(n));
    // 0 is no multiplier, so the first pass always formats a text and back() is never called on an
    // empty list.
    int oncekiCarpan = 0;
    for (int i = 0; i < n; ++i) {
        const int m = Carpan(roleIndex, sema, i);
        // Equal multipliers follow each other; their text is written once.
        if (m == oncekiCarpan)
            metinler.push_back(metinler.back());
        else
            metinler.push_back(formatNumber(toplam * m / d));
        oncekiCarpan = m;
    }
    return metinler;
}

void GucleriUygunDegerlereCek(THesapSonucu &sonuc)
{
    // All texts are parsed before anything is written, so a bad one throws with the marks and
    // groupings untouched.
    std::array<long double, RoleSayisi> u{};
    std::array<std::array<long double, SemaSayisi>, RoleSayisi> s{};
    for (int r = 0; r < RoleSayisi; ++r) {
        u[ri(r)] = parseNumber(sonuc.LblUygunSec[ri(r)]);
        for (int k = 0; k < SemaSayisi; ++k)
            s[ri(r)][ri(k)] = parseNumber(sonuc.LblSec[ri(r)][ri(k)]);
    }

    // A mark belongs to the data of this run only.
    for (int r = 0; r < RoleSayisi; ++r)
        sonuc.LblDenetle[ri(r)] = lblDenetleAdi(r);

    for (int r = 0; r < RoleSayisi; ++r) {
        // The loop goes on after a fit, so the last fitting scheme's text remains in Lbl, the same
        // choice as UyanSonSema. An earlier mark still holds then, because for an equal total the
        // largest step grows with the scheme: U/5, 2U/9, 16U/31 for relay 5. Without a fit Lbl
        // keeps its previous text.
        for (int k = 0; k < SemaSayisi; ++k) {
            if (!SemaUyar(u[ri(r)], s[ri(r)][ri(k)], r, k))
                continue;
            const std::vector<std::string> metinler = KademeMetinleri(u[ri(r)], r, k);
            // The steps rise along the list; the first one above 100 kVAR marks the relay.
            bool uygunDegil = false;
            for (std::size_t i = 0; i < metinler.size() && !uygunDegil; ++i)
                if (i == 0 || metinler[i] != metinler[i - 1])
                    uygunDegil = parseNumber(metinler[i]) > 100;
            if (uygunDegil) {
                sonuc.Lbl[ri(r)] = std::string(UygunOlmayanMetin);
                sonuc.LblDenetle[ri(r)].assign(1, '0'); // the mark
                continue;
            }
            std::string grup;
            for (const std::string &m : metinler) {
                if (!grup.empty())
                    grup += " + ";
                grup += m;
            }
            sonuc.Lbl[ri(r)] = std::move(grup);
        }
    }
}

std::vector<long double> KademeGucleri(const THesapSonucu &sonuc, int roleIndex)
{
    const auto r = ri(roleIndex);
    // at() rejects a bad index here, before the unchecked LblSec[r] below; a negative one has
    // wrapped to a huge value.
    const long double toplam = parseNumber(sonuc.LblUygunSec.at(r));
    std::array<long double, SemaSayisi> birimler{};
    for (int k = 0; k < SemaSayisi; ++k)
        birimler[ri(k)] = parseNumber(sonuc.LblSec[r][ri(k)]);
    std::vector<long double> kademeler;
    // The 100 kVAR limit is not applied here: a relay marked as unsuitable still returns its step
    // powers.
    if (const int k = UyanSonSema(toplam, birimler, roleIndex); k >= 0)
        for (const std::string &metin : KademeMetinleri(toplam, roleIndex, k))
            kademeler.push_back(parseNumber(metin));
    return kademeler;
}

CalismaSonucu HesabiCalistir(const TTesisBilgileri &girdi, THesapSonucu &sonuc,
                             const std::function<void(Asama)> &asama)
{
    // Calling an empty std::function throws, so a run without a callback skips the report.
    const auto bildir = [&asama](Asama a) {
        if (asama)
            asama(a);
    };

    bildir(Asama::Toparlaniyor);
    bildir(Asama::Hazirlandi);

    // With the default inputs this is 13500 × (1.0202 - 0.3287), about 9335.5 VAR; 9.34 kVAR
    // passes the range check and rounds up to 9.5 for Label2.
    const long double qc = KondansatorGucu(girdi);
    sonuc.LblHesaplanan = formatNumber(qc / 1000) + "KVAR";
    bildir(Asama::GruplarTesbit);

    const long double qcKvar = qc / 1000;
    switch (AraligiDenetle(qcKvar)) {
    case AralikSonucu::CokBuyuk:
        // Only Label2 is emptied; groupings from an earlier run stay in the record, so the caller
        // must go by the returned value.
        sonuc.Label2.clear();
        return CalismaSonucu::CokBuyuk;
    case AralikSonucu::GerekYok:
        sonuc.Label2.clear();
        return CalismaSonucu::GerekYok;
    case AralikSonucu::Devam:
        break;
    }
    bildir(Asama::AralikGecti);

    sonuc.Label2 = formatNumber(StandartGuceYuvarla(qcKvar)) + "KVAR";
    const Toplamlar toplamlar = GruplariTesbitEt(qcKvar, girdi.TrafoGucu, sonuc);
    bildir(Asama::GruplarTesbitEdildi);

    UygunToplamlariSec(toplamlar, sonuc);
    bildir(Asama::GuclerCekiliyor);

    GucleriUygunDegerlereCek(sonuc);
    bildir(Asama::Tamamlandi);
    return CalismaSonucu::Tamam;
}

} // namespace dengevar
