#pragma once

#include "aylar.h"
#include "batarya.h"
#include "fiyat_profil.h"
#include "okuma.h"
#include "sayi_metni.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QLabel;
class QTableWidget;

// Texts and colours the profile window, its import dialog and the PDF page
// share, so a figure reads the same wherever it is shown.
namespace dengevar::profil {

inline const QColor SinirAsildiRengi(200, 0, 0);
inline const QColor SinirIcindeRengi(0, 128, 0);
// Within the limit but above the search's bound (limit × pay).
inline const QColor SinirPayiRengi(190, 110, 0);

void HataRengiVer(QLabel *etiket);

// A figure for the eye: rounded to `ondalik` decimals, decimal comma.
QString Yuvarlak(double deger, int ondalik);
// "01.08.2025 00:15"
QString ZamanGoster(Dakika t);
// "endeks", "tüketim", "güç"
QString TurMetni(DegerTuru tur);
// One line of what was detected or given: file kind, encoding, separator, columns, values.
QString OkumaOzeti(const ProfilOkumasi &okuma);

// The monthly table: the headings, and per month its cells; a limit cell
// carries the colour of its verdict.
struct AyHucresi
{
    QString metin;
    std::optional<QColor> renk;
};
QStringList AyBasliklari();
std::vector<AyHucresi> AySatiri(const AyOzeti &ay);
// The same before and after a bank.
QStringList BataryaBasliklari();
// `pay`: the search's margin; a ratio after the bank above limit × pay has
// its own colour.
std::vector<AyHucresi> BataryaSatiri(const BataryaAyi &ay, double pay = 1);
// Fills a table laid out by TabloyuDuzenle: the first two columns words,
// left-aligned, the others figures, right-aligned; columns sized to their contents.
void TabloyuDoldur(QTableWidget *tablo, const QStringList &basliklar,
                   const std::vector<std::vector<AyHucresi>> &satirlar);
void AylariDoldur(QTableWidget *tablo, const std::vector<AyOzeti> &aylar);
// With `para` (its months in the same order) the months gain their reactive
// charge before and after and the saving, TL with two decimals.
void BataryaAylariniDoldur(QTableWidget *tablo, const std::vector<BataryaAyi> &aylar,
                           const ProfilParasi *para = nullptr, double pay = 1);
QStringList ParaBasliklari();
std::vector<AyHucresi> ParaSatiri(const AyParasi &ay);

// "Geri ödeme: 12,3 ay" (always one decimal), or the reason there is none.
QString GeriOdemeMetni(const ProfilParasi &para);
// The mean monthly saving, the bank's cost (marked when parts have no
// price) and the payback, one line each.
QStringList ParaSatirlari(const ProfilParasi &para);
// A bank's cost, "153.180,00 TL"; with parts unpriced "en az 1.200,00 TL
// (eksik: 5 parçanın fiyatı yok)", or only "eksik: …" when nothing is priced.
QString MaliyetMetni(const Maliyet &maliyet);

// "Şema 2, birim 2,5 kVAr, toplam 27,5 kVAr", or why there is none.
// With `pay`, a reason names the bound it was judged against.
QString OneriMetni(const RoleOnerisi &oneri, std::optional<double> pay = std::nullopt);
// "pay 0,9: her ay oranlar sınır × 0,9 içinde"
QString PayMetni(double pay);
// The reactor search's answer, one line each: the fixed reactor, one step,
// two equal steps (its size or why none), and the smaller fixed capacitor
// when one does as well. A reason the three share is said once.
QStringList ReaktorOnerisiSatirlari(const ReaktorAramaSonucu &sonuc);

} // namespace dengevar::profil
