/*
 * Turns date and time cells into minutes counted from 1970-01-01 00:00. A spreadsheet's number
 * cell goes through seriSayi; text is taken apart by small readers that shorten the view they are
 * given. That makes their order matter: the date comes off the front, the UTC offset off the end,
 * and saatMetni must then use up what is left. Text that does not fit completely gives nullopt,
 * never a partial result.
 */
#include "zamanlar.h"

#include "ortak.h"
#include "sayilar.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace dengevar::profil::okuma {

// 1970-01-02 gives 1440, and days before 1970 are negative. `ok()` turns down dates such as 30
// February or month 0.
std::optional<Dakika> gunDakikasi(int yil, int ay, int gun)
{
    if (yil < 1900 || yil > 2200)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day t{year{yil}, month{static_cast<unsigned>(ay)},
                           day{static_cast<unsigned>(gun)}};
    if (!t.ok())
        return std::nullopt;
    return static_cast<Dakika>(sys_days{t}.time_since_epoch().count()) * 1440;
}

namespace {

// Reads `n` digits (between `en_az` and `en_cok`) at `s`; advances it.
std::optional<int> rakamlar(std::string_view &s, std::size_t enAz, std::size_t enCok)
{
    std::size_t n = 0;
    int deger = 0;
    while (n < s.size() && n < enCok && rakam(s[n])) {
        deger = deger * 10 + (s[n] - '0');
        ++n;
    }
    // On failure `s` is left as it was. On success, digits beyond `enCok` stay in it for the next
    // reader to refuse.
    if (n < enAz)
        return std::nullopt;
    s.remove_prefix(n);
    return deger;
}

// Where a separator is optional, callers ignore the result.
bool atla(std::string_view &s, char c)
{
    if (s.empty() || s.front() != c)
        return false;
    s.remove_prefix(1);
    return true;
}

} // namespace

// On success `s` holds what follows the date, which the caller must still check. After a failure
// it may be partly used up and should not be read again.
std::optional<Dakika> tarihMetni(std::string_view &s, TarihSirasi sira)
{
    // Tried on a copy, so that "01.08.2025" is still whole for the second form. Once four digits
    // and '-' have been seen, the other form is not tried.
    std::string_view iso = s;
    if (const auto y = rakamlar(iso, 4, 4); y && atla(iso, '-')) {
        const auto a = rakamlar(iso, 1, 2);
        if (!a || !atla(iso, '-'))
            return std::nullopt;
        const auto g = rakamlar(iso, 1, 2);
        if (!g)
            return std::nullopt;
        s = iso;
        return gunDakikasi(*y, *a, *g);
    }
    const auto g = rakamlar(s, 1, 2);
    if (!g || s.empty() || (s.front() != '.' && s.front() != '/'))
        return std::nullopt;
    const char isaret = s.front();
    s.remove_prefix(1);
    const auto a = rakamlar(s, 1, 2);
    // The same mark must stand in both places: "1.8/2025" is refused.
    if (!a || !atla(s, isaret))
        return std::nullopt;
    const auto y = rakamlar(s, 4, 4);
    if (!y)
        return std::nullopt;
    // `sira` matters for slashes only: "01/08/2025" is 8 January under AyGun and 1 August
    // otherwise, while "01.08.2025" is 1 August either way.
    if (isaret == '/' && sira == TarihSirasi::AyGun)
        return gunDakikasi(*y, *g, *a);
    return gunDakikasi(*y, *a, *g);
}

// Three outcomes: nullopt when there is no offset, DilimBozuk when it is malformed, else its
// minutes. "00:15+03:00" gives 180 and leaves "00:15". The date must be gone already, as its '-'
// would be taken for the sign.
std::optional<int> dilimAyir(std::string_view &s)
{
    if (!s.empty() && (s.back() == 'Z' || s.back() == 'z')) {
        s.remove_suffix(1);
        return 0;
    }
    const std::size_t yer = s.find_first_of("+-");
    if (yer == std::string_view::npos)
        return std::nullopt;
    std::string_view d = s.substr(yer + 1);
    const int isaret = s[yer] == '-' ? -1 : 1;
    const auto sa = rakamlar(d, 2, 2);
    if (!sa)
        return DilimBozuk;
    int dk = 0;
    if (!d.empty()) {
        // The colon is optional, so "+03", "+0300" and "+03:00" all give 180.
        atla(d, ':');
        const auto m = rakamlar(d, 2, 2);
        if (!m || !d.empty() || *m > 59)
            return DilimBozuk;
        dk = *m;
    }
    if (*sa > 14)
        return DilimBozuk;
    s = s.substr(0, yer);
    return isaret * (*sa * 60 + dk);
}

// The sign is written apart from the hours, as -30 / 60 is 0 and would lose it: -30 gives
// "-00:30".
std::string dilimYazisi(int dakika)
{
    if (dakika == 0)
        return "Z";
    const int m = dakika < 0 ? -dakika : dakika;
    char metin[32];
    std::snprintf(metin, sizeof metin, "%c%02d:%02d", dakika < 0 ? '-' : '+', m / 60, m % 60);
    return metin;
}

