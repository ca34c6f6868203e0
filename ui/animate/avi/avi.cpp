/*
 * Reads AVI data into frames of opaque 32-bit pixels, top row first, and writes palette animations
 * back out as AVI. Reading splits the bytes into nested chunks, takes the picture format from the
 * first video stream, then decodes that stream's frame chunks in file order; any failed check
 * gives an empty result instead of a partial movie. For run-length coded video one canvas of
 * palette indices is carried from frame to frame, so those frames must be decoded in sequence.
 * Writing encodes all frames first, because the headers hold the largest frame size, and then
 * fills in each chunk's size when the chunk is closed.
 */
#include "avi.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace dengevar::avi {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Little-endian read without a bounds check: the caller must already know that at + 2 bytes exist.
// The same holds for u32 with four bytes.
std::uint16_t u16(Bytes b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t u32(Bytes b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Checks the length itself, so it may be asked about data too short to hold an identifier.
bool isId(Bytes b, std::size_t at, const char *id)
{
    return b.size() >= at + 4 && std::memcmp(b.data() + at, id, 4) == 0;
}

// A view into the file's bytes, not a copy: the buffer given to readAvi must outlive every Chunk.
struct Chunk
{
    std::uint8_t id[4];
    Bytes data;
    // A list is a chunk whose body starts with a four-byte type; its child chunks follow, which is
    // why callers split data.subspan(4).
    bool isList(const char *type) const
    {
        return std::memcmp(id, "LIST", 4) == 0 && data.size() >= 4 && isId(data, 0, type);
    }
    bool is(const char *name) const { return std::memcmp(id, name, 4) == 0; }
};

// Splits a chunk body into its chunks. A declared size that runs past the end
// makes the whole file malformed; a trailing scrap shorter than a header is ignored.
bool splitChunks(Bytes body, std::vector<Chunk> &out)
{
    // Invariant: at never exceeds body.size() when the loop condition is tested, so the unsigned
    // subtraction cannot wrap. Results are appended to out without clearing it, which readAvi
    // relies on to flatten "rec " lists.
    std::size_t at = 0;
    while (body.size() - at >= 8) {
        Chunk c;
        std::memcpy(c.id, body.data() + at, 4);
        const std::uint32_t size = u32(body, at + 4);
        if (size > body.size() - at - 8)
            return false;
        c.data = body.subspan(at + 8, size);
        out.push_back(c);
        // Chunks start on even offsets, but the pad byte is not part of the declared size: a body
        // of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + std::size_t{size} + (size & 1u);
        if (at > body.size())
            break; // the pad byte of the last chunk may be missing
    }
    return true;
}

struct Format
{
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    bool rle8 = false;
    // Entries are 0xFFRRGGBB; filled for 8-bit pictures only.
    std::vector<std::uint32_t> palette;
};

// Accepts uncompressed 8, 24 and 32-bit pictures and bottom-up RLE8, and returns false for
// everything else. The limits checked here are what the later size calculations and the division
// by the frame's pixel count depend on.
bool readFormat(Bytes strf, Format &f)
{
    if (strf.size() < 40)
        return false;
    const std::uint32_t headerSize = u32(strf, 0);
    if (headerSize < 40 || headerSize > strf.size())
        return false;
    const auto width = static_cast<std::int32_t>(u32(strf, 4));
    const auto height = static_cast<std::int32_t>(u32(strf, 8));
    const std::uint16_t bitCount = u16(strf, 14);
    const std::uint32_t compression = u32(strf, 16);
    const std::uint32_t colorsUsed = u32(strf, 32);

    // The range test comes before the sign is dropped below, so the most negative 32-bit height is
    // refused rather than negated, which would overflow.
    if (width <= 0 || width > MaxDimension || height == 0 || height < -MaxDimension ||
        height > MaxDimension)
        return false;
    f.width = width;
    f.topDown = height < 0;
    f.height = f.topDown ? -height : height;
    if (std::size_t(f.width) * std::size_t(f.height) > MaxFramePixels)
        return false;

    if (compression == 0 && (bitCount == 8 || bitCount == 24 || bitCount == 32)) {
        f.rle8 = false;
    } else if (compression == 1 && bitCount == 8 && !f.topDown) {
        f.rle8 = true;
    } else {
        return false;
    }
    f.bitCount = bitCount;

    if (bitCount == 8) {
        // Zero colours used means the full 256. A palette of 16 colours needs 16 * 4 = 64 bytes
        // after the header.
        const std::uint32_t count = colorsUsed == 0 ? 256 : colorsUsed;
        if (count > 256 || std::size_t{count} * 4 > strf.size() - headerSize)
            return false;
        f.palette.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = headerSize + std::size_t{i} * 4;
            // Stored as blue, green, red and an unused byte; the alpha is set to opaque here.
            f.palette[i] = 0xFF000000u | (std::uint32_t{strf[at + 2]} << 16) |
                           (std::uint32_t{strf[at + 1]} << 8) | strf[at];
        }
    }
    return true;
}

// A palette may hold fewer than 256 colours, so an index beyond its end gives opaque black instead
// of reading past it.
std::uint32_t colour(const Format &f, std::uint8_t index)
{
    return index < f.palette.size() ? f.palette[index] : 0xFF000000u;
}

// Decodes RLE8 onto the previous frame's indices (rows bottom first): skipped
// pixels keep their colour. Pixels beyond the frame are dropped.
bool decodeRle8(Bytes d, const Format &f, std::vector<std::uint8_t> &canvas)
{
    const std::size_t w = f.width, h = f.height;
    std::size_t x = 0, y = 0, i = 0;
    // x stops at the right edge, so an overlong run is cut off there and does not wrap into the
    // next row.
    auto put = [&](std::uint8_t v) {
        if (x < w && y < h)
            canvas[y * w + x] = v;
        if (x < w)
            ++x;
    };
    while (d.size() - i >= 2) {
        const std::uint8_t a = d[i], b = d[i + 1];
        i += 2;
        if (a > 0) {
            for (int k = 0; k < a; ++k)
                put(b);
            continue;
        }
        // A zero first byte is an escape: 0 ends the row, 1 ends the picture, 2 moves the
        // position, and 3 to 255 announce that many literal pixels.
        if (b == 0) {
            x = 0;
            y = std::min(y + 1, h);
        } else if (b == 1) {
            return true;
        } else if (b == 2) {
            if (d.size() - i < 2)
                return false;
            // The two bytes move right and towards higher rows, which is upwards in the picture.
            // Clamping to w and h keeps the position bounded however many moves follow.
            x = std::min(x + d[i], w);
            y = std::min(y + d[i + 1], h);
            i += 2;
        } else {
            if (d.size() - i < b)
                return false;
            for (int k = 0; k < b; ++k)
                put(d[i + k]);
            // Literal pixels are padded to an even length: 3 pixels take 4 bytes.
            i += b + (b & 1u);
            // Must leave before the loop condition runs again, since d.size() - i would wrap
            // around.
            if (i > d.size())
                return true; // missing pad byte at the very end
        }
    }
    // Data that stops without an end-of-picture mark is accepted with what was drawn so far.
    return true;
}

bool decodeFrame(Bytes d, const Format &f, std::vector<std::uint8_t> &canvas, Frame &out)
{
    const std::size_t w = f.width, h = f.height;
    out.pixels.assign(w * h, 0xFF000000u);
    if (f.rle8) {
        if (!decodeRle8(d, f, canvas))
            return false;
        // The canvas has its bottom row first and the output its top row first, hence the flip.
        for (std::size_t y = 0; y < h; ++y)
            for (std::size_t x = 0; x < w; ++x)
                out.pixels[(h - 1 - y) * w + x] = colour(f, canvas[y * w + x]);
        return true;
    }
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) /
    // 32 * 4 = 16 bytes.
    const std::size_t stride = (w * f.bitCount + 31) / 32 * 4;
    // Dividing avoids a product of stride and height; surplus bytes after the last row are
    // allowed.
    if (d.size() / stride < h)
        return false;
    for (std::size_t row = 0; row < h; ++row) {
        const std::size_t top = f.topDown ? row : h - 1 - row;
        const std::uint8_t *src = d.data() + row * stride;
        std::uint32_t *dst = out.pixels.data() + top * w;
        for (std::size_t x = 0; x < w; ++x) {
            switch (f.bitCount) {
            case 8:
                dst[x] = colour(f, src[x]);
                break;
            case 24:
                dst[x] = 0xFF000000u | (std::uint32_t{src[3 * x + 2]} << 16) |
                         (std::uint32_t{src[3 * x + 1]} << 8) | src[3 * x];
                break;
            // Only 32 bits can arrive here, as readFormat refuses other depths. The fourth byte is
            // ignored and the pixel made opaque.
            default:
                dst[x] = 0xFF000000u | (std::uint32_t{src[4 * x + 2]} << 16) |
                         (std::uint32_t{src[4 * x + 1]} << 8) | src[4 * x];
                break;
            }
        }
    }
    return true;
}

