// The load-profile reader on tables that look like real exports: the fuzz
// bytes choose the grammar (a row per interval or a wide row per day; days
// and times dotted, slashed or ISO with "T", seconds, fractions and "Z" or
// ±hh:mm offsets; unit words in the headers or a title; decimal comma or
// point, thousands grouped or not; CSV text or a sheet's number cells; one
// file or one per register) and, now and then, a few faults (junk cells, a
// row twice, a cell lost, a sums row). Any reading keeps the series'
// invariants and a refusal says why; a table without faults is read, and
// its energy is the sum of the values written.
#include "aylar.h"
#include "okuma.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace dengevar::profil;
using dengevar::tablo::CsvOku;

// Deals out the fuzz input byte by byte. Once it is used up every draw gives 0, so a short input
// still builds a complete table.
struct Baytlar
{
    const std::uint8_t *p;
    std::size_t n;
    unsigned al()
    {
        if (n == 0)
            return 0;
        --n;
        return *p++;
    }
    // Gives 0 to k - 1. k must not be 0, and a k above 256 would leave the upper choices out of
    // reach, since one byte is drawn.
    unsigned sec(unsigned k) { return al() % k; }
    bool evet() { return al() & 1; }
};

// One unit system as the headers spell it. With guc set the values are power, and the interval
// length is needed to turn them into energy.
struct Birim
{
    const char *aktif, *reaktif;
    double kwh; // one unit in kWh (kW: over an hour)
    bool guc;
};
constexpr Birim Birimler[] = {{"kWh", "kVArh", 1, false},
                              {"Wh", "varh", 1e-3, false},
                              {"MWh", "MVArh", 1e3, false},
                              {"kW", "kVAr", 1, true},
                              {"W", "var", 1e-3, true}};

// Each row is in the order active, inductive, capacitive; the loops below rely on index 0 being
// the active register when they choose the unit.
constexpr const char *YazmacAdlari[][3] = {{"Aktif", "Endüktif", "Kapasitif"},
                                           {"Active", "Inductive", "Capacitive"},
                                           {"1.8.0", "5.8.0", "8.8.0"},
                                           {"Aktif", "Reaktif Endüktif", "Reaktif Kapasitif"}};

// Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm).
void tarih(std::int64_t gun, int &y, int &a, int &g)
{
    // Moves day 0 to 0000-03-01. With years starting in March the leap day comes last, and each
    // era of 400 years has 146097 days. Example: 20178 becomes 739646, era 5, doe 9161, yoe 25,
    // doy 30, mp 0, which gives 31.03.2025.
    gun += 719468;
    // Subtracting 146096 first makes the division round down for negative days too.
    const std::int64_t era = (gun >= 0 ? gun : gun - 146096) / 146097;
    const std::int64_t doe = gun - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    g = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    a = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next civil year.
    y = static_cast<int>(yoe + era * 400 + (a <= 2));
}

std::string gunYaz(std::int64_t gun, unsigned bicim)
{
    int y, a, g;
    tarih(gun, y, a, g);
    char m[32];
    if (bicim == 0)
        std::snprintf(m, sizeof m, "%02d.%02d.%04d", g, a, y);
    else if (bicim == 1)
        std::snprintf(m, sizeof m, "%04d-%02d-%02d", y, a, g);
    else
        std::snprintf(m, sizeof m, "%02d/%02d/%04d", g, a, y);
    return m;
}

