// Start-up: the application, then the four windows in their order; the main
// window's closing ends the program.

#include "tform1.h"
#include "uygulama.h"

#include <QApplication>
#include <QDialog>

#if __has_include("tform2.h")
#include "tform2.h"
#else
using TForm2 = QDialog;
#endif
#if __has_include("taboutbox.h")
#include "taboutbox.h"
#else
using TAboutBox = QDialog;
#endif
#if __has_include("tfrmhesap.h")
#include "tfrmhesap.h"
#else
using TFrmHesap = QDialog;
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/dengevar.svg")));

    TForm1 Form1;
#if __has_include("tform2.h")
    TForm2 Form2(&Form1);
#else
    TForm2 Form2;
#endif
#if __has_include("taboutbox.h")
    TAboutBox AboutBox;
#else
    TAboutBox AboutBox;
#endif
#if __has_include("tfrmhesap.h")
    TFrmHesap FrmHesap(&Form1);
#else
    TFrmHesap FrmHesap;
#endif
    Form1.pencereleriBagla(&Form2, &AboutBox, &FrmHesap);
    Form1.show();
    return app.exec();
}
