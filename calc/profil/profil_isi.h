#pragma once

#include "aylar.h"
#include "batarya.h"
#include "fiyat.h"
#include "fiyat_profil.h"
#include "kayitlar.h"
#include "okuma.h"
#include "profil_bolumu.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The load-profile job: a plant file's profile section (its texts, as the
// window's fields and the command's options hold them) turned into the
// reading, the months, the bank on trial, the smallest banks and the money.
// The window, the project PDF, the offer and `dengevar-hesap profil` all go
// through here. Staged, so that a face reads once and computes again when a
// value changes, and runs the search where it likes (a background thread).
namespace dengevar::profil {

// A source path as the plant file keeps it: relative paths are relative to
// the plant file's folder. `tesisKlasoru` empty: paths stay as they are.
std::string TesiseGoreAc(const std::string &yol, const std::string &tesisKlasoru);
// The other way: a source lying in the plant file's folder is kept by its
// name alone, so that it travels with the plant file; any other stays whole.
std::string TesiseGoreKisalt(const std::string &yol, const std::string &tesisKlasoru);
ProfilKaynagi KaynagiAc(const ProfilKaynagi &kaynak, const std::string &tesisKlasoru);
ProfilKaynagi KaynagiKisalt(const ProfilKaynagi &kaynak, const std::string &tesisKlasoru);
// The source's file names for a heading: one, or the three joined by ", ".
std::string KaynakAdlari(const ProfilKaynagi &kaynak);

// The reactive unit price (TL/kVArh) as typed: none and no message when
// empty; none with the one Turkish message when no number or negative.
struct BirimFiyatOkumasi
{
    std::optional<double> fiyat;
    std::string hata;
};
BirimFiyatOkumasi ReaktifBirimFiyatiOku(const std::string &metin);

// The bank the main window's complete run gives relay `roleIndex`: its fixed
// capacitor and the unit step of the scheme the run chose (the same scheme
// the diagram draws). None without a complete run, for a relay the run marks
// (a step above 100 kVAr) or texts that are no numbers.
std::optional<Batarya> AnaHesabinBataryasi(const THesapSonucu &sonuc, int roleIndex);
// A bank as the section's texts: relay, scheme, unit step and fixed capacitor.
void BataryaMetinleriniYaz(const Batarya &batarya, ProfilBataryaMetinleri &metinler);
// The section as the window opens it: one that keeps no bank (its bank
// follows the main window) takes the bank of the run's relay (the one the
// section names, else the first), when `anaHesap` is a complete run giving one.
ProfilBolumu AnaBataryaIle(ProfilBolumu bolum, const THesapSonucu *anaHesap);

// The profile read once; the stages after it share it. The series is shared
// (not copied) with a search running in another thread.
struct ProfilOkunan
{
    std::shared_ptr<const ProfilOkumasi> okuma; // null when nothing was read
    std::vector<AyAraligi> aylar;               // AylaraBol of the series
    std::string hata;             // the reader's refusal, Turkish, naming file and line
    std::string bulunamayanDosya; // a source that is not there, as opened
    bool tamam() const { return okuma != nullptr; }
    // Why there is no profile, for a face that shows the profile beside other
    // things: the file that is gone, or "Yük profili okunamadı: " and the refusal.
    std::string mesaj() const;
    const Seri &seri() const { return okuma->seri; }
    std::shared_ptr<const Seri> ortakSeri() const;
};

// Reads the section's source (relative paths against `tesisKlasoru`). No
// source given: not read and no message.
ProfilOkunan ProfiliOku(const ProfilKaynagi &kaynak, const OkumaAyarlari &ayarlar,
                        const std::string &tesisKlasoru);
// A reading made elsewhere (the import dialog's); refused: its message.
ProfilOkunan ProfilOkunani(ProfilOkumasi okuma);

// The section's values as numbers, each refusal with its Turkish message.
struct ProfilDegerleri
{
    std::optional<double> kuruluGucKva; // none: not given or refused
    std::string kuruluGucHatasi;
    double hedefCos = VarsayilanHedefCos; // the default while empty or refused
    double pay = VarsayilanPay;
    double sabitKvar = 0;
    // Refused target, margin or fixed capacitor: neither bank nor search.
    std::vector<std::string> hatalar;
    // The bank on trial: given by its unit step, every value sound.
    std::optional<Batarya> batarya;
    std::string bataryaHatasi; // why a bank given cannot be tried
    std::optional<double> reaktifBirimFiyat;
    std::string birimFiyatHatasi;
    // The shunt reactor given beside the bank (none: no reactor text set).
    std::optional<Reaktor> reaktor;
    std::string reaktorHatasi; // why the reactor's texts make no reactor

