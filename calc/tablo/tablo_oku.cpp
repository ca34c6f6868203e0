// A file of any kind: its size checked before reading, its kind told by its
// first bytes, never by its name (portals save HTML tables as ".xls").
#include "hucre_tablosu.h"
#include "ic.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace dengevar::tablo {

namespace {

// The file's bytes, or the reason they could not be had.
std::string dosyaOku(const std::string &yol, std::string &baytlar)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status durum = fs::status(yol, ec);
    if (ec || !fs::exists(durum))
        return ic::hata(yol, "dosya bulunamadı");
    if (fs::is_directory(durum))
        return ic::hata(yol, "bir klasör, dosya değil");
    const std::uintmax_t boyut = fs::file_size(yol, ec);
    if (ec)
        return ic::hata(yol, "dosya açılamadı: " + ec.message());
    if (boyut > EnBuyukDosya)
        return ic::hata(yol, "dosya 64 MiB'tan büyük; bu kadar büyük bir yük profili okunmaz");
    std::ifstream akis(yol, std::ios::binary);
    if (!akis)
        return ic::hata(yol, std::string("dosya açılamadı: ") + std::strerror(errno));
    baytlar.assign(static_cast<std::size_t>(boyut), '\0');
    akis.read(baytlar.data(), static_cast<std::streamsize>(baytlar.size()));
    if (akis.gcount() != static_cast<std::streamsize>(baytlar.size()) || akis.peek() != EOF)
        return ic::hata(yol, "dosya okunamadı: okurken boyutu değişti ya da okuma hatası");
    return {};
}

} // namespace

TabloOkumasi TabloOku(const std::string &yol, const std::string &sayfa)
{
    std::string baytlar;
    std::string hata;
    try {
        hata = dosyaOku(yol, baytlar);
    } catch (const std::exception &) {
        hata = ic::hata(yol, "dosya okunurken bellek yetmedi");
    }
    if (!hata.empty()) {
        TabloOkumasi sonuc;
        sonuc.tablo.dosya = yol;
        sonuc.hata = std::move(hata);
        return sonuc;
    }
    switch (ic::turBul(baytlar)) {
    case ic::Tur::Xlsx:
        return XlsxOku(yol, baytlar, sayfa);
    case ic::Tur::Xls:
        return XlsOku(yol, baytlar, sayfa);
    case ic::Tur::Html:
        return HtmlOku(yol, baytlar);
    case ic::Tur::Csv:
        break;
    }
    return CsvOku(yol, std::move(baytlar));
}

std::vector<std::string> SayfaAdlari(const std::string &yol)
{
    std::string baytlar;
    try {
        if (!dosyaOku(yol, baytlar).empty())
            return {};
    } catch (const std::exception &) {
        return {};
    }
    switch (ic::turBul(baytlar)) {
    case ic::Tur::Xlsx:
        return ic::xlsxSayfaAdlari(baytlar);
    case ic::Tur::Xls:
        return ic::xlsSayfaAdlari(baytlar);
    case ic::Tur::Html:
    case ic::Tur::Csv:
        break;
    }
    return {};
}

} // namespace dengevar::tablo
