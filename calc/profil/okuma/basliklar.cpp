/*
 * Reduces header texts to lower-case ASCII words and matches them against fixed lists, so case,
 * Turkish letters and punctuation do not decide which column is found. Register and unit lookups
 * take the word list and accept a match anywhere in it; the time, date and interval-end tests take
 * the joined text and compare it whole. Callers must fold first: a raw "Tarih" matches nothing
 * here. No state is kept between calls.
 */
#include "basliklar.h"

#include <cctype>

namespace dengevar::profil::okuma {

std::vector<std::string> sozcukler(std::string_view metin)
{
    std::vector<std::string> sonuc;
    std::string sozcuk;
    // Ends the current word, dropping dots at its edges but not inside: "1.8.0." gives "1.8.0",
    // and a word of dots alone gives nothing. With no word open it does nothing, so runs of
    // separators add no empty words.
    const auto bitir = [&] {
        while (!sozcuk.empty() && sozcuk.back() == '.')
            sozcuk.pop_back();
        std::size_t bas = 0;
        while (bas < sozcuk.size() && sozcuk[bas] == '.')
            ++bas;
        if (bas < sozcuk.size())
            sonuc.push_back(sozcuk.substr(bas));
        sozcuk.clear();
    };
    for (std::size_t i = 0; i < metin.size(); ++i) {
        const auto c = static_cast<unsigned char>(metin[i]);
        char harf = 0;
        if (c < 0x80) {
            if (std::isalnum(c) || c == '.')
                harf = static_cast<char>(std::tolower(c));
        } else if (i + 1 < metin.size()) {
            const auto d = static_cast<unsigned char>(metin[i + 1]);
            if (c == 0xC4 && (d == 0xB0 || d == 0xB1))
                harf = 'i';
            else if (c == 0xC5 && (d == 0x9E || d == 0x9F))
                harf = 's';
            else if (c == 0xC4 && (d == 0x9E || d == 0x9F))
                harf = 'g';
            else if (c == 0xC3 && (d == 0x9C || d == 0xBC))
                harf = 'u';
            else if (c == 0xC3 && (d == 0x96 || d == 0xB6))
                harf = 'o';
            else if (c == 0xC3 && (d == 0x87 || d == 0xA7))
                harf = 'c';
            else if (c == 0xC3 && (d == 0x82 || d == 0xA2))
                harf = 'a';
            // The second byte belongs to the character just handled. Left in place, it would be
            // taken for a separator and split "Güç" after "gu" instead of giving "guc".
            if (harf || (c & 0xE0) == 0xC0)
                ++i;
        }
        if (harf)
            sozcuk += harf;
        else
            bitir();
    }
    // The text may end inside a word, with no separator to close it.
    bitir();
    return sonuc;
}

std::string olagan(std::string_view metin)
{
    std::string sonuc;
    for (const std::string &s : sozcukler(metin)) {
        if (!sonuc.empty())
            sonuc += ' ';
        sonuc += s;
    }
    return sonuc;
}

// Whole words are compared, so "reaktif" does not count as "aktif".
bool icerir(const std::vector<std::string> &sozler, std::initializer_list<const char *> adaylar)
{
    for (const std::string &s : sozler)
        for (const char *a : adaylar)
            if (s == a)
                return true;
    return false;
}

bool yazmacBasligi(const std::vector<std::string> &sozler, int yazmac)
{
    switch (yazmac) {
    case 0:
        return icerir(sozler, {"aktif", "active", "1.8.0", "1.5.0", "t0"});
    case 1:
        return icerir(sozler,
                      {"enduktif", "induktif", "inductive", "5.8.0", "5.5.0", "3.8.0", "ri"});
    default:
        return icerir(sozler, {"kapasitif", "capacitive", "8.8.0", "8.5.0", "4.8.0", "rc"});
    }
}

bool tekZamanBasligi(const std::string &o)
{
    return o == "zaman" || o == "tarih saat" || o == "tarih ve saat" || o == "tarih zaman" ||
           o == "load profile date" || o == "datetime" || o == "date time" || o == "timestamp";
}

bool tarihBasligi(const std::string &o)
{
    return o == "tarih" || o == "date";
}

bool saatBasligi(const std::string &o)
{
    return o == "saat" || o == "time";
}

int aralikUcu(const std::string &o)
{
    for (const char *b : {"baslangic", "baslangic zamani", "baslangic tarihi", "ilk tarih", "start",
                          "start time", "from"})
        if (o == b)
            return 1;
    for (const char *b :
         {"bitis", "bitis zamani", "bitis tarihi", "son tarih", "end", "end time", "to"})
        if (o == b)
            return 2;
    return 0;
}

std::optional<Birim> birimBul(const std::vector<std::string> &sozler)
{
    struct Yazim
    {
        const char *soz;
        Birim birim;
    };
    // The keys must be spelled as sozcukler() gives them. birimAdi() in genis.cpp indexes its
    // names by us / 3 + 1, so the powers must stay -3, 0 or 3.
    static constexpr Yazim Birimler[] = {
        {"wh", {"Wh", -3, false}},      {"kwh", {"kWh", 0, false}},
        {"mwh", {"MWh", 3, false}},     {"varh", {"varh", -3, false}},
        {"kvarh", {"kVArh", 0, false}}, {"mvarh", {"MVArh", 3, false}},
        {"w", {"W", -3, true}},         {"kw", {"kW", 0, true}},
        {"mw", {"MW", 3, true}},        {"var", {"var", -3, true}},
        {"kvar", {"kVAr", 0, true}},    {"mvar", {"MVAr", 3, true}},
    };
    std::optional<Birim> bulunan;
    for (const std::string &s : sozler)
        for (const Yazim &y : Birimler)
            if (s == y.soz) {
                // Names are compared as text, not as pointers. A repeated "kWh" is still one unit,
                // while "kWh" beside "kVArh" gives none.
                if (bulunan && std::string_view(bulunan->ad) != y.birim.ad)
                    return std::nullopt;
                bulunan = y.birim;
            }
    return bulunan;
}

} // namespace dengevar::profil::okuma
