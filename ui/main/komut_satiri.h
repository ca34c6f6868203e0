#pragma once

// The program's command line, read before any window exists, so that --help
// and --version work without a display.

#include <QString>
#include <QStringList>

#include <optional>

namespace dengevar {

// What the command line asks for. An option the program acts on gets a field
// here and an entry in the option table of KomutSatiriniOku.
struct KomutSatiri
{
    QString dosya;            // the plant file to open; empty without one
    QString pdf;              // --pdf: write the plant's PDF here, show no window
    QString teklif;           // --teklif: write the plant's offer (.xlsx) here, show no window
    std::optional<int> role;  // --role: the offer's relay (5, 7, 8 or 12)
    QString fiyatListesi;     // --fiyat-listesi: the offer's price list instead of the kept one
    std::optional<int> cikis; // set when the program ends after printing
    QString cikti;            // for standard output: help or version
    QString hata;             // for standard error: what is wrong, then the usage
};

// Reads the arguments; the first is the program's name. Qt's own options
// (-platform, -style, ...) are let through for QApplication.
KomutSatiri KomutSatiriniOku(const QStringList &argumanlar);

// The same for main: also prints cikti and hata.
KomutSatiri KomutSatiriniOku(int argc, char **argv);

} // namespace dengevar
