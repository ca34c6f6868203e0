// Start-up: the application, then the four windows in their order; the main
// window's closing ends the program.

#include "pencereler.h"
#include "tform1.h"
#include "uygulama.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    dengevar::Pencereler pencereler;
    pencereler.Form1->show();
    return QApplication::exec();
}
