/*
 * Turns monthly reactive-limit results into one Turkish text and an optional yes/no verdict.
 * Measured months and battery months take the same two steps: collect those that break a limit,
 * then word them. When no measured month has a limit result, the answer ends early, without
 * battery or savings text.
 */
#include "hukum.h"

#include "fiyat.h"
#include "profil_isi.h"

namespace dengevar::profil {

namespace {

// Months named with the limits they break; at most a few, the rest counted.
struct Kirilma
{
    bool sinirVar = false;
    std::vector<std::string> aylar;
};

Kirilma kirilmalar(const std::vector<const AyOzeti *> &aylar)
{
    Kirilma k;
    for (const AyOzeti *ay : aylar) {
        // Tests that a result is present, not that it is true: a month holding false still shows
        // that a limit applies.
        if (ay->enduktifAsildi || ay->kapasitifAsildi)
            k.sinirVar = true;
        const bool e = ay->enduktifAsildi.value_or(false);
        const bool c = ay->kapasitifAsildi.value_or(false);
        if (!e && !c)
            continue;
        k.aylar.push_back(AyAdiMetni(ay->aralik.metin()) + " " +
                          (e && c ? "endüktif ve kapasitif"
                           : e    ? "endüktif"
                                  : "kapasitif"));
    }
    return k;
}

std::string yargi(const Kirilma &k)
{
    if (k.aylar.empty())
        return "her ay sınırlar içinde";
    constexpr std::size_t EnCok = 4;
    std::string s;
    // With six months, four are named and the rest become " ve 2 ay daha".
    for (std::size_t i = 0; i < k.aylar.size() && i < EnCok; ++i)
        s += (i ? ", " : "") + k.aylar[i];
    if (k.aylar.size() > EnCok)
        s += " ve " + std::to_string(k.aylar.size() - EnCok) + " ay daha";
    return s + " sınırı aşıyor";
}

} // namespace

ProfilHukmu ProfilHukmunuVer(const std::vector<AyOzeti> &once, std::optional<double> kuruluGucKva,
                             const std::vector<BataryaAyi> *sonra, const ProfilParasi *para)
{
    ProfilHukmu h;
    std::vector<const AyOzeti *> onceAylar;
    for (const AyOzeti &a : once)
        onceAylar.push_back(&a);
    const Kirilma o = kirilmalar(onceAylar);
    // An empty list alone would read as every month within limits, so this comes first; tutuyor
    // stays unset.
    if (!o.sinirVar) {
        if (!once.empty())
            h.metin = kuruluGucKva ? "Bu kurulu güçte reaktif sınır yok."
                                   : "Sınırlar için kurulu gücü (kVA) girin.";
        return h;
    }
    h.metin = "Bataryasız: " + yargi(o) + ".";
    h.tutuyor = o.aylar.empty();
    if (sonra && !sonra->empty()) {
        std::vector<const AyOzeti *> sonraAylar;
        for (const BataryaAyi &a : *sonra)
            sonraAylar.push_back(&a.sonra);
        const Kirilma s = kirilmalar(sonraAylar);
        h.metin += " Bataryayla: " + yargi(s) + ".";
        // Replaces the measured verdict: a plant over its limits without the battery can still end
        // as true.
        h.tutuyor = s.aylar.empty();
    }
    if (para) {
        h.metin += " Ortalama aylık tasarruf " + ParaMetni(para->ortalamaAylikTasarrufTl);
        // Without a payback time the sentence ends after the savings.
        if (para->geriOdemeAy)
            h.metin += ", geri ödeme " + GeriOdemeMetni(*para->geriOdemeAy);
        h.metin += ".";
    }
    return h;
}

} // namespace dengevar::profil
