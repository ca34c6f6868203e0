#include "proje_pdf.h"

#include "dengevar_surum.h"
#include "rezonansgrafigi.h"
#include "sayi_metni.h"
#include "tesis.h"
#include "uygulama.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cstdio>

namespace dengevar {

namespace {

constexpr int Cozunurluk = 300;

// Lays out text from the top of the page down, starting a new page when a
// block no longer fits. Sizes in points, turned into device dots once.
class PdfSayfasi
{
public:
    PdfSayfasi(QPdfWriter &yazici, QPainter &p) : m_yazici(yazici), m_p(p)
    {
        m_alan = QRectF(p.viewport());
        m_y = m_alan.top();
    }

    qreal nokta(qreal pt) const { return pt * Cozunurluk / 72.0; }
    const QRectF &alan() const { return m_alan; }
    qreal y() const { return m_y; }

    void yeniSayfa()
    {
        m_yazici.newPage();
        m_y = m_alan.top();
    }

    void bosluk(qreal pt) { m_y += nokta(pt); }

    // A block of text, word-wrapped across the width, `girinti` points in.
    void yazi(const QString &metin, qreal punto, bool kalin = false, qreal girinti = 0)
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
        if (m_y + olcu.height() > m_alan.bottom() && m_y > m_alan.top())
            yeniSayfa();
        m_p.drawText(QRectF(kutu.left(), m_y, kutu.width(), olcu.height()), bayrak, metin);
        m_y += olcu.height();
    }

    // "ad: değer" on one line, the name in bold.
    void alanYaz(const QString &ad, const QString &deger, qreal punto = 10)
    {
        yazi(ad + QStringLiteral(": ") + deger, punto, false, 0);
    }

    void baslik(const QString &metin)
    {
        bosluk(8);
        yazi(metin, 13, true);
        bosluk(3);
    }

    // One row of a table: each text at its column's left edge (columns in
    // points from the margin), all on one line.
    void satir(const QStringList &hucreler, const std::vector<qreal> &sutunlar, qreal punto,
               bool kalin = false, const QColor &renk = Qt::black)
    {
        QFont f = m_p.font();
        f.setPointSizeF(punto);
        f.setBold(kalin);
        m_p.setFont(f);
        const qreal yukseklik = QFontMetricsF(f, &m_yazici).height();
        if (m_y + yukseklik > m_alan.bottom() && m_y > m_alan.top())
            yeniSayfa();
        m_p.save();
        m_p.setPen(renk);
        for (qsizetype i = 0; i < hucreler.size() && i < qsizetype(sutunlar.size()); ++i) {
            const qreal sol = m_alan.left() + nokta(sutunlar[std::size_t(i)]);
            const qreal sag = std::size_t(i) + 1 < sutunlar.size()
                                  ? m_alan.left() + nokta(sutunlar[std::size_t(i) + 1])
                                  : m_alan.right();
            m_p.drawText(QRectF(sol, m_y, sag - sol, yukseklik), Qt::AlignLeft | Qt::AlignTop,
                         hucreler.at(i));
        }
        m_p.restore();
        m_y += yukseklik;
    }

