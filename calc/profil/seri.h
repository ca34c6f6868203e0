#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dengevar::profil {

// A point in the meter's own civil time (Türkiye keeps no daylight saving):
// whole minutes since 1970-01-01 00:00. No time zone is attached.
using Dakika = std::int64_t;

// The day (since 1970-01-01, earlier days negative) of a point in time and
// its minute within that day (0 … 1439).
struct GunVeDakika
{
    Dakika gun = 0;
    Dakika dakika = 0;
};
GunVeDakika GunuVeDakikasi(Dakika t);

// "YYYY-MM-DDTHH:MM:SS" of a point in time, as the JSON output writes it.
std::string ZamanMetni(Dakika t);
// "01.03.2025 00:15": the same for the eye, to the minute.
std::string ZamanGosterimi(Dakika t);

// What the file held for one interval of the grid.
enum class AralikDurumu : std::uint8_t {
    Var,        // read
    UzunAralik, // an index file's difference across missing rows: real energy, kept as one long
                // interval
    Eksik, // no energy in the file for it (consumption or power file, or an empty cell): never a
           // zero
};

// The load profile as every reader yields it and everything downstream uses
// it, whatever the file was: one entry per interval in time order, plain
// arrays of equal length. Immutable once read. Energies are of the interval
// (kWh, kVArh), already multiplied; an Eksik interval holds zeros that no
// sum may use.
struct Seri
{
    int aralikDk = 15;                   // the grid step: 5, 10, 15, 30 or 60
    std::vector<Dakika> baslangic;       // the interval's start
    std::vector<std::int32_t> uzunlukDk; // aralikDk, or a multiple of it for an UzunAralik
    std::vector<double> aktif;           // kWh
    std::vector<double> enduktif;        // kVArh
    std::vector<double> kapasitif;       // kVArh
    std::vector<AralikDurumu> durum;

    std::size_t boyut() const { return baslangic.size(); }
    Dakika bitis(std::size_t i) const { return baslangic[i] + uzunlukDk[i]; }
    bool operator==(const Seri &) const = default;
};

// Missing intervals, from the first missing interval's start to the last's end.
struct Bosluk
{
    Dakika bas = 0;
    Dakika son = 0;
    std::int64_t aralik = 0; // how many intervals of the grid are missing

    bool operator==(const Bosluk &) const = default;
};

// One calendar month of the series: the intervals that start in it are the
// index range [ilk, son). Computed once from the series; a month is whole
// (`tam`) when the series covers it from its first to its last minute and
// none of its intervals is Eksik.
struct AyAraligi
{
    int yil = 0;
    int ay = 0; // 1..12
    std::size_t ilk = 0;
    std::size_t son = 0;
    bool tam = false;

    std::string metin() const; // "YYYY-MM"
};

std::vector<AyAraligi> AylaraBol(const Seri &seri);

} // namespace dengevar::profil
