// The load-profile job: the section's texts to values with one message per
// refusal, the relative-source rule, the main run's bank, the month sums
// shared by the months table and the bank, and the texts every face writes.
#include "profil_isi.h"

#include "fiyat.h"
#include "hesap.h"
#include "sayi_metni.h"
#include "tesis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace dengevar;
using namespace dengevar::profil;

// One refused input: the bank's texts, the price text and the single message they must produce.
struct Red
{
    const char *ad;
    ProfilBataryaMetinleri metinler;
    // Handed over apart from the bank's texts, because the reading function takes the price as its
    // own argument.
    std::string fiyat;
    std::string mesaj;
};

// Sets the three texts that describe a stepped bank; the remaining fields keep their defaults, so
// a case can add what it needs.
ProfilBataryaMetinleri bank(const char *role, const char *sema, const char *birim)
{
    ProfilBataryaMetinleri m;
    m.role = role;
    m.sema = sema;
    m.birim = birim;
    return m;
}

// Alan is a pointer to a member, which lets one helper change whichever text a case is about. The
// struct comes in by value, so the shared bank passed to it stays as it was.
template <typename Alan>
ProfilBataryaMetinleri ile(ProfilBataryaMetinleri m, Alan alan, const char *metin)
{
    m.*alan = metin;
    return m;
}

class DegerReddi : public ::testing::TestWithParam<Red>
{
};

// Every message of one reading, in the order a face lists them.
std::vector<std::string> mesajlar(const ProfilDegerleri &d)
{
    std::vector<std::string> m;
    if (!d.kuruluGucHatasi.empty())
        m.push_back(d.kuruluGucHatasi);
    // This field is a list, while the other three hold one message each and are empty when there
    // is nothing to report.
    m.insert(m.end(), d.hatalar.begin(), d.hatalar.end());
    if (!d.bataryaHatasi.empty())
        m.push_back(d.bataryaHatasi);
    if (!d.birimFiyatHatasi.empty())
        m.push_back(d.birimFiyatHatasi);
    return m;
}

TEST_P(DegerReddi, TekMesaj)
{
    const ProfilDegerleri d = ProfilDegerleriniOku(GetParam().metinler, GetParam().fiyat);
    // Comparing with a list of one also fails when the same mistake is reported twice or brings a
    // second message with it.
    EXPECT_EQ(mesajlar(d), std::vector<std::string>{GetParam().mesaj});
    // A refused value never leaves a bank to try.
    EXPECT_FALSE(d.batarya && !d.bataryaHatasi.empty());
}

// A bank that reads without complaint: relay 5, scheme 1, unit 10 kVAr. Cases that change one text
// of it know the message comes from that text.
const ProfilBataryaMetinleri B5 = bank("5", "1", "10");
using M = ProfilBataryaMetinleri;