    // A rectangle of the given height from the current line (a new page when
    // it does not fit).
    QRectF yerAyir(qreal yukseklik)
    {
        if (m_y + yukseklik > m_alan.bottom() && m_y > m_alan.top())
            yeniSayfa();
        const QRectF r(m_alan.left(), m_y, m_alan.width(), yukseklik);
        m_y += yukseklik;
        return r;
    }

private:
    QPdfWriter &m_yazici;
    QPainter &m_p;
    QRectF m_alan;
    qreal m_y = 0;
};

QString bosIse(const std::string &metin)
{
    return metin.empty() ? QStringLiteral("-") : qs(metin);
}

QString yuvarlak(long double deger, int ondalik)
{
    return qs(yuvarlakMetin(deger, ondalik));
}

bool bosMetin(const std::string &metin)
{
    return metin.find_first_not_of(" \t") == std::string::npos;
}

// The resonance check of every unmarked relay: the supply, the stages with
// those at risk in red, the advice and the plot, as the window shows them.
void rezonansSayfalari(PdfSayfasi &s, QPainter &p, const ProjePdfVerisi &v)
{
    const std::vector<RoleRezonansi> roleler = RoleRezonanslari(v.girdi, v.sonuc, v.rezonans);
    if (roleler.empty())
        return;
    s.yeniSayfa();
    s.yazi(QStringLiteral("Harmonik Rezonans Denetimi"), 14, true);
    s.yazi(QStringLiteral("400 V, 50 Hz; trafonun üst tarafındaki şebeke empedansı ihmal edilir, "
                          "gerçek rezonans biraz daha aşağıdadır."),
           9);
    const std::optional<long double> trafo = TesisTrafoGucu(v.girdi);
    if (!trafo && bosMetin(v.rezonans.Sk)) {
        s.bosluk(6);
        s.yazi(QStringLiteral("Trafosuz tesis: rezonans denetimi için şebekenin kısa devre gücü "
                              "S_k gerekir (\"Harmonik Rezonans Denetimi\" penceresinde girilir)."),
               10);
        return;
    }
    const std::vector<qreal> sutunlar = {0, 60, 130, 190, 260};
    for (const RoleRezonansi &r : roleler) {
        const RezonansSonucu &sonuc = r.sonuc;
        s.baslik(QStringLiteral("%1 Kademeli Röle").arg(r.role));
        if (!sonuc.tamam()) {
            s.yazi(QStringLiteral("Denetlenemedi: ") + qs(*sonuc.hata), 10);
            continue;
        }
        QString besleme =
            QStringLiteral("S_k = ") + yuvarlak(sonuc.skKva, 1) + QStringLiteral(" kVA");
        if (sonuc.ukYuzde)
            besleme += QStringLiteral(" (trafo ") + qs(formatNumber(*trafo)) +
                       QStringLiteral(" kVA, u_k %") + qs(formatNumber(*sonuc.ukYuzde)) +
                       QStringLiteral(")");
        if (sonuc.harmonikOranYuzde)
            besleme +=
                QStringLiteral("; harmonik yük oranı: %") + yuvarlak(*sonuc.harmonikOranYuzde, 1);
        s.yazi(besleme, 10);
        s.bosluk(3);
        s.satir({QStringLiteral("Aşama"), QStringLiteral("Q (kVAr)"), QStringLiteral("h"),
                 QStringLiteral("f (Hz)"), QStringLiteral("Yakın harmonik")},
                sutunlar, 9, true);
        for (const RezonansKademesi &k : sonuc.kademeler) {
            const bool risk = k.yakinHarmonik.has_value();
            s.satir({k.kademe == 0 ? QStringLiteral("0 (sabit)") : QString::number(k.kademe),
                     yuvarlak(k.qKvar, 2), yuvarlak(k.h, 2), yuvarlak(k.fHz, 1),
                     risk ? QString::number(*k.yakinHarmonik) + QStringLiteral(". harmonik: RİSK")
                          : QString()},
                    sutunlar, 9, false, risk ? QColor(200, 0, 0) : QColor(Qt::black));
        }
        s.bosluk(3);
        QString oneri = QStringLiteral("Öneri: ") + qs(std::string(oneriMetni(sonuc.oneri)));
        if (sonuc.riskVar())
            oneri += QStringLiteral(" Kırmızı aşamalar bir harmoniğin ±%10 bandında.");
        s.yazi(oneri, 10, true);
        s.bosluk(4);
        const QRectF alan = s.yerAyir(s.nokta(170));
        p.save();
        QFont f = p.font();
        f.setPointSizeF(8);
        f.setBold(false);
        p.setFont(f);
        RezonansGrafiginiCiz(&p, QRectF(alan.left(), alan.top(), s.nokta(300), alan.height()),
                             sonuc);
        p.restore();
    }
}

} // namespace

std::vector<int> IsaretsizRoleler(const THesapSonucu &sonuc)
{
    std::vector<int> roleler;
    for (int r = 0; r < RoleSayisi; ++r)
        if (sonuc.LblDenetle[static_cast<std::size_t>(r)] != "0")
            roleler.push_back(Roleler[static_cast<std::size_t>(r)]);
    return roleler;
}

