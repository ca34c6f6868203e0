#pragma once

#include "seri.h"
#include "tablo/hucre_tablosu.h"

#include <optional>
#include <string>
#include <vector>

namespace dengevar::profil {

// The profile is read from tables of cells; its users name them as its own.
using tablo::Hucre;
using tablo::Satir;
using tablo::SayfaAdlari;
using tablo::Tablo;
using tablo::TabloOku;
using tablo::TabloOkumasi;

// What the register columns hold.
enum class DegerTuru { Otomatik, Endeks, Tuketim, Guc };

// "endeks", "tuketim", "guc", "otomatik": the plant file's and the JSON's words.
std::string DegerTuruAdi(DegerTuru tur);
std::optional<DegerTuru> DegerTuruOku(const std::string &ad);

// The import settings the user can change; empty texts are found by header.
// A column is named by its header text or its 1-based number as text.
struct OkumaAyarlari
{
    std::string aktif;
    std::string enduktif;
    std::string kapasitif;
    std::string zaman; // one column with date and time
    std::string tarih; // or a date column ...
    std::string saat;  // ... with a time column
    DegerTuru tur = DegerTuru::Otomatik;
    std::string carpan;           // empty: the file's own (index files), else 1; a number text
    bool baslangicZamani = false; // the times are the intervals' starts, not their ends
    std::string sayfa;            // sheet of a workbook; empty: the first
    std::string ondalik;          // "virgul" or "nokta"; empty: from the file
    std::string tarihSirasi;      // slashed dates: "gun-ay" or "ay-gun"; empty: from the file

    bool operator==(const OkumaAyarlari &) const = default;
};

// Where the profile comes from: one file, or one file per register.
struct ProfilKaynagi
{
    std::string dosya;
    std::string aktifDosya;
    std::string enduktifDosya;
    std::string kapasitifDosya;

    bool ucDosya() const { return dosya.empty(); }
    bool operator==(const ProfilKaynagi &) const = default;
};

// What was detected or given, for the user to see (and the JSON's `okuma`).
struct OkumaBilgisi
{
    std::string
        dosyaTuru; // "CSV", "XLSX", "HTML", "XLS"; per file joined with " + " for three files
    std::string kodlama;
    std::string ayirici;
    std::string sayfa;
    std::string zamanSutunu; // header texts of the columns used
    std::string tarihSutunu;
    std::string saatSutunu;
    std::string aktifSutunu;
    std::string enduktifSutunu;
    std::string kapasitifSutunu;
    DegerTuru tur = DegerTuru::Tuketim; // never Otomatik once read
    double carpan = 1;
    bool baslangicZamani = false;
    std::string ondalik;        // "virgul" or "nokta"
    std::string ondalikKaynagi; // "dosyadan", "varsayilan" (the dialect's) or "kullanici"
    std::string tarihSirasi;    // of slashed dates: "gun-ay", "ay-gun"; empty without them
    std::string zamanDilimi;    // the offset the times carried ("+03:00", "Z"); empty: none
    // Each register's unit as read or assumed: "kWh", "Wh", "MWh", "kVArh", ..., or
    // for power readouts "kW", "kVAr", ...; the series holds kWh and kVArh.
    std::string aktifBirimi;
    std::string enduktifBirimi;
    std::string kapasitifBirimi;
    // "uzun": a row per interval; "genis": a row per day (and register), a
    // column per interval, the intervals' headers in saatSutunu.
    std::string duzen;

    bool operator==(const OkumaBilgisi &) const = default;
};

// The words of OkumaAyarlari::ondalik and ::tarihSirasi, for the plant file,
// the command line and the dialog; empty for any other text.
bool OndalikAdiGecerli(const std::string &ad);
bool TarihSirasiAdiGecerli(const std::string &ad);

struct ProfilOkumasi
{
    Seri seri;
    std::vector<Bosluk> bosluklar;
    OkumaBilgisi okuma;
    std::string hata; // Turkish, naming file, line (or sheet and cell) and column
    bool tamam() const { return hata.empty(); }
    bool operator==(const ProfilOkumasi &) const = default;
};

// The one reader of load profiles: reads the file(s), finds the columns,
// tells indexes from consumptions, lays the intervals on their grid. Never
// throws for any file; a refusal yields no series.
ProfilOkumasi ProfilOku(const ProfilKaynagi &kaynak, const OkumaAyarlari &ayarlar);

// The same on tables already read (tests, fuzz targets, the import dialog's
// preview); for one file `tablolar` holds one table, for three files the
// active, inductive and capacitive ones in that order.
ProfilOkumasi TablolardanOku(const std::vector<Tablo> &tablolar, const OkumaAyarlari &ayarlar);

// One CSV file read as a stream, `parca` bytes at a time, its table never
// kept: what TablolardanOku gives for the same bytes, or nothing when the
// file must be read whole (a refusal, another encoding or layout, a decision
// that needs every row first). ProfilOku tries it first for a single file.
std::optional<ProfilOkumasi> CsvAkarakOku(const std::string &ad, const std::string &baytlar,
                                          const OkumaAyarlari &ayarlar, std::size_t parca);

} // namespace dengevar::profil
