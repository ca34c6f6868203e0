// Start-up: the application, then the four windows in their order; the main
// window's closing ends the program.

#include "baslangic.h"
#include "komut_satiri.h"

int main(int argc, char **argv)
{
    // --help, --version and usage errors end here, before any window or display.
    const dengevar::KomutSatiri komutSatiri = dengevar::KomutSatiriniOku(argc, argv);
    if (komutSatiri.cikis)
        return *komutSatiri.cikis;
    dengevar::Baslangic baslangic(argc, argv);
    baslangic.pencereleriAc();
    return QApplication::exec();
}
