/*
 * Turns the number texts of a finished run into component ratings for the fixed capacitor, the
 * main line and the steps of the chosen relay. Each power is parsed, BantBul counts the bounds
 * below it, and that count picks a row of the table that runs parallel to the bounds. The step
 * powers come from the scheme that UyanSonSema finds for the relay's total. The tables are
 * constant, and results go into the caller's record as they are decided, so an exception midway
 * leaves the earlier ones in place.
 */
#include "boyutlandirma.h"

#include "hesap.h"
#include "sayi_metni.h"

namespace dengevar {

namespace {

// A negative value would wrap to a huge index, so callers rule out row 0 and a missing relay
// first.
constexpr std::size_t ri(int r)
{
    return static_cast<std::size_t>(r);
}

// One bound more than the table has rows: row n covers powers above bound n-1 up to and including
// bound n, counting bounds from 0. A new band needs an entry in both arrays, in ascending order.
constexpr std::array<long double, 12> kademeSinirlari{0,  5,  10, 15, 20, 25,
                                                      30, 40, 50, 60, 80, 100};

// The bar text is empty in the first six rows, that is up to 30.
constexpr std::array<KademeSatiri, 11> kademeTablosu{{
    {"16A", "9A", "3x2,5", ""},
    {"25A", "16A", "3x4", ""},
    {"40A", "32A", "3x6", ""},
    {"50A", "32A", "6", ""},
    {"63A", "40A", "6", ""},
    {"80A", "45A", "6", ""},
    {"100A", "63A", "10", "25x3Cu"},
    {"125A", "80A", "16", "25x3Cu"},
    {"160A NH", "90A", "25", "25x3Cu"},
    {"200A NH", "115A", "35", "25x3Cu"},
    {"250A NH", "160A", "50", "25x3Cu"},
}};

// Paired with anaTablo in the same way. A total of 120 has twelve bounds below it, so it takes the
// twelfth row: breaker 250, cable 3x70.
constexpr std::array<long double, 23> anaSinirlar{0,   5,   10,  15,  20,  25,  30,  40,
                                                  50,  60,  80,  100, 125, 150, 200, 250,
                                                  300, 350, 400, 450, 500, 550, 600};

constexpr std::array<AnaSatir, 22> anaTablo{{
    {16, "3x2,5", BaraGerekYok},       {25, "3x4", BaraGerekYok},
    {40, "3x6", BaraGerekYok},         {63, "3x6", BaraGerekYok},
    {100, "3x6", BaraGerekYok},        {100, "3x6", BaraGerekYok},
    {100, "3x10", "25x3 mm2Cu"},       {125, "3x16", "25x3 mm2Cu"},
    {125, "3x25", "25x3 mm2Cu"},       {160, "3x35", "25x3 mm2Cu"},
    {200, "3x50", "25x3 mm2Cu"},       {250, "3x70", "30x5 mm2Cu"},
    {300, "3x95", "30x5 mm2Cu"},       {400, "2x(3x50)", "30x5 mm2Cu"},
    {400, "2x(3x70)", "40x5 mm2Cu"},   {630, "2x(3x95)", "40x5 mm2Cu"},
    {630, "3x(3x70)", "40x5 mm2Cu"},   {800, "3x(3x95)", "40x5 mm2Cu"},
    {800, "3x(3x95)", "40x10 mm2Cu"},  {1000, "3x(3x95)", "40x10 mm2Cu"},
    {1000, "4x(3x70)", "40x10 mm2Cu"}, {1000, "4x(3x95)", "40x10 mm2Cu"},
}};

// The step table's ratings for a power: none for no row (P ≤ 0), TabloDisi
// in each above the last bound.
std::optional<DalParcalari> dalParcalari(long double guc)
{
    // 15 lies above 0, 5 and 10 and gets row 3 (40A fuse); 15.1 also passes 15 and gets row 4
    // (50A).
    const int satir = BantBul(kademeSinirlari, guc);
    if (satir == 0)
        return std::nullopt;
    if (satir > static_cast<int>(kademeTablosu.size()))
        return DalParcalari{TabloDisi, TabloDisi, TabloDisi, TabloDisi};
    const KademeSatiri &s = kademeTablosu[ri(satir - 1)];
    return DalParcalari{s.sigorta, s.kontaktor, s.kablo, s.bara};
}

} // namespace

std::optional<DalParcalari> KademeDalParcalari(long double guc)
{
    return dalParcalari(guc);
}

int BantBul(std::span<const long double> sinirlar, long double x)
{
    int sayi = 0;
    for (long double sinir : sinirlar) {
        // Stopping at the first bound not below x relies on ascending order. A value equal to a
        // bound stays in the lower band.
        if (!(sinir < x))
            break;
        ++sayi;
    }
    return sayi;
}

const std::array<long double, 12> &KademeSinirlari()
{
    return kademeSinirlari;
}
const std::array<KademeSatiri, 11> &KademeTablosu()
{
    return kademeTablosu;
}
const std::array<long double, 23> &AnaSinirlar()
{
    return anaSinirlar;
}
const std::array<AnaSatir, 22> &AnaTablo()
{
    return anaTablo;
}

// Members that are not decided keep what the caller passed in, so a fresh record is needed if
// nothing old may show through.
void Boyutlandir(const BoyutlandirmaGirdisi &girdi, Boyutlandirma &cikti)
{
    // The fixed capacitor's branch, whatever relay is chosen.
    const long double sabit = parseNumber(girdi.LblSabit);
    // A power of 0 or less has no row and leaves sabitKol untouched.
    if (const auto parcalar = dalParcalari(sabit))
        cikti.sabitKol =
            SabitKolBoyutu{girdi.LblSabit, parcalar->sigorta, parcalar->kontaktor, parcalar->kablo};

    // All sixteen numbers are converted before anything is decided.
    std::array<long double, RoleSayisi> u{};
    std::array<std::array<long double, SemaSayisi>, RoleSayisi> s{};
    // A text that fails to convert stops the sizing here even if it belongs to a relay that was
    // not chosen; only the fixed branch is then filled.
    for (int r = 0; r < RoleSayisi; ++r)
        u[ri(r)] = parseNumber(girdi.LblUygunSec[ri(r)]);
    for (int r = 0; r < RoleSayisi; ++r)
        for (int k = 0; k < SemaSayisi; ++k)
            s[ri(r)][ri(k)] = parseNumber(girdi.LblSec[ri(r)][ri(k)]);

    const int r = roleIndeksi(girdi.secilenRole);
    if (r < 0) {
        cikti.roleSecilmedi = true;
        return;
    }
    cikti.role = Roleler[ri(r)];

    const long double toplam = u[ri(r)];
    // Row 0, a total of 0 or less, matches neither branch below and leaves the main components
    // unset.
    const int anaSatir = BantBul(anaSinirlar, toplam);
    if (anaSatir > static_cast<int>(anaTablo.size())) {
        cikti.ana = AnaBoyut{TabloDisi, TabloDisi, TabloDisi};
    } else if (anaSatir > 0) {
        const AnaSatir &a = anaTablo[ri(anaSatir - 1)];
        cikti.ana = AnaBoyut{formatNumber(a.salter), a.kablo, a.bara};
    }

    // A later scheme with the same total would overwrite an earlier one: the
    // last one decides.
    const int k = UyanSonSema(toplam, s[ri(r)], r);
    // No scheme matches the total: the steps stay unset, though the main components are already
    // filled.
    if (k < 0)
        return;
    const std::vector<std::string> guc = KademeMetinleri(toplam, r, k);
    // Goes through all twelve places, not just the relay's steps. With seven texts, places 0 to 6
    // get powers and 7 to 11 are blanked.
    for (std::size_t i = 0; i < cikti.kademeler.size(); ++i) {
        KademeBoyutu &kademe = cikti.kademeler[i];
        if (i < guc.size()) {
            kademe.guc = guc[i];
            // A step whose power has no row keeps what an earlier diagram showed.
            if (auto parcalar = dalParcalari(parseNumber(guc[i])))
                kademe.parcalar = std::move(*parcalar);
        } else {
            // Present but empty, unlike unset: this clears the text an earlier, larger relay left,
            // where an unset value would keep it.
            kademe.guc.emplace();
            kademe.parcalar.emplace();
        }
    }
}

BoyutlandirmaGirdisi boyutlandirmaGirdisi(const THesapSonucu &sonuc, int secilenRole)
{
    BoyutlandirmaGirdisi girdi;
    girdi.LblUygunSec = sonuc.LblUygunSec;
    girdi.LblSec = sonuc.LblSec;
    girdi.LblSabit = sonuc.LblSabit;
    girdi.secilenRole = secilenRole;
    return girdi;
}

} // namespace dengevar
