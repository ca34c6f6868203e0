/*
 * Turns a relay's sizing into an order list by walking its steps and counting equal texts. Main
 * switch, busbar and fixed branch are copied only where the sizing has them. Reactor branches are
 * not part of that walk; ReaktorKollari makes them separately from their powers.
 */
#include "malzeme.h"

#include "sayi_metni.h"

#include <algorithm>

namespace dengevar {

namespace {

// Counts one more of a text; an empty text (no bar on a small step) is no part.
void say(std::vector<MalzemeKalemi> &kalemler, const std::string &deger)
{
    if (deger.empty())
        return;
    // A linear search keeps the parts in the order they first appear, which a map would lose.
    const auto it = std::find_if(kalemler.begin(), kalemler.end(),
                                 [&deger](const MalzemeKalemi &k) { return k.deger == deger; });
    if (it != kalemler.end())
        ++it->adet;
    else
        kalemler.push_back({deger, 1});
}

} // namespace

MalzemeListesi MalzemeListesiCikar(const Boyutlandirma &b)
{
    MalzemeListesi m;
    m.role = b.role;
    // Limits the walk to the steps that exist; a negative role counts as 0 and gives no step
    // parts.
    const std::size_t n =
        std::min(static_cast<std::size_t>(std::max(b.role, 0)), b.kademeler.size());
    for (std::size_t i = 0; i < n; ++i) {
        const KademeBoyutu &k = b.kademeler[i];
        if (k.guc)
            say(m.kondansatorler, *k.guc);
        if (k.parcalar) {
            say(m.sigortalar, k.parcalar->sigorta);
            say(m.kontaktorler, k.parcalar->kontaktor);
            say(m.kablolar, k.parcalar->kablo);
            say(m.kademeBaralari, k.parcalar->bara);
        }
    }
    // Sorted by value, because as text "10" would come before "5".
    std::stable_sort(m.kondansatorler.begin(), m.kondansatorler.end(),
                     [](const MalzemeKalemi &a, const MalzemeKalemi &c) {
                         return parseNumber(a.deger) < parseNumber(c.deger);
                     });
    if (b.ana) {
        m.anaSalter = b.ana->salter;
        m.anaKablo = b.ana->kablo;
        // The table's remark that no busbar is needed must not become a part, so m.bara stays
        // empty for it.
        if (b.ana->bara != std::string_view(BaraGerekYok))
            m.bara = b.ana->bara;
    }
    if (b.sabitKol)
        m.sabitKol = SabitKolMalzemesi{b.sabitKol->guc, b.sabitKol->sigorta, b.sabitKol->kontaktor,
                                       b.sabitKol->kablo};
    return m;
}

std::vector<ReaktorKolMalzemesi> ReaktorKollari(double sabitKvar, double kademeKvar,
                                                int kademeSayisi)
{
    std::vector<ReaktorKolMalzemesi> kollar;
    const auto ekle = [&kollar](double kvar, int adet) {
        if (adet <= 0)
            return;
        // A power for which KademeDalParcalari has no parts adds no branch.
        if (const auto p = KademeDalParcalari(kvar))
            kollar.push_back({formatNumber(kvar), p->sigorta, p->kontaktor, p->kablo, adet});
    };
    ekle(sabitKvar, 1);
    ekle(kademeKvar, kademeSayisi);
    return kollar;
}

} // namespace dengevar
