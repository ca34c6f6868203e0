#include "profil_pdf.h"

#include "kayitlar.h"
#include "profil_bolumu.h"
#include "profil_grafikleri.h"
#include "profil_metinleri.h"
#include "sayi_metni.h"
#include "uygulama.h"

#include <QChart>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace dengevar::profil {

namespace {

// Text and tables laid from the top of the page down; a new page when a
// block no longer fits. Sizes in points, turned into device units once.
class Sayfa
{
public:
    Sayfa(QPagedPaintDevice &aygit, QPainter &p) : m_aygit(aygit), m_p(p)
    {
        m_alan = QRectF(p.viewport());
        m_y = m_alan.top();
    }

    qreal nokta(qreal pt) const { return pt * m_aygit.logicalDpiY() / 72.0; }

    void yeniSayfa()
    {
        m_aygit.newPage();
        m_y = m_alan.top();
    }

    void yazi(const QString &metin, qreal punto, bool kalin = false)
    {
        QFont f = m_p.font();
        f.setPointSizeF(punto);
        f.setBold(kalin);
        m_p.setFont(f);
        const int bayrak = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
        const QRectF kutu(m_alan.left(), m_y, m_alan.width(), m_alan.height());
        const QRectF olcu =
            m_p.boundingRect(kutu, bayrak, metin.isEmpty() ? QStringLiteral(" ") : metin);
        if (m_y + olcu.height() > m_alan.bottom() && m_y > m_alan.top())
            yeniSayfa();
        m_p.setPen(Qt::black);
        m_p.drawText(QRectF(m_alan.left(), m_y, m_alan.width(), olcu.height()), bayrak, metin);
        m_y += olcu.height();
    }

    void baslik(const QString &metin)
    {
        m_y += nokta(8);
        yazi(metin, 12, true);
        m_y += nokta(3);
    }

