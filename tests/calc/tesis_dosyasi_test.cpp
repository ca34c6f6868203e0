// The plant file: damaged files each refused with their own message, round
// trips that keep every text byte for byte, unknown sections kept.
#include "gecici_klasor.h"
#include "tesis_dosyasi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace dengevar {
namespace {

// Nearly all cases start from this text, so its layout is part of the tests. The expected messages
// give line and column positions counted in it, and GecerliDosyaOkunur compares the writer's
// output with it byte for byte. A line added above "proje" would move the positions expected
// further down. In the raw string the \n of "notlar" stays two characters, a JSON escape that the
// reader turns into one line break.
const std::string Gecerli = R"({
  "bicim": "dengevar-tesis",
  "surum": 1,
  "tesis": {
    "KuruluGuc": "18000",
    "TalepYuzdesi": "75",
    "Cos1": "0,70",
    "Cos2": "0,95",
    "TrafoDurumu": 1,
    "TrafoGucu": "125"
  },
  "proje": {
    "proje_adi": "Çağlayan Fabrikası",
    "musteri": "Şekerci İşletmeleri",
    "adres": "Gölbaşı, Ankara",
    "hazirlayan": "Ö. Işık",
    "tarih": "12.03.2024",
    "notlar": "İlk satır\nİkinci satır"
  }
}
)";

// The valid file with one text replaced.
std::string degistir(std::string metin, const std::string &eski, const std::string &yeni)
{
    // Finds the first match only, so the search text has to be long enough to hit the right place.
    // The cases keep the quotes for this reason: "75" with its quotes meets the demand value and
    // nothing before it.
    const auto yer = metin.find(eski);
    // Names the text that was not found. Without it a changed base text would show only as the
    // std::out_of_range that replace() throws for npos.
    EXPECT_NE(yer, std::string::npos) << eski;
    metin.replace(yer, eski.size(), yeni);
    return metin;
}

// Puts a reason into the full sentence the reader reports. The file name is fixed, so a case that
// uses this must be parsed under the name "fabrika.dengevar", and the reason is passed without its
// closing full stop because one is added here.
std::string hata(const std::string &sebep)
{
    return "\"fabrika.dengevar\" tesis dosyası okunamadı: " + sebep + ".";
}

// The pieces are joined into a single line, each ending in a comma and a space, so that a search
// text can take in a key together with its separator, as the case that drops "saat" does. The
// index readings are empty here and still have to be present as keys.
const std::string SayacBolumu =
    R"({"giris": "tuketim", "aktif": "17600", "enduktif": "4000", "kapasitif": "0", )"
    R"("aktif_ilk": "", "aktif_son": "", "enduktif_ilk": "", "enduktif_son": "", )"
    R"("kapasitif_ilk": "", "kapasitif_son": "", "carpan": "1", "kurulu_guc_kva": "100", )"
    R"("saat": "176", "hedef_cos": "0,99"})";

// The valid readings' section with one text replaced.
std::string sayacBolumu(const std::string &eski, const std::string &yeni)
{
    // Replaces inside the section before it goes into the file, so a short search text cannot hit
    // a similar one elsewhere in the plant file.
    return degistir(SayacBolumu, eski, yeni);
}

// The valid file with a "sayac" section.
std::string sayacli(const std::string &bolum)
{
    // Takes any JSON text, not just an object, which lets the cases pass "[]" or "null". The
    // section goes in as one extra line straight after "surum", so the lines from "tesis" on stand
    // one lower than in the base file.
    return degistir(Gecerli, "\"surum\": 1,", "\"surum\": 1,\n  \"sayac\": " + bolum + ",");
}

// The valid file with a "rezonans" section.
std::string rezonansli(const std::string &bolum)
{
    // The search text must match the "surum" line exactly, comma included, as the comma after the
    // new section keeps the JSON valid before "tesis".
    return degistir(Gecerli, "\"surum\": 1,", "\"surum\": 1,\n  \"rezonans\": " + bolum + ",");
}

