#pragma once

// What the steps of reading a load profile share: the refusal, the limits,
// and one table with the columns found in it and the rows read from it.
#include "okuma.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dengevar::profil::okuma {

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

// What gets a file with an unclear decimal mark through, for the messages.
inline constexpr const char *OndalikYolu =
    "Ondalık ayırıcıyı seçin: --ondalik virgul ya da --ondalik nokta, ya da İçe Aktar "
    "penceresinde 'Ondalık ayırıcı'.";

inline constexpr const char *TarihSirasiYolu =
    "Tarih sırasını seçin: --tarih-sirasi gun-ay ya da --tarih-sirasi ay-gun, ya da İçe Aktar "
    "penceresinde 'Tarih sırası'.";

std::string tirnakla(const std::string &metin);

// Blanks (and no-break spaces) off both ends. Inline: every cell read goes through it.
inline std::string_view kirp(std::string_view s)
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

inline bool rakam(char c)
{
    return c >= '0' && c <= '9';
}

// The cell `sutun` of a row; an empty one past the row's end.
inline Hucre hucre(const Satir &s, std::size_t sutun)
{
    return sutun < s.hucreler.size() ? s.hucreler[sutun] : Hucre{};
}
bool bosHucre(const Hucre &h);

struct Kayit
{
    Dakika etiket = 0; // the time as written
    std::array<double, 3> deger{Bos, Bos, Bos};
    double carpan = 1;       // the meter's multiplier of the row
    std::uint32_t satir = 0; // the table's row (a table holds at most EnCokHucre cells)
    std::array<std::uint8_t, 3> basamak{};
};

// The records in time order (most files are already; a stable sort keeps
// the order of equal times for the messages about them).
void kayitlariSirala(std::vector<Kayit> &kayitlar);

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
    std::array<std::string, 3> birimAdi{}; // the unit its header names, empty: none
    std::array<int, 3> birimUssu{};        // power of ten to kWh, kVArh (kW, kVAr for powers)
    std::size_t baslangicSutunu = Yok;     // the start column beside an end column
    bool zamanBaslangic = false;           // the time column holds the intervals' starts
    std::string tarihSirasi;   // of slashed dates, "gun-ay" or "ay-gun"; empty without them
    std::vector<int> dilimler; // the offsets the times carried, minutes east of UTC
    char ondalik = '.';        // the decimal mark of its text cells
    const char *ondalikKaynagi = "dosyadan"; // "dosyadan", "varsayilan", "kullanici"
    // A wide table: one row per day (its date in `tarih`), one column per
    // interval from `ilkAralik` on, `genisAdim` minutes each; the registers
    // in files of their own or named in `yazmacSutunu`.
    bool genis = false;
    std::size_t ilkAralik = Yok;
    int genisAdim = 0;
    std::size_t yazmacSutunu = Yok;
    std::array<std::string, 3> yazmacEtiketi{}; // where each register was read, for the user
    std::string aralikEtiketi;                  // "00:15 … 24:00"
    // Each day's row of each register, in the order of the days; a day's
    // records follow each other, one per interval column.
    std::vector<std::array<std::size_t, 3>> gunSatirlari;
};

// The column's header text, or "3. sütun" without one.
std::string baslikMetni(const HazirTablo &t, std::size_t sutun);

// "veri.csv, satır 12, "Aktif (kWh)" sütunu"
std::string yer(const HazirTablo &t, std::size_t satir, std::size_t sutun);

[[noreturn]] void reddet(const HazirTablo &t, std::size_t satir, std::size_t sutun,
                         const std::string &neden);

} // namespace dengevar::profil::okuma
