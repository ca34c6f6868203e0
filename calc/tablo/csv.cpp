// CSV as spreadsheets and meter portals write it: UTF-8 (with or without a
// BOM), Windows-1254 or UTF-16 with a BOM, fields split by ',', ';' or a tab,
// quoted as RFC 4180 says. The cells stay text; what they mean is decided after.
#include "csv_akisi.h"
#include "hucre_tablosu.h"
#include "ic.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace dengevar::tablo {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool bosluk(char c)
{
    return c == ' ' || c == '\t';
}

// Where splitting stands: the next byte, its line, the non-empty rows so far.
struct Konum
{
    std::size_t i = 0;
    std::size_t satir = 1;
    std::size_t adet = 0;
};

// Splits `metin` into rows from `k`, handing them to `alici`; stops after
// `enCokSatir` non-empty rows. When `sonParca` is false more text follows:
// a row that reaches the end is given back (`satirGeri`) and `k` left at
// its start, to be split again with the rest. False, with `hata` (without
// the file name), for a broken quote or too many cells.
//
// `alici` receives `yeniSatir(line)`, cells as places in `metin`
// (`hucre(start, length)`) or, for a quoted cell with doubled quotes, as
// their quoted text (`kacisli`), then `satirBitti(whether it holds
// anything)`. Its cell calls return false when the table grows too large.
template <class Alici>
bool ayristir(std::string_view metin, char ayirici, std::size_t enCokSatir, bool sonParca, Konum &k,
              Alici &alici, std::string &hata)
{
    const std::size_t n = metin.size();
    std::size_t i = k.i;
    std::size_t satir = k.satir;
    auto satirSonu = [&](char c) { return c == '\n' || c == '\r'; };
    // The bytes that end an unquoted cell, looked up rather than compared.
    std::array<bool, 256> son{};
    son[static_cast<unsigned char>(ayirici)] = son['\n'] = son['\r'] = true;
    const auto cokBuyuk = [&] {
        hata = "tablo çok büyük (en çok " + std::to_string(EnCokHucre) + " hücre)";
        return false;
    };
    while (i < n && k.adet < enCokSatir) {
        alici.yeniSatir(satir);
        bool dolu = false;
        // The row reached the end of a piece that is not the last: the
        // rest of it comes with the next.
        const auto geri = [&] {
            alici.satirGeri();
            return true;
        };
        for (;;) {
            if (i < n && metin[i] == '"') {
                const std::size_t basSatir = satir;
                ++i;
                const std::size_t bas = i;
                bool cift = false; // doubled quotes inside: the text must be unescaped
                for (;;) {
                    if (i >= n) {
                        if (!sonParca)
                            return geri();
                        hata =
                            "satır " + std::to_string(basSatir) + ": tırnak açılmış ama kapanmamış";
                        return false;
                    }
                    const char c = metin[i];
                    if (c == '"') {
                        if (i + 1 < n && metin[i + 1] == '"') {
                            cift = true;
                            i += 2;
                            continue;
                        }
                        if (i + 1 >= n && !sonParca)
                            return geri(); // a doubled quote may be split
                        break;
                    }
                    if (c == '\n' || (c == '\r' && (i + 1 >= n || metin[i + 1] != '\n')))
                        ++satir;
                    ++i;
                }
                const std::string_view icerik = metin.substr(bas, i - bas);
                ++i; // the closing quote
                if (cift) {
                    if (!alici.kacisli(icerik))
                        return cokBuyuk();
                    dolu = true;
                } else {
                    if (!alici.hucre(bas, icerik.size()))
                        return cokBuyuk();
                    dolu = dolu || !std::all_of(icerik.begin(), icerik.end(), bosluk);
                }
                if (i < n && metin[i] != ayirici && !satirSonu(metin[i])) {
                    hata = "satır " + std::to_string(satir) +
                           ": kapanan tırnaktan sonra ayırıcı ya da satır sonu bekleniyordu";
                    return false;
                }
            } else {
                const std::size_t bas = i;
                while (i < n && !son[static_cast<unsigned char>(metin[i])])
                    ++i;
                if (i >= n && !sonParca)
                    return geri();
                if (!dolu)
                    dolu = !std::all_of(metin.begin() + static_cast<std::ptrdiff_t>(bas),
                                        metin.begin() + static_cast<std::ptrdiff_t>(i), bosluk);
                if (!alici.hucre(bas, i - bas))
                    return cokBuyuk();
            }
            if (i < n && metin[i] == ayirici) {
                ++i;
                continue;
            }
            if (i >= n && !sonParca)
                return geri();
            if (i < n) { // a line end: CRLF, LF or CR
                if (metin[i] == '\r' && i + 1 >= n && !sonParca)
                    return geri(); // its LF may be in the next piece
                if (metin[i] == '\r' && i + 1 < n && metin[i + 1] == '\n')
                    ++i;
                ++i;
                ++satir;
            }
            break;
        }
        // Blank lines, and the rows of only separators a spreadsheet writes
        // for formatted empty rows, hold nothing.
        alici.satirBitti(dolu);
        if (dolu)
            ++k.adet;
        k.i = i;
        k.satir = satir;
    }
    return true;
}

