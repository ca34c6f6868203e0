/*
 * Works out from a number's text which sign is its decimal mark and turns the text into a double
 * once the mark is known. Two readers share the second job: duzSayi takes plain digits in one
 * pass, while parcala and sayiCoz handle signs, exponents and thousands grouping. Both rewrite the
 * text with a dot before std::from_chars, so the locale plays no part. The functions keep no
 * state, so the caller must carry the chosen mark from the hint to the reading.
 */
#include "sayilar.h"

#include "basliklar.h"
#include "ortak.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dengevar::profil::okuma {

namespace {

// The first of `a` or `b` from `bas` on. A plain loop: find_first_of
// searches its set once per character, and every number cell of a year's
// file goes through here several times.
std::size_t ikisindenBiri(std::string_view s, char a, char b, std::size_t bas = 0)
{
    for (std::size_t i = bas; i < s.size(); ++i)
        if (s[i] == a || s[i] == b)
            return i;
    return std::string_view::npos;
}

// Digits with at most one '.' or ',' between them ("125000.500", "40",
// "0,370"): the place of the mark (npos without one); false for any other text.
bool duzMu(std::string_view m, std::size_t &yer)
{
    // Set before any return, because callers test `yer` against npos to learn whether there is a
    // mark.
    yer = std::string_view::npos;
    if (m.empty())
        return false;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const char c = m[i];
        if (rakam(c))
            continue;
        // A mark needs a digit on both sides and may occur once, so "5." and "1.234,5" both fail
        // here; parcala still accepts the second.
        if ((c != '.' && c != ',') || yer != std::string_view::npos || i == 0 || i + 1 == m.size())
            return false;
        yer = i;
    }
    return true;
}

} // namespace

// A mark other than `ondalik` gives false, not a guess: "1.234" with ',' is left for sayiCoz,
// which reads it as 1234. With ',' the text "0,370" becomes "0.370" in the buffer, giving 0.37 and
// 5 - 1 - 1 = 3 decimals. `basamak` is written only on success.
bool duzSayi(std::string_view m, char ondalik, double &deger, std::uint8_t &basamak)
{
    std::size_t yer = 0;
    char tampon[48];
    // The length is tested first, as the copy below has no bound of its own. No terminator is
    // needed, because from_chars is given the end.
    if (m.size() >= sizeof tampon || !duzMu(m, yer) ||
        (yer != std::string_view::npos && m[yer] != ondalik))
        return false;
    std::copy(m.begin(), m.end(), tampon);
    if (yer != std::string_view::npos)
        tampon[yer] = '.';
    const auto [son, hata] = std::from_chars(tampon, tampon + m.size(), deger);
    if (hata != std::errc() || son != tampon + m.size() || !std::isfinite(deger))
        return false;
    // The cap of 30 is the one basamakSayisi uses, so both report the same count for the same
    // text.
    basamak = yer == std::string_view::npos
                  ? 0
                  : static_cast<std::uint8_t>(std::min<std::size_t>(m.size() - yer - 1, 30));
    return true;
}

// Splits without judging the grouping, which is left to sayiCoz: "-1.234,5e3" gives eksi,
// "1.234,5" and "e3". The parts are views into `s`, so the text must outlive the result.
std::optional<SayiParcalari> parcala(std::string_view s)
{
    SayiParcalari p;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        p.eksi = s.front() == '-';
        s.remove_prefix(1);
    }
    // The exponent is cut off first, since the body check below accepts no letters. `us` keeps its
    // 'e' and sign so that sayiCoz can append it unchanged.
    const std::size_t e = ikisindenBiri(s, 'e', 'E');
    if (e != std::string_view::npos) {
        p.us = s.substr(e);
        s = s.substr(0, e);
        std::string_view u = p.us.substr(1);
        if (!u.empty() && (u.front() == '-' || u.front() == '+'))
            u.remove_prefix(1);
        // "5e" and "5e+" end here: an exponent needs at least one digit.
        if (u.empty() || !std::all_of(u.begin(), u.end(), rakam))
            return std::nullopt;
    }
    // Refuses ".5" and "5,", and also "+-5", whose second sign is still in front.
    if (s.empty() || !rakam(s.front()) || !rakam(s.back()))
        return std::nullopt;
    for (const char c : s)
        if (!rakam(c) && c != '.' && c != ',')
            return std::nullopt;
    p.govde = s;
    return p;
}

