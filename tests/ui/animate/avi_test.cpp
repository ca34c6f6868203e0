// The AVI reader against our own animation files, round trips through the
// writer, and damaged copies: truncated, oversized and corrupted.

#include "avi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

using namespace dengevar::avi;

namespace {

// Reads the whole file into memory. A file that cannot be opened gives an empty vector instead of
// an error, because the iterator of a failed stream equals the end iterator at once. Tests that
// need the content therefore check for emptiness first.
std::vector<std::uint8_t> dosyaOku(const std::string &ad)
{
    std::ifstream in(ad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Overwrites four bytes in place, lowest byte first, the byte order of RIFF fields: 100000
// (0x186A0) becomes A0 86 01 00. Nothing is checked or grown here, so at + 4 must not exceed the
// buffer's size.
void u32Yaz(std::vector<std::uint8_t> &b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = (v >> (8 * i)) & 0xFF;
}

// Finds the first place where the four bytes of id occur, trying each offset rather than walking
// the chunks, so equal bytes inside chunk data would match too. id must have at least four
// characters.
std::size_t bul(const std::vector<std::uint8_t> &b, const char *id)
{
    // Written as i + 4 <= size because size - 4 would wrap around for buffers shorter than four
    // bytes.
    for (std::size_t i = 0; i + 4 <= b.size(); ++i)
        if (std::memcmp(b.data() + i, id, 4) == 0)
            return i;
    return std::string::npos;
}

// A small movie whose rows mix runs, single pixels and stretches of
// differing pixels, so every RLE8 coding is used.
PaletteMovie ornekFilm(int w, int h, int kareler)
{
    PaletteMovie m;
    m.width = w;
    m.height = h;
    m.microsecondsPerFrame = 40000;
    // Sixteen greys: entry 3 is 0x303030 and entry 15 is 0xF0F0F0. The pixels below are taken
    // modulo 16, so each index has a palette entry.
    for (std::uint32_t i = 0; i < 16; ++i)
        m.palette.push_back(i * 0x101010u);
    // The fixed seed gives the same movie in each run, so a failure can be repeated.
    std::mt19937 rnd(7);
    for (int f = 0; f < kareler; ++f) {
        std::vector<std::uint8_t> px(std::size_t(w) * h);
        // Pixels go in groups of seven, and every third group is random; the others repeat one
        // index for up to five pixels. In frame 0, pixels 0 to 6 are random, 7 to 9 are 1, 10 to
        // 14 are 2, 15 to 19 are 3. Adding f shifts the pattern from frame to frame.
        for (std::size_t i = 0; i < px.size(); ++i)
            px[i] =
                (i / 7 + f) % 3 == 0 ? std::uint8_t(rnd() % 16) : std::uint8_t((i / 5 + f) % 16);
        m.frames.push_back(std::move(px));
    }
    return m;
}

struct OurFile
{
    const char *name;
    int width, height;
};

class OurFiles : public testing::TestWithParam<OurFile>
{
};

} // namespace

TEST_P(OurFiles, readsTwentyFramesOrMore)
{
    const auto bytes = dosyaOku(GetParam().name);
    // Stops here with the file's name, since an empty buffer would otherwise show up only as a
    // refused movie.
    ASSERT_FALSE(bytes.empty()) << GetParam().name << " is not beside the program";
    const auto movie = readAvi(bytes);
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->width, GetParam().width);
    EXPECT_EQ(movie->height, GetParam().height);
    EXPECT_GE(movie->frames.size(), 20u);
    EXPECT_GT(movie->microsecondsPerFrame, 0u);
    // The pictures move: frames 1 and 2 differ.
    EXPECT_NE(movie->frames[0].pixels, movie->frames[1].pixels);
    EXPECT_LT(bytes.size(), 200u * 1024);
}

INSTANTIATE_TEST_SUITE_P(Animations, OurFiles,
                         testing::Values(OurFile{"dahadusuk.avi", 400, 52},
                                         OurFile{"komgerekyok.avi", 400, 52},
                                         OurFile{"ANM12.avi", 96, 48}),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension is cut off: "ANM12.avi" gives "ANM12".
                             std::string n = info.param.name;
                             return n.substr(0, n.find('.'));
                         });

TEST(AviFiles, atLeastOneIsRle8)
{
    // In an AVI file, "00dc" marks a compressed picture of stream 0. The comparison adds 0 or 1
    // per file, and a missing file adds 0 because its buffer is empty.
    int rle = 0;
    for (const char *n : {"dahadusuk.avi", "komgerekyok.avi", "ANM12.avi"})
        rle += bul(dosyaOku(n), "00dc") != std::string::npos;
    EXPECT_GE(rle, 1);
}

class RoundTrip : public testing::TestWithParam<bool>
{
};

