/*
 * Sorts command-line words into flags and named values in one pass from left to right, stopping at
 * the first help word or usage error. At most one of bitiren and hata is therefore set, and
 * whatever was read earlier stays in the result.
 */
#include "secenekler.h"

namespace dengevar::cli {

Secenekler SecenekleriOku(const std::vector<std::string> &argumanlar,
                          const std::function<bool(const std::string &)> &degerli,
                          const std::set<std::string> &bayrak, const std::set<std::string> &bitiren)
{
    Secenekler s;
    for (std::size_t i = 0; i < argumanlar.size(); ++i) {
        const std::string &a = argumanlar[i];
        if (YardimIstegi(a) || bitiren.count(a)) {
            s.bitiren = a;
            return s;
        }
        // Tested before the split at '=', so `--json=1` does not match the flag --json.
        if (bayrak.count(a)) {
            if (!s.bayraklar.insert(a).second) {
                s.hata = a + " birden çok kez verildi";
                return s;
            }
            continue;
        }
        std::string ad = a;
        std::optional<std::string> deger;
        // Splits at the first '=' only: `--a=b=c` gives the value "b=c", and `--a=` an empty one.
        if (const std::size_t esit = a.find('=');
            a.rfind("--", 0) == 0 && esit != std::string::npos) {
            ad = a.substr(0, esit);
            deger = a.substr(esit + 1);
        }
        if (!degerli(ad)) {
            s.hata = "bilinmeyen seçenek: " + a;
            return s;
        }
        // A single dash is accepted as a value, so "-5" passes, and so does "-h" in this position.
        if (!deger) {
            // The next option is no value: the value was left out.
            if (i + 1 >= argumanlar.size() || argumanlar[i + 1].rfind("--", 0) == 0) {
                s.hata = ad + " bir değer ister";
                return s;
            }
            deger = argumanlar[++i];
        }
        if (!s.degerler.emplace(ad, *deger).second) {
            s.hata = ad + " birden çok kez verildi";
            return s;
        }
    }
    return s;
}

bool YardimIstegi(const std::string &ad)
{
    return ad == "--help" || ad == "-h" || ad == "--yardim";
}

} // namespace dengevar::cli
