#include "sayi_metni.h"

#include "hata.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace dengevar {

namespace {

constexpr int Basamak = 15;

// The process locale may have been changed (QApplication calls setlocale), so
// every conversion runs against a C locale of its own.
locale_t cLocale()
{
    static const locale_t yer = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return yer;
}

class CLocaleKapsami
{
public:
    CLocaleKapsami() : onceki_(uselocale(cLocale())) {}
    ~CLocaleKapsami() { uselocale(onceki_); }
    CLocaleKapsami(const CLocaleKapsami &) = delete;
    CLocaleKapsami &operator=(const CLocaleKapsami &) = delete;

private:
    locale_t onceki_;
};

bool rakam(char c)
{
    return c >= '0' && c <= '9';
}

// The two shortcuts below keep the whole work of one plant above 50,000 plants
// per second on one core (bench/calc); the general conversions alone give
// about 30,000. fuzz_sayi checks that what one writes the other reads back.
//
// Multiples of 0.5 below 1e14 (every capacitor power) need at most 15 digits,
// so they are written exactly without the general conversion. Twice the value
// is an integer then; adding 2^63 moves it into the binade whose unit is 1, so
// the significand holds it, found without the slow rounding-mode switches.
bool yarimKatYaz(long double value, std::string &metin)
{
    static_assert(LDBL_MANT_DIG == 64, "the x87 extended format is assumed");
    const long double mutlak = std::fabs(value);
    if (!(mutlak < 1e14L))
        return false;
    const long double iki = 2 * mutlak;
    const long double kaydirilmis = iki + 0x1p63L;
    if (kaydirilmis - 0x1p63L != iki)
        return false;
    unsigned long long anlamli;
    std::memcpy(&anlamli, &kaydirilmis, sizeof anlamli);
    anlamli -= 1ULL << 63;
    unsigned long long tam = anlamli >> 1;
    const bool yarim = (anlamli & 1) != 0;
    const bool negatif = value < 0;
    char tampon[24];
    char *p = tampon + sizeof tampon;
    if (yarim) {
        *--p = '5';
        *--p = ',';
    }
    do {
        *--p = static_cast<char>('0' + tam % 10);
        tam /= 10;
    } while (tam != 0);
    if (negatif)
        *--p = '-';
    metin.assign(p, tampon + sizeof tampon);
    return true;
}

// Up to 19 digits make an integer that the extended mantissa holds exactly,
// and 10^k is exact up to k = 27, so one division rounds correctly.
bool hizliOku(std::string_view metin, long double &deger)
{
    std::size_t i = 0;
    bool negatif = false;
    if (i < metin.size() && (metin[i] == '+' || metin[i] == '-'))
        negatif = metin[i++] == '-';
    unsigned long long mantis = 0;
    int basamak = 0;
    int kesir = 0;
    bool virgul = false;
    for (; i < metin.size(); ++i) {
        const char c = metin[i];
        if (rakam(c)) {
            if (mantis == 0 && c == '0') {
                if (virgul)
                    ++kesir;
                continue; // leading zeros add no digit
            }
            if (++basamak > 19)
                return false;
            mantis = mantis * 10 + static_cast<unsigned>(c - '0');
            if (virgul)
                ++kesir;
        } else if (c == ',' && !virgul) {
            virgul = true;
        } else {
            return false;
        }
    }
    if (kesir > 27)
        return false;
    long double bolen = 1;
    for (int k = 0; k < kesir; ++k)
        bolen *= 10;
    deger = static_cast<long double>(mantis) / bolen;
    if (negatif && deger != 0)
        deger = -deger;
    return true;
}

} // namespace

