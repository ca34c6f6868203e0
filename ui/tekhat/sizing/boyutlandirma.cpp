/*
 * Chooses fuse, contactor, cable and busbar for each capacitor branch, and the main breaker, cable
 * and busbar for the whole bank, by looking powers up in fixed band tables. Boyutlandir() touches
 * no window: it appends pairs of label name and text to its output, in the order in which they are
 * to be applied. The fixed capacitor comes first and needs no relay; the main supply and the
 * relay's branches follow once a relay is chosen. Each lookup goes through BantBul(), whose count
 * serves as a row number starting at 1.
 */
#include "boyutlandirma.h"

#include "hesap.h"
#include "sayi_metni.h"

namespace dengevar {

namespace {

// Only for indexes known not to be negative: a negative one would turn into a huge value.
constexpr std::size_t ri(int r)
{
    return static_cast<std::size_t>(r);
}

// Twelve bounds enclose eleven rows, each bound belonging to the band below it. A power of 12 lies
// above 0, 5 and 10, so it takes the third row, "40A".
constexpr std::array<long double, 12> kademeSinirlari{0,  5,  10, 15, 20, 25,
                                                      30, 40, 50, 60, 80, 100};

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

// One bound more than anaTablo has rows; both must grow together. A total of 130 lies above 13
// bounds and takes row 13, the 300 breaker with "3x95".
constexpr std::array<long double, 23> anaSinirlar{0,   5,   10,  15,  20,  25,  30,  40,
                                                  50,  60,  80,  100, 125, 150, 200, 250,
                                                  300, 350, 400, 450, 500, 550, 600};

// Goes into the busbar label as it stands for the first six rows, that is for totals up to 30.
constexpr const char *BaraGerekYok = "Baraya gerek yok";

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

// Label names of the twelve branches, made once: the sizing runs often.
struct DalAdlari
{
    std::string guc;                  // LblR<i>
    std::array<std::string, 4> parca; // LblKS<i>, LblKON<i>, LblKKAB<i>, LblKB<i>
};
// Built on the first call and shared afterwards. Names count from 1 and indexes from 0, so entry 0
// holds "LblR1", "LblKS1" and so on.
const std::array<DalAdlari, 12> &dalAdlari()
{
    static const std::array<DalAdlari, 12> adlar = [] {
        std::array<DalAdlari, 12> a;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::string no = std::to_string(i + 1);
            a[i] = {"LblR" + no, {"LblKS" + no, "LblKON" + no, "LblKKAB" + no, "LblKB" + no}};
        }
        return a;
    }();
    return adlar;
}

// Fills the labels of one step-table lookup: nothing for no row, "Tablo dışı"
// in each of them above the last bound.
template <typename Yaz>
void kademeYaz(long double guc, const std::array<std::string, 4> &adlar, std::size_t etiketSayisi,
               Yaz yaz)
{
    // etiketSayisi limits how many columns are written, from the left; a caller without a busbar
    // label passes 3.
    const int satir = BantBul(kademeSinirlari, guc);
    if (satir == 0)
        return;
    if (satir > static_cast<int>(kademeTablosu.size())) {
        for (std::size_t i = 0; i < etiketSayisi; ++i)
            yaz(adlar[i], TabloDisi);
        return;
    }
    const KademeSatiri &s = kademeTablosu[ri(satir - 1)];
    // The order has to match the order of the label names, since texts and names are paired by
    // position alone.
    const std::array<const char *, 4> metinler{s.sigorta, s.kontaktor, s.kablo, s.bara};
    for (std::size_t i = 0; i < etiketSayisi; ++i)
        yaz(adlar[i], metinler[i]);
}

} // namespace

int BantBul(std::span<const long double> sinirlar, long double x)
{
    int sayi = 0;
    for (long double sinir : sinirlar) {
        // Relies on ascending bounds, as it stops at the first one not below x. For x = 5 it
        // counts only the 0 and gives 1; for 5.5 it gives 2. The negated form also stops at once
        // for NaN, giving 0.
        if (!(sinir < x))
            break;
        ++sayi;
    }
    return sayi;
}

// The four accessors hand out references to constants that live as long as the program, so callers
// may keep them.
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

