#pragma once

#include <QApplication>

#include <atomic>
#include <memory>
#include <optional>
#include <semaphore>
#include <thread>

class TAboutBox;
class TForm1;
class TForm2;
class TFrmHesap;

namespace dengevar {

// The program's start-up: the application, then its four windows in their
// order, Form1, Form2, AboutBox, FrmHesap. The main window is shown as soon
// as it exists; the three hidden ones follow right after its first paint,
// before the user can reach them, so that the window appears sooner.
class Baslangic
{
public:
    Baslangic(int &argc, char **argv);
    ~Baslangic();
    Baslangic(const Baslangic &) = delete;
    Baslangic &operator=(const Baslangic &) = delete;

    // Creates the main window and shows it.
    TForm1 &pencereleriAc();
    // True once all four windows exist.
    bool hazir() const { return frmHesap_ != nullptr; }

    TForm1 *Form1() const { return form1_.get(); }
    TForm2 *Form2() const { return form2_.get(); }
    TAboutBox *AboutBox() const { return aboutBox_.get(); }
    TFrmHesap *FrmHesap() const { return frmHesap_.get(); }

private:
    void gizlileriYarat();
    void yardimciyiBitir();
    void yardimciBitinceBitir();

    std::binary_semaphore yaziTipleriHazir_{0};
    std::atomic<bool> yardimciIsiniBitirdi_{false};
    std::thread yardimci_;
    bool yardimciBitti_ = false;
    // Declared before the windows, so that they are destroyed first.
    std::optional<QApplication> app_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TAboutBox> aboutBox_;
    std::unique_ptr<TFrmHesap> frmHesap_;
};

} // namespace dengevar