// Frame chunks of stream n are named "nndb" or "nndc".
bool isFrameChunk(const Chunk &c, int stream)
{
    // Two decimal digits, so stream 7 becomes "07"; readAvi keeps the number below 100.
    const char d0 = static_cast<char>('0' + stream / 10), d1 = static_cast<char>('0' + stream % 10);
    return c.id[0] == d0 && c.id[1] == d1 && c.id[2] == 'd' && (c.id[3] == 'b' || c.id[3] == 'c');
}

} // namespace

std::optional<Movie> readAvi(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 12 || !isId(bytes, 0, "RIFF") || !isId(bytes, 8, "AVI "))
        return std::nullopt;
    // The RIFF size counts from the form type at offset 8, so it is at least 4. Bytes after the
    // declared end are ignored.
    const std::uint32_t riffSize = u32(bytes, 4);
    if (riffSize < 4 || riffSize > bytes.size() - 8)
        return std::nullopt;

    std::vector<Chunk> top;
    if (!splitChunks(bytes.subspan(12, riffSize - 4), top))
        return std::nullopt;

    Movie movie;
    Format format;
    bool haveHeader = false, haveFormat = false;
    int videoStream = -1;
    // Points into top, which must not change once this is set.
    const Chunk *movi = nullptr;

    for (const Chunk &c : top) {
        if (c.isList("hdrl")) {
            std::vector<Chunk> hdrl;
            if (!splitChunks(c.data.subspan(4), hdrl))
                return std::nullopt;
            int stream = 0;
            for (const Chunk &h : hdrl) {
                if (h.is("avih")) {
                    if (h.data.size() < 56)
                        return std::nullopt;
                    movie.microsecondsPerFrame = u32(h.data, 0);
                    haveHeader = true;
                } else if (h.isList("strl")) {
                    std::vector<Chunk> strl;
                    if (!splitChunks(h.data.subspan(4), strl))
                        return std::nullopt;
                    const Chunk *strh = nullptr, *strf = nullptr;
                    for (const Chunk &s : strl) {
                        if (s.is("strh"))
                            strh = &s;
                        else if (s.is("strf"))
                            strf = &s;
                    }
                    // The first video stream wins. Later streams and those of other kinds are
                    // skipped but still counted, because the frame chunks' names use the stream's
                    // position.
                    if (videoStream < 0 && strh && strh->data.size() >= 48 &&
                        isId(strh->data, 0, "vids")) {
                        if (!strf || !readFormat(strf->data, format))
                            return std::nullopt;
                        videoStream = stream;
                        haveFormat = true;
                    }
                    if (++stream > 99)
                        return std::nullopt;
                }
            }
        } else if (c.isList("movi") && !movi) {
            movi = &c;
        }
    }
    if (!haveHeader || !haveFormat || !movi)
        return std::nullopt;

    std::vector<Chunk> chunks;
    {
        std::vector<Chunk> moviChunks;
        if (!splitChunks(movi->data.subspan(4), moviChunks))
            return std::nullopt;
        for (const Chunk &c : moviChunks) {
            // Frames may be grouped in "rec " lists; their chunks are put in line with the others
            // so that the file order is kept.
            if (c.isList("rec ")) {
                if (!splitChunks(c.data.subspan(4), chunks))
                    return std::nullopt;
            } else {
                chunks.push_back(c);
            }
        }
    }

    movie.width = format.width;
    movie.height = format.height;
    const std::size_t framePixels = std::size_t(format.width) * std::size_t(format.height);
    // Bounds the memory used by all frames together. Frames beyond the limit are left out without
    // an error.
    const std::size_t frameLimit = std::min(MaxFrames, MaxTotalPixels / framePixels);
    // Starts as index 0 throughout, which is what pixels skipped by the first RLE8 frame show.
    std::vector<std::uint8_t> canvas(format.rle8 ? framePixels : 0, 0);

    for (const Chunk &c : chunks) {
        if (!isFrameChunk(c, videoStream))
            continue;
        if (movie.frames.size() >= frameLimit)
            break;
        if (c.data.empty()) {
            // An empty chunk repeats the previous picture.
            if (movie.frames.empty())
                return std::nullopt;
            movie.frames.push_back(movie.frames.back());
            continue;
        }
        Frame frame;
        if (!decodeFrame(c.data, format, canvas, frame))
            return std::nullopt;
        movie.frames.push_back(std::move(frame));
    }
    if (movie.frames.empty())
        return std::nullopt;
    return movie;
}

