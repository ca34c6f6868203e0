// Binary Excel 97–2003 workbooks through FreeXL. FreeXL opens files by path
// only, so the bytes go to a private temporary file first. FreeXL 1.0 reads
// past its own buffers on some broken files (found by fuzzing), so it runs in
// a child process that hands back the table through a pipe: a fault there
// becomes a refusal, not a crash of the program.
#include "hucre_tablosu.h"
#include "ic.h"

#include <exception>
#include <freexl.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace dengevar::tablo {

namespace {

// A temporary copy of the bytes, readable by its owner only, removed when
// done.
class GeciciDosya
{
public:
    explicit GeciciDosya(const std::string &baytlar)
    {
        std::error_code ec;
        std::string sablon =
            (std::filesystem::temp_directory_path(ec) / "dengevar-xls-XXXXXX").string();
        if (ec)
            sablon = "/tmp/dengevar-xls-XXXXXX";
        const int fd = mkstemp(sablon.data());
        if (fd < 0)
            return;
        yol_ = sablon;
        std::size_t yazilan = 0;
        while (yazilan < baytlar.size()) {
            const ssize_t n = write(fd, baytlar.data() + yazilan, baytlar.size() - yazilan);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            yazilan += static_cast<std::size_t>(n);
        }
        tamam_ = yazilan == baytlar.size();
        if (close(fd) != 0)
            tamam_ = false;
    }
    ~GeciciDosya()
    {
        if (!yol_.empty())
            unlink(yol_.c_str());
    }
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