// Relay and scheme are typed as people count them, not as indexes. 10,25 kVAr is refused because
// 10,25 / 0,5 = 20,5 is not whole. 50,5 is a multiple of 0,5, but scheme 2 doubles the unit for
// its larger steps, and 2 × 50,5 = 101 kVAr passes the limit of 100. A point is not accepted as
// decimal sign.
INSTANTIATE_TEST_SUITE_P(
    Tablo, DegerReddi,
    ::testing::Values(
        Red{"kva_sayi_degil", ile(B5, &M::kuruluGucKva, "altmış"), "",
            "Kurulu güç (kVA) bir sayı değil: 'altmış'."},
        Red{"kva_sifir", ile(B5, &M::kuruluGucKva, "0"), "",
            "Kurulu güç (kVA) sıfırdan büyük bir sayı olmalı: '0'."},
        Red{"hedef_sayi_degil", ile(B5, &M::hedefCos, "x"), "",
            "Hedef cos φ2 bir sayı değil: 'x'."},
        Red{"hedef_birden_buyuk", ile(B5, &M::hedefCos, "1,01"), "",
            "Hedef cos φ2 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı."},
        Red{"pay_sifir", ile(B5, &M::pay, "0"), "",
            "Pay 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı."},
        Red{"pay_noktali", ile(B5, &M::pay, "0.9"), "", "Pay bir sayı değil: '0.9'."},
        Red{"sabit_negatif", ile(B5, &M::sabit, "-1"), "",
            "Sabit kondansatör gücü negatif olamaz."},
        Red{"sabit_sayi_degil", ile(B5, &M::sabit, "beş"), "",
            "Sabit kondansatör gücü bir sayı değil: 'beş'."},
        Red{"birim_noktali", bank("5", "1", "10.5"), "",
            "Birim kademe gücü bir sayı değil: '10.5'."},
        Red{"birim_standart_degil", bank("5", "1", "10,25"), "",
            "Birim kademe gücü standart bir kondansatör gücü olmalı (0,5 kVAr'ın katı): "
            "10,25 kVAr."},
        Red{"kademe_100_ustu", bank("5", "2", "50,5"), "",
            "Kademe gücü 100 kVAr'ı geçemez: en büyük kademe 101 kVAr."},
        Red{"role_6", bank("6", "1", "10"), "", "Röle 5, 7, 8 ya da 12 kademeli olmalı."},
        Red{"sema_4", bank("5", "4", "10"), "", "Şema 1, 2 ya da 3 olmalı."},
        Red{"sema_kesirli", bank("5", "1,5", "10"), "", "Şema 1, 2 ya da 3 olmalı."},
        Red{"fiyat_negatif", B5, "-1",
            "Reaktif birim fiyatı sıfır ya da pozitif bir sayı olmalı (TL/kVArh, ondalık "
            "virgülle): '-1'."},
        Red{"fiyat_noktali", B5, "2.5",
            "Reaktif birim fiyatı sıfır ya da pozitif bir sayı olmalı (TL/kVArh, ondalık "
            "virgülle): '2.5'."}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(ProfilDegerleri, BosMetinlerVarsayilanlariAlir)
{
    const ProfilDegerleri d = ProfilDegerleriniOku(ProfilBataryaMetinleri{}, "");
    EXPECT_TRUE(mesajlar(d).empty());
    EXPECT_EQ(d.hedefCos, 0.99);
    EXPECT_EQ(d.pay, 0.9);
    EXPECT_EQ(d.sabitKvar, 0);
    EXPECT_FALSE(d.batarya);
    EXPECT_FALSE(d.kuruluGucKva);
    // With neither an installed power nor a bank there is nothing to build a search from, so no
    // settings come back.
    EXPECT_FALSE(AramaAyarlariniKur(d));
    // A unit step alone is relay 5, scheme 1: the window's lists as they start.
    const ProfilDegerleri b = ProfilDegerleriniOku(bank("", "", "2,5"), "0");
    ASSERT_TRUE(b.batarya);
    // The struct counts from zero: relay 5 is index 0 and scheme 1 is stored as 0.
    EXPECT_EQ(b.batarya->roleIndex, 0);
    EXPECT_EQ(b.batarya->sema, 0);
    // A price of zero is a valid value and is kept as such.
    EXPECT_EQ(b.reaktifBirimFiyat, 0.0);
}

// The bank the reactor search stands beside: typed, else the first relay's
// proposal, else the fixed capacitor alone; none only where values fail.
TEST(ReaktorAramaAyarlari, HangiBatarya)
{
    // Gives each case an installed power of 100 kVA and a fixed capacitor of 2 kVAr, so that the
    // cases differ in the bank alone. The texts are taken by value and can be edited freely.
    const auto degerler = [](ProfilBataryaMetinleri m) {
        m.kuruluGucKva = "100";
        m.sabit = "2";
        return ProfilDegerleriniOku(m, "");
    };
    AramaSonucu oneri;
    // Index 0 has no proposal here, so the search has to move on to the first relay that has one.
    // The members are fixed power, relay index, scheme index and unit.
    oneri.roleler[1].batarya = Batarya{2, 1, 0, 5};
    AramaSonucu bulunamadi;

    // The typed bank wins although a proposal is also passed in.
    const auto yazilan = ReaktorAramaAyarlariniKur(degerler(B5), &oneri);
    ASSERT_TRUE(yazilan);
    EXPECT_EQ(yazilan->batarya, (Batarya{2, 0, 0, 10}));
    const auto onerilen = ReaktorAramaAyarlariniKur(degerler({}), &oneri);
    ASSERT_TRUE(onerilen);
    EXPECT_EQ(onerilen->batarya, (Batarya{2, 1, 0, 5}));
    // A search that found nothing and no search at all must lead to the same bank, the fixed
    // capacitor without steps.
    for (const AramaSonucu *o : std::vector<const AramaSonucu *>{&bulunamadi, nullptr}) {
        const auto bankasiz = ReaktorAramaAyarlariniKur(degerler({}), o);
        ASSERT_TRUE(bankasiz);
        EXPECT_EQ(bankasiz->batarya, KademesizBatarya(2));
        EXPECT_EQ(BataryaMetni(bankasiz->batarya), "kondansatör kademesi yok, sabit 2 kVAr");
    }

    ProfilBataryaMetinleri kvasiz;
    // No installed power, so no settings, not even with the fixed capacitor alone.
    EXPECT_FALSE(ReaktorAramaAyarlariniKur(ProfilDegerleriniOku(kvasiz, ""), &bulunamadi));
    // A typed but refused bank does not fall back on the proposal: 6,25 / 0,5 = 12,5 is not whole,
    // so the result is empty.
    EXPECT_FALSE(ReaktorAramaAyarlariniKur(degerler(bank("5", "1", "6,25")), &oneri));
    // A share above 1 blocks the search even though the bank itself is fine.
    EXPECT_FALSE(ReaktorAramaAyarlariniKur(degerler(ile(B5, &M::pay, "2")), &oneri));
}

TEST(KaynakYolu, TesisKlasorunegore)
{
    EXPECT_EQ(TesiseGoreAc("profil.csv", "/veri/tesis"), "/veri/tesis/profil.csv");
    // The joined path is normalised: "alt/.." cancels out, and a trailing slash on the folder does
    // not double.
    EXPECT_EQ(TesiseGoreAc("alt/../profil.csv", "/veri/tesis/"), "/veri/tesis/profil.csv");
    EXPECT_EQ(TesiseGoreAc("/baska/profil.csv", "/veri/tesis"), "/baska/profil.csv");
    // Without a plant folder there is nothing to resolve against, so the path stays relative.
    EXPECT_EQ(TesiseGoreAc("profil.csv", ""), "profil.csv");
    // A path is shortened just when the file lies directly in the plant's folder; one in a
    // subfolder stays absolute.
    EXPECT_EQ(TesiseGoreKisalt("/veri/tesis/profil.csv", "/veri/tesis"), "profil.csv");
    EXPECT_EQ(TesiseGoreKisalt("/veri/tesis/profil.csv", "/veri/tesis/"), "profil.csv");
    EXPECT_EQ(TesiseGoreKisalt("/veri/x/../tesis/profil.csv", "/veri/tesis"), "profil.csv");
    EXPECT_EQ(TesiseGoreKisalt("/veri/tesis/alt/profil.csv", "/veri/tesis"),
              "/veri/tesis/alt/profil.csv");
    // "tesis2" begins with the same letters but is another folder, so a plain text prefix test
    // would be wrong here.
    EXPECT_EQ(TesiseGoreKisalt("/veri/tesis2/profil.csv", "/veri/tesis"),
              "/veri/tesis2/profil.csv");
    EXPECT_EQ(TesiseGoreKisalt("profil.csv", "/veri/tesis"), "profil.csv");
    // Whatever is kept short opens again where it was.
    for (const char *yol : {"/veri/tesis/a.csv", "/veri/b.csv", "/veri/tesis/alt/c.xlsx"})
        EXPECT_EQ(TesiseGoreAc(TesiseGoreKisalt(yol, "/veri/tesis"), "/veri/tesis"), yol);
}

// The bank taken from the main run has the run's own steps, for every relay
// of several plants, and a marked relay gives none.
TEST(AnaHesabinBataryasi, KademelerAnaHesabinkiyle)
{
    // Counts the relays that were really compared. Marked relays are skipped, and without this
    // count the test could pass having checked almost nothing.
    int denenen = 0;
    for (const char *guc : {"18000", "95000", "250000", "400000"}) {
        Tesis t;
        t.KuruluGuc = guc;
        const TesisCalismasi c = TesisiHesapla(t);
        // Has to stop on failure, because the result is dereferenced in the loop below.
        ASSERT_EQ(c.durum, Durum::Tamam) << guc;
        for (int r = 0; r < RoleSayisi; ++r) {
            const std::optional<Batarya> b = AnaHesabinBataryasi(*c.sonuc, r);
            // A "0" marks the relay in the run's result; such a relay must give no bank and has no
            // steps to compare.
            if (c.sonuc->LblDenetle[std::size_t(r)] == "0") {
                EXPECT_FALSE(b) << guc << " röle " << r;
                continue;
            }
            ASSERT_TRUE(b) << guc << " röle " << r;
            const std::vector<long double> kademeler = KademeGucleri(*c.sonuc, r);
            ASSERT_EQ(kademeler.size(), std::size_t(Roleler[std::size_t(r)]));
            // Each step is the unit times the scheme's multiplier. The small tolerance covers
            // rounding, since the run's steps are long double and the bank works in double.
            for (std::size_t i = 0; i < kademeler.size(); ++i)
                EXPECT_NEAR(double(kademeler[i]), b->birimKvar * Carpan(r, b->sema, int(i)), 1e-9);
            EXPECT_EQ(b->sabitKvar, double(parseNumber(c.sonuc->LblSabit)));
            ++denenen;
        }
    }
    EXPECT_GT(denenen, 4);
    // A result that was never filled by a run gives no bank either.
    THesapSonucu bos;
    EXPECT_FALSE(AnaHesabinBataryasi(bos, 0));
}

TEST(AnaBataryaIle, YalnizBataryasizBolume)
{
    Tesis t;
    t.KuruluGuc = "95000";
    const TesisCalismasi c = TesisiHesapla(t);
    ASSERT_EQ(c.durum, Durum::Tamam);
    ProfilBolumu bos;
    const ProfilBolumu alindi = AnaBataryaIle(bos, &*c.sonuc);
    // Starts from the section's own texts, so fields the bank does not write must come through
    // unchanged.
    ProfilBataryaMetinleri beklenen = bos.batarya;
    // Index 0 is the relay whose bank is taken over; this plant must have one there, since the
    // optional is dereferenced directly.
    BataryaMetinleriniYaz(*AnaHesabinBataryasi(*c.sonuc, 0), beklenen);
    EXPECT_EQ(alindi.batarya, beklenen);
    ProfilBolumu kendi;
    kendi.batarya = bank("7", "2", "5");
    // A section that already describes a bank is returned as it is, so the user's own entry is not
    // overwritten.
    EXPECT_EQ(AnaBataryaIle(kendi, &*c.sonuc), kendi);
    EXPECT_EQ(AnaBataryaIle(bos, nullptr), bos);
}

// A year of quarter hours with three decimals, as meters export them: the
// months table and the bank's "before" must agree to the last digit.
Seri yilinProfili()
{
    Seri s;
    s.aralikDk = 15;
    const Dakika bas = 20089 * Dakika(1440); // 2025-01-01
    // A fixed seed and plain unsigned arithmetic, which wraps modulo 2^32, give the same series on
    // every platform.
    std::uint32_t x = 12345;
    // 365 × 96 = 35.040 intervals. Those with i % 997 == 5 become gaps, 36 in all; they still
    // carry non-zero active energy, so a sum that counted them on one side alone would show up.
    for (int i = 0; i < 365 * 96; ++i) {
        x = x * 1664525u + 1013904223u;
        s.baslangic.push_back(bas + Dakika(i) * 15);
        s.uzunlukDk.push_back(15);
        // From 10 to 49,999 kWh in thousandths. Most such values have no exact binary form, so a
        // sum depends on the order of its additions, which is what makes the exact comparison a
        // strict one.
        s.aktif.push_back(10 + double(x % 40000) / 1000);
        // Shifting takes other bits of the same state, so the inductive values do not simply
        // follow the active ones: up to 29,999 here and up to 0,699 for the capacitive.
        s.enduktif.push_back(double((x >> 8) % 30000) / 1000);
        s.kapasitif.push_back(double((x >> 16) % 700) / 1000);
        // A few gaps: never summed.
        s.durum.push_back(i % 997 == 5 ? AralikDurumu::Eksik : AralikDurumu::Var);
    }
    return s;
}

TEST(AyToplamlari, AylarTablosuVeBataryaninOncesiAyni)
{
    ProfilOkumasi okuma;
    okuma.seri = yilinProfili();
    // The reading is moved in, so okuma must not be used after this line.
    const ProfilOkunan okunan = ProfilOkunani(std::move(okuma));
    ASSERT_TRUE(okunan.tamam());
    ProfilBataryaMetinleri m = bank("12", "2", "2,5");
    m.kuruluGucKva = "160";
    m.sabit = "6,5";
    const ProfilDegerleri d = ProfilDegerleriniOku(m, "");
    const std::vector<AyOzeti> aylar = ProfilAylari(okunan, d);
    const std::optional<BataryaDenemesi> deneme = BataryayiDene(okunan, d);
    ASSERT_TRUE(deneme);
    ASSERT_EQ(aylar.size(), 12u);
    // Both lists are walked with one index below, so their lengths have to agree first.
    ASSERT_EQ(deneme->sonuc.aylar.size(), aylar.size());
    for (std::size_t i = 0; i < aylar.size(); ++i) {
        const AyOzeti &a = aylar[i];
        // The month as it is before the bank acts, computed on the bank's path and not taken from
        // the table.
        const AyOzeti &o = deneme->sonuc.aylar[i].once;
        SCOPED_TRACE(a.aralik.metin());
        // Exact equality of doubles, with no tolerance: summing the months separately in another
        // order could differ in the last bit and show two figures for one month.
        EXPECT_EQ(a.aktif, o.aktif);
        EXPECT_EQ(a.enduktif, o.enduktif);
        EXPECT_EQ(a.kapasitif, o.kapasitif);
        EXPECT_EQ(a.enduktifOran, o.enduktifOran);
        EXPECT_EQ(a.kapasitifOran, o.kapasitifOran);
        EXPECT_EQ(a.enduktifAsildi, o.enduktifAsildi);
        EXPECT_EQ(a.faturalananEnduktif, o.faturalananEnduktif);
    }
}

// Rounding works on the stored double. 0.05 is stored slightly above its decimal value and goes up
// to 0,1; 125.25 is stored exactly, a true tie, and goes to the even digit, 125,2.
TEST(Metinler, GeriOdemeBirOndalik)
{
    EXPECT_EQ(GeriOdemeMetni(10), "10,0 ay");
    EXPECT_EQ(GeriOdemeMetni(10.44), "10,4 ay");
    EXPECT_EQ(GeriOdemeMetni(9.96), "10,0 ay");
    EXPECT_EQ(GeriOdemeMetni(0.05), "0,1 ay");
    EXPECT_EQ(GeriOdemeMetni(125.25), "125,2 ay");
}

// Rounding comes before grouping and before the sign: 999.999 becomes 1.000,00 with its separator,
// and -0.001 becomes 0,00 without a minus.
TEST(Metinler, ParaBinlikAyracliIkiOndalik)
{
    EXPECT_EQ(ParaMetni(153180), "153.180,00 TL");
    EXPECT_EQ(ParaMetni(68398.5530000001), "68.398,55 TL");
    EXPECT_EQ(ParaMetni(999.999), "1.000,00 TL");
    EXPECT_EQ(ParaMetni(999.99), "999,99 TL");
    EXPECT_EQ(ParaMetni(1234567.5), "1.234.567,50 TL");
    EXPECT_EQ(ParaMetni(-1234.5), "-1.234,50 TL");
    EXPECT_EQ(ParaMetni(-0.001), "0,00 TL");
    EXPECT_EQ(ParaMetni(0), "0,00 TL");
}

TEST(Metinler, AyAdiVeZaman)
{
    EXPECT_EQ(AyAdiMetni("2025-03"), "Mart 2025");
    EXPECT_EQ(AyAdiMetni("2024-12"), "Aralık 2024");
    EXPECT_EQ(AyAdiMetni("2025-08"), "Ağustos 2025");
    // A text that is not four digits, a dash and a month from 01 to 12 comes back unchanged, the
    // empty one included.
    for (const char *bozuk : {"2025-13", "2025-00", "2025-3", "abcd-03", ""})
        EXPECT_EQ(AyAdiMetni(bozuk), bozuk);
    EXPECT_EQ(ZamanGosterimi(20089 * Dakika(1440) + 15), "01.01.2025 00:15");
    // Adds up the intervals inside the gaps, 2 + 1 = 3, and does not count the two gaps
    // themselves.
    EXPECT_EQ(EksikAralikSayisi({{0, 30, 2}, {60, 75, 1}}), 3);
    Batarya b;
    // Stored indexes start at zero, the text at one: index 0 prints as 5 steps and scheme 1 as
    // "şema 2".
    b.roleIndex = 0;
    b.sema = 1;
    b.birimKvar = 2.5;
    b.sabitKvar = 6.5;
    // The total covers the switched steps alone: 2,5 × (1 + 2 + 2 + 2 + 2) = 22,5 kVAr. The fixed
    // 6,5 kVAr is listed beside it and not added.
    EXPECT_EQ(BataryaMetni(b),
              "5 kademe, şema 2 (1, 2, 2, …), birim 2,5 kVAr, toplam 22,5 kVAr, sabit 6,5 kVAr");
}

} // namespace