bool ProjePdfYaz(const ProjePdfVerisi &v, const QString &cikti, QString *hata)
{
    const QString ad = QFileInfo(cikti).fileName();
    const auto basarisiz = [&](const QString &neden) {
        if (hata)
            *hata = QStringLiteral("\"%1\" PDF dosyası yazılamadı: %2").arg(ad, neden);
        return false;
    };
    QSaveFile dosya(cikti);
    if (!dosya.open(QIODevice::WriteOnly))
        return basarisiz(dosya.errorString());
    {
        QPdfWriter yazici(&dosya);
        yazici.setResolution(Cozunurluk);
        yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 15, 15, 15), QPageLayout::Millimeter));
        const QString projeAdi = qs(v.proje.ProjeAdi);
        yazici.setTitle(projeAdi.isEmpty() ? QStringLiteral("Dengevar Projesi")
                                           : QStringLiteral("Dengevar Projesi - ") + projeAdi);
        yazici.setCreator(QStringLiteral("Dengevar " DENGEVAR_SURUM));
        QPainter p;
        if (!p.begin(&yazici))
            return basarisiz(QStringLiteral("PDF sayfası açılamadı"));
        PdfSayfasi s(yazici, p);

        s.yazi(QStringLiteral("Dengevar Kompanzasyon Projesi"), 18, true);
        s.bosluk(6);
        s.alanYaz(QStringLiteral("Proje adı"), bosIse(v.proje.ProjeAdi));
        s.alanYaz(QStringLiteral("Tesis / müşteri adı"), bosIse(v.proje.Musteri));
        s.alanYaz(QStringLiteral("Adres"), bosIse(v.proje.Adres));
        s.alanYaz(QStringLiteral("Hazırlayan"), bosIse(v.proje.Hazirlayan));
        s.alanYaz(QStringLiteral("Tarih"), bosIse(v.proje.Tarih));
        if (!v.proje.Notlar.empty()) {
            s.alanYaz(QStringLiteral("Notlar"), QString());
            s.yazi(qs(v.proje.Notlar), 10, false, 12);
        }
        s.alanYaz(QStringLiteral("Belge tarihi"),
                  v.zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        s.alanYaz(QStringLiteral("Program"), QStringLiteral("Dengevar " DENGEVAR_SURUM));

        s.baslik(QStringLiteral("Tesis Bilgileri"));
        const bool trafolu = v.girdi.TrafoDurumu == 1;
        s.alanYaz(QStringLiteral("Tesis Trafo Durumu"),
                  trafolu ? QStringLiteral("Trafolu Tesis") : QStringLiteral("Trafosuz Tesis"));
        s.alanYaz(QStringLiteral("Trafo Gücü"), qs(v.girdi.TrafoGucu) + QStringLiteral(" KVA"));
        s.alanYaz(QStringLiteral("Kurulu Güç"), qs(v.girdi.KuruluGuc) + QStringLiteral(" W"));
        s.alanYaz(QStringLiteral("Talep Yüzdesi"), qs(v.girdi.TalepYuzdesi));
        s.alanYaz(QStringLiteral("Mevcut CosØ1"), qs(v.girdi.Cos1));
        s.alanYaz(QStringLiteral("İstenen CosØ2"), qs(v.girdi.Cos2));

        s.baslik(QStringLiteral("Hesaplanan Kondansatör Gücü"));
        s.yazi(qs(v.sonuc.Label2), 16, true);
        s.alanYaz(QStringLiteral("Trafo Dengevaru"), qs(v.sonuc.LblSabit) + QStringLiteral("KVAR"));
        s.bosluk(4);
        s.yazi(QStringLiteral("5, 7, 8 ve 12 Kademeli Röleler için en uygun grup dizilişi:"), 10,
               true);
        for (int r = 0; r < RoleSayisi; ++r) {
            const auto k = static_cast<std::size_t>(r);
            QString satir = QStringLiteral("%1.Kademeli: %2KVAR = %3")
                                .arg(Roleler[k])
                                .arg(qs(v.sonuc.LblUygunSec[k]), qs(v.sonuc.Lbl[k]));
            if (v.sonuc.LblDenetle[k] == "0")
                satir += QStringLiteral(" (uygun değil: 100 KVAR'dan büyük kademe)");
            s.yazi(satir, 10, false, 8);
        }

        s.baslik(QStringLiteral("Hesap Raporu"));
        for (const std::string &satir : v.rapor)
            s.yazi(qs(satir), 10);

        if (v.sayac) {
            // Readings that do not compute (half typed) give no page: their
            // message belongs in the window, not in a handed-out document.
            const SayacHesabi hesap = SayacDegerleriniHesapla(*v.sayac);
            if (hesap.sonuc) {
                s.yeniSayfa();
                s.yazi(QStringLiteral("Sayaç Değerleri"), 14, true);
                s.baslik(QStringLiteral("Fatura Dönemi Okumaları"));
                for (const std::string &satir : SayacGirdiSatirlari(*v.sayac))
                    s.yazi(qs(satir), 10);
                s.baslik(QStringLiteral("Reaktif Enerji Sınırları"));
                for (const std::string &satir :
                     SayacSatirlari(*hesap.sonuc, "Çalışma saati verilmedi: ortalama güç ve "
                                                  "kondansatör gücü hesaplanmadı."))
                    s.yazi(qs(satir), 10);
            }
        }

        for (int role : IsaretsizRoleler(v.sonuc)) {
            s.yeniSayfa();
            s.yazi(QStringLiteral("%1 Kademeli Röle: Tek Hat Şeması").arg(role), 14, true);
            s.bosluk(6);
            const QRectF cizimAlani = s.yerAyir(s.alan().height() * 0.5);
            if (v.cizim) {
                p.save();
                const bool cizildi = v.cizim(role, p, cizimAlani);
                p.restore();
                if (!cizildi)
                    s.yazi(QStringLiteral("Şema çizilemedi."), 10);
            }
            if (v.malzeme) {
                s.baslik(QStringLiteral("Malzeme Listesi"));
                for (const MalzemeSatiri &m : v.malzeme(role))
                    s.yazi(QStringLiteral("%1 adet  %2").arg(m.adet, 3).arg(m.metin), 10, false, 4);
            }
            if (const std::vector<QString> maliyet =
                    v.maliyet ? v.maliyet(role) : std::vector<QString>{};
                !maliyet.empty()) {
                s.baslik(QStringLiteral("Maliyet"));
                for (const QString &satir : maliyet)
                    s.yazi(satir, 10, false, 4);
            }
        }
        rezonansSayfalari(s, p, v);
        if (!p.end())
            return basarisiz(QStringLiteral("PDF tamamlanamadı"));
    }
    if (!dosya.commit())
        return basarisiz(dosya.errorString());
    return true;
}

