#pragma once

#include <memory>

class TAboutBox;
class TForm1;
class TForm2;
class TFrmHesap;

namespace dengevar {

// The program's four windows, created in their order (Form1, Form2,
// AboutBox, FrmHesap), all hidden, with the main window linked to the three
// it opens. They live as long as this object; the caller shows Form1.
class Pencereler
{
public:
    Pencereler();
    ~Pencereler();
    Pencereler(const Pencereler &) = delete;
    Pencereler &operator=(const Pencereler &) = delete;

    // Declared in creation order, so that they are destroyed the other way
    // round: the later windows hold the main window.
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TFrmHesap> FrmHesap;
};

} // namespace dengevar
