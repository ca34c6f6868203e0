// The bank options of `dengevar-hesap profil` on a small profile, both from
// the input: lines before the first one starting with "--" are intervals of
// 15 minutes ("aktif;enduktif;kapasitif" in kWh and kVArh, "-" for a missing
// one), the rest are options one per line. The exit status is 0, 1 or 2; a
// refusal says why; `batarya` and `oneri` have their shape, every proposed
// bank is one the search may propose, and no number written is nan or inf
// while the energies are of a plausible size.
#include "profil_batarya.h"

#include "batarya.h"
#include "hata.h"
#include "kayitlar.h"
#include "sayi_metni.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using namespace dengevar;

// Walks objects and arrays recursively and stops at the first bad float. Integers, strings,
// booleans and null count as finite, since only a float can hold nan or inf.
bool sonlu(const Json &j)
{
    if (j.is_number_float())
        return std::isfinite(j.get<double>());
    if (j.is_structured())
        for (const Json &e : j)
            if (!sonlu(e))
                return false;
    return true;
}

// Takes the text only if strtod uses it up: "12.5" gives 12.5, while "", "12x", "inf" and "-1"
// give nullopt.
std::optional<double> oku(const std::string &metin)
{
    char *son = nullptr;
    const double d = std::strtod(metin.c_str(), &son);
    if (son == metin.c_str() || *son != '\0' || !std::isfinite(d) || d < 0)
        return std::nullopt;
    return d;
}

} // namespace

// A return of 0 drops input that cannot be set up as a profile with options; abort reports a
// broken promise to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view girdi(reinterpret_cast<const char *>(data), size);
    std::vector<std::string> satirlar;
    // find gives npos on the last line, so min clamps it to the end. A closing newline adds no
    // empty line, because bas then equals the size.
    for (std::size_t bas = 0; bas < girdi.size();) {
        const std::size_t son = std::min(girdi.find('\n', bas), girdi.size());
        satirlar.emplace_back(girdi.substr(bas, son - bas));
        bas = son + 1;
    }

    profil::ProfilOkumasi okuma;
    // A reference into okuma: the intervals pushed below are what ProfilBataryasi receives.
    profil::Seri &s = okuma.seri;
    bool makul = true;
    std::size_t i = 0;
    for (; i < satirlar.size() && satirlar[i].rfind("--", 0) != 0; ++i) {
        if (s.boyut() >= 500)
            return 0;
        std::optional<double> d[3];
        const bool eksik = satirlar[i] == "-";
        if (!eksik) {
            std::stringstream ss(satirlar[i]);
            std::string parca;
            for (auto &x : d) {
                if (!std::getline(ss, parca, ';') || !(x = oku(parca)))
                    return 0;
                // Larger energies still run, but they switch off the finiteness check at the end.
                makul = makul && *x <= 1e9;
            }
        }
        // Day 20089 is 2025-01-01. Intervals follow each other without a hole: the third line
        // starts at minute 30. The cap of 500 keeps the profile within the first six days of
        // January.
        s.baslangic.push_back(20'089 * 1440LL + 15 * static_cast<profil::Dakika>(s.boyut()));
        s.uzunlukDk.push_back(15);
        // A missing interval still gets zeros, so that the parallel vectors keep one entry per
        // interval; durum tells it from a measured zero.
        s.aktif.push_back(eksik ? 0 : *d[0]);
        s.enduktif.push_back(eksik ? 0 : *d[1]);
        s.kapasitif.push_back(eksik ? 0 : *d[2]);
        s.durum.push_back(eksik ? profil::AralikDurumu::Eksik : profil::AralikDurumu::Var);
    }

    // These two options are added here because this function reads them itself, below, and passes
    // on their results.
    std::set<std::string> degerli = cli::ProfilBataryaDegerli();
    degerli.insert("--kurulu-guc-kva");
    std::set<std::string> bayrak = cli::ProfilBataryaBayraklari();
    bayrak.insert("--json");
    const cli::Secenekler secenekler = cli::SecenekleriOku(
        std::vector<std::string>(satirlar.begin() + static_cast<std::ptrdiff_t>(i), satirlar.end()),
        [&degerli](const std::string &ad) { return degerli.count(ad) > 0; }, bayrak);
    if (secenekler.hata || secenekler.bitiren)
        return 0;
    std::optional<double> kva;
    if (const auto it = secenekler.degerler.find("--kurulu-guc-kva");
        it != secenekler.degerler.end()) {
        try {
            kva = static_cast<double>(parseNumber(it->second));
        } catch (const Error &) {
            return 0;
        }
        // Written as !(x > 0) so that nan is dropped as well as zero and negative values.
        if (!(*kva > 0) || !std::isfinite(*kva))
            return 0;
    }

    const bool json = secenekler.bayraklar.count("--json") > 0;
    Json j = {{"aralik_dk", 15}, {"hata", nullptr}};
    std::ostringstream cikti, hata;
    const int kod = cli::ProfilBataryasi(secenekler, okuma, kva, json ? &j : nullptr, cikti, hata);
    if (kod < 0 || kod > 2 || (kod != 0 && hata.str().empty()))
        std::abort();
    if (!json)
        return 0;
    // Only status 1 must also put its reason into the JSON; for status 2 the text in hata is
    // enough.
    if (kod == 1 && !j["hata"].is_string())
        std::abort();
    if (kod != 0)
        return 0;
    // Counted from the series itself, to compare with the month lists in the output.
    const std::size_t aySayisi = profil::AylaraBol(s).size();
    if (secenekler.degerler.count("--role") &&
        (!j.contains("batarya") || j["batarya"]["aylar"].size() != aySayisi))
        std::abort();
    if (secenekler.bayraklar.count("--oner")) {
        const Json &oneri = j.at("oneri");
        if (oneri.size() != 4)
            std::abort();
        for (const int n : Roleler) {
            const Json &o = oneri.at(std::to_string(n));
            // A relay size without a proposal must give its reason as text.
            if (o.contains("yok")) {
                if (o["yok"].get<std::string>().empty())
                    std::abort();
                continue;
            }
            // The JSON numbers sema from 1 and Batarya from 0, so 1 becomes 0 before the check.
            const profil::Batarya b{0, roleIndeksi(n), o["sema"].get<int>() - 1,
                                    o["birim_kvar"].get<double>()};
            if (!profil::BataryaHatasi(b).empty() || o["aylar"].size() != aySayisi)
                std::abort();
        }
    }
    if (makul && !sonlu(j))
        std::abort();
    return 0;
}
