/*
 * Runs the load profile command: sorts the arguments, checks their combinations, reads the meter
 * data and writes it as text or as one JSON object. ProfilKomutu takes one of two routes. With
 * --dosya it hands over to tesisProfili, which takes source, settings and bank from a saved plant
 * file; otherwise the settings come from the options and ProfilBataryasi handles the bank part.
 * Both routes build the object with ProfilJson and pass a pointer to it on for the bank, null when
 * text is wanted.
 */
#include "profil_komutu.h"

#include "profil_batarya.h"
#include "secenekler.h"

#include "hata.h"
#include "onizleme.h"
#include "profil_isi.h"
#include "sayi_metni.h"
#include "tesis.h"
#include "tesis_dosyasi.h"

#include <cmath>
#include <filesystem>
#include <ostream>

namespace dengevar::cli {

namespace {

using Json = nlohmann::ordered_json;
using namespace dengevar::profil;

// Options that take a value. ProfilKomutu joins this set with ProfilBataryaDegerli() to know which
// option takes the argument after it; the value of an option missing from both would be taken for
// a file name.
const std::set<std::string> &profilDegerli()
{
    static const std::set<std::string> adlar = {
        "--aktif-dosya", "--enduktif-dosya", "--kapasitif-dosya", "--aktif",
        "--enduktif",    "--kapasitif",      "--zaman",           "--tarih",
        "--saat",        "--carpan",         "--sayfa",           "--kurulu-guc-kva",
        "--dosya",       "--ondalik",        "--tarih-sirasi"};
    return adlar;
}

const std::set<std::string> &profilBayraklari()
{
    static const std::set<std::string> adlar = {"--endeks", "--tuketim", "--guc",
                                                "--baslangic-zamani", "--json"};
    return adlar;
}

// Goes to the output stream when parsing ends the run early, and to the error stream after the
// message of a usage error. Its last line promises the exit codes that ProfilKomutu returns, so
// the two must change together.
std::string kullanim()
{
    return "Kullanım:\n"
           "  dengevar-hesap profil DOSYA [SEÇENEKLER]\n"
           "  dengevar-hesap profil --aktif-dosya F --enduktif-dosya F --kapasitif-dosya F\n"
           "                        [SEÇENEKLER]\n"
           "  dengevar-hesap profil --dosya TESIS [--fiyat-listesi F] [--json]\n"
           "  (ya da: dengevar-hesap --dosya TESIS profil [--fiyat-listesi F] [--json])\n"
           "Seçenekler: [--aktif SUTUN] [--enduktif SUTUN] [--kapasitif SUTUN]\n"
           "            [--zaman SUTUN | --tarih SUTUN --saat SUTUN]\n"
           "            [--endeks | --tuketim | --guc] [--carpan N] [--baslangic-zamani]\n"
           "            [--sayfa AD] [--ondalik virgul|nokta] [--tarih-sirasi gun-ay|ay-gun]\n"
           "            [--kurulu-guc-kva K] [--json]\n"
           "Batarya: [--hedef-cos X] [--sabit KVAR] [--role N --sema K --birim KVAR]\n"
           "         [--oner [--pay ORAN]]\n"
           "Reaktör: [--reaktor-sabit KVAR] [--reaktor-kademe KVAR [--reaktor-adet 1|2]]\n"
           "         (--role ile) [--reaktor-oner] (--role ya da --oner ile)\n"
           "Para: [--reaktif-birim-fiyat TL [--fiyat-listesi F]] (--role ya da --oner ile)\n"
           "\n"
           "Sayacın yük profilini (CSV, .xlsx, .xls ya da HTML tablosu) okur; aralıkları,\n"
           "boşlukları ve her takvim ayının aktif, endüktif ve kapasitif enerjisini yazar.\n"
           "Sütunlar başlıklarından bulunur; SUTUN başlık metni ya da 1'den başlayan sütun\n"
           "numarasıdır. Zamanlar aralık sonudur (--baslangic-zamani: başlangıcıdır).\n"
           "--carpan endekslere uygulanır; verilmezse dosyanın çarpan sütunu, o da yoksa 1.\n"
           "Ondalık ayırıcı ve eğik çizgili tarihlerin sırası dosyadan anlaşılır; anlaşılmazsa\n"
           "--ondalik ve --tarih-sirasi seçer.\n"
           "--kurulu-guc-kva sayaç kuralının sınırlarını ekler. Sayılar ondalık virgülle\n"
           "yazılır (0,99).\n"
           "--dosya kaydedilmiş bir tesis dosyasının yük profili bölümünü, Yük Profili\n"
           "penceresinin gösterdiği gibi hesaplar: kaynak dosya tesis dosyasına göre bulunur,\n"
           "batarya bölümde yoksa tesisin hesabındaki 5 kademeli rölenin bataryası denenir,\n"
           "kurulu güç varsa en küçük uygun batarya aranır; birim fiyat varsa para eklenir\n"
           "(--fiyat-listesi panoları fiyatlar; verilmezse maliyet eksik yazılır).\n"
           "--reaktor-sabit ve --reaktor-kademe bataryanın yanına bir şönt reaktör koyar\n"
           "(sabit kısım hep devrede, kademeler röleyle); --reaktor-oner verilen ya da\n"
           "önerilen bataryanın yanına kapasitif sınırı tutan en küçük sabit reaktörü,\n"
           "tek ve iki eşit kademeyi (0,5 kVAr adımla, 100 kVAr'a kadar) arar.\n"
           "Çıkış kodu: 0 okundu, 1 reddedilen dosya ya da değer, 2 kullanım hatası.\n";
}

// NaN and infinity have no JSON form, so they become null like an absent value. A plain double
// converts to the optional, which lets AyJson pass energies as well as ratios.
Json sayi(const std::optional<double> &d)
{
    if (!d || !std::isfinite(*d))
        return nullptr;
    return *d;
}

// Keeps a missing verdict apart from false: null means there was none to give.
Json evetHayir(const std::optional<bool> &b)
{
    if (!b)
        return nullptr;
    return *b;
}

// An empty text stands for a value that does not apply, such as zamanSutunu when the time came
// from a date and a clock column.
Json metinYaNull(const std::string &s)
{
    if (s.empty())
        return nullptr;
    return s;
}

std::string zamanYazisi(Dakika t)
{
    return ZamanGosterimi(t);
}

const char *turYazisi(DegerTuru tur)
{
    switch (tur) {
    case DegerTuru::Endeks:
        return "endeks";
    case DegerTuru::Guc:
        return "ortalama güç";
    default:
        return "tüketim";
    }
}

// Gives text such as "endüktif 120 kVArh (%15, sınır %20: aşılmadı)". The limit part appears only
// when sinir is set, and asildi is then read unchecked, so a limit must come with its verdict.
std::string oranYazisi(const char *ad, double enerji, const std::optional<double> &oran,
                       const std::optional<double> &sinir, const std::optional<bool> &asildi)
{
    std::string s = std::string(ad) + " " + formatNumber(enerji) + " kVArh (" +
                    (oran ? "%" + formatNumber(*oran) : std::string("oran yok"));
    if (sinir)
        s += ", sınır %" + formatNumber(*sinir) + ": " + (*asildi ? "AŞILDI" : "aşılmadı");
    return s + ")";
}

// `profil --dosya TESIS`: the plant file's profile section as the profile
// window shows it once opened.
int tesisProfili(const std::string &yol, const std::string *listeYolu, bool json,
                 std::ostream &cikti, std::ostream &hataCikti)
{
    // Writes a refusal to the error stream and, in JSON mode, also as an object with the usual
    // keys. The empty ProfilOkumasi has no intervals, so ProfilJson takes its refused branch and
    // copies mesaj into hata. Flushing here covers the early returns.
    const auto reddet = [&](const std::string &mesaj) {
        hataCikti << "dengevar-hesap profil: " << mesaj << '\n';
        if (json) {
            ProfilOkumasi bos;
            bos.hata = mesaj;
            cikti << ProfilJson(bos, {}, {}).dump(-1, ' ', false, Json::error_handler_t::replace)
                  << '\n';
        }
        cikti.flush();
        return 1;
    };
    const TesisDosyasiSonucu tesis = TesisDosyasiniOku(yol);
    if (!tesis.dosya)
        return reddet(tesis.hata);
    const Json *b = tesis.dosya->bolum(ProfilBolumuAdi);
    // The plant file's reader has refused a damaged section already.
    const std::optional<ProfilBolumu> okunan = b ? ProfilBolumunuOku(*b).bolum : std::nullopt;
    if (!okunan)
        return reddet("\"" + yol + "\" tesis dosyasında yük profili yok.");
    // Declared outside the if because istek.fiyatlar points at it further down; it must live until
    // ProfilIsiniYaz returns.
    FiyatListesi liste;
    if (listeYolu) {
        FiyatListesiOkumasi l = FiyatListesiDosyasiniOku(*listeYolu);
        if (!l.tamam())
            return reddet(l.hata);
        liste = std::move(l.liste);
    }
    // A section that keeps no bank follows the plant's own run, as the window does.
    const TesisCalismasi calisma = TesisiHesapla(tesis.dosya->tesis);
    // The result is passed on only when the run finished and has one. A failed plant run gives
    // nullptr and is no refusal, so the profile is still read and shown.
    const ProfilBolumu bolum = AnaBataryaIle(
        *okunan, calisma.durum == Durum::Tamam && calisma.sonuc ? &*calisma.sonuc : nullptr);
    // Source files are found relative to the plant file, not to the working directory: for
    // veri/tesis the base is the full path of veri. The error_code form does not throw on a failed
    // lookup, and the base is then an empty string.
    std::error_code hata;
    const std::filesystem::path tam = std::filesystem::absolute(yol, hata);
    const ProfilOkunan profil =
        ProfiliOku(bolum.kaynak, bolum.ayarlar, hata ? std::string() : tam.parent_path().string());
    if (!profil.tamam())
        return reddet(profil.mesaj().empty() ? "\"" + yol + "\" tesis dosyasında yük profili yok."
                                             : profil.mesaj());
    const ProfilDegerleri degerler = ProfilDegerleriniOku(bolum.batarya, bolum.reaktifBirimFiyat);
    const std::vector<AyOzeti> aylar = ProfilAylari(profil, degerler);
    const std::vector<std::string> uyarilar = ProfilUyarilari(*profil.okuma, degerler);
    // The object is written only at the end, after ProfilIsiniYaz has had the pointer to it. In
    // text mode the summary goes out at once, so it stands before the bank part.
    Json j = ProfilJson(*profil.okuma, aylar, uyarilar);
    if (!json)
        cikti << ProfilDuzYaz(*profil.okuma, aylar, uyarilar);
    ProfilIsiCiktisi istek;
    istek.deneme = true;
    istek.oner = true;
    // An empty list when none is given: the window prices with the kept one.
    istek.fiyatlar = &liste;
    ProfilIsiniYaz(profil, degerler, istek, json ? &j : nullptr, cikti);
    // The values the window would mark: the rest is written all the same.
    std::vector<std::string> mesajlar = degerler.hatalar;
    // The order matters: general messages come first, then power, bank, unit price and reactor.
    // All of them go to the error stream, but only the first becomes hata in the JSON. With a bad
    // bank and a bad unit price, two lines are written and hata holds the bank's.
    for (const std::string *m :
         {&degerler.kuruluGucHatasi, &degerler.bataryaHatasi, &degerler.birimFiyatHatasi,
          &degerler.reaktorHatasi})
        if (!m->empty())
            mesajlar.push_back(*m);
    for (const std::string &m : mesajlar)
        hataCikti << "dengevar-hesap profil: " << m << '\n';
    if (json) {
        // Replaces the null left by ProfilJson; the computed values stay beside it, though the
        // exit code is 1.
        if (!mesajlar.empty())
            j["hata"] = mesajlar.front();
        cikti << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }
    cikti.flush();
    return mesajlar.empty() ? 0 : 1;
}

} // namespace

Json SayiYaNull(const std::optional<double> &d)
{
    return sayi(d);
}

// ordered_json writes keys in the order of their first assignment, so moving a line here changes
// the output.
Json AyJson(const AyOzeti &a)
{
    Json m;
    m["ay"] = a.aralik.metin();
    m["tam"] = a.tam;
    m["aktif_kwh"] = sayi(a.aktif);
    m["enduktif_kvarh"] = sayi(a.enduktif);
    m["kapasitif_kvarh"] = sayi(a.kapasitif);
    m["enduktif_oran_yuzde"] = sayi(a.enduktifOran);
    m["kapasitif_oran_yuzde"] = sayi(a.kapasitifOran);
    m["enduktif_sinir_yuzde"] = sayi(a.enduktifSinir);
    m["kapasitif_sinir_yuzde"] = sayi(a.kapasitifSinir);
    m["enduktif_asildi"] = evetHayir(a.enduktifAsildi);
    m["kapasitif_asildi"] = evetHayir(a.kapasitifAsildi);
    return m;
}

Json ProfilJson(const ProfilOkumasi &okuma, const std::vector<AyOzeti> &aylar,
                const std::vector<std::string> &uyarilar)
{
    Json j;
    // A read without intervals is treated like a refusal, because front() and boyut() - 1 below
    // need at least one. The keys are still written, as null, so both forms have the same set.
    if (!okuma.tamam() || okuma.seri.boyut() == 0) {
        for (const char *anahtar : {"aralik_dk", "baslangic", "bitis", "aralik_sayisi", "bosluklar",
                                    "en_yuksek_kw", "aylar", "okuma", "uyarilar"})
            j[anahtar] = nullptr;
        j["hata"] = okuma.hata;
        return j;
    }
    const Seri &s = okuma.seri;
    j["aralik_dk"] = s.aralikDk;
    j["baslangic"] = ZamanMetni(s.baslangic.front());
    j["bitis"] = ZamanMetni(s.bitis(s.boyut() - 1));
    j["aralik_sayisi"] = s.boyut();
    Json bosluklar = Json::array();
    for (const Bosluk &b : okuma.bosluklar)
        bosluklar.push_back(
            {{"bas", ZamanMetni(b.bas)}, {"son", ZamanMetni(b.son)}, {"aralik", b.aralik}});
    j["bosluklar"] = std::move(bosluklar);
    j["en_yuksek_kw"] = EnYuksekKw(s);
    Json ayListesi = Json::array();
    for (const AyOzeti &a : aylar)
        ayListesi.push_back(AyJson(a));
    j["aylar"] = std::move(ayListesi);
    const OkumaBilgisi &o = okuma.okuma;
    Json b;
    b["dosya_turu"] = o.dosyaTuru;
    b["kodlama"] = metinYaNull(o.kodlama);
    b["ayirici"] = metinYaNull(o.ayirici);
    b["sayfa"] = metinYaNull(o.sayfa);
    b["zaman_sutunu"] = metinYaNull(o.zamanSutunu);
    b["tarih_sutunu"] = metinYaNull(o.tarihSutunu);
    b["saat_sutunu"] = metinYaNull(o.saatSutunu);
    b["aktif_sutunu"] = o.aktifSutunu;
    b["enduktif_sutunu"] = o.enduktifSutunu;
    b["kapasitif_sutunu"] = o.kapasitifSutunu;
    b["tur"] = DegerTuruAdi(o.tur);
    b["carpan"] = o.carpan;
    b["baslangic_zamani"] = o.baslangicZamani;
    b["ondalik"] = o.ondalik;
    b["ondalik_kaynagi"] = o.ondalikKaynagi;
    b["tarih_sirasi"] = metinYaNull(o.tarihSirasi);
    b["zaman_dilimi"] = metinYaNull(o.zamanDilimi);
    b["aktif_birimi"] = o.aktifBirimi;
    b["enduktif_birimi"] = o.enduktifBirimi;
    b["kapasitif_birimi"] = o.kapasitifBirimi;
    b["duzen"] = o.duzen;
    j["okuma"] = std::move(b);
    j["uyarilar"] = uyarilar;
    // Present even on success, so a reader can test one key in both forms; tesisProfili overwrites
    // it when a stored value turns out bad.
    j["hata"] = nullptr;
    return j;
}

// Needs an accepted read with at least one interval, since front() and bitis(boyut() - 1) are used
// unchecked. Both callers test tamam() first.
std::string ProfilDuzYaz(const ProfilOkumasi &okuma, const std::vector<AyOzeti> &aylar,
                         const std::vector<std::string> &uyarilar)
{
    const Seri &s = okuma.seri;
    const OkumaBilgisi &o = okuma.okuma;
    std::string m;
    m += "Yük profili: " + o.dosyaTuru + ", " + std::to_string(s.boyut()) + " aralık, " +
         std::to_string(s.aralikDk) + " dakikalık\n";
    m += "Dönem: " + zamanYazisi(s.baslangic.front()) + " - " +
         zamanYazisi(s.bitis(s.boyut() - 1)) + "\n";
    m += "Değerler: " + std::string(turYazisi(o.tur)) + ", çarpan " + formatNumber(o.carpan) +
         ", zamanlar aralık " + (o.baslangicZamani ? "başı" : "sonu") + "\n";
    // An empty zamanSutunu means the time came from separate date and clock columns, so those two
    // are named instead.
    m += "Sütunlar: " +
         (o.zamanSutunu.empty() ? "tarih \"" + o.tarihSutunu + "\", saat \"" + o.saatSutunu + "\""
                                : "zaman \"" + o.zamanSutunu + "\"") +
         ", aktif \"" + o.aktifSutunu + "\", endüktif \"" + o.enduktifSutunu + "\", kapasitif \"" +
         o.kapasitifSutunu + "\"\n";
    m += "Okuma: " + OkumaKurallariMetni(o) + "\n";
    for (const std::string &u : uyarilar)
        m += "Uyarı: " + u + "\n";
    if (okuma.bosluklar.empty()) {
        m += "Boşluk yok.\n";
    } else {
        // Gaps and intervals are counted apart, as one gap can span several intervals. For index
        // readings the difference across the gap is kept as one long interval; for the other kinds
        // the energy is missing and the months are marked incomplete.
        m += "Boşluklar: " + std::to_string(okuma.bosluklar.size()) + " boşluk, " +
             std::to_string(EksikAralikSayisi(okuma.bosluklar)) + " aralık" +
             (o.tur == DegerTuru::Endeks ? " (endeks farkı uzun aralık olarak tutuldu)\n"
                                         : " (eksik: bu aylar tam değil)\n");
        // Keeps the summary short: 13 gaps print 10 lines and then "... ve 3 boşluk daha", while
        // exactly 10 print no such closing line.
        constexpr std::size_t EnCok = 10;
        for (std::size_t i = 0; i < okuma.bosluklar.size() && i < EnCok; ++i) {
            const Bosluk &b = okuma.bosluklar[i];
            m += "  " + zamanYazisi(b.bas) + " - " + zamanYazisi(b.son) + " (" +
                 std::to_string(b.aralik) + " aralık)\n";
        }
        if (okuma.bosluklar.size() > EnCok)
            m += "  ... ve " + std::to_string(okuma.bosluklar.size() - EnCok) + " boşluk daha\n";
    }
    m += "En yüksek aktif güç: " + formatNumber(EnYuksekKw(s)) + " kW\n";
    m += "Aylar:\n";
    for (const AyOzeti &a : aylar) {
        m += "  " + a.aralik.metin() + (a.tam ? "" : " (eksik)") + ": aktif " +
             formatNumber(a.aktif) + " kWh, " +
             oranYazisi("endüktif", a.enduktif, a.enduktifOran, a.enduktifSinir, a.enduktifAsildi) +
             ", " +
             oranYazisi("kapasitif", a.kapasitif, a.kapasitifOran, a.kapasitifSinir,
                        a.kapasitifAsildi) +
             "\n";
    }
    return m;
}

// Works in a fixed order: split files from options, parse, take the --dosya route if asked, check
// the combinations, and only then read values and data. A new combination check belongs before the
// reading, so that a usage error is told before any profile text is written.
int ProfilKomutu(const std::vector<std::string> &argumanlar, std::ostream &cikti,
                 std::ostream &hataCikti)
{
    const auto kullanimHatasi = [&hataCikti](const std::string &mesaj) {
        hataCikti << "dengevar-hesap profil: " << mesaj << "\n\n" << kullanim();
        return 2;
    };
    const auto degerli = [](const std::string &ad) {
        return profilDegerli().count(ad) > 0 || ProfilBataryaDegerli().count(ad) > 0;
    };
    std::set<std::string> bayraklar = profilBayraklari();
    bayraklar.insert(ProfilBataryaBayraklari().begin(), ProfilBataryaBayraklari().end());

    // The file is the one argument that is no option nor an option's value.
    std::vector<std::string> secenekler;
    std::vector<std::string> dosyalar;
    // Splits by the leading dash: an argument without one, and a lone "-", is a file. A value
    // option takes the next argument along even if that starts with a dash, so "--carpan -5" stays
    // together. For a.csv --carpan 40 --json the file is a.csv and secenekler holds --carpan, 40
    // and --json. A value option at the very end is passed on without a value, for SecenekleriOku
    // to judge.
    for (std::size_t i = 0; i < argumanlar.size(); ++i) {
        const std::string &a = argumanlar[i];
        if (a.rfind("-", 0) != 0 || a == "-") {
            dosyalar.push_back(a);
            continue;
        }
        secenekler.push_back(a);
        if (degerli(a) && a.find('=') == std::string::npos && i + 1 < argumanlar.size())
            secenekler.push_back(argumanlar[++i]);
    }
    const Secenekler okunan = SecenekleriOku(secenekler, degerli, bayraklar);
    if (okunan.bitiren) {
        cikti << kullanim();
        return 0;
    }
    if (okunan.hata)
        return kullanimHatasi(*okunan.hata);
    const auto &d = okunan.degerler;
    const auto verildi = [&](const char *ad) { return d.count(ad) > 0; };
    const auto bayrak = [&](const char *ad) { return okunan.bayraklar.count(ad) > 0; };

    // Comes before the other checks because the plant file brings its own source and settings.
    // Another option would have no effect on this route, so it is refused rather than silently
    // dropped.
    if (const auto tesis = d.find("--dosya"); tesis != d.end()) {
        for (const auto &[ad, deger] : d)
            if (ad != "--dosya" && ad != "--fiyat-listesi")
                return kullanimHatasi("--dosya ile yalnız --fiyat-listesi ve --json verilebilir: " +
                                      ad);
        for (const std::string &ad : okunan.bayraklar)
            if (ad != "--json")
                return kullanimHatasi("--dosya ile yalnız --fiyat-listesi ve --json verilebilir: " +
                                      ad);
        if (!dosyalar.empty())
            return kullanimHatasi("--dosya ile profil dosyası verilemez: " + dosyalar.front());
        const auto liste = d.find("--fiyat-listesi");
        return tesisProfili(tesis->second, liste == d.end() ? nullptr : &liste->second,
                            bayrak("--json"), cikti, hataCikti);
    }
    if (dosyalar.size() > 1)
        return kullanimHatasi("birden çok dosya verildi: " + dosyalar[1]);
    // One of the three options is enough to choose this form. It excludes DOSYA, and the loop
    // below then asks for the full set and names the first one absent.
    const bool ucDosya =
        verildi("--aktif-dosya") || verildi("--enduktif-dosya") || verildi("--kapasitif-dosya");
    if (ucDosya && !dosyalar.empty())
        return kullanimHatasi("DOSYA ile --aktif-dosya, --enduktif-dosya, --kapasitif-dosya "
                              "birlikte verilemez");
    if (!ucDosya && dosyalar.empty())
        return kullanimHatasi("DOSYA ya da --aktif-dosya, --enduktif-dosya, --kapasitif-dosya "
                              "gerekli");
    if (ucDosya)
        for (const char *ad : {"--aktif-dosya", "--enduktif-dosya", "--kapasitif-dosya"})
            if (!verildi(ad))
                return kullanimHatasi(std::string(ad) + " eksik");
    if (verildi("--zaman") && (verildi("--tarih") || verildi("--saat")))
        return kullanimHatasi("--zaman ile --tarih ve --saat birlikte verilemez");
    // True when exactly one of the two is given; both or neither pass.
    if (verildi("--tarih") != verildi("--saat"))
        return kullanimHatasi("--tarih ile --saat birlikte verilir");
    if (int(bayrak("--endeks")) + int(bayrak("--tuketim")) + int(bayrak("--guc")) > 1)
        return kullanimHatasi("--endeks, --tuketim ve --guc'tan yalnız biri verilebilir");
    // verildi counts an option with an empty text as given, so the checks above let --sayfa ""
    // through. It stops here, before al copies the text into the settings.
    for (const auto &[ad, deger] : d)
        if (deger.empty())
            return kullanimHatasi(ad + " boş olamaz");
    if (const std::string h = ProfilBataryaKullanimHatasi(okunan); !h.empty())
        return kullanimHatasi(h);
    const bool json = bayrak("--json");

    ProfilKaynagi kaynak;
    OkumaAyarlari ayarlar;
    const auto al = [&d](const char *ad, std::string &alan) {
        if (const auto it = d.find(ad); it != d.end())
            alan = it->second;
    };
    if (ucDosya) {
        al("--aktif-dosya", kaynak.aktifDosya);
        al("--enduktif-dosya", kaynak.enduktifDosya);
        al("--kapasitif-dosya", kaynak.kapasitifDosya);
    } else {
        kaynak.dosya = dosyalar.front();
    }
    al("--aktif", ayarlar.aktif);
    al("--enduktif", ayarlar.enduktif);
    al("--kapasitif", ayarlar.kapasitif);
    al("--zaman", ayarlar.zaman);
    al("--tarih", ayarlar.tarih);
    al("--saat", ayarlar.saat);
    al("--carpan", ayarlar.carpan);
    al("--sayfa", ayarlar.sayfa);
    al("--ondalik", ayarlar.ondalik);
    al("--tarih-sirasi", ayarlar.tarihSirasi);
    // Both name checks run even when the option is absent, so the default text must pass them too.
    // A wrong word is a usage error (2), unlike a bad --kurulu-guc-kva, which is a refused value
    // (1).
    if (!OndalikAdiGecerli(ayarlar.ondalik))
        return kullanimHatasi("--ondalik virgul ya da nokta olmalı");
    if (!TarihSirasiAdiGecerli(ayarlar.tarihSirasi))
        return kullanimHatasi("--tarih-sirasi gun-ay ya da ay-gun olmalı");
    // At most one of the three switches can be set by now, so the order of these tests does not
    // matter; with none the kind is left to Otomatik.
    ayarlar.tur = bayrak("--endeks")    ? DegerTuru::Endeks
                  : bayrak("--tuketim") ? DegerTuru::Tuketim
                  : bayrak("--guc")     ? DegerTuru::Guc
                                        : DegerTuru::Otomatik;
    ayarlar.baslangicZamani = bayrak("--baslangic-zamani");

    ProfilBataryaMetinleri kvaMetni;
    al("--kurulu-guc-kva", kvaMetni.kuruluGucKva);
    const ProfilDegerleri kvaDegeri = ProfilDegerleriniOku(kvaMetni, std::string());
    const std::optional<double> kva = kvaDegeri.kuruluGucKva;
    ProfilOkumasi okuma;
    // A bad power is stored as the read's own error before any file is opened. ProfilOku is then
    // skipped, and the fault leaves the same way as a refused file: all-null JSON, a message and
    // code 1.
    okuma.hata = kvaDegeri.kuruluGucHatasi;
    if (okuma.hata.empty())
        okuma = ProfilOku(kaynak, ayarlar);

    std::vector<AyOzeti> aylar;
    if (okuma.tamam())
        aylar = AylariOzetle(okuma.seri, AylaraBol(okuma.seri), kva);
    const std::vector<std::string> uyarilar = ProfilUyarilari(okuma, kvaDegeri);
    // Has to come before std::move(okuma) below, which hands the series to ProfilBataryasi; okuma
    // is not used after that.
    Json j = ProfilJson(okuma, aylar, uyarilar);
    int kod = okuma.tamam() ? 0 : 1;
    if (okuma.tamam()) {
        if (!json)
            cikti << ProfilDuzYaz(okuma, aylar, uyarilar);
        kod = ProfilBataryasi(okunan, std::move(okuma), kva, json ? &j : nullptr, cikti, hataCikti);
        // A usage error can still come from the bank part; the JSON object is then not written at
        // all.
        if (kod == 2)
            return 2;
    } else {
        hataCikti << "dengevar-hesap profil: " << okuma.hata << '\n';
    }
    if (json)
        // A message may quote a file's text that is no valid UTF-8.
        cikti << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    cikti.flush();
    return kod;
}

} // namespace dengevar::cli
