#include "okuma.h"

#include "sayac.h"
#include "sayi_metni.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>
#include <string_view>

namespace dengevar::profil {

namespace {

// A refusal; its text is the whole message.
class Red : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

constexpr std::size_t Yok = static_cast<std::size_t>(-1);
constexpr double Bos = std::numeric_limits<double>::quiet_NaN();
// No meter counts beyond this; larger numbers are a wrong column or a broken file.
constexpr double EnBuyukDeger = 1e15;
// The longest series a file may lay out: ten years of 5-minute intervals.
constexpr std::int64_t EnCokAralik = 1'100'000;
// Rows looked through for the header.
constexpr std::size_t BaslikArama = 30;

constexpr std::array<const char *, 3> YazmacAdlari = {"Aktif", "Endüktif", "Kapasitif"};

std::string tirnakla(const std::string &metin)
{
    return "\"" + metin + "\"";
}

// --- Header texts --------------------------------------------------------

// Lower case, Turkish letters folded to their Latin base, every other sign a
// blank; words are runs of letters, digits and dots (OBIS codes keep theirs).
std::vector<std::string> sozcukler(std::string_view metin)
{
    std::vector<std::string> sonuc;
    std::string sozcuk;
    const auto bitir = [&] {
        while (!sozcuk.empty() && sozcuk.back() == '.')
            sozcuk.pop_back();
        std::size_t bas = 0;
        while (bas < sozcuk.size() && sozcuk[bas] == '.')
            ++bas;
        if (bas < sozcuk.size())
            sonuc.push_back(sozcuk.substr(bas));
        sozcuk.clear();
    };
    for (std::size_t i = 0; i < metin.size(); ++i) {
        const auto c = static_cast<unsigned char>(metin[i]);
        char harf = 0;
        if (c < 0x80) {
            if (std::isalnum(c) || c == '.')
                harf = static_cast<char>(std::tolower(c));
        } else if (i + 1 < metin.size()) {
            const auto d = static_cast<unsigned char>(metin[i + 1]);
            if (c == 0xC4 && (d == 0xB0 || d == 0xB1))
                harf = 'i';
            else if (c == 0xC5 && (d == 0x9E || d == 0x9F))
                harf = 's';
            else if (c == 0xC4 && (d == 0x9E || d == 0x9F))
                harf = 'g';
            else if (c == 0xC3 && (d == 0x9C || d == 0xBC))
                harf = 'u';
            else if (c == 0xC3 && (d == 0x96 || d == 0xB6))
                harf = 'o';
            else if (c == 0xC3 && (d == 0x87 || d == 0xA7))
                harf = 'c';
            else if (c == 0xC3 && (d == 0x82 || d == 0xA2))
                harf = 'a';
            if (harf || (c & 0xE0) == 0xC0)
                ++i;
        }
        if (harf)
            sozcuk += harf;
        else
            bitir();
    }
    bitir();
    return sonuc;
}

std::string olagan(std::string_view metin)
{
    std::string sonuc;
    for (const std::string &s : sozcukler(metin)) {
        if (!sonuc.empty())
            sonuc += ' ';
        sonuc += s;
    }
    return sonuc;
}

bool icerir(const std::vector<std::string> &sozler, std::initializer_list<const char *> adaylar)
{
    for (const std::string &s : sozler)
        for (const char *a : adaylar)
            if (s == a)
                return true;
    return false;
}

bool yazmacBasligi(const std::vector<std::string> &sozler, int yazmac)
{
    switch (yazmac) {
    case 0:
        return icerir(sozler, {"aktif", "active", "1.8.0", "1.5.0", "t0"});
    case 1:
        return icerir(sozler,
                      {"enduktif", "induktif", "inductive", "5.8.0", "5.5.0", "3.8.0", "ri"});
    default:
        return icerir(sozler, {"kapasitif", "capacitive", "8.8.0", "8.5.0", "4.8.0", "rc"});
    }
}

bool tekZamanBasligi(const std::string &o)
{
    return o == "zaman" || o == "tarih saat" || o == "tarih ve saat" || o == "tarih zaman" ||
           o == "load profile date" || o == "datetime" || o == "date time" || o == "timestamp";
}

// --- Numbers -------------------------------------------------------------

std::string_view kirp(std::string_view s)
{
    const auto bosluk = [](std::string_view v, bool bas) -> std::size_t {
        if (v.empty())
            return 0;
        const char c = bas ? v.front() : v.back();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            return 1;
        if (v.size() >= 2 && (bas ? v.substr(0, 2) : v.substr(v.size() - 2)) == "\xC2\xA0")
            return 2;
        return 0;
    };
    for (std::size_t n; (n = bosluk(s, true));)
        s.remove_prefix(n);
    for (std::size_t n; (n = bosluk(s, false));)
        s.remove_suffix(n);
    return s;
}

bool rakam(char c)
{
    return c >= '0' && c <= '9';
}

// Which sign a number text uses as its decimal mark, as far as the text alone tells.
enum class Ondalik { Bilinmez, Nokta, Virgul, Belirsiz, Gecersiz };

struct SayiParcalari
{
    bool eksi = false;
    std::string_view govde; // digits, dots and commas
    std::string_view us;    // "e-5" or empty
};

std::optional<SayiParcalari> parcala(std::string_view s)
{
    SayiParcalari p;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        p.eksi = s.front() == '-';
        s.remove_prefix(1);
    }
    const std::size_t e = s.find_first_of("eE");
    if (e != std::string_view::npos) {
        p.us = s.substr(e);
        s = s.substr(0, e);
        std::string_view u = p.us.substr(1);
        if (!u.empty() && (u.front() == '-' || u.front() == '+'))
            u.remove_prefix(1);
        if (u.empty() || !std::all_of(u.begin(), u.end(), rakam))
            return std::nullopt;
    }
    if (s.empty() || !rakam(s.front()) || !rakam(s.back()))
        return std::nullopt;
    for (const char c : s)
        if (!rakam(c) && c != '.' && c != ',')
            return std::nullopt;
    p.govde = s;
    return p;
}

Ondalik ondalikIpucu(std::string_view metin)
{
    const auto p = parcala(kirp(metin));
    if (!p)
        return Ondalik::Gecersiz;
    const std::string_view g = p->govde;
    const std::size_t nokta = std::count(g.begin(), g.end(), '.');
    const std::size_t virgul = std::count(g.begin(), g.end(), ',');
    if (nokta == 0 && virgul == 0)
        return Ondalik::Bilinmez;
    if (nokta > 0 && virgul > 0)
        return g.find_last_of(".,") == g.rfind('.') ? Ondalik::Nokta : Ondalik::Virgul;
    const char isaret = nokta ? '.' : ',';
    const Ondalik bu = nokta ? Ondalik::Nokta : Ondalik::Virgul;
    const Ondalik oteki = nokta ? Ondalik::Virgul : Ondalik::Nokta;
    if (nokta + virgul > 1)
        return oteki; // repeated: thousands grouping
    const std::size_t yer = g.find(isaret);
    const std::size_t once = yer, sonra = g.size() - yer - 1;
    // "1.234" reads as 1234 or as 1.234: the text alone cannot tell.
    if (sonra == 3 && once >= 1 && once <= 3 && g.front() != '0' && p->us.empty())
        return Ondalik::Belirsiz;
    return bu;
}

// The number with `ondalik` as its decimal mark and the other sign, if any,
// grouping thousands; nullopt when the text is not such a number.
std::optional<double> sayiCoz(std::string_view metin, char ondalik)
{
    const auto p = parcala(kirp(metin));
    if (!p)
        return std::nullopt;
    const char grup = ondalik == '.' ? ',' : '.';
    const std::string_view g = p->govde;
    const std::size_t ond = g.find(ondalik);
    if (ond != std::string_view::npos && g.find_first_of(".,", ond + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view tam = g.substr(0, ond);
    std::string temiz;
    temiz.reserve(g.size() + p->us.size() + 1);
    if (p->eksi)
        temiz += '-';
    if (tam.find(grup) != std::string_view::npos) {
        std::size_t bas = 0;
        bool ilk = true;
        while (true) {
            const std::size_t son = tam.find(grup, bas);
            const std::string_view parca = tam.substr(bas, son - bas);
            if (ilk ? (parca.empty() || parca.size() > 3) : parca.size() != 3)
                return std::nullopt;
            temiz += parca;
            ilk = false;
            if (son == std::string_view::npos)
                break;
            bas = son + 1;
        }
    } else {
        temiz += tam;
    }
    if (ond != std::string_view::npos) {
        temiz += '.';
        temiz += g.substr(ond + 1);
    }
    temiz += p->us;
    double deger = 0;
    const auto [son, hata] = std::from_chars(temiz.data(), temiz.data() + temiz.size(), deger);
    if (hata != std::errc() || son != temiz.data() + temiz.size() || !std::isfinite(deger))
        return std::nullopt;
    return deger;
}

// A spreadsheet's number cell: written with a dot at full precision.
std::optional<double> hucreSayisi(const std::string &metin)
{
    const std::string_view s = kirp(metin);
    double deger = 0;
    const auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), deger);
    if (hata != std::errc() || son != s.data() + s.size() || !std::isfinite(deger))
        return std::nullopt;
    return deger;
}

// --- Times ---------------------------------------------------------------

std::optional<Dakika> gunDakikasi(int yil, int ay, int gun)
{
    if (yil < 1900 || yil > 2200)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day t{year{yil}, month{static_cast<unsigned>(ay)},
                           day{static_cast<unsigned>(gun)}};
    if (!t.ok())
        return std::nullopt;
    return static_cast<Dakika>(sys_days{t}.time_since_epoch().count()) * 1440;
}

// Reads `n` digits (between `en_az` and `en_cok`) at `s`; advances it.
std::optional<int> rakamlar(std::string_view &s, std::size_t enAz, std::size_t enCok)
{
    std::size_t n = 0;
    int deger = 0;
    while (n < s.size() && n < enCok && rakam(s[n])) {
        deger = deger * 10 + (s[n] - '0');
        ++n;
    }
    if (n < enAz)
        return std::nullopt;
    s.remove_prefix(n);
    return deger;
}

bool atla(std::string_view &s, char c)
{
    if (s.empty() || s.front() != c)
        return false;
    s.remove_prefix(1);
    return true;
}

// "2025-08-01" or "01.08.2025"; advances past it.
std::optional<Dakika> tarihMetni(std::string_view &s)
{
    std::string_view iso = s;
    if (const auto y = rakamlar(iso, 4, 4); y && atla(iso, '-')) {
        const auto a = rakamlar(iso, 1, 2);
        if (!a || !atla(iso, '-'))
            return std::nullopt;
        const auto g = rakamlar(iso, 1, 2);
        if (!g)
            return std::nullopt;
        s = iso;
        return gunDakikasi(*y, *a, *g);
    }
    const auto g = rakamlar(s, 1, 2);
    if (!g || !atla(s, '.'))
        return std::nullopt;
    const auto a = rakamlar(s, 1, 2);
    if (!a || !atla(s, '.'))
        return std::nullopt;
    const auto y = rakamlar(s, 4, 4);
    if (!y)
        return std::nullopt;
    return gunDakikasi(*y, *a, *g);
}

// "00:15", "0:15:00", "00:15:00.000", "24:00": minutes of the day (1440 for 24:00).
std::optional<Dakika> saatMetni(std::string_view s)
{
    const auto sa = rakamlar(s, 1, 2);
    if (!sa || !atla(s, ':'))
        return std::nullopt;
    const auto dk = rakamlar(s, 2, 2);
    if (!dk || *dk > 59 || *sa > 24 || (*sa == 24 && *dk != 0))
        return std::nullopt;
    if (atla(s, ':')) {
        const auto sn = rakamlar(s, 2, 2);
        if (!sn || *sn != 0)
            return std::nullopt;
        if (atla(s, '.') || atla(s, ',')) {
            if (s.empty())
                return std::nullopt;
            for (const char c : s)
                if (c != '0')
                    return std::nullopt;
            s = {};
        }
    }
    if (!s.empty())
        return std::nullopt;
    return *sa * 60 + *dk;
}

// An Excel serial number (days since 1899-12-30) to whole minutes, within a second.
std::optional<Dakika> seriSayi(double gun)
{
    if (!(gun >= 0 && gun < 2958466))
        return std::nullopt;
    const double dakika = gun * 1440;
    const double yuvarlak = std::round(dakika);
    if (std::fabs(dakika - yuvarlak) > 1.0 / 60)
        return std::nullopt;
    return static_cast<Dakika>(yuvarlak) - Dakika{25569} * 1440;
}

std::optional<Dakika> zamanHucresi(const Hucre &h)
{
    if (h.sayi) {
        const auto v = hucreSayisi(h.metin);
        if (!v || *v < 1)
            return std::nullopt;
        const auto t = seriSayi(*v);
        if (!t || !gunDakikasi(static_cast<int>(1970 + *t / 525960), 1, 1))
            return std::nullopt;
        return t;
    }
    std::string_view s = kirp(h.metin);
    const auto gun = tarihMetni(s);
    if (!gun || s.empty() || (s.front() != ' ' && s.front() != 'T'))
        return std::nullopt;
    s.remove_prefix(1);
    const auto saat = saatMetni(kirp(s));
    if (!saat)
        return std::nullopt;
    return *gun + *saat;
}

std::optional<Dakika> tarihHucresi(const Hucre &h)
{
    if (h.sayi) {
        const auto v = hucreSayisi(h.metin);
        if (!v || *v < 1)
            return std::nullopt;
        const auto t = seriSayi(*v);
        if (!t || ((*t % 1440) + 1440) % 1440 != 0)
            return std::nullopt;
        return t;
    }
    std::string_view s = kirp(h.metin);
    const auto gun = tarihMetni(s);
    if (!gun)
        return std::nullopt;
    if (s.empty())
        return gun;
    // A date saved with a midnight time beside it.
    if (s.front() != ' ' && s.front() != 'T')
        return std::nullopt;
    s.remove_prefix(1);
    const auto saat = saatMetni(kirp(s));
    if (!saat || *saat != 0)
        return std::nullopt;
    return gun;
}

std::optional<Dakika> saatHucresi(const Hucre &h)
{
    if (h.sayi) {
        const auto v = hucreSayisi(h.metin);
        if (!v || *v > 1)
            return std::nullopt;
        const auto t = seriSayi(*v);
        if (!t)
            return std::nullopt;
        return *t + Dakika{25569} * 1440;
    }
    return saatMetni(kirp(h.metin));
}

// --- One table -----------------------------------------------------------

struct Kaynak
{
    std::size_t tablo = Yok;
    std::size_t satir = Yok; // index into the table's rows
    std::size_t sutun = Yok;
};

struct Kayit
{
    Dakika etiket = 0; // the time as written
    std::size_t satir = 0;
    std::array<double, 3> deger{Bos, Bos, Bos};
    std::array<std::uint8_t, 3> basamak{};
    std::array<double, 3> carpan{1, 1, 1};
};

struct HazirTablo
{
    const Tablo *tablo = nullptr;
    std::size_t no = 0;
    std::size_t baslik = Yok; // header row, Yok for a table without one
    std::size_t zaman = Yok, tarih = Yok, saat = Yok, carpan = Yok;
    std::array<std::size_t, 3> yazmac{Yok, Yok, Yok}; // Yok: the register is in another file
    std::optional<DegerTuru> baslikTuru;              // what the headers say the values are
    std::vector<Kayit> kayitlar;
    DegerTuru tur = DegerTuru::Tuketim;
};

const Hucre &hucre(const Satir &s, std::size_t sutun)
{
    static const Hucre bos;
    return sutun < s.hucreler.size() ? s.hucreler[sutun] : bos;
}

bool bosHucre(const Hucre &h)
{
    return kirp(h.metin).empty();
}

std::string baslikMetni(const HazirTablo &t, std::size_t sutun)
{
    if (t.baslik != Yok) {
        const std::string metin{kirp(hucre(t.tablo->satirlar[t.baslik], sutun).metin)};
        if (!metin.empty())
            return metin;
    }
    return std::to_string(sutun + 1) + ". sütun";
}

// "veri.csv, satır 12, "Aktif (kWh)" sütunu"
std::string yer(const HazirTablo &t, std::size_t satir, std::size_t sutun)
{
    return t.tablo->dosya + ", " + t.tablo->konum(satir, sutun) + ", " +
           tirnakla(baslikMetni(t, sutun)) + " sütunu";
}

[[noreturn]] void reddet(const HazirTablo &t, std::size_t satir, std::size_t sutun,
                         const std::string &neden)
{
    throw Red(yer(t, satir, sutun) + ": " + neden);
}

std::string basliklar(const HazirTablo &t)
{
    if (t.baslik == Yok)
        return "başlık satırı yok";
    std::string s;
    const Satir &b = t.tablo->satirlar[t.baslik];
    for (std::size_t i = 0; i < b.hucreler.size(); ++i) {
        const std::string metin{kirp(b.hucreler[i].metin)};
        if (metin.empty())
            continue;
        s += (s.empty() ? "" : ", ") + tirnakla(metin);
    }
    return "başlıklar: " + s;
}

bool sutunNumarasi(const std::string &ad)
{
    return !ad.empty() && std::all_of(ad.begin(), ad.end(), rakam);
}

// The column the user named (header text or 1-based number) in the header row.
std::size_t adlaBul(const HazirTablo &t, const std::string &ad, const std::string &ne)
{
    if (sutunNumarasi(ad)) {
        const std::size_t no = ad.size() > 6 ? 0 : std::stoul(ad);
        if (no == 0 || no > 10000)
            throw Red(t.tablo->dosya + ": " + ne + " için verilen sütun numarası geçersiz: " + ad +
                      ".");
        return no - 1;
    }
    if (t.baslik == Yok)
        throw Red(t.tablo->dosya + ": " + ne + " sütunu " + tirnakla(ad) +
                  " adıyla aranamaz: dosyada başlık satırı yok.");
    const std::string aranan = olagan(ad);
    const Satir &b = t.tablo->satirlar[t.baslik];
    std::size_t bulunan = Yok;
    for (std::size_t i = 0; i < b.hucreler.size(); ++i) {
        if (!aranan.empty() && olagan(b.hucreler[i].metin) == aranan) {
            if (bulunan != Yok)
                throw Red(t.tablo->dosya + ": " + ne + " için " + tirnakla(ad) +
                          " adlı birden çok sütun var.");
            bulunan = i;
        }
    }
    if (bulunan == Yok)
        throw Red(t.tablo->dosya + ": " + ne + " için " + tirnakla(ad) + " adlı sütun yok (" +
                  basliklar(t) + ").");
    return bulunan;
}

// The header row: the first of the first rows where the time can be found.
void basligiBul(HazirTablo &t, const OkumaAyarlari &a)
{
    const auto &satirlar = t.tablo->satirlar;
    const std::size_t son = std::min(satirlar.size(), BaslikArama);
    const std::string zamanAdi = !a.zaman.empty() ? a.zaman : a.tarih;
    if (sutunNumarasi(zamanAdi)) {
        // By number: the first row that is not empty is the header, unless
        // its cell already holds a time (a file without a header).
        const std::size_t sutun = std::stoul(zamanAdi.size() > 6 ? "0" : zamanAdi);
        for (std::size_t i = 0; i < satirlar.size(); ++i) {
            const Satir &s = satirlar[i];
            if (std::all_of(s.hucreler.begin(), s.hucreler.end(), bosHucre))
                continue;
            const Hucre &h = hucre(s, sutun > 0 ? sutun - 1 : 0);
            const bool zamanVar =
                !a.zaman.empty() ? zamanHucresi(h).has_value() : tarihHucresi(h).has_value();
            t.baslik = zamanVar ? Yok : i;
            return;
        }
        throw Red(t.tablo->dosya + ": dosyada okunacak satır yok.");
    }
    for (std::size_t i = 0; i < son; ++i) {
        for (const Hucre &h : satirlar[i].hucreler) {
            const std::string o = olagan(h.metin);
            const bool uyar = !zamanAdi.empty() ? o == olagan(zamanAdi) && !o.empty()
                                                : tekZamanBasligi(o) || o == "tarih";
            if (uyar) {
                t.baslik = i;
                return;
            }
        }
    }
    if (!zamanAdi.empty())
        throw Red(t.tablo->dosya + ": zaman için " + tirnakla(zamanAdi) +
                  " adlı sütun ilk satırlarda yok.");
    throw Red(t.tablo->dosya +
              ": zaman sütunu bulunamadı: ilk satırlarda \"Tarih\", \"Zaman\", \"Tarih Saat\" ya "
              "da \"load_profile_date\" başlığı yok; sütunu adıyla ya da numarasıyla belirtin.");
}

void zamaniBul(HazirTablo &t, const OkumaAyarlari &a)
{
    if (!a.zaman.empty()) {
        t.zaman = adlaBul(t, a.zaman, "Zaman");
        return;
    }
    if (!a.tarih.empty() || !a.saat.empty()) {
        if (a.tarih.empty() || a.saat.empty())
            throw Red(t.tablo->dosya + ": tarih ve saat sütunları birlikte verilmeli.");
        t.tarih = adlaBul(t, a.tarih, "Tarih");
        t.saat = adlaBul(t, a.saat, "Saat");
        return;
    }
    const Satir &b = t.tablo->satirlar[t.baslik];
    std::size_t tek = Yok, tarih = Yok, saat = Yok;
    for (std::size_t i = 0; i < b.hucreler.size(); ++i) {
        const std::string o = olagan(b.hucreler[i].metin);
        std::size_t *hedef = tekZamanBasligi(o) ? &tek
                             : o == "tarih"     ? &tarih
                             : o == "saat"      ? &saat
                                                : nullptr;
        if (!hedef)
            continue;
        if (*hedef != Yok)
            throw Red(t.tablo->dosya + ": " + tirnakla(std::string(kirp(b.hucreler[i].metin))) +
                      " başlıklı birden çok sütun var; zaman sütununu adıyla ya da numarasıyla "
                      "belirtin.");
        *hedef = i;
    }
    if (tek != Yok) {
        t.zaman = tek;
    } else if (tarih != Yok && saat != Yok) {
        t.tarih = tarih;
        t.saat = saat;
    } else if (tarih != Yok) {
        t.zaman = tarih;
    } else {
        throw Red(t.tablo->dosya + ": zaman sütunu bulunamadı (" + basliklar(t) + ").");
    }
}

bool zamanSutunu(const HazirTablo &t, std::size_t i)
{
    return i == t.zaman || i == t.tarih || i == t.saat;
}

// The register columns `yazmaclar` of this table: as named, else by header.
void yazmaclariBul(HazirTablo &t, const OkumaAyarlari &a, const std::vector<int> &yazmaclar)
{
    const std::array<const std::string *, 3> adlar = {&a.aktif, &a.enduktif, &a.kapasitif};
    const bool tekYazmac = yazmaclar.size() == 1;
    std::vector<std::vector<std::string>> sozler;
    if (t.baslik != Yok)
        for (const Hucre &h : t.tablo->satirlar[t.baslik].hucreler)
            sozler.push_back(sozcukler(h.metin));
    for (const int y : yazmaclar) {
        if (!adlar[y]->empty()) {
            t.yazmac[y] = adlaBul(t, *adlar[y], YazmacAdlari[y]);
        } else {
            std::vector<std::size_t> adaylar;
            for (std::size_t i = 0; i < sozler.size(); ++i)
                if (!zamanSutunu(t, i) && yazmacBasligi(sozler[i], y))
                    adaylar.push_back(i);
            // A portal's report of one register holds its value as "Tüketim".
            if (adaylar.empty() && tekYazmac)
                for (std::size_t i = 0; i < sozler.size(); ++i)
                    if (!zamanSutunu(t, i) && icerir(sozler[i], {"tuketim"}))
                        adaylar.push_back(i);
            if (adaylar.empty())
                throw Red(t.tablo->dosya + ": " + YazmacAdlari[y] + " sütunu bulunamadı (" +
                          basliklar(t) + "); sütunu adıyla ya da numarasıyla belirtin.");
            if (adaylar.size() > 1)
                throw Red(t.tablo->dosya + ": " + YazmacAdlari[y] +
                          " için birden çok sütun var: " + tirnakla(baslikMetni(t, adaylar[0])) +
                          " ve " + tirnakla(baslikMetni(t, adaylar[1])) +
                          "; birini adıyla ya da numarasıyla belirtin.");
            t.yazmac[y] = adaylar.front();
        }
        if (zamanSutunu(t, t.yazmac[y]))
            throw Red(t.tablo->dosya + ": " + YazmacAdlari[y] + " sütunu zaman sütunu olamaz.");
    }
    for (const int y : yazmaclar)
        for (const int z : yazmaclar)
            if (y < z && t.yazmac[y] == t.yazmac[z])
                throw Red(t.tablo->dosya + ": " + YazmacAdlari[y] + " ve " + YazmacAdlari[z] +
                          " aynı sütundan okunamaz (" + tirnakla(baslikMetni(t, t.yazmac[y])) +
                          ").");

    // What the headers say of the values, and the meter's multiplier column.
    std::optional<DegerTuru> tur;
    for (const int y : yazmaclar) {
        if (t.yazmac[y] >= sozler.size())
            continue;
        const auto &s = sozler[t.yazmac[y]];
        std::optional<DegerTuru> bu;
        if (icerir(s, {"tuketim"}))
            bu = DegerTuru::Tuketim;
        else if (icerir(s, {"endeks"}))
            bu = DegerTuru::Endeks;
        else if (icerir(s, {"kw", "kvar"}) && !icerir(s, {"kwh", "kvarh"}))
            bu = DegerTuru::Guc;
        if (bu && tur && *bu != *tur) {
            tur.reset();
            break;
        }
        if (bu)
            tur = bu;
    }
    t.baslikTuru = tur;
    for (std::size_t i = 0; i < sozler.size(); ++i) {
        if (!icerir(sozler[i], {"carpan"}) || zamanSutunu(t, i))
            continue;
        if (std::find(t.yazmac.begin(), t.yazmac.end(), i) != t.yazmac.end())
            continue;
        if (t.carpan != Yok)
            throw Red(t.tablo->dosya +
                      ": birden çok çarpan sütunu var: " + tirnakla(baslikMetni(t, t.carpan)) +
                      " ve " + tirnakla(baslikMetni(t, i)) + ".");
        t.carpan = i;
    }
}

// The decimal mark the table's numbers use, from the texts that tell it.
char ondalikIsareti(const HazirTablo &t, const std::vector<std::size_t> &sutunlar)
{
    const auto &satirlar = t.tablo->satirlar;
    Ondalik karar = Ondalik::Bilinmez;
    std::size_t kararSatiri = Yok, kararSutunu = Yok;
    std::size_t belirsizSatir = Yok, belirsizSutun = Yok;
    for (std::size_t i = t.baslik == Yok ? 0 : t.baslik + 1; i < satirlar.size(); ++i) {
        for (const std::size_t s : sutunlar) {
            const Hucre &h = hucre(satirlar[i], s);
            if (h.sayi || bosHucre(h))
                continue;
            const Ondalik o = ondalikIpucu(h.metin);
            if (o == Ondalik::Belirsiz && belirsizSatir == Yok) {
                belirsizSatir = i;
                belirsizSutun = s;
            }
            if (o != Ondalik::Nokta && o != Ondalik::Virgul)
                continue;
            if (karar == Ondalik::Bilinmez) {
                karar = o;
                kararSatiri = i;
                kararSutunu = s;
            } else if (o != karar) {
                reddet(t, i, s,
                       "sayı " + tirnakla(std::string(kirp(h.metin))) + " ondalık ayırıcı olarak " +
                           (o == Ondalik::Nokta ? "nokta" : "virgül") + " kullanıyor, " +
                           t.tablo->konum(kararSatiri, kararSutunu) + " ise " +
                           (karar == Ondalik::Nokta ? "nokta" : "virgül") +
                           "; sayı biçimi belirsiz.");
            }
        }
    }
    if (karar == Ondalik::Bilinmez && belirsizSatir != Yok)
        reddet(
            t, belirsizSatir, belirsizSutun,
            "sayı " +
                tirnakla(std::string(kirp(hucre(satirlar[belirsizSatir], belirsizSutun).metin))) +
                " belirsiz: binlik ayırıcılı tam sayı mı, ondalık sayı mı anlaşılmıyor.");
    return karar == Ondalik::Virgul ? ',' : '.';
}

// Decimal places a number text writes (BilinmezBasamak with an exponent).
constexpr std::uint8_t BilinmezBasamak = 255;

std::uint8_t basamakSayisi(std::string_view metin, char ondalik)
{
    metin = kirp(metin);
    if (metin.find_first_of("eE") != std::string_view::npos)
        return BilinmezBasamak;
    const std::size_t yer = metin.find(ondalik);
    if (yer == std::string_view::npos)
        return 0;
    return static_cast<std::uint8_t>(std::min<std::size_t>(metin.size() - yer - 1, 30));
}

double sayiHucresi(const HazirTablo &t, std::size_t satir, std::size_t sutun, char ondalik,
                   std::uint8_t *basamak = nullptr)
{
    const Hucre &h = hucre(t.tablo->satirlar[satir], sutun);
    if (bosHucre(h))
        return Bos;
    if (basamak)
        *basamak = basamakSayisi(h.metin, h.sayi ? '.' : ondalik);
    const auto deger = h.sayi ? hucreSayisi(h.metin) : sayiCoz(h.metin, ondalik);
    if (!deger)
        reddet(t, satir, sutun, "sayı okunamadı: " + tirnakla(std::string(kirp(h.metin))) + ".");
    if (std::fabs(*deger) > EnBuyukDeger)
        reddet(t, satir, sutun, "sayı çok büyük: " + tirnakla(std::string(kirp(h.metin))) + ".");
    if (*deger < 0)
        reddet(t, satir, sutun, "negatif değer: " + tirnakla(std::string(kirp(h.metin))) + ".");
    return *deger;
}

std::string zamanYazisi(Dakika t)
{
    std::string s = ZamanMetni(t);
    s[10] = ' ';
    return s.substr(0, 16);
}

// Reads every row after the header into times and raw values.
void satirlariOku(HazirTablo &t, const std::vector<int> &yazmaclar, bool carpanOku)
{
    std::vector<std::size_t> sayiSutunlari;
    for (const int y : yazmaclar)
        sayiSutunlari.push_back(t.yazmac[y]);
    if (carpanOku && t.carpan != Yok)
        sayiSutunlari.push_back(t.carpan);
    const char ondalik = ondalikIsareti(t, sayiSutunlari);

    const auto &satirlar = t.tablo->satirlar;
    t.kayitlar.reserve(satirlar.size());
    for (std::size_t i = t.baslik == Yok ? 0 : t.baslik + 1; i < satirlar.size(); ++i) {
        const Satir &s = satirlar[i];
        if (std::all_of(s.hucreler.begin(), s.hucreler.end(), bosHucre))
            continue;
        Kayit k;
        k.satir = i;
        if (t.zaman != Yok) {
            const Hucre &h = hucre(s, t.zaman);
            const auto z = zamanHucresi(h);
            if (!z)
                reddet(t, i, t.zaman,
                       bosHucre(h) ? std::string("zaman boş.")
                                   : "zaman okunamadı: " + tirnakla(std::string(kirp(h.metin))) +
                                         " (beklenen biçim 2025-08-01 00:15 ya da 01.08.2025 "
                                         "00:15).");
            k.etiket = *z;
        } else {
            const Hucre &ht = hucre(s, t.tarih);
            const auto g = tarihHucresi(ht);
            if (!g)
                reddet(t, i, t.tarih,
                       bosHucre(ht) ? std::string("tarih boş.")
                                    : "tarih okunamadı: " + tirnakla(std::string(kirp(ht.metin))) +
                                          " (beklenen biçim 01.08.2025 ya da 2025-08-01).");
            const Hucre &hs = hucre(s, t.saat);
            const auto sa = saatHucresi(hs);
            if (!sa)
                reddet(t, i, t.saat,
                       bosHucre(hs) ? std::string("saat boş.")
                                    : "saat okunamadı: " + tirnakla(std::string(kirp(hs.metin))) +
                                          " (beklenen biçim 00:15).");
            k.etiket = *g + *sa;
        }
        for (const int y : yazmaclar)
            k.deger[y] = sayiHucresi(t, i, t.yazmac[y], ondalik, &k.basamak[y]);
        if (carpanOku && t.carpan != Yok) {
            const double c = sayiHucresi(t, i, t.carpan, ondalik);
            if (std::isnan(c))
                reddet(t, i, t.carpan, "çarpan boş.");
            if (c == 0)
                reddet(t, i, t.carpan, "çarpan sıfır olamaz.");
            k.carpan.fill(c);
        }
        t.kayitlar.push_back(k);
    }
    if (t.kayitlar.size() < 2)
        throw Red(t.tablo->dosya + ": en az iki zamanlı satır gerekir; dosyada " +
                  std::to_string(t.kayitlar.size()) + " var.");
    std::stable_sort(t.kayitlar.begin(), t.kayitlar.end(),
                     [](const Kayit &a, const Kayit &b) { return a.etiket < b.etiket; });
}

std::size_t zamanSutunuNo(const HazirTablo &t)
{
    return t.zaman != Yok ? t.zaman : t.tarih;
}

// Refuses the same time twice; counts the steps between times.
void adimlariSay(const HazirTablo &t, std::map<Dakika, std::size_t> &sayilar)
{
    const std::size_t sutun = zamanSutunuNo(t);
    for (std::size_t i = 1; i < t.kayitlar.size(); ++i) {
        const Kayit &a = t.kayitlar[i - 1], &b = t.kayitlar[i];
        if (a.etiket == b.etiket)
            throw Red(t.tablo->dosya + ": " + t.tablo->konum(a.satir, sutun) + " ve " +
                      t.tablo->konum(b.satir, sutun) + " aynı zamanı taşıyor (" +
                      zamanYazisi(a.etiket) + ").");
        ++sayilar[b.etiket - a.etiket];
    }
}

// The grid step: the most common one (of equal counts the shorter).
int adimiBul(const std::map<Dakika, std::size_t> &sayilar, const std::string &dosya)
{
    Dakika adim = 0;
    std::size_t enCok = 0;
    for (const auto &[fark, adet] : sayilar)
        if (adet > enCok) {
            adim = fark;
            enCok = adet;
        }
    if (adim != 5 && adim != 10 && adim != 15 && adim != 30 && adim != 60)
        throw Red(dosya + ": zamanlar arasındaki en sık aralık " + std::to_string(adim) +
                  " dakika; 5, 10, 15, 30 ya da 60 dakika olmalı.");
    return static_cast<int>(adim);
}

// Every time on the grid of `adim` minutes through `baslangic`.
void izgarayiDenetle(const HazirTablo &t, int adim, Dakika baslangic)
{
    const std::size_t sutun = zamanSutunuNo(t);
    const Kayit &ilk = t.kayitlar.front();
    if ((ilk.etiket - baslangic) % adim != 0)
        throw Red(t.tablo->dosya + ": " + t.tablo->konum(ilk.satir, sutun) + " (" +
                  zamanYazisi(ilk.etiket) + ") diğer dosyanın " + std::to_string(adim) +
                  " dakikalık aralıklarına oturmuyor.");
    for (std::size_t i = 1; i < t.kayitlar.size(); ++i) {
        const Kayit &a = t.kayitlar[i - 1], &b = t.kayitlar[i];
        if ((b.etiket - a.etiket) % adim != 0)
            throw Red(t.tablo->dosya + ": " + t.tablo->konum(b.satir, sutun) + " (" +
                      zamanYazisi(b.etiket) + ") " + t.tablo->konum(a.satir, sutun) + " (" +
                      zamanYazisi(a.etiket) + ") ile " + std::to_string(adim) +
                      " dakikalık aralıklara oturmuyor.");
    }
}

// Index: never decreases and the first value is larger than all it grows.
// A column that fails this cannot be an index, so one such column makes the
// table consumptions; columns of zeros only tell nothing.
std::optional<DegerTuru> degerlerdenTur(const HazirTablo &t, const std::vector<int> &yazmaclar)
{
    std::optional<DegerTuru> tur;
    for (const int y : yazmaclar) {
        double ilk = Bos, onceki = Bos;
        long double artis = 0;
        bool azalir = false, sifirDisi = false;
        for (const Kayit &k : t.kayitlar) {
            const double v = k.deger[y];
            if (std::isnan(v))
                continue;
            if (std::isnan(ilk))
                ilk = v;
            else if (v < onceki)
                azalir = true;
            else
                artis += v - onceki;
            sifirDisi = sifirDisi || v != 0;
            onceki = v;
        }
        if (!sifirDisi)
            continue;
        if (azalir || !(ilk > artis))
            return DegerTuru::Tuketim;
        tur = DegerTuru::Endeks;
    }
    return tur;
}

double carpanMetni(const std::string &metin)
{
    const Ondalik o = ondalikIpucu(metin);
    std::optional<double> c;
    if (o == Ondalik::Bilinmez || o == Ondalik::Nokta || o == Ondalik::Virgul)
        c = sayiCoz(metin, o == Ondalik::Virgul ? ',' : '.');
    if (!c)
        throw Red("Çarpan bir sayı değil: " + tirnakla(metin) + ".");
    if (!(*c > 0) || *c > EnBuyukDeger)
        throw Red("Çarpan sıfırdan büyük olmalı: " + tirnakla(metin) + ".");
    return *c;
}

// One row of the joined tables: every register's value and where it was.
struct Birlesik
{
    Dakika bitis = 0;
    std::array<double, 3> deger{Bos, Bos, Bos};
    std::array<std::uint8_t, 3> basamak{};
    std::array<double, 3> carpan{1, 1, 1};
    std::array<Kaynak, 3> kaynak{};
};

// The consumption between two readings: the difference at the decimals the
// indexes were written with (a double's error of a large index stays out),
// times the multiplier, at 15 significant digits as the meter readings take it.
double endeksFarki(const Birlesik &onceki, const Birlesik &b, int y)
{
    long double fark = static_cast<long double>(b.deger[y]) - onceki.deger[y];
    const int basamak = std::max(onceki.basamak[y], b.basamak[y]);
    if (basamak <= 15) {
        const long double olcek = std::pow(10.0L, basamak);
        fark = std::round(fark * olcek) / olcek;
    }
    return static_cast<double>(OnbesBasamak(fark * b.carpan[y]));
}

std::string birlestir(const std::vector<std::string> &parcalar)
{
    std::vector<std::string> tekil;
    for (const std::string &p : parcalar)
        if (std::find(tekil.begin(), tekil.end(), p) == tekil.end())
            tekil.push_back(p);
    std::string s;
    for (const std::string &p : tekil)
        s += (s.empty() ? "" : " + ") + p;
    return s;
}

ProfilOkumasi oku(const std::vector<Tablo> &tablolar, const OkumaAyarlari &a)
{
    if (tablolar.size() != 1 && tablolar.size() != 3)
        throw Red("Bir dosya ya da her yazmaç için bir dosya (üç dosya) gerekir.");
    const bool uc = tablolar.size() == 3;
    std::optional<double> kullaniciCarpani;
    if (!a.carpan.empty())
        kullaniciCarpani = carpanMetni(a.carpan);

    std::vector<HazirTablo> hazir(tablolar.size());
    for (std::size_t n = 0; n < tablolar.size(); ++n) {
        HazirTablo &t = hazir[n];
        t.tablo = &tablolar[n];
        t.no = n;
        if (t.tablo->satirlar.empty())
            throw Red(t.tablo->dosya + ": dosya boş.");
        basligiBul(t, a);
        zamaniBul(t, a);
        const std::vector<int> yazmaclar =
            uc ? std::vector<int>{static_cast<int>(n)} : std::vector<int>{0, 1, 2};
        yazmaclariBul(t, a, yazmaclar);
        const bool carpanOku =
            !kullaniciCarpani && a.tur != DegerTuru::Tuketim && a.tur != DegerTuru::Guc;
        satirlariOku(t, yazmaclar, carpanOku);
        if (a.tur != DegerTuru::Otomatik)
            t.tur = a.tur;
        else if (t.baslikTuru)
            t.tur = *t.baslikTuru;
        else
            t.tur = degerlerdenTur(t, yazmaclar).value_or(DegerTuru::Tuketim);
    }

    // Every file on one grid: an hourly file is not a quarter-hour file with gaps.
    std::vector<int> adimlar;
    for (const HazirTablo &t : hazir) {
        std::map<Dakika, std::size_t> sayilar;
        adimlariSay(t, sayilar);
        adimlar.push_back(adimiBul(sayilar, t.tablo->dosya));
    }
    const HazirTablo &ilk = hazir.front();
    const int adim = adimlar.front();
    for (const HazirTablo &t : hazir) {
        if (adimlar[t.no] != adim)
            throw Red("Dosyaların aralıkları farklı: " + ilk.tablo->dosya + " " +
                      std::to_string(adim) + " dakika, " + t.tablo->dosya + " " +
                      std::to_string(adimlar[t.no]) + " dakika.");
        izgarayiDenetle(t, adim, ilk.kayitlar.front().etiket);
        if (t.tur != ilk.tur)
            throw Red("Dosyaların değer türleri farklı: " + ilk.tablo->dosya + " " +
                      DegerTuruAdi(ilk.tur) + ", " + t.tablo->dosya + " " + DegerTuruAdi(t.tur) +
                      "; türü belirtin.");
    }
    const DegerTuru tur = ilk.tur;
    if (tur != DegerTuru::Endeks && !kullaniciCarpani && a.tur == DegerTuru::Otomatik)
        for (HazirTablo &t : hazir)
            for (Kayit &k : t.kayitlar)
                k.carpan.fill(1); // the file's multiplier is for indexes only
    if (kullaniciCarpani)
        for (HazirTablo &t : hazir)
            for (Kayit &k : t.kayitlar)
                k.carpan.fill(*kullaniciCarpani);

    // The times are the intervals' ends unless told otherwise.
    const Dakika kayma = a.baslangicZamani ? adim : 0;
    std::vector<Birlesik> satirlar;
    {
        std::vector<std::pair<Dakika, std::pair<std::size_t, std::size_t>>> sira;
        for (const HazirTablo &t : hazir)
            for (std::size_t i = 0; i < t.kayitlar.size(); ++i)
                sira.push_back({t.kayitlar[i].etiket + kayma, {t.no, i}});
        std::stable_sort(sira.begin(), sira.end(),
                         [](const auto &x, const auto &y) { return x.first < y.first; });
        for (const auto &[bitis, yerBilgisi] : sira) {
            if (satirlar.empty() || satirlar.back().bitis != bitis) {
                satirlar.emplace_back();
                satirlar.back().bitis = bitis;
            }
            const HazirTablo &t = hazir[yerBilgisi.first];
            const Kayit &k = t.kayitlar[yerBilgisi.second];
            for (int y = 0; y < 3; ++y) {
                if (t.yazmac[y] == Yok)
                    continue;
                satirlar.back().deger[y] = k.deger[y];
                satirlar.back().basamak[y] = k.basamak[y];
                satirlar.back().carpan[y] = k.carpan[y];
                satirlar.back().kaynak[y] = {t.no, k.satir, t.yazmac[y]};
            }
        }
    }

    ProfilOkumasi sonuc;
    Seri &seri = sonuc.seri;
    seri.aralikDk = adim;
    const auto tam = [](const Birlesik &b) {
        return !std::isnan(b.deger[0]) && !std::isnan(b.deger[1]) && !std::isnan(b.deger[2]);
    };
    const auto ekle = [&seri](Dakika bas, std::int32_t uzunluk, std::array<double, 3> e,
                              AralikDurumu d) {
        seri.baslangic.push_back(bas);
        seri.uzunlukDk.push_back(uzunluk);
        seri.aktif.push_back(e[0]);
        seri.enduktif.push_back(e[1]);
        seri.kapasitif.push_back(e[2]);
        seri.durum.push_back(d);
    };

    double gosterilenCarpan = kullaniciCarpani.value_or(1);
    if (tur == DegerTuru::Endeks) {
        // The difference across missing rows is real energy: one long interval.
        const Birlesik *onceki = nullptr;
        for (const Birlesik &b : satirlar) {
            if (!tam(b))
                continue;
            if (!onceki) {
                onceki = &b;
                gosterilenCarpan = b.carpan[0];
                continue;
            }
            std::array<double, 3> e{};
            for (int y = 0; y < 3; ++y) {
                if (b.deger[y] < onceki->deger[y]) {
                    const Kaynak &k = b.kaynak[y];
                    reddet(hazir[k.tablo], k.satir, k.sutun,
                           "endeks azalıyor (" + formatNumber(onceki->deger[y]) + " → " +
                               formatNumber(b.deger[y]) +
                               "): sayaç değişmiş ya da başa dönmüş olabilir; tahmin edilmez.");
                }
                e[y] = endeksFarki(*onceki, b, y);
            }
            const Dakika uzunluk = b.bitis - onceki->bitis;
            if (uzunluk > adim)
                sonuc.bosluklar.push_back({onceki->bitis, b.bitis - adim, uzunluk / adim - 1});
            if (uzunluk > std::numeric_limits<std::int32_t>::max())
                throw Red("Dosyadaki zamanlar arasında çok uzun bir boşluk var.");
            ekle(onceki->bitis, static_cast<std::int32_t>(uzunluk), e,
                 uzunluk == adim ? AralikDurumu::Var : AralikDurumu::UzunAralik);
            onceki = &b;
        }
        if (seri.boyut() == 0)
            throw Red(ilk.tablo->dosya +
                      ": endeks farkı alınacak iki tam satır yok (her yazmacın değeri olan).");
    } else {
        // Missing intervals are energy the file does not hold: never zeros.
        const Dakika ilkBitis = satirlar.front().bitis, sonBitis = satirlar.back().bitis;
        const std::int64_t adet = (sonBitis - ilkBitis) / adim + 1;
        if (adet > EnCokAralik)
            throw Red(ilk.tablo->dosya + ": dosya " + zamanYazisi(ilkBitis) + " ile " +
                      zamanYazisi(sonBitis) +
                      " arasını kapsıyor; bu kadar uzun bir dönem okunmaz.");
        const double saatlik = tur == DegerTuru::Guc ? adim / 60.0 : 1.0;
        seri.baslangic.reserve(static_cast<std::size_t>(adet));
        std::size_t j = 0;
        std::optional<Bosluk> acik;
        for (std::int64_t n = 0; n < adet; ++n) {
            const Dakika bitis = ilkBitis + n * adim;
            const bool var = j < satirlar.size() && satirlar[j].bitis == bitis && tam(satirlar[j]);
            if (var) {
                const Birlesik &b = satirlar[j];
                ekle(bitis - adim, adim,
                     {b.deger[0] * b.carpan[0] * saatlik, b.deger[1] * b.carpan[1] * saatlik,
                      b.deger[2] * b.carpan[2] * saatlik},
                     AralikDurumu::Var);
                if (acik) {
                    sonuc.bosluklar.push_back(*acik);
                    acik.reset();
                }
            } else {
                ekle(bitis - adim, adim, {0, 0, 0}, AralikDurumu::Eksik);
                if (!acik)
                    acik = Bosluk{bitis - adim, bitis, 0};
                acik->son = bitis;
                ++acik->aralik;
            }
            if (j < satirlar.size() && satirlar[j].bitis == bitis)
                ++j;
        }
        if (acik)
            sonuc.bosluklar.push_back(*acik);
        if (!kullaniciCarpani)
            gosterilenCarpan = 1;
    }

    OkumaBilgisi &o = sonuc.okuma;
    std::vector<std::string> turler, kodlamalar, ayiricilar, sayfalar;
    for (const HazirTablo &t : hazir) {
        turler.push_back(t.tablo->tur);
        kodlamalar.push_back(t.tablo->kodlama);
        ayiricilar.push_back(t.tablo->ayirici);
        sayfalar.push_back(t.tablo->sayfa);
    }
    o.dosyaTuru = birlestir(turler);
    o.kodlama = birlestir(kodlamalar);
    o.ayirici = birlestir(ayiricilar);
    o.sayfa = birlestir(sayfalar);
    if (ilk.zaman != Yok)
        o.zamanSutunu = baslikMetni(ilk, ilk.zaman);
    if (ilk.tarih != Yok) {
        o.tarihSutunu = baslikMetni(ilk, ilk.tarih);
        o.saatSutunu = baslikMetni(ilk, ilk.saat);
    }
    std::array<std::string *, 3> sutunlar = {&o.aktifSutunu, &o.enduktifSutunu, &o.kapasitifSutunu};
    for (int y = 0; y < 3; ++y) {
        const HazirTablo &t = hazir[uc ? static_cast<std::size_t>(y) : 0];
        *sutunlar[y] = baslikMetni(t, t.yazmac[y]);
    }
    o.tur = tur;
    o.carpan = gosterilenCarpan;
    o.baslangicZamani = a.baslangicZamani;
    return sonuc;
}

} // namespace

