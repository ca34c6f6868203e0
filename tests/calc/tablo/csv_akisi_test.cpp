// A CSV read as a stream gives the rows CsvOku gives for the same bytes,
// however the file is cut into pieces; what it cannot read as CsvOku does it
// gives back instead of reading otherwise.
#include "tablo/csv_akisi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace dengevar::tablo {
namespace {

using Satirlar_ = std::vector<std::pair<std::size_t, std::vector<std::string>>>;

// Copies the rows into strings of their own, with the source number beside the cells, so that a
// comparison covers both. enCok cuts the list; the default, the largest size_t, sets no limit.
Satirlar_ yaz(const Satirlar &satirlar, std::size_t enCok = static_cast<std::size_t>(-1))
{
    Satirlar_ s;
    for (const Satir r : satirlar) {
        if (s.size() == enCok)
            break;
        std::vector<std::string> h;
        for (const Hucre c : r.hucreler)
            h.emplace_back(c.metin);
        s.emplace_back(r.kaynak, std::move(h));
    }
    return s;
}

struct Akis
{
    bool tamam = false;
    // The first rows, at most BasSatir of them, as a table apart from the row stream, which
    // delivers them as well.
    Tablo bas;
    Satirlar_ satirlar;
    std::vector<std::size_t> numaralar;
};

// Feeds CsvAkit from memory and collects what its callbacks deliver. parca serves twice, as the
// most bytes one read hands over and as the piece size given to CsvAkit.
Akis akit(const std::string &baytlar, std::size_t parca)
{
    Akis a;
    std::size_t yer = 0;
    a.tamam = CsvAkit(
        "a.csv",
        [&](char *hedef, std::size_t n) {
            // A read may return less than was asked for; 0, once the bytes are used up, marks the
            // end.
            const std::size_t m = std::min({n, parca, baytlar.size() - yer});
            std::copy_n(baytlar.data() + yer, m, hedef);
            yer += m;
            return m;
        },
        [&](Tablo &&t) { a.bas = std::move(t); },
        [&](const Satir &s, std::size_t no) {
            std::vector<std::string> h;
            for (const Hucre c : s.hucreler)
                h.emplace_back(c.metin);
            a.satirlar.emplace_back(s.kaynak, std::move(h));
            a.numaralar.push_back(no);
        },
        parca);
    return a;
}

// A plain row looks like 01.08.2025 13:00;13,5;x. Every seventh note is quoted, with a line break
// and a separator inside, and every eleventh row is followed by an empty line and one of
// separators alone, so lines and rows drift apart.
std::string uzunDosya()
{
    std::string s = "Tarih;Aktif (kWh);\"Not\"\r\n";
    for (int i = 0; i < 150; ++i) {
        s += "01.08.2025 " + std::to_string(i % 24) + ":00;" + std::to_string(i) + ",5;";
        s += i % 7 == 0 ? "\"çok\nsatırlı; not\"" : "x";
        s += i % 11 == 0 ? "\r\n\r\n;;\r\n" : "\r\n";
    }
    return s;
}

struct Ornek
{
    const char *ad;
    std::string baytlar;
};

class CsvAkisiTest : public testing::TestWithParam<Ornek>
{
};

TEST_P(CsvAkisiTest, RowsAreCsvOkusForEveryPieceSize)
{
    const TabloOkumasi tam = CsvOku("a.csv", GetParam().baytlar);
    ASSERT_TRUE(tam.tamam()) << tam.hata;
    const Satirlar_ beklenen = yaz(tam.tablo.satirlar);
    // A piece of one byte cuts through the BOM, CR LF pairs, quotes and multi-byte letters; 256
    // KiB holds each sample whole.
    for (const std::size_t parca : {1u, 2u, 3u, 7u, 64u, 1000u, 256u * 1024u}) {
        SCOPED_TRACE(parca);
        const Akis a = akit(GetParam().baytlar, parca);
        ASSERT_TRUE(a.tamam);
        EXPECT_EQ(a.satirlar, beklenen);
        // The running number starts at 0 and has no gaps; it is separate from kaynak, which is
        // compared with the rows above.
        for (std::size_t i = 0; i < a.numaralar.size(); ++i)
            ASSERT_EQ(a.numaralar[i], i);
        // the first rows as a table of their own, as the whole reading has them
        EXPECT_EQ(yaz(a.bas.satirlar), yaz(tam.tablo.satirlar, BasSatir));
        EXPECT_EQ(a.bas.kodlama, tam.tablo.kodlama);
        EXPECT_EQ(a.bas.ayirici, tam.tablo.ayirici);
        EXPECT_EQ(a.bas.tur, "CSV");
        EXPECT_EQ(a.bas.dosya, "a.csv");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dosyalar, CsvAkisiTest,
    testing::Values(
        Ornek{"Portal", "tesisat_no,t0,load_profile_date\n4001,125000.500,2025-01-01 00:15:00.000\n"
                        "4001,125001.500,2025-01-01 00:30:00.000\n"},
        Ornek{"BomCrlfSemicolons", "\xEF\xBB\xBFTarih;Aktif\r\n01.08.2025 00:15;1,5\r\n"
                                   "01.08.2025 00:30;2,5\r\n"},
        Ornek{"OldMacLineEnds", "Tarih;Aktif\r01.08.2025 00:15;1\r01.08.2025 00:30;2\r"},
        Ornek{"NoLastLineEnd", "a,b\n1,2\n3,4"},
        Ornek{"QuotedSeparatorsAndLines",
              "\"Zaman\",\"Aktif, kWh\"\n\"2025-08-01\n00:15\",\"1,5\"\n"
              "\"2025-08-01 00:30\",2\n"},
        Ornek{"TabsAndBlankRows",
              "Zaman\tAktif\n\n\t\n2025-08-01 00:15\t1\n  \n2025-08-01 00:30\t2\n"},
        Ornek{"LongWithBlankAndQuotedRows", uzunDosya()}),
    [](const testing::TestParamInfo<Ornek> &i) { return std::string(i.param.ad); });

// CsvAkit must return false for these with small pieces and with one large piece alike, so that
// the caller can turn to the whole reading. The sample with a NUL gives its length, 32, because
// the text would otherwise end at the NUL.
TEST(CsvAkisi, GivesBackWhatOnlyTheWholeReadingReads)
{
    const std::vector<std::pair<const char *, std::string>> ornekler = {
        {"Windows-1254", "Tarih;Aktif\n01.08.2025 00:15;1\n\xFD\n"},
        {"doubled quotes", "Zaman,Not\n2025-08-01 00:15,\"a \"\"b\"\"\"\n"},
        {"a NUL byte", std::string("Zaman,Aktif\n2025-08-01 00:15,1\0\n", 32)},
        {"UTF-16", "\xFF\xFEZ\0a\0"},
        {"xlsx", "PK\x03\x04rest"},
        {"HTML", "  \n<table><tr><td>1</td></tr></table>"},
        {"an open quote", "Zaman,Not\n2025-08-01 00:15,\"open\n"},
        {"nothing", "\n\n  \r\n"},
    };
    for (const auto &[ad, baytlar] : ornekler)
        for (const std::size_t parca : {3u, 256u * 1024u})
            EXPECT_FALSE(akit(baytlar, parca).tamam) << ad << ", " << parca;
}

} // namespace
} // namespace dengevar::tablo
