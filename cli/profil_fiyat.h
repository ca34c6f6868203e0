#pragma once

#include "fiyat.h"
#include "fiyat_profil.h"
#include "secenekler.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace dengevar::cli {

// The cost of one relay's panel as `dengevar-hesap --fiyat-listesi` writes it:
// {"kalemler": [{"kalem", "deger", "adet", "birim_fiyat", "tutar"}],
//  "ekstralar": [...same...], "toplam_tl", "eksik": [{"kalem", "deger"}], "tam"};
// an unpriced line has null price and amount. Money at full precision.
nlohmann::ordered_json MaliyetJson(const Maliyet &maliyet);

// The same as Turkish lines, TL with two decimals.
std::string MaliyetOzeti(const Maliyet &maliyet);

// The money options of `dengevar-hesap profil`: --reaktif-birim-fiyat TL
// (TL/kVArh) and --fiyat-listesi F (needs the unit price).
const std::set<std::string> &ProfilParaDegerli();

// What the money options asked, read strictly.
struct ParaIstegi
{
    double reaktifBirimFiyatTl = 0;
    std::optional<FiyatListesi> fiyatlar;
    const FiyatListesi *fiyatListesi() const { return fiyatlar ? &*fiyatlar : nullptr; }
};

// Reads the money options: none given, no request and 0. A price list
// without a unit price is a usage error (2); a unit price that is no number
// or negative, or a refused price list, is refused (1); the message goes to
// `hata`, prefixed "dengevar-hesap profil: ".
std::optional<ParaIstegi> ParaIsteginiOku(const Secenekler &secenekler, std::ostream &hata,
                                          int &cikisKodu);

// Adds the money to one bank's JSON object (the "batarya" object or one
// "oneri" entry, holding "aylar" as written for the months): each month
// gets once_tl, sonra_tl, tasarruf_tl; the bank maliyet_tl (null without a
// price list or with a missing price), maliyet (the priced parts, as the
// plant command's), ortalama_aylik_tasarruf_tl and geri_odeme_ay (null with
// the reason in geri_odeme_yok).
void BataryaParasiniEkle(nlohmann::ordered_json &banka, const ProfilParasi &para);

// The same as Turkish lines for the plain summary.
std::string BataryaParasiMetni(const ProfilParasi &para);

} // namespace dengevar::cli
