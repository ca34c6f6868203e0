/*
 * Turns a finished reading into Turkish text and rows for display. OkunanAraliklar passes a
 * refused reading's error on; otherwise it builds the headings, the notes from notlar and up to
 * enCok rows, taking times, values and states by the same index from the vectors of Seri.
 * OkumaKurallariMetni joins the decided rules into one line and gets its Turkish spelling from
 * sozcukMetni. Nothing is kept between calls, and the reading itself is not changed.
 */
#include "onizleme.h"

#include "sayi_metni.h"

#include <cmath>

namespace dengevar::profil {

namespace {

// "01.03.2025 00:00–00:15"; the end's date only when it is another day.
std::string aralikMetni(Dakika bas, Dakika son)
{
    const std::string b = ZamanGosterimi(bas);
    const std::string s = ZamanGosterimi(son);
    // The first ten characters are the date and the eleventh is the space, so substr(11) leaves
    // "00:15" of "01.03.2025 00:15". An interval from 23:45 to midnight ends on another date and
    // keeps its end in full.
    return b + "–" + (s.compare(0, 10, b, 0, 10) == 0 ? s.substr(11) : s);
}

// To a millionth: the differences of indexes carry the binary noise of their
// subtraction (1000,3 − 1000 = 0,2999999999999545), which no file wrote.
std::string degerMetni(double deger)
{
    const double yuvarlak = std::round(deger * 1e6) / 1e6;
    // A tiny negative difference such as −0.0000001 rounds to −0; the comparison turns it into
    // plain 0 so that no minus sign can show.
    return formatNumber(yuvarlak == 0 ? 0.0 : yuvarlak);
}

std::string durumMetni(const Seri &seri, std::size_t i)
{
    switch (seri.durum[i]) {
    case AralikDurumu::Var:
        return {};
    case AralikDurumu::Eksik:
        return "eksik";
    case AralikDurumu::UzunAralik:
        // How many regular intervals the long one spans: 45 minutes in a 15-minute series gives 3.
        return std::to_string(seri.uzunlukDk[i] / seri.aralikDk) +
               " aralık birlikte (ara satırlar eksik)";
    }
    return {};
}

// In the order of birimler in notlar, which shares the index y with it.
constexpr std::array<const char *, 3> Adlar = {"aktif", "endüktif", "kapasitif"};

// The notes keep a fixed order: value kind, multiplier, units. Cells that needed none of these
// give an empty list.
std::vector<std::string> notlar(const OkumaBilgisi &b)
{
    std::vector<std::string> n;
    if (b.tur == DegerTuru::Endeks)
        n.push_back("Endeks dosyası: her aralığın değeri, bitişindeki endeks ile bir önceki "
                    "endeksin farkıdır.");
    if (b.tur == DegerTuru::Guc)
        n.push_back("Güç dosyası: her aralığın enerjisi, okunan güç × aralığın süresidir.");
    if (b.carpan != 1)
        n.push_back("Değerler çarpan " + formatNumber(b.carpan) + " ile çarpıldı.");
    const bool guc = b.tur == DegerTuru::Guc;
    const std::array<const std::string *, 3> birimler = {&b.aktifBirimi, &b.enduktifBirimi,
                                                         &b.kapasitifBirimi};
    std::string cevrilen;
    for (std::size_t y = 0; y < 3; ++y) {
        // The unit the values were converted to: energies, or for power
        // readouts the power the energy came from.
        const std::string esas = y == 0 ? (guc ? "kW" : "kWh") : (guc ? "kVAr" : "kVArh");
        // A unit that is empty or already the base one is no conversion. With Wh, kVArh and kVArh
        // only "aktif Wh → kWh" remains.
        if (birimler[y]->empty() || *birimler[y] == esas)
            continue;
        cevrilen += std::string(cevrilen.empty() ? "" : ", ") + Adlar[y] + " " + *birimler[y] +
                    " → " + esas;
    }
    if (!cevrilen.empty())
        n.push_back("Birim çevrildi: " + cevrilen + ".");
    return n;
}

// The reader's words ("kullanici", "gun-ay"; per file joined by " + ") in Turkish letters.
std::string sozcukMetni(const std::string &sozcukler)
{
    // Pieces are compared whole, and a word not listed here passes through unchanged.
    static const std::array<std::pair<const char *, const char *>, 5> Turkcesi = {{
        {"virgul", "virgül"},
        {"varsayilan", "varsayılan"},
        {"kullanici", "kullanıcı"},
        {"gun-ay", "gün/ay"},
        {"ay-gun", "ay/gün"},
    }};
    std::string sonuc;
    const std::string ara = " + ";
    for (std::size_t bas = 0;;) {
        const std::size_t son = sozcukler.find(ara, bas);
        // For the last piece son is npos and the length is far too large; substr cuts it at the
        // end of the text. "kullanici + dosyadan" becomes "kullanıcı + dosyadan".
        std::string s = sozcukler.substr(bas, son - bas);
        for (const auto &[ad, metin] : Turkcesi)
            if (s == ad)
                s = metin;
        sonuc += s;
        if (son == std::string::npos)
            return sonuc;
        sonuc += ara;
        bas = son + ara.size();
    }
}

} // namespace

// Date order, layout and time zone are added only when the reading has something to say about
// them.
std::string OkumaKurallariMetni(const OkumaBilgisi &b)
{
    std::string m = "ondalık ayırıcı " + sozcukMetni(b.ondalik) + " (" +
                    sozcukMetni(b.ondalikKaynagi) + "), birimler " + b.aktifBirimi + ", " +
                    b.enduktifBirimi + ", " + b.kapasitifBirimi;
    if (!b.tarihSirasi.empty())
        m += ", tarih sırası " + sozcukMetni(b.tarihSirasi);
    if (b.duzen == "genis")
        m += ", düzen geniş (gün başına bir satır)";
    if (!b.zamanDilimi.empty())
        m += ", zaman dilimi " + b.zamanDilimi + " (Türkiye saatine çevrildi)";
    return m;
}

OkunanOnizleme OkunanAraliklar(const ProfilOkumasi &okuma, std::size_t enCok)
{
    OkunanOnizleme o;
    if (!okuma.tamam()) {
        o.hata = okuma.hata;
        return o;
    }
    const OkumaBilgisi &b = okuma.okuma;
    const std::string fark = b.tur == DegerTuru::Endeks ? " farkı" : "";
    o.basliklar = {"Aralık", "Aktif" + fark + " (kWh)", "Endüktif" + fark + " (kVArh)",
                   "Kapasitif" + fark + " (kVArh)", "Durum"};
    o.notlar = notlar(b);
    const Seri &s = okuma.seri;
    for (std::size_t i = 0; i < s.boyut() && i < enCok; ++i) {
        OkunanAralik a;
        a.bas = s.baslangic[i];
        a.son = s.bitis(i);
        a.durum = s.durum[i];
        a.hucreler.push_back(aralikMetni(a.bas, a.son));
        const bool eksik = a.durum == AralikDurumu::Eksik;
        const std::array<const std::vector<double> *, 3> yazmaclar = {&s.aktif, &s.enduktif,
                                                                      &s.kapasitif};
        for (std::size_t y = 0; y < 3; ++y) {
            // A missing interval gets 0 as its number but "eksik" as its text, so it can't be
            // mistaken for a measured zero.
            a.degerler[y] = eksik ? 0 : (*yazmaclar[y])[i];
            a.hucreler.push_back(eksik ? "eksik" : degerMetni(a.degerler[y]));
        }
        // Comes last to match the headings: the interval, three values, then the state.
        a.hucreler.push_back(durumMetni(s, i));
        o.satirlar.push_back(std::move(a));
    }
    return o;
}

} // namespace dengevar::profil
