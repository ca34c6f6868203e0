// The whole work of one plant from six arbitrary tab-separated texts: checks,
// run, report lines and sizing. No computed text may hold "nan" or "inf", and
// every computed text must be valid UTF-8.
#include "tesis.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// The lead byte gives the number of continuation bytes (ek) and the top bits of the code point
// (kod); the inner loop then shifts in six bits per continuation byte. For C3 BC, kod starts at 3
// and becomes 3 * 64 + 60 = 252, which is U+00FC. An empty text counts as valid.
static bool gecerliUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int ek = 0;
        std::uint32_t kod = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            ek = 1;
            kod = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            ek = 2;
            kod = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            ek = 3;
            kod = c & 0x07;
        } else {
            return false;
        }
        // The remaining length includes the lead byte, so a sequence needs more than ek bytes
        // here. The check must stay ahead of the inner loop, which would otherwise read past the
        // end of s.
        if (s.size() - i <= std::size_t(ek))
            return false;
        for (int k = 1; k <= ek; ++k) {
            const auto d = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((d & 0xc0) != 0x80)
                return false;
            kod = (kod << 6) | (d & 0x3f);
        }
        // Indexed by ek: the smallest code point that needs that many continuation bytes. This
        // refuses overlong forms, since C0 80 decodes to 0, which is below 0x80. Surrogates and
        // values above 0x10ffff are refused too.
        const std::uint32_t enAz[] = {0, 0x80, 0x800, 0x10000};
        if (kod < enAz[ek] || kod > 0x10ffff || (kod >= 0xd800 && kod <= 0xdfff))
            return false;
        i += std::size_t(ek) + 1;
    }
    return true;
}

// "nan" or "inf" standing as a word of its own: Turkish words such as
// "Hesaplanan" hold the letters legitimately.
static bool sayiDisiVar(std::string_view metin)
{
    std::string kucuk(metin);
    std::transform(kucuk.begin(), kucuk.end(), kucuk.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto harf = [&](std::size_t i) {
        return std::isalpha(static_cast<unsigned char>(kucuk[i])) != 0;
    };
    for (const char *kelime : {"nan", "inf"}) {
        // The search goes on from i + 1 because a hit inside a word does not settle the text: in
        // "hesaplanan nan" the hit at 7 follows a letter, while the one at 11 stands alone.
        for (std::size_t i = kucuk.find(kelime); i != std::string::npos;
             i = kucuk.find(kelime, i + 1)) {
            const bool basta = i == 0 || !harf(i - 1);
            const bool sonda = i + 3 >= kucuk.size() || !harf(i + 3);
            if (basta && sonda)
                return true;
        }
    }
    return false;
}

static void denetle(std::string_view metin)
{
    if (sayiDisiVar(metin) || !gecerliUtf8(metin))
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bayt(reinterpret_cast<const char *>(data), size);
    std::vector<std::string> alanlar;
    std::size_t bas = 0;
    for (std::size_t sekme; (sekme = bayt.find('\t', bas)) != std::string_view::npos;
         bas = sekme + 1)
        alanlar.emplace_back(bayt.substr(bas, sekme - bas));
    alanlar.emplace_back(bayt.substr(bas));
    // Absent fields become empty texts and surplus ones are dropped, so the indexed accesses below
    // hold for any input, even an empty one.
    alanlar.resize(6);

    const dengevar::TesisCalismasi calisma = dengevar::TesisiHesapla(dengevar::tesisGirdisi(
        alanlar[0], alanlar[1], alanlar[2], alanlar[3], alanlar[4] == "1" ? 1 : 0, alanlar[5]));
    if (calisma.sonuc)
        for (const auto &alan : dengevar::sonucAlanlari(*calisma.sonuc))
            if (*alan.metin != alan.ad) // a layout text is the label's own name ("LblHesaplanan")
                denetle(*alan.metin);
    for (const auto &s : calisma.rapor)
        denetle(s);
    for (const auto &b : calisma.cizim) {
        if (b.sabitKol)
            for (const auto *m : {&b.sabitKol->guc, &b.sabitKol->sigorta, &b.sabitKol->kontaktor,
                                  &b.sabitKol->kablo})
                denetle(*m);
        if (b.ana)
            for (const auto *m : {&b.ana->salter, &b.ana->kablo, &b.ana->bara})
                denetle(*m);
        // A step's power and its parts are separate optionals, so each is tested before it is
        // dereferenced.
        for (const auto &k : b.kademeler) {
            if (k.guc)
                denetle(*k.guc);
            if (k.parcalar)
                for (const auto *m : {&k.parcalar->sigorta, &k.parcalar->kontaktor,
                                      &k.parcalar->kablo, &k.parcalar->bara})
                    denetle(*m);
        }
    }
    return 0;
}