TEST_P(RoundTrip, decodesWhatWasWritten)
{
    // Rows are padded to a multiple of four bytes, so 37 pixels take 40 bytes. A reader that
    // forgot the 3 extra bytes would shift each following row.
    const PaletteMovie m = ornekFilm(37, 11, 5); // odd width: padded rows
    const auto movie = readAvi(writeAvi(m, GetParam()));
    ASSERT_TRUE(movie);
    ASSERT_EQ(movie->frames.size(), m.frames.size());
    EXPECT_EQ(movie->microsecondsPerFrame, 40000u);
    // The writer takes palette indices and the reader gives opaque colours, so index 3 must come
    // back as 0xFF303030. Comparing position by position also catches swapped rows.
    for (std::size_t f = 0; f < m.frames.size(); ++f)
        for (std::size_t i = 0; i < m.frames[f].size(); ++i)
            ASSERT_EQ(movie->frames[f].pixels[i], 0xFF000000u | m.palette[m.frames[f][i]])
                << "frame " << f << " pixel " << i;
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoundTrip, testing::Values(false, true),
                         [](const auto &info) { return info.param ? "rle8" : "uncompressed"; });

TEST(AviReader, everyTruncationIsRefusedWithoutCrash)
{
    for (bool rle : {false, true}) {
        const auto full = writeAvi(ornekFilm(20, 6, 3), rle);
        // Runs from the empty prefix up to one byte short of the whole file, so a cut at each
        // header field, chunk border and pixel byte is tried.
        for (std::size_t n = 0; n < full.size(); ++n) {
            const std::span<const std::uint8_t> kesik(full.data(), n);
            EXPECT_FALSE(readAvi(kesik)) << "prefix of " << n << " bytes, rle " << rle;
        }
    }
}

TEST(AviReader, ourFilesCutShortAreRefused)
{
    auto bytes = dosyaOku("dahadusuk.avi");
    // A missing file would be refused as well, and the test would pass without having tried a cut.
    ASSERT_GT(bytes.size(), 100u);
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(readAvi(bytes));
}

// One damaged field. Offset 4 is the chunk's own size and offset 8 its first data byte, as the
// identifier and the size take four bytes each.
struct Bozma
{
    const char *name;
    const char *chunk;  // the chunk that holds the field
    std::size_t offset; // from the chunk's identifier
    std::uint32_t value;
};

class Oversized : public testing::TestWithParam<Bozma>
{
};

TEST_P(Oversized, isRefused)
{
    // Uncompressed, so the compression field is 0. That matters for bit_count_4: the bit count is
    // only 16 bits wide, and the 32-bit write also covers the lower half of the compression field,
    // which stays 0.
    auto bytes = writeAvi(ornekFilm(8, 4, 2), false);
    const std::size_t at = bul(bytes, GetParam().chunk);
    ASSERT_NE(at, std::string::npos);
    u32Yaz(bytes, at + GetParam().offset, GetParam().value);
    EXPECT_FALSE(readAvi(bytes));
}

