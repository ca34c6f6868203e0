#include "profil_batarya.h"

namespace dengevar::cli {

const std::set<std::string> &ProfilBataryaDegerli()
{
    static const std::set<std::string> adlar;
    return adlar;
}

const std::set<std::string> &ProfilBataryaBayraklari()
{
    static const std::set<std::string> adlar;
    return adlar;
}

int ProfilBataryasi(const Secenekler &, const profil::ProfilOkumasi &, std::optional<double>,
                    nlohmann::ordered_json *, std::ostream &, std::ostream &)
{
    return 0;
}

} // namespace dengevar::cli
