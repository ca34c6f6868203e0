// Binary Excel 97–2003 workbooks through FreeXL. FreeXL opens files by path
// only, so the bytes go to a private temporary file first.
#include "ic.h"
#include "tablo.h"

#include <freexl.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace dengevar::profil {

namespace {

// A temporary copy of the bytes, readable by its owner only, removed when
// done.
class GeciciDosya
{
public:
    // Reports failure through tamam() rather than by throwing: a file that can't be created leaves
    // yol_ empty, and a short write leaves tamam_ false.
    explicit GeciciDosya(const std::string &baytlar)
    {
        std::error_code ec;
        std::string sablon =
            (std::filesystem::temp_directory_path(ec) / "dengevar-xls-XXXXXX").string();
        // With no usable temporary directory the path call yields an unusable path, so the
        // template falls back to /tmp.
        if (ec)
            sablon = "/tmp/dengevar-xls-XXXXXX";
        // mkstemp creates the file with access for its owner alone and replaces the X's in place,
        // so sablon holds the real name afterwards.
        const int fd = mkstemp(sablon.data());
        if (fd < 0)
            return;
        // Set before writing, so that the destructor removes the file even when the write fails
        // halfway.
        yol_ = sablon;
        std::size_t yazilan = 0;
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; an
        // interrupted call is simply repeated.
        while (yazilan < baytlar.size()) {
            const ssize_t n = write(fd, baytlar.data() + yazilan, baytlar.size() - yazilan);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            yazilan += static_cast<std::size_t>(n);
        }
        tamam_ = yazilan == baytlar.size();
        // A delayed write error can surface at close, and then the copy can't be counted as
        // complete.
        if (close(fd) != 0)
            tamam_ = false;
    }
    ~GeciciDosya()
    {
        if (!yol_.empty())
            unlink(yol_.c_str());
    }
    // A copy would unlink the same path twice, the first time while the other object still needs
    // the file.
    GeciciDosya(const GeciciDosya &) = delete;
    GeciciDosya &operator=(const GeciciDosya &) = delete;

    bool tamam() const { return tamam_; }
    const std::string &yol() const { return yol_; }

private:
    std::string yol_;
    bool tamam_ = false;
};

class Kitap
{
public:
    // The outcome has to be checked with durum() before the handle is used; h_ stays null when
    // FreeXL gives none.
    explicit Kitap(const std::string &yol) { durum_ = freexl_open(yol.c_str(), &h_); }
    ~Kitap()
    {
        if (h_)
            freexl_close(h_);
    }
    Kitap(const Kitap &) = delete;
    Kitap &operator=(const Kitap &) = delete;

    int durum() const { return durum_; }
    const void *h() const { return h_; }

    // The position in the list is the sheet's index for FreeXL, so a sheet without a name still
    // takes its place as an empty text. A failed call gives an empty list, which XlsOku reports as
    // a workbook without sheets.
    std::vector<std::string> sayfalar() const
    {
        std::vector<std::string> adlar;
        unsigned int sayi = 0;
        if (freexl_get_info(h_, FREEXL_BIFF_SHEET_COUNT, &sayi) != FREEXL_OK)
            return adlar;
        // FreeXL takes the index as an unsigned short; the bound keeps the cast below from
        // wrapping back to sheet 0.
        for (unsigned int i = 0; i < sayi && i < 65536; ++i) {
            const char *ad = nullptr;
            if (freexl_get_worksheet_name(h_, static_cast<unsigned short>(i), &ad) != FREEXL_OK)
                return {};
            adlar.emplace_back(ad ? ad : "");
        }
        return adlar;
    }

private:
    const void *h_ = nullptr;
    int durum_ = FREEXL_NULL_HANDLE;
};

// The shortest text that reads back as the same double, with a decimal point whatever the locale:
// 0.1 gives "0.1". Empty if the conversion fails.
std::string sayiMetni(double d)
{
    char tampon[32];
    const auto [son, hata] = std::to_chars(tampon, tampon + sizeof tampon, d);
    return hata == std::errc() ? std::string(tampon, son) : std::string();
}

// Column letters from a zero-based index, for messages. There is no zero digit, hence the n − 1:
// index 27 starts with n = 28, gives 'B', goes on with n = 1, gives 'A' in front, and ends as
// "AB".
std::string sutunHarfi(std::size_t sutun)
{
    std::string harf;
    for (std::size_t n = sutun + 1; n > 0; n = (n - 1) / 26)
        harf.insert(harf.begin(), static_cast<char>('A' + (n - 1) % 26));
    return harf;
}

} // namespace

