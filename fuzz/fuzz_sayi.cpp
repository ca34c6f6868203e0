// Reading a number text: any bytes give a value or the conversion error, and
// every text the writer produces reads back to a value that writes the same text.
#include "hata.h"
#include "sayi_metni.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

static void yuvarlakTur(long double deger)
{
    if (!std::isfinite(deger))
        return;
    const std::string metin = dengevar::formatNumber(deger);
    long double geri = 0;
    try {
        geri = dengevar::parseNumber(metin);
    } catch (const dengevar::ConversionError &) {
        std::abort(); // the writer produced a text the reader refuses
    }
    if (dengevar::formatNumber(geri) != metin)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view metin(reinterpret_cast<const char *>(data), size);
    try {
        const long double deger = dengevar::parseNumber(metin);
        if (!std::isfinite(deger))
            std::abort(); // the reader must never hand out inf or nan
        yuvarlakTur(deger);
    } catch (const dengevar::ConversionError &e) {
        // what() is a C string: a text with a NUL byte shows only up to it.
        if (metin.find('\0') == std::string_view::npos &&
            std::string_view(e.what()).find("is not a valid floating point value") ==
                std::string_view::npos)
            std::abort();
    }
    // The same bytes as the bits of an extended value reach every corner of the writer.
    if (size >= 10) {
        std::uint64_t mantis = 0;
        std::uint16_t us = 0;
        std::memcpy(&mantis, data, 8);
        std::memcpy(&us, data + 8, 2);
        // Only the encodings the processor itself produces: the explicit integer
        // bit is set exactly when the exponent is not zero.
        const bool tamBit = (mantis >> 63) != 0;
        if (tamBit == ((us & 0x7fff) != 0)) {
            long double deger = 0;
            std::memcpy(&deger, data, 10);
            yuvarlakTur(deger);
        }
    }
    return 0;
}
