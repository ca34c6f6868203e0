#include "sayi_metni.h"

#include "hata.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

bool rakam(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string formatNumber(long double value)
{
    if (std::isnan(value))
        throw ArithmeticError::invalidOperation();
    if (std::isinf(value))
        throw ArithmeticError::overflow();
    if (value == 0)
        return "0";

    // "%.14Le" is correctly rounded from the extended value: d.dddddddddddddde±x
    char tampon[64];
    {
        CLocaleKapsami kapsam;
        std::snprintf(tampon, sizeof tampon, "%.*Le", Basamak - 1, value);
    }
    const char *p = tampon;
    const bool negatif = *p == '-';
    if (negatif)
        ++p;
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

    std::string c;
    c.reserve(son - i + 1);
    if (i < son && (text[i] == '+' || text[i] == '-'))
        c += text[i++];
    int mantisRakami = 0;
    while (i < son && rakam(text[i])) {
        c += text[i++];
        ++mantisRakami;
    }
    if (i < son && text[i] == ',') {
        c += '.';
        ++i;
        while (i < son && rakam(text[i])) {
            c += text[i++];
            ++mantisRakami;
        }
    }
    bool gecerli = mantisRakami > 0;
    if (gecerli && i < son && (text[i] == 'e' || text[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < son && (text[i] == '+' || text[i] == '-'))
            c += text[i++];
        int usRakami = 0;
        while (i < son && rakam(text[i])) {
            c += text[i++];
            ++usRakami;
        }
        gecerli = usRakami > 0;
    }
    if (!gecerli || i != son)
        throw ConversionError(std::string(text));

    errno = 0;
    char *bitis = nullptr;
    long double deger;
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

} // namespace dengevar
