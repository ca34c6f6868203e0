// Start-up: the application, then the four windows in their order; the main
// window's closing ends the program. With --pdf, the plant's PDF instead,
// without a window.

#include "komut_satiri.h"
#include "pencereler.h"
#include "proje_dosyasi.h"
#include "tform1.h"
#include "uygulama.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    // --help, --version and usage errors end here, before any window or display.
    const dengevar::KomutSatiri komutSatiri = dengevar::KomutSatiriniOku(argc, argv);
    if (komutSatiri.cikis)
        return *komutSatiri.cikis;
    const auto calismaKlasoru = dengevar::CalismaKlasoruHazirla();
    // The PDF shows nothing, so it needs no display: scripts run it on servers,
    // and read its standard error for its own messages only.
    if (!komutSatiri.pdf.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        dengevar::PlatformMesajlariniSustur();
    }
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.dengevar.Dengevar"));
    dengevar::QtCevirileriniYukle();
    if (!komutSatiri.pdf.isEmpty())
        return dengevar::PencereAcmadanPdfYaz(komutSatiri.dosya, komutSatiri.pdf);
    dengevar::Pencereler pencereler;
    pencereler.Form1->show();
    if (!komutSatiri.dosya.isEmpty())
        pencereler.dosyayiAc(komutSatiri.dosya);
    return QApplication::exec();
}