// Builds the rows into a table whose text holds `metin` at `taban`; cells
// with doubled quotes are unescaped into `ek`, to follow at `ekTaban`.
struct TabloAlici
{
    Satirlar &satirlar;
    std::string &ek;
    std::size_t taban = 0, ekTaban = 0;
    std::size_t tahmin = 0; // rows expected, to reserve once the first row tells its width
    bool ayrildi = false;

    void yeniSatir(std::size_t satir) { satirlar.yeniSatir(satir); }
    bool hucre(std::size_t bas, std::size_t uzunluk)
    {
        satirlar.yerindeHucre(taban + bas, uzunluk);
        return satirlar.hucreSayisi() <= EnCokHucre;
    }
    bool kacisli(std::string_view icerik)
    {
        const std::size_t yer = ekTaban + ek.size();
        std::size_t uzunluk = 0;
        for (std::size_t k = 0; k < icerik.size(); ++k, ++uzunluk) {
            ek += icerik[k];
            if (icerik[k] == '"')
                ++k; // the second of a pair
        }
        satirlar.yerindeHucre(yer, uzunluk);
        return satirlar.hucreSayisi() <= EnCokHucre;
    }
    void satirBitti(bool dolu)
    {
        if (!dolu) {
            satirlar.sonSatiriSil();
            return;
        }
        if (!ayrildi && tahmin > 0) {
            // One row per line is nearly always right; the cells of every
            // row as many as the first's.
            satirlar.ayir(tahmin, tahmin * satirlar.back().hucreler.size());
            ayrildi = true;
        }
    }
    void satirGeri() { satirlar.sonSatiriSil(); }
};

struct Ayristirma
{
    Satirlar satirlar;
    std::string ek;   // unescaped quoted cells, to follow the text
    std::string hata; // without the file name
    Konum konum;
};

// The first `enCokSatir` rows (all, by default) of `metin` as a table whose
// text holds it at `taban`.
Ayristirma tabloyaAyristir(std::string_view metin, std::size_t taban, std::size_t ekTaban,
                           char ayirici, std::size_t enCokSatir, bool sonParca = true)
{
    Ayristirma a;
    TabloAlici alici{a.satirlar, a.ek, taban, ekTaban};
    if (enCokSatir == static_cast<std::size_t>(-1)) {
        alici.tahmin = static_cast<std::size_t>(std::count(metin.begin(), metin.end(), '\n')) + 1;
        a.satirlar.ayir(alici.tahmin, 0);
    }
    ayristir(metin, ayirici, enCokSatir, sonParca, a.konum, alici, a.hata);
    return a;
}

