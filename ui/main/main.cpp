// Start-up: the application, then the four windows in their order; the main
// window's closing ends the program. With --pdf or --teklif, the plant's PDF
// or offer instead, without a window.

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
    // The PDF and the offer show nothing, so they need no display: scripts run it on servers,
    // and read its standard error for its own messages only.
    const bool pencereAcmadan = !komutSatiri.pdf.isEmpty() || !komutSatiri.teklif.isEmpty();
    if (pencereAcmadan) {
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
    if (!komutSatiri.teklif.isEmpty())
        return dengevar::PencereAcmadanTeklifYaz(komutSatiri.dosya, komutSatiri.teklif,
                                                 komutSatiri.role, komutSatiri.fiyatListesi);
    dengevar::Pencereler pencereler;
    pencereler.Form1->show();
    if (!komutSatiri.dosya.isEmpty())
        pencereler.dosyayiAc(komutSatiri.dosya);
    return QApplication::exec();
}