int PdfYaz(const QString &dosya, const QString &cikti, const CizimCizici &cizim,
           const MalzemeListeleyici &malzeme, const MaliyetListeleyici &maliyet)
{
    const auto hata = [](const QString &metin) {
        std::fprintf(stderr, "dengevar: %s\n", metin.toLocal8Bit().constData());
        return 1;
    };
    const TesisDosyasiSonucu okunan =
        TesisDosyasiniOku(std::filesystem::path(QFile::encodeName(dosya).toStdString()));
    if (!okunan.dosya)
        return hata(qs(okunan.hata));
    // The whole work of one plant, as the command-line calculator does it.
    const TesisCalismasi calisma = TesisiHesapla(okunan.dosya->tesis);
    if (calisma.durum != Durum::Tamam) {
        QString neden;
        for (const std::string &m : calisma.denetim.mesajlar)
            neden += qs(m) + QLatin1Char(' ');
        if (calisma.hata)
            neden += qs(*calisma.hata);
        if (calisma.durum == Durum::CokBuyuk || calisma.durum == Durum::GerekYok)
            neden = QStringLiteral("Hesaplanmadı (gereken güç %1)")
                        .arg(qs(calisma.sonuc->LblHesaplanan));
        return hata(QStringLiteral("\"%1\" hesaplanamadı: %2")
                        .arg(QFileInfo(dosya).fileName(), neden.trimmed()));
    }
    ProjePdfVerisi veri;
    veri.girdi = calisma.girdi;
    veri.sonuc = *calisma.sonuc;
    veri.proje = okunan.dosya->proje;
    if (const nlohmann::ordered_json *sayac = okunan.dosya->bolum(SayacBolumuAdi))
        veri.sayac = SayacBolumunuOku(*sayac).girdi;
    if (const nlohmann::ordered_json *rezonans = okunan.dosya->bolum(RezonansBolumuAdi))
        veri.rezonans = RezonansBolumunuOku(*rezonans).metinler.value_or(RezonansMetinleri{});
    veri.rapor = calisma.rapor;
    veri.cizim = cizim;
    veri.malzeme = malzeme;
    veri.maliyet = maliyet;
    QString neden;
    if (!ProjePdfYaz(veri, cikti, &neden))
        return hata(neden);
    return 0;
}

} // namespace dengevar