// The separator that splits the first rows into the same number of cells
// most often; ties go to the one that also splits the first row (the
// header) so, then to more cells. A decimal-comma file's commas split its
// numbers but not its header. Nothing when `metin` is the start of a file
// (`sonParca` false) too short to hold the rows that decide.
std::optional<char> ayiriciBul(std::string_view metin, bool sonParca = true)
{
    constexpr std::size_t Ornek = 50;
    char enIyi = ',';
    std::array<std::size_t, 3> enIyiPuan = {0, 0, 0};
    for (char aday : {',', ';', '\t'}) {
        const Ayristirma a = tabloyaAyristir(metin, 0, 0, aday, Ornek, sonParca);
        if (!sonParca && a.hata.empty() && a.konum.adet < Ornek)
            return std::nullopt;
        std::array<std::size_t, 256> sayac{}; // rows by cell count (2…255)
        for (const Satir s : a.satirlar)
            if (s.hucreler.size() >= 2 && s.hucreler.size() < sayac.size())
                ++sayac[s.hucreler.size()];
        std::size_t tepe = 0;
        for (std::size_t k = 2; k < sayac.size(); ++k)
            if (sayac[k] > sayac[tepe])
                tepe = k;
        if (tepe == 0)
            continue;
        const bool baslikUyar = a.satirlar.front().hucreler.size() == tepe;
        const std::array<std::size_t, 3> puan = {sayac[tepe], baslikUyar ? 1u : 0u, tepe};
        if (puan > enIyiPuan) {
            enIyiPuan = puan;
            enIyi = aday;
        }
    }
    return enIyi;
}

TabloOkumasi csvOkuIc(const std::string &ad, std::string baytlar)
{
    TabloOkumasi sonuc;
    Tablo &t = sonuc.tablo;
    t.dosya = ad;
    t.tur = "CSV";

    // The text the cells are kept in: the bytes themselves when they are
    // UTF-8, so a large file is not copied; `taban` skips a BOM.
    std::string metin;
    std::size_t taban = 0;
    std::string_view ham = baytlar;
    std::string cevrilmis;
    bool cevrildi = false;
    std::size_t hataYeri = 0;
    if (ham.starts_with("\xFF\xFE") || ham.starts_with("\xFE\xFF")) {
        // Excel's "Unicode text": UTF-16 with its BOM, cells split by tabs.
        const bool buyukSonlu = ham[0] == '\xFE';
        std::size_t satir = 0;
        auto donusum = ic::utf16dan(ham.substr(2), buyukSonlu, &satir);
        if (!donusum) {
            sonuc.hata = ic::hata(ad, "satır " + std::to_string(satir) +
                                          ": okunamayan kodlama (dosya UTF-16 olarak işaretli "
                                          "ama geçersiz UTF-16 var)");
            return sonuc;
        }
        cevrilmis = std::move(*donusum);
        cevrildi = true;
        ham = cevrilmis;
        t.kodlama = buyukSonlu ? "UTF-16BE" : "UTF-16LE";
    } else if (ham.starts_with(Bom)) {
        ham.remove_prefix(Bom.size());
        t.kodlama = "UTF-8 (BOM)";
        if (!ic::gecerliUtf8(ham, &hataYeri)) {
            sonuc.hata = ic::hata(
                ad, "satır " + std::to_string(ic::satirNumarasi(ham, hataYeri)) +
                        ": okunamayan kodlama (dosya UTF-8 olarak işaretli ama geçersiz UTF-8 "
                        "baytları var)");
            return sonuc;
        }
    } else if (ic::gecerliUtf8(ham, &hataYeri)) {
        t.kodlama = "UTF-8";
    } else {
        std::size_t yer = 0;
        auto donusum = ic::windows1254den(ham, &yer);
        if (!donusum) {
            char bayt[8];
            std::snprintf(bayt, sizeof bayt, "0x%02X", static_cast<unsigned char>(ham[yer]));
            sonuc.hata = ic::hata(ad, "satır " + std::to_string(ic::satirNumarasi(ham, yer)) +
                                          ": okunamayan kodlama (" + bayt +
                                          " baytı ne UTF-8 ne Windows-1254 olarak okunabiliyor)");
            return sonuc;
        }
        cevrilmis = std::move(*donusum);
        cevrildi = true;
        ham = cevrilmis;
        t.kodlama = "Windows-1254";
    }
    if (!cevrildi) {
        taban = static_cast<std::size_t>(ham.data() - baytlar.data());
        metin = std::move(baytlar);
    } else {
        metin = std::move(cevrilmis);
    }
    ham = std::string_view(metin).substr(taban);
    if (const std::size_t sifir = ham.find('\0'); sifir != std::string_view::npos) {
        sonuc.hata = ic::hata(ad, "satır " + std::to_string(ic::satirNumarasi(ham, sifir)) +
                                      ": metin olmayan bayt var; dosya bir tablo değil (CSV, "
                                      "XLSX, XLS ya da HTML tablosu beklenirdi)");
        return sonuc;
    }

    const char ayirici = *ayiriciBul(ham);
    t.ayirici = std::string(1, ayirici);
    Ayristirma a = tabloyaAyristir(ham, taban, metin.size(), ayirici, static_cast<std::size_t>(-1));
    if (!a.hata.empty()) {
        sonuc.hata = ic::hata(ad, a.hata);
        return sonuc;
    }
    if (a.satirlar.empty()) {
        sonuc.hata = ic::hata(ad, "dosya boş; okunacak tablo yok");
        return sonuc;
    }
    t.satirlar = std::move(a.satirlar);
    t.satirlar.metniAl(std::move(metin));
    t.satirlar.ekMetin(a.ek);
    return sonuc;
}