std::string DegerTuruAdi(DegerTuru tur)
{
    switch (tur) {
    case DegerTuru::Endeks:
        return "endeks";
    case DegerTuru::Tuketim:
        return "tuketim";
    case DegerTuru::Guc:
        return "guc";
    case DegerTuru::Otomatik:
        break;
    }
    return "otomatik";
}

std::optional<DegerTuru> DegerTuruOku(const std::string &ad)
{
    for (const DegerTuru t :
         {DegerTuru::Otomatik, DegerTuru::Endeks, DegerTuru::Tuketim, DegerTuru::Guc})
        if (ad == DegerTuruAdi(t))
            return t;
    return std::nullopt;
}

ProfilOkumasi TablolardanOku(const std::vector<Tablo> &tablolar, const OkumaAyarlari &ayarlar)
{
    ProfilOkumasi sonuc;
    try {
        sonuc = oku(tablolar, ayarlar);
    } catch (const Red &r) {
        sonuc = {};
        sonuc.hata = r.what();
    } catch (const std::bad_alloc &) {
        sonuc = {};
        sonuc.hata = "Dosya okunamadı: bellek yetmedi.";
    }
    return sonuc;
}

ProfilOkumasi ProfilOku(const ProfilKaynagi &kaynak, const OkumaAyarlari &ayarlar)
{
    std::vector<std::string> yollar;
    if (!kaynak.ucDosya()) {
        yollar.push_back(kaynak.dosya);
    } else {
        yollar = {kaynak.aktifDosya, kaynak.enduktifDosya, kaynak.kapasitifDosya};
        for (std::size_t y = 0; y < 3; ++y)
            if (yollar[y].empty()) {
                ProfilOkumasi sonuc;
                sonuc.hata = std::string(YazmacAdlari[y]) +
                             " dosyası verilmedi: üç dosyanın üçü de gerekli.";
                return sonuc;
            }
    }
    std::vector<Tablo> tablolar;
    for (const std::string &yol : yollar) {
        TabloOkumasi t = TabloOku(yol, ayarlar.sayfa);
        if (!t.tamam()) {
            ProfilOkumasi sonuc;
            sonuc.hata = t.hata;
            return sonuc;
        }
        tablolar.push_back(std::move(t.tablo));
    }
    return TablolardanOku(tablolar, ayarlar);
}

} // namespace dengevar::profil
