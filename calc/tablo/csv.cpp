// CSV as spreadsheets and meter portals write it: UTF-8 (with or without a
// BOM), Windows-1254 or UTF-16 with a BOM, fields split by ',', ';' or a tab,
// quoted as RFC 4180 says. The cells stay text; what they mean is decided after.
#include "hucre_tablosu.h"
#include "ic.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <string_view>

namespace dengevar::tablo {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

struct Ayristirma
{
    Satirlar satirlar;
    std::string ek;   // unescaped quoted cells, to follow the text
    std::string hata; // without the file name
};

bool bosluk(char c)
{
    return c == ' ' || c == '\t';
}

// Splits `metin` into rows; stops after `enCokSatir` non-empty rows (the
// separator is tried on the first rows only). Cells are kept as places in
// the text (`taban` + their offset in `metin`); a quoted cell with doubled
// quotes is unescaped into `ek`, whose text will follow at `ekTaban`.
Ayristirma ayristir(std::string_view metin, std::size_t taban, std::size_t ekTaban, char ayirici,
                    std::size_t enCokSatir)
{
    Ayristirma a;
    Satirlar &satirlar = a.satirlar;
    const std::size_t n = metin.size();
    std::size_t i = 0;
    std::size_t satir = 1;
    std::size_t adet = 0; // non-empty rows
    auto satirSonu = [&](char c) { return c == '\n' || c == '\r'; };
    // The bytes that end an unquoted cell, looked up rather than compared.
    std::array<bool, 256> son{};
    son[static_cast<unsigned char>(ayirici)] = son['\n'] = son['\r'] = true;
    // One row per line is nearly always right; the cells of every row as
    // many as the first's.
    std::size_t tahmin = 0;
    if (enCokSatir == static_cast<std::size_t>(-1)) {
        tahmin = static_cast<std::size_t>(std::count(metin.begin(), metin.end(), '\n')) + 1;
        satirlar.ayir(tahmin, 0);
    }
    while (i < n && adet < enCokSatir) {
        satirlar.yeniSatir(satir);
        bool dolu = false;
        for (;;) {
            if (i < n && metin[i] == '"') {
                const std::size_t basSatir = satir;
                ++i;
                const std::size_t bas = i;
                bool cift = false; // doubled quotes inside: the text must be unescaped
                for (;;) {
                    if (i >= n) {
                        a.hata =
                            "satır " + std::to_string(basSatir) + ": tırnak açılmış ama kapanmamış";
                        return a;
                    }
                    const char c = metin[i];
                    if (c == '"') {
                        if (i + 1 < n && metin[i + 1] == '"') {
                            cift = true;
                            i += 2;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n' || (c == '\r' && (i + 1 >= n || metin[i + 1] != '\n')))
                        ++satir;
                    ++i;
                }
                const std::string_view icerik = metin.substr(bas, i - bas);
                ++i; // the closing quote
                if (cift) {
                    const std::size_t yer = ekTaban + a.ek.size();
                    std::size_t uzunluk = 0;
                    for (std::size_t k = 0; k < icerik.size(); ++k, ++uzunluk) {
                        a.ek += icerik[k];
                        if (icerik[k] == '"')
                            ++k; // the second of a pair
                    }
                    satirlar.yerindeHucre(yer, uzunluk);
                    dolu = true;
                } else {
                    satirlar.yerindeHucre(taban + bas, icerik.size());
                    dolu = dolu || !std::all_of(icerik.begin(), icerik.end(), bosluk);
                }
                if (i < n && metin[i] != ayirici && !satirSonu(metin[i])) {
                    a.hata = "satır " + std::to_string(satir) +
                             ": kapanan tırnaktan sonra ayırıcı ya da satır sonu bekleniyordu";
                    return a;
                }
            } else {
                const std::size_t bas = i;
                while (i < n && !son[static_cast<unsigned char>(metin[i])])
                    ++i;
                if (!dolu)
                    dolu = !std::all_of(metin.begin() + static_cast<std::ptrdiff_t>(bas),
                                        metin.begin() + static_cast<std::ptrdiff_t>(i), bosluk);
                satirlar.yerindeHucre(taban + bas, i - bas);
            }
            if (satirlar.hucreSayisi() > EnCokHucre) {
                a.hata = "tablo çok büyük (en çok " + std::to_string(EnCokHucre) + " hücre)";
                return a;
            }
            if (i < n && metin[i] == ayirici) {
                ++i;
                continue;
            }
            if (i < n) { // a line end: CRLF, LF or CR
                if (metin[i] == '\r' && i + 1 < n && metin[i + 1] == '\n')
                    ++i;
                ++i;
                ++satir;
            }
            break;
        }
        // Blank lines, and the rows of only separators a spreadsheet writes
        // for formatted empty rows, hold nothing.
        if (!dolu) {
            satirlar.sonSatiriSil();
            continue;
        }
        if (adet++ == 0 && tahmin > 0)
            satirlar.ayir(tahmin, tahmin * satirlar.back().hucreler.size());
    }
    return a;
}

// The separator that splits the first rows into the same number of cells
// most often; ties go to the one that also splits the first row (the
// header) so, then to more cells. A decimal-comma file's commas split its
// numbers but not its header.
char ayiriciBul(std::string_view metin)
{
    constexpr std::size_t Ornek = 50;
    char enIyi = ',';
    std::array<std::size_t, 3> enIyiPuan = {0, 0, 0};
    for (char aday : {',', ';', '\t'}) {
        const Ayristirma a = ayristir(metin, 0, 0, aday, Ornek);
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

    const char ayirici = ayiriciBul(ham);
    t.ayirici = std::string(1, ayirici);
    Ayristirma a = ayristir(ham, taban, metin.size(), ayirici, static_cast<std::size_t>(-1));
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

} // namespace

TabloOkumasi CsvOku(const std::string &ad, std::string baytlar)
{
    return ic::bellekKorumali(ad, "CSV", [&] { return csvOkuIc(ad, std::move(baytlar)); });
}

} // namespace dengevar::tablo
