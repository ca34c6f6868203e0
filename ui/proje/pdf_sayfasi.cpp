/*
 * Lays out text, tables and drawings from top to bottom over the pages of a PDF. The cursor m_y is
 * shared by all of it: a piece checks its height with sigmazsa(), which may start a page, then
 * draws at m_y and moves it down. With m_olcum set the same calls move the cursor without drawing,
 * which lets olc() find a block's height and bolum() keep the block on one page. Font sizes, gaps,
 * indents and column positions are in points, while heights and m_y are in the writer's own units.
 */
#include "pdf_sayfasi.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

namespace dengevar {

// The painter must already be active on the writer, because the page area is taken from its
// viewport. Both are held by reference and must outlive this object.
PdfSayfasi::PdfSayfasi(QPdfWriter &yazici, QPainter &p) : m_yazici(yazici), m_p(p)
{
    m_alan = QRectF(p.viewport());
    m_y = m_alan.top();
}

qreal PdfSayfasi::nokta(qreal pt) const
{
    // A point is 1/72 inch: at 1200 dots per inch, 12 pt become 200 units.
    return pt * m_yazici.resolution() / 72.0;
}

qreal PdfSayfasi::kalan() const
{
    return m_alan.bottom() - m_y;
}

qreal PdfSayfasi::metinGenisligi(const QString &metin, qreal punto, bool kalin) const
{
    QFont f = m_p.font();
    f.setPointSizeF(punto);
    f.setBold(kalin);
    // Divided by the units in one point, so the width can be used directly for column positions,
    // which are in points too.
    return QFontMetricsF(f, &m_yazici).horizontalAdvance(metin) / nokta(1);
}

void PdfSayfasi::yeniSayfa()
{
    // A page once added cannot be taken back, so measuring must not add one.
    if (!m_olcum)
        m_yazici.newPage();
    m_y = m_alan.top();
}

// A new page when `yukseklik` does not fit below the current line; never on
// a fresh page, where it cannot fit any better. While measuring there are no
// pages: everything runs on.
bool PdfSayfasi::sigmazsa(qreal yukseklik)
{
    // An exact fit stays: with 100 units left, a height of 100 is placed here and 101 goes to a
    // new page. The result tells tablo() when to repeat its header.
    if (m_olcum || m_y + yukseklik <= m_alan.bottom() || m_y <= m_alan.top())
        return false;
    yeniSayfa();
    return true;
}

void PdfSayfasi::bosluk(qreal pt)
{
    m_y += nokta(pt);
}

void PdfSayfasi::yazi(const QString &metin, qreal punto, bool kalin, qreal girinti)
{
    QFont f = m_p.font();
    f.setPointSizeF(punto);
    f.setBold(kalin);
    m_p.setFont(f);
    const QRectF kutu(m_alan.left() + nokta(girinti), m_y, m_alan.width() - nokta(girinti),
                      m_alan.height());
    const int bayrak = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    // An empty line keeps its height, as in the report window.
    const QString olculen = metin.isEmpty() ? QStringLiteral(" ") : metin;
    const QRectF olcu = m_p.boundingRect(kutu, bayrak, olculen);
    sigmazsa(olcu.height());
    // The rectangle is built again from m_y, since sigmazsa() may have moved the cursor to a new
    // page after kutu was made.
    if (!m_olcum)
        m_p.drawText(QRectF(kutu.left(), m_y, kutu.width(), olcu.height()), bayrak, metin);
    m_y += olcu.height();
}

void PdfSayfasi::alanYaz(const QString &ad, const QString &deger, qreal punto)
{
    yazi(ad + QStringLiteral(": ") + deger, punto, false, 0);
}

void PdfSayfasi::baslik(const QString &metin)
{
    bosluk(8);
    yazi(metin, 13, true);
    bosluk(3);
}

qreal PdfSayfasi::satirYuksekligi(qreal punto, bool kalin) const
{
    QFont f = m_p.font();
    f.setPointSizeF(punto);
    f.setBold(kalin);
    return QFontMetricsF(f, &m_yazici).height();
}

// Makes no page check itself; tablo() does so before each row. Cells beyond the given columns are
// not drawn.
void PdfSayfasi::satirYaz(const PdfTabloSatiri &satir, const std::vector<qreal> &sutunlar,
                          qreal punto, bool kalin, const std::vector<bool> &sagaYasli)
{
    QFont f = m_p.font();
    f.setPointSizeF(punto);
    f.setBold(kalin);
    m_p.setFont(f);
    const qreal yukseklik = satirYuksekligi(punto, kalin);
    if (!m_olcum) {
        m_p.save();
        const QStringList &hucreler = satir.hucreler;
        for (qsizetype i = 0; i < hucreler.size() && i < qsizetype(sutunlar.size()); ++i) {
            const std::size_t c = std::size_t(i);
            const qreal sol = m_alan.left() + nokta(sutunlar[c]);
            // A right-aligned cell ends a little before the next column.
            const bool sag = !kalin && c < sagaYasli.size() && sagaYasli[c];
            // With columns at 0 and 100 pt, a right-aligned first cell ends at 96 pt; the last
            // column runs to the page edge.
            const qreal son = c + 1 < sutunlar.size()
                                  ? m_alan.left() + nokta(sutunlar[c + 1]) - (sag ? nokta(4) : 0)
                                  : m_alan.right();
            const QColor renk = c < satir.hucreRenkleri.size() && satir.hucreRenkleri[c].isValid()
                                    ? satir.hucreRenkleri[c]
                                    : satir.renk;
            m_p.setPen(renk);
            m_p.drawText(QRectF(sol, m_y, son - sol, yukseklik),
                         (sag ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, hucreler.at(i));
        }
        m_p.restore();
    }
    m_y += yukseklik;
}

void PdfSayfasi::tablo(const QStringList &baslik, const std::vector<PdfTabloSatiri> &satirlar,
                       const std::vector<qreal> &sutunlar, qreal punto,
                       const std::vector<bool> &sagaYasli)
{
    const qreal baslikYuksekligi = satirYuksekligi(punto, true);
    const qreal satirYuksekligi_ = satirYuksekligi(punto, false);
    const PdfTabloSatiri bas{baslik, Qt::black};
    // The header row with at least its first row.
    sigmazsa(baslikYuksekligi + (satirlar.empty() ? 0 : satirYuksekligi_));
    satirYaz(bas, sutunlar, punto, true, sagaYasli);
    for (const PdfTabloSatiri &satir : satirlar) {
        // True only after a page change, so the header is repeated on top of each further page.
        if (sigmazsa(satirYuksekligi_))
            satirYaz(bas, sutunlar, punto, true, sagaYasli);
        satirYaz(satir, sutunlar, punto, false, sagaYasli);
    }
}

QRectF PdfSayfasi::yerAyir(qreal yukseklik)
{
    sigmazsa(yukseklik);
    const QRectF r(m_alan.left(), m_y, m_alan.width(), yukseklik);
    m_y += yukseklik;
    return r;
}

void PdfSayfasi::resim(qreal yukseklik, const std::function<void(QPainter &, const QRectF &)> &ciz)
{
    const QRectF r = yerAyir(yukseklik);
    if (!m_olcum && ciz) {
        m_p.save();
        ciz(m_p, r);
        m_p.restore();
    }
}

// Only makes sure of the room; unlike yerAyir() it leaves the cursor where the content is to
// begin.
void PdfSayfasi::bolum(qreal yukseklik)
{
    sigmazsa(yukseklik);
}

qreal PdfSayfasi::olc(const std::function<void()> &icerik)
{
    // The earlier state is kept, not just cleared, so that a measurement inside another leaves the
    // outer one measuring. The font is put back because text calls set it even without drawing.
    const bool olcumdu = m_olcum;
    const qreal y = m_y;
    const QFont yazi = m_p.font();
    m_olcum = true;
    icerik();
    const qreal yukseklik = m_y - y;
    m_olcum = olcumdu;
    m_y = y;
    m_p.setFont(yazi);
    return yukseklik;
}

void PdfSayfasi::bolum(const std::function<void()> &icerik)
{
    // The content runs twice, first measured and then drawn, so it must give the same result both
    // times. A block taller than a page starts on a fresh one and breaks by its own checks.
    if (!m_olcum)
        bolum(olc(icerik));
    icerik();
}

} // namespace dengevar