std::string formatNumber(long double value)
{
    if (std::isnan(value))
        throw ArithmeticError::invalidOperation();
    if (std::isinf(value))
        throw ArithmeticError::overflow();
    if (value == 0)
        return "0";
    if (std::string hizli; yarimKatYaz(value, hizli))
        return hizli;

    const bool negatif = value < 0;
    // "%.14Le" is correctly rounded from the extended value: d.dddddddddddddde±x
    char tampon[64];
    {
        CLocaleKapsami kapsam;
        std::snprintf(tampon, sizeof tampon, "%.*Le", Basamak - 1, std::fabs(value));
    }
    const char *p = tampon;
    std::string rakamlar;
    for (; *p && *p != 'e' && *p != 'E'; ++p)
        if (rakam(*p))
            rakamlar += *p;
    const int us = *p ? std::atoi(p + 1) : 0;

    if (rakamlar.empty())
        throw ArithmeticError::invalidOperation(); // an encoding that is no number
    while (rakamlar.size() > 1 && rakamlar.back() == '0')
        rakamlar.pop_back();
    if (rakamlar == "0")
        return "0"; // cannot happen for a non-zero value, kept for safety

    std::string metin = negatif ? "-" : "";
    if (us < -5 || us >= Basamak) {
        metin += rakamlar[0];
        if (rakamlar.size() > 1) {
            metin += ',';
            metin.append(rakamlar, 1, std::string::npos);
        }
        metin += 'E';
        metin += std::to_string(us);
        return metin;
    }
    if (us < 0) {
        metin += "0,";
        metin.append(static_cast<std::size_t>(-us - 1), '0');
        metin += rakamlar;
        return metin;
    }
    const std::size_t tamKisim = static_cast<std::size_t>(us) + 1;
    if (rakamlar.size() <= tamKisim) {
        metin += rakamlar;
        metin.append(tamKisim - rakamlar.size(), '0');
    } else {
        metin.append(rakamlar, 0, tamKisim);
        metin += ',';
        metin.append(rakamlar, tamKisim, std::string::npos);
    }
    return metin;
}

long double parseNumber(std::string_view text)
{
    // The grammar is checked here: strtold alone would take "inf", "nan",
    // hex, a point and the locale's own separator.
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    std::size_t son = n;
    while (son > i && text[son - 1] == ' ')
        --son;
    const std::string_view sayi = text.substr(i, son - i);

    std::size_t j = 0;
    const std::size_t m = sayi.size();
    if (j < m && (sayi[j] == '+' || sayi[j] == '-'))
        ++j;
    int mantisRakami = 0;
    while (j < m && rakam(sayi[j]))
        ++j, ++mantisRakami;
    if (j < m && sayi[j] == ',') {
        ++j;
        while (j < m && rakam(sayi[j]))
            ++j, ++mantisRakami;
    }
    bool gecerli = mantisRakami > 0;
    bool us = false;
    if (gecerli && j < m && (sayi[j] == 'e' || sayi[j] == 'E')) {
        us = true;
        ++j;
        if (j < m && (sayi[j] == '+' || sayi[j] == '-'))
            ++j;
        int usRakami = 0;
        while (j < m && rakam(sayi[j]))
            ++j, ++usRakami;
        gecerli = usRakami > 0;
    }
    if (!gecerli || j != m)
        throw ConversionError(std::string(text));

    long double deger;
    if (!us && hizliOku(sayi, deger))
        return deger;

    std::string c(sayi);
    if (const std::size_t virgul = c.find(','); virgul != std::string::npos)
        c[virgul] = '.';
    errno = 0;
    char *bitis = nullptr;
    {
        CLocaleKapsami kapsam;
        deger = std::strtold(c.c_str(), &bitis);
    }
    if (bitis != c.c_str() + c.size())
        throw ConversionError(std::string(text));
    // Too large for the extended range is an error; too small reads as the
    // nearest representable value, zero included.
    if (errno == ERANGE && std::isinf(deger))
        throw ConversionError(std::string(text));
    if (!std::isfinite(deger))
        throw ConversionError(std::string(text));
    if (deger == 0)
        deger = 0; // no "-0" from "-0" or an underflow
    return deger;
}

std::string OndalikMetni(double deger, int ondalik)
{
    char tampon[400];
    const auto [son, ec] =
        std::to_chars(tampon, tampon + sizeof tampon, deger, std::chars_format::fixed, ondalik);
    std::string s = ec == std::errc() ? std::string(tampon, son) : std::string("?");
    std::replace(s.begin(), s.end(), '.', ',');
    if (s[0] == '-' && s.find_first_not_of("-0,") == std::string::npos)
        s.erase(0, 1);
    return s;
}

} // namespace dengevar