// "00:15", "0:15:00", "00:15:00.000", "24:00": minutes of the day (1440 for 24:00).
std::optional<Dakika> saatMetni(std::string_view s)
{
    const auto sa = rakamlar(s, 1, 2);
    if (!sa || !atla(s, ':'))
        return std::nullopt;
    // Hour 24 is accepted only as 24:00, which gives 1440, the midnight that ends the day.
    const auto dk = rakamlar(s, 2, 2);
    if (!dk || *dk > 59 || *sa > 24 || (*sa == 24 && *dk != 0))
        return std::nullopt;
    if (atla(s, ':')) {
        // Times are kept in whole minutes, so seconds and their fraction may be written only as
        // zeros.
        const auto sn = rakamlar(s, 2, 2);
        if (!sn || *sn != 0)
            return std::nullopt;
        if (atla(s, '.') || atla(s, ',')) {
            if (s.empty())
                return std::nullopt;
            for (const char c : s)
                if (c != '0')
                    return std::nullopt;
            s = {};
        }
    }
    if (!s.empty())
        return std::nullopt;
    return *sa * 60 + *dk;
}

// Takes a serial day count to minutes from 1970, which is day 25569: 25569.5 gives 720. The range
// test is written negated so that NaN fails it too.
std::optional<Dakika> seriSayi(double gun)
{
    if (!(gun >= 0 && gun < 2958466))
        return std::nullopt;
    const double dakika = gun * 1440;
    // Fractions of a day are rarely exact in binary, so up to one second of drift is rounded away;
    // a time with 30 seconds is refused.
    const double yuvarlak = std::round(dakika);
    if (std::fabs(dakika - yuvarlak) > 1.0 / 60)
        return std::nullopt;
    return static_cast<Dakika>(yuvarlak) - Dakika{25569} * 1440;
}

namespace {

// Days from 1899-12-30 to 1904-01-01: a 1904 workbook's serials count from there.
constexpr double Gun1904 = 1462;

} // namespace

std::optional<Dakika> zamanHucresi(const Hucre &h, bool tarih1904, TarihSirasi sira, int *dilim)
{
    if (h.sayi) {
        const auto v = hucreSayisi(h.metin);
        // Below 1 a serial holds only a time of day, except in a 1904 workbook, where day 0 is a
        // date.
        if (!v || *v < (tarih1904 ? 0 : 1))
            return std::nullopt;
        const auto t = seriSayi(*v + (tarih1904 ? Gun1904 : 0));
        // 525960 is the minutes in 365.25 days. The rough year is enough to apply gunDakikasi's
        // limits of 1900 and 2200.
        if (!t || !gunDakikasi(static_cast<int>(1970 + *t / 525960), 1, 1))
            return std::nullopt;
        return t;
    }
    std::string_view s = kirp(h.metin);
    const auto gun = tarihMetni(s, sira);
    if (!gun || s.empty() || (s.front() != ' ' && s.front() != 'T'))
        return std::nullopt;
    s.remove_prefix(1);
    s = kirp(s);
    // Must come before saatMetni, which refuses any text left after the time.
    const auto fark = dilimAyir(s);
    if (fark == DilimBozuk)
        return std::nullopt;
    const auto saat = saatMetni(kirp(s));
    if (!saat)
        return std::nullopt;
    // Without an offset the time is taken as written and `*dilim` is not touched.
    if (!fark)
        return *gun + *saat;
    // Billing months are Türkiye's: a time with an offset is taken to UTC+03:00.
    if (dilim)
        *dilim = *fark;
    // Subtracting the offset gives UTC: 21:15Z becomes 00:15 on the next day.
    return *gun + *saat - *fark + TurkiyeDilimi;
}

std::optional<Dakika> tarihHucresi(const Hucre &h, bool tarih1904, TarihSirasi sira)
{
    if (h.sayi) {
        const auto v = hucreSayisi(h.metin);
        if (!v || *v < (tarih1904 ? 0 : 1))
            return std::nullopt;
        const auto t = seriSayi(*v + (tarih1904 ? Gun1904 : 0));
        // The remainder is negative before 1970, so it is shifted into 0 to 1439 first. A serial
        // with a time of day in it is refused.
        if (!t || ((*t % 1440) + 1440) % 1440 != 0)
            return std::nullopt;
        return t;
    }
    std::string_view s = kirp(h.metin);
    const auto gun = tarihMetni(s, sira);
    if (!gun)
        return std::nullopt;
    if (s.empty())
        return gun;
    // A date saved with a midnight time beside it.
    if (s.front() != ' ' && s.front() != 'T')
        return std::nullopt;
    s.remove_prefix(1);
    const auto saat = saatMetni(kirp(s));
    // "24:00" gives 1440 and is refused as well, since it would mean the next day.
    if (!saat || *saat != 0)
        return std::nullopt;
    return gun;
}

std::optional<Dakika> saatHucresi(const Hucre &h)
{
    if (h.sayi) {
        const auto v = hucreSayisi(h.metin);
        if (!v || *v > 1)
            return std::nullopt;
        const auto t = seriSayi(*v);
        if (!t)
            return std::nullopt;
        // Undoes the shift to 1970 in seriSayi, leaving minutes of the day: 0.25 gives 360, and 1
        // gives 1440, just as "24:00" does.
        return *t + Dakika{25569} * 1440;
    }
    return saatMetni(kirp(h.metin));
}

// Relies on ZamanMetni putting its separator between date and time at index 10; the cut at 16
// drops what follows the minutes.
std::string zamanYazisi(Dakika t)
{
    std::string s = ZamanMetni(t);
    s[10] = ' ';
    return s.substr(0, 16);
}

} // namespace dengevar::profil::okuma
