// A single CSV read as a stream: the same reading as the table's, to the
// bit, however the file is cut into pieces; what the stream cannot decide
// as it passes it leaves to the table, whose refusals name the right line.
#include "gecici_klasor.h"
#include "okuma.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace dengevar::profil {
namespace {

ProfilOkumasi tablodan(const std::string &ad, const std::string &baytlar, const OkumaAyarlari &a)
{
    const TabloOkumasi t = tablo::CsvOku(ad, baytlar);
    EXPECT_TRUE(t.tamam()) << t.hata;
    return TablolardanOku({t.tablo}, a);
}

std::string dosyaya(const std::string &ad, const std::string &baytlar)
{
    const std::string yol = test::GeciciYol(ad);
    std::ofstream(yol, std::ios::binary) << baytlar;
    return yol;
}

ProfilKaynagi tekDosya(const std::string &yol)
{
    ProfilKaynagi k;
    k.dosya = yol;
    return k;
}

// Quarter hours from 31.07.2025 23:45 on, as "dd.mm.yyyy hh:mm".
std::string zaman(int i)
{
    const int dk = 23 * 60 + 45 + 15 * i;
    const int gun = dk / 1440;
    char m[32];
    std::snprintf(m, sizeof m, "%02d.%02d.2025 %02d:%02d", gun == 0 ? 31 : gun, gun == 0 ? 7 : 8,
                  dk % 1440 / 60, dk % 60);
    return m;
}

// A portal's index export from 2025-01-01 00:15 on: the multiplier and two
// columns that are not read.
std::string portal(int satir)
{
    static constexpr int Gunler[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::string s = "tesisat_no,seri_no,son_carpan_degeri,t0,ri,rc,load_profile_date\n";
    for (int i = 0; i < satir; ++i) {
        const int dk = 15 * (i + 1);
        int gun = dk / 1440, ay = 0;
        while (gun >= Gunler[ay])
            gun -= Gunler[ay++];
        char m[160];
        std::snprintf(
            m, sizeof m,
            "4001234,71234567,40,%d.%03d,%d.%03d,1000.000,2025-%02d-%02d %02d:%02d:00.000\n",
            125000 + i, (i * 37) % 1000, 30000 + i / 3, (i * 11) % 1000, ay + 1, gun + 1,
            dk % 1440 / 60, dk % 60);
        s += m;
    }
    return s;
}

// Excel in Türkiye: a BOM, CRLF, ';', Turkish headers, whole numbers until
// row 70, then a decimal comma; the header again halfway, "-" for a missing
// value and a sums row that holds.
std::string excel()
{
    std::string s = "\xEF\xBB\xBFTarih;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\r\n";
    long double toplam = 0;
    for (int i = 0; i < 90; ++i) {
        if (i == 45)
            s += "Tarih;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\r\n";
        const std::string aktif =
            i < 70 ? std::to_string(i % 9 + 1) : "1," + std::to_string(i % 10);
        toplam += i < 70 ? i % 9 + 1 : 1 + (i % 10) / 10.0L;
        s += zaman(i) + ";" + aktif + ";" + (i == 20 ? "-" : "2") + ";0\r\n";
    }
    char m[64];
    std::snprintf(m, sizeof m, "Toplam;%.1Lf;;\r\n", toplam);
    return s + std::string(m).replace(std::string(m).find('.'), 1, ",");
}

std::string satirlar(const std::string &baslik, int adet, const std::string &deger,
                     const std::string &ek = "")
{
    std::string s = baslik;
    for (int i = 0; i < adet; ++i)
        s += zaman(i) + ";" + deger + ";0;0" + ek + "\n";
    return s;
}

struct Akis
{
    const char *ad;
    std::string baytlar;
    OkumaAyarlari ayarlar;
};

class AkisTest : public testing::TestWithParam<Akis>
{
};

TEST_P(AkisTest, StreamReadsWhatTheTableReads)
{
    const Akis &d = GetParam();
    const ProfilOkumasi beklenen = tablodan("a.csv", d.baytlar, d.ayarlar);
    ASSERT_TRUE(beklenen.tamam()) << beklenen.hata;
    for (const std::size_t parca : {1u, 7u, 300u, 256u * 1024u}) {
        const auto akis = CsvAkarakOku("a.csv", d.baytlar, d.ayarlar, parca);
        ASSERT_TRUE(akis.has_value()) << parca;
        EXPECT_TRUE(*akis == beklenen) << parca;
    }
    // and from a file, through ProfilOku
    EXPECT_TRUE(ProfilOku(tekDosya(dosyaya("a.csv", d.baytlar)), d.ayarlar) ==
                tablodan(test::GeciciYol("a.csv"), d.baytlar, d.ayarlar));
}

OkumaAyarlari ayGun()
{
    OkumaAyarlari a;
    a.tarihSirasi = "ay-gun";
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Dosyalar, AkisTest,
    testing::Values(
        Akis{"PortalIndexes", portal(96), {}},
        // a year's file does not fit the first piece: several are read
        Akis{"ManyPieces", portal(20000), {}}, Akis{"TurkishExcel", excel(), {}},
        // whole numbers only: the dialect tells the mark, nothing hangs on it
        Akis{"WholeWattHours",
             satirlar("Tarih;Aktif (Wh);Endüktif (varh);Kapasitif (varh)\n", 80, "46978"),
             {}},
        // a column that is not read tells it
        Akis{"OtherColumnTells",
             satirlar("Tarih;Aktif;Endüktif;Kapasitif;Sıcaklık\n", 80, "12", ";21.5"),
             {}},
        Akis{"SlashedDatesOrdered",
             "Zaman,Aktif,Endüktif,Kapasitif\n08/01/2025 00:15,1.5,0,0\n08/01/2025 00:30,2.5,0,0\n",
             ayGun()},
        Akis{"OffsetsToTurkishTime",
             "Zaman,Aktif,Endüktif,Kapasitif\n2025-07-31T21:00:00Z,1.5,0,0\n"
             "2025-07-31T21:15:00Z,2.5,0,0\n2025-07-31T21:30:00Z,3.5,0,0\n",
             {}}),
    [](const testing::TestParamInfo<Akis> &i) { return std::string(i.param.ad); });

TEST(Akis, LeavesToTheTableWhatNeedsEveryRow)
{
    const std::vector<std::pair<const char *, std::string>> dosyalar = {
        // the portal report: every value "46,978", the index column tells
        {"open marks", "Tarih;Endeks;Aktif;Endüktif;Kapasitif\n" + zaman(0) +
                           ";1000,000;46,978;0;0\n" + zaman(1) + ";1046,978;46,978;0;0\n"},
        {"unordered slashed dates", "Zaman,Aktif,Endüktif,Kapasitif\n01/08/2025 00:15,1.5,0,0\n"
                                    "01/08/2025 00:30,2.5,0,0\n"},
        {"Windows-1254", "Tarih;Aktif T\xFCketim;End\xFCktif;Kapasitif\n" + zaman(0) +
                             ";1,5;0;0\n" + zaman(1) + ";2,5;0;0\n"},
    };
    for (const auto &[ne, baytlar] : dosyalar) {
        EXPECT_FALSE(CsvAkarakOku("a.csv", baytlar, {}, 256 * 1024).has_value()) << ne;
        const ProfilOkumasi o = ProfilOku(tekDosya(dosyaya("a.csv", baytlar)), {});
        EXPECT_TRUE(o.tamam()) << ne << ": " << o.hata;
        EXPECT_TRUE(o == tablodan(test::GeciciYol("a.csv"), baytlar, {})) << ne;
    }
}

// A refusal far down a file that streams until then is the table's, with
// its line.
TEST(Akis, RefusalsNameTheLineAsTheTableDoes)
{
    std::string bozukZaman = portal(96);
    bozukZaman.replace(bozukZaman.find("2025-01-01 20:00"), 16, "2025-01-01 2O:00");
    std::string karisik = satirlar("Tarih;Aktif;Endüktif;Kapasitif\n", 80, "1.5");
    karisik.replace(karisik.rfind("1.5"), 3, "1,5");
    for (const std::string &baytlar : {bozukZaman, karisik}) {
        EXPECT_FALSE(CsvAkarakOku("a.csv", baytlar, {}, 64).has_value());
        const std::string yol = dosyaya("a.csv", baytlar);
        const ProfilOkumasi o = ProfilOku(tekDosya(yol), {});
        EXPECT_FALSE(o.tamam());
        EXPECT_EQ(o.hata, tablodan(yol, baytlar, {}).hata);
    }
    EXPECT_NE(ProfilOku(tekDosya(test::GeciciYol("a.csv")), {}).hata.find("satır 81"),
              std::string::npos);
}

} // namespace
} // namespace dengevar::profil
