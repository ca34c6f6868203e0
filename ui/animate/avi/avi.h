#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dengevar::avi {

// One decoded frame: 0xAARRGGBB pixels, top row first.
struct Frame
{
    std::vector<std::uint32_t> pixels;
};

// A silent AVI of the kind the animation control plays: one video stream of
// uncompressed (8, 24 or 32 bit) or RLE8 frames.
struct Movie
{
    int width = 0;
    int height = 0;
    std::uint32_t microsecondsPerFrame = 0;
    std::vector<Frame> frames;
};

// Limits that keep a small hostile file from demanding much memory or time.
inline constexpr int MaxDimension = 4096;
inline constexpr std::size_t MaxFramePixels = std::size_t{1} << 22; // 4 Mpixel
inline constexpr std::size_t MaxTotalPixels = std::size_t{1} << 24; // 64 MB decoded
inline constexpr std::size_t MaxFrames = 10000;
inline constexpr std::size_t MaxFileSize = std::size_t{64} << 20;

// Parses a whole file image. Every size, count and offset is checked before
// use; a missing, truncated or malformed file gives nullopt, never a crash.
std::optional<Movie> readAvi(std::span<const std::uint8_t> bytes);
std::optional<Movie> readAviFile(const std::string &path);

// Writes a movie as an AVI with 8-bit palette frames, RLE8-compressed or not.
// Used by the build tool that makes the program's animation files, and by tests.
struct PaletteMovie
{
    int width = 0;
    int height = 0;
    std::uint32_t microsecondsPerFrame = 50000;
    std::vector<std::uint32_t> palette;            // up to 256 0x00RRGGBB entries
    std::vector<std::vector<std::uint8_t>> frames; // width × height indices, top row first
};
std::vector<std::uint8_t> writeAvi(const PaletteMovie &movie, bool rle8);

// RLE8 coding of one frame (bottom row first, as the file stores it).
std::vector<std::uint8_t> encodeRle8(const std::vector<std::uint8_t> &indices, int width,
                                     int height);

} // namespace dengevar::avi
