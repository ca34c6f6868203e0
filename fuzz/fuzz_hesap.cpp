// `dengevar-hesap` from arbitrary arguments (one per line), plain and with
// --json: the exit status is 0, 1, 2 or 3; a usage error writes nothing on
// standard output; otherwise --json gives one valid JSON object per line; and
// a plant computed from options never took a text that the window's field
// could not hold.
#include "hesap_cli.h"
#include "tesis_dosyasi.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view girdi(reinterpret_cast<const char *>(data), size);
    // A file name could name a device that never ends; files have their own target.
    if (girdi.find("--dosya") != std::string_view::npos)
        return 0;
    std::vector<std::string> argumanlar;
    for (std::size_t bas = 0; bas <= girdi.size();) {
        const std::size_t son = std::min(girdi.find('\n', bas), girdi.size());
        argumanlar.emplace_back(girdi.substr(bas, son - bas));
        bas = son + 1;
    }
    for (const bool json : {false, true}) {
        std::vector<std::string> a = argumanlar;
        if (json)
            a.insert(a.begin(), "--json");
        std::istringstream toplu("18000\t75\t0,70\t0,95\t0\t0\n1\t2\n");
        std::ostringstream cikti, hata;
        const int kod = dengevar::cli::Calistir(a, toplu, cikti, hata);
        if (kod < 0 || kod > 3)
            std::abort();
        if (kod == 2) {
            if (!cikti.str().empty() || hata.str().empty())
                std::abort();
            continue;
        }
        if (!json || cikti.str().rfind("Kullanım:", 0) == 0 ||
            cikti.str().rfind("dengevar-hesap ", 0) == 0)
            continue; // --help or --version among the arguments
        std::istringstream satirlar(cikti.str());
        for (std::string satir; std::getline(satirlar, satir);) {
            const auto o = nlohmann::ordered_json::parse(satir, nullptr, false);
            if (o.is_discarded() || !o.is_object() || !o.contains("durum"))
                std::abort();
            // The plant's texts, as computed, are texts its fields could hold.
            if (o["girdi"].is_object() && !o["girdi"]["TalepYuzdesi"].is_null() &&
                o["durum"] != "gecersiz_satir")
                for (const char *anahtar : {"TalepYuzdesi", "Cos1", "Cos2", "TrafoGucu"}) {
                    const auto &metin = o["girdi"][anahtar];
                    if (metin.is_string() && a.end() == std::find(a.begin(), a.end(), "--batch") &&
                        dengevar::YazilamayanMetin(metin.get<std::string>(),
                                                   dengevar::TesisMetniSuzgeci(anahtar)))
                        std::abort();
                }
        }
    }
    return 0;
}
