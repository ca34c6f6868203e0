/*
 * Checks a capacitor bank for resonance with the supply and writes the finding as text or JSON.
 * RezonansKomutu parses the options, fills a RezonansGirdisi and calls RezonansHesapla; a value
 * that is no number goes into the result's hata instead, so refusals and computed results leave
 * through the same writers. RezonansDuzYaz and RezonansJson show one result in full, while
 * RezonansOzeti condenses a list with one result per relay.
 */
#include "rezonans_komutu.h"

#include "secenekler.h"

#include "hata.h"
#include "sayi_metni.h"

#include <map>
#include <optional>
#include <ostream>
#include <string_view>

namespace dengevar::cli {

namespace {

std::string rezonansKullanimi()
{
    return "Kullanım:\n"
           "  dengevar-hesap rezonans --kademeler \"10;20;20;40\" [--sabit KVAR]\n"
           "                 (--trafo-gucu KVA [--uk YUZDE] | --sk-kva KVA)\n"
           "                 [--harmonik-yuk-kva KVA] [--json]\n"
           "\n"
           "Kondansatör bataryasının kademe kademe devreye girişinde şebekeyle\n"
           "rezonans mertebesini 5., 7., 11. ve 13. harmoniklerin ±%10 bantlarıyla\n"
           "karşılaştırır ve ayarlı (reaktörlü) kademeleri boyutlandırır (400 V, 50 Hz).\n"
           "Sayılar ondalık virgülle yazılır; kademeler \";\" ile ayrılır, devreye giriş\n"
           "sırasıyla. u_k verilmezse 630 kVA'ya kadar %4, üstünde %6 alınır.\n"
           "Çıkış kodu: 0 tamam, 1 reddedilen veri, 2 kullanım hatası.\n";
}

// The JSON number type is double, so the extra precision of the long double results is dropped
// here, at output only.
double j(long double x)
{
    return static_cast<double>(x);
}

// Width of a text in characters, not bytes: the table holds Turkish letters.
std::size_t genislik(std::string_view s)
{
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Aşama" counts 5
    // although it takes 6 bytes.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// A text as wide as its column or wider still gets one space, so cells do not run together. Width
// 11 pads "Q (kVAr)" with 3 spaces; width 0, used for last columns, adds a single space that satir
// strips again.
std::string hizala(const std::string &s, std::size_t w)
{
    const std::size_t g = genislik(s);
    return g >= w ? s + " " : s + std::string(w - g, ' ');
}

std::string satir(const std::vector<std::pair<std::string, std::size_t>> &hucreler)
{
    std::string s;
    for (const auto &[metin, w] : hucreler)
        s += hizala(metin, w);
    // Also removes the padding of earlier cells when the last one is empty, as for a stage without
    // risk.
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s + "\n";
}

// A number of an option, or the reason it is none, naming the field.
struct Okunan
{
    std::optional<long double> deger;
    std::string hata;
};

// Only ConversionError becomes a message; another exception passes through to the caller. alan is
// put in front so the user sees which value was at fault.
Okunan sayiOku(const std::string &metin, const std::string &alan)
{
    try {
        return {parseNumber(metin), {}};
    } catch (const ConversionError &) {
        return {std::nullopt, alan + " sayı olmalı: '" + metin + "'"};
    }
}

bool bosluk(std::string_view s)
{
    return s.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

nlohmann::ordered_json RezonansJson(const RezonansSonucu &s)
{
    nlohmann::ordered_json o;
    // The refused form has the same keys in the same order, with null or empty arrays, so a reader
    // needs no second layout. hata is read unchecked and must be set whenever tamam() is false.
    if (!s.tamam()) {
        o["sk_kva"] = nullptr;
        o["kademeler"] = nlohmann::ordered_json::array();
        o["harmonik_oran_yuzde"] = nullptr;
        o["oneri"] = nullptr;
        o["ayarli"] = nlohmann::ordered_json::array();
        o["hata"] = *s.hata;
        return o;
    }
    o["sk_kva"] = j(s.skKva);
    o["kademeler"] = nlohmann::ordered_json::array();
    for (const RezonansKademesi &k : s.kademeler) {
        nlohmann::ordered_json a;
        a["q_kvar"] = j(k.qKvar);
        a["h"] = j(k.h);
        a["f_hz"] = j(k.fHz);
        a["yakin_harmonik"] =
            k.yakinHarmonik ? nlohmann::ordered_json(*k.yakinHarmonik) : nlohmann::ordered_json();
        o["kademeler"].push_back(std::move(a));
    }
    o["harmonik_oran_yuzde"] = s.harmonikOranYuzde ? nlohmann::ordered_json(j(*s.harmonikOranYuzde))
                                                   : nlohmann::ordered_json();
    o["oneri"] = std::string(oneriAdi(s.oneri));
    o["ayarli"] = nlohmann::ordered_json::array();
    for (const AyarliSecenek &a : s.ayarli) {
        nlohmann::ordered_json b;
        b["p_yuzde"] = j(a.pYuzde);
        b["f_t_hz"] = j(a.ftHz);
        b["u_c_v"] = j(a.ucV);
        b["u_anma_v"] = j(a.uAnmaV);
        // The entries carry no step number, so their order in the array is what ties them to the
        // steps; RezonansDuzYaz numbers the same list from 1.
        b["kademeler"] = nlohmann::ordered_json::array();
        for (const AyarliKademeDegeri &d : a.kademeler) {
            nlohmann::ordered_json k;
            k["q_anma_kvar"] = j(d.qAnmaKvar);
            k["l_mh"] = j(d.lMh);
            k["i_a"] = j(d.iA);
            b["kademeler"].push_back(std::move(k));
        }
        o["ayarli"].push_back(std::move(b));
    }
    o["hata"] = nullptr;
    return o;
}

std::string RezonansDuzYaz(const RezonansSonucu &s)
{
    if (!s.tamam())
        return "Hata: " + *s.hata + "\n";
    std::string t = "Harmonik rezonans denetimi (400 V, 50 Hz)\n";
    t += "Kısa devre gücü S_k: " + yuvarlakMetin(s.skKva, 1) + " kVA";
    if (s.ukYuzde)
        t += " (u_k %" + formatNumber(*s.ukYuzde) + ")";
    t += "\n";
    t += "Harmonik yük oranı: " +
         (s.harmonikOranYuzde ? "%" + yuvarlakMetin(*s.harmonikOranYuzde, 1) : std::string("-")) +
         "\n\n";

    t += satir({{"Aşama", 11}, {"Q (kVAr)", 11}, {"h", 8}, {"f (Hz)", 9}, {"Durum", 0}});
    // kademe 0 is the stage with the fixed capacitor alone, so it gets a label and the switched
    // steps keep their own numbers.
    for (const RezonansKademesi &k : s.kademeler) {
        const std::string durum =
            k.yakinHarmonik ? std::to_string(*k.yakinHarmonik) + ". harmonik bandında: RİSK" : "";
        t += satir({{k.kademe == 0 ? "0 (sabit)" : std::to_string(k.kademe), 11},
                    {yuvarlakMetin(k.qKvar, 2), 11},
                    {yuvarlakMetin(k.h, 2), 8},
                    {yuvarlakMetin(k.fHz, 1), 9},
                    {durum, 0}});
    }
    t += "\nÖneri: " + std::string(oneriMetni(s.oneri)) + "\n";

    t += "\nAyarlı kademeler:\n";
    for (const AyarliSecenek &a : s.ayarli) {
        t += "p = %" + formatNumber(a.pYuzde) + ": f_t = " + yuvarlakMetin(a.ftHz, 1) +
             " Hz, U_C = " + yuvarlakMetin(a.ucV, 1) + " V, kondansatör anma gerilimi " +
             formatNumber(a.uAnmaV) + " V\n";
        t += satir({{"  Kademe", 10},
                    {"Q (kVAr)", 10},
                    {"Q_anma (kVAr)", 15},
                    {"L (mH)", 10},
                    {"I (A)", 0}});
        for (std::size_t i = 0; i < a.kademeler.size(); ++i) {
            const AyarliKademeDegeri &d = a.kademeler[i];
            t += satir({{"  " + std::to_string(i + 1), 10},
                        {yuvarlakMetin(d.qKvar, 2), 10},
                        {yuvarlakMetin(d.qAnmaKvar, 2), 15},
                        {yuvarlakMetin(d.lMh, 3), 10},
                        {yuvarlakMetin(d.iA, 1), 0}});
        }
    }
    return t;
}

std::string RezonansOzeti(const std::vector<RoleRezonansi> &roleler)
{
    std::string t = "Harmonik rezonans denetimi (400 V, 50 Hz)";
    // Skips refused results to reach the first computed one. If no relay has one, the heading
    // stays without the supply part.
    for (const RoleRezonansi &r : roleler) {
        // One supply for every relay: the first computed check tells it.
        if (!r.sonuc.tamam())
            continue;
        t += ": S_k " + yuvarlakMetin(r.sonuc.skKva, 1) + " kVA";
        if (r.sonuc.ukYuzde)
            t += " (u_k %" + formatNumber(*r.sonuc.ukYuzde) + ")";
        if (r.sonuc.harmonikOranYuzde)
            t += ", harmonik yük oranı %" + yuvarlakMetin(*r.sonuc.harmonikOranYuzde, 1);
        break;
    }
    t += "\n";
    if (roleler.empty())
        t += "Uygun röle yok: her röle 100 KVAR'dan büyük bir kademe içeriyor.\n";
    for (const RoleRezonansi &r : roleler) {
        t += std::to_string(r.role) + " kademeli röle: ";
        const RezonansSonucu &s = r.sonuc;
        if (!s.tamam()) {
            t += "denetlenemedi: " + *s.hata + "\n";
            continue;
        }
        // Needs at least one stage in a computed result. The two values are those of the first and
        // the last stage, not a searched minimum and maximum.
        t += "h " + yuvarlakMetin(s.kademeler.front().h, 2) + " … " +
             yuvarlakMetin(s.kademeler.back().h, 2) + " (" + std::to_string(s.kademeler.size()) +
             " aşama), ";
        // Collects the stages near a harmonic, for example "sabit (11. harmonik), 2 (5.
        // harmonik)"; left empty, it selects the wording for no risk.
        std::string riskli;
        for (const RezonansKademesi &k : s.kademeler)
            if (k.yakinHarmonik)
                riskli += std::string(riskli.empty() ? "" : ", ") +
                          (k.kademe == 0 ? "sabit" : std::to_string(k.kademe)) + " (" +
                          std::to_string(*k.yakinHarmonik) + ". harmonik)";
        t += riskli.empty() ? "riskli aşama yok" : "riskli aşamalar: " + riskli;
        t += "\n  Öneri: " + std::string(oneriMetni(s.oneri)) + "\n";
    }
    return t;
}

int RezonansKomutu(const std::vector<std::string> &argumanlar, std::ostream &cikti,
                   std::ostream &hataCikti)
{
    const auto kullanimHatasi = [&hataCikti](const std::string &mesaj) {
        hataCikti << "dengevar-hesap rezonans: " << mesaj << "\n\n" << rezonansKullanimi();
        return 2;
    };
    // Does two jobs: the keys tell the parser which options take a value, and the texts name the
    // field in messages. oku looks its option up with at(), which throws for a key that is not
    // listed here.
    const std::map<std::string, std::string> alanlar = {
        {"--kademeler", "Kademeler"},        {"--sabit", "Sabit kondansatör gücü"},
        {"--trafo-gucu", "Trafo gücü"},      {"--uk", "Kısa devre gerilimi u_k"},
        {"--sk-kva", "Kısa devre gücü S_k"}, {"--harmonik-yuk-kva", "Harmonik yük gücü G_h"},
    };

    const Secenekler okunan = SecenekleriOku(
        argumanlar, [&alanlar](const std::string &ad) { return alanlar.count(ad) > 0; },
        {"--json"});
    if (okunan.bitiren) {
        cikti << rezonansKullanimi();
        return 0;
    }
    if (okunan.hata)
        return kullanimHatasi(*okunan.hata);
    std::map<std::string, std::string> degerler = okunan.degerler;
    const bool json = okunan.bayraklar.count("--json") > 0;
    if (!degerler.count("--kademeler"))
        return kullanimHatasi("--kademeler eksik");
    // Exactly one supply has to be given. Missing or clashing options are usage errors (2), while
    // a value that cannot be read is refused data (1).
    const bool trafo = degerler.count("--trafo-gucu") > 0;
    const bool sk = degerler.count("--sk-kva") > 0;
    if (!trafo && !sk)
        return kullanimHatasi("şebeke beslemesi gerekli: --trafo-gucu (trafolu tesis) veya "
                              "--sk-kva (trafosuz tesis)");
    if (trafo && sk)
        return kullanimHatasi("--trafo-gucu veya --sk-kva seçeneklerinden yalnız biri verilmeli");
    if (degerler.count("--uk") && !trafo)
        return kullanimHatasi("--uk yalnız --trafo-gucu ile birlikte kullanılır");

    // Every value is read before anything is computed; the first fault is reported.
    RezonansGirdisi girdi;
    std::optional<std::string> hata;
    // Does nothing once hata is set, so the first fault is kept, and leaves hedef as it was when
    // the option is absent. The order of the calls below decides which fault is told: with --uk
    // and --sabit both bad, it is --uk.
    const auto oku = [&](const char *secenek, std::optional<long double> &hedef) {
        const auto it = degerler.find(secenek);
        if (it == degerler.end() || hata)
            return;
        Okunan o = sayiOku(it->second, alanlar.at(secenek) + " (" + secenek + ")");
        if (o.deger)
            hedef = o.deger;
        else
            hata = o.hata;
    };
    std::optional<long double> sabit;
    oku("--trafo-gucu", girdi.trafoGucuKva);
    oku("--uk", girdi.ukYuzde);
    oku("--sk-kva", girdi.skKva);
    oku("--sabit", sabit);
    girdi.sabitKvar = sabit.value_or(0);
    const std::string &kademeler = degerler["--kademeler"];
    // A blank list stays empty and is left for RezonansHesapla to judge, instead of being reported
    // as a first step that is no number.
    if (!hata && !bosluk(kademeler)) {
        std::size_t bas = 0;
        for (std::size_t n = 1;; ++n) {
            // For "10;20;40" the parts start at 0, 3 and 6. At the last part ayrac is npos, so the
            // length is larger than the text and substr stops at its end. A trailing ";" yields
            // one more, empty part, which is read as a step too.
            const std::size_t ayrac = kademeler.find(';', bas);
            const std::string parca = kademeler.substr(bas, ayrac - bas);
            Okunan o = sayiOku(parca, std::to_string(n) + ". kademe (--kademeler)");
            if (!o.deger) {
                hata = o.hata;
                break;
            }
            girdi.kademelerKvar.push_back(*o.deger);
            if (ayrac == std::string::npos)
                break;
            bas = ayrac + 1;
        }
    }
    oku("--harmonik-yuk-kva", girdi.harmonikYukKva);

    RezonansSonucu sonuc;
    // Half-read input does not reach the computation; the fault travels in the result, so the
    // output and exit code below need no case of their own.
    if (hata)
        sonuc.hata = hata;
    else
        sonuc = RezonansHesapla(girdi);

    // JSON goes to cikti even for a refusal, and nothing is then written to hataCikti. In text
    // mode a refusal goes to hataCikti and cikti stays empty.
    if (json)
        // a text typed into an option may be no UTF-8; the output stays valid JSON
        cikti << RezonansJson(sonuc).dump(-1, ' ', false,
                                          nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
    else if (sonuc.tamam())
        cikti << RezonansDuzYaz(sonuc);
    else
        hataCikti << RezonansDuzYaz(sonuc);
    cikti.flush();
    return sonuc.tamam() ? 0 : 1;
}

} // namespace dengevar::cli
