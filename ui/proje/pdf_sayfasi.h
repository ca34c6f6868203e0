#pragma once

// Page layout of the project PDF, for every part that adds pages to it.
//
//   PdfSayfasi s(yazici, p);               // yazici: QPdfWriter, p: QPainter on it
//   s.bolum([&] {                          // a section: on one page when it fits
//       s.baslik("Malzeme Listesi");
//       s.tablo({"Adet", "Malzeme"}, satirlar, {0, 40});
//       s.yazi("Öneri: ...", 10, true);
//       s.resim(s.nokta(170), [&](QPainter &p, const QRectF &alan) { ... });
//   });
//
// Text runs from the top of the page down. A section (heading, its table,
// its advice, its plot) starts on a new page when it does not fit on the
// rest of the current one; one longer than a page starts on a new page and
// runs on. A table that runs past a page bottom repeats its header row on
// the next page, and its header never stands alone at a page bottom. Sizes
// are in points unless said otherwise; positions and heights that come back
// are device dots.

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;
class QPdfWriter;

namespace dengevar {

// One row of a table: its cells, in the columns' order, and their colour;
// `hucreRenkleri`, when given, colours single cells (an invalid colour: the
// row's).
struct PdfTabloSatiri
{
    QStringList hucreler;
    QColor renk = Qt::black;
    std::vector<QColor> hucreRenkleri = {};
};

class PdfSayfasi
{
public:
    // `p` is active on `yazici`; the page is the painter's viewport.
    PdfSayfasi(QPdfWriter &yazici, QPainter &p);

    // Points to device dots.
    qreal nokta(qreal pt) const;
    // The writable area of a page, device dots.
    const QRectF &alan() const { return m_alan; }
    // The current line's top, device dots.
    qreal y() const { return m_y; }
    // What is left of the current page below the current line, device dots.
    qreal kalan() const;
    // The width of `metin` on one line, points: for sizing table columns.
    qreal metinGenisligi(const QString &metin, qreal punto, bool kalin = false) const;
    // True while a section is measured rather than drawn (see bolum).
    bool olcuyor() const { return m_olcum; }

    void yeniSayfa();
    void bosluk(qreal pt);

    // A block of text, word-wrapped across the width, `girinti` points in.
    void yazi(const QString &metin, qreal punto, bool kalin = false, qreal girinti = 0);
    // "ad: değer" on one line.
    void alanYaz(const QString &ad, const QString &deger, qreal punto = 10);
    // A section heading: a gap, the title in bold, a smaller gap.
    void baslik(const QString &metin);

    // A table: the header row in bold, then the rows; each text at its
    // column's left edge (`sutunlar`, points from the margin), or at its
    // right edge where `sagaYasli` says so (numbers; the header stays left).
    // The last column runs to the margin unless `sutunlar` holds one more
    // position, its right edge.
    // Past a page bottom the table goes on on the next page under its header
    // row again.
    void tablo(const QStringList &baslik, const std::vector<PdfTabloSatiri> &satirlar,
               const std::vector<qreal> &sutunlar, qreal punto = 9,
               const std::vector<bool> &sagaYasli = {});

    // A drawing of `yukseklik` device dots across the width, on a new page
    // when it does not fit: `ciz` paints into the rectangle given (not while
    // measuring).
    void resim(qreal yukseklik, const std::function<void(QPainter &, const QRectF &)> &ciz);
    // The same room without a drawing: the rectangle, for the caller to fill.
    QRectF yerAyir(qreal yukseklik);

    // Starts a new page unless `yukseklik` device dots fit on the rest of
    // this one: for a section whose height the caller knows.
    void bolum(qreal yukseklik);
    // A section laid out by `icerik` with the calls above: measured first,
    // then drawn, starting on a new page when it does not fit on the rest of
    // this one. `icerik` runs twice and draws only through this object.
    void bolum(const std::function<void()> &icerik);
    // The height `icerik` takes, device dots, drawing nothing.
    qreal olc(const std::function<void()> &icerik);

private:
    bool sigmazsa(qreal yukseklik);
    void satirYaz(const PdfTabloSatiri &satir, const std::vector<qreal> &sutunlar, qreal punto,
                  bool kalin, const std::vector<bool> &sagaYasli);
    qreal satirYuksekligi(qreal punto, bool kalin) const;

    QPdfWriter &m_yazici;
    QPainter &m_p;
    QRectF m_alan;
    qreal m_y = 0;
    bool m_olcum = false;
};

} // namespace dengevar