// A hint looks at the marks only and does not promise that sayiCoz will accept the text: "1,2.3"
// hints at a point, yet its group "2" is too short to be read.
Ondalik ondalikIpucu(std::string_view metin)
{
    // Most cells are plain numbers: told in one pass, as below.
    if (std::size_t yer = 0; duzMu(kirp(metin), yer)) {
        const std::string_view m = kirp(metin);
        if (yer == std::string_view::npos)
            return Ondalik::Bilinmez;
        // "125.000" may be 125 or 125000, so it stays open. "0.125" and "1250.500" do not: a
        // grouped number starts neither with a zero nor with four digits.
        if (m.size() - yer - 1 == 3 && yer <= 3 && m.front() != '0')
            return Ondalik::Belirsiz;
        return m[yer] == '.' ? Ondalik::Nokta : Ondalik::Virgul;
    }
    const auto p = parcala(kirp(metin));
    if (!p)
        return Ondalik::Gecersiz;
    const std::string_view g = p->govde;
    const std::size_t nokta = std::count(g.begin(), g.end(), '.');
    const std::size_t virgul = std::count(g.begin(), g.end(), ',');
    if (nokta == 0 && virgul == 0)
        return Ondalik::Bilinmez;
    // With both signs present the last one is the decimal mark: "1.234,5" gives Virgul.
    if (nokta > 0 && virgul > 0)
        return g.find_last_of(".,") == g.rfind('.') ? Ondalik::Nokta : Ondalik::Virgul;
    const char isaret = nokta ? '.' : ',';
    const Ondalik bu = nokta ? Ondalik::Nokta : Ondalik::Virgul;
    const Ondalik oteki = nokta ? Ondalik::Virgul : Ondalik::Nokta;
    if (nokta + virgul > 1)
        return oteki; // repeated: thousands grouping
    // Plain texts were answered above, so a single mark here comes with a sign or an exponent.
    // "-1.234" is still open, but "1.234e3" is not, as an exponent rules out grouping.
    const std::size_t yer = g.find(isaret);
    const std::size_t once = yer, sonra = g.size() - yer - 1;
    // "1.234" reads as 1234 or as 1.234: the text alone cannot tell.
    if (sonra == 3 && once >= 1 && once <= 3 && g.front() != '0' && p->us.empty())
        return Ondalik::Belirsiz;
    return bu;
}

// The number with `ondalik` as its decimal mark and the other sign, if any,
// grouping thousands; nullopt when the text is not such a number.
std::optional<double> sayiCoz(std::string_view metin, char ondalik)
{
    const auto p = parcala(kirp(metin));
    if (!p)
        return std::nullopt;
    const char grup = ondalik == '.' ? ',' : '.';
    const std::string_view g = p->govde;
    // The first decimal mark must be the last sign of all: with ',' both "1,234,567" and "1,234.5"
    // are refused.
    const std::size_t ond = g.find(ondalik);
    if (ond != std::string_view::npos &&
        ikisindenBiri(g, '.', ',', ond + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view tam = g.substr(0, ond);
    // Only a minus is carried over; from_chars does not accept a leading plus.
    std::string temiz;
    if (p->eksi)
        temiz += '-';
    // The first group has one to three digits and each later one exactly three. With ',' as the
    // mark, "1.234,5" becomes "1234.5", while "12.34" is refused instead of turning into 1234.
    if (tam.find(grup) != std::string_view::npos) {
        std::size_t bas = 0;
        bool ilk = true;
        while (true) {
            // For the last group `son` is npos and the length is huge; substr cuts it at the end
            // of the text.
            const std::size_t son = tam.find(grup, bas);
            const std::string_view parca = tam.substr(bas, son - bas);
            if (ilk ? (parca.empty() || parca.size() > 3) : parca.size() != 3)
                return std::nullopt;
            temiz += parca;
            ilk = false;
            if (son == std::string_view::npos)
                break;
            bas = son + 1;
        }
    } else {
        temiz += tam;
    }
    if (ond != std::string_view::npos) {
        temiz += '.';
        temiz += g.substr(ond + 1);
    }
    temiz += p->us;
    double deger = 0;
    const auto [son, hata] = std::from_chars(temiz.data(), temiz.data() + temiz.size(), deger);
    if (hata != std::errc() || son != temiz.data() + temiz.size() || !std::isfinite(deger))
        return std::nullopt;
    return deger;
}

// A spreadsheet's number cell: written with a dot at full precision.
std::optional<double> hucreSayisi(std::string_view metin)
{
    const std::string_view s = kirp(metin);
    double deger = 0;
    const auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), deger);
    // from_chars also reads "inf" and "nan", hence the isfinite test.
    if (hata != std::errc() || son != s.data() + s.size() || !std::isfinite(deger))
        return std::nullopt;
    return deger;
}

