/*
 * Turns a command line into a plant calculation and writes the result as text or JSON. Calistir
 * first hands sub-commands on, then checks the options and gathers one input record from the
 * options, a plant file or a batch line. TesisiHesapla turns that record into a TesisCalismasi,
 * which JsonYaz and DuzYaz read without changing it. Parts lists and costs are worked out from its
 * sizings during writing, while resonance results are computed beforehand and passed in by
 * pointer. Output goes to the caller's streams, and the outcome comes back as the exit code.
 */
#include "hesap_cli.h"

#include "malzeme.h"
#include "profil_fiyat.h"
#include "profil_komutu.h"
#include "rezonans_komutu.h"
#include "sayac_komutu.h"
#include "secenekler.h"
#include "tesis_dosyasi.h"

#include "dengevar_surum.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <map>
#include <ostream>
#include <utility>

namespace dengevar::cli {

namespace {

// Keys keep the order in which they are set.
using Json = nlohmann::ordered_json;

// These names are part of the JSON output. The switch has no default, so a compiler that checks
// enum switches can point out a new Durum; until that gets a case, it is written as "hata".
const char *durumAdi(Durum d)
{
    switch (d) {
    case Durum::Reddedildi:
        return "reddedildi";
    case Durum::Tamam:
        return "tamam";
    case Durum::CokBuyuk:
        return "cok_buyuk";
    case Durum::GerekYok:
        return "gerek_yok";
    case Durum::Hata:
        break;
    }
    return "hata";
}

// The diagram labels of one relay's sizing with their texts, in the order the
// window first writes them; what the sizing left unset is left out.
Json cizimJson(const Boyutlandirma &b)
{
    // Starting from an object and not from a null value makes a sizing with nothing set come out
    // as {}.
    Json j = Json::object();
    if (b.sabitKol) {
        j["LblSbSig"] = b.sabitKol->sigorta;
        j["LblSbKon"] = b.sabitKol->kontaktor;
        j["LblSbKab"] = b.sabitKol->kablo;
        j["LblSbBat"] = b.sabitKol->guc;
    }
    if (b.ana) {
        j["LblATMS"] = b.ana->salter;
        j["LblAKAB"] = b.ana->kablo;
        j["LblAB"] = b.ana->bara;
    }
    // Labels count from 1 and the vector from 0, so kademeler[0] gives LblR1 here and LblKS1,
    // LblKON1, LblKKAB1 and LblKB1 below. The two loops stay separate because keys keep their
    // insertion order: merged, they would put LblKS1 before LblR2.
    for (std::size_t i = 0; i < b.kademeler.size(); ++i)
        if (b.kademeler[i].guc)
            j["LblR" + std::to_string(i + 1)] = *b.kademeler[i].guc;
    for (std::size_t i = 0; i < b.kademeler.size(); ++i) {
        // Power and parts are tested separately, so a step with a power but no parts keeps its
        // LblR key and lacks these four.
        if (const auto &p = b.kademeler[i].parcalar) {
            const std::string no = std::to_string(i + 1);
            j["LblKS" + no] = p->sigorta;
            j["LblKON" + no] = p->kontaktor;
            j["LblKKAB" + no] = p->kablo;
            j["LblKB" + no] = p->bara;
        }
    }
    return j;
}

// Keeps the order of the vector. An empty vector gives [] and not null, since the value starts as
// an array.
Json kalemlerJson(const std::vector<MalzemeKalemi> &kalemler)
{
    Json j = Json::array();
    for (const MalzemeKalemi &k : kalemler)
        j.push_back({{"deger", k.deger}, {"adet", k.adet}});
    return j;
}

// The parts list of one relay's panel.
Json malzemeJson(const MalzemeListesi &m)
{
    Json j;
    j["role"] = m.role;
    j["kondansatorler"] = kalemlerJson(m.kondansatorler);
    j["sigortalar"] = kalemlerJson(m.sigortalar);
    j["kontaktorler"] = kalemlerJson(m.kontaktorler);
    j["kablolar"] = kalemlerJson(m.kablolar);
    j["kademeBaralari"] = kalemlerJson(m.kademeBaralari);
    j["anaSalter"] = m.anaSalter;
    j["anaKablo"] = m.anaKablo;
    // Both branches are made Json because the conditional operator needs one common type. Unlike
    // cizimJson, which leaves unset labels out, this object keeps the key and writes null, as it
    // does for sabitKol.
    j["bara"] = m.bara ? Json(*m.bara) : Json(nullptr);
    if (m.sabitKol)
        j["sabitKol"] = {{"kondansator", m.sabitKol->kondansator},
                         {"sigorta", m.sabitKol->sigorta},
                         {"kontaktor", m.sabitKol->kontaktor},
                         {"kablo", m.sabitKol->kablo}};
    else
        j["sabitKol"] = nullptr;
    return j;
}

// One line, no blanks; a byte that is no UTF-8 becomes U+FFFD.
std::string tekSatir(const Json &j)
{
    // The -1 selects the compact form, and false keeps Turkish letters as UTF-8 instead of
    // escaping them. The default error handler would throw on invalid UTF-8, so a single bad byte
    // in a batch field would end the whole run.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The plant's options with the keys of their texts.
constexpr std::pair<const char *, const char *> TesisSecenekleri[] = {
    {"--kurulu-guc", "KuruluGuc"},
    {"--talep-yuzdesi", "TalepYuzdesi"},
    {"--cos1", "Cos1"},
    {"--cos2", "Cos2"},
    {"--trafo-gucu", "TrafoGucu"}};

// Goes to cikti with exit code 0 when help is asked for, and to hataCikti after the message of a
// usage error with code 2. The option rules and exit codes quoted here have to be kept in step
// with Calistir and CikisKodu.
std::string kullanim()
{
    return "Kullanım:\n"
           "  dengevar-hesap --kurulu-guc W --talep-yuzdesi YUZDE --cos1 COS --cos2 COS\n"
           "                 [--trafo-gucu KVA] [--json]\n"
           "                 [--rezonans [--uk YUZDE | --sk-kva KVA] [--harmonik-yuk-kva KVA]]\n"
           "  dengevar-hesap --dosya fabrika.dengevar [--json] [--rezonans]\n"
           "  dengevar-hesap --batch < satirlar.tsv\n"
           "  dengevar-hesap sayac --help  (sayaç değerlerinden reaktif enerji sınırları)\n"
           "  dengevar-hesap profil --help  (sayacın yük profili, aylar ve sınırlar)\n"
           "  dengevar-hesap --dosya fabrika.dengevar profil [--json]  (tesisin yük profili)\n"
           "  dengevar-hesap rezonans --kademeler \"10;20;20;40\" [--sabit KVAR]\n"
           "                 (--trafo-gucu KVA [--uk YUZDE] | --sk-kva KVA)\n"
           "                 [--harmonik-yuk-kva KVA] [--json]\n"
           "  dengevar-hesap ... --fiyat-listesi fiyatlar.csv  (tesis komutlarına panonun "
           "maliyeti)\n"
           "  dengevar-hesap --version\n"
           "\n"
           "Sayılar ondalık virgülle yazılır (0,70). --trafo-gucu verilirse tesis trafoludur.\n"
           "Tesis seçenekleri ana penceredeki alanların kabul edeceği metinler olmalıdır:\n"
           "--talep-yuzdesi ve --trafo-gucu yalnız rakam, --cos1 ve --cos2 rakam ve virgül.\n"
           "--batch her satırda sekmeyle ayrılmış altı metin okur (KuruluGuc, TalepYuzdesi,\n"
           "Cos1, Cos2, TrafoDurumu 0/1, TrafoGucu) ve her satır için bir JSON nesnesi yazar.\n"
           "--dosya kaydedilmiş bir tesis dosyasını, metinleri seçenek olarak verilmiş gibi\n"
           "hesaplar.\n"
           "--rezonans tam bir hesaptan sonra işaretsiz her rölenin harmonik rezonans\n"
           "denetimini ekler: trafolu tesiste trafonun u_k'sı (--uk; verilmezse 630 kVA'ya\n"
           "kadar %4, üstünde %6), trafosuz tesiste şebekenin kısa devre gücü (--sk-kva,\n"
           "gerekli); --dosya ile dosyanın \"rezonans\" bölümündeki değerler kullanılır.\n"
           "--fiyat-listesi kalem, deger ve birim_fiyat sütunlu bir CSV veya .xlsx dosyasından\n"
           "her rölenin panosunu fiyatlar; fiyatı olmayan parça eksik olarak yazılır.\n"
           "Çıkış kodu: 0 tamam, 3 güç aralık dışında, 1 reddedilen veri veya hata\n"
           "(rezonans denetiminin reddettiği değerler dahil), 2 kullanım hatası.\n";
}

} // namespace

// Writes girdi, mesajlar, hata and durum for every outcome, sonuc when there is one, and the
// remaining sections for Durum::Tamam alone. A null rezonans or fiyatlar leaves its key out
// altogether, so a reader can tell "not asked for" from an empty result.
std::string JsonYaz(const TesisCalismasi &c, const std::vector<RoleRezonansi> *rezonans,
                    const FiyatListesi *fiyatlar)
{
    Json j;
    j["girdi"] = {{"KuruluGuc", c.girdi.KuruluGuc},
                  {"TalepYuzdesi", c.girdi.TalepYuzdesi},
                  {"Cos1", c.girdi.Cos1},
                  {"Cos2", c.girdi.Cos2},
                  {"TrafoDurumu", c.girdi.TrafoDurumu},
                  {"TrafoGucu", c.girdi.TrafoGucu}};
    j["mesajlar"] = c.denetim.mesajlar;
    j["hata"] = c.hata ? Json(*c.hata) : Json(nullptr);
    j["durum"] = durumAdi(c.durum);
    if (c.sonuc) {
        // ordered_json stores its members in a vector, so adding another key to j may move them
        // and leave this reference dangling. The references below follow the same rule: each is
        // filled completely before the next key is added to j.
        Json &sonuc = j["sonuc"] = Json::object();
        for (const auto &alan : sonucAlanlari(*c.sonuc))
            sonuc[alan.ad] = *alan.metin;
    }
    // A plant outside the size range can have a sonuc too, so the test is on the state and not on
    // the presence of figures.
    if (c.durum == Durum::Tamam) {
        j["rapor"] = c.rapor;
        Json &cizim = j["cizim"] = Json::object();
        for (const Boyutlandirma &b : c.cizim)
            cizim[std::to_string(b.role)] = cizimJson(b);
        // After every older key, so that they stay as they were.
        Json &malzeme = j["malzeme"] = Json::object();
        // The relay number is the key in cizim, malzeme, rezonans and maliyet alike, which lets a
        // reader join the sections for one relay.
        for (const Boyutlandirma &b : c.cizim)
            malzeme[std::to_string(b.role)] = malzemeJson(MalzemeListesiCikar(b));
        if (rezonans) {
            Json &r = j["rezonans"] = Json::object();
            for (const RoleRezonansi &rr : *rezonans)
                r[std::to_string(rr.role)] = RezonansJson(rr.sonuc);
        }
        if (fiyatlar) {
            Json &maliyet = j["maliyet"] = Json::object();
            // The cost starts from the same MalzemeListesiCikar result as the malzeme section, so
            // the priced parts are the listed ones.
            for (const Boyutlandirma &b : c.cizim)
                maliyet[std::to_string(b.role)] =
                    MaliyetJson(MaliyetHesapla(MalzemeListesiCikar(b), *fiyatlar));
        }
    }
    return tekSatir(j);
}

// Each state but Tamam returns from inside the switch. CokBuyuk, GerekYok and Tamam dereference
// c.sonuc without a test, so a caller must not pass those states without a result; Reddedildi and
// Hata do not touch it.
std::string DuzYaz(const TesisCalismasi &c, const std::vector<RoleRezonansi> *rezonans,
                   const FiyatListesi *fiyatlar)
{
    std::string s;
    switch (c.durum) {
    case Durum::Reddedildi:
        for (const std::string &m : c.denetim.mesajlar)
            s += m + "\n";
        // A refused plant may carry an error beside its messages, so both are written before the
        // closing line.
        if (c.hata)
            s += "Hata: " + *c.hata + "\n";
        s += "Veriler reddedildi, hesap yapılmadı.\n";
        return s;
    case Durum::Hata:
        s += "Hata: " + c.hata.value_or("") + "\n";
        return s;
    case Durum::CokBuyuk:
        s += "Hesaplanmadı: gereken güç " + c.sonuc->LblHesaplanan + ", 600 KVAR'dan büyük.\n";
        return s;
    case Durum::GerekYok:
        s += "Hesaplanmadı: gereken güç " + c.sonuc->LblHesaplanan +
             ", 9 KVAR'dan küçük; kompanzasyona gerek yok.\n";
        return s;
    case Durum::Tamam:
        break;
    }
    const THesapSonucu &r = *c.sonuc;
    s += "Gereken kondansatör gücü: " + r.Label2 + " (hesaplanan " + r.LblHesaplanan + ")\n";
    s += "Sabit kondansatör (trafo): " + r.LblSabit + "KVAR\n";
    for (int i = 0; i < RoleSayisi; ++i) {
        // The same index picks one relay in Roleler, Lbl and LblUygunSec, so the three must stay
        // in the same order.
        const auto k = static_cast<std::size_t>(i);
        s += std::to_string(Roleler[k]) + " kademeli röle: " + r.Lbl[k] + " = " + r.LblUygunSec[k] +
             "KVAR\n";
    }
    s += "\n";
    for (const std::string &satir : c.rapor)
        s += satir + "\n";
    if (rezonans)
        s += "\n" + RezonansOzeti(*rezonans);
    if (fiyatlar) {
        s += "\nMaliyet (fiyat listesine göre)\n";
        for (const Boyutlandirma &b : c.cizim)
            s += MaliyetOzeti(MaliyetHesapla(MalzemeListesiCikar(b), *fiyatlar));
    }
    return s;
}

// An out-of-range power gets 3, so that a script can tell it from refused data or an error, which
// give 1. Code 2 is not returned here: Calistir keeps it for usage errors.
int CikisKodu(Durum durum)
{
    switch (durum) {
    case Durum::Tamam:
        return 0;
    case Durum::CokBuyuk:
    case Durum::GerekYok:
        return 3;
    case Durum::Reddedildi:
    case Durum::Hata:
        break;
    }
    return 1;
}

// Splits one batch line into a TopluSatir that holds either the input record or, in sorun, the
// reason why there is none. Only the number of fields and TrafoDurumu are checked here; the other
// texts go on as they stand.
TopluSatir TopluSatiriAyir(std::string_view satir)
{
    // std::getline removes only the line feed, so a line with a Windows ending would otherwise
    // carry the carriage return into its last field.
    if (!satir.empty() && satir.back() == '\r')
        satir.remove_suffix(1);
    std::vector<std::string> alanlar;
    std::size_t bas = 0;
    // Gives one field more than there are tabs and keeps empty ones. For "a\tb" the tab is at 1,
    // so the first field is substr(0, 1); bas becomes 2, no further tab is found, and the rest,
    // "b", is the last field. Four tabs therefore make five fields, which the step below fills up
    // to six.
    while (true) {
        const std::size_t sekme = satir.find('\t', bas);
        alanlar.emplace_back(satir.substr(
            bas, sekme == std::string_view::npos ? std::string_view::npos : sekme - bas));
        if (sekme == std::string_view::npos)
            break;
        bas = sekme + 1;
    }
    TopluSatir sonuc;
    if (alanlar.size() == 5)
        alanlar.emplace_back(); // the empty rating left off at the end of the line
    if (alanlar.size() != 6) {
        sonuc.sorun = "satırda sekmeyle ayrılmış 6 alan olmalı, " + std::to_string(alanlar.size()) +
                      " alan var";
        return sonuc;
    }
    // Index 4 exists only because the field count was checked first. Anything but a plain "0" or
    // "1", such as an empty field or " 1", is refused and not read as a number.
    if (alanlar[4] != "0" && alanlar[4] != "1") {
        sonuc.sorun = "TrafoDurumu 0 veya 1 olmalı: '" + alanlar[4] + "'";
        return sonuc;
    }
    sonuc.girdi = tesisGirdisi(alanlar[0], alanlar[1], alanlar[2], alanlar[3],
                               alanlar[4] == "1" ? 1 : 0, alanlar[5]);
    return sonuc;
}

// Returns one JSON object without a newline. gecerli may be null; it reports only whether the line
// could be split, so a plant that the calculation refuses still counts as valid and shows its
// state in durum.
std::string TopluSatirJson(std::string_view satir, bool *gecerli, std::size_t satirNo,
                           const FiyatListesi *fiyatlar)
{
    const TopluSatir ayrik = TopluSatiriAyir(satir);
    if (gecerli)
        *gecerli = ayrik.girdi.has_value();
    if (!ayrik.girdi) {
        // The first four keys match those of JsonYaz, so a reader can handle good and bad lines
        // alike. The line number is added here only.
        Json j;
        j["girdi"] = nullptr;
        j["mesajlar"] = Json::array();
        j["hata"] = "Geçersiz satır: " + ayrik.sorun;
        j["durum"] = "gecersiz_satir";
        j["satir"] = satirNo;
        return tekSatir(j);
    }
    return JsonYaz(TesisiHesapla(*ayrik.girdi), nullptr, fiyatlar);
}

// Returns the process exit code. The order matters: sub-commands have their own options and must
// leave before SecenekleriOku sees them, and combinations of options are refused before anything
// is calculated.
int Calistir(const std::vector<std::string> &argumanlar, std::istream &girdi, std::ostream &cikti,
             std::ostream &hataCikti)
{
    if (!argumanlar.empty() && argumanlar.front() == "sayac")
        return SayacKomutu({argumanlar.begin() + 1, argumanlar.end()}, cikti, hataCikti);
    if (!argumanlar.empty() && argumanlar.front() == "rezonans")
        return RezonansKomutu({argumanlar.begin() + 1, argumanlar.end()}, cikti, hataCikti);
    if (!argumanlar.empty() && argumanlar.front() == "profil")
        return ProfilKomutu({argumanlar.begin() + 1, argumanlar.end()}, cikti, hataCikti);
    // "--dosya TESIS profil ...": the same as "profil --dosya TESIS ...".
    if (argumanlar.size() >= 3 && argumanlar[0] == "--dosya" && argumanlar[2] == "profil") {
        // The file name moves into a new argument list without the word "profil", and whatever
        // followed that word is appended. The size test above guarantees the three elements that
        // are read or skipped.
        std::vector<std::string> profil = {"--dosya", argumanlar[1]};
        profil.insert(profil.end(), argumanlar.begin() + 3, argumanlar.end());
        return ProfilKomutu(profil, cikti, hataCikti);
    }
    const auto kullanimHatasi = [&hataCikti](const std::string &mesaj) {
        hataCikti << "dengevar-hesap: " << mesaj << "\n\n" << kullanim();
        return 2;
    };

    // Names the plant and supply options that take a value. --fiyat-listesi is accepted beside
    // them in the predicate below.
    const std::set<std::string> secenekler = {
        "--kurulu-guc", "--talep-yuzdesi",   "--cos1", "--cos2", "--trafo-gucu", "--dosya", "--uk",
        "--sk-kva",     "--harmonik-yuk-kva"};
    const Secenekler okunan =
        SecenekleriOku(argumanlar,
                       [&secenekler](const std::string &ad) {
                           return secenekler.count(ad) > 0 || ad == "--fiyat-listesi";
                       },
                       {"--json", "--batch", "--rezonans"}, {"--version", "--surum"});
    // Tested before okunan.hata, so a help or version request wins if both are set.
    if (okunan.bitiren) {
        if (YardimIstegi(*okunan.bitiren))
            cikti << kullanim();
        else
            cikti << "dengevar-hesap " DENGEVAR_SURUM "\n";
        return 0;
    }
    if (okunan.hata)
        return kullanimHatasi(*okunan.hata);
    // A copy, because okunan is const and this map is changed: the price list is taken out below,
    // and operator[] later adds empty entries.
    std::map<std::string, std::string> degerler = okunan.degerler;
    const bool json = okunan.bayraklar.count("--json") > 0;
    const bool toplu = okunan.bayraklar.count("--batch") > 0;
    const bool rezonans = okunan.bayraklar.count("--rezonans") > 0;
    // The price list is read once, after the usage checks and before any
    // plant: a refused list stops the command.
    std::optional<std::string> fiyatDosyasi;
    if (const auto f = degerler.find("--fiyat-listesi"); f != degerler.end()) {
        fiyatDosyasi = f->second;
        // Taking the entry out lets the price list accompany --batch and --dosya, whose checks
        // below count what is left in degerler.
        degerler.erase(f);
    }
    std::optional<FiyatListesi> fiyatListesi;
    // Returns true with fiyatListesi unset when no list was asked for, and false after writing the
    // reason when the list is refused. Both callers then stop with code 1.
    const auto fiyatlariOku = [&]() {
        if (!fiyatDosyasi)
            return true;
        FiyatListesiOkumasi okunan = FiyatListesiDosyasiniOku(*fiyatDosyasi);
        if (!okunan.tamam()) {
            hataCikti << "dengevar-hesap: " << okunan.hata << '\n';
            return false;
        }
        fiyatListesi = std::move(okunan.liste);
        return true;
    };

    // The supply of the resonance check; the file brings its own.
    for (const char *s : {"--uk", "--sk-kva", "--harmonik-yuk-kva"})
        if (degerler.count(s) && !rezonans)
            return kullanimHatasi(std::string(s) + " yalnız --rezonans ile kullanılır");
    if (toplu) {
        if (rezonans)
            return kullanimHatasi("--rezonans --batch ile kullanılamaz");
        if (!degerler.empty())
            return kullanimHatasi("--batch tesis seçenekleriyle birlikte kullanılamaz");
        if (!fiyatlariOku())
            return 1;
        // Points into the optional, so fiyatListesi must not change while it is in use; null means
        // that no costs are written.
        const FiyatListesi *fiyatlar = fiyatListesi ? &*fiyatListesi : nullptr;
        int durum = 0;
        std::string satir;
        std::size_t satirNo = 0;
        while (std::getline(girdi, satir)) {
            // Counted before the blank-line test, so the number in an invalid line's object
            // matches its place in the input.
            ++satirNo;
            if (satir.empty() || satir == "\r")
                continue; // blank lines carry no plant
            bool gecerli = true;
            cikti << TopluSatirJson(satir, &gecerli, satirNo, fiyatlar) << '\n';
            // A bad line does not stop the batch: the rest is still calculated and the code stays
            // 1. Plants that are refused or out of range leave it unchanged.
            if (!gecerli)
                durum = 1;
        }
        // The loop also ends at a normal end of input, so only badbit, a real read error, turns
        // the code into 1.
        if (girdi.bad())
            durum = 1;
        cikti.flush();
        return durum;
    }

    TTesisBilgileri g;
    RezonansMetinleri besleme;
    // Both branches fill g and may fill besleme, so the calculation below does not need to know
    // where the texts came from.
    if (const auto dosya = degerler.find("--dosya"); dosya != degerler.end()) {
        if (degerler.size() > 1)
            return kullanimHatasi("--dosya tesis seçenekleriyle birlikte kullanılamaz");
        const TesisDosyasiSonucu okunan = TesisDosyasiniOku(dosya->second);
        if (!okunan.dosya) {
            hataCikti << "dengevar-hesap: " << okunan.hata << '\n';
            // With --json the reason is also written to cikti, under the keys a calculated plant
            // uses, so a program reading that stream still gets an object.
            if (json)
                cikti << nlohmann::ordered_json{{"girdi", nullptr},
                                                {"mesajlar", nlohmann::ordered_json::array()},
                                                {"hata", okunan.hata},
                                                {"durum", "dosya_okunamadi"}}
                             .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                      << '\n';
            cikti.flush();
            return 1;
        }
        const TTesisBilgileri &t = okunan.dosya->tesis;
        g = tesisGirdisi(t.KuruluGuc, t.TalepYuzdesi, t.Cos1, t.Cos2, t.TrafoDurumu, t.TrafoGucu);
        // The reader has refused a damaged section already.
        if (const nlohmann::ordered_json *bolum = okunan.dosya->bolum(RezonansBolumuAdi))
            besleme = RezonansBolumunuOku(*bolum).metinler.value_or(RezonansMetinleri{});
    } else {
        for (const char *s : {"--kurulu-guc", "--talep-yuzdesi", "--cos1", "--cos2"})
            if (!degerler.count(s))
                return kullanimHatasi(std::string(s) + " eksik");

        // The presence of --trafo-gucu, not its value, decides that the plant has a transformer.
        const auto trafo = degerler.find("--trafo-gucu");
        // Only what the window's fields could hold, as from a plant file.
        for (const auto &[secenek, anahtar] : TesisSecenekleri) {
            const auto it = degerler.find(secenek);
            if (it == degerler.end())
                continue;
            // The message starts with the option's name. When the field takes decimals and the
            // refused text has a point, as in 0.70, the hint about the decimal comma is added.
            if (const auto sorun = YazilamayanMetin(it->second, TesisMetniSuzgeci(anahtar))) {
                std::string mesaj = std::string(secenek) + " değeri " + *sorun;
                if (TesisMetniSuzgeci(anahtar) == MetinSuzgeci::Ondalik &&
                    it->second.find('.') != std::string::npos)
                    mesaj += "; ondalık ayırıcı virgüldür (0,70 gibi)";
                return kullanimHatasi(mesaj);
            }
        }
        // With --trafo-gucu, --uk is optional and --sk-kva refused; without it, --sk-kva is
        // required and --uk refused. --harmonik-yuk-kva is optional in both cases.
        if (rezonans) {
            if (trafo != degerler.end() && degerler.count("--sk-kva"))
                return kullanimHatasi("--sk-kva yalnız trafosuz tesiste kullanılır; trafolu "
                                      "tesiste kısa devre gücü trafodan bulunur (--uk)");
            if (trafo == degerler.end() && degerler.count("--uk"))
                return kullanimHatasi("--uk yalnız --trafo-gucu ile birlikte kullanılır");
            if (trafo == degerler.end() && !degerler.count("--sk-kva"))
                return kullanimHatasi("--rezonans trafosuz tesiste şebekenin kısa devre gücünü "
                                      "ister (--sk-kva)");
            // operator[] gives an empty text for an option that was not typed and inserts it into
            // the map. That is why these lines come after the count tests; the iterator trafo
            // stays valid, since inserting into a std::map does not invalidate iterators.
            besleme.Uk = degerler["--uk"];
            besleme.Sk = degerler["--sk-kva"];
            besleme.Gh = degerler["--harmonik-yuk-kva"];
        }
        // Without a transformer the record gets TrafoDurumu 0 and the rating "0". The four other
        // texts are present, as the loop at the top of this branch made sure.
        g = tesisGirdisi(degerler["--kurulu-guc"], degerler["--talep-yuzdesi"], degerler["--cos1"],
                         degerler["--cos2"], trafo != degerler.end() ? 1 : 0,
                         trafo != degerler.end() ? trafo->second : "0");
    }
    if (!fiyatlariOku())
        return 1;
    const FiyatListesi *fiyatlar = fiyatListesi ? &*fiyatListesi : nullptr;
    const TesisCalismasi c = TesisiHesapla(g);
    std::vector<RoleRezonansi> rezonanslar;
    // A check refused for its supply values fails the command, though the
    // plant's own figures are written as usual.
    bool rezonansReddedildi = false;
    // Resonance needs the figures of a complete calculation, so for any other state it is skipped
    // and the plant's own exit code stands.
    if (rezonans && c.durum == Durum::Tamam) {
        rezonanslar = RoleRezonanslari(c.girdi, *c.sonuc, besleme);
        for (const RoleRezonansi &r : rezonanslar)
            rezonansReddedildi = rezonansReddedildi || !r.sonuc.tamam();
    }
    // Null unless the check was asked for and carried out, which keeps the rezonans section out of
    // the output instead of writing it empty.
    const std::vector<RoleRezonansi> *ekli =
        rezonans && c.durum == Durum::Tamam ? &rezonanslar : nullptr;
    // JSON goes to cikti whatever the state. As plain text, a refusal or error goes to hataCikti,
    // and DuzYaz needs no resonance or prices there because it returns before using them.
    if (json) {
        cikti << JsonYaz(c, ekli, fiyatlar) << '\n';
    } else if (c.durum == Durum::Reddedildi || c.durum == Durum::Hata) {
        hataCikti << DuzYaz(c);
    } else {
        cikti << DuzYaz(c, ekli, fiyatlar);
    }
    cikti.flush();
    // rezonansReddedildi can be true only for Durum::Tamam, so the 1 replaces a 0 and cannot hide
    // code 3.
    return rezonansReddedildi ? 1 : CikisKodu(c.durum);
}

} // namespace dengevar::cli
