// The import dialog's rows "as read": the first intervals of a file as the
// reader understood them, with the texts the dialog shows.
#include "onizleme.h"

#include <gtest/gtest.h>

namespace dengevar::profil {
namespace {

using tablo::CsvOku;

// One parameterised case: a CSV text, the settings to read it with, and the headers, row texts and
// notes the preview must give. Texts are compared as whole strings, so the decimal comma, the dash
// between the times and the empty status cell of a present interval are part of the expectation.
struct OnizlemeDurumu
{
    // Becomes the suffix of the generated test name, so it keeps to ASCII letters and underscores.
    // GoogleTest needs these names to be unique within the suite.
    const char *ad;
    std::string csv;
    // Empty braces read with the default settings. Two cases need one field set and build theirs
    // with a lambda called on the spot.
    OkumaAyarlari ayarlar;
    std::vector<std::string> basliklar;
    std::vector<std::vector<std::string>> ilkSatirlar; // the first rows' texts, in order
    // Compared as a whole list, so the order of the notes counts too; an empty list means the
    // preview must add none.
    std::vector<std::string> notlar;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. A failure then shows the case's name and not a dump of the object's bytes.
void PrintTo(const OnizlemeDurumu &d, std::ostream *os)
{
    *os << d.ad;
}

// Shared by the consumption and the power cases, since power is turned into energy before it is
// shown. The index cases spell out their own headers with "farkı", because their values are
// differences.
const std::vector<std::string> TuketimBasliklari = {"Aralık", "Aktif (kWh)", "Endüktif (kVArh)",
                                                    "Kapasitif (kVArh)", "Durum"};

class OkunanAraliklarTesti : public testing::TestWithParam<OnizlemeDurumu>
{
};

// Takes a case through the whole chain: text to table, table to series, series to preview. The
// cell texts are checked against the case, the data behind them against the series they came from.
TEST_P(OkunanAraliklarTesti, IlkSatirlar)
{
    const OnizlemeDurumu &d = GetParam();
    const TabloOkumasi t = CsvOku("p.csv", d.csv);
    // Stops here on a failed read, since the next step needs the table, and prints the reader's
    // own message.
    ASSERT_TRUE(t.tamam()) << t.hata;
    const ProfilOkumasi okuma = TablolardanOku({t.tablo}, d.ayarlar);
    ASSERT_TRUE(okuma.tamam()) << okuma.hata;
    // The row limit is the case's own row count, so a case may list just the first rows of a
    // longer file.
    const OkunanOnizleme o = OkunanAraliklar(okuma, d.ilkSatirlar.size());
    EXPECT_EQ(o.hata, "");
    EXPECT_EQ(o.basliklar, d.basliklar);
    // Has to be an ASSERT: the loop below indexes the expected rows by the size of the actual
    // ones.
    ASSERT_EQ(o.satirlar.size(), d.ilkSatirlar.size());
    for (std::size_t i = 0; i < o.satirlar.size(); ++i) {
        EXPECT_EQ(o.satirlar[i].hucreler, d.ilkSatirlar[i]) << "row " << i;
        // The domain data behind the texts are the series' own.
        EXPECT_EQ(o.satirlar[i].bas, okuma.seri.baslangic[i]);
        // The end is computed from start and length, so it may lie on the next day: 23:45 plus 15
        // minutes is 00:00 of the day after.
        EXPECT_EQ(o.satirlar[i].son, okuma.seri.bitis(i));
        EXPECT_EQ(o.satirlar[i].durum, okuma.seri.durum[i]);
        // A missing interval shows "eksik" in place of its values, so whatever number the series
        // holds for it is not compared. Index 0 is the active energy.
        if (okuma.seri.durum[i] != AralikDurumu::Eksik) {
            EXPECT_EQ(o.satirlar[i].degerler[0], okuma.seri.aktif[i]);
        }
    }
    EXPECT_EQ(o.notlar, d.notlar);
}

// The units can be checked by hand. Wh is divided by 1000: 10500 Wh gives 10,5 kWh. Power is
// multiplied by the interval's length: 40 kW over 0,25 h gives 10 kWh, and 500 var gives 0,5 kVAr
// × 0,25 h = 0,125 kVArh. The notes name just the units that were converted.
INSTANTIATE_TEST_SUITE_P(
    Dosyalar, OkunanAraliklarTesti,
    testing::Values(
        // Excel in Türkiye: the times are the intervals' ends.
        OnizlemeDurumu{"tuketim",
                       "Tarih;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\r\n"
                       "01.03.2025 00:15;10,5;2,25;0\r\n01.03.2025 00:30;11;2,5;0\r\n"
                       "01.03.2025 00:45;9,75;0;1,125\r\n",
                       {},
                       TuketimBasliklari,
                       {{"01.03.2025 00:00–00:15", "10,5", "2,25", "0", ""},
                        {"01.03.2025 00:15–00:30", "11", "2,5", "0", ""},
                        {"01.03.2025 00:30–00:45", "9,75", "0", "1,125", ""}},
                       {}},
        // The same times as starts, by the user's setting; the last interval ends tomorrow.
        OnizlemeDurumu{"baslangic_zamanlari",
                       "Tarih;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\r\n"
                       "01.03.2025 23:15;10,5;2,25;0\r\n01.03.2025 23:30;11;2,5;0\r\n"
                       "01.03.2025 23:45;9,75;0;1,125\r\n",
                       [] {
                           OkumaAyarlari a;
                           // With the flag, 23:15 opens the interval 23:15–23:30; read the default
                           // way it would close 23:00–23:15.
                           a.baslangicZamani = true;
                           return a;
                       }(),
                       TuketimBasliklari,
                       {{"01.03.2025 23:15–23:30", "10,5", "2,25", "0", ""},
                        {"01.03.2025 23:30–23:45", "11", "2,5", "0", ""},
                        {"01.03.2025 23:45–02.03.2025 00:00", "9,75", "0", "1,125", ""}},
                       {}},
        // A distribution company's index export with a multiplier: the values
        // shown are the differences, times 40, without the subtraction's noise.
        OnizlemeDurumu{
            "endeks",
            "Zaman;Aktif Endeks;Endüktif Endeks;Kapasitif Endeks\n"
            "01.03.2025 00:00;1000,000;200,100;10,000\n01.03.2025 00:15;1000,300;200,200;10,000\n"
            "01.03.2025 00:30;1001,000;200,225;10,125\n",
            [] {
                OkumaAyarlari a;
                // The multiplier is text, as the user types it. Active: 0,300 × 40 = 12 and 0,700
                // × 40 = 28; inductive: 0,100 × 40 = 4 and 0,025 × 40 = 1. Three readings give two
                // rows, since the first has no earlier one to subtract.
                a.carpan = "40";
                return a;
            }(),
            {"Aralık", "Aktif farkı (kWh)", "Endüktif farkı (kVArh)", "Kapasitif farkı (kVArh)",
             "Durum"},
            {{"01.03.2025 00:00–00:15", "12", "4", "0", ""},
             {"01.03.2025 00:15–00:30", "28", "1", "5", ""}},
            {"Endeks dosyası: her aralığın değeri, bitişindeki endeks ile bir önceki endeksin "
             "farkıdır.",
             "Değerler çarpan 40 ile çarpıldı."}},
        // A row missing from an index file: the difference across it is one long interval.
        OnizlemeDurumu{"endeks_eksik_satir",
                       "Zaman;Aktif Endeks;Endüktif Endeks;Kapasitif Endeks\n"
                       "01.03.2025 00:00;1000;200;10\n01.03.2025 00:15;1001;201;10\n"
                       "01.03.2025 00:45;1003;202;10\n01.03.2025 01:00;1004;203;10\n",
                       {},
                       {"Aralık", "Aktif farkı (kWh)", "Endüktif farkı (kVArh)",
                        "Kapasitif farkı (kVArh)", "Durum"},
                       {{"01.03.2025 00:00–00:15", "1", "1", "0", ""},
                        {"01.03.2025 00:15–00:45", "2", "1", "0",
                         "2 aralık birlikte (ara satırlar eksik)"},
                        {"01.03.2025 00:45–01:00", "1", "1", "0", ""}},
                       {"Endeks dosyası: her aralığın değeri, bitişindeki endeks ile bir önceki "
                        "endeksin farkıdır."}},
        // A consumption file's missing row and a dash in a cell: missing, never zero.
        OnizlemeDurumu{"tuketim_eksik",
                       "Tarih;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\n"
                       "01.03.2025 00:15;10,5;2,25;0\n01.03.2025 00:45;11;2,5;0\n"
                       "01.03.2025 01:00;-;-;-\n01.03.2025 01:15;4;1;0\n",
                       {},
                       TuketimBasliklari,
                       {{"01.03.2025 00:00–00:15", "10,5", "2,25", "0", ""},
                        {"01.03.2025 00:15–00:30", "eksik", "eksik", "eksik", "eksik"},
                        {"01.03.2025 00:30–00:45", "11", "2,5", "0", ""},
                        {"01.03.2025 00:45–01:00", "eksik", "eksik", "eksik", "eksik"},
                        {"01.03.2025 01:00–01:15", "4", "1", "0", ""}},
                       {}},
        // Meter software writing Wh and varh: shown converted, in kWh and kVArh.
        OnizlemeDurumu{"wh",
                       "Timestamp,Active (Wh),Inductive (varh),Capacitive (kvarh)\n"
                       "2025-03-01T00:15:00,10500,2250,0.125\n"
                       "2025-03-01T00:30:00,11000,2500,0\n",
                       {},
                       TuketimBasliklari,
                       {{"01.03.2025 00:00–00:15", "10,5", "2,25", "0,125", ""},
                        {"01.03.2025 00:15–00:30", "11", "2,5", "0", ""}},
                       {"Birim çevrildi: aktif Wh → kWh, endüktif varh → kVArh."}},
        // A power readout: the energy of a quarter hour is a quarter of the power.
        OnizlemeDurumu{"guc",
                       "Tarih;Aktif (kW);Endüktif (kVAr);Kapasitif (var)\n"
                       "01.03.2025 00:15;40;10;500\n01.03.2025 00:30;42;12;0\n",
                       {},
                       TuketimBasliklari,
                       {{"01.03.2025 00:00–00:15", "10", "2,5", "0,125", ""},
                        {"01.03.2025 00:15–00:30", "10,5", "3", "0", ""}},
                       {"Güç dosyası: her aralığın enerjisi, okunan güç × aralığın süresidir.",
                        "Birim çevrildi: kapasitif var → kVAr."}}),
    [](const testing::TestParamInfo<OnizlemeDurumu> &i) { return std::string(i.param.ad); });

TEST(OkunanAraliklar, RetteYalnizcaMesaj)
{
    // 2.234 is ambiguous: a decimal point makes it 2,234, a thousands point 2234. No other cell
    // settles the question, so with default settings the reader refuses the table and does not
    // pick one.
    const TabloOkumasi t = CsvOku("v.csv", "Timestamp\tActive\tInductive\tCapacitive\n"
                                           "2025-08-01 00:15\t2.234\t0\t0\n"
                                           "2025-08-01 00:30\t1\t0\t0\n");
    ASSERT_TRUE(t.tamam()) << t.hata;
    const ProfilOkumasi ret = TablolardanOku({t.tablo}, {});
    ASSERT_FALSE(ret.tamam());
    const OkunanOnizleme o = OkunanAraliklar(ret, 30);
    // The preview passes the reader's message on unchanged and leaves headers, rows and notes
    // empty, so no half-filled table stands beside an error.
    EXPECT_EQ(o.hata, ret.hata);
    EXPECT_TRUE(o.basliklar.empty());
    EXPECT_TRUE(o.satirlar.empty());
    EXPECT_TRUE(o.notlar.empty());

    // The setting the message names reads it; the decimal sign decides the value.
    for (const auto &[ondalik, aktif] :
         {std::pair<std::string, std::string>{"nokta", "2,234"}, {"virgul", "2234"}}) {
        OkumaAyarlari a;
        // "nokta" makes the point the decimal sign, giving 2,234. "virgul" leaves the point as a
        // thousands separator, giving 2234.
        a.ondalik = ondalik;
        const OkunanOnizleme okunan = OkunanAraliklar(TablolardanOku({t.tablo}, a), 1);
        ASSERT_EQ(okunan.satirlar.size(), 1u) << okunan.hata;
        // Cell 0 is the interval's text, so the active value is in cell 1.
        EXPECT_EQ(okunan.satirlar[0].hucreler[1], aktif) << ondalik;
    }
}

TEST(OkumaKurallariMetni, TurkceSozcuklerle)
{
    // Filled by hand, with no file read, so the wording is tested apart from the reader. The
    // object is reused below: a field that is not reassigned keeps its value, which is why both
    // kVArh units stay in the later texts.
    OkumaBilgisi b;
    b.ondalik = "virgul";
    b.ondalikKaynagi = "dosyadan";
    b.aktifBirimi = "kWh";
    b.enduktifBirimi = b.kapasitifBirimi = "kVArh";
    EXPECT_EQ(OkumaKurallariMetni(b),
              "ondalık ayırıcı virgül (dosyadan), birimler kWh, kVArh, kVArh");

    // The stored words are plain ASCII and the sentence has Turkish ones: "kullanici" becomes
    // "kullanıcı", "ay-gun" becomes "ay/gün". Date order and time zone were empty in the first
    // text and were left out of it.
    b.ondalik = "nokta";
    b.ondalikKaynagi = "kullanici";
    b.aktifBirimi = "Wh";
    b.tarihSirasi = "ay-gun";
    b.zamanDilimi = "Z, +02:00";
    EXPECT_EQ(OkumaKurallariMetni(b),
              "ondalık ayırıcı nokta (kullanıcı), birimler Wh, kVArh, kVArh, tarih sırası ay/gün, "
              "zaman dilimi Z, +02:00 (Türkiye saatine çevrildi)");

    // Three files that decided differently: the reader joins their words.
    b.ondalik = "virgul + nokta";
    // Joined words are translated one by one around the plus sign, so "varsayilan" gets its
    // Turkish letters here as well.
    b.ondalikKaynagi = "dosyadan + varsayilan";
    b.tarihSirasi = "gun-ay";
    // An empty zone drops the whole zone part, including the remark about conversion to Turkish
    // time.
    b.zamanDilimi.clear();
    EXPECT_EQ(OkumaKurallariMetni(b),
              "ondalık ayırıcı virgül + nokta (dosyadan + varsayılan), birimler Wh, kVArh, kVArh, "
              "tarih sırası gün/ay");
}

} // namespace
} // namespace dengevar::profil
