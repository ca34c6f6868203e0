// The sample plant of the window tests, in one place.
#pragma once

#include "tesis_dosyasi.h"

namespace dengevar::test {

// A plant behind a 400 kVA transformer that computes: the plant the window
// tests save, open and print.
inline TesisDosyasi OrnekTesis()
{
    TesisDosyasi d;
    d.tesis.KuruluGuc = "250000";
    d.tesis.TalepYuzdesi = "80";
    d.tesis.Cos1 = "0,72";
    d.tesis.Cos2 = "0,98";
    d.tesis.TrafoDurumu = 1;
    d.tesis.TrafoGucu = "400";
    return d;
}

} // namespace dengevar::test