// The empty "sk_kva" has two uses: it shows that an empty text is accepted, and it is the first
// pair of adjacent quotes in the section, so a case can replace it by searching for the two quotes
// alone.
const std::string RezonansBolumu =
    R"({"uk_yuzde": "4,5", "sk_kva": "", "harmonik_yuk_kva": "94,5"})";

// One damaged file with the exact message it must give. The checks run in a set order, so a file
// with two faults expects the message of the one that is found first.
struct BozukDosya
{
    // Becomes part of the test's name. GoogleTest takes only ASCII letters, digits and underscores
    // there and wants each name once, hence no Turkish letters.
    std::string ad;
    std::string icerik;
    // The whole sentence, file name and full stop included, not just the reason.
    std::string mesaj;
};

class BozukTesisDosyasi : public ::testing::TestWithParam<BozukDosya>
{
};

// Runs once for each row of the table below; a new kind of damage needs only a new row.
TEST_P(BozukTesisDosyasi, KendiMesajiylaReddedilir)
{
    const TesisDosyasiSonucu s = TesisDosyasiniCoz(GetParam().icerik, "fabrika.dengevar");
    // A refusal must leave no file object at all, so a caller cannot take over half of a damaged
    // file.
    EXPECT_FALSE(s.dosya.has_value());
    // Compares the full text, so a change of wording, position or file name in the reader shows up
    // here.
    EXPECT_EQ(s.hata, GetParam().mesaj);
}

// Opening of the messages about the value of one key in "tesis". Messages about a missing or
// unknown key use another case ending and are written out in full.
const std::string Tesis = "\"tesis\" bölümündeki ";

