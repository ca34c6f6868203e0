#include "ic.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace dengevar::tablo::ic {

std::string hata(const std::string &ad, const std::string &sebep)
{
    return "'" + ad + "': " + sebep;
}

Tur turBul(std::string_view b)
{
    if (b.starts_with(std::string_view("PK\x03\x04", 4)))
        return Tur::Xlsx;
    if (b.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return Tur::Xls;
    if (b.starts_with("\xEF\xBB\xBF"))
        b.remove_prefix(3);
    const std::size_t ilk = b.find_first_not_of(Bosluklar);
    if (ilk != std::string_view::npos && b[ilk] == '<')
        return Tur::Html;
    return Tur::Csv;
}

bool gecerliUtf8(std::string_view baytlar, std::size_t *hataYeri)
{
    const auto *b = reinterpret_cast<const unsigned char *>(baytlar.data());
    const std::size_t n = baytlar.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned c = b[i];
        if (c < 0x80) {
            // Runs of ASCII, most of any profile, eight bytes at a time.
            ++i;
            while (i + 8 <= n) {
                std::uint64_t sekiz;
                std::memcpy(&sekiz, b + i, 8);
                if (sekiz & 0x8080808080808080u)
                    break;
                i += 8;
            }
            continue;
        }
        std::size_t uzunluk = 0;
        unsigned alt = 0x80, ust = 0xBF; // the second byte's range
        if (c >= 0xC2 && c <= 0xDF)
            uzunluk = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            uzunluk = 3;
            if (c == 0xE0)
                alt = 0xA0;
            else if (c == 0xED)
                ust = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            uzunluk = 4;
            if (c == 0xF0)
                alt = 0x90;
            else if (c == 0xF4)
                ust = 0x8F;
        }
        bool iyi = uzunluk != 0 && i + uzunluk <= n;
        for (std::size_t k = 1; iyi && k < uzunluk; ++k) {
            const unsigned d = b[i + k];
            iyi = k == 1 ? d >= alt && d <= ust : d >= 0x80 && d <= 0xBF;
        }
        if (!iyi) {
            if (hataYeri)
                *hataYeri = i;
            return false;
        }
        i += uzunluk;
    }
    return true;
}

namespace {

// 0x80–0x9F of Windows-1254; 0 where the code page defines nothing.
constexpr std::array<char16_t, 32> ust80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

char16_t windows1254(unsigned char c)
{
    if (c < 0x80)
        return c;
    if (c < 0xA0)
        return ust80[c - 0x80];
    switch (c) { // Latin-1 but for the six Turkish letters
    case 0xD0:
        return 0x011E; // Ğ
    case 0xDD:
        return 0x0130; // İ
    case 0xDE:
        return 0x015E; // Ş
    case 0xF0:
        return 0x011F; // ğ
    case 0xFD:
        return 0x0131; // ı
    case 0xFE:
        return 0x015F; // ş
    default:
        return c;
    }
}

void utf8Ekle(std::string &hedef, char32_t k)
{
    if (k >= 0x10000) {
        hedef += static_cast<char>(0xF0 | (k >> 18));
        hedef += static_cast<char>(0x80 | ((k >> 12) & 0x3F));
        hedef += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
        hedef += static_cast<char>(0x80 | (k & 0x3F));
    } else if (k < 0x80) {
        hedef += static_cast<char>(k);
    } else if (k < 0x800) {
        hedef += static_cast<char>(0xC0 | (k >> 6));
        hedef += static_cast<char>(0x80 | (k & 0x3F));
    } else {
        hedef += static_cast<char>(0xE0 | (k >> 12));
        hedef += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
        hedef += static_cast<char>(0x80 | (k & 0x3F));
    }
}

} // namespace

std::optional<std::string> windows1254den(std::string_view baytlar, std::size_t *hataYeri)
{
    std::string sonuc;
    sonuc.reserve(baytlar.size() + baytlar.size() / 8);
    for (std::size_t i = 0; i < baytlar.size(); ++i) {
        const auto c = static_cast<unsigned char>(baytlar[i]);
        const char16_t k = windows1254(c);
        if (k == 0 && c != 0) {
            if (hataYeri)
                *hataYeri = i;
            return std::nullopt;
        }
        utf8Ekle(sonuc, k);
    }
    return sonuc;
}

std::optional<std::string> utf16dan(std::string_view baytlar, bool buyukSonlu,
                                    std::size_t *hataSatiri)
{
    std::string sonuc;
    sonuc.reserve(baytlar.size() / 2);
    auto birim = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(baytlar[i]);
        const auto b = static_cast<unsigned char>(baytlar[i + 1]);
        return static_cast<char32_t>(buyukSonlu ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    for (; i + 1 < baytlar.size(); i += 2) {
        char32_t k = birim(i);
        if (k >= 0xD800 && k <= 0xDBFF && i + 3 < baytlar.size()) {
            const char32_t d = birim(i + 2);
            if (d >= 0xDC00 && d <= 0xDFFF) {
                k = 0x10000 + ((k - 0xD800) << 10) + (d - 0xDC00);
                i += 2;
            }
        }
        if (k >= 0xD800 && k <= 0xDFFF)
            break;
        utf8Ekle(sonuc, k);
    }
    if (i < baytlar.size()) {
        if (hataSatiri)
            *hataSatiri = satirNumarasi(sonuc, sonuc.size());
        return std::nullopt;
    }
    return sonuc;
}

std::size_t satirNumarasi(std::string_view metin, std::size_t yer)
{
    std::size_t satir = 1;
    for (std::size_t i = 0; i < yer && i < metin.size(); ++i) {
        if (metin[i] == '\n')
            ++satir;
        else if (metin[i] == '\r' && (i + 1 >= metin.size() || metin[i + 1] != '\n'))
            ++satir;
    }
    return satir;
}

std::string bosluklariDaralt(std::string_view metin)
{
    std::string sonuc;
    sonuc.reserve(metin.size());
    bool bosluk = false;
    for (std::size_t i = 0; i < metin.size(); ++i) {
        const char c = metin[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            bosluk = true;
            continue;
        }
        if (c == '\xC2' && i + 1 < metin.size() && metin[i + 1] == '\xA0') { // no-break space
            bosluk = true;
            ++i;
            continue;
        }
        if (bosluk && !sonuc.empty())
            sonuc += ' ';
        bosluk = false;
        sonuc += c;
    }
    return sonuc;
}

bool bosSatir(const SatirYazisi &satir)
{
    for (const HucreYazisi &h : satir.hucreler)
        if (h.metin.find_first_not_of(" \t") != std::string::npos)
            return false;
    return true;
}

void ekle(Satirlar &satirlar, const SatirYazisi &satir)
{
    satirlar.yeniSatir(satir.kaynak);
    for (const HucreYazisi &h : satir.hucreler)
        satirlar.hucreEkle(h.metin, h.sayi);
}

} // namespace dengevar::tablo::ic
