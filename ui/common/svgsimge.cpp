/*
 * Supplies icons through an engine that renders an SVG file at each size requested and keeps the
 * results. QIcon calls paint() or pixmap(); paint() goes through pixmap(), so both share one
 * cache. The renderer is created by cizici() at the first request that needs it, and a file that
 * does not parse yields null pixmaps.
 */
#include "svgsimge.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace dengevar {

namespace {

class SvgSimgeMotoru : public QIconEngine
{
public:
    explicit SvgSimgeMotoru(const QString &dosya) : dosya_(dosya) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // On a screen with ratio 1.5, a 24×24 rectangle asks for a 36×36 pixmap, which then fills
        // the same 24×24 logical units without blur.
        const qreal oran = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap resim = pixmap(rect.size() * oran, mode, state);
        resim.setDevicePixelRatio(oran);
        painter->drawPixmap(rect, resim);
    }

    // size is in device pixels: QIcon passes the logical size times the ratio.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty() || !cizici())
            return {};
        // The state is left out of the key because it does not change the picture; size and mode
        // do.
        const QString anahtar =
            QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(int(mode));
        if (const auto bulunan = onbellek_.constFind(anahtar); bulunan != onbellek_.cend())
            return *bulunan;

        QImage goruntu(size, QImage::Format_ARGB32_Premultiplied);
        goruntu.fill(Qt::transparent);
        // Keep the drawing's proportions, centred in the square asked for.
        QSizeF boy = cizici_->defaultSize();
        // A 48×24 drawing in a 32×32 request becomes 32×16, placed 8 pixels down.
        boy.scale(size, Qt::KeepAspectRatio);
        const QRectF hedef(
            QPointF((size.width() - boy.width()) / 2, (size.height() - boy.height()) / 2), boy);
        QPainter p(&goruntu);
        cizici_->render(&p, hedef);
        p.end();

        QPixmap resim = QPixmap::fromImage(goruntu);
        if (mode != QIcon::Normal && qApp) {
            QStyleOption secenek;
            secenek.palette = QApplication::palette();
            resim = QApplication::style()->generatedIconPixmap(mode, resim, &secenek);
        }
        onbellek_.insert(anahtar, resim);
        return resim;
    }

    QIconEngine *clone() const override { return new SvgSimgeMotoru(dosya_); }
    QString key() const override { return QStringLiteral("dengevar-svg"); }
    bool isNull() override { return !cizici(); }

private:
    // Parsed on first use: a window built but never shown costs nothing.
    QSvgRenderer *cizici()
    {
        if (!denendi_) {
            // Set before parsing, so an invalid file is tried once and not on every paint.
            denendi_ = true;
            auto c = std::make_unique<QSvgRenderer>(dosya_);
            if (c->isValid())
                cizici_ = std::move(c);
        }
        return cizici_.get();
    }

    QString dosya_;
    bool denendi_ = false;
    std::unique_ptr<QSvgRenderer> cizici_;
    QHash<QString, QPixmap> onbellek_;
};

} // namespace

QIcon SvgSimgesi(const QString &dosya)
{
    // QIcon takes ownership of the engine.
    return QIcon(new SvgSimgeMotoru(dosya));
}

} // namespace dengevar