INSTANTIATE_TEST_SUITE_P(
    Hatalar, BozukTesisDosyasi,
    ::testing::Values(
        BozukDosya{"cok_buyuk", Gecerli + std::string(TesisDosyasiEnBuyuk, ' '),
                   hata("dosya 1 MiB'tan büyük; bir tesis dosyası bu kadar büyük olamaz")},
        BozukDosya{"bos", "", hata("dosya boş")},
        BozukDosya{"yalniz_bosluk", " \n\t\n", hata("dosya boş")},
        BozukDosya{"gecersiz_utf8", degistir(Gecerli, "Çağlayan", "\xC3\x28"),
                   hata("geçerli UTF-8 değil (13. satır, 19. sütun)")},
        BozukDosya{"fazla_uzun_utf8_bicimi", degistir(Gecerli, "Ankara", "\xC0\xAF"),
                   hata("geçerli UTF-8 değil (15. satır, 24. sütun)")},
        BozukDosya{"ikili_bayt", degistir(Gecerli, "\"surum\"", std::string("\0\x01\x02", 3)),
                   hata("metin olmayan (ikili) bayt içeriyor (3. satır, 3. sütun)")},
        BozukDosya{"bozuk_json", degistir(Gecerli, "\"surum\": 1,", "\"surum\": 1 1,"),
                   hata("JSON yazımı bozuk (3. satır, 14. sütun)")},
        BozukDosya{"yarida_kesilmis", Gecerli.substr(0, 120),
                   hata("dosya yarıda kesilmiş: JSON metni tamamlanmadan bitiyor (7. satır, 11. "
                        "sütun)")},
        BozukDosya{"kapanmayan_nesne", Gecerli.substr(0, Gecerli.size() - 2),
                   hata("dosya yarıda kesilmiş: JSON metni tamamlanmadan bitiyor (20. satır, 1. "
                        "sütun)")},
        BozukDosya{"nesne_degil", "[1, 2]", hata("en dışta bir JSON nesnesi ({...}) yok")},
        BozukDosya{"baska_bicim", degistir(Gecerli, "dengevar-tesis", "dengevar-sayac"),
                   hata("bir Dengevar tesis dosyası değil (\"bicim\" \"dengevar-tesis\" olmalı)")},
        BozukDosya{"bicim_yok", degistir(Gecerli, "\"bicim\": \"dengevar-tesis\",", ""),
                   hata("bir Dengevar tesis dosyası değil (\"bicim\" \"dengevar-tesis\" olmalı)")},
        BozukDosya{"yeni_surum", degistir(Gecerli, "\"surum\": 1", "\"surum\": 2"),
                   hata("dosya Dengevar'ın daha yeni bir sürümüyle yazılmış (biçim sürümü 2; bu "
                        "program 1. sürüme kadar okur)")},
        BozukDosya{"surum_metin", degistir(Gecerli, "\"surum\": 1", "\"surum\": \"1\""),
                   hata("\"surum\" 1 veya daha büyük bir tam sayı olmalı")},
        BozukDosya{"surum_sifir", degistir(Gecerli, "\"surum\": 1", "\"surum\": 0"),
                   hata("\"surum\" 1 veya daha büyük bir tam sayı olmalı")},
        BozukDosya{"surum_kesirli", degistir(Gecerli, "\"surum\": 1", "\"surum\": 1.5"),
                   hata("\"surum\" 1 veya daha büyük bir tam sayı olmalı")},
        BozukDosya{"surum_yok", degistir(Gecerli, "\"surum\": 1,", ""),
                   hata("\"\" bölümünde \"surum\" eksik")},
        BozukDosya{"tesis_yok", "{\"bicim\": \"dengevar-tesis\", \"surum\": 1, \"proje\": {}}",
                   hata("\"\" bölümünde \"tesis\" eksik")},
        BozukDosya{"tesis_dizi", "{\"bicim\": \"dengevar-tesis\", \"surum\": 1, \"tesis\": []}",
                   hata("\"tesis\" bölümü bir JSON nesnesi ({...}) olmalı")},
        BozukDosya{"anahtar_eksik", degistir(Gecerli, "\"Cos2\": \"0,95\",", ""),
                   hata("\"tesis\" bölümünde \"Cos2\" eksik")},
        BozukDosya{"anahtar_yanlis_yazilmis", degistir(Gecerli, "\"Cos2\":", "\"Cos 2\":"),
                   hata("\"tesis\" bölümünde bilinmeyen anahtar \"Cos 2\"")},
        BozukDosya{"metin_yerine_sayi", degistir(Gecerli, "\"18000\"", "18000"),
                   hata(Tesis + "\"KuruluGuc\" bir metin (tırnak içinde) olmalı")},
        BozukDosya{"trafo_durumu_metin",
                   degistir(Gecerli, "\"TrafoDurumu\": 1", "\"TrafoDurumu\": \"1\""),
                   hata(Tesis + "\"TrafoDurumu\" 0 (trafosuz) veya 1 (trafolu) sayısı olmalı")},
        BozukDosya{"trafo_durumu_iki",
                   degistir(Gecerli, "\"TrafoDurumu\": 1", "\"TrafoDurumu\": 2"),
                   hata(Tesis + "\"TrafoDurumu\" 0 (trafosuz) veya 1 (trafolu) sayısı olmalı")},
        BozukDosya{"trafosuz_ama_guc_var",
                   degistir(Gecerli, "\"TrafoDurumu\": 1", "\"TrafoDurumu\": 0"),
                   hata("\"tesis\" bölümünde \"TrafoDurumu\" 0 iken \"TrafoGucu\" \"0\" olmalı")},
        BozukDosya{"cos_noktali", degistir(Gecerli, "\"0,70\"", "\"0.70\""),
                   hata(Tesis + "\"Cos1\" metni yazılamayacak bir karakter içeriyor: '.' (yalnız "
                                "rakam ve virgül yazılabilir)")},
        BozukDosya{"talep_eksi", degistir(Gecerli, "\"75\"", "\"-75\""),
                   hata(Tesis + "\"TalepYuzdesi\" metni yazılamayacak bir karakter içeriyor: '-' "
                                "(yalnız rakam yazılabilir)")},
        BozukDosya{"trafo_virgullu", degistir(Gecerli, "\"125\"", "\"125,5\""),
                   hata(Tesis + "\"TrafoGucu\" metni yazılamayacak bir karakter içeriyor: ',' "
                                "(yalnız rakam yazılabilir)")},
        BozukDosya{"geri_silme_metinde", degistir(Gecerli, "\"125\"", "\"12\\b5\""),
                   hata(Tesis + "\"TrafoGucu\" metni yazılamayacak bir karakter içeriyor: U+0008 "
                                "(yalnız rakam yazılabilir)")},
        BozukDosya{"kurulu_guc_satir_sonu", degistir(Gecerli, "\"18000\"", "\"18\\n000\""),
                   hata(Tesis + "\"KuruluGuc\" metni yazılamayacak bir karakter içeriyor: U+000A "
                                "(denetim karakteri)")},
        BozukDosya{"kurulu_guc_nul", degistir(Gecerli, "\"18000\"", "\"18000\\u0000\""),
                   hata(Tesis + "\"KuruluGuc\" metni yazılamayacak bir karakter içeriyor: U+0000 "
                                "(denetim karakteri)")},
        BozukDosya{
            "kurulu_guc_cok_uzun",
            degistir(Gecerli, "\"18000\"", "\"" + std::string(GirdiMetniEnUzun + 1, '7') + "\""),
            hata(Tesis + "\"KuruluGuc\" metni çok uzun (en çok 32767 karakter)")},
        BozukDosya{"proje_adi_sekme",
                   degistir(Gecerli, "Çağlayan Fabrikası", "Çağlayan\\tFabrikası"),
                   hata("\"proje\" bölümündeki \"proje_adi\" metni yazılamayacak bir karakter "
                        "içeriyor: U+0009 (denetim karakteri)")},
        BozukDosya{"proje_bilinmeyen", degistir(Gecerli, "\"adres\":", "\"adress\":"),
                   hata("\"proje\" bölümünde bilinmeyen anahtar \"adress\"")},
        BozukDosya{
            "yinelenen_anahtar",
            degistir(Gecerli, "\"Cos1\": \"0,70\",", "\"Cos1\": \"0,70\", \"Cos1\": \"0,80\","),
            hata("\"Cos1\" anahtarı aynı nesnede iki kez yazılmış")},
        BozukDosya{"yinelenen_bolum",
                   degistir(Gecerli, "\"surum\": 1,", "\"surum\": 1, \"surum\": 1,"),
                   hata("\"surum\" anahtarı aynı nesnede iki kez yazılmış")},
        BozukDosya{"derin_ic_ice",
                   degistir(Gecerli, "\"surum\": 1,",
                            "\"surum\": 1, \"ileride\": " + std::string(100000, '[') +
                                std::string(100000, ']') + ","),
                   hata("JSON 32 düzeyden daha derin iç içe")},
        // The meter readings are read with the file: a bad section refuses
        // the whole file, so that nothing of it is half applied.
        BozukDosya{"sayac_nesne_degil", sayacli("[]"),
                   hata("\"sayac\" bölümü bir JSON nesnesi ({...}) olmalı")},
        BozukDosya{"sayac_bos_deger", sayacli("null"),
                   hata("\"sayac\" bölümü bir JSON nesnesi ({...}) olmalı")},
        BozukDosya{"sayac_eksik_anahtar", sayacli(sayacBolumu("\"saat\": \"176\", ", "")),
                   hata("\"sayac\" bölümünde \"saat\" eksik")},
        BozukDosya{"sayac_bilinmeyen_anahtar",
                   sayacli(sayacBolumu("\"saat\": ", "\"sure\": \"\", \"saat\": ")),
                   hata("\"sayac\" bölümünde bilinmeyen anahtar \"sure\"")},
        BozukDosya{"sayac_sayi_metin_degil",
                   sayacli(sayacBolumu("\"aktif\": \"17600\"", "\"aktif\": 17600")),
                   hata("\"sayac\" bölümündeki \"aktif\" bir metin (tırnak içinde) olmalı")},
        BozukDosya{"sayac_noktali_sayi",
                   sayacli(sayacBolumu("\"hedef_cos\": \"0,99\"", "\"hedef_cos\": \"0.99\"")),
                   hata("\"sayac\" bölümündeki \"hedef_cos\" metni yazılamayacak bir karakter "
                        "içeriyor: '.' (yalnız rakam ve virgül yazılabilir)")},
        BozukDosya{"sayac_eksi_isaret",
                   sayacli(sayacBolumu("\"carpan\": \"1\"", "\"carpan\": \"-1\"")),
                   hata("\"sayac\" bölümündeki \"carpan\" metni yazılamayacak bir karakter "
                        "içeriyor: '-' (yalnız rakam ve virgül yazılabilir)")},
        BozukDosya{"sayac_bilinmeyen_kip", sayacli(sayacBolumu("\"tuketim\"", "\"endeksler\"")),
                   hata("\"sayac\" bölümündeki \"giris\" \"tuketim\" veya \"endeks\" olmalı")},
        BozukDosya{
            "sayac_cok_uzun_metin",
            sayacli(sayacBolumu("\"17600\"", "\"" + std::string(GirdiMetniEnUzun + 1, '7') + "\"")),
            hata("\"sayac\" bölümündeki \"aktif\" metni çok uzun (en çok 32767 karakter)")},
        // So are the resonance check's supply texts.
        BozukDosya{"rezonans_nesne_degil", rezonansli("\"4,5\""),
                   hata("\"rezonans\" bölümü bir JSON nesnesi ({...}) olmalı")},
        BozukDosya{"rezonans_eksik_anahtar",
                   rezonansli(degistir(RezonansBolumu, "\"sk_kva\": \"\", ", "")),
                   hata("\"rezonans\" bölümünde \"sk_kva\" eksik")},
        BozukDosya{"rezonans_bilinmeyen_anahtar",
                   rezonansli(degistir(RezonansBolumu, "\"sk_kva\"", "\"kademe\": 5, \"sk_kva\"")),
                   hata("\"rezonans\" bölümünde bilinmeyen anahtar \"kademe\"")},
        BozukDosya{"rezonans_sayi_metin_degil",
                   rezonansli(degistir(RezonansBolumu, "\"4,5\"", "4.5")),
                   hata("\"rezonans\" bölümündeki \"uk_yuzde\" bir metin (tırnak içinde) olmalı")},
        BozukDosya{"rezonans_denetim_karakteri",
                   rezonansli(degistir(RezonansBolumu, "\"94,5\"", "\"94\\t5\"")),
                   hata("\"rezonans\" bölümündeki \"harmonik_yuk_kva\" metni yazılamayacak bir "
                        "karakter içeriyor: U+0009 (denetim karakteri)")},
        BozukDosya{"rezonans_cok_uzun_metin",
                   rezonansli(degistir(RezonansBolumu, "\"\"",
                                       "\"" + std::string(GirdiMetniEnUzun + 1, '1') + "\"")),
                   hata("\"rezonans\" bölümündeki \"sk_kva\" metni çok uzun (en çok 32767 "
                        "karakter)")}),
    [](const ::testing::TestParamInfo<BozukDosya> &bilgi) { return bilgi.param.ad; });

