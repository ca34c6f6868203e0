#pragma once

#include "boyutlandirma.h"

#include <optional>
#include <string>
#include <vector>

namespace dengevar {

// One line of an order: a rating or power as the diagram writes it, and how many.
struct MalzemeKalemi
{
    std::string deger;
    int adet = 0;

    bool operator==(const MalzemeKalemi &) const = default;
};

// The fixed capacitor's branch: one of each.
struct SabitKolMalzemesi
{
    std::string kondansator; // kVAR, LblSabit's text
    std::string sigorta;
    std::string kontaktor;
    std::string kablo;

    bool operator==(const SabitKolMalzemesi &) const = default;
};

// A shunt reactor's branch: the reactor and the fuse, contactor and cable for
// its current, from the same table as a capacitor step; `adet` equal branches.
struct ReaktorKolMalzemesi
{
    std::string reaktor; // kVAr as a number text
    std::string sigorta;
    std::string kontaktor;
    std::string kablo;
    int adet = 1;

    bool operator==(const ReaktorKolMalzemesi &) const = default;
};

// What the panel builder orders for one relay's panel. The step lists hold
// each distinct text once: capacitors by ascending power, the others in the
// order of the steps (which rise in power), each with its count.
struct MalzemeListesi
{
    int role = 0; // the power-factor relay with this many steps
    std::vector<MalzemeKalemi> kondansatorler;
    std::vector<MalzemeKalemi> sigortalar;
    std::vector<MalzemeKalemi> kontaktorler;
    std::vector<MalzemeKalemi> kablolar;
    std::vector<MalzemeKalemi> kademeBaralari; // copper bars of the larger steps
    std::string anaSalter;                     // rating, e.g. "25"
    std::string anaKablo;
    std::optional<std::string> bara; // none when the table says no busbar is needed
    std::optional<SabitKolMalzemesi> sabitKol;
    std::vector<ReaktorKolMalzemesi> reaktorKollari; // the fixed reactor's, then the steps'
};

// The parts list of a relay's sizing (the diagram of a complete run).
MalzemeListesi MalzemeListesiCikar(const Boyutlandirma &boyutlandirma);

// The reactor branches of a fixed reactor of `sabitKvar` (none for 0) and
// `kademeSayisi` steps of `kademeKvar` each (none for 0 steps).
std::vector<ReaktorKolMalzemesi> ReaktorKollari(double sabitKvar, double kademeKvar,
                                                int kademeSayisi);

} // namespace dengevar
