// Start-up: the application, then the four windows in their order; the main
// window's closing ends the program.

#include "baslangic.h"

int main(int argc, char **argv)
{
    dengevar::Baslangic baslangic(argc, argv);
    baslangic.pencereleriAc();
    return QApplication::exec();
}
