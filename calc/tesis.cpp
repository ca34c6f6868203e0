/*
 * Runs one plant from its input texts to a report and relay sizings. TesisiHesapla checks the
 * input first, then calculates, and only a complete run goes on to the report and the sizings;
 * `durum` tells where it stopped.
 */
#include "tesis.h"

#include "hata.h"
#include "hesap.h"
#include "rapor.h"

namespace dengevar {

Tesis tesisGirdisi(std::string kuruluGuc, std::string talepYuzdesi, std::string cos1,
                   std::string cos2, int trafoDurumu, std::string trafoGucu)
{
    Tesis g;
    g.KuruluGuc = std::move(kuruluGuc);
    g.TalepYuzdesi = std::move(talepYuzdesi);
    g.Cos1 = std::move(cos1);
    g.Cos2 = std::move(cos2);
    // Anything but 1 counts as no transformer, and the rating then becomes "0" to match.
    g.TrafoDurumu = trafoDurumu == 1 ? 1 : 0;
    g.TrafoGucu = g.TrafoDurumu == 1 ? std::move(trafoGucu) : "0";
    return g;
}

TesisCalismasi TesisiHesapla(const Tesis &girdi)
{
    TesisCalismasi c;
    c.girdi = girdi;
    c.denetim = TesisBilgileriniDenetle(girdi);
    if (!c.denetim.bos()) {
        c.durum = Durum::Reddedildi;
        c.hata = c.denetim.hata;
        return c;
    }

    // Created before the run, so the result is still there when the run ends early or throws.
    THesapSonucu &sonuc = c.sonuc.emplace();
    sonuc.LblSabit = TrafoSabiti(girdi.TrafoDurumu, girdi.TrafoGucu);
    try {
        switch (HesabiCalistir(girdi, sonuc)) {
        case CalismaSonucu::CokBuyuk:
            c.durum = Durum::CokBuyuk;
            return c;
        case CalismaSonucu::GerekYok:
            c.durum = Durum::GerekYok;
            return c;
        case CalismaSonucu::Tamam:
            break;
        }
        // Built in locals and moved into `c` at the end: an Error in the middle leaves both empty.
        std::vector<std::string> rapor = RaporSatirlari(girdi, sonuc);
        std::vector<Boyutlandirma> cizim;
        for (int r = 0; r < RoleSayisi; ++r) {
            const auto i = static_cast<std::size_t>(r);
            if (sonuc.LblDenetle[i] == "0")
                continue;
            Boyutlandir(boyutlandirmaGirdisi(sonuc, Roleler[i]), cizim.emplace_back());
        }
        c.rapor = std::move(rapor);
        c.cizim = std::move(cizim);
        c.durum = Durum::Tamam;
    } catch (const Error &e) {
        c.durum = Durum::Hata;
        c.hata = e.what();
    }
    return c;
}

} // namespace dengevar