    std::vector<std::string> sayfalar() const
    {
        std::vector<std::string> adlar;
        unsigned int sayi = 0;
        if (freexl_get_info(h_, FREEXL_BIFF_SHEET_COUNT, &sayi) != FREEXL_OK)
            return adlar;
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

std::string sayiMetni(double d)
{
    char tampon[32];
    const auto [son, hata] = std::to_chars(tampon, tampon + sizeof tampon, d);
    return hata == std::errc() ? std::string(tampon, son) : std::string();
}

std::string sutunHarfi(std::size_t sutun)
{
    std::string harf;
    for (std::size_t n = sutun + 1; n > 0; n = (n - 1) / 26)
        harf.insert(harf.begin(), static_cast<char>('A' + (n - 1) % 26));
    return harf;
}

// The child's work: the sheet of the workbook at `yol`.
TabloOkumasi xlsTablosu(const std::string &ad, const std::string &yol, const std::string &sayfa)
{
    TabloOkumasi sonuc;
    Tablo &t = sonuc.tablo;
    t.dosya = ad;
    t.tur = "XLS";
    const Kitap kitap(yol);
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
    if (freexl_select_active_worksheet(kitap.h(), static_cast<unsigned short>(sira)) != FREEXL_OK ||
        freexl_worksheet_dimensions(kitap.h(), &satirSayisi, &sutunSayisi) != FREEXL_OK) {
        sonuc.hata = ic::hata(ad, "'" + t.sayfa + "' sayfası okunamadı (bozuk XLS)");
        return sonuc;
    }
    if (static_cast<std::size_t>(satirSayisi) * sutunSayisi > EnCokHucre) {
        sonuc.hata = ic::hata(ad, t.sayfa + ": tablo çok büyük (en çok " +
                                      std::to_string(EnCokHucre) + " hücre)");
        return sonuc;
    }
    for (unsigned int r = 0; r < satirSayisi; ++r) {
        ic::SatirYazisi s;
        s.kaynak = r + 1;
        for (unsigned short c = 0; c < sutunSayisi; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(kitap.h(), r, c, &v) != FREEXL_OK) {
                t.satirlar.clear();
                sonuc.hata = ic::hata(ad, t.sayfa + "!" + sutunHarfi(c) + std::to_string(r + 1) +
                                              ": hücre okunamadı (bozuk XLS)");
                return sonuc;
            }
            ic::HucreYazisi h;
            switch (v.type) {
            case FREEXL_CELL_INT:
                h.metin = std::to_string(v.value.int_value);
                h.sayi = true;
                break;
            case FREEXL_CELL_DOUBLE:
                h.metin = sayiMetni(v.value.double_value);
                h.sayi = !h.metin.empty();
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (v.value.text_value)
                    h.metin = v.value.text_value;
                break;
            default:
                break;
            }
            s.hucreler.push_back(std::move(h));
        }
        // Trailing empty cells are the sheet's width, not this row's.
        while (!s.hucreler.empty() && s.hucreler.back().metin.empty())
            s.hucreler.pop_back();
        if (!ic::bosSatir(s))
            ic::ekle(t.satirlar, s);
    }
    if (t.satirlar.empty())
        sonuc.hata = ic::hata(ad, "'" + t.sayfa + "' sayfası boş; okunacak tablo yok");
    return sonuc;
}

// The child's and the pipe's plain format: lengths as 64-bit numbers, then
// bytes. Only this program's two processes read it.
class Yazici
{
public:
    void sayi(std::uint64_t n) { veri.append(reinterpret_cast<const char *>(&n), sizeof n); }
    void metin(std::string_view m)
    {
        sayi(m.size());
        veri += m;
    }
    std::string veri;
};

class Okuyucu
{
public:
    explicit Okuyucu(const std::string &v) : v_(v) {}
    bool sayi(std::uint64_t &n)
    {
        if (v_.size() - yer_ < sizeof n)
            return false;
        std::memcpy(&n, v_.data() + yer_, sizeof n);
        yer_ += sizeof n;
        return true;
    }
    bool metin(std::string &m)
    {
        std::uint64_t n = 0;
        if (!sayi(n) || v_.size() - yer_ < n)
            return false;
        m.assign(v_, yer_, n);
        yer_ += n;
        return true;
    }
    bool bitti() const { return yer_ == v_.size(); }

private:
    const std::string &v_;
    std::size_t yer_ = 0;
};

std::string paketle(const TabloOkumasi &o)
{
    Yazici y;
    y.metin(o.hata);
    y.metin(o.tablo.sayfa);
    y.sayi(o.tablo.satirlar.size());
    for (const Satir &s : o.tablo.satirlar) {
        y.sayi(s.kaynak);
        y.sayi(s.hucreler.size());
        for (const Hucre &h : s.hucreler) {
            y.sayi(h.sayi ? 1 : 0);
            y.metin(h.metin);
        }
    }
    return y.veri;
}

bool coz(const std::string &v, TabloOkumasi &o)
{
    Okuyucu r(v);
    std::uint64_t satirSayisi = 0;
    if (!r.metin(o.hata) || !r.metin(o.tablo.sayfa) || !r.sayi(satirSayisi))
        return false;
    std::string metin;
    for (std::uint64_t i = 0; i < satirSayisi; ++i) {
        std::uint64_t kaynak = 0, hucreSayisi = 0;
        if (!r.sayi(kaynak) || !r.sayi(hucreSayisi))
            return false;
        o.tablo.satirlar.yeniSatir(static_cast<std::size_t>(kaynak));
        for (std::uint64_t k = 0; k < hucreSayisi; ++k) {
            std::uint64_t sayi = 0;
            if (!r.sayi(sayi) || !r.metin(metin))
                return false;
            o.tablo.satirlar.hucreEkle(metin, sayi != 0);
        }
    }
    return r.bitti();
}

// Runs `is` in a child process and gives back what it wrote; nothing when
// the child could not run or did not end well.
std::optional<std::string> ayriSurecte(const std::function<std::string()> &is)
{
    int boru[2];
    if (pipe(boru) != 0)
        return std::nullopt;
    const pid_t cocuk = fork();
    if (cocuk < 0) {
        close(boru[0]);
        close(boru[1]);
        return std::nullopt;
    }
    if (cocuk == 0) {
        close(boru[0]);
        int durum = 0;
        try {
            const std::string cikti = is();
            std::size_t yazilan = 0;
            while (yazilan < cikti.size()) {
                const ssize_t n = write(boru[1], cikti.data() + yazilan, cikti.size() - yazilan);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    durum = 1;
                    break;
                }
                yazilan += static_cast<std::size_t>(n);
            }
        } catch (...) {
            durum = 1;
        }
        // _exit: the parent's atexit handlers and buffers are not the child's to run.
        _exit(durum);
    }
    close(boru[1]);
    std::string gelen;
    char tampon[65536];
    for (;;) {
        const ssize_t n = read(boru[0], tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        gelen.append(tampon, static_cast<std::size_t>(n));
    }
    close(boru[0]);
    int durum = 0;
    while (waitpid(cocuk, &durum, 0) < 0) {
        if (errno != EINTR)
            return std::nullopt;
    }
    if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0)
        return std::nullopt;
    return gelen;
}

TabloOkumasi xlsOkuIc(const std::string &ad, const std::string &baytlar, const std::string &sayfa)
{
    TabloOkumasi sonuc;
    sonuc.tablo.dosya = ad;
    sonuc.tablo.tur = "XLS";
    const GeciciDosya gecici(baytlar);
    if (!gecici.tamam()) {
        sonuc.hata = ic::hata(ad, "geçici dosya yazılamadı; XLS okunamadı");
        return sonuc;
    }
    const auto cikti = ayriSurecte([&] { return paketle(xlsTablosu(ad, gecici.yol(), sayfa)); });
    if (!cikti || !coz(*cikti, sonuc)) {
        sonuc.tablo.sayfa.clear();
        sonuc.tablo.satirlar.clear();
        sonuc.hata = ic::hata(ad, "bozuk XLS dosyası (okunurken okuyucu durdu)");
    }
    if (!sonuc.hata.empty())
        sonuc.tablo.satirlar.clear();
    return sonuc;
}

} // namespace

TabloOkumasi XlsOku(const std::string &ad, const std::string &baytlar, const std::string &sayfa)
{
    return ic::bellekKorumali(ad, "XLS", [&] { return xlsOkuIc(ad, baytlar, sayfa); });
}

std::vector<std::string> ic::xlsSayfaAdlari(const std::string &baytlar)
{
    const GeciciDosya gecici(baytlar);
    if (!gecici.tamam())
        return {};
    const auto cikti = ayriSurecte([&] {
        const Kitap kitap(gecici.yol());
        Yazici y;
        if (kitap.durum() == FREEXL_OK)
            for (const std::string &ad : kitap.sayfalar())
                y.metin(ad);
        return y.veri;
    });
    std::vector<std::string> adlar;
    if (!cikti)
        return adlar;
    Okuyucu r(*cikti);
    std::string ad;
    while (!r.bitti()) {
        if (!r.metin(ad))
            return {};
        adlar.push_back(ad);
    }
    return adlar;
}

} // namespace dengevar::tablo
