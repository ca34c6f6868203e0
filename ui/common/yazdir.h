#pragma once

#include <QString>

class QPainter;
class QPrinter;
class QRect;
class QRectF;
class QWidget;

namespace dengevar {

// How a window's image is laid on the page.
enum class BaskiOlcegi {
    // physical screen size: 96 pixels per inch mapped to the device; reduced,
    // proportions kept, only where that image would not fit the page
    Orantili,
    SayfayaSigdir, // enlarged or reduced, proportions kept, to fill the page
};

// The program's current printer: the system's default one, or the one last
// chosen in a print dialog. The diagram and report windows share it, as their
// settings (orientation, job title) carry over from one print to the next.
QPrinter &ProgramYazicisi();

// Empty when `yazici` can print; otherwise the platform's error text
// ("There is no default printer currently selected").
QString YaziciHatasi(const QPrinter &yazici);

// Paints `pencere` and its visible children onto `p`, whose device has
// `cozunurluk` dots per inch, inside `sayfa` (device coordinates), from the
// top-left corner. Vector painting: the same routine serves screen images,
// PDF files and printers.
void PencereResminiCiz(QWidget *pencere, QPainter &p, const QRect &sayfa, int cozunurluk,
                       BaskiOlcegi olcek);

// Paints the part `kaynak` (widget coordinates) of `pencere` and its visible
// children into `hedef` (painter coordinates), stretched to it: callers keep
// the proportions. Vector painting, for screen images, PDF files and printers.
void ResmiYerlestir(QWidget *pencere, const QRect &kaynak, QPainter &p, const QRectF &hedef);

// Prints `pencere`'s image on one page of `yazici`. Throws dengevar::Error
// with the platform's wording when there is no usable printer or the job
// cannot be started.
void PencereyiYazdir(QWidget *pencere, QPrinter &yazici, BaskiOlcegi olcek);

// Prints `pencere` with `gizli` (a chooser, a tool bar) left out of the page.
// `gizli` comes back whatever happens; an error is shown in the standard
// error box over `pencere`'s window.
void GizleyerekYazdir(QWidget *pencere, QWidget *gizli, QPrinter &yazici, BaskiOlcegi olcek);

} // namespace dengevar