// A time of minutes since 1970 in Türkiye, as written with the offset `dilim`.
std::string zamanYaz(std::int64_t dk, unsigned bicim, int dilim, bool dilimVar)
{
    // dk is on Türkiye's clock, which is 180 minutes ahead of UTC. With dilim 0, 03:00 is written
    // as 00:00 and "Z"; with 180 nothing moves.
    if (dilimVar)
        dk += dilim - 180;
    // Rounds down, so that minute -1 is 23:59 of day -1 and the hour and minute stay non-negative.
    const std::int64_t gun = dk >= 0 ? dk / 1440 : (dk - 1439) / 1440;
    const int saat = static_cast<int>((dk - gun * 1440) / 60);
    const int dakika = static_cast<int>(dk - gun * 1440) % 60;
    char m[64];
    if (bicim == 0 || bicim == 3)
        std::snprintf(m, sizeof m, "%s %02d:%02d", gunYaz(gun, bicim == 0 ? 0 : 2).c_str(), saat,
                      dakika);
    else if (bicim == 1)
        std::snprintf(m, sizeof m, "%s %02d:%02d:00", gunYaz(gun, 1).c_str(), saat, dakika);
    else
        std::snprintf(m, sizeof m, "%sT%02d:%02d:00.000", gunYaz(gun, 1).c_str(), saat, dakika);
    std::string s = m;
    if (dilimVar) {
        if (dilim == 0) {
            s += 'Z';
        } else {
            char d[16];
            // The sign is written apart from the digits: -330 gives "-05:30", where dividing the
            // negative number would put a minus into both parts.
            const int mutlak = dilim < 0 ? -dilim : dilim;
            std::snprintf(d, sizeof d, "%c%02d:%02d", dilim < 0 ? '-' : '+', mutlak / 60,
                          mutlak % 60);
            s += d;
        }
    }
    return s;
}

// A cell as the grammar writes it, before it becomes a table's.
struct Yazi
{
    std::string metin;
    // Marks a sheet's number cell. It matters only for the sheet, as CSV has nothing but text.
    bool sayi = false;
};

// A value in hundredths as its text: "1.234,56", "1234.56", or a sheet's "1234.56".
Yazi degerYaz(std::uint32_t yuzde, bool virgul, bool grup, bool sayfa)
{
    // Works on whole hundredths, so no rounding enters the text. 123456 with comma and grouping
    // splits into "1234" and "56", becomes "1.234" and ends as "1.234,56". A sheet's number
    // ignores both choices.
    char m[32];
    std::snprintf(m, sizeof m, "%u", yuzde / 100);
    std::string tam = m;
    if (grup && !sayfa)
        for (int i = static_cast<int>(tam.size()) - 3; i > 0; i -= 3)
            tam.insert(static_cast<std::size_t>(i), 1, virgul ? '.' : ',');
    std::snprintf(m, sizeof m, "%02u", yuzde % 100);
    const char isaret = sayfa || !virgul ? '.' : ',';
    return {tam + isaret + m, sayfa};
}

Yazi metin(std::string s)
{
    return {std::move(s), false};
}

Yazi sayi(double v)
{
    // 17 significant digits bring a double back exactly, so a date serial loses nothing on its way
    // through text.
    char m[40];
    std::snprintf(m, sizeof m, "%.17g", v);
    return {m, true};
}

using SatirListesi = std::vector<std::vector<Yazi>>;

// A sheet is built cell by cell, while CSV is written out and read by CsvOku, so that its parser
// is tested too. csv keeps the text for the caller's stream check; tamam is set only on the CSV
// path.
Tablo tabloYap(const SatirListesi &satirlar, const std::string &ad, bool sayfa, char ayirici,
               bool &tamam, std::string &csv)
{
    if (sayfa) {
        Tablo t;
        t.dosya = ad;
        t.tur = "XLSX";
        t.sayfa = "Sayfa1";
        for (std::size_t i = 0; i < satirlar.size(); ++i) {
            t.satirlar.yeniSatir(i + 1);
            for (const Yazi &h : satirlar[i])
                t.satirlar.hucreEkle(h.metin, h.sayi);
        }
        return t;
    }
    csv.clear();
    for (const auto &satir : satirlar) {
        for (std::size_t j = 0; j < satir.size(); ++j) {
            const std::string &h = satir[j].metin;
            if (j > 0)
                csv += ayirici;
            // A cell holding the separator, a quote or a line break is quoted, with inner quotes
            // doubled. This is needed for "12,34" when the comma also separates the cells.
            if (h.find_first_of(std::string(1, ayirici) + "\"\r\n") != std::string::npos) {
                csv += '"';
                for (const char c : h)
                    csv += c == '"' ? std::string("\"\"") : std::string(1, c);
                csv += '"';
            } else {
                csv += h;
            }
        }
        csv += "\r\n";
    }
    TabloOkumasi o = CsvOku(ad, csv);
    tamam = o.tamam();
    return o.tablo;
}

