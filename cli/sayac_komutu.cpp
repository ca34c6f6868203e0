/*
 * Runs the `sayac` subcommand: option texts go into a SayacGirdisi, SayacDegerleriniHesapla works
 * out the billing period, and the outcome is printed as one JSON line or as Turkish text.
 * SayacKomutu settles usage errors first, so a status of 2 comes before any calculation and leaves
 * cikti untouched. The numbers are passed on as typed, without being parsed here. Whether
 * hesap.sonuc holds a value then decides both the output and the exit status, 0 or 1.
 */
#include "sayac_komutu.h"

#include "secenekler.h"

#include "sayi_metni.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace dengevar::cli {

namespace {

using Json = nlohmann::ordered_json;

// The two ways of giving a period. One option from a group selects that way, and then the whole
// group is required, so a name added here becomes mandatory.
constexpr std::array<const char *, 3> TuketimSecenekleri = {"--aktif", "--enduktif", "--kapasitif"};
constexpr std::array<const char *, 6> EndeksSecenekleri = {"--aktif-ilk",     "--aktif-son",
                                                           "--enduktif-ilk",  "--enduktif-son",
                                                           "--kapasitif-ilk", "--kapasitif-son"};
// Known names that do not select a way of input. --carpan is listed here too, but SayacKomutu
// refuses it together with consumptions.
constexpr std::array<const char *, 4> DigerSecenekler = {"--carpan", "--kurulu-guc-kva", "--saat",
                                                         "--hedef-cos"};

std::string kullanim()
{
    return "Kullanım:\n"
           "  dengevar-hesap sayac --aktif KWH --enduktif KVARH --kapasitif KVARH\n"
           "                       --kurulu-guc-kva KVA [--saat H] [--hedef-cos X] [--json]\n"
           "  dengevar-hesap sayac --aktif-ilk E --aktif-son E --enduktif-ilk E --enduktif-son E\n"
           "                       --kapasitif-ilk E --kapasitif-son E [--carpan N]\n"
           "                       --kurulu-guc-kva KVA [--saat H] [--hedef-cos X] [--json]\n"
           "\n"
           "Bir fatura döneminin sayaç değerlerinden reaktif enerji oranlarını ve sınırlarını\n"
           "hesaplar. Tüketim = (son - ilk) x çarpan (çarpan varsayılan 1). --saat tesisin\n"
           "dönemde çalıştığı saattir (takvim saati değil); verilirse ortalama güç ve hedef\n"
           "cos φ2 için gerekli kondansatör gücü de yazılır. --hedef-cos varsayılan 0,99.\n"
           "Sayılar ondalık virgülle yazılır (0,99).\n"
           "Çıkış kodu: 0 hesaplandı, 1 reddedilen veri, 2 kullanım hatası.\n";
}

// Compares contents, not pointers, because ad is a std::string.
template <std::size_t N>
bool icinde(const std::array<const char *, N> &liste, const std::string &ad)
{
    for (const char *s : liste)
        if (ad == s)
            return true;
    return false;
}

// An absent value becomes JSON null; a long double is narrowed to double, the type the JSON
// library stores.
template <typename T> Json sayi(const std::optional<T> &deger)
{
    if (!deger)
        return nullptr;
    return static_cast<double>(*deger);
}

Json dogruYanlis(const std::optional<bool> &deger)
{
    if (!deger)
        return nullptr;
    return *deger;
}

} // namespace