// Counts places as written, trailing zeros included: "12,50" with ',' gives 2. The text is not
// checked here, so it should already have been read as a number.
std::uint8_t basamakSayisi(std::string_view metin, char ondalik)
{
    metin = kirp(metin);
    if (ikisindenBiri(metin, 'e', 'E') != std::string_view::npos)
        return BilinmezBasamak;
    const std::size_t yer = metin.find(ondalik);
    if (yer == std::string_view::npos)
        return 0;
    return static_cast<std::uint8_t>(std::min<std::size_t>(metin.size() - yer - 1, 30));
}

double carpanMetni(const std::string &metin)
{
    // Belirsiz is refused along with Gecersiz: "1.200" could mean 1.2 or 1200, and a wrong
    // multiplier would scale every value it is applied to. For Bilinmez either mark gives the same
    // number.
    const Ondalik o = ondalikIpucu(metin);
    std::optional<double> c;
    if (o == Ondalik::Bilinmez || o == Ondalik::Nokta || o == Ondalik::Virgul)
        c = sayiCoz(metin, o == Ondalik::Virgul ? ',' : '.');
    if (!c)
        throw Red("Çarpan bir sayı değil: " + tirnakla(metin) + ".");
    if (!(*c > 0) || *c > EnBuyukDeger)
        throw Red("Çarpan sıfırdan büyük olmalı: " + tirnakla(metin) + ".");
    return *c;
}

// An exact match after trimming: other spellings such as "N/a" do not count, and neither does an
// empty cell.
bool degerYok(std::string_view metin)
{
    const std::string_view m = kirp(metin);
    return m == "-" || m == "\xE2\x80\x93" || m == "\xE2\x80\x94" || m == "N/A" || m == "n/a" ||
           m == "yok" || m == "Yok" || m == "YOK";
}

std::optional<char> lehcedenOndalik(const tablo::Tablo &t, std::size_t baslik)
{
    // Tested before the encoding, so a comma-separated file gets the point even when it is in
    // Windows-1254.
    if (t.ayirici == ",")
        return '.';
    if (t.ayirici == ";" || t.kodlama == "Windows-1254")
        return ',';
    // Also covers a table without a header row, whose `baslik` is no valid index.
    if (baslik >= t.satirlar.size())
        return std::nullopt;
    for (const tablo::Hucre &h : t.satirlar[baslik].hucreler) {
        // A Turkish letter (ç ğ ı İ ö ş ü in UTF-8 start with C3, C4 or C5) or word.
        for (const char c : h.metin)
            if (c == '\xC3' || c == '\xC4' || c == '\xC5')
                return ',';
        if (icerir(sozcukler(h.metin), {"tarih", "saat", "zaman", "tuketim", "endeks", "aktif",
                                        "enduktif", "kapasitif", "carpan", "deger"}))
            return ',';
    }
    return std::nullopt;
}

} // namespace dengevar::profil::okuma