// Counterpart of the refused "rezonans" rows: the same section unchanged must pass, or those rows
// could be failing for another reason.
TEST(TesisDosyasi, RezonansBolumuOkunur)
{
    const TesisDosyasiSonucu s = TesisDosyasiniCoz(rezonansli(RezonansBolumu), "fabrika.dengevar");
    ASSERT_TRUE(s.dosya) << s.hata;
    // bolum() gives a pointer, so the test has to stop here on null before the next line follows
    // it.
    ASSERT_NE(s.dosya->bolum("rezonans"), nullptr);
    // The value comes back as the text in the file, with its decimal comma, and not as a number.
    EXPECT_EQ(s.dosya->bolum("rezonans")->at("harmonik_yuk_kva"), "94,5");
}

// Shows that the base text of the "sayac" rows is itself accepted, with its empty index readings.
TEST(TesisDosyasi, SayacBolumuOkunur)
{
    const TesisDosyasiSonucu s = TesisDosyasiniCoz(sayacli(SayacBolumu), "fabrika.dengevar");
    ASSERT_TRUE(s.dosya) << s.hata;
    ASSERT_NE(s.dosya->bolum("sayac"), nullptr);
    EXPECT_EQ(s.dosya->bolum("sayac")->at("saat"), "176");
}

TEST(TesisDosyasi, GecerliDosyaOkunur)
{
    const TesisDosyasiSonucu s = TesisDosyasiniCoz(Gecerli, "fabrika.dengevar");
    // ASSERT and not EXPECT, because the lines below look into the optional; the reader's message
    // is printed if it is empty.
    ASSERT_TRUE(s.dosya) << s.hata;
    EXPECT_EQ(s.dosya->tesis.KuruluGuc, "18000");
    // The decimal comma stays as typed: the file holds texts, and turning them into numbers is
    // left to the calculation.
    EXPECT_EQ(s.dosya->tesis.Cos1, "0,70");
    EXPECT_EQ(s.dosya->tesis.TrafoDurumu, 1);
    EXPECT_EQ(s.dosya->tesis.TrafoGucu, "125");
    EXPECT_EQ(s.dosya->proje.Musteri, "Şekerci İşletmeleri");
    // A real line break here, where the file has the escape \n. The comparison below also needs
    // the writer to turn it back into the escape.
    EXPECT_EQ(s.dosya->proje.Notlar, "İlk satır\nİkinci satır");
    // Our own writing gives back the file as written by hand in the same layout.
    EXPECT_EQ(TesisDosyasiniYaz(*s.dosya), Gecerli);
}

