#include "baslangic.h"

#include "svgsimge.h"
#include "taboutbox.h"
#include "tform1.h"
#include "tform2.h"
#include "tfrmhesap.h"
#include "uygulama.h"

#include <QEvent>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <functional>
#include <system_error>

namespace dengevar {

namespace {

// Calls its function once, on the next turn of the event loop after the
// watched window's first paint, when that paint has reached the screen.
class IlkBoyamaGozcusu : public QObject
{
public:
    IlkBoyamaGozcusu(QWidget *pencere, std::function<void()> is)
        : QObject(pencere), is_(std::move(is))
    {
        pencere->installEventFilter(this);
    }

    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Paint) {
            nesne->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                is_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> is_;
};

} // namespace

Baslangic::Baslangic(int &argc, char **argv)
{
    // Reading the system's font configuration is the longest single step
    // before the first paint; it runs beside Qt's own start-up. The library
    // is thread-safe and Qt's later call then finds it done.
    try {
        yaziTipleri_ = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread: Qt reads the configuration itself when it needs it.
    }
    try {
        app_.emplace(argc, argv);
    } catch (...) {
        if (yaziTipleri_.joinable())
            yaziTipleri_.join();
        throw;
    }
    if (yaziTipleri_.joinable())
        yaziTipleri_.join();
    UygulamayiHazirla(*app_);
    QApplication::setWindowIcon(SvgSimgesi(QStringLiteral(":/main/dengevar.svg")));
}

Baslangic::~Baslangic() = default;

TForm1 &Baslangic::pencereleriAc()
{
    if (!form1_) {
        form1_ = std::make_unique<TForm1>();
        new IlkBoyamaGozcusu(form1_.get(), [this] { gizlileriYarat(); });
    }
    form1_->show();
    return *form1_;
}

void Baslangic::gizlileriYarat()
{
    if (hazir())
        return;
    form2_ = std::make_unique<TForm2>(form1_.get());
    aboutBox_ = std::make_unique<TAboutBox>();
    frmHesap_ = std::make_unique<TFrmHesap>(form1_.get());
    form1_->pencereleriBagla(form2_.get(), aboutBox_.get(), frmHesap_.get());
}

} // namespace dengevar
