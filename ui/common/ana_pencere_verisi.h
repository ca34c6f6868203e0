#pragma once

#include "kayitlar.h"

namespace dengevar {

// What the main window offers the windows it opens: the plant as typed, the
// results of the last run as its labels show them, and a way to write inputs
// as if the user had typed them. Windows hold this, never the main window's
// controls.
class AnaPencereVerisi
{
public:
    virtual ~AnaPencereVerisi() = default;

    // The six inputs and the transformer state, as the controls hold them now.
    virtual TTesisBilgileri tesisBilgileri() const = 0;
    // The result texts, as the labels show them now.
    virtual THesapSonucu hesapSonucu() const = 0;
    // True while the shown results belong to a complete run of the shown
    // inputs (the diagram and report entries are enabled).
    virtual bool hesapTamam() const = 0;
    // Sets every input as a user would: the transformer choice and rating
    // through their handlers (so the fixed capacitor follows), then the four
    // edit fields as if typed. The run display resets; no run starts.
    virtual void tesisiYaz(const TTesisBilgileri &tesis) = 0;
};

} // namespace dengevar
