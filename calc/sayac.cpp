/*
 * Checks the reactive energy of one billing period and renders, stores and passes on the result.
 * Typed texts are parsed and validated into numbers, from which come ratios, tariff limits, billed
 * energies and, if hours are given, the capacitor power. Field errors travel as exceptions inside
 * the calculation and become a message at the public entry point, so callers look at which member
 * of the returned struct is filled. Text lines, notes and the transfer to the main window all work
 * from the finished figures and rely on which optionals the calculation left empty.
 */
#include "sayac.h"

#include "hata.h"
#include "sayi_metni.h"
#include "tesis_dosyasi.h"

#include <array>
#include <cmath>
#include <utility>

namespace dengevar {

namespace {

// A field that cannot be used; the message names it.
class GirdiHatasi : public Error
{
public:
    using Error::Error;
};

// True for an empty text and for one of spaces alone; a tab counts as content and goes on to the
// number parser.
bool bosMetin(const std::string &metin)
{
    return metin.find_first_not_of(' ') == std::string::npos;
}

// Blank text is tested before parsing so that it gets its own message rather than "not a number".
// Zero passes, since a register may stand still; callers that divide by the value use pozitifOku
// or test it themselves.
long double oku(const std::string &metin, const std::string &alan)
{
    if (bosMetin(metin))
        throw GirdiHatasi(alan + " boş olamaz.");
    long double deger;
    try {
        deger = parseNumber(metin);
    } catch (const ConversionError &) {
        throw GirdiHatasi(alan + " bir sayı değil: '" + metin + "'.");
    }
    if (deger < 0)
        throw GirdiHatasi(alan + " negatif olamaz.");
    return deger;
}

long double pozitifOku(const std::string &metin, const std::string &alan)
{
    const long double deger = oku(metin, alan);
    // Negative values were already refused in oku with their own message, so only zero is caught
    // here.
    if (deger <= 0)
        throw GirdiHatasi(alan + " sıfırdan büyük olmalı.");
    return deger;
}

// Figures are taken as the program writes them, at 15 significant digits: an
// index difference then equals the consumption typed directly, and a ratio
// that is the limit in decimal is the limit, not a hair above it.
long double onbesBasamak(long double deger)
{
    // Infinity or NaN must stop here: formatNumber would throw an error of its own that says
    // nothing about the readings.
    if (!std::isfinite(deger))
        throw GirdiHatasi("Değerler hesaplanamayacak kadar büyük.");
    return OnbesBasamak(deger);
}

// Indexes "0,1" and "0,3" with multiplier 1 leave a binary difference a trace off 0.2; the
// rounding makes it the same value that typing "0,2" gives. Equal indexes are accepted and mean
// zero consumption.
long double endekstenTuketim(const SayacEndeksi &endeks, const std::string &sayac,
                             long double carpan)
{
    const long double ilk = oku(endeks.Ilk, sayac + " ilk endeks");
    const long double son = oku(endeks.Son, sayac + " son endeks");
    // A meter that rolled over cannot be told from a mistyped index.
    if (son < ilk)
        throw GirdiHatasi(sayac + " son endeks ilk endeksten küçük olamaz (sayaç başa döndüyse " +
                          "tüketimi doğrudan girin).");
    return onbesBasamak((son - ilk) * carpan);
}

// Every figure must survive the trip to a double (JSON) as a finite number.
void sonluMu(long double deger)
{
    // A long double reaches much further than a double: "1E400" parses without error but turns
    // infinite in this cast.
    if (!std::isfinite(static_cast<double>(deger)))
        throw GirdiHatasi("Değerler hesaplanamayacak kadar büyük ya da aktif tüketim çok küçük.");
}

// Throws at the first field that fails, so the order of the reads decides which message the user
// sees when several are wrong.
SayacSonucu hesapla(const SayacGirdisi &g)
{
    SayacSonucu s;
    if (g.Giris == SayacGirisi::Tuketim) {
        s.Aktif = oku(g.Aktif, "Aktif tüketim");
        s.Enduktif = oku(g.Enduktif, "Endüktif tüketim");
        s.Kapasitif = oku(g.Kapasitif, "Kapasitif tüketim");
    } else {
        const long double carpan = pozitifOku(g.Carpan, "Çarpan");
        s.Aktif = endekstenTuketim(g.AktifEndeks, "Aktif", carpan);
        s.Enduktif = endekstenTuketim(g.EnduktifEndeks, "Endüktif", carpan);
        s.Kapasitif = endekstenTuketim(g.KapasitifEndeks, "Kapasitif", carpan);
    }
    const long double kva = pozitifOku(g.KuruluGucKva, "Kurulu güç (kVA)");
    std::optional<long double> saat;
    // Blank hours are allowed and leave the power figures empty, but a typed "0" is an error, as
    // the energy is divided by the hours.
    if (!bosMetin(g.Saat))
        saat = pozitifOku(g.Saat, "Çalışma saati");
    s.HedefCos = oku(g.HedefCos, "Hedef cos φ2");
    // The range is what HedefTanjanti needs: above 1 its square root would get a negative
    // argument, and at 0 it would divide by zero.
    if (s.HedefCos <= 0 || s.HedefCos > 1)
        throw GirdiHatasi("Hedef cos φ2 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı.");
    s.HedefCosMetni = g.HedefCos;
    // Must come before the ratios, tan φ1 and cos φ1, which all divide by the active energy or by
    // a root that is zero when both energies are.
    if (s.Aktif == 0)
        throw GirdiHatasi("Aktif tüketim sıfır olamaz: oranlar aktif enerjiye göredir.");

    // With 1000 kWh and 330 kVArh the ratio becomes exactly 33 after rounding, so it meets a limit
    // of 33 without exceeding it.
    s.EnduktifOran = onbesBasamak(s.Enduktif / s.Aktif * 100);
    s.KapasitifOran = onbesBasamak(s.Kapasitif / s.Aktif * 100);
    // The meters register the two directions apart; the power factor of the
    // period comes from the inductive energy alone.
    const long double tan1 = s.Enduktif / s.Aktif;
    // 800 kWh and 600 kVArh give 800 / 1000 = 0.8. The hypotenuse is found without squares that
    // could overflow on the way.
    s.Cos1 = s.Aktif / std::hypot(s.Aktif, s.Enduktif);
    const long double tan2 = HedefTanjanti(s.HedefCos);

    // Without limits, every optional set in the block below stays empty; oranSatiri and
    // SayacNotlari depend on that.
    const std::optional<ReaktifSinirlar> sinirlar = TarifeSinirlari(kva);
    s.TarifeDisi = !sinirlar;
    if (sinirlar) {
        const long double enduktifSinir = sinirlar->enduktif;
        const long double kapasitifSinir = sinirlar->kapasitif;
        s.EnduktifSinir = enduktifSinir;
        s.KapasitifSinir = kapasitifSinir;
        const SinirHukmu enduktif = SiniriUygula(s.EnduktifOran, s.Enduktif, enduktifSinir);
        const SinirHukmu kapasitif = SiniriUygula(s.KapasitifOran, s.Kapasitif, kapasitifSinir);
        s.EnduktifAsildi = enduktif.asildi;
        s.KapasitifAsildi = kapasitif.asildi;
        s.FaturalananEnduktif = enduktif.faturalanan;
        s.FaturalananKapasitif = kapasitif.faturalanan;
        s.EnduktifSinirCos = SinirCos(enduktifSinir);
        // A target of 0,95 has a tangent of about 32.87 %: it warns against a limit of 20 but not
        // against 33. A target near zero can make the tangent infinite, which onbesBasamak would
        // reject, so that case is answered directly.
        s.HedefUyarisi = std::isfinite(tan2) ? onbesBasamak(tan2 * 100) > enduktifSinir : true;
    }
    if (saat) {
        s.OrtalamaGuc = s.Aktif / *saat;
        // 8000 kWh in 160 h is 50 kW; with tan φ1 = 0.75 and a target of 0,99 (tan φ2 about
        // 0.1425) this needs about 30.4 kVAr. A target already met gives 0, never a negative
        // power.
        s.GerekliGuc = tan1 > tan2 ? *s.OrtalamaGuc * (tan1 - tan2) : 0;
    }

    for (const long double deger :
         {s.Aktif, s.Enduktif, s.Kapasitif, s.EnduktifOran, s.KapasitifOran, s.Cos1,
          s.OrtalamaGuc.value_or(0), s.GerekliGuc.value_or(0)})
        sonluMu(deger);
    return s;
}

// Only `sinir` is tested before all three optionals are dereferenced, so they must be filled or
// empty together, as hesapla leaves them.
std::string oranSatiri(const char *ad, long double tuketim, long double oran,
                       const std::optional<long double> &sinir, const std::optional<bool> &asildi,
                       const std::optional<long double> &fatura)
{
    std::string s = std::string(ad) + " tüketim: " + formatNumber(tuketim) + " kVArh, oran %" +
                    formatNumber(oran);
    if (!sinir)
        return s + " (tarife dışı)";
    return s + ", sınır %" + formatNumber(*sinir) + ": " + (*asildi ? "AŞILDI" : "aşılmadı") +
           ", faturalanan " + formatNumber(*fatura) + " kVArh";
}

// The section's text keys in file order, with the fields they hold.
template <typename Girdi> auto sayacMetinleri(Girdi &g)
{
    using Alan = decltype(&g.Aktif);
    // Being a template, it yields pointers to const texts for writing and to mutable ones for
    // reading. They point into `g` and must not outlive it. The size is fixed by hand: with fewer
    // entries than 13 the rest would be null pointers. SayacBolumunuOku repeats these keys in its
    // list of allowed ones, so both change together.
    return std::array<std::pair<const char *, Alan>, 13>{{
        {"aktif", &g.Aktif},
        {"enduktif", &g.Enduktif},
        {"kapasitif", &g.Kapasitif},
        {"aktif_ilk", &g.AktifEndeks.Ilk},
        {"aktif_son", &g.AktifEndeks.Son},
        {"enduktif_ilk", &g.EnduktifEndeks.Ilk},
        {"enduktif_son", &g.EnduktifEndeks.Son},
        {"kapasitif_ilk", &g.KapasitifEndeks.Ilk},
        {"kapasitif_son", &g.KapasitifEndeks.Son},
        {"carpan", &g.Carpan},
        {"kurulu_guc_kva", &g.KuruluGucKva},
        {"saat", &g.Saat},
        {"hedef_cos", &g.HedefCos},
    }};
}

} // namespace

// The two bounds fall on different sides: 9 kVA is still exempt, 49,9 gets 33 % and 20 %, and 50
// already gets 20 % and 15 %.
std::optional<ReaktifSinirlar> TarifeSinirlari(long double kuruluGucKva)
{
    if (kuruluGucKva <= TarifeDisiGucSiniri)
        return std::nullopt;
    if (kuruluGucKva >= BuyukAboneSiniri)
        return ReaktifSinirlar{BuyukEnduktifSinir, BuyukKapasitifSinir};
    return ReaktifSinirlar{KucukEnduktifSinir, KucukKapasitifSinir};
}

// Rounds by writing the value as text and reading it back, so the result is the very value a user
// would get by typing that text.
long double OnbesBasamak(long double deger)
{
    return parseNumber(formatNumber(deger));
}

SayacHesabi SayacDegerleriniHesapla(const SayacGirdisi &girdi)
{
    SayacHesabi hesap;
    try {
        // Assigned only once hesapla has returned, so a failure leaves `sonuc` empty and never
        // half filled.
        hesap.sonuc = hesapla(girdi);
    } catch (const Error &e) {
        hesap.hata = e.what();
    }
    return hesap;
}

std::vector<std::string> SayacNotlari(const SayacSonucu &sonuc)
{
    std::vector<std::string> notlar;
    if (sonuc.TarifeDisi)
        notlar.push_back("Reaktif tarife uygulanmaz: kurulu güç 9 kVA ya da altında, bağlantı gücü "
                         "9 kW'ı geçmez.");
    // The warning is empty for an exempt plant, which counts as no warning; figures from hesapla
    // therefore never carry both notes.
    if (sonuc.HedefUyarisi.value_or(false))
        notlar.push_back("Hedef cos φ2 endüktif sınırı aşıyor: bu hedefle dönem yine faturalanır.");
    return notlar;
}

std::vector<std::string> SayacSatirlari(const SayacSonucu &s, const std::string &saatYok)
{
    std::vector<std::string> satirlar;
    satirlar.push_back("Aktif tüketim: " + formatNumber(s.Aktif) + " kWh");
    satirlar.push_back(oranSatiri("Endüktif", s.Enduktif, s.EnduktifOran, s.EnduktifSinir,
                                  s.EnduktifAsildi, s.FaturalananEnduktif));
    satirlar.push_back(oranSatiri("Kapasitif", s.Kapasitif, s.KapasitifOran, s.KapasitifSinir,
                                  s.KapasitifAsildi, s.FaturalananKapasitif));
    satirlar.push_back("Dönemin güç katsayısı cos φ1: " + formatNumber(s.Cos1));
    if (s.EnduktifSinirCos)
        satirlar.push_back("Endüktif sınırın güç katsayısı: " + formatNumber(*s.EnduktifSinirCos));
    satirlar.push_back("Hedef cos φ2: " + s.HedefCosMetni);
    if (s.OrtalamaGuc) {
        satirlar.push_back("Ortalama aktif güç: " + formatNumber(*s.OrtalamaGuc) + " kW");
        satirlar.push_back("Gerekli kondansatör gücü: " + formatNumber(s.GerekliGuc.value_or(0)) +
                           " kVAr");
    } else {
        // One line takes the place of two here, so the number of lines varies with the input.
        satirlar.push_back(saatYok);
    }
    for (const std::string &not_ : SayacNotlari(s))
        satirlar.push_back("Not: " + not_);
    return satirlar;
}

std::vector<std::string> SayacGirdiSatirlari(const SayacGirdisi &g)
{
    // Only a truly empty text becomes a dash; spaces are printed as typed. Nothing is parsed, so
    // half-typed readings can be listed too.
    const auto bosIse = [](const std::string &metin) { return metin.empty() ? "-" : metin; };
    std::vector<std::string> satirlar;
    if (g.Giris == SayacGirisi::Tuketim) {
        satirlar.push_back("Okuma: tüketimler");
        satirlar.push_back("Aktif tüketim (kWh): " + bosIse(g.Aktif));
        satirlar.push_back("Endüktif tüketim (kVArh): " + bosIse(g.Enduktif));
        satirlar.push_back("Kapasitif tüketim (kVArh): " + bosIse(g.Kapasitif));
    } else {
        satirlar.push_back("Okuma: sayaç endeksleri, tüketim = (son - ilk) x çarpan");
        const auto endeks = [&](const char *ad, const SayacEndeksi &e) {
            satirlar.push_back(std::string(ad) + " endeks: ilk " + bosIse(e.Ilk) + ", son " +
                               bosIse(e.Son));
        };
        endeks("Aktif", g.AktifEndeks);
        endeks("Endüktif", g.EnduktifEndeks);
        endeks("Kapasitif", g.KapasitifEndeks);
        satirlar.push_back("Çarpan: " + bosIse(g.Carpan));
    }
    satirlar.push_back("Kurulu güç (kVA): " + bosIse(g.KuruluGucKva));
    satirlar.push_back("Çalışma saati (h): " +
                       (g.Saat.empty() ? std::string("verilmedi") : g.Saat));
    return satirlar;
}

nlohmann::ordered_json SayacBolumu(const SayacGirdisi &girdi)
{
    // The comparison includes the defaults "1" and "0,99" and the reading mode, so switching to
    // indexes alone is enough to produce a section.
    if (girdi == SayacGirdisi{})
        return nullptr;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["giris"] = girdi.Giris == SayacGirisi::Endeks ? "endeks" : "tuketim";
    for (const auto &[anahtar, alan] : sayacMetinleri(girdi))
        j[anahtar] = *alan;
    return j;
}

SayacBolumuSonucu SayacBolumunuOku(const nlohmann::ordered_json &bolum)
{
    SayacBolumuSonucu sonuc;
    try {
        // The keys are checked as a set before any value is read.
        BolumAnahtarlariniDenetle(bolum, SayacBolumuAdi,
                                  {"giris", "aktif", "enduktif", "kapasitif", "aktif_ilk",
                                   "aktif_son", "enduktif_ilk", "enduktif_son", "kapasitif_ilk",
                                   "kapasitif_son", "carpan", "kurulu_guc_kva", "saat",
                                   "hedef_cos"});
        SayacGirdisi g;
        const std::string giris =
            BolumMetni(bolum, SayacBolumuAdi, "giris", MetinSuzgeci::Herhangi);
        if (giris != "tuketim" && giris != "endeks")
            throw BolumHatasi("\"sayac\" bölümündeki \"giris\" \"tuketim\" veya \"endeks\" olmalı");
        g.Giris = giris == "endeks" ? SayacGirisi::Endeks : SayacGirisi::Tuketim;
        for (const auto &[anahtar, alan] : sayacMetinleri(g))
            *alan = BolumMetni(bolum, SayacBolumuAdi, anahtar, MetinSuzgeci::Ondalik);
        // The readings are built in a local and handed over only after every key was read, so an
        // error never leaves partial input behind.
        sonuc.girdi = std::move(g);
    } catch (const BolumHatasi &h) {
        sonuc.hata = h.what();
    }
    return sonuc;
}

// With 1000 kWh and 331 kVArh the ratio 33.1 exceeds 33, and all 331 kVArh are billed, not just
// the 1 above the limit.
SinirHukmu SiniriUygula(const std::optional<long double> &oranYuzde, long double reaktif,
                        long double sinirYuzde)
{
    SinirHukmu h;
    h.asildi = oranYuzde ? *oranYuzde > sinirYuzde : reaktif > 0;
    h.faturalanan = h.asildi ? reaktif : 0;
    return h;
}

// The limit is the tangent of the angle: 20 % gives about 0.9806 and 33 % about 0.9496.
long double SinirCos(long double sinirYuzde)
{
    const long double oran = sinirYuzde / 100;
    return 1 / std::sqrt(1 + oran * oran);
}

std::string dortOndalik(long double cos)
{
    const long long onbinde = std::llround(cos * 10000);
    std::string kesir = std::to_string(onbinde % 10000);
    // Restores zeros lost in the integer: 0.05 becomes 500, then "0500", and the result is
    // "0,0500". `cos` must not be negative, because a minus sign would count as a digit in this
    // padding.
    kesir.insert(0, 4 - kesir.size(), '0');
    return std::to_string(onbinde / 10000) + "," + kesir;
}

// Works on a copy of the present plant, so fields not set here keep their values. Without hours it
// returns that copy unchanged and unchecked, with one blocking reason. An average of 12.3456 kW is
// passed on as "12346" W.
SayacAktarimi AnaPencereyeAktarim(const SayacSonucu &sonuc, const TTesisBilgileri &mevcut)
{
    SayacAktarimi a;
    a.tesis = mevcut;
    if (!sonuc.OrtalamaGuc) {
        a.engeller.push_back("Kurulu güç ortalama güçten bulunur: önce çalışma saatini girin.");
        return a;
    }
    // To the nearest watt, half a watt up: the difference is far below what
    // the sizing can tell apart, and neither way is on the safe side.
    a.tesis.KuruluGuc = formatNumber(std::round(*sonuc.OrtalamaGuc * 1000));
    a.tesis.TalepYuzdesi = "100";
    a.tesis.Cos1 = dortOndalik(sonuc.Cos1);
    a.tesis.Cos2 = sonuc.HedefCosMetni;
    // Runs after all four fields are set, so the check judges the plant exactly as it would be
    // written. Its messages and its error both go into `engeller`, and any one of them makes
    // yazilabilir() false.
    a.denetim = TesisBilgileriniDenetle(a.tesis);
    a.engeller = a.denetim.mesajlar;
    if (a.denetim.hata)
        a.engeller.push_back(*a.denetim.hata);
    return a;
}

} // namespace dengevar
