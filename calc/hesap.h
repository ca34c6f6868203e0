#pragma once

#include "kayitlar.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dengevar {

// Arc cosine as arctan(sqrt(1 - x²) / x); tangent as sin / cos. Both raise
// ArithmeticError instead of yielding inf or nan.
long double ArcCos(long double x);
long double Tan(long double y);

// Reactive power t × P / 100 × tan φ in VAR, evaluated left to right, with
// tan φ = Tan(ArcCos(cos φ)); converts cos φ, then P, then t. Q1 and Q2.
long double ReaktifGuc(const TTesisBilgileri &girdi, std::string_view cosMetni);

// Qc = Q1 - Q2 in VAR from the input texts; Q1 is converted first, so a bad
// Cos1 is the error reported when both are bad.
// Throws ConversionError or ArithmeticError.
long double KondansatorGucu(const TTesisBilgileri &girdi);

// Standard capacitor powers: entry k is k × 0.5 kVAR, k = 0 … 1200.
const std::array<long double, 1201> &StandartGucler();
// Smallest standard power not below x (0 ≤ x ≤ 600).
long double StandartGuceYuvarla(long double x);

// Fixed capacitor for the plant's transformer: the text for LblSabit from a
// non-empty rating text ("125" → "6,5"; empty when 5 % exceeds 100).
std::string SabitGucuHesapla(std::string_view trafoGucu);

// LblSabit as the transformer handlers leave it: "0" without a transformer;
// with one, the rule for the rating, or "5" (set with "Trafolu Tesis") while
// the rating is empty or no number.
std::string TrafoSabiti(int trafoDurumu, std::string_view trafoGucu);

// Unit counts d(n, k) of the three schemes of each relay, and the multipliers.
int BirimSayisi(int roleIndex, int sema);        // sema 0, 1, 2
int Carpan(int roleIndex, int sema, int kademe); // kademe 0 … n-1

// Whether scheme k gives relay roleIndex's grouping of total U with unit step
// S_k: U / S_k equals d_k exactly (the values are multiples of 0.5).
bool SemaUyar(long double toplam, long double birim, int roleIndex, int sema);

// The last of the three schemes that gives the grouping, or -1: among equal
// totals the last one decides what the main window and the diagram show.
int UyanSonSema(long double toplam, const std::array<long double, SemaSayisi> &birimler,
                int roleIndex);

// The step powers U × m_i / d_k of scheme k as number texts, first step first:
// the one source of step powers for the run, the diagram and the parts list.
std::vector<std::string> KademeMetinleri(long double toplam, int roleIndex, int sema);

enum class AralikSonucu { Devam, CokBuyuk, GerekYok };

// Range check on Qc in kVAR: > 600 CokBuyuk, < 9 GerekYok, else Devam.
AralikSonucu AraligiDenetle(long double qcKvar);

// Phase of the groupings: writes LblSabit (from the rating text), the twelve
// unit steps, and returns the totals T(n, k) computed from the texts read back.
using Toplamlar = std::array<std::array<long double, SemaSayisi>, RoleSayisi>;
Toplamlar GruplariTesbitEt(long double qcKvar, std::string_view trafoGucu, THesapSonucu &sonuc);

// Writes the four LblUygunSec from the totals.
void UygunToplamlariSec(const Toplamlar &toplamlar, THesapSonucu &sonuc);

// Step powers: clears the four marks to their own names, then writes Lbl<n>
// and marks ("0") every relay whose grouping holds a step above 100 kVAR.
void GucleriUygunDegerlereCek(THesapSonucu &sonuc);

// The step powers (kVAR) of relay roleIndex's grouping, first step first, as
// a complete run's texts give them: U × m / d for the last scheme that applies
// (U / S_k == d_k exactly), each taken through its number text. Empty when no
// scheme applies. Throws ConversionError for a text that is no number.
std::vector<long double> KademeGucleri(const THesapSonucu &sonuc, int roleIndex);

inline constexpr std::string_view UygunOlmayanMetin = "Uygun olmayan batarya değeri içeriyor";

// The points of a run at which the window advances its progress bar. The
// callback runs with the record as written so far.
enum class Asama {
    Toparlaniyor,        // 1 … 500, then "Veriler toparlanıyor"
    Hazirlandi,          // 501 … 1000, "Veriler hesaplama için hazırlandı"
    GruplarTesbit,       // after LblHesaplanan: 1001 … 1500, "Gruplar tesbit ediliyor"
    AralikGecti,         // range check passed, before Label2 is written
    GruplarTesbitEdildi, // 1501 … 2500, "Tüm röleler için Gruplar tesbit edildi"
    GuclerCekiliyor,     // after LblUygunSec: 2501 … 3500, "Güçler uygun değerlere çekiliyor"
    Tamamlandi, // after Lbl<n>: 3501 … 5000, "Son düzenlemeler yapıldı. İşlem tamamlandı."
};

enum class CalismaSonucu { Tamam, CokBuyuk, GerekYok };

// The whole calculation of one press of "Hesapla", without its window: the
// steps in their order, calling asama at each progress point. A stop writes
// LblHesaplanan and empties Label2. Errors propagate as exceptions with the
// record holding what was written before them.
CalismaSonucu HesabiCalistir(const TTesisBilgileri &girdi, THesapSonucu &sonuc,
                             const std::function<void(Asama)> &asama = {});

} // namespace dengevar
