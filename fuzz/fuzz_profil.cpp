// The meaning of load-profile tables on arbitrary CSV: a series or a Turkish
// reason, never a crash and never half a series. The first byte picks the
// settings (value kind, start times, a multiplier, three files split at
// form feeds, the decimal mark, the date order); the rest is read by the
// CSV reader. A single file is also read as a stream, which must give the
// same reading or none.
#include "aylar.h"
#include "okuma.h"
#include "uyarilar.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace dengevar::profil;
    using dengevar::tablo::CsvOku;
    if (size == 0)
        return 0;
    const std::uint8_t secim = data[0];
    const std::string metin(reinterpret_cast<const char *>(data + 1), size - 1);

    OkumaAyarlari a;
    a.tur = static_cast<DegerTuru>(secim & 3);
    a.baslangicZamani = secim & 4;
    if (secim & 8)
        a.carpan = "2,5";
    if (secim & 32)
        a.ondalik = secim & 64 ? "virgul" : "nokta";
    else if (secim & 64)
        a.tarihSirasi = secim & 128 ? "ay-gun" : "gun-ay";
    std::vector<Tablo> tablolar;
    if (secim & 16) {
        std::size_t bas = 0;
        for (int i = 0; i < 3; ++i) {
            const std::size_t son = i < 2 ? metin.find('\f', bas) : std::string::npos;
            const TabloOkumasi t =
                CsvOku("fuzz" + std::to_string(i) + ".csv",
                       metin.substr(bas, son == std::string::npos ? std::string::npos : son - bas));
            if (!t.tamam() || (son == std::string::npos && i < 2))
                return 0;
            tablolar.push_back(t.tablo);
            bas = son + 1;
        }
    } else {
        const TabloOkumasi t = CsvOku("fuzz.csv", metin);
        if (!t.tamam()) {
            if (CsvAkarakOku("fuzz.csv", metin, a, 1 + size % 61))
                std::abort(); // a stream never reads what the table refuses
            return 0;
        }
        tablolar.push_back(t.tablo);
    }

    const ProfilOkumasi o = TablolardanOku(tablolar, a);
    // A single file read as a stream, in pieces of any size, reads the same
    // to the bit, or leaves the file to the table.
    if (!(secim & 16))
        if (const auto akis = CsvAkarakOku("fuzz.csv", metin, a, 1 + size % 61);
            akis && !(*akis == o))
            std::abort();
    // Warnings are texts beside the figures, for any reading.
    for (const std::string &u : Uyarilar(o, 400.0))
        if (u.empty())
            std::abort();
    if (!o.tamam()) {
        if (o.seri.boyut() != 0 || !o.bosluklar.empty())
            std::abort();
        return 0;
    }
    const Seri &s = o.seri;
    const int dk = s.aralikDk;
    if (s.boyut() == 0 || (dk != 5 && dk != 10 && dk != 15 && dk != 30 && dk != 60))
        std::abort();
    if (s.uzunlukDk.size() != s.boyut() || s.aktif.size() != s.boyut() ||
        s.enduktif.size() != s.boyut() || s.kapasitif.size() != s.boyut() ||
        s.durum.size() != s.boyut())
        std::abort();
    if (o.okuma.tur == DegerTuru::Otomatik)
        std::abort();
    for (std::size_t i = 0; i < s.boyut(); ++i) {
        if (s.uzunlukDk[i] <= 0 || s.uzunlukDk[i] % dk != 0)
            std::abort();
        if (i > 0 && s.baslangic[i] != s.bitis(i - 1))
            std::abort(); // the series runs without holes: gaps are intervals too
        for (const double e : {s.aktif[i], s.enduktif[i], s.kapasitif[i]}) {
            if (!std::isfinite(e) || e < 0)
                std::abort();
            if (s.durum[i] == AralikDurumu::Eksik && e != 0)
                std::abort();
        }
        if ((s.durum[i] == AralikDurumu::UzunAralik) != (s.uzunlukDk[i] > dk))
            std::abort();
    }
    const std::vector<AyAraligi> aylar = AylaraBol(s);
    std::size_t beklenen = 0;
    for (const AyAraligi &ay : aylar) {
        if (ay.ilk != beklenen || ay.son <= ay.ilk || ay.ay < 1 || ay.ay > 12)
            std::abort();
        beklenen = ay.son;
    }
    if (beklenen != s.boyut())
        std::abort();
    for (const AyOzeti &ay : AylariOzetle(s, aylar, 60.0))
        if (!std::isfinite(ay.aktif) || (ay.enduktifSinir && !ay.enduktifAsildi))
            std::abort();
    if (!std::isfinite(EnYuksekKw(s)))
        std::abort();
    return 0;
}