std::optional<Movie> readAviFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // Also catches a failed tellg, which gives -1. The limit is tested before the buffer is
    // allocated.
    if (size <= 0 || static_cast<std::uint64_t>(size) > MaxFileSize)
        return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char *>(bytes.data()), size))
        return std::nullopt;
    return readAvi(bytes);
}

namespace {

// Builds the file in memory. Each open must be matched by a close, inner chunks first, because a
// chunk's size is whatever has been appended since it was opened.
class Writer
{
public:
    std::vector<std::uint8_t> out;

    void id(const char *s) { out.insert(out.end(), s, s + 4); }
    void u16(std::uint16_t v)
    {
        out.push_back(v & 0xFF);
        out.push_back(v >> 8);
    }
    void u32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out.push_back((v >> (8 * i)) & 0xFF);
    }
    // Opens a chunk; returns where its size goes.
    std::size_t open(const char *name)
    {
        id(name);
        const std::size_t at = out.size();
        u32(0);
        return at;
    }
    std::size_t openList(const char *list, const char *type)
    {
        const std::size_t at = open(list);
        id(type);
        return at;
    }
    void close(std::size_t at)
    {
        // The pad byte is added after the size is taken, so it counts towards the enclosing list
        // but not the chunk itself. With the size field at 4 and 5 bytes of data, 13 - 4 - 4 = 5,
        // and one zero follows.
        const auto size = static_cast<std::uint32_t>(out.size() - at - 4);
        for (int i = 0; i < 4; ++i)
            out[at + i] = (size >> (8 * i)) & 0xFF;
        if (size & 1u)
            out.push_back(0);
    }
};

} // namespace

