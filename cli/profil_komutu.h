#pragma once

#include "aylar.h"
#include "okuma.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace dengevar::cli {

// The profile as the JSON object of `dengevar-hesap profil`, in key order:
// aralik_dk, baslangic, bitis, aralik_sayisi, bosluklar, en_yuksek_kw, aylar,
// okuma, uyarilar (profil::Uyarilar), hata. A refused file: every key null but "hata".
nlohmann::ordered_json ProfilJson(const profil::ProfilOkumasi &okuma,
                                  const std::vector<profil::AyOzeti> &aylar,
                                  const std::vector<std::string> &uyarilar);

// One month as both `aylar` lists write it (the profile's and, with the
// billed energies after them, the bank's): ay, tam, aktif_kwh,
// enduktif_kvarh, kapasitif_kvarh, enduktif_oran_yuzde, kapasitif_oran_yuzde,
// enduktif_sinir_yuzde, kapasitif_sinir_yuzde, enduktif_asildi,
// kapasitif_asildi; a value that does not apply or is not finite is null.
nlohmann::ordered_json AyJson(const profil::AyOzeti &ay);
nlohmann::ordered_json SayiYaNull(const std::optional<double> &d);

// The readable Turkish summary of a profile read.
std::string ProfilDuzYaz(const profil::ProfilOkumasi &okuma,
                         const std::vector<profil::AyOzeti> &aylar,
                         const std::vector<std::string> &uyarilar);

// `dengevar-hesap profil ARGÜMANLAR` (the arguments after "profil"). Exit
// status 0 read, 1 refused file or value, 2 usage error.
int ProfilKomutu(const std::vector<std::string> &argumanlar, std::ostream &cikti,
                 std::ostream &hataCikti);

} // namespace dengevar::cli
