#pragma once

#include "fiyat.h"
#include "okuma.h"
#include "profil_isi.h"
#include "secenekler.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace dengevar::cli {

// The bank options of `dengevar-hesap profil`: those that take a value, and the flags.
const std::set<std::string> &ProfilBataryaDegerli();
const std::set<std::string> &ProfilBataryaBayraklari();

// The usage error of the bank options alone, or empty: for the command to
// refuse them (exit 2, with its usage text) before it reads any file.
// `--kurulu-guc-kva` counts as given when it stands among the options.
std::string ProfilBataryaKullanimHatasi(const Secenekler &secenekler);

// After the profile is read: checks the bank options, simulates the bank and
// the search, and adds `batarya` and `oneri` after the profile's keys of
// `json` (when not null), or writes the plain Turkish summary to `cikti`.
// Returns the exit status: 0, 1 for a refused value (its message on `hata`
// and in the JSON's `hata`), 2 for a usage error.
int ProfilBataryasi(const Secenekler &secenekler, profil::ProfilOkumasi okuma,
                    std::optional<double> kuruluGucKva, nlohmann::ordered_json *json,
                    std::ostream &cikti, std::ostream &hata);

// What to write after the profile: the bank on trial, the smallest banks.
struct ProfilIsiCiktisi
{
    bool deneme = false;
    bool oner = false;
    bool reaktorOner = false; // the smallest reactors beside the bank on trial or the first proposed
    const FiyatListesi *fiyatlar = nullptr; // prices the panels
};

// Writes the job's bank and proposals (JSON keys `batarya` and `oneri`; with
// a reactor `reaktor`, `kapasitif_kaynak` and, asked, `reaktor_onerisi`; or
// the plain summary) from the profile read and the section's values: each
// when asked and its values allow it (a bank given and sound; an installed
// power for the search). Refused values are the caller's to tell.
void ProfilIsiniYaz(const profil::ProfilOkunan &okunan, const profil::ProfilDegerleri &degerler,
                    const ProfilIsiCiktisi &istek, nlohmann::ordered_json *json,
                    std::ostream &cikti);

} // namespace dengevar::cli
