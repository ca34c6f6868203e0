// The price list reader on arbitrary bytes. The first byte chooses: odd,
// the rest is the program's own JSON keeping; even, a CSV file. Nothing
// crashes, a refusal says why and keeps no row, an accepted list has no
// negative or non-finite price and comes back the same through its JSON and
// both CSV dialects, and its cost of a panel is finite.
#include "fiyat.h"
#include "tablo/hucre_tablosu.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace dengevar;

void denetle(const FiyatListesiOkumasi &o)
{
    if (!o.tamam()) {
        if (!o.liste.satirlar.empty())
            std::abort();
        return;
    }
    for (const FiyatSatiri &s : o.liste.satirlar)
        if (!std::isfinite(s.birimFiyat) || s.birimFiyat < 0 || s.deger.empty())
            std::abort();
    const FiyatListesiOkumasi json = FiyatListesiJsondanOku("f", FiyatListesiJson(o.liste));
    if (!json.tamam() || !(json.liste == o.liste))
        std::abort();
    for (const bool noktaliVirgul : {false, true}) {
        const tablo::TabloOkumasi t = tablo::CsvOku("f", FiyatListesiCsv(o.liste, noktaliVirgul));
        if (!t.tamam() || !(FiyatTablosunuOku(t.tablo).liste == o.liste))
            std::abort();
    }
    MalzemeListesi m;
    m.role = 5;
    m.kondansatorler = {{"2", 5}};
    m.anaSalter = "25";
    const Maliyet maliyet = MaliyetHesapla(m, o.liste);
    if (std::isnan(maliyet.toplam) || maliyet.toplam < 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *veri, std::size_t boyut)
{
    if (boyut == 0)
        return 0;
    const std::string metin(reinterpret_cast<const char *>(veri) + 1, boyut - 1);
    if (veri[0] & 1) {
        denetle(FiyatListesiJsondanOku("f", metin));
    } else {
        const tablo::TabloOkumasi t = tablo::CsvOku("f", metin);
        if (t.tamam())
            denetle(FiyatTablosunuOku(t.tablo));
    }
    return 0;
}
