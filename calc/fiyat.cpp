/*
 * Reads, checks and writes the user's price list, and prices a panel's parts with it. A table or a
 * JSON text is first reduced to raw text rows; both then pass through FiyatSatirlariniDenetle, so
 * one set of rules decides what a valid list is, whatever its source. A failed read returns an
 * empty list with the reason. MaliyetHesapla merges equal parts, looks each up by its exact kalem
 * and deger, and keeps the unpriced ones apart; MaliyetSatirlari turns that result into text.
 */
#include "fiyat.h"

#include "profil/tablo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>

namespace dengevar {

namespace {

// The result is a view into the caller's text, so it must not outlive that text. Four ASCII blanks
// are trimmed; a non-breaking space stays.
std::string_view kirp(std::string_view s)
{
    const auto bosluk = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && bosluk(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && bosluk(s.back()))
        s.remove_suffix(1);
    return s;
}

// The array holds pointers, but comparing them with a string_view compares characters. The match
// is case-sensitive: "Sigorta" is unknown.
bool bilinenKalem(std::string_view kalem)
{
    return std::find(FiyatKalemleri.begin(), FiyatKalemleri.end(), kalem) != FiyatKalemleri.end();
}

// A price: digits with one decimal comma or point (a sheet's number may
// carry an exponent); anything else, including inf and nan, is no number.
std::optional<double> fiyatSayisi(std::string_view metin)
{
    std::string s(kirp(metin));
    // Grouped thousands are refused rather than guessed: "1.234,50" has both marks and fails,
    // "12,5" becomes 12.5. A lone point is a decimal one, so "1.234" is a little over one.
    if (s.empty() || s.find(',') != s.rfind(',') ||
        (s.find(',') != std::string::npos && s.find('.') != std::string::npos))
        return std::nullopt;
    std::replace(s.begin(), s.end(), ',', '.');
    // from_chars would accept "inf" and "nan", so letters other than the exponent's are refused
    // first. The cast matters because isdigit is undefined for negative char values.
    for (const char c : s)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
              c == 'e' || c == 'E'))
            return std::nullopt;
    double d = 0;
    const char *son = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), son, d);
    // from_chars stops at the first character it cannot use, so the end must be reached: "1.2.3"
    // parses as 1.2 and fails here. A leading plus also fails, as from_chars does not take one.
    if (ec != std::errc() || p != son || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::string tirnakla(std::string_view s)
{
    return "\"" + std::string(s) + "\"";
}

// The shortest text that reads back to the same double, with a decimal point.
std::string tamMetin(double d)
{
    // Without a precision to_chars gives the shortest round-trip form, independent of the locale:
    // 12.5 gives "12.5". A very large value may come out with an exponent, which fiyatSayisi reads
    // back.
    char tampon[64];
    const auto [p, ec] = std::to_chars(tampon, tampon + sizeof tampon, d);
    return ec == std::errc() ? std::string(tampon, p) : std::string("0");
}

// Changes A to Z alone, so the bytes of UTF-8 letters stay intact and the locale has no influence.
std::string kucukHarf(std::string_view s)
{
    std::string k(s);
    for (char &c : k)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return k;
}

} // namespace

// Returns the first exact match; a checked list holds a pair once. A price of 0 is a found price,
// distinct from the empty optional.
std::optional<double> FiyatListesi::fiyat(std::string_view kalem, std::string_view deger) const
{
    for (const FiyatSatiri &s : satirlar)
        if (s.kalem == kalem && s.deger == deger)
            return s.birimFiyat;
    return std::nullopt;
}

