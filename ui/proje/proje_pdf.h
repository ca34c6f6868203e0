#pragma once

#include "kayitlar.h"
#include "rezonans.h"
#include "sayac.h"
#include "tesis.h"
#include "tesis_dosyasi.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPainter;
class QRectF;

namespace dengevar {

class PdfSayfasi;

// One row of a relay's parts list: what to order and how many.
struct MalzemeSatiri
{
    QString metin;
    int adet = 0;
};

// Paints the single-line diagram of a relay fitted into `alan` (device
// coordinates of the painter); false when it cannot.
using CizimCizici = std::function<bool(int role, QPainter &p, const QRectF &alan)>;
// The parts list of a relay.
using MalzemeListeleyici = std::function<std::vector<MalzemeSatiri>(int role)>;
// The cost lines of a relay's panel from the user's price list (unit prices,
// amounts, missing prices, total); none without a price list.
using MaliyetListeleyici = std::function<std::vector<QString>(int role)>;

// Everything the project PDF shows. The results are the texts the main
// window shows after a complete run; the report lines are RaporSatirlari of
// the same texts.
struct ProjePdfVerisi
{
    TTesisBilgileri girdi;
    THesapSonucu sonuc;
    ProjeBilgileri proje;
    std::vector<std::string> rapor;
    // The plant's meter readings, when it has them: a page of their figures
    // when they compute.
    std::optional<SayacGirdisi> sayac;
    // The supply of the resonance check as saved in the plant's section
    // "rezonans"; nothing typed: the transformer's default u_k.
    RezonansMetinleri rezonans;
    CizimCizici cizim;          // may be empty: the diagram's place stays blank
    MalzemeListeleyici malzeme; // may be empty: no parts list
    MaliyetListeleyici maliyet; // may be empty: no costs
    // The load profile's pages, painted from a new page on; empty: none.
    std::function<void(PdfSayfasi &)> profilSayfalari;
    QDateTime zaman = QDateTime::currentDateTime();
};

// The relays whose diagram pages the PDF holds: those the run did not mark.
std::vector<int> IsaretsizRoleler(const THesapSonucu &sonuc);

// Writes the project as one A4 PDF with vector drawing and real text: title
// block, inputs, results, the 32 report lines, the meter readings' page,
// then a page per unmarked relay with its diagram and parts list, and last
// the resonance check of those relays (stages, advice, plot). Written
// atomically: on failure the old file at `cikti` is left as it was and
// `hata` says why (in Turkish).
bool ProjePdfYaz(const ProjePdfVerisi &veri, const QString &cikti, QString *hata = nullptr);

// A plant file read and computed as "Hesapla" would compute it.
struct HesaplanmisTesisDosyasi
{
    TesisDosyasi dosya;
    TesisCalismasi calisma;
};

// Reads `dosya` and computes it; none when it cannot be read or its run is
// not complete, with the reason in `hata` (Turkish, naming the file), as the
// documents written without windows report it.
std::optional<HesaplanmisTesisDosyasi> TesisDosyasiniHesapla(const QString &dosya, QString *hata);

// `dengevar --pdf CIKTI.pdf fabrika.dengevar`: reads the plant file, computes
// it as "Hesapla" would and writes its PDF, showing no window. Messages go to
// standard error. Returns the exit status: 0 written, 1 otherwise.
int PdfYaz(const QString &dosya, const QString &cikti, const CizimCizici &cizim = {},
           const MalzemeListeleyici &malzeme = {}, const MaliyetListeleyici &maliyet = {},
           const std::function<void(PdfSayfasi &)> &profilSayfalari = {});

} // namespace dengevar
