// The plant-file reader on arbitrary bytes: it must never crash, and a file
// it accepts must come back the same through writing and reading again.
#include "tesis_dosyasi.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view icerik(reinterpret_cast<const char *>(data), size);
    const dengevar::TesisDosyasiSonucu ilk = dengevar::TesisDosyasiniCoz(icerik, "f.dengevar");
    if (!ilk.dosya) {
        if (ilk.hata.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    const std::string yazilan = dengevar::TesisDosyasiniYaz(*ilk.dosya);
    const dengevar::TesisDosyasiSonucu ikinci = dengevar::TesisDosyasiniCoz(yazilan, "f.dengevar");
    if (!ikinci.dosya || dengevar::TesisDosyasiniYaz(*ikinci.dosya) != yazilan)
        std::abort();
    const auto &a = ilk.dosya->tesis;
    const auto &b = ikinci.dosya->tesis;
    if (a.KuruluGuc != b.KuruluGuc || a.TalepYuzdesi != b.TalepYuzdesi || a.Cos1 != b.Cos1 ||
        a.Cos2 != b.Cos2 || a.TrafoDurumu != b.TrafoDurumu || a.TrafoGucu != b.TrafoGucu ||
        !(ilk.dosya->proje == ikinci.dosya->proje))
        std::abort();
    return 0;
}