// All or nothing: the first bad row ends the check and its message is the one reported. An empty
// input gives an empty list without an error.
FiyatListesiOkumasi FiyatSatirlariniDenetle(const std::string &kaynak,
                                            const std::vector<HamFiyatSatiri> &satirlar)
{
    FiyatListesiOkumasi sonuc;
    // Clears the rows accepted so far, so a failed result never carries half a list.
    const auto hata = [&kaynak, &sonuc](const std::string &konum, const std::string &metin) {
        sonuc.hata = (kaynak.empty() ? std::string() : kaynak + ", ") + konum + ": " + metin;
        sonuc.liste = {};
        return sonuc;
    };
    // Maps each (kalem, deger) to the place where it was first seen, so the message for a repeat
    // can name both places. The trimmed texts are the key: "16A" and "16A " collide.
    std::map<std::pair<std::string, std::string>, std::string> gorulen;
    for (const HamFiyatSatiri &h : satirlar) {
        const std::string kalem(kirp(h.kalem));
        const std::string deger(kirp(h.deger));
        if (!bilinenKalem(kalem)) {
            std::string liste;
            for (const char *k : FiyatKalemleri)
                liste += (liste.empty() ? "" : ", ") + std::string(k);
            return hata(h.konum[0],
                        "bilinmeyen kalem " + tirnakla(kalem) + " (" + liste + " olmalı)");
        }
        if (deger.empty())
            return hata(h.konum[1], "değer boş");
        // A value is one line of text: a line break would not survive a CSV round trip.
        if (std::any_of(deger.begin(), deger.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
            return hata(h.konum[1], "değer satır sonu veya denetim karakteri içeremez");
        const std::string fiyatMetni(kirp(h.fiyat));
        const std::optional<double> fiyat = fiyatSayisi(fiyatMetni);
        if (!fiyat)
            return hata(h.konum[2], "birim fiyat sayı değil: " + tirnakla(fiyatMetni));
        if (*fiyat < 0)
            return hata(h.konum[2], "birim fiyat negatif: " + tirnakla(fiyatMetni));
        // emplace leaves an existing entry untouched, so on a repeat yer still points to the
        // earlier row's place.
        const auto [yer, yeni] = gorulen.emplace(std::pair{kalem, deger}, h.konum[0]);
        if (!yeni)
            return hata(h.konum[0], tirnakla(kalem) + " " + tirnakla(deger) +
                                        " iki kez fiyatlanmış (" + yer->second + " ile aynı)");
        // Negative zero passes the test for negative prices, since -0.0 < 0 is false; it is stored
        // as plain zero so that no "-0" is written out later.
        sonuc.liste.satirlar.push_back({kalem, deger, *fiyat == 0 ? 0.0 : *fiyat});
    }
    return sonuc;
}

FiyatListesiOkumasi FiyatTablosunuOku(const profil::Tablo &tablo)
{
    const std::string kaynak = tirnakla(tablo.dosya);
    FiyatListesiOkumasi sonuc;
    // A row without cells counts as blank too, because all_of is true for an empty range.
    const auto bos = [](const profil::Satir &s) {
        return std::all_of(s.hucreler.begin(), s.hucreler.end(),
                           [](const profil::Hucre &h) { return kirp(h.metin).empty(); });
    };
    std::size_t r = 0;
    while (r < tablo.satirlar.size() && bos(tablo.satirlar[r]))
        ++r;
    if (r == tablo.satirlar.size()) {
        sonuc.hata = kaynak + ": dosya boş; ilk satır kalem, deger ve birim_fiyat "
                              "sütunlarını adlandırmalı";
        return sonuc;
    }
    constexpr std::array<const char *, 3> adlar = {"kalem", "deger", "birim_fiyat"};
    // Optional, because column 0 is a valid position and could not stand for "not found".
    std::array<std::optional<std::size_t>, 3> sutun;
    const profil::Satir &baslik = tablo.satirlar[r];
    for (std::size_t c = 0; c < baslik.hucreler.size(); ++c) {
        // Headings match in either ASCII case, so "Birim_Fiyat" is found, but "değer" with ğ is
        // not "deger".
        const std::string ad = kucukHarf(kirp(baslik.hucreler[c].metin));
        for (std::size_t i = 0; i < adlar.size(); ++i) {
            if (ad != adlar[i])
                continue;
            if (sutun[i]) {
                sonuc.hata = kaynak + ", " + tablo.konum(r, c) + ": " + tirnakla(adlar[i]) +
                             " sütunu iki kez var";
                return sonuc;
            }
            sutun[i] = c;
        }
    }
    for (std::size_t i = 0; i < adlar.size(); ++i)
        if (!sutun[i]) {
            sonuc.hata = kaynak + ", " + tablo.konum(r, 0) +
                         ": başlık satırı kalem, deger ve birim_fiyat sütunlarını adlandırmalı; " +
                         tirnakla(adlar[i]) + " yok";
            return sonuc;
        }
    std::vector<HamFiyatSatiri> ham;
    for (std::size_t s = r + 1; s < tablo.satirlar.size(); ++s) {
        const profil::Satir &satir = tablo.satirlar[s];
        if (bos(satir))
            continue;
        HamFiyatSatiri h;
        std::array<std::string *, 3> alan = {&h.kalem, &h.deger, &h.fiyat};
        for (std::size_t i = 0; i < 3; ++i) {
            // The place is recorded even when the row is too short to have the cell. The field
            // then stays empty and the row check reports it there, for instance as an empty deger.
            h.konum[i] = tablo.konum(s, *sutun[i]);
            if (*sutun[i] < satir.hucreler.size())
                *alan[i] = satir.hucreler[*sutun[i]].metin;
        }
        ham.push_back(std::move(h));
    }
    return FiyatSatirlariniDenetle(kaynak, ham);
}

std::string FiyatListesiJson(const FiyatListesi &liste)
{
    nlohmann::ordered_json j;
    j["bicim"] = "dengevar-fiyat-listesi";
    // Set before the loop so that an empty list still writes an array, which
    // FiyatListesiJsondanOku requires.
    j["satirlar"] = nlohmann::ordered_json::array();
    for (const FiyatSatiri &s : liste.satirlar)
        j["satirlar"].push_back(
            {{"kalem", s.kalem}, {"deger", s.deger}, {"birim_fiyat", s.birimFiyat}});
    // The replace handler puts U+FFFD in place of invalid UTF-8; the default handler would throw.
    return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

FiyatListesiOkumasi FiyatListesiJsondanOku(const std::string &ad, const std::string &metin)
{
    const std::string kaynak = tirnakla(ad);
    FiyatListesiOkumasi sonuc;
    // With exceptions off, malformed text gives a discarded value, which the test below turns into
    // a message.
    const nlohmann::json j = nlohmann::json::parse(metin, nullptr, false);
    // Every type is checked before use: a value of another type would throw.
    const auto bicimli = [&j] {
        const auto b = j.find("bicim");
        return b != j.end() && b->is_string() && b->get<std::string>() == "dengevar-fiyat-listesi";
    };
    // The order of the tests matters: j is const, and indexing a const object with an absent key
    // is undefined, so contains comes before each lookup.
    if (j.is_discarded() || !j.is_object() || !bicimli() || !j.contains("satirlar") ||
        !j["satirlar"].is_array()) {
        sonuc.hata = kaynak + ": Dengevar fiyat listesi değil";
        return sonuc;
    }
    std::vector<HamFiyatSatiri> ham;
    const nlohmann::json &satirlar = j["satirlar"];
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        const nlohmann::json &s = satirlar[i];
        // Counts entries of the array from 1, not lines of the text.
        const std::string konum = "satır " + std::to_string(i + 1);
        if (!s.is_object() || !s.contains("kalem") || !s["kalem"].is_string() ||
            !s.contains("deger") || !s["deger"].is_string() || !s.contains("birim_fiyat") ||
            !s["birim_fiyat"].is_number()) {
            sonuc.hata = kaynak + ", " + konum + ": kalem, deger ve birim_fiyat olmalı";
            return sonuc;
        }
        // The number goes back to text so that the shared row check can read it; tamMetin loses
        // nothing on the way. The entry has one place for all three cells.
        ham.push_back({{konum, konum, konum},
                       s["kalem"].get<std::string>(),
                       s["deger"].get<std::string>(),
                       tamMetin(s["birim_fiyat"].get<double>())});
    }
    return FiyatSatirlariniDenetle(kaynak, ham);
}

std::string FiyatListesiCsv(const FiyatListesi &liste, bool noktaliVirgul)
{
    const char ayirici = noktaliVirgul ? ';' : ',';
    // Quotes a field that holds the separator, a quote or a line break, or has outer blanks that
    // trimming would remove. Inner quotes are doubled: 2"x3 becomes "2""x3".
    const auto alan = [ayirici](const std::string &s) {
        if (s.find_first_of(std::string{ayirici, '"', '\n', '\r'}) == std::string::npos &&
            kirp(s) == s)
            return s;
        std::string q = "\"";
        for (const char c : s)
            q += c == '"' ? std::string("\"\"") : std::string(1, c);
        return q + "\"";
    };
    std::string csv = std::string("kalem") + ayirici + "deger" + ayirici + "birim_fiyat\r\n";
    for (const FiyatSatiri &s : liste.satirlar) {
        std::string fiyat = tamMetin(s.birimFiyat);
        // The price is written unquoted, so its decimal mark must differ from the separator: 12.5
        // becomes 12,5 between semicolons.
        if (noktaliVirgul)
            std::replace(fiyat.begin(), fiyat.end(), '.', ',');
        csv += alan(s.kalem) + ayirici + alan(s.deger) + ayirici + fiyat + "\r\n";
    }
    return csv;
}

Maliyet MaliyetHesapla(const MalzemeListesi &m, const FiyatListesi &fiyatlar)
{
    Maliyet sonuc;
    sonuc.role = m.role;
    // Adds to an existing line of the same part, so four 16A fuses from the steps and one from the
    // fixed branch give one line of 5. Empty ratings and counts below one add nothing. The order
    // of the calls below sets the order of the lines.
    const auto ekle = [&sonuc](const char *kalem, const std::string &deger, int adet) {
        if (deger.empty() || adet <= 0)
            return;
        for (MaliyetKalemi &k : sonuc.kalemler)
            if (k.kalem == kalem && k.deger == deger) {
                k.adet += adet;
                return;
            }
        sonuc.kalemler.push_back({kalem, deger, adet, std::nullopt, std::nullopt});
    };
    const auto ekleHepsi = [&ekle](const char *kalem, const std::vector<MalzemeKalemi> &liste) {
        for (const MalzemeKalemi &k : liste)
            ekle(kalem, k.deger, k.adet);
    };
    ekleHepsi("kondansator", m.kondansatorler);
    ekleHepsi("sigorta", m.sigortalar);
    ekleHepsi("kontaktor", m.kontaktorler);
    ekleHepsi("kablo", m.kablolar);
    ekleHepsi("kademe_barasi", m.kademeBaralari);
    ekle("ana_salter", m.anaSalter, 1);
    ekle("ana_kablo", m.anaKablo, 1);
    if (m.bara)
        ekle("bara", *m.bara, 1);
    if (m.role > 0)
        ekle("role", std::to_string(m.role), 1);
    if (m.sabitKol) {
        ekle("kondansator", m.sabitKol->kondansator, 1);
        ekle("sigorta", m.sabitKol->sigorta, 1);
        ekle("kontaktor", m.sabitKol->kontaktor, 1);
        ekle("kablo", m.sabitKol->kablo, 1);
    }
    for (const ReaktorKolMalzemesi &r : m.reaktorKollari) {
        ekle("reaktor", r.reaktor, r.adet);
        ekle("sigorta", r.sigorta, r.adet);
        ekle("kontaktor", r.kontaktor, r.adet);
        ekle("kablo", r.kablo, r.adet);
    }
    // Pricing waits until merging is done, so a part without a price is named once in eksik
    // however many branches use it. With a price of 12.5, 5 pieces add 62.5 to the total.
    for (MaliyetKalemi &k : sonuc.kalemler) {
        k.birimFiyat = fiyatlar.fiyat(k.kalem, k.deger);
        if (k.birimFiyat) {
            k.tutar = k.adet * *k.birimFiyat;
            sonuc.toplam += *k.tutar;
        } else {
            sonuc.eksik.push_back({k.kalem, k.deger});
        }
    }
    // Extras come from the price list itself, so they have a price by nature and cannot be
    // missing; they count once whatever parts the panel has.
    for (const FiyatSatiri &s : fiyatlar.satirlar)
        if (s.kalem == DigerKalem) {
            sonuc.ekstralar.push_back({s.kalem, s.deger, 1, s.birimFiyat, s.birimFiyat});
            sonuc.toplam += s.birimFiyat;
        }
    return sonuc;
}

std::vector<std::string> MaliyetSatirlari(const Maliyet &m)
{
    std::vector<std::string> satirlar;
    for (const auto *liste : {&m.kalemler, &m.ekstralar})
        for (const MaliyetKalemi &k : *liste)
            satirlar.push_back(k.kalem + " " + k.deger + ": " + std::to_string(k.adet) + " × " +
                               (k.birimFiyat ? TlMetni(*k.birimFiyat) + " = " +
                                                   TlMetni(k.tutar.value_or(0)) + " TL"
                                             : std::string("fiyat yok")));
    // The total line is added even when there are no parts, so the result is never empty.
    std::string toplam = "Toplam: " + TlMetni(m.toplam) + " TL";
    if (!m.tam()) {
        toplam += " (eksik; fiyatı olmayan:";
        for (std::size_t i = 0; i < m.eksik.size(); ++i)
            toplam += (i ? ", " : " ") + m.eksik[i].kalem + " " + m.eksik[i].deger;
        toplam += ")";
    }
    satirlar.push_back(std::move(toplam));
    return satirlar;
}

std::string TlMetni(double tl)
{
    char tampon[64];
    // A value too long for the buffer, such as 1e70, gives "?" instead of a number.
    const auto [p, ec] =
        std::to_chars(tampon, tampon + sizeof tampon, tl, std::chars_format::fixed, 2);
    std::string s = ec == std::errc() ? std::string(tampon, p) : std::string("?");
    std::replace(s.begin(), s.end(), '.', ',');
    // A small negative such as -0.004 rounds to "-0,00"; the sign is dropped.
    return s == "-0,00" ? "0,00" : s;
}

std::string GrupluTlMetni(double tl)
{
    std::string s = TlMetni(tl);
    const std::size_t virgul = s.find(',');
    if (virgul == std::string::npos)
        return s;
    const std::size_t bas = s[0] == '-' ? 1 : 0;
    // Walks left from the comma in threes; an insertion shifts only what lies to its right, so the
    // next position stays valid. "153180,00" starts at 6, gets a point at 3 and stops. The sign is
    // left out of the count, so "-123,00" does not become "-.123,00".
    for (std::size_t i = virgul; i > bas + 3; i -= 3)
        s.insert(i - 3, 1, '.');
    return s;
}

std::string ParaMetni(double tl)
{
    return GrupluTlMetni(tl) + " TL";
}

} // namespace dengevar