    // A table over the page's width, each column as wide as its share;
    // numbers right-aligned, the verdicts in their colours.
    void tablo(const QStringList &basliklar, const std::vector<std::vector<AyHucresi>> &satirlar,
               qreal punto = 7.5)
    {
        QFont f = m_p.font();
        f.setPointSizeF(punto);
        const qreal yukseklik = QFontMetricsF(f, &m_aygit).height() * 1.2;
        const qreal genislik = m_alan.width() / qreal(std::max<qsizetype>(1, basliklar.size()));
        const auto satir = [&](const std::vector<AyHucresi> &hucreler, bool kalin) {
            f.setBold(kalin);
            m_p.setFont(f);
            if (m_y + yukseklik > m_alan.bottom())
                yeniSayfa();
            for (std::size_t c = 0; c < hucreler.size(); ++c) {
                m_p.setPen(hucreler[c].renk.value_or(Qt::black));
                const QRectF kutu(m_alan.left() + genislik * qreal(c), m_y, genislik - nokta(3),
                                  yukseklik);
                m_p.drawText(kutu,
                             (c == 0 || kalin ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                             hucreler[c].metin);
            }
            m_y += yukseklik;
        };
        std::vector<AyHucresi> bas;
        for (const QString &b : basliklar)
            bas.push_back({b, std::nullopt});
        satir(bas, true);
        for (const auto &s : satirlar)
            satir(s, false);
        m_p.setPen(Qt::black);
    }

    // A rectangle of the given share of the page's height from the current line.
    QRectF yerAyir(qreal oran)
    {
        const qreal yukseklik = m_alan.height() * oran;
        if (m_y + yukseklik > m_alan.bottom() && m_y > m_alan.top())
            yeniSayfa();
        const QRectF r(m_alan.left(), m_y, m_alan.width(), yukseklik);
        m_y += yukseklik;
        return r;
    }

private:
    QPagedPaintDevice &m_aygit;
    QPainter &m_p;
    QRectF m_alan;
    qreal m_y = 0;
};

} // namespace

namespace {

// A number text of the section, or `varsayilan` when empty; none when no number.
std::optional<double> sayi(const std::string &metin, std::optional<double> varsayilan)
{
    if (metin.empty())
        return varsayilan;
    try {
        const long double d = parseNumber(metin);
        return std::isfinite(d) ? std::optional<double>(double(d)) : std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

std::optional<ProfilPdfVerisi> BolumdenPdfVerisi(const ProfilBolumu &bolum,
                                                 const QString &tesisKlasoru, QString *hata)
{
    const auto yol = [&tesisKlasoru](const std::string &metin) {
        const QString m = qs(metin);
        if (m.isEmpty() || tesisKlasoru.isEmpty() || QFileInfo(m).isAbsolute())
            return metin;
        return ss(QDir(tesisKlasoru).filePath(m));
    };
    ProfilKaynagi k;
    k.dosya = yol(bolum.kaynak.dosya);
    k.aktifDosya = yol(bolum.kaynak.aktifDosya);
    k.enduktifDosya = yol(bolum.kaynak.enduktifDosya);
    k.kapasitifDosya = yol(bolum.kaynak.kapasitifDosya);
    if (k == ProfilKaynagi{})
        return std::nullopt;
    ProfilOkumasi okuma = ProfilOku(k, bolum.ayarlar);
    if (!okuma.tamam()) {
        if (hata)
            *hata = QStringLiteral("Yük profili okunamadı: ") + qs(okuma.hata);
        return std::nullopt;
    }
    ProfilPdfVerisi v;
    v.kaynak = k.ucDosya() ? QStringLiteral("%1, %2, %3")
                                 .arg(QFileInfo(qs(k.aktifDosya)).fileName(),
                                      QFileInfo(qs(k.enduktifDosya)).fileName(),
                                      QFileInfo(qs(k.kapasitifDosya)).fileName())
                           : QFileInfo(qs(k.dosya)).fileName();
    v.seri = std::make_shared<const Seri>(std::move(okuma.seri));
    v.bosluklar = std::move(okuma.bosluklar);
    const std::vector<AyAraligi> aylar = AylaraBol(*v.seri);
    const std::optional<double> kva = sayi(bolum.batarya.kuruluGucKva, std::nullopt);
    if (kva && *kva > 0)
        v.kuruluGucKva = kva;
    v.aylar = AylariOzetle(*v.seri, aylar, v.kuruluGucKva);
    v.enYuksekKw = EnYuksekKw(*v.seri);
    const std::optional<double> hedef = sayi(bolum.batarya.hedefCos, VarsayilanHedefCos);
    const std::optional<double> pay = sayi(bolum.batarya.pay, VarsayilanPay);
    const std::optional<double> sabit = sayi(bolum.batarya.sabit, 0.0);
    // Texts that do not compute give the profile alone, as the window would.
    if (!hedef || !HedefCosHatasi(*hedef).empty() || !pay || !PayHatasi(*pay).empty() || !sabit)
        return v;
    v.hedefCos = *hedef;
    v.pay = *pay;
    const std::optional<double> birim = sayi(bolum.batarya.birim, std::nullopt);
    if (birim && !bolum.batarya.role.empty() && !bolum.batarya.sema.empty()) {
        Batarya b;
        b.sabitKvar = *sabit;
        b.roleIndex = roleIndeksi(std::atoi(bolum.batarya.role.c_str()));
        b.sema = std::atoi(bolum.batarya.sema.c_str()) - 1;
        b.birimKvar = *birim;
        if (BataryaHatasi(b).empty()) {
            SimulasyonAyarlari a;
            a.batarya = b;
            a.hedefCos = *hedef;
            a.kuruluGucKva = v.kuruluGucKva;
            v.batarya = b;
            v.bataryaSonucu = BataryayiSimuleEt(*v.seri, aylar, a, &v.araliklar);
        }
    }
    if (v.kuruluGucKva) {
        AramaAyarlari a;
        a.sabitKvar = *sabit;
        a.hedefCos = *hedef;
        a.pay = *pay;
        a.kuruluGucKva = *v.kuruluGucKva;
        v.oneri = EnKucukBataryayiAra(*v.seri, aylar, a);
    }
    return v;
}

QString ModelMetni()
{
    return QStringLiteral(
        "Model: her aralıkta P = aktif enerji / süre, Q = (endüktif − kapasitif) / süre; profil "
        "yeni bataryasız tesistir. Sabit kondansatör hep devrededir; röle her aralıkta hedef cos "
        "φ2 "
        "için gereken güce en yakın birim sayısını (eşitlikte küçüğünü) açar. Anahtarlama "
        "gecikmesi, "
        "deşarj süresi ve tepki eşiği saniyeler içinde etkili olur, profilin çözünürlüğünün "
        "altındadır. Aylık oranlar, sayaç kuralının sınırlarıyla karşılaştırılır.");
}

void ProfilSayfalariniCiz(QPagedPaintDevice &aygit, QPainter &p, const ProfilPdfVerisi &v)
{
    if (!v.seri)
        return;
    const Seri &seri = *v.seri;
    Sayfa s(aygit, p);
    s.yeniSayfa();
    s.yazi(QStringLiteral("Yük Profili"), 14, true);
    s.yazi(QStringLiteral("Kaynak: ") + v.kaynak, 10);
    if (seri.boyut() > 0) {
        std::int64_t eksik = 0;
        for (const Bosluk &b : v.bosluklar)
            eksik += b.aralik;
        s.yazi(
            QStringLiteral("Aralık: %1 dakika; %2 – %3; %4 aralık; %5 boşluk (%6 aralık eksik); "
                           "en yüksek güç %7 kW")
                .arg(seri.aralikDk)
                .arg(ZamanGoster(seri.baslangic.front()), ZamanGoster(seri.bitis(seri.boyut() - 1)))
                .arg(seri.boyut())
                .arg(v.bosluklar.size())
                .arg(eksik)
                .arg(Yuvarlak(v.enYuksekKw, 2)),
            10);
    }
    s.yazi(v.kuruluGucKva
               ? QStringLiteral("Kurulu güç: %1 kVA").arg(qs(formatNumber(*v.kuruluGucKva)))
               : QStringLiteral("Kurulu güç verilmedi: sınırlar gösterilmiyor."),
           10);
    s.baslik(QStringLiteral("Aylar"));
    std::vector<std::vector<AyHucresi>> aylar;
    for (const AyOzeti &ay : v.aylar)
        aylar.push_back(AySatiri(ay));
    s.tablo(AyBasliklari(), aylar);
    s.baslik(QStringLiteral("Aktif ve reaktif güç"));
    GrafigiCiz(GucGrafigi(seri), p, s.yerAyir(0.3));

    if (v.batarya && v.bataryaSonucu) {
        s.yeniSayfa();
        s.yazi(QStringLiteral("Bataryanın profil üzerinde denenmesi"), 14, true);
        s.yazi(BataryaMetni(*v.batarya) +
                   QStringLiteral("; hedef cos φ2 %1").arg(qs(formatNumber(v.hedefCos))),
               10);
        s.yazi(QStringLiteral("Kademe değişimi: %1; bütün kademeler açık: %2 aralık; sabit "
                              "kondansatör tek başına kapasitif: %3 aralık.")
                   .arg(v.bataryaSonucu->anahtarlamaSayisi)
                   .arg(v.bataryaSonucu->tamBataryaAraligi)
                   .arg(v.bataryaSonucu->sabitKapasitifAraligi),
               10);
        s.yazi(ModelMetni(), 8);
        s.baslik(QStringLiteral("Aylar, bataryadan önce ve sonra"));
        std::vector<std::vector<AyHucresi>> satirlar;
        for (const BataryaAyi &ay : v.bataryaSonucu->aylar)
            satirlar.push_back(BataryaSatiri(ay));
        s.tablo(BataryaBasliklari(), satirlar, 7);
        s.baslik(QStringLiteral("Reaktif güç, bataryadan önce ve sonra"));
        GrafigiCiz(BataryaGrafigi(seri, v.araliklar, *v.batarya), p, s.yerAyir(0.3));
    }
    if (v.oneri && !v.oneri->iptal) {
        s.baslik(QStringLiteral("En küçük uygun batarya (pay %1)").arg(qs(formatNumber(v.pay))));
        if (!v.oneri->hata.empty())
            s.yazi(qs(v.oneri->hata), 10);
        else
            for (const RoleOnerisi &r : v.oneri->roleler)
                s.yazi(QStringLiteral("%1 kademe: ").arg(Roleler[std::size_t(r.roleIndex)]) +
                           OneriMetni(r),
                       10);
    }
}

} // namespace dengevar::profil