// The strf offsets follow the bitmap header: width at 4, height at 8, bit count at 14, compression
// at 16, colours used at 32. A width of 4096 would need 4096 x 4 = 16384 bytes per frame, while
// the file holds 8 x 4 = 32.
INSTANTIATE_TEST_SUITE_P(Fields, Oversized,
                         testing::Values(Bozma{"width_100000", "strf", 8 + 4, 100000},
                                         Bozma{"height_100000", "strf", 8 + 8, 100000},
                                         Bozma{"width_zero", "strf", 8 + 4, 0},
                                         Bozma{"width_4096_without_its_pixels", "strf", 8 + 4,
                                               4096},
                                         Bozma{"colours_300", "strf", 8 + 32, 300},
                                         Bozma{"header_size_huge", "strf", 8 + 0, 0xFFFFFFF0u},
                                         Bozma{"bit_count_4", "strf", 8 + 14, 4},
                                         Bozma{"compression_unknown", "strf", 8 + 16, 7},
                                         Bozma{"avih_size_short", "avih", 4, 20},
                                         Bozma{"strf_size_beyond_list", "strf", 4, 0x10000},
                                         Bozma{"riff_size_beyond_file", "RIFF", 4, 0x7FFFFFF0u}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AviReader, chunkSizeBeyondFileIsRefused)
{
    auto bytes = writeAvi(ornekFilm(8, 4, 2), true);
    const std::size_t at = bul(bytes, "00dc");
    // The largest 32-bit size: a bounds check that added an offset to it in 32 bits would wrap
    // around and let it pass.
    u32Yaz(bytes, at + 4, 0xFFFFFFFFu);
    EXPECT_FALSE(readAvi(bytes));
}

TEST(AviReader, hugeFrameCountIsCapped)
{
    // Many empty frame chunks (each repeats the last picture) must not grow
    // memory without bound.
    PaletteMovie m = ornekFilm(1024, 1024, 1);
    auto bytes = writeAvi(m, true);
    const std::size_t movi = bul(bytes, "movi");
    // The list type "movi" follows "LIST" and the list's size, so the list begins eight bytes
    // earlier.
    const std::size_t listStart = movi - 8;
    std::vector<std::uint8_t> bos{'0', '0', 'd', 'c', 0, 0, 0, 0};
    const std::size_t ek = 200000;
    std::vector<std::uint8_t> ekler;
    for (std::size_t i = 0; i < ek; ++i)
        ekler.insert(ekler.end(), bos.begin(), bos.end());
    const std::size_t idx1 = bul(bytes, "idx1");
    // The new chunks go in just before the index, at the end of the movi list. The list's header
    // and the RIFF size lie ahead of this point, so their offsets stay valid.
    bytes.insert(bytes.begin() + std::ptrdiff_t(idx1), ekler.begin(), ekler.end());
    std::uint32_t listSize = 0;
    std::memcpy(&listSize, &bytes[listStart + 4], 4);
    // Both enclosing sizes must grow with the 200000 x 8 = 1600000 inserted bytes, or the new
    // chunks would lie outside the list. The RIFF size leaves out its own first eight bytes.
    u32Yaz(bytes, listStart + 4, listSize + std::uint32_t(ekler.size()));
    u32Yaz(bytes, 4, std::uint32_t(bytes.size() - 8));
    const auto movie = readAvi(bytes);
    // The file must still be accepted: the limit shortens the movie, it does not refuse it.
    ASSERT_TRUE(movie);
    EXPECT_LE(movie->frames.size() * 1024 * 1024, MaxTotalPixels);
}

TEST(AviReader, rle8RunsPastTheEdgeAreClipped)
{
    PaletteMovie m = ornekFilm(16, 2, 1);
    auto bytes = writeAvi(m, true);
    const std::size_t at = bul(bytes, "00dc");
    std::uint32_t size = 0;
    std::memcpy(&size, &bytes[at + 4], 4);
    // Replace the frame with a run of 255, a far delta and an absolute run.
    std::vector<std::uint8_t> kod{255, 3, 0, 2, 250, 250, 0, 4, 1, 2, 3, 4, 0, 0, 200, 5, 0, 1};
    // The 18 code bytes must fit into the old frame. The rest is filled with zeros after the
    // end-of-bitmap code (0, 1), so the chunk keeps its size and no other chunk moves.
    ASSERT_GE(size, kod.size());
    kod.resize(size, 0);
    std::copy(kod.begin(), kod.end(), bytes.begin() + std::ptrdiff_t(at + 8));
    const auto movie = readAvi(bytes);
    ASSERT_TRUE(movie);
    // The bottom row (last in the picture) is filled by the clipped run; the
    // rest lies beyond the frame and is dropped.
    for (int x = 0; x < 16; ++x) {
        // RLE8 starts with the bottom row, which is pixels 16 to 31 here. Of the run of 255, only
        // 16 pixels fit. The top row is never drawn and keeps index 0.
        EXPECT_EQ(movie->frames[0].pixels[16 + x], 0xFF000000u | m.palette[3]);
        EXPECT_EQ(movie->frames[0].pixels[x], 0xFF000000u | m.palette[0]);
    }
}

TEST(AviReader, corruptedBytesNeverCrash)
{
    const auto original = dosyaOku("komgerekyok.avi");
    ASSERT_FALSE(original.empty());
    std::mt19937 rnd(2026);
    for (int deneme = 0; deneme < 300; ++deneme) {
        // Each round starts from the intact file, so damage does not add up over the 300 rounds.
        auto bytes = original;
        const int kac = 1 + int(rnd() % 8);
        for (int k = 0; k < kac; ++k) {
            // Most damage lands in the headers, where the sizes are.
            const std::size_t at =
                rnd() % 2 ? rnd() % std::min<std::size_t>(300, bytes.size()) : rnd() % bytes.size();
            bytes[at] = std::uint8_t(rnd());
        }
        const auto movie = readAvi(bytes);
        // Refusal and success are both accepted, but a movie that is returned must be whole: at
        // least one frame, each with width x height pixels.
        if (movie) {
            ASSERT_FALSE(movie->frames.empty());
            for (const auto &f : movie->frames)
                ASSERT_EQ(f.pixels.size(), std::size_t(movie->width) * std::size_t(movie->height));
        }
    }
}

TEST(AviReader, missingFileAndGarbageGiveNothing)
{
    EXPECT_FALSE(readAviFile("no-such-file.avi"));
    const std::vector<std::uint8_t> garbage(1000, 0xAB);
    EXPECT_FALSE(readAvi(garbage));
    // An empty span, so not even the first identifier can be read.
    EXPECT_FALSE(readAvi({}));
}
