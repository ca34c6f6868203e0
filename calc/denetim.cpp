/*
 * Checks the plant data a user entered and filters the keys typed into its fields.
 * TesisBilgileriniDenetle runs the transformer chain only when TrafoDurumu is 1, then the data
 * chain even if the first one gave a message, so both can add one. A conversion error from either
 * chain becomes the text in hata.
 */
#include "denetim.h"

#include "hata.h"
#include "sayi_metni.h"

namespace dengevar {

namespace {

// Each chain stops at its first failing test; an empty optional means it passed.
std::optional<std::string> trafoZinciri(const TTesisBilgileri &g)
{
    if (g.TrafoGucu.empty())
        return "Trafo değeri seçin veya \"Trafosuz tesis\" seçeneğini işaretleyin ";
    // The rating is converted before the installed power: that decides which
    // text a conversion error names.
    const long double trafo = parseNumber(g.TrafoGucu);
    const long double kurulu = parseNumber(g.KuruluGuc);
    // The rating is scaled by 1000 first: 160 becomes 160000, which refuses an installed power of
    // 200000 and accepts one of exactly 160000.
    if (trafo * 1000 < kurulu)
        return "Trafo değeri kurulu güçten küçük olamaz";
    if (parseNumber(g.TrafoGucu) > 1000)
        return "Trafo değeri 1000 KVA dan büyük olduğundan hesap yapılmadı";
    return std::nullopt;
}

std::optional<std::string> veriZinciri(const TTesisBilgileri &g)
{
    // Emptiness is tested before this chain converts anything, so a blank field gets its own
    // message instead of a conversion error.
    if (g.KuruluGuc.empty())
        return "Kurulu Gücü boş geçemezsiniz.";
    if (g.TalepYuzdesi.empty())
        return "Talep Yüzdesini boş geçemezsiniz.";
    if (g.Cos1.empty())
        return "CosQ1 i boş geçemezsiniz.";
    if (g.Cos2.empty())
        return "CosQ2 i boş geçemezsiniz.";

    const long double talep = parseNumber(g.TalepYuzdesi);
    if (talep > 100)
        return "Talep yüzdesi 100 den büyük olamaz";
    if (talep < 60)
        return "Talep yüzdesi 60 ile 100 arasında olmalıdır";

    const long double cos1 = parseNumber(g.Cos1);
    // The L suffix keeps the bound in long double; a bound rounded to double could fall on the
    // wrong side of a typed 0,44.
    if (cos1 < 0.44L)
        return "CosQ1 0,44 ten küçük olamaz";
    if (cos1 > 1)
        return "CosQ1 1 ten büyük olamaz";

    const long double cos2 = parseNumber(g.Cos2);
    if (cos2 < 0.7L)
        return "CosQ2 0,7 den küçük olamaz";
    if (cos2 > 1)
        return "CosQ2 1 den büyük olamaz";

    const long double yeniCos1 = parseNumber(g.Cos1);
    const long double yeniCos2 = parseNumber(g.Cos2);
    if (yeniCos1 > yeniCos2)
        return "CosQ1 değeri CosQ2 den büyük olamaz";
    return std::nullopt;
}

} // namespace

DenetimSonucu TesisBilgileriniDenetle(const TTesisBilgileri &girdi)
{
    DenetimSonucu sonuc;
    // A message pushed by the first chain stays in sonuc when the second one throws.
    try {
        if (girdi.TrafoDurumu == 1)
            if (auto mesaj = trafoZinciri(girdi))
                sonuc.mesajlar.push_back(std::move(*mesaj));
        if (auto mesaj = veriZinciri(girdi))
            sonuc.mesajlar.push_back(std::move(*mesaj));
    } catch (const ConversionError &e) {
        // A failed conversion abandons the rest of both chains.
        sonuc.hata = e.what();
    }
    return sonuc;
}

bool TamSayiTusuGecer(char32_t tus)
{
    return (tus >= U'0' && tus <= U'9') || tus == U'\b';
}

bool OndalikTusuGecer(char32_t tus)
{
    return TamSayiTusuGecer(tus) || tus == U',';
}

} // namespace dengevar
