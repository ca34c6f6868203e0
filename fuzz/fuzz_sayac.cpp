// The meter-reading input on arbitrary bytes: the typed texts of a billing
// period and the plant file's "sayac" section. Nothing crashes, a refusal
// says why, readings that are accepted never give nan or inf, and a section
// that is read comes back the same through writing.
//
// The first byte chooses: odd, the rest is the section's JSON text; even,
// the rest is the window's thirteen texts separated by tabs (bit 1 chooses
// indexes over consumptions).
#include "sayac.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace dengevar;

void sonlu(long double deger)
{
    if (!std::isfinite(deger) || !std::isfinite(static_cast<double>(deger)))
        std::abort();
}

void sonlu(const std::optional<long double> &deger)
{
    if (deger)
        sonlu(*deger);
}

void hesapla(const SayacGirdisi &g)
{
    const SayacHesabi h = SayacDegerleriniHesapla(g);
    if (!h.sonuc) {
        if (h.hata.empty())
            std::abort(); // a refusal always says why
        return;
    }
    const SayacSonucu &s = *h.sonuc;
    for (long double d :
         {s.Aktif, s.Enduktif, s.Kapasitif, s.EnduktifOran, s.KapasitifOran, s.Cos1, s.HedefCos})
        sonlu(d);
    for (const auto *d :
         {&s.EnduktifSinir, &s.KapasitifSinir, &s.FaturalananEnduktif, &s.FaturalananKapasitif,
          &s.EnduktifSinirCos, &s.OrtalamaGuc, &s.GerekliGuc})
        sonlu(*d);
    // What the rule guarantees of any accepted period.
    if (s.Aktif <= 0 || s.Enduktif < 0 || s.Kapasitif < 0 || s.Cos1 <= 0 || s.Cos1 > 1 ||
        s.HedefCos <= 0 || s.HedefCos > 1 || s.GerekliGuc.value_or(0) < 0 ||
        s.OrtalamaGuc.has_value() != s.GerekliGuc.has_value() ||
        s.TarifeDisi == s.EnduktifSinir.has_value())
        std::abort();
    // Every figure is finite by now; the texts only need to be written.
    if (SayacSatirlari(s, "-").empty())
        std::abort();
    const SayacAktarimi a = AnaPencereyeAktarim(s, TTesisBilgileri{});
    if (a.yazilabilir() && !s.OrtalamaGuc)
        std::abort();
}

// The readings' texts in the section's order.
std::array<std::string *, 13> metinler(SayacGirdisi &g)
{
    return {&g.Aktif,
            &g.Enduktif,
            &g.Kapasitif,
            &g.AktifEndeks.Ilk,
            &g.AktifEndeks.Son,
            &g.EnduktifEndeks.Ilk,
            &g.EnduktifEndeks.Son,
            &g.KapasitifEndeks.Ilk,
            &g.KapasitifEndeks.Son,
            &g.Carpan,
            &g.KuruluGucKva,
            &g.Saat,
            &g.HedefCos};
}

// A section read must write back to one that reads the same readings.
void gidisDonus(const SayacGirdisi &g)
{
    const nlohmann::ordered_json bolum = SayacBolumu(g);
    if (bolum.is_null()) {
        if (!(g == SayacGirdisi{}))
            std::abort();
        return;
    }
    const SayacBolumuSonucu geri = SayacBolumunuOku(bolum);
    if (!geri.girdi || !(*geri.girdi == g))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view geri(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (data[0] & 1) {
        const auto json = nlohmann::ordered_json::parse(geri.begin(), geri.end(), nullptr, false);
        if (json.is_discarded())
            return 0;
        const SayacBolumuSonucu okunan = SayacBolumunuOku(json);
        if (!okunan.girdi) {
            if (okunan.hata.empty())
                std::abort();
            return 0;
        }
        gidisDonus(*okunan.girdi);
        hesapla(*okunan.girdi);
        return 0;
    }
    SayacGirdisi g;
    g.Giris = data[0] & 2 ? SayacGirisi::Endeks : SayacGirisi::Tuketim;
    std::size_t bas = 0;
    for (std::string *metin : metinler(g)) {
        if (bas > geri.size())
            break;
        const std::size_t son = std::min(geri.find('\t', bas), geri.size());
        *metin = std::string(geri.substr(bas, son - bas));
        bas = son + 1;
    }
    hesapla(g);
    // Texts the window's fields let through are saved and read back as typed.
    const SayacBolumuSonucu okunan = SayacBolumunuOku(SayacBolumu(g));
    if (okunan.girdi)
        gidisDonus(*okunan.girdi);
    return 0;
}
