#pragma once

#include "boyutlandirma.h"
#include "denetim.h"
#include "kayitlar.h"

#include <optional>
#include <string>
#include <vector>

namespace dengevar {

// How the work of one plant ended.
enum class Durum { Reddedildi, Tamam, CokBuyuk, GerekYok, Hata };

// Everything one plant produced: what a press of "Hesapla" and, after a
// complete run, the report and diagram windows would show.
struct TesisCalismasi
{
    Tesis girdi;
    DenetimSonucu denetim;
    std::optional<std::string> hata; // the check's or the run's error text
    Durum durum = Durum::Reddedildi;
    std::optional<THesapSonucu> sonuc; // only when a run happened
    std::vector<std::string> rapor;    // only for Tamam
    std::vector<Boyutlandirma> cizim;  // only for Tamam: the unmarked relays in order
};

// The plant inputs as the main window would hold them: trafoDurumu 0 sets
// the rating to "0" whatever is given.
Tesis tesisGirdisi(std::string kuruluGuc, std::string talepYuzdesi, std::string cos1,
                   std::string cos2, int trafoDurumu, std::string trafoGucu);

// The checks and, when they show nothing, the run, the report lines and the
// sizing of every unmarked relay, starting from the result texts at start
// with LblSabit as the transformer handlers leave it.
TesisCalismasi TesisiHesapla(const Tesis &girdi);

} // namespace dengevar
