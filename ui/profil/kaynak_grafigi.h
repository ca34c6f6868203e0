#pragma once

#include "batarya.h"

#include <QString>

class QChart;

// Where a month's capacitive energy comes from, as bars like the reactive
// averages' plots: by hour of day and by weekday, and the fixed capacitor's
// share in words (the core keeps that share for the month, not per hour).
namespace dengevar::profil {

QChart *KaynakSaatGrafigi(const KapasitifKaynak &kaynak);
QChart *KaynakGunGrafigi(const KapasitifKaynak &kaynak);
// "Sabit kondansatörün payı: 12,0 kVArh (%10,5)" of the month's capacitive
// energy `kapasitifKvarh`; without any capacitive energy, that there is none.
QString SabitPayMetni(const KapasitifKaynak &kaynak, double kapasitifKvarh);

} // namespace dengevar::profil
