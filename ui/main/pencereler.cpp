#include "pencereler.h"

#include "svgsimge.h"
#include "taboutbox.h"
#include "tform1.h"
#include "tform2.h"
#include "tfrmhesap.h"

#include <QApplication>

namespace dengevar {

Pencereler::Pencereler()
{
    // Every window of the program carries the program's icon.
    QApplication::setWindowIcon(SvgSimgesi(QStringLiteral(":/main/dengevar.svg")));
    Form1 = std::make_unique<TForm1>();
    Form2 = std::make_unique<TForm2>(Form1.get());
    AboutBox = std::make_unique<TAboutBox>();
    FrmHesap = std::make_unique<TFrmHesap>(Form1.get());
    Form1->pencereleriBagla(Form2.get(), AboutBox.get(), FrmHesap.get());
}

Pencereler::~Pencereler() = default;

} // namespace dengevar