std::string SayacJson(const SayacHesabi &hesap)
{
    // Null for a refused input. The three readers below check it, so every key is still written,
    // with null as its value.
    const SayacSonucu *s = hesap.sonuc ? &*hesap.sonuc : nullptr;
    // Wraps a plain field in an optional, so that a refused input and a computed one go through
    // the same sayi().
    const auto varsa = [s](long double SayacSonucu::*alan) -> std::optional<long double> {
        if (!s)
            return std::nullopt;
        return s->*alan;
    };
    // These fields are optional already: null in the output means either a refused input or a
    // value that does not apply, and only "hata" tells the two apart.
    const auto secmeli = [s](std::optional<long double> SayacSonucu::*alan) {
        return s ? s->*alan : std::nullopt;
    };
    const auto secmeliBool = [s](std::optional<bool> SayacSonucu::*alan) {
        return s ? s->*alan : std::nullopt;
    };
    // ordered_json keeps insertion order, so the order of these assignments is the order of the
    // keys in the output.
    Json j;
    j["aktif_kwh"] = sayi(varsa(&SayacSonucu::Aktif));
    j["enduktif_kvarh"] = sayi(varsa(&SayacSonucu::Enduktif));
    j["kapasitif_kvarh"] = sayi(varsa(&SayacSonucu::Kapasitif));
    j["enduktif_oran_yuzde"] = sayi(varsa(&SayacSonucu::EnduktifOran));
    j["kapasitif_oran_yuzde"] = sayi(varsa(&SayacSonucu::KapasitifOran));
    j["enduktif_sinir_yuzde"] = sayi(secmeli(&SayacSonucu::EnduktifSinir));
    j["kapasitif_sinir_yuzde"] = sayi(secmeli(&SayacSonucu::KapasitifSinir));
    j["enduktif_asildi"] = dogruYanlis(secmeliBool(&SayacSonucu::EnduktifAsildi));
    j["kapasitif_asildi"] = dogruYanlis(secmeliBool(&SayacSonucu::KapasitifAsildi));
    j["faturalanan_enduktif_kvarh"] = sayi(secmeli(&SayacSonucu::FaturalananEnduktif));
    j["faturalanan_kapasitif_kvarh"] = sayi(secmeli(&SayacSonucu::FaturalananKapasitif));
    j["cos_phi1"] = sayi(varsa(&SayacSonucu::Cos1));
    j["enduktif_sinir_cos"] = sayi(secmeli(&SayacSonucu::EnduktifSinirCos));
    j["ortalama_kw"] = sayi(secmeli(&SayacSonucu::OrtalamaGuc));
    j["gerekli_kvar"] = sayi(secmeli(&SayacSonucu::GerekliGuc));
    j["hedef_uyarisi"] = dogruYanlis(secmeliBool(&SayacSonucu::HedefUyarisi));
    if (s)
        j["hata"] = nullptr;
    else
        j["hata"] = hesap.hata;
    // The message may quote a typed text that is no valid UTF-8.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Every line ends in a newline, the last one too, so the caller adds none; after SayacJson it
// must.
std::string SayacDuzYaz(const SayacSonucu &s)
{
    std::string m;
    for (const std::string &satir : SayacSatirlari(
             s, "Ortalama güç ve kondansatör gücü için çalışma saatini verin (--saat).")) {
        m += satir;
        m += '\n';
    }
    return m;
}

int SayacKomutu(const std::vector<std::string> &argumanlar, std::ostream &cikti,
                std::ostream &hataCikti)
{
    // Returns the exit status, so that a check can report and leave in one statement.
    const auto kullanimHatasi = [&hataCikti](const std::string &mesaj) {
        hataCikti << "dengevar-hesap sayac: " << mesaj << "\n\n" << kullanim();
        return 2;
    };
    const auto bilinen = [](const std::string &ad) {
        return icinde(TuketimSecenekleri, ad) || icinde(EndeksSecenekleri, ad) ||
               icinde(DigerSecenekler, ad);
    };

    // Reading stops at the first help word or error, whichever comes first: `--help --foo` prints
    // the help with status 0, `--foo --help` is a usage error.
    const Secenekler okunan = SecenekleriOku(argumanlar, bilinen, {"--json"});
    if (okunan.bitiren) {
        cikti << kullanim();
        return 0;
    }
    if (okunan.hata)
        return kullanimHatasi(*okunan.hata);
    std::map<std::string, std::string> degerler = okunan.degerler;
    const bool json = okunan.bayraklar.count("--json") > 0;

    const auto verildi = [&degerler](const auto &liste) {
        for (const char *s : liste)
            if (degerler.count(s))
                return true;
        return false;
    };
    // A single option is enough to choose the way: `--aktif 100 --aktif-son 5` sets both flags and
    // is refused as a mixture.
    const bool tuketimle = verildi(TuketimSecenekleri);
    const bool endeksle = verildi(EndeksSecenekleri);
    if (tuketimle && endeksle)
        return kullanimHatasi("tüketimler ve endeksler birlikte verilemez");
    if (!tuketimle && !endeksle)
        return kullanimHatasi("tüketimler (--aktif ...) ya da endeksler (--aktif-ilk ...) gerekli");
    const std::vector<const char *> gerekli =
        tuketimle ? std::vector<const char *>(TuketimSecenekleri.begin(), TuketimSecenekleri.end())
                  : std::vector<const char *>(EndeksSecenekleri.begin(), EndeksSecenekleri.end());
    // Names the first missing option in the array's order: with only --aktif and --kapasitif
    // given, the message is "--enduktif eksik".
    for (const char *s : gerekli)
        if (!degerler.count(s))
            return kullanimHatasi(std::string(s) + " eksik");
    if (tuketimle && degerler.count("--carpan"))
        return kullanimHatasi("--carpan yalnız endekslerle kullanılır");
    if (!degerler.count("--kurulu-guc-kva"))
        return kullanimHatasi("--kurulu-guc-kva eksik");

    SayacGirdisi g;
    g.Giris = tuketimle ? SayacGirisi::Tuketim : SayacGirisi::Endeks;
    // An option that was not given leaves the field at its default.
    const auto al = [&degerler](const char *ad, std::string &alan) {
        if (const auto it = degerler.find(ad); it != degerler.end())
            alan = it->second;
    };
    // Both groups can be copied without a condition: the checks above made sure that only one of
    // them has entries in degerler.
    al("--aktif", g.Aktif);
    al("--enduktif", g.Enduktif);
    al("--kapasitif", g.Kapasitif);
    al("--aktif-ilk", g.AktifEndeks.Ilk);
    al("--aktif-son", g.AktifEndeks.Son);
    al("--enduktif-ilk", g.EnduktifEndeks.Ilk);
    al("--enduktif-son", g.EnduktifEndeks.Son);
    al("--kapasitif-ilk", g.KapasitifEndeks.Ilk);
    al("--kapasitif-son", g.KapasitifEndeks.Son);
    al("--carpan", g.Carpan);
    al("--kurulu-guc-kva", g.KuruluGucKva);
    al("--saat", g.Saat);
    al("--hedef-cos", g.HedefCos);

    // A --saat made up only of spaces is refused just like an empty one, with status 1 rather than
    // 2, and the calculation is not run.
    SayacHesabi hesap;
    // An empty --saat is an empty field, not hours left out.
    if (degerler.count("--saat") && g.Saat.find_first_not_of(' ') == std::string::npos)
        hesap.hata = "Çalışma saati boş olamaz.";
    else
        hesap = SayacDegerleriniHesapla(g);

    // With --json a refusal also goes to cikti, its message under "hata", and hataCikti stays
    // empty; in plain mode the message goes to hataCikti alone.
    if (json)
        cikti << SayacJson(hesap) << '\n';
    else if (hesap.sonuc)
        cikti << SayacDuzYaz(*hesap.sonuc);
    else
        hataCikti << "dengevar-hesap sayac: " << hesap.hata << '\n';
    cikti.flush();
    return hesap.sonuc ? 0 : 1;
}

} // namespace dengevar::cli
