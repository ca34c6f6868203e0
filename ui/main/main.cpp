// Start-up: the application, then the four windows in their order; the main
// window's closing ends the program.

#include "komut_satiri.h"
#include "pencereler.h"
#include "tform1.h"
#include "uygulama.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // --help, --version and usage errors end here, before any window or display.
    const dengevar::KomutSatiri komutSatiri = dengevar::KomutSatiriniOku(argc, argv);
    if (komutSatiri.cikis)
        return *komutSatiri.cikis;
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    dengevar::Pencereler pencereler;
    pencereler.Form1->show();
    return QApplication::exec();
}
