// Start-up: the application, then the four windows in their order; the main
// window's closing ends the program.

#include "taboutbox.h"
#include "tform1.h"
#include "tform2.h"
#include "tfrmhesap.h"
#include "uygulama.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/dengevar.svg")));

    TForm1 Form1;
    TForm2 Form2(&Form1);
    TAboutBox AboutBox;
    TFrmHesap FrmHesap(&Form1);
    Form1.pencereleriBagla(&Form2, &AboutBox, &FrmHesap);
    Form1.show();
    return app.exec();
}