    bool degerlerTamam() const { return hatalar.empty(); }
};

// Empty texts take the defaults (target 0,99, margin 0,9, no fixed
// capacitor); an empty relay or scheme with a unit step given is relay 5,
// scheme 1, as the window's lists start.
ProfilDegerleri ProfilDegerleriniOku(const ProfilBataryaMetinleri &metinler,
                                     const std::string &reaktifBirimFiyat);

// The months against the meter rule's limits (limits with an installed power).
std::vector<AyOzeti> ProfilAylari(const ProfilOkunan &okunan, const ProfilDegerleri &degerler);

// The warnings beside the figures (Uyarilar) at the section's installed
// power: computed here once, shown as they are by every face.
std::vector<std::string> ProfilUyarilari(const ProfilOkumasi &okuma,
                                         const ProfilDegerleri &degerler);

// The bank on trial switched over the profile.
struct BataryaDenemesi
{
    Batarya batarya;
    double hedefCos = VarsayilanHedefCos;
    BataryaSonucu sonuc;
    std::vector<AralikCiktisi> araliklar; // per interval, when asked (the plots)
    Reaktor reaktor;                      // none for the bank alone
};
// None without a bank on trial or with refused values.
std::optional<BataryaDenemesi>
BataryayiDene(const ProfilOkunan &okunan, const ProfilDegerleri &degerler, bool araliklar = false);

// The bank on trial with the reactor given beside it; none without both or
// with refused values.
std::optional<BataryaDenemesi>
ReaktoruDene(const ProfilOkunan &okunan, const ProfilDegerleri &degerler, bool araliklar = false);

// The plant as it is: the section's fixed capacitor alone, no capacitor step
// (KademesizBatarya), so that where its capacitive energy comes from is
// known before any bank. None without a profile or with refused values.
std::optional<BataryaDenemesi> SabitKondansatoruDene(const ProfilOkunan &okunan,
                                                     const ProfilDegerleri &degerler);

// The reactor search's bank: the bank on trial when there is one, else the
// first relay's smallest bank of `oneri`, else (no bank search, or one that
// found none: a plant whose trouble is only capacitive) the fixed capacitor
// as entered with no capacitor step. None without an installed power or
// with refused values (`ReaktorAramaYokMetni`).
std::optional<ReaktorAramaAyarlari> ReaktorAramaAyarlariniKur(const ProfilDegerleri &degerler,
                                                            const AramaSonucu *oneri);
inline constexpr const char *ReaktorAramaYokMetni =
    "Reaktör önerisi için kurulu güç (kVA) gerekli ve değerler geçerli olmalı.";
ReaktorAramaSonucu ReaktorleriAra(const ProfilOkunan &okunan, const ReaktorAramaAyarlari &ayarlar,
                                  const Ilerleme &ilerleme = {}, int isParcacigi = 1);

// The search's settings; none without an installed power or with refused
// values (`AramaYokMetni` then says what to give).
std::optional<AramaAyarlari> AramaAyarlariniKur(const ProfilDegerleri &degerler);
inline constexpr const char *AramaYokMetni = "kurulu gücü (kVA) girin.";
AramaSonucu OnerileriAra(const ProfilOkunan &okunan, const AramaAyarlari &ayarlar,
                         const Ilerleme &ilerleme = {}, int isParcacigi = 1);

// The money of a bank at the section's unit price; none without a price.
// `fiyatlar` prices the panel (none: no cost, hence no payback).
std::optional<ProfilParasi> DenemeParasi(const BataryaDenemesi &deneme,
                                         const ProfilDegerleri &degerler,
                                         const FiyatListesi *fiyatlar);
std::optional<ProfilParasi> OneriParasi(const RoleOnerisi &oneri, const ProfilDegerleri &degerler,
                                        const FiyatListesi *fiyatlar);

// The whole job at once, for the faces that show it without editing.
struct ProfilIsiIstegi
{
    bool ara = true;                        // search the smallest banks (needs kVA)
    bool reaktorAra = false;                // search the smallest reactors (needs kVA and a bank)
    bool araliklar = false;                 // keep the bank's per-interval outputs
    const FiyatListesi *fiyatlar = nullptr; // prices the panels
};
struct ProfilIsi
{
    ProfilOkunan okunan;
    ProfilDegerleri degerler;
    std::vector<AyOzeti> aylar;
    std::vector<std::string> uyarilar; // ProfilUyarilari
    double enYuksekKw = 0;
    std::optional<BataryaDenemesi> deneme;
    std::optional<ProfilParasi> para; // of the bank on trial
    std::optional<AramaSonucu> oneri;
    std::array<std::optional<ProfilParasi>, RoleSayisi> oneriParalari;
    std::optional<BataryaDenemesi> reaktorDenemesi; // the bank with the reactor given
    std::optional<ProfilParasi> reaktorParasi;
    std::optional<ReaktorAramaSonucu> reaktorOnerisi;
    std::string reaktorOnerisiYok; // why no reactor search ran when asked
};
ProfilIsi ProfilIsiniYap(const ProfilBolumu &bolum, const std::string &tesisKlasoru,
                         const ProfilIsiIstegi &istek);

// Texts written the same by every face.
// "10,4 ay": months to pay back, one decimal.
std::string GeriOdemeMetni(double ay);
// The missing intervals of all gaps together.
std::int64_t EksikAralikSayisi(const std::vector<Bosluk> &bosluklar);
// "5 kademe, şema 2 (1, 2, 2, …), birim 2,5 kVAr, toplam 22,5 kVAr, sabit 6,5 kVAr";
// "kondansatör kademesi yok, sabit 6,5 kVAr" for a bank `kademesiz`
std::string BataryaMetni(const Batarya &batarya);
// "sabit 5 kVAr, 2 × 2,5 kVAr kademe": a reactor beside a bank.
std::string ReaktorMetni(const Reaktor &reaktor);
// "Mart 2025" from "2025-03" (the text unchanged when it is no month).
std::string AyAdiMetni(const std::string &yilAy);

} // namespace dengevar::profil
