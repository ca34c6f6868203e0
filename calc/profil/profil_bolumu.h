#pragma once

#include "batarya.h"
#include "okuma.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace dengevar::profil {

// The bank to simulate on the profile, every field as the window holds it
// (number texts with a decimal comma).
struct ProfilBataryaMetinleri
{
    std::string kuruluGucKva;
    std::string hedefCos = "0,99";
    std::string sabit; // fixed capacitor, kVAr
    std::string role;  // steps of the relay: 5, 7, 8 or 12
    std::string sema;  // grouping scheme 1, 2 or 3
    std::string birim; // unit step, kVAr
    std::string pay = "0,9";
    // The shunt reactor beside the bank: all empty for none.
    std::string reaktorSabit;  // fixed reactor, kVAr
    std::string reaktorKademe; // one reactor step, kVAr
    std::string reaktorAdet;   // reactor steps: 1 or 2 (empty: none)

    bool reaktorVar() const
    {
        return !reaktorSabit.empty() || !reaktorKademe.empty() || !reaktorAdet.empty();
    }
    bool operator==(const ProfilBataryaMetinleri &) const = default;
};

// What the plant file keeps of a load profile: where it comes from, how it
// is read, and the bank tried on it.
struct ProfilBolumu
{
    ProfilKaynagi kaynak; // paths as given (the window makes them relative to the plant file)
    OkumaAyarlari ayarlar;
    ProfilBataryaMetinleri batarya;
    std::string reaktifBirimFiyat; // TL/kVArh, as typed

    bool operator==(const ProfilBolumu &) const = default;
};

// The reactor of the texts: an empty fixed part is 0; a step power without a
// count is one step; a count without a step power, a text that is no number
// or a value ReaktorHatasi refuses gives the Turkish reason instead.
struct ReaktorOkumasi
{
    Reaktor reaktor;
    std::string hata;
};
ReaktorOkumasi ReaktoruOku(const ProfilBataryaMetinleri &metinler);

// The plant file's section "profil", every key always written:
//   {"dosya": "", "aktif_dosya": "", "enduktif_dosya": "", "kapasitif_dosya": "",
//    "aktif": "", "enduktif": "", "kapasitif": "", "zaman": "", "tarih": "", "saat": "",
//    "tur": "otomatik" | "endeks" | "tuketim" | "guc", "carpan": "",
//    "baslangic_zamani": false, "sayfa": "",
//    "kurulu_guc_kva": "", "hedef_cos": "0,99", "sabit": "", "role": "", "sema": "",
//    "birim": "", "pay": "0,9", "reaktif_birim_fiyat": ""}
// and, only when a reactor text is set, all three of
//   "reaktor_sabit": "", "reaktor_kademe": "", "reaktor_adet": "",
// so a plant without a reactor keeps the section older files have;
// and, only when set, "ondalik": "virgul" | "nokta" and
// "tarih_sirasi": "gun-ay" | "ay-gun" (files without them read as before).
inline constexpr const char *ProfilBolumuAdi = "profil";

// The section; null when nothing is set (ProfilBolumu{}): such a plant has none.
nlohmann::ordered_json ProfilBolumuYaz(const ProfilBolumu &bolum);

struct ProfilBolumuSonucu
{
    std::optional<ProfilBolumu> bolum;
    std::string hata;
};

// Reads the section as strictly as the plant file's own: an object with
// exactly the keys above (the reactor's three together or none), each of its type; number texts only with digits
// and the comma, "role" and "sema" digits only. The message names the
// section and the key. Whether the files exist or the texts compute is not
// checked here.
ProfilBolumuSonucu ProfilBolumunuOku(const nlohmann::ordered_json &bolum);

} // namespace dengevar::profil
