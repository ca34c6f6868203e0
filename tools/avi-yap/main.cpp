// Draws one of the program's animation files: avi-yap <name> <output path>.
// Names: dahadusuk (arrows pointing down: the power is too large to
// compensate), komgerekyok (a check mark: no compensation needed), ANM12 (a
// capacitor symbol with a turning arrow, for the about box).

#include "avi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using dengevar::avi::PaletteMovie;

enum Renk : std::uint8_t { Krem, Lacivert, Kirmizi, Yesil, Koyu, Acik, Mavi, Siyah };

const std::vector<std::uint32_t> palet{
    0xFFFBF0, // cream, the panels' colour
    0x000080, // navy
    0xD01010, // red
    0x109030, // green
    0x404040, // dark grey
    0xB0B0B0, // light grey
    0x0000FF, // blue
    0x000000, // black
};

constexpr double pi = 3.14159265358979323846;

struct Resim
{
    int w, h;
    std::vector<std::uint8_t> px;
    Resim(int w_, int h_) : w(w_), h(h_), px(std::size_t(w_) * h_, Krem) {}

    void nokta(int x, int y, std::uint8_t c)
    {
        if (x >= 0 && y >= 0 && x < w && y < h)
            px[std::size_t(y) * w + x] = c;
    }
    // Every pixel whose centre satisfies the predicate, within a bounding box.
    void doldur(double x0, double y0, double x1, double y1, std::uint8_t c,
                const std::function<bool(double, double)> &icinde)
    {
        for (int y = std::max(0, int(y0) - 1); y <= std::min(h - 1, int(y1) + 1); ++y)
            for (int x = std::max(0, int(x0) - 1); x <= std::min(w - 1, int(x1) + 1); ++x)
                if (icinde(x + 0.5, y + 0.5))
                    nokta(x, y, c);
    }
    void cizgi(double ax, double ay, double bx, double by, double kalinlik, std::uint8_t c)
    {
        const double r = kalinlik / 2;
        doldur(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r,
               std::max(ay, by) + r, c, [&](double x, double y) {
                   const double dx = bx - ax, dy = by - ay;
                   const double l2 = dx * dx + dy * dy;
                   double t = l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : 0;
                   t = std::clamp(t, 0.0, 1.0);
                   const double ex = ax + t * dx - x, ey = ay + t * dy - y;
                   return ex * ex + ey * ey <= r * r;
               });
    }
    void ucgen(double ax, double ay, double bx, double by, double cx, double cy, std::uint8_t c)
    {
        auto kenar = [](double px, double py, double qx, double qy, double x, double y) {
            return (qx - px) * (y - py) - (qy - py) * (x - px);
        };
        doldur(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}),
               std::max({ay, by, cy}), c, [&](double x, double y) {
                   const double k1 = kenar(ax, ay, bx, by, x, y);
                   const double k2 = kenar(bx, by, cx, cy, x, y);
                   const double k3 = kenar(cx, cy, ax, ay, x, y);
                   return (k1 >= 0 && k2 >= 0 && k3 >= 0) || (k1 <= 0 && k2 <= 0 && k3 <= 0);
               });
    }
    void kutu(int x0, int y0, int x1, int y1, std::uint8_t c)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                nokta(x, y, c);
    }
};

// Three red arrows sliding down towards a bar: too much power to compensate.
PaletteMovie dahadusuk()
{
    PaletteMovie m{400, 52, 60000, palet, {}};
    for (int f = 0; f < 20; ++f) {
        Resim r(m.width, m.height);
        r.kutu(60, 46, 340, 50, Lacivert);
        for (int k = 0; k < 3; ++k) {
            const double x = 120 + 80 * k;
            const double y = 2 + ((f + 7 * k) % 20) * 1.2; // 0 … 24 px down
            r.cizgi(x, y, x, y + 12, 6, Kirmizi);
            r.ucgen(x - 9, y + 11, x + 9, y + 11, x, y + 21, Kirmizi);
        }
        m.frames.push_back(std::move(r.px));
    }
    return m;
}

// A green check mark drawn stroke by stroke, then held.
PaletteMovie komgerekyok()
{
    PaletteMovie m{400, 52, 60000, palet, {}};
    const double ax = 182, ay = 26, bx = 194, by = 40, cx = 220, cy = 8;
    for (int f = 0; f < 20; ++f) {
        Resim r(m.width, m.height);
        r.cizgi(170, 47, 230, 47, 2, Acik);
        const double t = std::min(1.0, (f + 1) / 14.0); // share of the whole mark
        const double ilk = 0.35;                        // share of the short stroke
        if (t <= ilk) {
            const double u = t / ilk;
            r.cizgi(ax, ay, ax + (bx - ax) * u, ay + (by - ay) * u, 6, Yesil);
        } else {
            const double u = (t - ilk) / (1 - ilk);
            r.cizgi(ax, ay, bx, by, 6, Yesil);
            r.cizgi(bx, by, bx + (cx - bx) * u, by + (cy - by) * u, 6, Yesil);
        }
        m.frames.push_back(std::move(r.px));
    }
    return m;
}

// A capacitor symbol with an arrow turning around it.
PaletteMovie anm12()
{
    PaletteMovie m{96, 48, 80000, palet, {}};
    const double mx = 48, my = 24, R = 19;
    for (int f = 0; f < 20; ++f) {
        Resim r(m.width, m.height);
        // leads and the two plates
        r.cizgi(20, my, 44, my, 2, Siyah);
        r.cizgi(52, my, 76, my, 2, Siyah);
        r.cizgi(44, my - 11, 44, my + 11, 3, Lacivert);
        r.cizgi(52, my - 11, 52, my + 11, 3, Lacivert);
        // a quarter circle ending in an arrow head, turned 18° per frame
        const double bas = f * 2 * pi / 20;
        for (int s = 0; s < 24; ++s) {
            const double a0 = bas + s * (pi / 2) / 24, a1 = bas + (s + 1) * (pi / 2) / 24;
            r.cizgi(mx + R * std::cos(a0), my + R * std::sin(a0), mx + R * std::cos(a1),
                    my + R * std::sin(a1), 2, Kirmizi);
        }
        const double uc = bas + pi / 2;
        const double ux = mx + R * std::cos(uc), uy = my + R * std::sin(uc);
        const double tx = -std::sin(uc), ty = std::cos(uc); // direction of travel
        const double nx = std::cos(uc), ny = std::sin(uc);  // outward
        r.ucgen(ux + 6 * tx, uy + 6 * ty, ux + 5 * nx, uy + 5 * ny, ux - 5 * nx, uy - 5 * ny,
                Kirmizi);
        m.frames.push_back(std::move(r.px));
    }
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: avi-yap dahadusuk|komgerekyok|ANM12 OUTPUT\n");
        return 2;
    }
    const std::string ad = argv[1];
    PaletteMovie m;
    bool rle8 = true;
    if (ad == "dahadusuk") {
        m = dahadusuk();
    } else if (ad == "komgerekyok") {
        m = komgerekyok();
    } else if (ad == "ANM12") {
        // kept uncompressed so both frame kinds ship with the program
        m = anm12();
        rle8 = false;
    } else {
        std::fprintf(stderr, "avi-yap: unknown animation '%s'\n", argv[1]);
        return 2;
    }
    const auto bytes = dengevar::avi::writeAvi(m, rle8);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "avi-yap: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}
