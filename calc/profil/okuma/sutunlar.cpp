/*
 * Decides which columns of a table hold the time, the registers and the multiplier, and stores
 * their indices in the HazirTablo. The order of calls matters: basligiBul sets the header row that
 * the others read, zamaniBul then sets the time columns, and yazmaclariBul passes those over when
 * it looks for registers and the multiplier. A column named by the user goes before one found by
 * its header. Yok stands for a column or header that is not there, and a missing or doubtful
 * choice ends in a Red that names the file.
 */
#include "sutunlar.h"

#include "basliklar.h"
#include "zamanlar.h"

#include <algorithm>

namespace dengevar::profil::okuma {

namespace {

// Builds the part of a refusal that shows the user which header names the file offers; blank cells
// are left out.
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

// Text made of digits alone is taken as a column number, so a header such as "2024" can only be
// reached by its position.
bool sutunNumarasi(const std::string &ad)
{
    return !ad.empty() && std::all_of(ad.begin(), ad.end(), rakam);
}

} // namespace

// Returns a 0-based index for a 1-based number or a header text: "3" in a table five columns wide
// gives 2.
std::size_t adlaBul(const HazirTablo &t, const std::string &ad, const std::string &ne)
{
    if (sutunNumarasi(ad)) {
        // More than six digits become 0 and are refused below, which keeps std::stoul from
        // throwing its own exception on a huge number.
        const std::size_t no = ad.size() > 6 ? 0 : std::stoul(ad);
        // The widest row sets the limit, not the header, so numbers also work in a file without a
        // header or with a short one.
        std::size_t genislik = 0;
        for (const Satir &s : t.tablo->satirlar)
            genislik = std::max(genislik, s.hucreler.size());
        if (no == 0 || no > genislik)
            throw Red(t.tablo->dosya + ": " + ne + " için verilen sütun numarası " + ad +
                      " geçersiz: dosyada " + std::to_string(genislik) + " sütun var.");
        return no - 1;
    }
    if (t.baslik == Yok)
        throw Red(t.tablo->dosya + ": " + ne + " sütunu " + tirnakla(ad) +
                  " adıyla aranamaz: dosyada başlık satırı yok.");
    const std::string aranan = olagan(ad);
    const Satir &b = t.tablo->satirlar[t.baslik];
    std::size_t bulunan = Yok;
    for (std::size_t i = 0; i < b.hucreler.size(); ++i) {
        // Both sides go through olagan before they are compared. A name that comes out empty
        // matches nothing; otherwise it would pick a blank header cell.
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

// Leaves `t.baslik` at a row index, or at Yok when the data starts without a header; that second
// outcome is possible only when the time column is given by number.
void basligiBul(HazirTablo &t, const OkumaAyarlari &a)
{
    const auto &satirlar = t.tablo->satirlar;
    // This limit holds only for the search by header text; the search by number below goes on to
    // the first row that is not empty.
    const std::size_t son = std::min(satirlar.size(), BaslikArama);
    // With separate date and time columns the date column stands in for the time when looking for
    // the header.
    const std::string zamanAdi = !a.zaman.empty() ? a.zaman : a.tarih;
    if (sutunNumarasi(zamanAdi)) {
        // By number: the first row that is not empty is the header, unless
        // its cell already holds a time (a file without a header).
        const std::size_t sutun = std::stoul(zamanAdi.size() > 6 ? "0" : zamanAdi);
        for (std::size_t i = 0; i < satirlar.size(); ++i) {
            const Satir &s = satirlar[i];
            if (std::all_of(s.hucreler.begin(), s.hucreler.end(), bosHucre))
                continue;
            // Column "0" looks at the first cell here just to avoid going below zero; adlaBul
            // refuses the number itself later.
            const Hucre &h = hucre(s, sutun > 0 ? sutun - 1 : 0);
            // A combined column must hold a date with a time to count as data, while a separate
            // date column needs only the date.
            const bool zamanVar = !a.zaman.empty()
                                      ? zamanHucresi(h, t.tablo->tarih1904).has_value()
                                      : tarihHucresi(h, t.tablo->tarih1904).has_value();
            // The first row with content settles the matter alone; later rows are not looked at.
            t.baslik = zamanVar ? Yok : i;
            return;
        }
        throw Red(t.tablo->dosya + ": dosyada okunacak satır yok.");
    }
    // The first row with one matching cell wins. A header for an interval's end (2) is enough but
    // one for a start (1) is not, as zamaniBul cannot use a start column alone.
    for (std::size_t i = 0; i < son; ++i) {
        for (const Hucre &h : satirlar[i].hucreler) {
            const std::string o = olagan(h.metin);
            const bool uyar = !zamanAdi.empty()
                                  ? o == olagan(zamanAdi) && !o.empty()
                                  : tekZamanBasligi(o) || tarihBasligi(o) || aralikUcu(o) == 2;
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

// Sets either `zaman`, or `tarih` and `saat` together. A named `zaman` wins even when date and
// time columns are named too.
void zamaniBul(HazirTablo &t, const OkumaAyarlari &a)
{
    if (!a.zaman.empty()) {
        t.zaman = adlaBul(t, a.zaman, "Zaman");
        // A column whose header says start holds the intervals' starts.
        t.zamanBaslangic =
            t.baslik != Yok &&
            aralikUcu(olagan(hucre(t.tablo->satirlar[t.baslik], t.zaman).metin)) == 1;
        return;
    }
    if (!a.tarih.empty() || !a.saat.empty()) {
        if (a.tarih.empty() || a.saat.empty())
            throw Red(t.tablo->dosya + ": tarih ve saat sütunları birlikte verilmeli.");
        t.tarih = adlaBul(t, a.tarih, "Tarih");
        t.saat = adlaBul(t, a.saat, "Saat");
        return;
    }
    // `t.baslik` is a real row here: basligiBul sets Yok only when a time or date column was named
    // by number, and those cases have returned above or thrown.
    const Satir &b = t.tablo->satirlar[t.baslik];
    std::size_t tek = Yok, tarih = Yok, saat = Yok, bas = Yok, bit = Yok;
    for (std::size_t i = 0; i < b.hucreler.size(); ++i) {
        const std::string o = olagan(b.hucreler[i].metin);
        const int uc = aralikUcu(o);
        // The first test that fits decides, so a header fills one slot at most even if it would
        // pass several tests.
        std::size_t *hedef = tekZamanBasligi(o) ? &tek
                             : tarihBasligi(o)    ? &tarih
                             : saatBasligi(o)     ? &saat
                             : uc == 1          ? &bas
                             : uc == 2          ? &bit
                                                : nullptr;
        if (!hedef)
            continue;
        // Two columns of the same kind are refused even if that kind would not be used in the end.
        if (*hedef != Yok)
            throw Red(t.tablo->dosya + ": " + tirnakla(std::string(kirp(b.hucreler[i].metin))) +
                      " başlıklı birden çok sütun var; zaman sütununu adıyla ya da numarasıyla "
                      "belirtin.");
        *hedef = i;
    }
    // The order of preference is one combined column, date with time, the interval's end, then a
    // date column alone, which is expected to hold the time as well.
    if (tek != Yok) {
        t.zaman = tek;
    } else if (tarih != Yok && saat != Yok) {
        t.tarih = tarih;
        t.saat = saat;
    } else if (bit != Yok) {
        // A start and an end column: the end says which interval it is.
        t.zaman = bit;
        // Stays Yok when the table has an end column but no start column.
        t.baslangicSutunu = bas;
    } else if (tarih != Yok) {
        t.zaman = tarih;
    } else {
        throw Red(t.tablo->dosya + ": zaman sütunu bulunamadı (" + basliklar(t) + ").");
    }
}

// Includes the start column, so that it is not taken for a register or multiplier either. The
// answer is meaningful only after zamaniBul.
bool zamanSutunu(const HazirTablo &t, std::size_t i)
{
    return i == t.zaman || i == t.tarih || i == t.saat || i == t.baslangicSutunu;
}

// The register columns `yazmaclar` of this table: as named, else by header.
void yazmaclariBul(HazirTablo &t, const OkumaAyarlari &a, const std::vector<int> &yazmaclar)
{
    // The numbers in `yazmaclar` index this array, YazmacAdlari and `t.yazmac` alike: 0 is aktif,
    // 1 enduktif, 2 kapasitif.
    const std::array<const std::string *, 3> adlar = {&a.aktif, &a.enduktif, &a.kapasitif};
    const bool tekYazmac = yazmaclar.size() == 1;
    // Stays empty without a header row; each register must then be named by number, or it is
    // refused below as not found.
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
            // Two candidates are refused, not settled by position, and the message shows both
            // headers so that the user can pick one.
            if (adaylar.size() > 1)
                throw Red(t.tablo->dosya + ": " + YazmacAdlari[y] +
                          " için birden çok sütun var: " + tirnakla(baslikMetni(t, adaylar[0])) +
                          " ve " + tirnakla(baslikMetni(t, adaylar[1])) +
                          "; birini adıyla ya da numarasıyla belirtin.");
            t.yazmac[y] = adaylar.front();
        }
        // Columns found by header have already been filtered, so this can stop only a column the
        // user named.
        if (zamanSutunu(t, t.yazmac[y]))
            throw Red(t.tablo->dosya + ": " + YazmacAdlari[y] + " sütunu zaman sütunu olamaz.");
    }
    // `y < z` looks at each pair once. Columns named by the user, or a header that fits two
    // registers, could otherwise make one column count twice.
    for (const int y : yazmaclar)
        for (const int z : yazmaclar)
            if (y < z && t.yazmac[y] == t.yazmac[z])
                throw Red(t.tablo->dosya + ": " + YazmacAdlari[y] + " ve " + YazmacAdlari[z] +
                          " aynı sütundan okunamaz (" + tirnakla(baslikMetni(t, t.yazmac[y])) +
                          ").");

    // What the headers say of the values, and the meter's multiplier column.
    std::optional<DegerTuru> tur;
    for (const int y : yazmaclar) {
        // A column given by number may lie beyond the header row, or there may be no header;
        // nothing is then known of its unit or kind.
        if (t.yazmac[y] >= sozler.size())
            continue;
        const auto &s = sozler[t.yazmac[y]];
        const std::optional<Birim> birim = birimBul(s);
        if (birim) {
            t.birimAdi[y] = birim->ad;
            t.birimUssu[y] = birim->us;
        }
        std::optional<DegerTuru> bu;
        // The words go before the unit: a header with "tuketim" and a power unit counts as
        // Tuketim, not Guc.
        if (icerir(s, {"tuketim"}))
            bu = DegerTuru::Tuketim;
        else if (icerir(s, {"endeks"}))
            bu = DegerTuru::Endeks;
        else if (birim && birim->guc)
            bu = DegerTuru::Guc;
        // Registers of one table share a single kind. When two headers disagree it is left open,
        // and leaving the loop keeps a third header from setting it again.
        if (bu && tur && *bu != *tur) {
            tur.reset();
            break;
        }
        if (bu)
            tur = bu;
    }
    t.baslikTuru = tur;
    // Runs after the registers are set, because a column already read as a register must not
    // become the multiplier as well.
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

} // namespace dengevar::profil::okuma