// Hands each row of a streamed file on as a view into the buffer.
struct AkisAlici
{
    const SatirAlici &satirda;
    const char *metin = nullptr;
    std::vector<ic::HucreKaydi> hucreler;
    std::size_t satir = 0, no = 0, toplam = 0;

    void yeniSatir(std::size_t s)
    {
        satir = s;
        hucreler.clear();
    }
    bool hucre(std::size_t bas, std::size_t uzunluk)
    {
        hucreler.push_back({static_cast<std::uint32_t>(bas), static_cast<std::uint32_t>(uzunluk)});
        return ++toplam <= EnCokHucre;
    }
    // Unescaping needs text of its own: such files are read whole.
    bool kacisli(std::string_view) { return false; }
    void satirBitti(bool dolu)
    {
        if (dolu)
            satirda(Satir{satir, Hucreler(metin, hucreler.data(), hucreler.size())}, no++);
    }
    void satirGeri() {}
};

// The last line end in `metin` after `bas`, past it: text before it is
// whole characters.
std::size_t sonSatirSonu(std::string_view metin, std::size_t bas)
{
    for (std::size_t i = metin.size(); i > bas; --i)
        if (metin[i - 1] == '\n' || metin[i - 1] == '\r')
            return i;
    return bas;
}

} // namespace

TabloOkumasi CsvOku(const std::string &ad, std::string baytlar)
{
    return ic::bellekKorumali(ad, "CSV", [&] { return csvOkuIc(ad, std::move(baytlar)); });
}

