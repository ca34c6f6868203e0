#pragma once

// The author's part of the about box. The maintainers fill these in; an empty
// text leaves its label empty, an empty picture leaves the photograph's area blank.
struct TYazarBilgileri
{
    const char *Haklar = "";       // the year and the holder of the rights
    const char *Aciklama = "";     // a note on the program, its author, where to send suggestions
    const char *IsEpostasi = "";   // work e-mail address and company
    const char *OzelEpostasi = ""; // private e-mail address
    const char *Ad = "";
    const char *Meslek = "";
    const char *IsYeri = "";
    const char *Bolum = "";
    const char *IsTelefonu = "";
    const char *EvTelefonu = "";
    const char *CepTelefonu = "";
    const char *Fotograf = ""; // a picture file or a Qt resource path (":/...")
};

inline constexpr TYazarBilgileri YazarBilgileri{};
