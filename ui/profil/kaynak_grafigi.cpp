/*
 * Builds two bar charts of capacitive energy, by hour of day and by weekday, and a sentence
 * splitting the total between the fixed capacitor and the rest. The charts come from the reactive
 * averages' plots, which are fed the source's figures and then relabelled.
 */
#include "kaynak_grafigi.h"

#include "ortalamalar.h"
#include "profil_grafikleri.h"
#include "profil_metinleri.h"

#include <QAbstractAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>

namespace dengevar::profil {

namespace {

// The averages' bar plots take any 24 and 7 figures: built by them, so the
// axes and numbers read alike, and named for energy instead of power.
QChart *enerjiCubuklari(QChart *grafik, const QString &baslik)
{
    grafik->setTitle(baslik);
    // The chart was built by the shared plots, so its bars and axes are found by asking it for
    // them.
    for (QAbstractSeries *s : grafik->series())
        if (auto *cubuklar = qobject_cast<QBarSeries *>(s))
            for (QBarSet *set : cubuklar->barSets()) {
                set->setLabel(QStringLiteral("Kapasitif enerji (kVArh)"));
                set->setColor(QColor(110, 60, 170));
            }
    for (QAbstractAxis *y : grafik->axes(Qt::Vertical))
        y->setTitleText(QStringLiteral("kVArh"));
    return grafik;
}

ReaktifOrtalamalari cubukDegerleri(const KapasitifKaynak &k)
{
    return {k.saat, k.gun};
}

} // namespace

QChart *KaynakSaatGrafigi(const KapasitifKaynak &kaynak)
{
    return enerjiCubuklari(SaatGrafigi(cubukDegerleri(kaynak)),
                           QStringLiteral("Günün saatine göre kapasitif enerji"));
}

QChart *KaynakGunGrafigi(const KapasitifKaynak &kaynak)
{
    return enerjiCubuklari(GunGrafigi(cubukDegerleri(kaynak)),
                           QStringLiteral("Haftanın gününe göre kapasitif enerji"));
}

QString SabitPayMetni(const KapasitifKaynak &kaynak, double kapasitifKvarh)
{
    // Also catches NaN, and keeps the division below from running on a zero total.
    if (!(kapasitifKvarh > 0))
        return QStringLiteral("Bu ay kapasitif enerji yok.");
    // The first % of "%%2" stays as a literal sign before the share. With 12 of 48 kVArh from the
    // fixed capacitor, the figures are 12, 25 and the remaining 36.
    return QStringLiteral("Sabit kondansatörün payı: %1 kVArh (%%2); tesisin kendiliğinden "
                          "kapasitif olduğu aralıklarda: %3 kVArh.")
        .arg(Yuvarlak(kaynak.sabitKondansator, 1),
             Yuvarlak(kaynak.sabitKondansator / kapasitifKvarh * 100, 1),
             Yuvarlak(kapasitifKvarh - kaynak.sabitKondansator, 1));
}

} // namespace dengevar::profil