// Notepad on Windows writes a byte-order mark; it is read over and not written back.
TEST(TesisDosyasi, BaytSirasiIsaretiKabulEdilirVeYazilmaz)
{
    // The three bytes stand before the opening brace, where a JSON parser that did not skip them
    // would see no valid start.
    const TesisDosyasiSonucu s = TesisDosyasiniCoz("\xEF\xBB\xBF" + Gecerli, "fabrika.dengevar");
    ASSERT_TRUE(s.dosya) << s.hata;
    EXPECT_EQ(TesisDosyasiniYaz(*s.dosya), Gecerli);
}

TEST(TesisDosyasi, ProjeBolumuIstegeBagli)
{
    // All on one line and without spaces, so the test also shows that reading does not depend on
    // the writer's layout. Empty texts and a lone comma pass because the reader checks which
    // characters may stand in a text, not whether they form a number. "TrafoGucu" has to be "0"
    // here, since "TrafoDurumu" is 0.
    const std::string yalniz =
        R"({"bicim":"dengevar-tesis","surum":1,"tesis":{"KuruluGuc":"","TalepYuzdesi":"","Cos1":",","Cos2":"","TrafoDurumu":0,"TrafoGucu":"0"}})";
    const TesisDosyasiSonucu s = TesisDosyasiniCoz(yalniz, "a");
    ASSERT_TRUE(s.dosya) << s.hata;
    // A missing "proje" reads the same as one with nothing filled in, so callers need no separate
    // case for it.
    EXPECT_EQ(s.dosya->proje, ProjeBilgileri{});
    EXPECT_EQ(s.dosya->tesis.Cos1, ",");
}

