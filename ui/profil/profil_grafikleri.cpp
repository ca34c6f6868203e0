#include "profil_grafikleri.h"

#include "grafik_araclari.h"
#include "profil_isi.h"
#include "profil_metinleri.h"
#include "uygulama.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace dengevar::profil {

namespace {

// Present intervals only: a missing one is no point (the line bridges it; the
// summary lists the gaps).
bool var(const Seri &seri, std::size_t i)
{
    return seri.durum[i] != AralikDurumu::Eksik && seri.uzunlukDk[i] > 0;
}

double saat(const Seri &seri, std::size_t i)
{
    return seri.uzunlukDk[i] / 60.0;
}

// The axis position of a point in time: Qt's local time of the meter's clock,
// converted once per day (Türkiye keeps no daylight saving within a day).
class EksenZamani
{
public:
    double operator()(Dakika t)
    {
        const GunVeDakika g = GunuVeDakikasi(t);
        if (g.gun != m_gun) {
            m_gun = g.gun;
            m_gunMs = double(YerelZaman(g.gun * 1440).toMSecsSinceEpoch());
        }
        return m_gunMs + double(g.dakika) * 60000.0;
    }

private:
    Dakika m_gun = std::numeric_limits<Dakika>::min();
    double m_gunMs = 0;
};

QLineSeries *cizgi(const QString &ad, const QColor &renk)
{
    auto *s = new QLineSeries;
    s->setName(ad);
    QPen kalem(renk);
    kalem.setWidthF(1);
    s->setPen(kalem);
    return s;
}

// A year of intervals is tens of thousands of points: drawn as they are, each
// relayout of the chart takes a noticeable time. Each line keeps its points
// and shows, for the span in view, the least and the largest of every bucket
// of a few points, so a peak is never lost; zooming in shows more of them.
class SeyrekCizgiler : public QObject
{
public:
    SeyrekCizgiler(QChart *grafik, std::vector<std::pair<QLineSeries *, QList<QPointF>>> cizgiler)
        : QObject(grafik), m_cizgiler(std::move(cizgiler))
    {
    }