// A refusal is returned in hata, with no rows in the table. The checks run from the file to the
// workbook, the sheet, its size and then its cells, each relying on the ones before it.
TabloOkumasi XlsOku(const std::string &ad, const std::string &baytlar, const std::string &sayfa)
{
    TabloOkumasi sonuc;
    Tablo &t = sonuc.tablo;
    t.dosya = ad;
    t.tur = "XLS";

    const GeciciDosya gecici(baytlar);
    if (!gecici.tamam()) {
        sonuc.hata = ic::hata(ad, "geçici dosya yazılamadı; XLS okunamadı");
        return sonuc;
    }
    // Declared after gecici so that it is destroyed first: the workbook is closed before its file
    // is removed.
    const Kitap kitap(gecici.yol());
    if (kitap.durum() != FREEXL_OK) {
        sonuc.hata = ic::hata(ad, "bozuk ya da desteklenmeyen XLS dosyası (FreeXL hata kodu " +
                                      std::to_string(kitap.durum()) + ")");
        return sonuc;
    }
    unsigned int sifre = 0;
    if (freexl_get_info(kitap.h(), FREEXL_BIFF_PASSWORD, &sifre) == FREEXL_OK &&
        sifre == FREEXL_BIFF_OBFUSCATED) {
        sonuc.hata = ic::hata(ad, "XLS dosyası parola ile korunuyor");
        return sonuc;
    }
    const std::vector<std::string> adlar = kitap.sayfalar();
    if (adlar.empty()) {
        sonuc.hata = ic::hata(ad, "çalışma kitabında sayfa yok");
        return sonuc;
    }
    // Without a requested name the first sheet is read. Otherwise adlar.size() stands for "not
    // found", and the search stops at the first match.
    std::size_t sira = 0;
    if (!sayfa.empty()) {
        sira = adlar.size();
        for (std::size_t i = 0; i < adlar.size() && sira == adlar.size(); ++i)
            if (adlar[i] == sayfa)
                sira = i;
        if (sira == adlar.size()) {
            std::string liste;
            for (const std::string &a : adlar)
                liste += (liste.empty() ? "" : ", ") + a;
            sonuc.hata = ic::hata(ad, "'" + sayfa + "' adlı sayfa yok; sayfalar: " + liste);
            return sonuc;
        }
    }
    t.sayfa = adlar[sira];
    unsigned int satirSayisi = 0;
    unsigned short sutunSayisi = 0;
    // The dimensions and the cell values below are those of the active sheet, so the selection has
    // to come first.
    if (freexl_select_active_worksheet(kitap.h(), static_cast<unsigned short>(sira)) != FREEXL_OK ||
        freexl_worksheet_dimensions(kitap.h(), &satirSayisi, &sutunSayisi) != FREEXL_OK) {
        sonuc.hata = ic::hata(ad, "'" + t.sayfa + "' sayfası okunamadı (bozuk XLS)");
        return sonuc;
    }
    // Widened before multiplying: 100000 × 50000 would wrap in 32 bits and could slip under the
    // limit.
    if (static_cast<std::size_t>(satirSayisi) * sutunSayisi > EnCokHucre) {
        sonuc.hata = ic::hata(ad, t.sayfa + ": tablo çok büyük (en çok " +
                                      std::to_string(EnCokHucre) + " hücre)");
        return sonuc;
    }
    for (unsigned int r = 0; r < satirSayisi; ++r) {
        Satir s;
        // The sheet's own row number, counted from 1; it stays right although blank rows are
        // dropped below.
        s.kaynak = r + 1;
        for (unsigned short c = 0; c < sutunSayisi; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(kitap.h(), r, c, &v) != FREEXL_OK) {
                // Half a sheet must not pass for a table, so the rows read so far go too.
                t.satirlar.clear();
                sonuc.hata = ic::hata(ad, t.sayfa + "!" + sutunHarfi(c) + std::to_string(r + 1) +
                                              ": hücre okunamadı (bozuk XLS)");
                return sonuc;
            }
            Hucre h;
            switch (v.type) {
            case FREEXL_CELL_INT:
                h.metin = std::to_string(v.value.int_value);
                h.sayi = true;
                break;
            case FREEXL_CELL_DOUBLE:
                h.metin = sayiMetni(v.value.double_value);
                // A number that could not be written as text is treated as an empty cell.
                h.sayi = !h.metin.empty();
                break;
            // FreeXL hands dates and times over as text, so they are not marked as numbers.
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (v.value.text_value)
                    h.metin = v.value.text_value;
                break;
            // Other types leave the cell empty, but it is still pushed below so that later cells
            // keep their columns.
            default:
                break;
            }
            s.hucreler.push_back(std::move(h));
        }
        // Trailing empty cells are the sheet's width, not this row's.
        while (!s.hucreler.empty() && s.hucreler.back().metin.empty())
            s.hucreler.pop_back();
        if (!ic::bosSatir(s))
            t.satirlar.push_back(std::move(s));
    }
    if (t.satirlar.empty())
        sonuc.hata = ic::hata(ad, "'" + t.sayfa + "' sayfası boş; okunacak tablo yok");
    return sonuc;
}

// Any failure, from the temporary copy to the sheet names, comes back as an empty list without a
// reason.
std::vector<std::string> ic::xlsSayfaAdlari(const std::string &baytlar)
{
    const GeciciDosya gecici(baytlar);
    if (!gecici.tamam())
        return {};
    const Kitap kitap(gecici.yol());
    return kitap.durum() == FREEXL_OK ? kitap.sayfalar() : std::vector<std::string>{};
}

} // namespace dengevar::profil
