#pragma once

#include "kayitlar.h"

#include <string>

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
    // Sets the four edit fields as if typed: their change handlers run, so the
    // run display resets.
    virtual void girdileriYaz(const std::string &kuruluGuc, const std::string &talepYuzdesi,
                              const std::string &cos1, const std::string &cos2) = 0;
};

} // namespace dengevar