// Puts in one to four faults. Rows are picked from the whole table, so a title or header can be
// hit as well as a value.
void bozul(Baytlar &b, SatirListesi &satirlar)
{
    static const char *const Bozuklar[] = {
        "",       "-",     "N/A",        "yok", "abc",   "1.234", "-5",    "1e400",
        "Toplam", "24:00", "31.02.2025", "1,5", "00:15", "Tarih", "1.8.0", "0,000"};
    for (unsigned n = b.sec(4) + 1; n > 0 && !satirlar.empty(); --n) {
        auto &satir = satirlar[b.sec(static_cast<unsigned>(satirlar.size()))];
        switch (b.sec(4)) {
        case 0:
            // An earlier fault may have erased the only cell of a title row; without this test
            // sec(0) would divide by zero.
            if (!satir.empty())
                satir[b.sec(static_cast<unsigned>(satir.size()))] =
                    metin(Bozuklar[b.sec(static_cast<unsigned>(std::size(Bozuklar)))]);
            break;
        case 1:
            if (!satir.empty())
                satir.erase(satir.begin() + b.sec(static_cast<unsigned>(satir.size())));
            break;
        case 2:
            // push_back may move the rows, after which the reference satir is no longer valid; it
            // is not used again in this round.
            satirlar.push_back(satir);
            break;
        default: {
            // Up to five raw bytes, which may be quotes, line breaks, zeros or broken UTF-8.
            std::string s;
            for (unsigned k = b.sec(6); k > 0; --k)
                s += static_cast<char>(b.al());
            if (!satir.empty())
                satir[b.sec(static_cast<unsigned>(satir.size()))] = metin(s);
        }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The order of the draws below is the input's format: adding or moving one gives the bytes of
    // an existing corpus another meaning.
    Baytlar b{data, size};
    const bool genis = b.evet();
    const bool sayfa = b.sec(4) == 0;
    const char ayirici = ";,\t"[b.sec(3)];
    const bool virgul = b.evet(), grup = b.evet();
    static constexpr int Adimlar[] = {15, 30, 60};
    const int adim = Adimlar[b.sec(3)];
    const Birim &birim = Birimler[b.sec(static_cast<unsigned>(std::size(Birimler)))];
    const auto &adlar = YazmacAdlari[b.sec(static_cast<unsigned>(std::size(YazmacAdlari)))];
    const bool bozuk = b.sec(4) == 0;
    const std::int64_t ilkGun = 20178 - b.sec(8); // 2025-03-31 and a week before
    long double beklenen = 0;
    std::size_t aralik = 0;
    // Draws a value from 0.00 to 655.35 and adds it to beklenen in the written unit. Each call
    // must therefore put exactly one cell into a table, or the final sum cannot match.
    const auto deger = [&](Baytlar &k) {
        const std::uint32_t yuzde = k.al() << 8 | k.al();
        beklenen += yuzde / 100.0L;
        return degerYaz(yuzde, virgul, grup, sayfa);
    };

    OkumaAyarlari a;
    std::vector<SatirListesi> dosyalar;
    if (!genis) {
        const unsigned zb = b.sec(4), baslik = b.sec(4);
        // Only the "T" format and the slashed one can carry an offset; the other two are on
        // Türkiye's clock.
        const bool dilimVar = zb >= 2 && b.evet();
        static constexpr int Dilimler[] = {0, 180, 120, -330, 345};
        const int dilim = Dilimler[b.sec(5)];
        SatirListesi s;
        std::vector<Yazi> h;
        // With two time columns both ends of the interval are given; a single one holds its end.
        if (baslik == 3)
            h = {metin("Başlangıç"), metin("Bitiş")};
        else
            h = {metin(baslik == 0 ? "Tarih" : baslik == 1 ? "Zaman" : "timestamp")};
        for (int y = 0; y < 3; ++y)
            h.push_back(
                metin(std::string(adlar[y]) + " (" + (y ? birim.reaktif : birim.aktif) + ")"));
        s.push_back(h);
        const std::size_t adet = 2 + b.sec(200);
        // The start lies up to 95 steps into the first day and beyond, so with hourly steps it can
        // fall almost four days later. Together with ilkGun this lets series cross from March into
        // April.
        const std::int64_t bas = ilkGun * 1440 + adim * b.sec(96);
        for (std::size_t i = 0; i < adet; ++i) {
            const std::int64_t bitis = bas + static_cast<std::int64_t>(i + 1) * adim;
            std::vector<Yazi> r;
            const auto zaman = [&](std::int64_t dk) {
                // 25569 is the sheet serial of 1970-01-01, so day 20178 becomes 45747 and the time
                // its fraction. A time with an offset has no such number and stays text in a sheet
                // too.
                return sayfa && !dilimVar ? sayi(dk / 1440.0 + 25569)
                                          : metin(zamanYaz(dk, zb, dilim, dilimVar));
            };
            if (baslik == 3)
                r.push_back(zaman(bitis - adim));
            r.push_back(zaman(bitis));
            for (int y = 0; y < 3; ++y)
                r.push_back(deger(b));
            s.push_back(r);
        }
        aralik = adet;
        dosyalar.push_back(s);
        // Random consumptions may happen never to fall, as an index's do; the headers say power.
        if (!birim.guc)
            a.tur = DegerTuru::Tuketim;
    } else {
        // Hours "1" … "24" only for hourly headers.
        const unsigned stil = b.sec(adim == 60 ? 5 : 4);
        // Style 1 labels a column by its start, the others by its end: with 15 minutes 00:00 to
        // 23:45 against 00:15 to 24:00. No setting tells the reader which it is, so it must see
        // this from the labels.
        const bool baslangic = stil == 1;
        const unsigned gunBicimi = b.sec(3);
        const bool yazmacSutunu = b.evet();
        const std::size_t gunler = 1 + b.sec(4);
        const int adet = 1440 / adim;
        const auto basliklar = [&](std::vector<Yazi> &h) {
            for (int k = 0; k < adet; ++k) {
                const int dk = (baslangic ? k : k + 1) * adim;
                char m[16];
                if (stil == 4) {
                    h.push_back(sayfa ? sayi(dk / 60) : metin(std::to_string(dk / 60)));
                    continue;
                }
                if (sayfa) {
                    // A time of day is a fraction of a day, and the closing 24:00 is 1.
                    h.push_back(sayi(dk / 1440.0));
                    continue;
                }
                if (stil == 2)
                    std::snprintf(m, sizeof m, "%d:%02d", dk / 60, dk % 60);
                else if (stil == 3)
                    std::snprintf(m, sizeof m, "%02d:%02d:00", dk / 60, dk % 60);
                else
                    std::snprintf(m, sizeof m, "%02d:%02d", dk / 60, dk % 60);
                h.push_back(metin(m));
            }
        };
        const auto gun = [&](std::int64_t g) {
            return sayfa ? sayi(static_cast<double>(g + 25569)) : metin(gunYaz(g, gunBicimi));
        };
        // With a register column one file holds the three registers. Without it there is one file
        // for each, and no cell names the register: the title's unit sets active apart from
        // reactive, and the two reactive files differ only in place and file name.
        for (int dosya = 0; dosya < (yazmacSutunu ? 1 : 3); ++dosya) {
            SatirListesi s;
            s.push_back({metin(std::string("Birim: ") +
                               (yazmacSutunu || dosya == 0 ? birim.aktif : birim.reaktif))});
            std::vector<Yazi> h = {metin("Tarih")};
            if (yazmacSutunu)
                h.push_back(metin("Yazmaç"));
            basliklar(h);
            s.push_back(h);
            for (std::size_t g = 0; g < gunler; ++g)
                for (int y = 0; y < (yazmacSutunu ? 3 : 1); ++y) {
                    std::vector<Yazi> r = {gun(ilkGun + static_cast<std::int64_t>(g))};
                    if (yazmacSutunu)
                        r.push_back(metin(adlar[y]));
                    for (int k = 0; k < adet; ++k)
                        r.push_back(deger(b));
                    s.push_back(r);
                }
            dosyalar.push_back(s);
        }
        // Counts the intervals once, not once per register, as the three values of an interval end
        // up in one entry of the series.
        aralik = gunler * static_cast<std::size_t>(adet);
    }

    if (bozuk) {
        for (SatirListesi &s : dosyalar)
            bozul(b, s);
        // One byte also sets the reader's options, whether or not they suit the table. For example
        // 96 has bits 32 and 64: tur is 0 and the decimal sign "virgul". Clean tables keep the
        // defaults apart from tur.
        const unsigned secim = b.al();
        a.tur = static_cast<DegerTuru>(secim & 3);
        a.baslangicZamani = secim & 4;
        if (secim & 32)
            a.ondalik = secim & 64 ? "virgul" : "nokta";
        else if (secim & 64)
            a.tarihSirasi = secim & 128 ? "ay-gun" : "gun-ay";
    }
    std::vector<Tablo> tablolar;
    std::string csv;
    for (std::size_t i = 0; i < dosyalar.size(); ++i) {
        // Set anew for each file, because the sheet path leaves it untouched.
        bool tamam = true;
        tablolar.push_back(
            tabloYap(dosyalar[i], "d" + std::to_string(i) + ".csv", sayfa, ayirici, tamam, csv));
        if (!tamam) {
            if (!bozuk)
                std::abort(); // our own CSV must read
            return 0;
        }
    }

    const ProfilOkumasi o = TablolardanOku(tablolar, a);
    // A single CSV read as a stream reads the same to the bit, or leaves it to the table.
    if (!sayfa && dosyalar.size() == 1)
        if (const auto akis = CsvAkarakOku("d0.csv", csv, a, 1 + csv.size() % 53);
            akis && !(*akis == o)) {
            std::fprintf(stderr, "the stream read otherwise\n");
            std::abort();
        }
    if (!o.tamam()) {
        // A refusal must not leave part of a series or a list of gaps behind.
        if (o.hata.empty() || o.seri.boyut() != 0 || !o.bosluklar.empty())
            std::abort();
        if (!bozuk) {
            std::fprintf(stderr, "refused a clean table: %s\n", o.hata.c_str());
            std::abort();
        }
        return 0;
    }
    const Seri &s = o.seri;
    if (s.boyut() == 0 || s.aktif.size() != s.boyut() || s.durum.size() != s.boyut())
        std::abort();
    for (std::size_t i = 0; i < s.boyut(); ++i) {
        if (i > 0 && s.baslangic[i] != s.bitis(i - 1))
            std::abort(); // sorted, and without holes: gaps are intervals too
        for (const double e : {s.aktif[i], s.enduktif[i], s.kapasitif[i]})
            if (!std::isfinite(e) || e < 0)
                std::abort();
    }
    // Faults and random options make the expected sum meaningless, so only the invariants above
    // hold for such a table.
    if (bozuk)
        return 0;
    // A clean table: every interval read, and every value in it, in kWh and kVArh.
    long double toplam = 0;
    // Summing through the months also shows that the split drops or repeats no interval. The
    // registers are added together, as one factor scales them alike.
    for (const AyOzeti &ay : AylariOzetle(s, AylaraBol(s), std::nullopt))
        toplam += static_cast<long double>(ay.aktif) + ay.enduktif + ay.kapasitif;
    // Power counts for the length of the interval: 100 kW over 15 minutes is 25 kWh, and 100 W is
    // 0.025 kWh.
    const long double olcek = birim.kwh * (birim.guc ? adim / 60.0L : 1.0L);
    const long double fark = std::fabs(toplam - beklenen * olcek);
    // The absolute part of the tolerance serves sums near zero, the relative part the rounding of
    // large ones: for 1000 kWh they allow 0.000002 together.
    if (s.boyut() != aralik || s.aralikDk != adim || o.okuma.duzen != (genis ? "genis" : "uzun") ||
        fark > 1e-6L + 1e-9L * beklenen * olcek) {
        std::fprintf(stderr,
                     "clean table misread: %zu intervals of %d (expected %zu of %d), "
                     "energy %.6Lf (expected %.6Lf)\n",
                     s.boyut(), s.aralikDk, aralik, adim, toplam, beklenen * olcek);
        std::abort();
    }
    return 0;
}
