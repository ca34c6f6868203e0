#include "profil_fiyat.h"

namespace dengevar::cli {

namespace {

using Json = nlohmann::ordered_json;

Json satirlarJson(const std::vector<MaliyetKalemi> &kalemler)
{
    Json j = Json::array();
    for (const MaliyetKalemi &k : kalemler)
        j.push_back({{"kalem", k.kalem},
                     {"deger", k.deger},
                     {"adet", k.adet},
                     {"birim_fiyat", k.birimFiyat ? Json(*k.birimFiyat) : Json(nullptr)},
                     {"tutar", k.tutar ? Json(*k.tutar) : Json(nullptr)}});
    return j;
}

} // namespace

nlohmann::ordered_json MaliyetJson(const Maliyet &m)
{
    Json j;
    j["kalemler"] = satirlarJson(m.kalemler);
    j["ekstralar"] = satirlarJson(m.ekstralar);
    j["toplam_tl"] = m.toplam;
    j["eksik"] = Json::array();
    for (const EksikFiyat &e : m.eksik)
        j["eksik"].push_back({{"kalem", e.kalem}, {"deger", e.deger}});
    j["tam"] = m.tam();
    return j;
}

std::string MaliyetOzeti(const Maliyet &m)
{
    std::string s = std::to_string(m.role) + " kademeli rölenin panosu:\n";
    for (const std::string &satir : MaliyetSatirlari(m))
        s += "  " + satir + "\n";
    return s;
}

} // namespace dengevar::cli
