// The price list: its strict reading and the cost of a relay's panel.
#include "fiyat.h"
#include "tablo/hucre_tablosu.h"
#include "tesis.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dengevar {
namespace {

// A CSV's table as a reader gives it: one row per line, all cells text.
tablo::Tablo csvTablosu(const std::vector<std::vector<std::string>> &satirlar)
{
    tablo::Tablo t;
    // The name and the row numbers, which count from 1, reappear in the expected messages. The
    // header is row 1, so the first price is on row 2.
    t.dosya = "f.csv";
    t.tur = "CSV";
    for (std::size_t i = 0; i < satirlar.size(); ++i)
        t.satirlar.satirEkle(i + 1, satirlar[i]);
    return t;
}

const std::vector<std::string> Baslik = {"kalem", "deger", "birim_fiyat"};

// A table that must be refused and the full message expected for it.
struct Ret
{
    const char *ad;
    std::vector<std::vector<std::string>> satirlar;
    const char *mesaj;
};

class FiyatReddi : public ::testing::TestWithParam<Ret>
{
};

TEST_P(FiyatReddi, SatiriAdlandirirHicbirSeyAlmaz)
{
    const FiyatListesiOkumasi o = FiyatTablosunuOku(csvTablosu(GetParam().satirlar));
    EXPECT_EQ(o.hata, GetParam().mesaj);
    // One bad row empties the whole list, so a caller never gets the rows read before the error.
    EXPECT_TRUE(o.liste.satirlar.empty());
}

// Values are trimmed before they are compared, so " 16A " repeats "16A" and a lone space counts as
// empty. The pair of kind and value must be unique, which is why a cable "16A" may stand beside a
// fuse "16A". A row that is too short reads as an empty price. A price with a thousands separator
// is refused and not guessed at, and "inf" does not count as a number.
INSTANTIATE_TEST_SUITE_P(
    Tablo, FiyatReddi,
    ::testing::Values(
        Ret{"bos_dosya",
            {{""}, {}},
            "\"f.csv\": dosya boş; ilk satır kalem, deger ve birim_fiyat sütunlarını "
            "adlandırmalı"},
        Ret{"baslikta_fiyat_yok",
            {{"kalem", "deger", "fiyat"}},
            "\"f.csv\", satır 1: başlık satırı kalem, deger ve birim_fiyat sütunlarını "
            "adlandırmalı; \"birim_fiyat\" yok"},
        Ret{"iki_kalem_sutunu",
            {{"kalem", "deger", "kalem", "birim_fiyat"}},
            "\"f.csv\", satır 1: \"kalem\" sütunu iki kez var"},
        Ret{"bilinmeyen_kalem",
            {Baslik, {"sigorta", "16A", "12"}, {"kondansatör", "2", "5"}},
            "\"f.csv\", satır 3: bilinmeyen kalem \"kondansatör\" (kondansator, sigorta, "
            "kontaktor, kablo, kademe_barasi, ana_salter, ana_kablo, bara, role, reaktor, diger "
            "olmalı)"},
        Ret{"ayni_kalem_iki_kez",
            {Baslik, {"sigorta", "16A", "12"}, {"kablo", "16A", "1"}, {"sigorta", " 16A ", "13"}},
            "\"f.csv\", satır 4: \"sigorta\" \"16A\" iki kez fiyatlanmış (satır 2 ile aynı)"},
        Ret{"fiyat_yazi",
            {Baslik, {"role", "5", "bin"}},
            "\"f.csv\", satır 2: birim fiyat sayı değil: \"bin\""},
        Ret{"binlik_ayiricili",
            {Baslik, {"role", "5", "1.250,00"}},
            "\"f.csv\", satır 2: birim fiyat sayı değil: \"1.250,00\""},
        Ret{"fiyat_bos",
            {Baslik, {"role", "5"}},
            "\"f.csv\", satır 2: birim fiyat sayı değil: \"\""},
        Ret{"sonsuz",
            {Baslik, {"role", "5", "inf"}},
            "\"f.csv\", satır 2: birim fiyat sayı değil: \"inf\""},
        Ret{"negatif",
            {Baslik, {"role", "5", "-3,5"}},
            "\"f.csv\", satır 2: birim fiyat negatif: \"-3,5\""},
        Ret{"deger_bos", {Baslik, {"diger", " ", "100"}}, "\"f.csv\", satır 2: değer boş"},
        Ret{"deger_iki_satir",
            {Baslik, {"diger", "Pano\r\nve işçilik", "100"}},
            "\"f.csv\", satır 2: değer satır sonu veya denetim karakteri içeremez"}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(FiyatListesi, VirgulVeNoktaSutunSirasiBosSatirlar)
{
    // The header is the first row with content, and its columns are found by name whatever their
    // order or letter case. The extra column is ignored, rows of empty cells are skipped, and
    // comma and point both work as the decimal sign.
    const FiyatListesiOkumasi o =
        FiyatTablosunuOku(csvTablosu({{},
                                      {"not", "Birim_Fiyat", "deger", "kalem"},
                                      {"", "12,5", "16A", "sigorta"},
                                      {"", "", "", ""},
                                      {"x", "0.75", "2", "kondansator"}}));
    ASSERT_TRUE(o.tamam()) << o.hata;
    EXPECT_EQ(o.liste.satirlar,
              (std::vector<FiyatSatiri>{{"sigorta", "16A", 12.5}, {"kondansator", "2", 0.75}}));
}

TEST(FiyatListesi, SayfaHucresiniAdlandirir)
{
    // The price is in the third column of the second row, so with a sheet name the error points to
    // C2; a CSV has no cell names and gets a row number.
    tablo::Tablo t = csvTablosu({Baslik, {"role", "5", "-1"}});
    t.dosya = "f.xlsx";
    t.tur = "XLSX";
    t.sayfa = "Sayfa1";
    EXPECT_EQ(FiyatTablosunuOku(t).hata, "\"f.xlsx\", Sayfa1!C2: birim fiyat negatif: \"-1\"");
}

// A whole file as raw bytes, since the encoding is part of what is tested.
struct CsvLehcesi
{
    const char *ad;
    std::string baytlar;
};

class FiyatCsv : public ::testing::TestWithParam<CsvLehcesi>
{
};

TEST_P(FiyatCsv, IkiLehceVeKodlama)
{
    // Goes through the CSV reader first, so separator and encoding are found from the bytes alone.
    // Both files must end in the same list.
    const tablo::TabloOkumasi t = tablo::CsvOku("f.csv", GetParam().baytlar);
    ASSERT_TRUE(t.tamam()) << t.hata;
    const FiyatListesiOkumasi o = FiyatTablosunuOku(t.tablo);
    ASSERT_TRUE(o.tamam()) << o.hata;
    EXPECT_EQ(o.liste,
              (FiyatListesi{{{"kablo", "3x2,5", 12.5}, {"diger", "Pano ve işçilik", 1500}}}));
}

// With commas as separators "3x2,5" needs quotes and the price uses a point; with semicolons both
// can keep their commas. The second file holds single-byte Turkish letters, which are not valid
// UTF-8 and force the reader to the other encoding.
INSTANTIATE_TEST_SUITE_P(
    Dosya, FiyatCsv,
    ::testing::Values(
        CsvLehcesi{
            "virgul_nokta",
            "kalem,deger,birim_fiyat\r\nkablo,\"3x2,5\",12.5\r\ndiger,Pano ve işçilik,1500\r\n"},
        CsvLehcesi{
            "noktali_virgul_windows_1254",
            "kalem;deger;birim_fiyat\nkablo;3x2,5;12,5\ndiger;Pano ve i\xFE\xE7ilik;1500\n"}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(FiyatListesi, CsvDisaAktarimGeriOkunur)
{
    // The value holds a semicolon, a comma and quotes, so it has to be quoted and its quotes
    // escaped with either separator.
    const FiyatListesi l{{{"kablo", "3x2,5", 12.5}, {"diger", "Pano; \"IP54\", taşıma", 0.1}}};
    for (const bool noktaliVirgul : {false, true}) {
        const tablo::TabloOkumasi t = tablo::CsvOku("f.csv", FiyatListesiCsv(l, noktaliVirgul));
        ASSERT_TRUE(t.tamam()) << t.hata;
        const FiyatListesiOkumasi o = FiyatTablosunuOku(t.tablo);
        ASSERT_TRUE(o.tamam()) << o.hata;
        EXPECT_EQ(o.liste, l) << (noktaliVirgul ? ";" : ",");
    }
}

TEST(FiyatListesi, JsonGidisDonus)
{
    // The sum 0.1 + 0.2 is not the double nearest to 0.3, so it comes back equal only if the price
    // is written with full precision.
    const FiyatListesi l{{{"kondansator", "0,5", 0.1 + 0.2}, {"diger", "Pano, \"IP54\"", 1500}}};
    const FiyatListesiOkumasi o = FiyatListesiJsondanOku("l.json", FiyatListesiJson(l));
    ASSERT_TRUE(o.tamam()) << o.hata;
    EXPECT_EQ(o.liste, l);
    // A price given as a JSON string is refused even when it reads as a number.
    EXPECT_EQ(FiyatListesiJsondanOku("l.json", "{\"bicim\":\"dengevar-fiyat-listesi\","
                                               "\"satirlar\":[{\"kalem\":\"role\",\"deger\":\"5\","
                                               "\"birim_fiyat\":\"10\"}]}")
                  .hata,
              "\"l.json\", satır 1: kalem, deger ve birim_fiyat olmalı");
    // A "bicim" of another type must not throw.
    for (const char *bozuk : {"[", "{\"bicim\": 1, \"satirlar\": []}", "{\"satirlar\": []}"})
        EXPECT_EQ(FiyatListesiJsondanOku("l.json", bozuk).hata,
                  "\"l.json\": Dengevar fiyat listesi değil")
            << bozuk;
}

// Prices the start plant's relay 5 fully; relay 12 lacks its 0,5 kVAR
// capacitor and its relay.
const FiyatListesi OrnekFiyatlar{{{"kondansator", "2", 100},
                                  {"kondansator", "1", 60},
                                  {"sigorta", "16A", 12.5},
                                  {"kontaktor", "9A", 40},
                                  {"kablo", "3x2,5", 3},
                                  {"ana_salter", "25", 250},
                                  {"ana_salter", "40", 300},
                                  {"ana_kablo", "3x4", 20},
                                  {"ana_kablo", "3x6", 30},
                                  {"role", "5", 1000},
                                  {"diger", "Pano ve işçilik", 500}}};

Maliyet baslangicMaliyeti(int role)
{
    // The drawings of the start plant cover several relays, so the wanted one is looked up by its
    // number. If it is not there the test is marked failed and an empty cost is returned.
    const TesisCalismasi c = TesisiHesapla(Tesis{});
    for (const Boyutlandirma &b : c.cizim)
        if (b.role == role)
            return MaliyetHesapla(MalzemeListesiCikar(b), OrnekFiyatlar);
    ADD_FAILURE() << "relay " << role << " is marked";
    return {};
}

TEST(Maliyet, TamFiyatlananRole)
{
    const Maliyet m = baslangicMaliyeti(5);
    EXPECT_TRUE(m.tam());
    // Five steps of 2 kVAR with their fuse, contactor and cable, then the main switch, the main
    // cable, the relay and the panel.
    EXPECT_DOUBLE_EQ(m.toplam, 5 * 100 + 5 * 12.5 + 5 * 40 + 5 * 3 + 250 + 20 + 1000 + 500);
    // One line each for capacitor, fuse, contactor, cable, main switch, main cable and relay, in
    // that order. The "diger" row is not a part of the drawing and goes to the extras.
    ASSERT_EQ(m.kalemler.size(), 7u);
    EXPECT_EQ(m.kalemler[6].kalem, "role");
    EXPECT_EQ(m.kalemler[6].deger, "5");
    ASSERT_EQ(m.ekstralar.size(), 1u);
    EXPECT_EQ(m.ekstralar[0].deger, "Pano ve işçilik");
    EXPECT_EQ(TlMetni(m.toplam), "2547,50");
}

TEST(Maliyet, EksikFiyatSifirSayilmaz)
{
    const Maliyet m = baslangicMaliyeti(12);
    EXPECT_FALSE(m.tam());
    // Gaps are listed in the order of the cost lines, as kind and value, so the user can see which
    // prices to add.
    EXPECT_EQ(m.eksik, (std::vector<EksikFiyat>{{"kondansator", "0,5"}, {"role", "12"}}));
    // The 0,5 kVAR capacitor and the relay are left out: 660 + 150 + 480 + 36 + 300 + 30 + 500 =
    // 2156.
    EXPECT_DOUBLE_EQ(m.toplam, 11 * 60 + 12 * 12.5 + 12 * 40 + 12 * 3 + 300 + 30 + 500);
    // Price and amount stay unset, so the line cannot be mistaken for a part that costs nothing.
    EXPECT_FALSE(m.kalemler[0].birimFiyat);
    EXPECT_FALSE(m.kalemler[0].tutar);
}

TEST(Maliyet, SabitKolAyniTurlerleFiyatlanir)
{
    // The fixed branch's 16A fuse joins the steps' four; its 5 kVAR capacitor is a line of its own.
    const TesisCalismasi c = TesisiHesapla(tesisGirdisi("29500", "75", "0,70", "0,95", 1, "100"));
    const Maliyet m = MaliyetHesapla(MalzemeListesiCikar(c.cizim.front()), OrnekFiyatlar);
    // The relay is still the one with five outputs, although only four of them switch steps here.
    ASSERT_EQ(m.role, 5);
    const auto bul = [&m](const std::string &kalem, const std::string &deger) {
        for (const MaliyetKalemi &k : m.kalemler)
            if (k.kalem == kalem && k.deger == deger)
                return k.adet;
        // A line that is missing counts as 0 pieces, so the checks below fail with a readable
        // number.
        return 0;
    };
    EXPECT_EQ(bul("sigorta", "16A"), 5);
    EXPECT_EQ(bul("kondansator", "5"), 1);
}

// Every kind has a name a user reads, and that name leads back to its key;
// the cost lines, the PDF and the offer show names, never keys.
TEST(KalemAdi, HerKalemAdiylaGidipGelir)
{
    const std::vector<std::string> adlar = {"Kondansatör",   "Sigorta",    "Kontaktör", "Kablo",
                                            "Kademe barası", "Ana şalter", "Ana kablo", "Bara",
                                            "Röle",          "Reaktör",    "Diğer"};
    // The names are matched to the keys by position, so the sizes must agree before the loop
    // indexes both. A new kind needs its name added here at the same place.
    ASSERT_EQ(adlar.size(), FiyatKalemleri.size());
    for (std::size_t i = 0; i < adlar.size(); ++i) {
        EXPECT_EQ(KalemAdi(FiyatKalemleri[i]), adlar[i]);
        EXPECT_EQ(KalemAnahtari(adlar[i]), std::optional<std::string>(FiyatKalemleri[i]));
        // A key is accepted as well as a name, so an input that already holds keys passes through
        // unchanged.
        EXPECT_EQ(KalemAnahtari(FiyatKalemleri[i]), std::optional<std::string>(FiyatKalemleri[i]));
    }
    // Spaces around a name are ignored, but the letter case must match, as the next check shows.
    EXPECT_EQ(KalemAnahtari(" Ana şalter "), std::optional<std::string>("ana_salter"));
    EXPECT_EQ(KalemAnahtari("ana şalter"), std::nullopt);
    EXPECT_EQ(KalemAnahtari("Pano"), std::nullopt);
    // An unknown kind comes back as it is, whereas the opposite direction reports it with an empty
    // optional.
    EXPECT_EQ(KalemAdi("pano"), "pano");

    const std::vector<std::string> satirlar = MaliyetSatirlari(baslangicMaliyeti(12));
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // of the line and leaves the rest open.
    EXPECT_EQ(satirlar.front().rfind("Kondansatör 0,5: 1 × fiyat yok", 0), 0u) << satirlar.front();
    EXPECT_EQ(satirlar.back(),
              "Toplam: 2156,00 TL (eksik; fiyatı olmayan: Kondansatör 0,5, Röle 12)");
}

// Money for the reader: grouped in threes from the comma, the sign kept apart.
TEST(ParaMetni, BinlerNoktaylaAyrilir)
{
    // The text is rounded to two digits before the sign is set, so -0.001 becomes a plain zero
    // without a minus. 999.99 has no group mark, 1000 is the first with one, and a value in the
    // millions needs two.
    const std::pair<double, const char *> durumlar[] = {{0, "0,00 TL"},
                                                        {999.99, "999,99 TL"},
                                                        {1000, "1.000,00 TL"},
                                                        {153180, "153.180,00 TL"},
                                                        {-1234.5, "-1.234,50 TL"},
                                                        {68398.5530000001, "68.398,55 TL"},
                                                        {-0.001, "0,00 TL"},
                                                        {1234567.891, "1.234.567,89 TL"}};
    for (const auto &[tl, beklenen] : durumlar)
        EXPECT_EQ(ParaMetni(tl), beklenen) << tl;
    // The same grouping without the currency; TlMetni, by contrast, writes 2547,50 with no group
    // mark.
    EXPECT_EQ(GrupluTlMetni(153180), "153.180,00");
}

} // namespace
} // namespace dengevar