bool CsvAkit(const std::string &ad, const ParcaOkuyucu &oku,
             const std::function<void(Tablo &&)> &basta, const SatirAlici &satirda,
             std::size_t parca)
{
    parca = std::max<std::size_t>(parca, 1);
    // The buffer holds [0, dolu); a row that does not fit makes it grow.
    std::string tampon(parca, '\0');
    std::size_t dolu = 0;
    bool bitti = false;
    const auto doldur = [&] {
        if (dolu == tampon.size())
            tampon.resize(tampon.size() * 2);
        const std::size_t n = oku(tampon.data() + dolu, std::min(parca, tampon.size() - dolu));
        dolu += n;
        bitti = n == 0;
    };

    // The start: long enough to tell the kind, the separator and the first rows.
    std::string kodlama = "UTF-8";
    char ayirici = ',';
    std::size_t basSonu = 0; // the end of the first rows
    for (bool turBakildi = false;;) {
        doldur();
        std::string_view v(tampon.data(), dolu);
        if (!turBakildi) {
            // The kind needs eight bytes and the first that is not a blank.
            const std::size_t bas = v.starts_with(Bom) ? Bom.size() : 0;
            if (!bitti && (dolu < 8 || v.find_first_not_of(ic::Bosluklar, bas) == v.npos))
                continue;
            // Other kinds, and UTF-16, which is read only whole, are not streamed.
            if (ic::turBul(v) != ic::Tur::Csv || v.starts_with("\xFF\xFE") ||
                v.starts_with("\xFE\xFF"))
                return false;
            turBakildi = true;
            if (bas > 0) {
                kodlama = "UTF-8 (BOM)";
                dolu -= bas;
                std::memmove(tampon.data(), tampon.data() + bas, dolu);
                v = std::string_view(tampon.data(), dolu);
            }
        }
        const auto a = ayiriciBul(v, bitti);
        if (!a)
            continue;
        ayirici = *a;
        Ayristirma bas = tabloyaAyristir(v, 0, 0, ayirici, BasSatir, bitti);
        if (!bas.hata.empty())
            return false;
        if (bas.konum.adet < BasSatir && !bitti)
            continue;
        basSonu = bas.konum.i;
        break;
    }

    // The first rows as a table of their own, as CsvOku would have them.
    {
        const std::string_view v(tampon.data(), basSonu);
        if (!ic::gecerliUtf8(v) || v.find('\0') != std::string_view::npos)
            return false;
        Ayristirma bas = tabloyaAyristir(v, 0, basSonu, ayirici, BasSatir);
        if (!bas.hata.empty() || bas.satirlar.empty())
            return false;
        Tablo t;
        t.dosya = ad;
        t.tur = "CSV";
        t.kodlama = kodlama;
        t.ayirici = std::string(1, ayirici);
        t.satirlar = std::move(bas.satirlar);
        t.satirlar.metniAl(std::string(v));
        t.satirlar.ekMetin(bas.ek);
        basta(std::move(t));
    }

    // Every row, piece by piece; each piece's text is checked before it is split.
    Konum k;
    AkisAlici alici{satirda, nullptr, {}, 0, 0, 0};
    std::string hata;
    std::size_t denetlenen = 0;
    for (;;) {
        const std::string_view v(tampon.data(), dolu);
        const std::size_t sinir = bitti ? dolu : sonSatirSonu(v, denetlenen);
        const std::string_view yeni = v.substr(denetlenen, sinir - denetlenen);
        if (!ic::gecerliUtf8(yeni) || yeni.find('\0') != std::string_view::npos)
            return false;
        denetlenen = sinir;
        alici.metin = tampon.data();
        if (!ayristir(v.substr(0, sinir), ayirici, static_cast<std::size_t>(-1), bitti, k, alici,
                      hata))
            return false;
        if (bitti)
            break;
        // What was not split yet moves to the front.
        dolu -= k.i;
        std::memmove(tampon.data(), tampon.data() + k.i, dolu);
        denetlenen -= k.i;
        k.i = 0;
        doldur();
    }
    return alici.no > 0;
}

bool CsvDosyasiniAkit(const std::string &yol, const std::function<void(Tablo &&)> &basta,
                      const SatirAlici &satirda)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(yol, ec) || ec)
        return false;
    const std::uintmax_t boyut = fs::file_size(yol, ec);
    if (ec || boyut > EnBuyukDosya)
        return false;
    std::ifstream akis(yol, std::ios::binary);
    if (!akis)
        return false;
    std::size_t okunan = 0;
    const bool tamam = CsvAkit(
        yol,
        [&](char *hedef, std::size_t n) {
            akis.read(hedef, static_cast<std::streamsize>(n));
            const auto m = static_cast<std::size_t>(akis.gcount());
            okunan += m;
            return m;
        },
        basta, satirda);
    // A file that grew or failed while read is read again whole.
    return tamam && !akis.bad() && okunan == boyut;
}

} // namespace dengevar::tablo
