#pragma once

#include <QString>

#include <memory>

class TAboutBox;
class TForm1;
class TForm2;
class TFrmHesap;
class TFrmFiyat;
class TFrmRezonans;
class TFrmSayac;

namespace dengevar {

class ProjeDosyasi;

// The program's four windows, created in their order (Form1, Form2,
// AboutBox, FrmHesap), all hidden, with the main window linked to the three
// it opens; after them the plant file controller of the main window and the
// windows of "Araçlar". They live as long as this object; the caller
// shows Form1.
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
    std::unique_ptr<TFrmSayac> FrmSayac;
    std::unique_ptr<TFrmRezonans> FrmRezonans;
    std::unique_ptr<TFrmFiyat> FrmFiyat;
};

// `dengevar --pdf CIKTI fabrika.dengevar`: computes the plant file and writes
// its project PDF, diagrams and parts lists included, showing no window.
// Messages go to standard error; returns the exit status (0 written, 1 not).
int PencereAcmadanPdfYaz(const QString &dosya, const QString &cikti);

} // namespace dengevar
