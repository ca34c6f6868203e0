#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QDialog;
class TAboutBox;
class TForm1;
class TForm2;
class TFrmHesap;

namespace dengevar {

class ProjeDosyasi;

// A tool window of "Araçlar", built the first time it is opened, so that
// start-up does not grow with the tools. Its section of the plant file is
// kept here as JSON until then: saving, the modified mark and the PDF read it
// from here, an opened file or "Yeni" sets it here (refusing a section the
// tool's reader refuses, as the window would), and the window gets it when
// it is built; from then on the window holds it.
//
// A tool window class W has
//   W(AnaPencereVerisi *ana, QWidget *parent = nullptr);
//   nlohmann::ordered_json bolum() const;   // its section now; null: none
//   bool bolumuYukle(const nlohmann::ordered_json &b);   // null: its start
//   Q_SIGNAL void girdiDegisti();           // an input was changed by the user
// Adding a tool (the load profile window TFrmProfil, section "profil"):
//   1. in pencereler.cpp, Pencereler(): one line that builds its entry,
//        FrmProfil = aracEkle<TFrmProfil>(
//            ProfilBolumuAdi, "FrmProfil",
//            normalBolum([](const Json &b) { return ProfilBolumunuOku(b).girdi; },
//                        ProfilBolumu));
//      with the Qt-free reader and writer of its section (normalBolum: the
//      section as the window would give it back, or refused), and a member
//      `std::unique_ptr<AracPenceresi> FrmProfil;` below, after FrmRezonans;
//   2. in the main window: its entry under "Araçlar" (tform1.ui), a click
//      handler like SayacHesabiClick that shows what the opener gives, and
//      the opener handed over in araclariBagla: `[p = FrmProfil.get()] { return p->ac(); }`.
class AracPenceresi
{
public:
    AracPenceresi();
    ~AracPenceresi();
    AracPenceresi(const AracPenceresi &) = delete;
    AracPenceresi &operator=(const AracPenceresi &) = delete;

    // The window, built on the first call and given the section kept so far.
    QDialog *ac();
    // The window; null until it is first opened.
    QDialog *pencere() const;

    struct Ic;

private:
    friend class Pencereler;
    std::unique_ptr<Ic> m_ic;
};

// The program's four windows, created in their order (Form1, Form2,
// AboutBox, FrmHesap), all hidden, with the main window linked to the three
// it opens; after them the plant file controller of the main window and the
// entries of the windows of "Araçlar", built when first opened. They live as
// long as this object; the caller shows Form1.
class Pencereler
{
public:
    Pencereler();
    ~Pencereler();
    Pencereler(const Pencereler &) = delete;
    Pencereler &operator=(const Pencereler &) = delete;

    // Opens the plant file named on the command line once the event loop
    // runs, so that a message about it shows over the main window.
    void dosyayiAc(const QString &yol);

    // Declared in creation order, so that they are destroyed the other way
    // round: the later windows hold the main window.
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TFrmHesap> FrmHesap;
    std::unique_ptr<ProjeDosyasi> Dosya;
    std::unique_ptr<AracPenceresi> FrmSayac;    // TFrmSayac, section "sayac"
    std::unique_ptr<AracPenceresi> FrmRezonans; // TFrmRezonans, section "rezonans"
    std::unique_ptr<AracPenceresi> FrmProfil;   // TFrmProfil, section "profil"
    std::unique_ptr<AracPenceresi> FrmFiyat;    // TFrmFiyat, the user's own: no section

private:
    // `kur` prepares a window just built, before it takes its section;
    // `disaVer` turns a kept section into the one saving writes.
    template <class Pencere, class Okuyucu>
    std::unique_ptr<AracPenceresi>
    aracEkle(const char *bolumAdi, const char *nesneAdi, Okuyucu normalBolum,
             std::function<void(Pencere &)> kur = {},
             std::function<nlohmann::ordered_json(const nlohmann::ordered_json &)> disaVer = {});
};

// `dengevar --pdf CIKTI fabrika.dengevar`: computes the plant file and writes
// its project PDF, diagrams and parts lists included, showing no window.
// Messages go to standard error; returns the exit status (0 written, 1 not).
// A plant file naming a load profile that cannot be read gets no PDF.
int PencereAcmadanPdfYaz(const QString &dosya, const QString &cikti);

// `dengevar --teklif CIKTI.xlsx [--role N] [--fiyat-listesi F] fabrika.dengevar`:
// computes the plant file and writes the offer as "Teklif Olarak Kaydet..."
// does: relay `role`, else the profile's bank's, else the smallest the run did
// not mark; the price list read from `fiyatListesi`, else the kept one. Messages
// go to standard error, notes of an incomplete offer too; returns the exit
// status (0 written, 1 not, the old file then left as it was).
int PencereAcmadanTeklifYaz(const QString &dosya, const QString &cikti, std::optional<int> role,
                            const QString &fiyatListesi);

} // namespace dengevar
