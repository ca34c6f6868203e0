// Warnings beside implausible figures: each rule on its threshold, and a
// warning never changes a figure.
#include "an.h"
#include "uyarilar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace dengevar::profil {
namespace {

// A consumption profile of quarter hours with the given active energies (kWh).
ProfilOkumasi profil(const std::vector<double> &aktif, DegerTuru tur = DegerTuru::Tuketim)
{
    ProfilOkumasi o;
    o.seri.aralikDk = 15;
    for (std::size_t i = 0; i < aktif.size(); ++i) {
        o.seri.baslangic.push_back(an(2025, 8, 1) + 15 * static_cast<Dakika>(i));
        o.seri.uzunlukDk.push_back(15);
        o.seri.aktif.push_back(aktif[i]);
        o.seri.enduktif.push_back(0);
        o.seri.kapasitif.push_back(0);
        o.seri.durum.push_back(AralikDurumu::Var);
    }
    o.okuma.tur = tur;
    o.okuma.aktifBirimi = "kWh";
    return o;
}

// Intervals 0…n-1 of `profil`, those in `eksik` missing, the dates read as `sira`.
ProfilOkumasi bosluklu(std::size_t n, const std::vector<std::size_t> &eksik, const char *sira)
{
    ProfilOkumasi o = profil(std::vector<double>(n, 10));
    for (const std::size_t i : eksik) {
        o.seri.aktif[i] = 0;
        o.seri.durum[i] = AralikDurumu::Eksik;
    }
    o.okuma.tarihSirasi = sira;
    return o;
}

const std::string TarihSirasiUyarisi =
    "'i eksik ve tarihler gün/ay sırasıyla okundu: dosya ay/gün yazıyorsa tarih sırasını "
    "seçin (--tarih-sirasi ay-gun, İçe Aktar penceresinde 'Tarih sırası').";

struct UyariDurumu
{
    const char *ad;
    ProfilOkumasi okuma;
    std::optional<double> kva;
    std::vector<std::string> uyarilar;
};

class UyariTest : public testing::TestWithParam<UyariDurumu>
{
};

TEST_P(UyariTest, WarnsAsItShould)
{
    const UyariDurumu &d = GetParam();
    const ProfilOkumasi once = d.okuma;
    EXPECT_EQ(Uyarilar(d.okuma, d.kva), d.uyarilar);
    EXPECT_EQ(d.okuma.seri.aktif, once.seri.aktif); // the figures stay
}

const std::string BirimNedeni =
    "aktif değerler kWh olarak okundu; dosya Wh yazıyorsa ya da değerler bir çarpanla "
    "çarpılmışsa sütun birimini ya da çarpanı (--carpan, İçe Aktar penceresinde 'Çarpan') "
    "denetleyin.";

INSTANTIATE_TEST_SUITE_P(
    Uyari, UyariTest,
    testing::Values(
        // Three of four intervals missing after slashed dates read day first.
        UyariDurumu{"gun_ay_cogu_eksik",
                    bosluklu(4, {1, 2, 3}, "gun-ay"),
                    std::nullopt,
                    {"Aralıkların %75" + TarihSirasiUyarisi}},
        // Exactly half missing is no warning; nor are gaps of dates without slashes,
        // or of a file whose order the user or the file gave as month first.
        UyariDurumu{"gun_ay_yarisi_eksik", bosluklu(4, {1, 2}, "gun-ay"), std::nullopt, {}},
        UyariDurumu{"iso_cogu_eksik", bosluklu(4, {1, 2, 3}, ""), std::nullopt, {}},
        UyariDurumu{"ay_gun_cogu_eksik", bosluklu(4, {1, 2, 3}, "ay-gun"), std::nullopt, {}},
        // 150 kWh in 15 minutes is 600 kW: exactly 1,5 × 400 kVA is no warning.
        UyariDurumu{"kurulu_gucun_bir_bucuk_kati", profil({10, 150}), 400.0, {}},
        UyariDurumu{"kurulu_gucun_ustunde",
                    profil({10, 150.25}),
                    400.0,
                    {"En yüksek aralık gücü 601 kW, kurulu gücün (400 kVA) 1,5 katından büyük; " +
                     BirimNedeni}},
        UyariDurumu{"kurulu_guc_yok", profil({10, 150.25}), std::nullopt, {}},
        // A Wh export read as kWh: 97 500 "kWh" in a quarter hour is 390 000 kW.
        UyariDurumu{"wh_kwh_sanildi",
                    profil({97500, 90000}),
                    400.0,
                    {"En yüksek aralık gücü 390000 kW: 100 MW'ı aşan bir güç alçak gerilim "
                     "tesisinde olamaz; " +
                         BirimNedeni,
                     "En yüksek aralık gücü 390000 kW, kurulu gücün (400 kVA) 1,5 katından "
                     "büyük; " +
                         BirimNedeni}},
        UyariDurumu{"endeks_sicramasi",
                    profil({2, 2, 3, 2, 2, 250}, DegerTuru::Endeks),
                    std::nullopt,
                    {"Endeks dosyasında 2025-08-01 01:30 ile biten aralığın aktif farkı (250 kWh) "
                     "olağan farkın (2 kWh) 100 katından büyük: sayaç değişmiş, bir satır bozuk "
                     "ya da sütun endeks değil olabilir; türü (--tuketim, İçe Aktar penceresinde "
                     "'Değerler') ve satırları denetleyin."}},
        UyariDurumu{
            "endeks_olagan", profil({2, 2, 3, 2, 2, 200}, DegerTuru::Endeks), std::nullopt, {}}),
    [](const testing::TestParamInfo<UyariDurumu> &i) { return std::string(i.param.ad); });

// The index-jump rule as it reads: the largest step against the median of
// the positive steps of the intervals read, on small series around its edges
// (ties with 100 × the median, even and odd counts, zeros, missing intervals).
TEST(Uyarilar, IndexJumpIsTheLargestStepOverAHundredMedians)
{
    std::mt19937 rastgele(27);
    const double degerler[] = {0, 0.01, 1, 2, 2.5, 100, 200, 250, 1000};
    for (int n = 0; n < 3000; ++n) {
        std::vector<double> aktif(4 + rastgele() % 9);
        for (double &a : aktif)
            a = degerler[rastgele() % std::size(degerler)];
        ProfilOkumasi o = profil(aktif, DegerTuru::Endeks);
        std::vector<double> okunan;
        for (std::size_t i = 0; i < aktif.size(); ++i)
            if (rastgele() % 5 == 0) {
                o.seri.aktif[i] = 0;
                o.seri.durum[i] = AralikDurumu::Eksik;
            } else if (aktif[i] > 0) {
                okunan.push_back(aktif[i]);
            }
        std::sort(okunan.begin(), okunan.end());
        const bool beklenen = okunan.size() >= 4 && okunan.back() > 100 * okunan[okunan.size() / 2];
        const std::vector<std::string> u = Uyarilar(o, std::nullopt);
        const bool var = !u.empty() && u.back().rfind("Endeks dosyasında", 0) == 0;
        ASSERT_EQ(var, beklenen) << testing::PrintToString(aktif);
    }
}

} // namespace
} // namespace dengevar::profil
