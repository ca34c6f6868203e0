// `dengevar-hesap rezonans` from arbitrary arguments (one per line): the exit
// status is 0, 1 or 2, nothing written holds "nan" or "inf", and with --json
// a computed or refused input gives one valid JSON object with every key.
//
// An input that starts with "{" is the plant file's "rezonans" section
// instead: a refusal says why, a section read comes back the same through
// writing, and its texts give a check with or without a transformer that is
// computed or refused with a reason, never nan or inf.
#include "rezonans_komutu.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// "nan" or "inf" standing as a word of its own; Turkish words may hold the letters.
static bool sayiDisiVar(std::string_view metin)
{
    std::string kucuk(metin);
    std::transform(kucuk.begin(), kucuk.end(), kucuk.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto harf = [&](std::size_t i) {
        return std::isalpha(static_cast<unsigned char>(kucuk[i])) != 0;
    };
    for (const char *kelime : {"nan", "inf"})
        for (std::size_t i = kucuk.find(kelime); i != std::string::npos;
             i = kucuk.find(kelime, i + 1))
            if ((i == 0 || !harf(i - 1)) && (i + 3 >= kucuk.size() || !harf(i + 3)))
                return true;
    return false;
}

static void bolumuDene(std::string_view girdi)
{
    using namespace dengevar;
    const auto json = nlohmann::ordered_json::parse(girdi.begin(), girdi.end(), nullptr, false);
    if (json.is_discarded())
        return;
    const RezonansBolumuSonucu okunan = RezonansBolumunuOku(json);
    if (!okunan.metinler) {
        if (okunan.hata.empty())
            std::abort(); // a refusal always says why
        return;
    }
    const RezonansMetinleri &m = *okunan.metinler;
    const nlohmann::ordered_json yazilan = RezonansBolumu(m);
    if (yazilan.is_null() ? !(m == RezonansMetinleri{})
                          : !(RezonansBolumunuOku(yazilan).metinler == okunan.metinler))
        std::abort();
    const bool girdideSayiDisi = sayiDisiVar(girdi);
    for (const std::optional<long double> &trafo :
         {std::optional<long double>(630.0L), std::optional<long double>()}) {
        const RezonansSonucu s = RezonansDenetle(trafo, RoleBataryasi{50, {10, 20, 40}}, m);
        if (s.hata ? s.hata->empty() : s.kademeler.size() != 4)
            std::abort();
        const std::string metin = cli::RezonansJson(s).dump(
            -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        if (!girdideSayiDisi && sayiDisiVar(metin))
            std::abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view girdi(reinterpret_cast<const char *>(data), size);
    if (!girdi.empty() && girdi.front() == '{') {
        bolumuDene(girdi);
        return 0;
    }
    std::vector<std::string> argumanlar;
    for (std::size_t bas = 0; bas <= girdi.size();) {
        const std::size_t son = std::min(girdi.find('\n', bas), girdi.size());
        argumanlar.emplace_back(girdi.substr(bas, son - bas));
        bas = son + 1;
    }
    // a user's own text echoed in a message may spell "inf"; only computed texts count
    const bool girdideSayiDisi = sayiDisiVar(girdi);

    for (const bool json : {false, true}) {
        std::vector<std::string> a = argumanlar;
        // first, so that no option ahead of it takes it as its value
        if (json)
            a.insert(a.begin(), "--json");
        std::ostringstream cikti, hata;
        const int kod = dengevar::cli::RezonansKomutu(a, cikti, hata);
        if (kod < 0 || kod > 2)
            std::abort();
        if (!girdideSayiDisi && (sayiDisiVar(cikti.str()) || sayiDisiVar(hata.str())))
            std::abort();
        if (json && kod != 2) {
            const std::string metin = cikti.str();
            if (metin.rfind("Kullanım:", 0) == 0)
                continue; // --help among the arguments
            auto o = nlohmann::ordered_json::parse(metin, nullptr, false);
            if (o.is_discarded() || !o.is_object() || o.size() != 6 ||
                (kod == 0) != o["hata"].is_null())
                std::abort();
        }
    }
    return 0;
}