// Takes width * height indices, top row first, and emits rows bottom first. The row 7 7 7 4 5 6
// becomes 3 7, then 0 3 4 5 6 0, then the end mark. Runs stop at 255, the most a count byte holds,
// so 300 equal pixels become 255 and 45.
std::vector<std::uint8_t> encodeRle8(const std::vector<std::uint8_t> &indices, int width,
                                     int height)
{
    std::vector<std::uint8_t> out;
    const std::size_t w = width;
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t *row = indices.data() + std::size_t(y) * w;
        std::size_t i = 0;
        while (i < w) {
            std::size_t run = 1;
            while (i + run < w && run < 255 && row[i + run] == row[i])
                ++run;
            if (run >= 2) {
                out.push_back(static_cast<std::uint8_t>(run));
                out.push_back(row[i]);
                i += run;
                continue;
            }
            // A stretch of differing pixels, up to the next run of two.
            std::size_t len = 0;
            // At least one pixel is taken each time, since a run of one means the next pixel
            // differs or the row ends; the outer loop therefore always advances.
            while (i + len < w && len < 255 &&
                   !(i + len + 1 < w && row[i + len] == row[i + len + 1]))
                ++len;
            // Literal counts 1 and 2 would be read as end of picture and move, so shorter
            // stretches are written as runs of one pixel.
            if (len >= 3) {
                out.push_back(0);
                out.push_back(static_cast<std::uint8_t>(len));
                out.insert(out.end(), row + i, row + i + len);
                if (len & 1u)
                    out.push_back(0);
            } else {
                for (std::size_t k = 0; k < len; ++k) {
                    out.push_back(1);
                    out.push_back(row[i + k]);
                }
            }
            i += len;
        }
        out.push_back(0);
        // The last row written, y == 0, ends with the end-of-picture mark instead of an end-of-row
        // mark.
        out.push_back(y == 0 ? 1 : 0);
    }
    return out;
}