    void goster(double xMin, double xMax)
    {
        for (auto &[seri, noktalar] : m_cizgiler) {
            const auto kucuk = [](const QPointF &p, double x) { return p.x() < x; };
            auto bas = std::lower_bound(noktalar.cbegin(), noktalar.cend(), xMin, kucuk);
            auto son = std::lower_bound(bas, noktalar.cend(), xMax, kucuk);
            // One point either side, so the line runs to the edges of the view.
            if (bas != noktalar.cbegin())
                --bas;
            if (son != noktalar.cend())
                ++son;
            const qsizetype n = son - bas;
            if (n == 0)
                continue; // a span off the data: keep what is shown
            if (n <= EnCokNokta) {
                seri->replace(QList<QPointF>(bas, son));
                continue;
            }
            const qsizetype kova = (n + EnCokNokta / 2 - 1) / (EnCokNokta / 2);
            QList<QPointF> secilen;
            secilen.reserve(EnCokNokta + 2);
            for (auto k = bas; k < son; k += std::min<qsizetype>(kova, son - k)) {
                const auto kSon = k + std::min<qsizetype>(kova, son - k);
                const auto [enAz, enCok] = std::minmax_element(
                    k, kSon, [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
                secilen << (enAz->x() <= enCok->x() ? *enAz : *enCok)
                        << (enAz->x() <= enCok->x() ? *enCok : *enAz);
            }
            seri->replace(secilen);
        }
    }

    // The span of all points, none while there are none.
    std::optional<std::pair<double, double>> xAraligi() const
    {
        if (m_cizgiler.empty() || m_cizgiler.front().second.isEmpty())
            return std::nullopt;
        return std::pair(m_cizgiler.front().second.front().x(),
                         m_cizgiler.front().second.back().x());
    }

    void hepsi()
    {
        if (const auto r = xAraligi())
            goster(r->first, r->second + 1);
    }

private:
    static constexpr qsizetype EnCokNokta = 4000;
    std::vector<std::pair<QLineSeries *, QList<QPointF>>> m_cizgiler;
};

// Numbers on the axes as Turkish writes them: decimal comma.
QChart *yeniGrafik()
{
    auto *grafik = new QChart;
    grafik->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    grafik->setLocalizeNumbers(true);
    return grafik;
}

// Hours when a day or less is in view, dates with hours while ticks fall
// within a day, dates alone otherwise: no two ticks read the same.
void zamanBicimi(QDateTimeAxis *x, const QDateTime &bas, const QDateTime &son)
{
    const qint64 aralikMs = bas.msecsTo(son) / std::max(1, x->tickCount() - 1);
    const qint64 gunMs = 24LL * 3600 * 1000;
    const QString bicim = bas.msecsTo(son) <= gunMs ? QStringLiteral("HH:mm")
                          : aralikMs < gunMs         ? QStringLiteral("dd.MM HH:mm")
                                                     : QStringLiteral("dd.MM.yyyy");
    if (x->format() != bicim)
        x->setFormat(bicim);
}

// Round steps (1, 2 or 5 × 10ⁿ) from zero, labelled with a decimal comma,
// as many as the plot's height holds with a line of room between labels: a
// short plot shows fewer values rather than values cut to "...". Kept so as
// the plot is resized, always from the range the data asked for.
void degerEkseni(QChart *grafik, QValueAxis *y)
{
    const double enAz = y->min();
    const double enCok = y->max();
    // The steps change the labels' width and so the plot area again: only a
    // change of their number is acted on, never from within itself.
    auto sonBolum = std::make_shared<double>(0);
    const auto ayarla = [grafik, y, enAz, enCok, sonBolum] {
        const double aralik = enCok - enAz;
        if (!(aralik > 0))
            return;
        // Qt Charts gives each label the axis' height over the tick count,
        // less its padding above and below.
        const qreal satir = QFontMetricsF(y->labelsFont()).height() + 12;
        const qreal yukseklik = grafik->plotArea().height();
        const double bolum =
            yukseklik > 0 ? std::clamp(std::floor(yukseklik / satir) - 2, 1.0, 6.0) : 6.0;
        if (bolum == *sonBolum)
            return;
        *sonBolum = bolum;
        const double kaba = aralik / bolum;
        const double on = std::pow(10.0, std::floor(std::log10(kaba)));
        double adim = on;
        for (double k : {1.0, 2.0, 5.0, 10.0})
            if (k * on >= kaba) {
                adim = k * on;
                break;
            }
        y->setRange(std::floor(enAz / adim) * adim, std::ceil(enCok / adim) * adim);
        y->setTickType(QValueAxis::TicksDynamic);
        y->setTickAnchor(0);
        y->setTickInterval(adim);
        const int ondalik = std::max(0, int(-std::floor(std::log10(adim) + 1e-9)));
        y->setLabelFormat(QStringLiteral("%.%1f").arg(ondalik));
    };
    ayarla();
    QObject::connect(grafik, &QChart::plotAreaChanged, y, ayarla);
}

// `x` below, a value axis titled `birim` at the left, every series of the chart on both.
QValueAxis *eksenleriKoy(QChart *grafik, QAbstractAxis *x, const QString &birim)
{
    auto *y = new QValueAxis;
    y->setTitleText(birim);
    grafik->addAxis(x, Qt::AlignBottom);
    grafik->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries *s : grafik->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    return y;
}

void zamanEkseni(QChart *grafik, const QString &birim,
                 std::vector<std::pair<QLineSeries *, QList<QPointF>>> cizgiler)
{
    // The value axis over all points from zero: Qt Charts takes an axis's
    // range from the series only as they are when added, here still empty.
    double enAz = 0;
    double enCok = 0;
    for (const auto &[seri, noktalar] : cizgiler)
        for (const QPointF &n : noktalar) {
            enAz = std::min(enAz, n.y());
            enCok = std::max(enCok, n.y());
        }
    const double pay = enCok > enAz ? (enCok - enAz) * 0.05 : 1;
    auto *seyrek = new SeyrekCizgiler(grafik, std::move(cizgiler));
    seyrek->hepsi();
    auto *x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("dd.MM.yyyy"));
    x->setTickCount(6);
    QValueAxis *y = eksenleriKoy(grafik, x, birim);
    y->setRange(enAz < 0 ? enAz - pay : 0, enCok + pay);
    // Only now: attaching the axes passes through ranges that are not the view's.
    if (const auto r = seyrek->xAraligi()) {
        x->setRange(QDateTime::fromMSecsSinceEpoch(qint64(r->first)),
                    QDateTime::fromMSecsSinceEpoch(qint64(r->second)));
    }
    QObject::connect(x, &QDateTimeAxis::rangeChanged, seyrek,
                     [seyrek, x](const QDateTime &bas, const QDateTime &son) {
                         seyrek->goster(double(bas.toMSecsSinceEpoch()),
                                        double(son.toMSecsSinceEpoch()));
                         zamanBicimi(x, bas, son);
                     });
    zamanBicimi(x, x->min(), x->max());
    degerEkseni(grafik, y);
}

QValueAxis *kategoriEksenleri(QChart *grafik, const QStringList &kategoriler, const QString &birim)
{
    auto *x = new QBarCategoryAxis;
    x->append(kategoriler);
    // Qt Charts would cut a label to "..." once it is wider than its
    // category less a padding either side, though the category itself has
    // room for it: the short labels ("23", "Pzt") are shown whole.
    x->setTruncateLabels(false);
    return eksenleriKoy(grafik, x, birim);
}

QChart *cubukGrafigi(const QString &baslik, const QStringList &kategoriler, const double *degerler,
                     int sayi)
{
    auto *set = new QBarSet(QStringLiteral("Ortalama reaktif güç"));
    set->setColor(QColor(200, 90, 0));
    for (int i = 0; i < sayi; ++i)
        *set << degerler[i];
    auto *seri = new QBarSeries;
    seri->append(set);
    SeriBirimiVer(seri, QStringLiteral("kVAr"));
    auto *grafik = yeniGrafik();
    grafik->setTitle(baslik);
    grafik->addSeries(seri);
    degerEkseni(grafik, kategoriEksenleri(grafik, kategoriler, QStringLiteral("kVAr")));
    grafik->legend()->hide();
    return grafik;
}

} // namespace

QDateTime YerelZaman(Dakika t)
{
    const GunVeDakika g = GunuVeDakikasi(t);
    return QDateTime(QDate(1970, 1, 1).addDays(g.gun),
                     QTime(int(g.dakika / 60), int(g.dakika % 60)));
}

QChart *GucGrafigi(const Seri &seri)
{
    QLineSeries *aktif = cizgi(QStringLiteral("Aktif güç (kW)"), QColor(0, 90, 200));
    QLineSeries *reaktif =
        cizgi(QStringLiteral("Reaktif güç (kVAr, endüktif +)"), QColor(200, 90, 0));
    SeriBirimiVer(aktif, QStringLiteral("kW"));
    SeriBirimiVer(reaktif, QStringLiteral("kVAr"));
    QList<QPointF> a, r;
    a.reserve(qsizetype(seri.boyut()));
    r.reserve(qsizetype(seri.boyut()));
    EksenZamani eksen;
    for (std::size_t i = 0; i < seri.boyut(); ++i) {
        if (!var(seri, i))
            continue;
        const double x = eksen(seri.baslangic[i]);
        a.append({x, seri.aktif[i] / saat(seri, i)});
        r.append({x, (seri.enduktif[i] - seri.kapasitif[i]) / saat(seri, i)});
    }
    auto *grafik = yeniGrafik();
    grafik->setTitle(QStringLiteral("Aktif ve reaktif güç"));
    grafik->addSeries(aktif);
    grafik->addSeries(reaktif);
    zamanEkseni(grafik, QStringLiteral("kW, kVAr"), {{aktif, a}, {reaktif, r}});
    return grafik;
}

QChart *SaatGrafigi(const ReaktifOrtalamalari &o)
{
    QStringList saatler;
    for (int s = 0; s < 24; ++s)
        saatler << QString::number(s);
    return cubukGrafigi(QStringLiteral("Günün saatine göre ortalama reaktif güç"), saatler,
                        o.saat.data(), 24);
}

QChart *GunGrafigi(const ReaktifOrtalamalari &o)
{
    const QStringList gunler{QStringLiteral("Pzt"), QStringLiteral("Sal"), QStringLiteral("Çar"),
                             QStringLiteral("Per"), QStringLiteral("Cum"), QStringLiteral("Cmt"),
                             QStringLiteral("Paz")};
    return cubukGrafigi(QStringLiteral("Haftanın gününe göre ortalama reaktif güç"), gunler,
                        o.gun.data(), 7);
}

QChart *BataryaGrafigi(const Seri &seri, const std::vector<AralikCiktisi> &araliklar,
                       const Batarya &batarya, double hedefCos, const Reaktor &reaktor)
{
    const bool reaktorlu = !reaktor.bos();
    QLineSeries *once = cizgi(QStringLiteral("Reaktif güç, bataryasız (kVAr)"), QColor(200, 90, 0));
    QLineSeries *sonra = cizgi(reaktorlu ? QStringLiteral("Reaktif güç, batarya ve reaktörle (kVAr)")
                                         : QStringLiteral("Reaktif güç, bataryalı (kVAr)"),
                               QColor(0, 140, 60));
    QLineSeries *devrede = cizgi(QStringLiteral("Devredeki batarya (kVAr)"), QColor(90, 90, 90));
    // The reactor's inductive power in service: L always, and k steps of r.
    QLineSeries *reaktorde =
        reaktorlu ? cizgi(QStringLiteral("Devredeki reaktör (kVAr)"), QColor(150, 60, 160)) : nullptr;
    // What the relay aims Q' at: the reactive power of cos φ2 at the interval's P.
    QLineSeries *hedef =
        cizgi(QStringLiteral("Hedef P × tan φ2, cos φ2 %1 (kVAr)").arg(qs(formatNumber(hedefCos))),
              QColor(0, 90, 40));
    QPen kesikli = hedef->pen();
    kesikli.setStyle(Qt::DashLine);
    hedef->setPen(kesikli);
    const double tan2 = HedefTan(hedefCos);
    QList<QPointF> o, s, d, r, h;
    EksenZamani eksen;
    for (std::size_t i = 0; i < araliklar.size() && i < seri.boyut(); ++i) {
        if (!araliklar[i].var)
            continue;
        const double x = eksen(seri.baslangic[i]);
        o.append({x, araliklar[i].qOnceKvar});
        s.append({x, araliklar[i].qSonraKvar});
        d.append({x, batarya.sabitKvar + araliklar[i].m * batarya.birimKvar});
        if (reaktorlu)
            r.append({x, reaktor.sabitKvar + araliklar[i].k * reaktor.kademeKvar});
        h.append({x, seri.aktif[i] / saat(seri, i) * tan2});
    }
    auto *grafik = yeniGrafik();
    grafik->setTitle(reaktorlu ? QStringLiteral("Reaktif güç, batarya ve reaktörden önce ve sonra")
                               : QStringLiteral("Reaktif güç, bataryadan önce ve sonra"));
    std::vector<std::pair<QLineSeries *, QList<QPointF>>> cizgiler{
        {once, o}, {sonra, s}, {devrede, d}};
    if (reaktorlu)
        cizgiler.emplace_back(reaktorde, r);
    cizgiler.emplace_back(hedef, h);
    for (const auto &[c, noktalar] : cizgiler) {
        grafik->addSeries(c);
        SeriBirimiVer(c, QStringLiteral("kVAr"));
    }
    zamanEkseni(grafik, QStringLiteral("kVAr"), std::move(cizgiler));
    return grafik;
}

QChart *OranGrafigi(const std::vector<AyOzeti> &aylar, const std::vector<BataryaAyi> *sonra,
                    double pay)
{
    if (sonra && sonra->size() != aylar.size())
        sonra = nullptr;
    auto *grafik = yeniGrafik();
    grafik->setTitle(QStringLiteral("Aylık reaktif enerji oranları ve sınırlar"));
    if (aylar.empty())
        return grafik;
    const QColor enduktifRengi(200, 90, 0);
    const QColor kapasitifRengi(0, 90, 200);
    auto *cubuklar = new QBarSeries;
    SeriBirimiVer(cubuklar, QStringLiteral("%"));
    double enCok = 0;
    // A month without active energy has no ratio: no bar (the table says "-").
    const auto cubuk = [&](const QString &ad, const QColor &renk, auto oran) {
        auto *set = new QBarSet(ad);
        set->setColor(renk);
        set->setBorderColor(renk);
        for (std::size_t i = 0; i < aylar.size(); ++i) {
            const double deger = oran(i).value_or(0);
            *set << deger;
            enCok = std::max(enCok, deger);
        }
        cubuklar->append(set);
    };
    cubuk(QStringLiteral("Endüktif, bataryasız"), enduktifRengi,
          [&](std::size_t i) { return aylar[i].enduktifOran; });
    if (sonra)
        cubuk(QStringLiteral("Endüktif, bataryalı"), enduktifRengi.lighter(160),
              [&](std::size_t i) { return (*sonra)[i].sonra.enduktifOran; });
    cubuk(QStringLiteral("Kapasitif, bataryasız"), kapasitifRengi,
          [&](std::size_t i) { return aylar[i].kapasitifOran; });
    if (sonra)
        cubuk(QStringLiteral("Kapasitif, bataryalı"), kapasitifRengi.lighter(170),
              [&](std::size_t i) { return (*sonra)[i].sonra.kapasitifOran; });
    grafik->addSeries(cubuklar);

    // The limits hang on the installed power only: the same every month.
    const auto sinir = [&](const QString &ad, double deger, const QColor &renk, Qt::PenStyle stil) {
        QLineSeries *c = cizgi(ad, renk);
        QPen kalem = c->pen();
        kalem.setWidthF(1.5);
        kalem.setStyle(stil);
        c->setPen(kalem);
        c->append(-0.5, deger);
        c->append(double(aylar.size()) - 0.5, deger);
        SeriBirimiVer(c, QStringLiteral("%"));
        grafik->addSeries(c);
        enCok = std::max(enCok, deger);
    };
    const auto ay = std::find_if(aylar.cbegin(), aylar.cend(), [](const AyOzeti &a) {
        return a.enduktifSinir && a.kapasitifSinir;
    });
    if (ay != aylar.cend()) {
        const double e = *ay->enduktifSinir;
        const double k = *ay->kapasitifSinir;
        sinir(QStringLiteral("Endüktif sınır %") + Yuvarlak(e, 2), e, enduktifRengi, Qt::DashLine);
        sinir(QStringLiteral("Kapasitif sınır %") + Yuvarlak(k, 2), k, kapasitifRengi,
              Qt::DashLine);
        // The bound the search holds each month to, as the tables colour it.
        if (pay < 1) {
            const QString p = qs(formatNumber(pay));
            sinir(QStringLiteral("Endüktif sınır × pay %1: %").arg(p) + Yuvarlak(e * pay, 2),
                  e * pay, enduktifRengi, Qt::DotLine);
            sinir(QStringLiteral("Kapasitif sınır × pay %1: %").arg(p) + Yuvarlak(k * pay, 2),
                  k * pay, kapasitifRengi, Qt::DotLine);
        }
    }

    QStringList kategoriler;
    for (const AyOzeti &a : aylar)
        kategoriler << qs(AyAdiMetni(a.aralik.metin()));
    QValueAxis *y =
        kategoriEksenleri(grafik, kategoriler, QStringLiteral("% (aktif enerjiye oranı)"));
    y->setRange(0, enCok > 0 ? enCok * 1.1 : 1);
    degerEkseni(grafik, y);
    grafik->legend()->setAlignment(Qt::AlignBottom);
    return grafik;
}

void GrafigiCiz(QChart *grafik, QPainter &p, const QRectF &alan)
{
    // The scene owns the chart and deletes it with itself.
    QGraphicsScene sahne;
    sahne.addItem(grafik);
    grafik->setAnimationOptions(QChart::NoAnimation);
    // Laid out at the screen's scale and drawn enlarged, so that on a device
    // of many dots per inch (the PDF) its texts keep their size on paper.
    const qreal olcek =
        p.device() ? std::max<qreal>(1, p.device()->logicalDpiX() / qreal(96)) : qreal(1);
    const QSizeF boyut = alan.size() / olcek;
    grafik->setGeometry(QRectF(QPointF(0, 0), boyut));
    sahne.setSceneRect(QRectF(QPointF(0, 0), boyut));
    SahnedekiGrafigiCiz(grafik, p, alan);
}

} // namespace dengevar::profil