// Expects a fresh cikti: entries are appended and the other members are set only on the paths that
// concern them, so earlier contents would remain.
void Boyutlandir(const BoyutlandirmaGirdisi &girdi, BoyutlandirmaCiktisi &cikti)
{
    auto yaz = [&cikti](const std::string &ad, std::string metin) {
        cikti.etiketler.emplace_back(ad, std::move(metin));
    };
    // Room for 4 fixed-branch labels, 3 main labels and 5 for each of twelve branches, 67 in all.
    cikti.etiketler.reserve(cikti.etiketler.size() + 4 + 3 + 12 * 5);
    const auto &dallar = dalAdlari();

    // The fixed capacitor's branch, whatever relay is chosen.
    const long double sabit = parseNumber(girdi.LblSabit);
    // A power of zero writes nothing at all. Above 100 the three parts read "Tablo dışı", but the
    // power itself is still written.
    if (BantBul(kademeSinirlari, sabit) > 0) {
        // The fourth name only fills the array; with a count of 3 it is never used.
        static const std::array<std::string, 4> sabitAdlari{"LblSbSig", "LblSbKon", "LblSbKab", ""};
        static const std::string sabitGucAdi = "LblSbBat";
        kademeYaz(sabit, sabitAdlari, 3, yaz);
        yaz(sabitGucAdi, girdi.LblSabit);
    }

    // All sixteen numbers are converted before anything is decided.
    std::array<long double, RoleSayisi> u{};
    std::array<std::array<long double, SemaSayisi>, RoleSayisi> s{};
    // A text that can't be converted ends the sizing here even if it belongs to a relay that isn't
    // chosen; the fixed branch's entries are already in the output by then.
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
    const int n = Roleler[ri(r)];
    // In the order of Roleler, so both are indexed by r.
    constexpr std::array<int, RoleSayisi> panel3Solu{450, 560, 620, 835};
    cikti.gorunurResim = n;
    cikti.panel3Sol = panel3Solu[ri(r)];

    const long double toplam = u[ri(r)];
    // A total of zero gives row 0, and then none of the three main labels is written.
    const int anaSatir = BantBul(anaSinirlar, toplam);
    static const std::array<std::string, 3> anaAdlar{"LblATMS", "LblAKAB", "LblAB"};
    if (anaSatir > static_cast<int>(anaTablo.size())) {
        for (const std::string &ad : anaAdlar)
            yaz(ad, TabloDisi);
    } else if (anaSatir > 0) {
        const AnaSatir &a = anaTablo[ri(anaSatir - 1)];
        yaz(anaAdlar[0], formatNumber(a.salter));
        yaz(anaAdlar[1], a.kablo);
        yaz(anaAdlar[2], a.bara);
    }

    for (int k = 0; k < SemaSayisi; ++k) {
        const int d = BirimSayisi(r, k);
        // A scheme applies only if the total is exactly d times its step: 60 with a step of 10
        // fits d = 6. A step of zero gives infinity or NaN, never equal to d, so it is skipped.
        // The loop goes on after a match, and entries of a later matching scheme follow the
        // earlier ones.
        if (toplam / s[ri(r)][ri(k)] != d)
            continue;
        std::array<std::string, 12> guc;
        for (int i = 0; i < n; ++i) {
            // The total is shared out by multiples: with a total of 60, d = 6 and a multiple of 2,
            // the branch gets 60 * 2 / 6 = 20.
            guc[ri(i)] = formatNumber(toplam * Carpan(r, k, i) / d);
            yaz(dallar[ri(i)].guc, guc[ri(i)]);
        }
        // Branches beyond the relay's n steps are emptied, since their labels may still show a
        // larger relay.
        for (int i = n; i < 12; ++i)
            yaz(dallar[ri(i)].guc, "");
        // Looks up the number as written in the label, not the unrounded quotient, so the parts
        // always fit the power on show.
        for (int i = 0; i < n; ++i)
            kademeYaz(parseNumber(guc[ri(i)]), dallar[ri(i)].parca, 4, yaz);
        for (int i = n; i < 12; ++i)
            for (const std::string &ad : dallar[ri(i)].parca)
                yaz(ad, "");
    }
}

// Copies the texts unparsed, so a bad number comes to light only in Boyutlandir(). secilenRole is
// the relay's number of steps, not its index.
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