// One set of texts that must survive writing and reading. The texts need not make sense as a
// plant, only be such as the reader accepts.
struct GidisDonus
{
    std::string ad;
    TTesisBilgileri tesis;
    ProjeBilgileri proje;
};

class TesisDosyasiGidisDonus : public ::testing::TestWithParam<GidisDonus>
{
};

// Writes, reads back, compares and writes again. Comparing only the two written files would miss a
// text that the first writing had already changed.
TEST_P(TesisDosyasiGidisDonus, HerMetinBaytBaytKorunur)
{
    // Only the plant's fields go in here, so the project's details are set on the next line before
    // anything is written.
    TesisDosyasi d = YeniTesisDosyasi(GetParam().tesis);
    d.proje = GetParam().proje;
    const std::string yazilan = TesisDosyasiniYaz(d);
    const TesisDosyasiSonucu s = TesisDosyasiniCoz(yazilan, "x.dengevar");
    ASSERT_TRUE(s.dosya) << s.hata;
    const TTesisBilgileri &t = s.dosya->tesis;
    // Compared field by field, so that a failure names the text that changed.
    EXPECT_EQ(t.KuruluGuc, GetParam().tesis.KuruluGuc);
    EXPECT_EQ(t.TalepYuzdesi, GetParam().tesis.TalepYuzdesi);
    EXPECT_EQ(t.Cos1, GetParam().tesis.Cos1);
    EXPECT_EQ(t.Cos2, GetParam().tesis.Cos2);
    EXPECT_EQ(t.TrafoDurumu, GetParam().tesis.TrafoDurumu);
    EXPECT_EQ(t.TrafoGucu, GetParam().tesis.TrafoGucu);
    EXPECT_EQ(s.dosya->proje, GetParam().proje);
    // Writing what was read must give the same bytes again, so opening and saving a file over and
    // over does not alter it.
    EXPECT_EQ(TesisDosyasiniYaz(*s.dosya), yazilan);
}

