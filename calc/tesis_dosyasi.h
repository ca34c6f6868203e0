#pragma once

#include "hata.h"
#include "kayitlar.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dengevar {

// The plant file (".dengevar"): UTF-8 JSON
//   {"bicim": "dengevar-tesis", "surum": 1, "tesis": {...}, "proje": {...}, ...}
// `tesis` holds the inputs exactly as typed, with the keys of the command
// line's "girdi"; `proje` the optional project texts. The other top-level
// sections belong to the tools that read them (`sayac`, `rezonans`,
// `profil`); a section this build does not know is written back unchanged,
// so a file saved by a newer build loses nothing here.
inline constexpr const char *TesisDosyasiBicimi = "dengevar-tesis";
inline constexpr int TesisDosyasiSurumu = 1;
inline constexpr std::size_t TesisDosyasiEnBuyuk = 1024 * 1024;
// QLineEdit's default maximum length: no longer input text can be typed.
inline constexpr std::size_t GirdiMetniEnUzun = 32767;
// Deeper nesting than any section of ours needs; refused before it costs anything.
inline constexpr int TesisDosyasiEnDerin = 32;

// The project texts, as typed in "Proje Bilgileri...". Every one may be empty.
struct ProjeBilgileri
{
    std::string ProjeAdi;   // "proje_adi"
    std::string Musteri;    // "musteri": plant or customer name
    std::string Adres;      // "adres"
    std::string Hazirlayan; // "hazirlayan"
    std::string Tarih;      // "tarih", as typed
    std::string Notlar;     // "notlar": the only text that may span lines

    bool operator==(const ProjeBilgileri &) const = default;
};

class TesisDosyasi
{
public:
    TTesisBilgileri tesis;
    ProjeBilgileri proje;

    // A section other than bicim, surum, tesis and proje: null when absent.
    const nlohmann::ordered_json *bolum(const std::string &ad) const;
    // Sets (or replaces) such a section; a new one goes after those read.
    // Returns false, changing nothing, for a name of ours or a value that is
    // no JSON object.
    bool bolumYaz(const std::string &ad, nlohmann::ordered_json nesne);
    void bolumSil(const std::string &ad);
    // The other sections in file order.
    const nlohmann::ordered_json &bolumler() const { return m_bolumler; }

private:
    friend struct TesisDosyasiOkuyucu;
    nlohmann::ordered_json m_bolumler = nlohmann::ordered_json::object();
};

// A read file, or the Turkish message that names the file and the fault.
struct TesisDosyasiSonucu
{
    std::optional<TesisDosyasi> dosya;
    std::string hata;
};

// Reads the bytes of a plant file. `dosyaAdi` is how the message names the
// file. A leading UTF-8 byte-order mark is accepted (editors on Windows
// write one) and not written back. Nothing is trusted further than typed
// input: each text must be one the input field's key filter lets through.
TesisDosyasiSonucu TesisDosyasiniCoz(std::string_view icerik, const std::string &dosyaAdi);

// Reads the file at `yol` (at most TesisDosyasiEnBuyuk bytes are read).
// The message names the file as `yol` is written.
TesisDosyasiSonucu TesisDosyasiniOku(const std::filesystem::path &yol);

// For the readers of the sections that the tools own (meter readings,
// resonance, profile): they read their section as strictly as the file's own, and the messages name
// the section and the key the same way ("\"sayac\" bölümünde \"aktif\" eksik").
class BolumHatasi : public Error
{
public:
    using Error::Error;
};

// Which key filter a text's field has.
enum class MetinSuzgeci { Herhangi, TamSayi, Ondalik, CokSatirli };

// Why a field with `suzgec` could not hold `metin` ("yazılamayacak bir
// karakter içeriyor: '.' (yalnız rakam ve virgül yazılabilir)", "çok uzun
// ..."), or nothing when its key filter could have let it through.
std::optional<std::string> YazilamayanMetin(std::string_view metin, MetinSuzgeci suzgec);
// The key filter of the main window's field behind a "tesis" key
// ("KuruluGuc", "TalepYuzdesi", "Cos1", "Cos2", "TrafoGucu").
MetinSuzgeci TesisMetniSuzgeci(std::string_view anahtar);

// Throws BolumHatasi unless `bolum` is an object holding exactly `anahtarlar`.
void BolumAnahtarlariniDenetle(const nlohmann::ordered_json &bolum, std::string_view ad,
                               std::initializer_list<const char *> anahtarlar);
// The text under `anahtar`; throws BolumHatasi unless it is a text that a
// field with `suzgec` could have let through (at most GirdiMetniEnUzun
// characters but for multi-line texts).
std::string BolumMetni(const nlohmann::ordered_json &bolum, std::string_view ad,
                       const char *anahtar, MetinSuzgeci suzgec);

// Pretty, stable UTF-8 JSON with a final newline: the same record always
// gives the same bytes.
std::string TesisDosyasiniYaz(const TesisDosyasi &dosya);

// The record for the inputs as the window holds them, every other part empty.
TesisDosyasi YeniTesisDosyasi(const TTesisBilgileri &tesis = {});

} // namespace dengevar
