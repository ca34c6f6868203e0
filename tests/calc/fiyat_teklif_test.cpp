// The offer workbook and the price list's own workbook, read back with the
// load profile's xlsx reader.
#include "fiyat_teklif.h"
#include "tablo/hucre_tablosu.h"

#include "gecici_klasor.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace dengevar {
namespace {

// Writes the offer and the price list as workbooks and reads them back, so the checks see what a
// reader of the file would get. Rows of the offer are found by the label in their first cell and
// then read by column, which keeps most checks independent of how many rows stand above.
std::string geciciYol(const std::string &ad)
{
    return test::GeciciYol(ad);
}

// The cell at (row, column) of a read table, or an empty one.
tablo::Hucre hucre(const tablo::Tablo &t, std::size_t satir, std::size_t sutun)
{
    // Compares the source row number, which counts from 1, and not the position in the vector.
    for (const tablo::Satir &s : t.satirlar)
        if (s.kaynak == satir + 1 && sutun < s.hucreler.size())
            return s.hucreler[sutun];
    return {};
}

// The row (0-based) whose first cell reads `metin`.
std::size_t satirBul(const tablo::Tablo &t, const std::string &metin)
{
    for (const tablo::Satir &s : t.satirlar)
        if (!s.hucreler.empty() && s.hucreler[0].metin == metin)
            return s.kaynak - 1;
    // Records the failure but lets the test go on, so later checks that use row 0 may fail as
    // well.
    ADD_FAILURE() << "no row " << metin;
    return 0;
}

TEST(Teklif, HucrelerGeriOkunur)
{
    TeklifVerisi t;
    t.proje.ProjeAdi = "Örnek Fabrika";
    t.proje.Musteri = "Çelik A.Ş.";
    t.yil = 2026;
    t.ay = 12;
    t.gun = 16;
    t.maliyet.role = 12;
    // The second line has neither price nor amount, so the total is 660 + 500 = 1160 and counts
    // only what is priced.
    t.maliyet.kalemler = {{"kondansator", "1", 11, 60.0, 660.0},
                          {"kondansator", "0,5", 1, std::nullopt, std::nullopt}};
    t.maliyet.ekstralar = {{"diger", "Pano", 1, 500.0, 500.0}};
    t.maliyet.toplam = 1160;
    t.maliyet.eksik = {{"kondansator", "0,5"}};
    ProfilParasi para;
    para.aylar = {{"2026-01", 2500, 0, 2500}, {"2026-02", 1500, 500, 1000}};
    para.ortalamaAylikTasarrufTl = 1750;
    para.geriOdemeYok =
        "Maliyet eksik: fiyatı olmayan parçalar var; geri ödeme süresi hesaplanmadı.";
    t.para = para;

    const std::string yol = geciciYol("teklif.xlsx");
    std::string hata;
    ASSERT_TRUE(TeklifYaz(t, yol, &hata)) << hata;
    const tablo::TabloOkumasi o = tablo::TabloOku(yol);
    ASSERT_TRUE(o.tamam()) << o.hata;
    const tablo::Tablo &tb = o.tablo;
    EXPECT_EQ(tb.sayfa, "Teklif");
    EXPECT_EQ(hucre(tb, satirBul(tb, "Müşteri"), 1).metin, "Çelik A.Ş.");
    // Dates are serial numbers: 16.12.2026 and the first days of the months.
    const tablo::Hucre tarih = hucre(tb, satirBul(tb, "Teklif tarihi"), 1);
    // The date must be a number cell; the same digits stored as text would not work as a date.
    EXPECT_TRUE(tarih.sayi);
    EXPECT_EQ(tarih.metin, "46372");
    const std::size_t ayBasi = satirBul(tb, "Ay");
    // The month text "2026-01" becomes the serial number of its first day, and February follows 31
    // later.
    EXPECT_EQ(hucre(tb, ayBasi + 1, 0).metin, "46023");
    EXPECT_EQ(hucre(tb, ayBasi + 2, 0).metin, "46054");
    EXPECT_EQ(hucre(tb, ayBasi + 2, 2).metin, "500");
    EXPECT_TRUE(hucre(tb, ayBasi + 2, 3).sayi);
    const std::size_t kalem = satirBul(tb, "Kalem");
    EXPECT_EQ(hucre(tb, kalem + 1, 4).metin, "660");
    // A missing price is spelled out in the price column, not left blank or shown as 0.
    EXPECT_EQ(hucre(tb, kalem + 2, 3).metin, "fiyat yok");
    EXPECT_EQ(hucre(tb, satirBul(tb, "Toplam (eksik)"), 4).metin, "1160");
    EXPECT_EQ(hucre(tb, satirBul(tb, "Fiyatı olmayan parçalar"), 1).metin, "Kondansatör 0,5");
    EXPECT_EQ(hucre(tb, satirBul(tb, "Ortalama aylık tasarruf"), 3).metin, "1750");
    // With no payback the reason takes the place of the number in the same column.
    EXPECT_EQ(hucre(tb, satirBul(tb, "Geri ödeme süresi (ay)"), 3).metin, para.geriOdemeYok);
}

TEST(FiyatListesi, XlsxDisaAktarimGeriOkunur)
{
    const FiyatListesi l{{{"kablo", "3x2,5", 12.5}, {"diger", "Pano ve işçilik", 0.1}}};
    const std::string yol = geciciYol("fiyat.xlsx");
    std::string hata;
    ASSERT_TRUE(FiyatListesiXlsxYaz(l, yol, &hata)) << hata;
    const FiyatListesiOkumasi o = FiyatListesiDosyasiniOku(yol);
    ASSERT_TRUE(o.tamam()) << o.hata;
    // Both kinds and values must survive as well as the prices; "3x2,5" has to stay text despite
    // its comma.
    EXPECT_EQ(o.liste, l);
}

} // namespace
} // namespace dengevar