// Each frame must hold width * height palette indices, top row first; this is not checked here.
std::vector<std::uint8_t> writeAvi(const PaletteMovie &movie, bool rle8)
{
    const std::size_t w = movie.width, h = movie.height;
    const std::size_t stride = (w + 3) / 4 * 4;
    std::vector<std::vector<std::uint8_t>> data;
    for (const auto &f : movie.frames) {
        if (rle8) {
            data.push_back(encodeRle8(f, movie.width, movie.height));
        } else {
            // Filled with zeros so that the padding at the end of each row is defined: a width of
            // 5 gives a stride of 8.
            std::vector<std::uint8_t> d(stride * h, 0);
            for (std::size_t y = 0; y < h; ++y)
                std::copy_n(f.begin() + (h - 1 - y) * w, w, d.begin() + y * stride);
            data.push_back(std::move(d));
        }
    }
    std::size_t largest = 0;
    for (const auto &d : data)
        largest = std::max(largest, d.size());
    const auto frameCount = static_cast<std::uint32_t>(movie.frames.size());
    const auto colours = static_cast<std::uint32_t>(movie.palette.size());

    Writer o;
    const std::size_t riff = o.openList("RIFF", "AVI ");
    const std::size_t hdrl = o.openList("LIST", "hdrl");
    const std::size_t avih = o.open("avih");
    o.u32(movie.microsecondsPerFrame);
    o.u32(0);    // max bytes per second
    o.u32(0);    // padding granularity
    o.u32(0x10); // has an index
    o.u32(frameCount);
    o.u32(0); // initial frames
    o.u32(1); // streams
    o.u32(static_cast<std::uint32_t>(largest));
    o.u32(movie.width);
    o.u32(movie.height);
    for (int i = 0; i < 4; ++i)
        o.u32(0);
    o.close(avih);

    const std::size_t strl = o.openList("LIST", "strl");
    const std::size_t strh = o.open("strh");
    o.id("vids");
    o.u32(0); // handler
    o.u32(0); // flags
    o.u16(0); // priority
    o.u16(0); // language
    o.u32(0); // initial frames
    // Scale and rate: the frame rate is rate / scale, so 60000 over 1000000 means about 16.7
    // frames per second.
    o.u32(movie.microsecondsPerFrame);
    o.u32(1000000);
    o.u32(0); // start
    o.u32(frameCount);
    o.u32(static_cast<std::uint32_t>(largest));
    o.u32(0xFFFFFFFFu); // quality
    o.u32(0);           // sample size
    o.u16(0);
    o.u16(0);
    o.u16(static_cast<std::uint16_t>(movie.width));
    o.u16(static_cast<std::uint16_t>(movie.height));
    o.close(strh);

    const std::size_t strf = o.open("strf");
    o.u32(40);
    o.u32(movie.width);
    // A positive height declares the rows bottom first, matching both ways the frames were encoded
    // above.
    o.u32(movie.height);
    o.u16(1);
    o.u16(8);
    o.u32(rle8 ? 1 : 0);
    o.u32(rle8 ? 0 : static_cast<std::uint32_t>(stride * h));
    o.u32(0);
    o.u32(0);
    o.u32(colours);
    o.u32(0);
    for (std::uint32_t c : movie.palette) {
        // Palette entries are 0xRRGGBB in memory and go out as blue, green, red, zero, the order
        // readFormat expects.
        o.out.push_back(c & 0xFF);
        o.out.push_back((c >> 8) & 0xFF);
        o.out.push_back((c >> 16) & 0xFF);
        o.out.push_back(0);
    }
    o.close(strf);
    o.close(strl);
    o.close(hdrl);

    const std::size_t movi = o.openList("LIST", "movi");
    const std::size_t moviStart = movi + 4; // offsets count from the list type
    std::vector<std::pair<std::uint32_t, std::uint32_t>> index;
    for (const auto &d : data) {
        // Taken before the chunk is opened, so it points at the chunk's name; the first frame's
        // offset is 4. The size leaves out any pad byte.
        index.emplace_back(static_cast<std::uint32_t>(o.out.size() - moviStart),
                           static_cast<std::uint32_t>(d.size()));
        const std::size_t c = o.open(rle8 ? "00dc" : "00db");
        o.out.insert(o.out.end(), d.begin(), d.end());
        o.close(c);
    }
    o.close(movi);

    const std::size_t idx1 = o.open("idx1");
    for (const auto &[offset, size] : index) {
        o.id(rle8 ? "00dc" : "00db");
        // Holds for RLE8 too: encodeRle8 writes every pixel, so no frame depends on the one
        // before. readAvi does not use this index.
        o.u32(0x10); // key frame
        o.u32(offset);
        o.u32(size);
    }
    o.close(idx1);
    o.close(riff);
    // A member of a local object is not moved implicitly; without std::move the whole file would
    // be copied.
    return std::move(o.out);
}

} // namespace dengevar::avi