// Sets the fields exactly as given. With trafo 0 the caller must pass "0" as trafoGucu, because
// the reader refuses any other text there.
TTesisBilgileri girdi(std::string guc, std::string talep, std::string cos1, std::string cos2,
                      int trafo, std::string trafoGucu)
{
    TTesisBilgileri g;
    g.KuruluGuc = std::move(guc);
    g.TalepYuzdesi = std::move(talep);
    g.Cos1 = std::move(cos1);
    g.Cos2 = std::move(cos2);
    g.TrafoDurumu = trafo;
    g.TrafoGucu = std::move(trafoGucu);
    return g;
}

// The texts are ones that a detour through numbers or a narrower character set would damage:
// "018000" would lose its leading zero, "0,700" its last one, and 𝄞 and 😀 take four bytes in
// UTF-8. "18 kW" may stand in KuruluGuc, which refuses control characters but not letters. The
// notes may hold line breaks and a tab, while a tab in "proje_adi" is refused in the table above.
INSTANTIATE_TEST_SUITE_P(
    Metinler, TesisDosyasiGidisDonus,
    ::testing::Values(
        GidisDonus{"baslangic", TTesisBilgileri{}, {}},
        GidisDonus{"sifirlar_ve_virgul", girdi("018000", "075", "0,700", "00,95", 1, "0100"), {}},
        GidisDonus{"bos_metinler", girdi("", "", "", "", 1, ""), {}},
        GidisDonus{"yalniz_virgul", girdi("18 kW", "7", ",", ",,", 0, "0"), {}},
        GidisDonus{"turkce_ve_tirnak",
                   girdi("ğüşıöçĞÜŞİÖÇ \"18\" \\ 000", "100", "1", "1", 1, "1000"),
                   {"Proje \"A\" / B \\ C", "Müşteri Ağa", "İzmir", "Çelik", "1 Ocak 2025",
                    "satır 1\n\tsatır 2\n"}},
        GidisDonus{"dort_baytli_karakter",
                   girdi("18000 ⚡ 𝄞", "75", "0,70", "0,95", 0, "0"),
                   {"😀", "", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<GidisDonus> &bilgi) { return bilgi.param.ad; });

// Sections this build does not know are written back where they stood, unchanged.
TEST(TesisDosyasi, BilinmeyenBolumlerKorunur)
{
    // Goes in between "surum" and "tesis", with a fraction, a null, nested containers and a
    // Turkish key, so a loss in any of these kinds of value would show.
    const std::string ekli = degistir(
        Gecerli, "\"tesis\": {",
        "\"ileride\": {\"okumalar\": [1.5, {\"a\": null}], \"ç\": \"ş\"},\n  \"tesis\": {");
    const TesisDosyasiSonucu s = TesisDosyasiniCoz(ekli, "f");
    ASSERT_TRUE(s.dosya) << s.hata;
    ASSERT_NE(s.dosya->bolum("ileride"), nullptr);
    EXPECT_EQ(s.dosya->bolum("ileride")->at("ç"), "ş");
    const std::string yazilan = TesisDosyasiniYaz(*s.dosya);
    // Looks for the layout as well as the content: keys inside a section are indented by four
    // spaces and array elements stand on lines of their own, indented by six.
    EXPECT_NE(yazilan.find("\"ileride\": {\n    \"okumalar\": [\n      1.5,"), std::string::npos)
        << yazilan;
    // Works on a copy, as the file first read is the reference for the comparison with "ileride"
    // at the end.
    TesisDosyasi d = *s.dosya;
    // The nested braces become an object with one key, since the JSON library reads a list of
    // pairs that start with a string as an object.
    EXPECT_TRUE(d.bolumYaz("gelecek", {{"kademe", 7}}));
    // Refused even though the value is an object: "tesis" is written from the typed fields, and a
    // second source for it could contradict them.
    EXPECT_FALSE(d.bolumYaz("tesis", nlohmann::ordered_json::object()));
    // A section has to be an object. A file with a plain 5 here would be refused by the reader, as
    // the "rezonans_nesne_degil" row shows for a text.
    EXPECT_FALSE(d.bolumYaz("rezonans", 5));
    const TesisDosyasiSonucu yeniden = TesisDosyasiniCoz(TesisDosyasiniYaz(d), "f");
    ASSERT_TRUE(yeniden.dosya) << yeniden.hata;
    EXPECT_EQ(yeniden.dosya->bolum("gelecek")->at("kademe"), 7);
    // Adding "gelecek" and writing once more must not touch the other unknown section.
    EXPECT_EQ(*yeniden.dosya->bolum("ileride"), *s.dosya->bolum("ileride"));
    // The refused write to "tesis" left the plant's own values as they were.
    EXPECT_EQ(yeniden.dosya->tesis.TrafoGucu, "125");
}

TEST(TesisDosyasi, Diskten)
{
    const std::filesystem::path &klasor = test::GeciciKlasor();
    const auto yol = klasor / "fabrika.dengevar";
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the file is read. Binary mode keeps Windows from turning the line breaks into two
    // bytes.
    std::ofstream(yol, std::ios::binary) << Gecerli;
    EXPECT_TRUE(TesisDosyasiniOku(yol).dosya);
    // Opening the file again empties it first. The new content is over the limit by exactly the
    // length of the valid text.
    std::ofstream(yol, std::ios::binary) << Gecerli << std::string(TesisDosyasiEnBuyuk, ' ');
    EXPECT_NE(TesisDosyasiniOku(yol).hata.find("1 MiB"), std::string::npos);
    const TesisDosyasiSonucu yok = TesisDosyasiniOku(klasor / "yok.dengevar");
    // A file that cannot be opened has a sentence of its own, "açılamadı" and not "okunamadı", and
    // is named by its full path, so hata() does not fit here.
    EXPECT_EQ(yok.hata, "\"" + (klasor / "yok.dengevar").string() +
                            "\" tesis dosyası açılamadı: böyle bir dosya yok.");
}

} // namespace
} // namespace dengevar
