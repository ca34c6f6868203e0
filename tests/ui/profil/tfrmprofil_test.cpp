// The load profile window through its widgets: a file read through the import
// dialog, its summary and months against the limits, the bank tried on it and
// the smallest bank per relay, the bank of the main window's run, and the
// plant file's section.
#include "tfrmprofil.h"

#include "batarya.h"
#include "fiyat_deposu.h"
#include "fiyat_profil.h"
#include "hesap.h"
#include "okuma.h"
#include "okunakli_tablo.h"
#include "pdf_denetimi.h"
#include "pdf_sayfasi.h"
#include "pencereler.h"
#include "profil_bolumu.h"
#include "profil_metinleri.h"
#include "profil_pdf.h"
#include "proje_dosyasi.h"
#include "rezonans.h"
#include "sahte_ana_pencere.h"
#include "tablo.h"
#include "tfrmprofilaktar.h"
#include "uygulama.h"

#include "pencere_denetimi.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

// Words with their page, beside the diagram tests' words without one.
namespace konum {
#include "../proje/pdf_konumlari.h"
}

using namespace dengevar;
using namespace dengevar::profil;
using dengevar::test::bul;
using dengevar::test::satir;

namespace {

QString metin(QWidget &w, const char *ad)
{
    return bul<QLabel>(w, ad)->text();
}

void yaz(QWidget &w, const char *ad, const QString &s)
{
    QLineEdit *e = bul<QLineEdit>(w, ad);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, s);
}

// Two days across a month's end, 15 minutes, each time the interval's end:
// by day (06:00–18:00) 10 kWh and 5 kVArh inductive, at night 6 kWh and
// 2 kVArh capacitive. Per day 768 kWh, 240 kVArh inductive (31,25 %) and
// 96 kVArh capacitive (12,5 %); the largest power 40 kW.
QByteArray profilCsv(const QString &baslik, bool ayriSaat)
{
    QByteArray csv = baslik.toUtf8() + "\r\n";
    const QDateTime ilk(QDate(2025, 7, 31), QTime(0, 0));
    for (int i = 0; i < 192; ++i) {
        const QDateTime bas = ilk.addSecs(qint64(i) * 900);
        const QDateTime son = bas.addSecs(900);
        const bool gunduz = bas.time().hour() >= 6 && bas.time().hour() < 18;
        const QString zaman = son.toString(ayriSaat ? QStringLiteral("dd.MM.yyyy;HH:mm")
                                                    : QStringLiteral("dd.MM.yyyy HH:mm"));
        csv +=
            (zaman + (gunduz ? QStringLiteral(";10,0;5;0") : QStringLiteral(";6,0;0;2"))).toUtf8() +
            "\r\n";
    }
    return csv;
}

// `ay` months of hourly data from January 2017, the same every hour:
// 10 kWh, 4 kVArh inductive; with a bank tried on it and a proposal's text.
ProfilPdfVerisi uzunProfil(int ay)
{
    auto seri = std::make_shared<Seri>();
    seri->aralikDk = 60;
    const QDateTime ilk(QDate(2017, 1, 1), QTime(0, 0), Qt::UTC);
    const Dakika bas = ilk.toSecsSinceEpoch() / 60;
    const Dakika son = ilk.addMonths(ay).toSecsSinceEpoch() / 60;
    for (Dakika t = bas; t < son; t += 60) {
        seri->baslangic.push_back(t);
        seri->uzunlukDk.push_back(60);
        seri->aktif.push_back(10);
        seri->enduktif.push_back(4);
        seri->kapasitif.push_back(0);
        seri->durum.push_back(AralikDurumu::Var);
    }
    ProfilPdfVerisi v;
    v.kaynak = QStringLiteral("uzun.csv");
    const std::vector<AyAraligi> aylar = AylaraBol(*seri);
    v.kuruluGucKva = 100;
    v.aylar = AylariOzetle(*seri, aylar, v.kuruluGucKva);
    v.enYuksekKw = EnYuksekKw(*seri);
    SimulasyonAyarlari a;
    a.batarya.birimKvar = 1;
    a.kuruluGucKva = v.kuruluGucKva;
    v.batarya = a.batarya;
    v.bataryaSonucu = BataryayiSimuleEt(*seri, aylar, a, &v.araliklar);
    v.oneri = AramaSonucu{};
    v.oneri->hata = "Öneri satırı";
    v.seri = std::move(seri);
    return v;
}

QString dosyaYaz(const QTemporaryDir &klasor, const QString &ad, const QByteArray &icerik)
{
    const QString yol = klasor.filePath(ad);
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
        qFatal("cannot write %s", qPrintable(yol));
    return yol;
}

// Opens the import dialog on `yol` and, while it is up, runs `ayarla` on it
// and presses "Oku"; a dialog that would not read is left with "Vazgeç".
// Gives the dialog's message, empty when it read.
QString iceAktar(TFrmProfil &f, const QString &yol,
                 const std::function<void(TFrmProfilAktar &)> &ayarla = {})
{
    if (!yol.isEmpty())
        yaz(f, "EditDosya", yol);
    QString hata;
    QTimer::singleShot(0, &f, [&] {
        TFrmProfilAktar &d = *f.aktarmaPenceresi();
        if (ayarla)
            ayarla(d);
        QPushButton *oku = bul<QPushButton>(d, "BtnOku");
        hata = metin(d, "LblHata");
        if (oku->isEnabled())
            QTest::mouseClick(oku, Qt::LeftButton);
        else
            bul<QPushButton>(d, "BtnVazgec")->click();
    });
    QTest::mouseClick(bul<QPushButton>(f, "BtnAktar"), Qt::LeftButton);
    return hata;
}

QColor renk(QTableWidget *t, int r, int c)
{
    return t->item(r, c)->foreground().color();
}

// The bank the tests prove: 100 kVA installed, the first relay with its first
// scheme, no fixed capacitor, units of 5 kVAr.
void bankaGir(TFrmProfil &f)
{
    yaz(f, "EditKuruluGuc", QStringLiteral("100"));
    bul<QComboBox>(f, "ComboRole")->setCurrentIndex(0);
    bul<QComboBox>(f, "ComboSema")->setCurrentIndex(0);
    yaz(f, "EditSabit", QStringLiteral("0"));
    yaz(f, "EditBirim", QStringLiteral("5"));
}

// The window registered with a plant file as the main window does it.
struct Duzen
{
    SahteAnaPencere ana;
    QWidget pencere;
    ProjeDosyasi dosya{ana, &pencere};
    TFrmProfil profil{&ana};
    QStringList mesajlar;
    QString kaydetmeYolu;

    Duzen()
    {
        dosya.setHataPenceresi([this](QWidget *, const QString &m) { mesajlar << m; });
        dosya.setKaydetmePenceresi([this](QWidget *, const QString &, const QString &,
                                          const QString &) { return kaydetmeYolu; });
        dosya.setSoruPenceresi([](QWidget *, const QString &) { return QMessageBox::Discard; });
        profil.setTesisYolu([this] { return dosya.dosyaYolu(); });
        dosya.bolumSahibiEkle(
            ProfilBolumuAdi, [this] { return profil.bolum(); },
            [this](const nlohmann::ordered_json &b) { return profil.bolumuYukle(b); });
        QObject::connect(&profil, &TFrmProfil::girdiDegisti, &dosya, &ProjeDosyasi::GirdiDegisti);
    }
};

} // namespace

class TFrmProfilTesti : public QObject
{
    Q_OBJECT

    QTemporaryDir m_klasor;

private Q_SLOTS:
    void iceAktarma_data()
    {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<bool>("ayriSaat");
        QTest::addColumn<bool>("sutunlariAdlandir");
        QTest::newRow("Türkçe başlıklar, tarih ve saat ayrı: hepsi algılanır")
            << QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)") << true
            << false;
        QTest::newRow("bilinmeyen başlıklar: sütunlar numarayla, değerler tüketim")
            << QStringLiteral("Zaman;Sayaç 1;Sayaç 2;Sayaç 3") << false << true;
    }

    void iceAktarma()
    {
        QFETCH(QString, baslik);
        QFETCH(bool, ayriSaat);
        QFETCH(bool, sutunlariAdlandir);
        const QString yol =
            dosyaYaz(m_klasor, QStringLiteral("profil.csv"), profilCsv(baslik, ayriSaat));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QCOMPARE(f.windowTitle(), QStringLiteral("Yük Profili"));
        QString reddedilen;
        const QString hata = iceAktar(f, yol, [&](TFrmProfilAktar &d) {
            if (!sutunlariAdlandir)
                return;
            // Unknown registers are refused, never guessed; named by number they read.
            reddedilen = metin(d, "LblHata");
            const std::pair<const char *, const char *> sutunlar[] = {
                {"ComboAktif", "2"}, {"ComboEnduktif", "3"}, {"ComboKapasitif", "4"}};
            for (const auto &[kutu, numara] : sutunlar)
                QTest::keyClicks(bul<QComboBox>(d, kutu)->lineEdit(), QString::fromLatin1(numara));
            bul<QComboBox>(d, "ComboTur")->setCurrentIndex(2); // Tüketim
        });
        QCOMPARE(hata, QString());
        if (sutunlariAdlandir)
            QVERIFY2(reddedilen.contains(QStringLiteral("aktif"), Qt::CaseInsensitive),
                     qPrintable(reddedilen));
        QVERIFY(f.okuma() && f.okuma()->tamam());

        QCOMPARE(metin(f, "LblAralik"), QStringLiteral("15 dakika"));
        QCOMPARE(metin(f, "LblBaslangic"), QStringLiteral("31.07.2025 00:00"));
        QCOMPARE(metin(f, "LblBitis"), QStringLiteral("02.08.2025 00:00"));
        QCOMPARE(metin(f, "LblAralikSayisi"), QStringLiteral("192"));
        QCOMPARE(metin(f, "LblBosluklar"), QStringLiteral("yok"));
        QCOMPARE(metin(f, "LblEnYuksek"), QStringLiteral("40 kW"));

        // No limits without the installed power; with it, each ratio in its verdict's colour.
        QTableWidget *aylar = bul<QTableWidget>(f, "TableAylar");
        QCOMPARE(aylar->rowCount(), 2);
        QCOMPARE(satir(aylar, 0), (QStringList{"Temmuz 2025", "eksik", "768,0", "240,0", "96,0",
                                               "%31,25", "-", "%12,50", "-"}));
        yaz(f, "EditKuruluGuc", QStringLiteral("100"));
        QCOMPARE(satir(aylar, 1), (QStringList{"Ağustos 2025", "eksik", "768,0", "240,0", "96,0",
                                               "%31,25", "%20", "%12,50", "%15"}));
        QCOMPARE(renk(aylar, 1, 5), SinirAsildiRengi);
        QCOMPARE(renk(aylar, 1, 7), SinirIcindeRengi);
    }

    // The verdict above the months, for the two-day profile (31,25 % inductive
    // against 20 % before; 7,81 % after the 5 kVAr bank): the limits broken
    // month by month, kept after the bank, and the saving at 2,5 TL/kVArh.
    void hukum_data()
    {
        QTest::addColumn<QString>("kva");
        QTest::addColumn<QString>("birim");
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<int>("renk"); // 0 none, 1 kept, 2 broken
        const QString once = QStringLiteral("Bataryasız: Temmuz 2025 endüktif, Ağustos 2025 "
                                            "endüktif sınırı aşıyor.");
        QTest::newRow("no installed power")
            << QString() << QString() << QString()
            << QStringLiteral("Sınırlar için kurulu gücü (kVA) girin.") << 0;
        QTest::newRow("breaks without a bank")
            << QStringLiteral("100") << QString() << QString() << once << 2;
        QTest::newRow("kept with the bank")
            << QStringLiteral("100") << QStringLiteral("5") << QString()
            << once + QStringLiteral(" Bataryayla: her ay sınırlar içinde.") << 1;
        QTest::newRow("with the saving")
            << QStringLiteral("100") << QStringLiteral("5") << QStringLiteral("2,5")
            << once + QStringLiteral(" Bataryayla: her ay sınırlar içinde. Ortalama aylık "
                                     "tasarruf 600,00 TL")
            << 1;
        QTest::newRow("a bank too small breaks")
            << QStringLiteral("100") << QStringLiteral("0,5") << QString()
            << once + QStringLiteral(" Bataryayla: Temmuz 2025 endüktif, Ağustos 2025 endüktif "
                                     "sınırı aşıyor.")
            << 2;
    }
    void hukum()
    {
        QFETCH(QString, kva);
        QFETCH(QString, birim);
        QFETCH(QString, fiyat);
        QFETCH(QString, beklenen);
        QFETCH(int, renk);
        const QString yol = dosyaYaz(
            m_klasor, QStringLiteral("hukum.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QCOMPARE(iceAktar(f, yol), QString());
        yaz(f, "EditKuruluGuc", kva);
        bul<QComboBox>(f, "ComboRole")->setCurrentIndex(0);
        bul<QComboBox>(f, "ComboSema")->setCurrentIndex(0);
        yaz(f, "EditBirim", birim);
        yaz(f, "EditReaktifFiyat", fiyat);
        const QLabel *l = bul<QLabel>(f, "LblHukum");
        QVERIFY2(l->text().startsWith(beklenen), qPrintable(l->text()));
        const QColor beklenenRenk = renk == 1   ? SinirIcindeRengi
                                    : renk == 2 ? SinirAsildiRengi
                                                : QPalette().color(QPalette::WindowText);
        QCOMPARE(l->palette().color(QPalette::WindowText), beklenenRenk);
    }

    // Defaults taken from the main window at opening: the installed power from
    // the transformer while none is typed; its cos φ2 beside the bank's 0,99,
    // flagged below 0,98 (tan φ above the 20 % inductive limit).
    void varsayilanlar_data()
    {
        QTest::addColumn<int>("trafoDurumu");
        QTest::addColumn<QString>("trafoGucu");
        QTest::addColumn<QString>("cos2");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("kva");
        QTest::addColumn<QString>("anaCos");
        QTest::addColumn<bool>("uyari");
        QTest::newRow("transformer 630 kVA, cos φ2 0,95")
            << 1 << QStringLiteral("630") << QStringLiteral("0,95") << QString()
            << QStringLiteral("630")
            << QStringLiteral("Ana pencerede cos φ2: 0,95 — bu hedefle %20 endüktif sınır "
                              "tutulamaz (tan φ 0,33 > 0,20).")
            << true;
        QTest::newRow("no transformer, cos φ2 0,99")
            << 0 << QStringLiteral("0") << QStringLiteral("0,99") << QString() << QString()
            << QStringLiteral("Ana pencerede cos φ2: 0,99.") << false;
        QTest::newRow("typed power kept, cos φ2 0,98")
            << 1 << QStringLiteral("630") << QStringLiteral("0,98") << QStringLiteral("100")
            << QStringLiteral("100") << QStringLiteral("Ana pencerede cos φ2: 0,98.") << false;
    }
    void varsayilanlar()
    {
        QFETCH(int, trafoDurumu);
        QFETCH(QString, trafoGucu);
        QFETCH(QString, cos2);
        QFETCH(QString, yazilan);
        QFETCH(QString, kva);
        QFETCH(QString, anaCos);
        QFETCH(bool, uyari);
        SahteAnaPencere ana;
        TTesisBilgileri tesis;
        tesis.TrafoDurumu = trafoDurumu;
        tesis.TrafoGucu = ss(trafoGucu);
        tesis.Cos2 = ss(cos2);
        ana.tesisiYaz(tesis);
        TFrmProfil f(&ana);
        yaz(f, "EditKuruluGuc", yazilan);
        f.show();
        QCOMPARE(bul<QLineEdit>(f, "EditKuruluGuc")->text(), kva);
        QCOMPARE(bul<QLineEdit>(f, "EditHedefCos")->text(), QStringLiteral("0,99"));
        const QLabel *l = bul<QLabel>(f, "LblAnaCos");
        QCOMPARE(l->text(), anaCos);
        QCOMPARE(l->palette().color(QPalette::WindowText) == SinirAsildiRengi, uyari);
    }

    void ucDosya()
    {
        // One portal report per register, joined on time: the same months.
        const QList<QByteArray> satirlar = profilCsv(QStringLiteral("x"), false).split('\n');
        QStringList yollar;
        for (int sutun = 1; sutun <= 3; ++sutun) {
            QByteArray csv = "Tarih;Tüketim\r\n";
            for (qsizetype i = 1; i < satirlar.size(); ++i) {
                const QList<QByteArray> h = satirlar[i].trimmed().split(';');
                if (h.size() == 4)
                    csv += h[0] + ';' + h[sutun] + "\r\n";
            }
            yollar << dosyaYaz(m_klasor, QStringLiteral("yazmac%1.csv").arg(sutun), csv);
        }
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QTest::mouseClick(bul<QRadioButton>(f, "RBtnUcDosya"), Qt::LeftButton);
        QVERIFY(!bul<QLineEdit>(f, "EditDosya")->isEnabled());
        yaz(f, "EditAktifDosya", yollar[0]);
        yaz(f, "EditEnduktifDosya", yollar[1]);
        yaz(f, "EditKapasitifDosya", yollar[2]);
        QCOMPARE(iceAktar(f, QString()), QString());
        QCOMPARE(metin(f, "LblAralikSayisi"), QStringLiteral("192"));
        QCOMPARE(satir(bul<QTableWidget>(f, "TableAylar"), 0).mid(0, 8),
                 (QStringList{"Temmuz 2025", "eksik", "768,0", "240,0", "96,0", "%31,25", "-",
                              "%12,50"}));
    }

    void batarya()
    {
        const QString yol = dosyaYaz(
            m_klasor, QStringLiteral("batarya.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QCOMPARE(iceAktar(f, yol), QString());
        bankaGir(f);
        QCOMPARE(bul<QLineEdit>(f, "EditHedefCos")->text(), QStringLiteral("0,99"));

        // By day Q = 20 kVAr, P × tan φ2 = 5,70 kVAr: 3 units of 5 leave 5 kVAr,
        // 60 kVArh a day (7,81 %); at night nothing is on and Q < F all night.
        QTableWidget *t = bul<QTableWidget>(f, "TableBatarya");
        QCOMPARE(t->rowCount(), 2);
        const QStringList ay = satir(t, 0);
        QCOMPARE(ay.mid(0, 8), (QStringList{"Temmuz 2025", "eksik", "%31,25", "%7,81", "%20",
                                            "%12,50", "%12,50", "%15"}));
        QCOMPARE(renk(t, 0, 2), SinirAsildiRengi);
        QCOMPARE(renk(t, 0, 3), SinirIcindeRengi);
        QVERIFY2(metin(f, "LblBataryaDurum")
                     .contains(QStringLiteral("Kademe değişimi: 12; bütün kademeler açık: 0 "
                                              "aralık; sabit kondansatör tek başına kapasitif: 96 "
                                              "aralık.")),
                 qPrintable(metin(f, "LblBataryaDurum")));

        // The plots' value axes hold every point: 40 kW by day, −8 kVAr at night.
        for (const char *ad : {"GrafikGuc", "GrafikBatarya"}) {
            const QList<QAbstractAxis *> eksenler =
                bul<QChartView>(f, ad)->chart()->axes(Qt::Vertical);
            QCOMPARE(eksenler.size(), 1);
            const auto *y = qobject_cast<QValueAxis *>(eksenler.front());
            QVERIFY(y);
            QVERIFY2(y->min() <= -8 && y->max() >= (qstrcmp(ad, "GrafikGuc") == 0 ? 40 : 20),
                     qPrintable(QStringLiteral("%1: %2 … %3").arg(ad).arg(y->min()).arg(y->max())));
        }

        // The search runs in the background and gives the core's proposals.
        QTRY_VERIFY_WITH_TIMEOUT(!f.aramaSuruyor(), 20000);
        const ProfilOkumasi okuma = *f.okuma();
        AramaAyarlari a;
        a.kuruluGucKva = 100;
        const AramaSonucu beklenen = EnKucukBataryayiAra(okuma.seri, AylaraBol(okuma.seri), a);
        QTableWidget *oneri = bul<QTableWidget>(f, "TableOneri");
        QCOMPARE(oneri->rowCount(), 4);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(satir(oneri, r),
                     (QStringList{QStringLiteral("%1 kademe").arg(Roleler[std::size_t(r)]),
                                  OneriMetni(beklenen.roleler[std::size_t(r)])}));

        // The project PDF's pages show the months before and after and the proposals.
        const QString pdf = m_klasor.filePath(QStringLiteral("profil.pdf"));
        {
            QPdfWriter yazici(pdf);
            QPainter p(&yazici);
            PdfSayfasi s(yazici, p);
            ProfilSayfalariniCiz(s, *f.pdfVerisi());
        }
        const PdfMetni pdfMetni = pdfMetniniOku(pdf);
        QVERIFY(pdfMetni.okundu);
        const QString tum = pdfMetni.satirlar.join(QLatin1Char('\n'));
        for (const QString &beklenen :
             {QStringLiteral("Yük Profili"), QStringLiteral("Ağustos 2025 eksik %31,25 %7,81 %20"),
              QStringLiteral("5 kademe: ") + OneriMetni(beklenen.roleler[0])})
            QVERIFY2(tum.contains(beklenen), qPrintable(beklenen + QStringLiteral(" / ") + tum));

        // A value that is no standard power: said in the window, nothing simulated.
        yaz(f, "EditBirim", QStringLiteral("5,3"));
        QCOMPARE(t->rowCount(), 0);
        QVERIFY(!metin(f, "LblBataryaDurum").isEmpty());
    }

    // The money of the hand-worked bank at 2,5 TL/kVArh. July's day bills its
    // 240 kVArh inductive before (31,25 % over 20 %) and nothing after (7,81 %;
    // capacitive 12,5 % within 15 % on both sides): 600,00 TL saved, in both
    // months alike. The kept price list prices every part at 0 TL and one
    // extra at 6000 TL: payback 6000 / 600 = 10 months.
    void para()
    {
        QTemporaryDir veri;
        const QByteArray eskiVeri = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(veri.path()));
        const auto geriAl = qScopeGuard([&] {
            if (eskiVeri.isNull())
                qunsetenv("XDG_DATA_HOME");
            else
                qputenv("XDG_DATA_HOME", eskiVeri);
        });
        QVERIFY(FiyatListesiYolu().startsWith(veri.path()));
        Batarya b;
        b.birimKvar = 5;
        FiyatListesi liste{{{DigerKalem, "Pano ve işçilik", 6000}}};
        for (const EksikFiyat &e : MaliyetHesapla(BataryaMalzemesi(b), {}).eksik)
            liste.satirlar.push_back({e.kalem, e.deger, 0});
        QVERIFY(liste.satirlar.size() > 3);
        QVERIFY(FiyatListesiniKaydet(liste));

        const QString yol = dosyaYaz(
            m_klasor, QStringLiteral("para.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QCOMPARE(iceAktar(f, yol), QString());
        bankaGir(f);
        QTableWidget *t = bul<QTableWidget>(f, "TableBatarya");
        QCOMPARE(t->columnCount(), 10);
        QCOMPARE(satir(t, 0).mid(8), (QStringList{"240,0", "0,0"}));
        QCOMPARE(metin(f, "LblPara"), QString());

        QSignalSpy degisti(&f, &TFrmProfil::girdiDegisti);
        yaz(f, "EditReaktifFiyat", QStringLiteral("2,5"));
        QVERIFY(!degisti.isEmpty());
        QCOMPARE(t->columnCount(), 13);
        QCOMPARE(t->horizontalHeaderItem(10)->text(), QStringLiteral("Önce TL"));
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(satir(t, r).mid(10), (QStringList{"600,00", "0,00", "600,00"}));
            QCOMPARE(Qt::Alignment(t->item(r, 12)->textAlignment()) & Qt::AlignHorizontal_Mask,
                     Qt::AlignRight);
        }
        QCOMPARE(metin(f, "LblPara"), QStringLiteral("Ortalama aylık tasarruf: 600,00 TL\n"
                                                     "Bataryanın maliyeti: 6.000,00 TL\n"
                                                     "Geri ödeme: 10,0 ay"));

        // Each smallest bank priced: a cost, and a payback or "—" saying why not.
        QTRY_VERIFY_WITH_TIMEOUT(!f.aramaSuruyor(), 20000);
        QTableWidget *oneri = bul<QTableWidget>(f, "TableOneri");
        QCOMPARE(oneri->columnCount(), 4);
        QCOMPARE(oneri->horizontalHeaderItem(3)->text(), QStringLiteral("Geri ödeme (ay)"));
        for (int r = 0; r < oneri->rowCount(); ++r)
            if (satir(oneri, r).at(3) == QStringLiteral("—"))
                QVERIFY(!oneri->item(r, 3)->toolTip().isEmpty());

        // The price travels in the plant file's section and comes back with it.
        const nlohmann::ordered_json bolum = f.bolum();
        QCOMPARE(bolum["reaktif_birim_fiyat"], "2,5");
        TFrmProfil g(&ana);
        QVERIFY(g.bolumuYukle(bolum));
        QCOMPARE(bul<QLineEdit>(g, "EditReaktifFiyat")->text(), QStringLiteral("2,5"));
        QCOMPARE(satir(bul<QTableWidget>(g, "TableBatarya"), 1).mid(10),
                 (QStringList{"600,00", "0,00", "600,00"}));

        // A reactor kept in the section survives the window: saving writes it back.
        nlohmann::ordered_json reaktorlu = bolum;
        reaktorlu["reaktor_sabit"] = "7,5";
        reaktorlu["reaktor_kademe"] = "3";
        reaktorlu["reaktor_adet"] = "2";
        TFrmProfil h(&ana);
        QVERIFY(h.bolumuYukle(reaktorlu));
        const nlohmann::ordered_json geri = h.bolum();
        QCOMPARE(geri["reaktor_sabit"], "7,5");
        QCOMPARE(geri["reaktor_kademe"], "3");
        QCOMPARE(geri["reaktor_adet"], "2");
        QVERIFY(!g.bolum().contains("reaktor_sabit"));

        // On paper, from the window and from the section alone.
        QString hata;
        const std::optional<ProfilPdfVerisi> bolumden =
            BolumdenPdfVerisi(*ProfilBolumunuOku(bolum).bolum, QString(), &hata);
        QVERIFY2(bolumden, qPrintable(hata));
        for (const ProfilPdfVerisi &v : {*f.pdfVerisi(), *bolumden}) {
            const QString pdf = m_klasor.filePath(QStringLiteral("para.pdf"));
            {
                QPdfWriter yazici(pdf);
                QPainter p(&yazici);
                PdfSayfasi s(yazici, p);
                ProfilSayfalariniCiz(s, v);
            }
            const QString tum = pdfMetniniOku(pdf).satirlar.join(QLatin1Char('\n'));
            for (const QString &beklenen :
                 {QStringLiteral("Tasarruf TL"), QStringLiteral("%12,50 %15 240,0"),
                  QStringLiteral("Temmuz 2025 0,0 600,00 0,00 600,00"),
                  QStringLiteral("Geri ödeme: 10,0 ay"), QStringLiteral("5 kademe: Şema")})
                QVERIFY2(tum.contains(beklenen),
                         qPrintable(beklenen + QStringLiteral(" / ") + tum));
        }

        // A price changed in the kept list reaches the open window at once,
        // the proposals' costs too.
        const QString oneriMaliyeti = oneri->item(0, 2)->text();
        liste.satirlar.front().birimFiyat = 12000;
        QVERIFY(FiyatListesiniKaydet(liste));
        f.fiyatlarDegisti();
        QCOMPARE(metin(f, "LblPara"), QStringLiteral("Ortalama aylık tasarruf: 600,00 TL\n"
                                                     "Bataryanın maliyeti: 12.000,00 TL\n"
                                                     "Geri ödeme: 20,0 ay"));
        QVERIFY(!oneriMaliyeti.isEmpty());
        QVERIFY2(oneri->item(0, 2)->text() != oneriMaliyeti, qPrintable(oneriMaliyeti));

        // A part without a price: the cost is marked and no payback is given.
        liste.satirlar.pop_back();
        QVERIFY(FiyatListesiniKaydet(liste));
        yaz(f, "EditReaktifFiyat", QStringLiteral("2,50"));
        QVERIFY2(metin(f, "LblPara").contains(QStringLiteral("(eksik: 1 parçanın fiyatı yok)")),
                 qPrintable(metin(f, "LblPara")));
        QVERIFY(!metin(f, "LblPara").contains(QStringLiteral("Geri ödeme:")));
        // Nothing priced: no figure at all, never "0,00 TL".
        const std::size_t parca = MaliyetHesapla(BataryaMalzemesi(b), {}).eksik.size();
        QVERIFY(FiyatListesiniKaydet({{{DigerKalem, "Pano ve işçilik", 0}}}));
        f.fiyatlarDegisti();
        QVERIFY2(
            metin(f, "LblPara")
                .contains(QStringLiteral("Bataryanın maliyeti: eksik: %1 parçanın fiyatı yok\n")
                              .arg(parca)),
            qPrintable(metin(f, "LblPara")));

        // A price that is no number or negative: said in the window, no money shown.
        KutuKapatici kutular;
        for (const QString &yanlis : {QStringLiteral("iki"), QStringLiteral("-1")}) {
            yaz(f, "EditReaktifFiyat", yanlis);
            QCOMPARE(t->columnCount(), 10);
            QCOMPARE(oneri->columnCount(), 2);
            QVERIFY2(metin(f, "LblPara").contains(yanlis), qPrintable(metin(f, "LblPara")));
            QCOMPARE(bul<QLabel>(f, "LblPara")->palette().color(QPalette::WindowText),
                     SinirAsildiRengi);
            QVERIFY(!f.pdfVerisi()->reaktifBirimFiyat);
        }
        QCOMPARE(kutular.metinler, QStringList());
    }

    // On paper each heading stands on the page of what it heads, and a
    // months table longer than a page repeats its header row: 100 months on
    // the project PDF's A4 page. `tablo`: which months table the heading
    // heads (-1: none); `ilkKelime`: the first word of its lines.
    void pdfBolumleri_data()
    {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<int>("tablo");
        QTest::addColumn<QString>("ilkKelime");
        QTest::newRow("months") << QStringLiteral("Aylar") << 0 << QString();
        QTest::newRow("power plot") << QStringLiteral("Aktif ve reaktif güç") << -1 << QString();
        QTest::newRow("months before and after")
            << QStringLiteral("Aylar, bataryadan önce ve sonra") << 1 << QString();
        QTest::newRow("reactive plot")
            << QStringLiteral("Reaktif güç, bataryadan önce ve sonra") << -1 << QString();
        QTest::newRow("proposal") << QStringLiteral("En küçük uygun batarya (pay 0,9)") << -1
                                  << QStringLiteral("Öneri");
    }
    void pdfBolumleri()
    {
        QFETCH(QString, baslik);
        QFETCH(int, tablo);
        QFETCH(QString, ilkKelime);

        const QString pdf = m_klasor.filePath(QStringLiteral("uzun.pdf"));
        if (!QFile::exists(pdf)) {
            QPdfWriter yazici(pdf);
            yazici.setResolution(300);
            yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(18, 15, 15, 15), QPageLayout::Millimeter));
            QPainter p(&yazici);
            PdfSayfasi s(yazici, p);
            ProfilSayfalariniCiz(s, uzunProfil(100));
        }
        const std::vector<konum::PdfKelimesi> k = konum::pdfKelimeleri(pdf);
        QVERIFY(!k.empty());
        const int b = konum::satirBul(k, baslik);
        QVERIFY2(b >= 0, qPrintable(baslik));
        const konum::PdfKelimesi &bas = k[std::size_t(b)];
        if (!ilkKelime.isEmpty()) {
            int i = b + 1;
            while (i < int(k.size()) && k[std::size_t(i)].metin != ilkKelime)
                ++i;
            QVERIFY(i < int(k.size()));
            QCOMPARE(k[std::size_t(i)].sayfa, bas.sayfa);
            return;
        }
        if (tablo < 0) {
            // A plot has no words: its room (0,3 of the written height, 267 mm)
            // lies below its heading on the same page (bottom margin 15 mm).
            const qreal sayfaAlti = (297 - 15) / 25.4 * 72;
            QVERIFY2(bas.kutu.bottom() + 0.3 * 267 / 25.4 * 72 <= sayfaAlti,
                     qPrintable(QString::number(bas.kutu.bottom())));
            return;
        }
        // The months ("Ocak 2017") of both tables in the order on paper, by their years.
        static const QRegularExpression ayKelimesi(QStringLiteral("^20\\d\\d$"));
        std::vector<konum::PdfKelimesi> aylar;
        for (const konum::PdfKelimesi &w : k)
            if (ayKelimesi.match(w.metin).hasMatch())
                aylar.push_back(w);
        std::stable_sort(aylar.begin(), aylar.end(), [](const auto &x, const auto &y) {
            return std::pair(x.sayfa, x.kutu.top()) < std::pair(y.sayfa, y.kutu.top());
        });
        // The table's months: the first hundred below its heading.
        const auto altinda = std::find_if(aylar.begin(), aylar.end(), [&bas](const auto &w) {
            return std::pair(w.sayfa, w.kutu.top()) > std::pair(bas.sayfa, bas.kutu.top());
        });
        QVERIFY(aylar.end() - altinda >= 100);
        const std::vector<konum::PdfKelimesi> bu(altinda, altinda + 100);
        // At a type size that reads on paper: 8 pt or more.
        QVERIFY2(bu.front().kutu.height() >= 8,
                 qPrintable(QString::number(bu.front().kutu.height())));
        QCOMPARE(bu.front().metin, QStringLiteral("2017"));
        QCOMPARE(bu.back().metin, QStringLiteral("2025"));
        // The heading on the page of the first month, above it.
        QCOMPARE(bu.front().sayfa, bas.sayfa);
        QVERIFY(bas.kutu.top() < bu.front().kutu.top());
        // On every page the table runs over, its header row ("Ay …") right
        // above its first month there.
        std::map<int, qreal> ilkAy;
        for (const konum::PdfKelimesi &w : bu)
            if (!ilkAy.count(w.sayfa))
                ilkAy[w.sayfa] = w.kutu.top();
        QVERIFY(ilkAy.size() >= 2);
        for (const auto &[sayfa, y] : ilkAy) {
            const bool baslikli =
                std::any_of(k.begin(), k.end(), [sayfa = sayfa, y = y](const auto &w) {
                    return w.sayfa == sayfa && w.metin == QStringLiteral("Ay") &&
                           w.kutu.top() < y && y - w.kutu.top() < 20;
                });
            QVERIFY2(baslikli, qPrintable(QStringLiteral("page %1").arg(sayfa)));
        }
    }

    // The window's tables read as tables: month and relay columns in words,
    // the figures right-aligned; the import preview's figures right, its
    // headers, dates and times left.
    void tablolarOkunakli_data()
    {
        QTest::addColumn<QString>("tablo");
        QTest::newRow("months") << "TableAylar";
        QTest::newRow("months before and after") << "TableBatarya";
        QTest::newRow("proposals") << "TableOneri";
        QTest::newRow("import preview") << "TableOnizleme";
    }
    void tablolarOkunakli()
    {
        QFETCH(QString, tablo);
        const QString yol = dosyaYaz(
            m_klasor, QStringLiteral("okunakli.csv"),
            profilCsv(QStringLiteral("Tarih;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      false));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        f.show();
        QString onizleme;
        QCOMPARE(iceAktar(f, yol,
                          [&](TFrmProfilAktar &d) {
                              if (tablo != QStringLiteral("TableOnizleme"))
                                  return;
                              QTableWidget *t = bul<QTableWidget>(d, "TableOnizleme");
                              onizleme = t->item(1, 1)->text();
                              test::okunakli(t, [t](int r, int c) {
                                  return r > 0 && !t->item(r, c)->text().contains(':');
                              });
                          }),
                 QString());
        if (tablo == QStringLiteral("TableOnizleme")) {
            QCOMPARE(onizleme, QStringLiteral("6,0"));
            return;
        }
        bankaGir(f);
        QTRY_VERIFY_WITH_TIMEOUT(!f.aramaSuruyor(), 20000);
        test::okunakli(bul<QTableWidget>(f, qPrintable(tablo)), [](int, int c) { return c >= 2; });
    }

    void tesisDosyasi()
    {
        QTemporaryDir klasor;
        const QString csv =
            dosyaYaz(klasor, QStringLiteral("profil.csv"),
                     profilCsv(QStringLiteral("Zaman;Sayaç 1;Sayaç 2;Sayaç 3"), false));
        const QString tesis = klasor.filePath(QStringLiteral("fabrika.dengevar"));
        {
            Duzen d;
            QCOMPARE(
                iceAktar(d.profil, csv,
                         [](TFrmProfilAktar &a) {
                             QTest::keyClicks(bul<QComboBox>(a, "ComboAktif")->lineEdit(), "2");
                             QTest::keyClicks(bul<QComboBox>(a, "ComboEnduktif")->lineEdit(), "3");
                             QTest::keyClicks(bul<QComboBox>(a, "ComboKapasitif")->lineEdit(), "4");
                             bul<QComboBox>(a, "ComboTur")->setCurrentIndex(2);
                         }),
                QString());
            yaz(d.profil, "EditKuruluGuc", QStringLiteral("100"));
            bul<QComboBox>(d.profil, "ComboRole")->setCurrentIndex(1);
            bul<QComboBox>(d.profil, "ComboSema")->setCurrentIndex(1);
            yaz(d.profil, "EditBirim", QStringLiteral("2,5"));
            d.kaydetmeYolu = tesis;
            QVERIFY(d.dosya.FarkliKaydetClick());
            QCOMPARE(d.mesajlar, QStringList());
        }
        // The source beside the plant file is kept by its name alone.
        QFile f(tesis);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto bolum = nlohmann::ordered_json::parse(f.readAll().toStdString())["profil"];
        f.close();
        QCOMPARE(bolum["dosya"], "profil.csv");
        QCOMPARE(bolum["aktif"], "2");
        QCOMPARE(bolum["tur"], "tuketim");
        QCOMPARE(bolum["role"], "7");
        QCOMPARE(bolum["sema"], "2");
        QCOMPARE(bolum["birim"], "2,5");
        QCOMPARE(bolum["kurulu_guc_kva"], "100");
        {
            // The PDF written without windows has the profile's pages from the section.
            const QString pdf = klasor.filePath(QStringLiteral("fabrika.pdf"));
            QCOMPARE(PencereAcmadanPdfYaz(tesis, pdf), 0);
            const QString tum = pdfMetniniOku(pdf).satirlar.join(QLatin1Char('\n'));
            for (const QString &beklenen :
                 {QStringLiteral("Yük Profili"), QStringLiteral("7 kademe, şema 2"),
                  QStringLiteral("En küçük uygun batarya")})
                QVERIFY2(tum.contains(beklenen), qPrintable(beklenen));
        }
        {
            // Opened again: read with the settings it was imported with.
            Duzen d;
            QVERIFY(d.dosya.DosyaAc(tesis));
            QCOMPARE(d.mesajlar, QStringList());
            QCOMPARE(metin(d.profil, "LblAralikSayisi"), QStringLiteral("192"));
            QCOMPARE(bul<QLineEdit>(d.profil, "EditDosya")->text(), QDir::toNativeSeparators(csv));
            QCOMPARE(bul<QComboBox>(d.profil, "ComboRole")->currentIndex(), 1);
            QCOMPARE(bul<QTableWidget>(d.profil, "TableBatarya")->rowCount(), 2);
            QVERIFY(!d.dosya.degisti());
            // "Yeni" empties it.
            d.dosya.YeniClick();
            QCOMPARE(metin(d.profil, "LblAralikSayisi"), QStringLiteral("-"));
            QCOMPARE(bul<QLineEdit>(d.profil, "EditDosya")->text(), QString());
            QVERIFY(!d.profil.okuma());
        }
        QVERIFY(QFile::remove(csv));
        {
            // A source that is gone is said in the window, no box; the section stays.
            Duzen d;
            KutuKapatici kutular;
            QVERIFY(d.dosya.DosyaAc(tesis));
            QCOMPARE(d.mesajlar, QStringList());
            QCOMPARE(kutular.metinler, QStringList());
            QVERIFY2(metin(d.profil, "LblDurum").contains(QStringLiteral("bulunamadı")),
                     qPrintable(metin(d.profil, "LblDurum")));
            QVERIFY(!d.profil.okuma());
            QVERIFY(!d.dosya.degisti());
        }
    }

    // A file chosen with "..." that is refused, or read and then left with
    // "Vazgeç", changes nothing: the fields, the profile shown, the modified
    // mark and the plant file saved again byte for byte.
    void vazgecilenIceAktarma_data()
    {
        QTest::addColumn<QByteArray>("icerik");
        QTest::newRow("a file the reader refuses") << QByteArray("\x00\x01\x02 not a table\r\n");
        QTest::newRow("a profile read, then Vazgeç") << profilCsv(
            QStringLiteral("Tarih;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"), false);
    }
    void vazgecilenIceAktarma()
    {
        QFETCH(QByteArray, icerik);
        QTemporaryDir klasor;
        const QString csv = dosyaYaz(
            klasor, QStringLiteral("profil.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        const QString baska = dosyaYaz(klasor, QStringLiteral("baska.csv"), icerik);
        const QString tesis = klasor.filePath(QStringLiteral("fabrika.dengevar"));
        Duzen d;
        QCOMPARE(iceAktar(d.profil, csv), QString());
        d.kaydetmeYolu = tesis;
        QVERIFY(d.dosya.FarkliKaydetClick());
        const auto oku = [&tesis] {
            QFile f(tesis);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray once = oku();
        QVERIFY(!once.isEmpty());

        d.profil.setAcmaPenceresi(
            [&](QWidget *, const QString &, const QString &, const QString &) { return baska; });
        QTimer::singleShot(0, &d.profil, [&] {
            if (TFrmProfilAktar *a = d.profil.aktarmaPenceresi(); a && a->isVisible())
                bul<QPushButton>(*a, "BtnVazgec")->click();
        });
        QTest::mouseClick(bul<QPushButton>(d.profil, "BtnDosya"), Qt::LeftButton);
        QCOMPARE(bul<QLineEdit>(d.profil, "EditDosya")->text(), QDir::toNativeSeparators(csv));
        QCOMPARE(metin(d.profil, "LblAralikSayisi"), QStringLiteral("192"));
        QVERIFY(!d.dosya.degisti());
        QVERIFY(d.dosya.KaydetClick());
        QCOMPARE(oku(), once);
    }

    // A reactor typed beside the hand-worked bank: one step of 2,5 kVAr twice
    // and a fixed 1 kVAr. At night Q + L = −7 kVAr and both steps close
    // (Q' = −2 kVAr), so the after-months' capacitive ratio falls; the
    // window's months are the job's for the same section, the plant is
    // modified and its file keeps the texts. A count the relay has no
    // outputs for tries nothing.
    void reaktor()
    {
        QTemporaryDir klasor;
        const QString yol = dosyaYaz(
            klasor, QStringLiteral("reaktor.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        const QString tesis = klasor.filePath(QStringLiteral("gece.dengevar"));
        Duzen d;
        TFrmProfil &f = d.profil;
        QCOMPARE(iceAktar(f, yol), QString());
        bankaGir(f);
        d.kaydetmeYolu = tesis;
        QVERIFY(d.dosya.FarkliKaydetClick());
        QVERIFY(!d.dosya.degisti());
        QTableWidget *t = bul<QTableWidget>(f, "TableBatarya");
        QCOMPARE(t->rowCount(), 2);
        const QStringList reaktorsuz = satir(t, 0);
        QCOMPARE(reaktorsuz[6], QStringLiteral("%12,50"));

        yaz(f, "EditReaktorSabit", QStringLiteral("1"));
        yaz(f, "EditReaktorKademe", QStringLiteral("2,5"));
        yaz(f, "EditReaktorAdet", QStringLiteral("2"));
        QVERIFY(d.dosya.degisti());
        QCOMPARE(t->rowCount(), 2);
        // The reactor closes at night: the capacitive ratio after falls.
        const auto oran = [](QString m) { return m.remove(u'%').replace(u',', u'.').toDouble(); };
        QVERIFY2(oran(satir(t, 0)[6]) < oran(reaktorsuz[6]), qPrintable(satir(t, 0).join(u' ')));
        QVERIFY2(metin(f, "LblBataryaDurum").contains(QStringLiteral("Reaktör: sabit 1 kVAr")),
                 qPrintable(metin(f, "LblBataryaDurum")));

        const std::optional<ProfilBolumu> bolum = ProfilBolumunuOku(f.bolum()).bolum;
        QVERIFY(bolum);
        QCOMPARE(bolum->batarya.reaktorSabit, std::string("1"));
        QCOMPARE(bolum->batarya.reaktorKademe, std::string("2,5"));
        QCOMPARE(bolum->batarya.reaktorAdet, std::string("2"));
        ProfilIsiIstegi istek;
        istek.ara = false;
        istek.araliklar = true;
        const ProfilIsi is = ProfilIsiniYap(*bolum, klasor.path().toStdString(), istek);
        QVERIFY(is.reaktorDenemesi);
        QCOMPARE(is.reaktorDenemesi->reaktor, (Reaktor{1, 2.5, 2}));
        // The plot's line after compensation is the bank with the reactor,
        // named so, and the reactor in service has its own line: L = 1 kVAr
        // always, both steps (1 + 2 × 2,5 = 6 kVAr) at night, where the relay
        // holds Q' = −2 kVAr; by day (Q + L = 21, target 40 × tan φ2 = 5,7)
        // three 5 kVAr units and no step: 1 kVAr.
        QChart *grafik = bul<QChartView>(f, "GrafikBatarya")->chart();
        QStringList adlar;
        for (QAbstractSeries *seri : grafik->series())
            adlar << seri->name();
        QCOMPARE(adlar, (QStringList{QStringLiteral("Reaktif güç, bataryasız (kVAr)"),
                                     QStringLiteral("Reaktif güç, batarya ve reaktörle (kVAr)"),
                                     QStringLiteral("Devredeki batarya (kVAr)"),
                                     QStringLiteral("Devredeki reaktör (kVAr)"),
                                     QStringLiteral("Hedef P × tan φ2, cos φ2 0,99 (kVAr)")}));
        auto *sonra = qobject_cast<QLineSeries *>(grafik->series().at(1));
        auto *reaktorde = qobject_cast<QLineSeries *>(grafik->series().at(3));
        QVERIFY(sonra && reaktorde);
        // Intervals from 31.07.2025 00:00: 0–23 night, 24–71 day, 72– night.
        QCOMPARE(reaktorde->count(), 192);
        for (const auto &[aralik, kvar] : {std::pair{0, 6.0}, std::pair{23, 6.0},
                                           std::pair{24, 1.0}, std::pair{71, 1.0},
                                           std::pair{72, 6.0}}) {
            QCOMPARE(reaktorde->at(aralik).y(), kvar);
            QCOMPARE(sonra->at(aralik).y(), kvar == 6.0 ? -2.0 : 6.0);
        }
        QList<double> beklenenQ;
        for (const AralikCiktisi &a : is.reaktorDenemesi->araliklar)
            if (a.var)
                beklenenQ << a.qSonraKvar;
        QCOMPARE(sonra->count(), beklenenQ.size());
        for (int i = 0; i < sonra->count(); ++i)
            QCOMPARE(sonra->at(i).y(), beklenenQ[i]);
        QTableWidget beklenen;
        BataryaAylariniDoldur(&beklenen, is.reaktorDenemesi->sonuc.aylar, nullptr, is.degerler.pay);
        QCOMPARE(t->rowCount(), beklenen.rowCount());
        for (int r = 0; r < t->rowCount(); ++r)
            QCOMPARE(satir(t, r), satir(&beklenen, r));

        // Saved, the plant file's section holds the texts.
        QVERIFY(d.dosya.KaydetClick());
        QCOMPARE(d.mesajlar, QStringList());
        QFile dosya(tesis);
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        const auto kayitli = nlohmann::ordered_json::parse(dosya.readAll().toStdString())["profil"];
        const std::optional<ProfilBolumu> okunan = ProfilBolumunuOku(kayitli).bolum;
        QVERIFY(okunan);
        QCOMPARE(okunan->batarya.reaktorSabit, std::string("1"));
        QCOMPARE(okunan->batarya.reaktorKademe, std::string("2,5"));
        QCOMPARE(okunan->batarya.reaktorAdet, std::string("2"));

        // The PDF's page names the reactor beside the bank.
        const QString pdf = klasor.filePath(QStringLiteral("reaktor.pdf"));
        {
            QPdfWriter yazici(pdf);
            QPainter p(&yazici);
            PdfSayfasi s(yazici, p);
            ProfilSayfalariniCiz(s, *f.pdfVerisi());
        }
        const PdfMetni pdfMetni = pdfMetniniOku(pdf);
        QVERIFY(pdfMetni.okundu);
        const QString tum = pdfMetni.satirlar.join(QLatin1Char('\n'));
        QVERIFY2(tum.contains(QStringLiteral("Reaktör: sabit 1 kVAr, 2 × 2,5 kVAr kademe")),
                 qPrintable(tum));

        // Written without the window, from the section alone: the same reactor.
        const std::optional<ProfilPdfVerisi> kendi =
            BolumdenPdfVerisi(*bolum, klasor.path(), nullptr);
        QVERIFY(kendi && kendi->reaktor && kendi->bataryaSonucu);
        QCOMPARE(*kendi->reaktor, (Reaktor{1, 2.5, 2}));
        QCOMPARE(kendi->bataryaSonucu->reaktorAraligi, is.reaktorDenemesi->sonuc.reaktorAraligi);

        // Without the reactor the plot is the bank's alone again.
        for (const char *alan : {"EditReaktorSabit", "EditReaktorKademe", "EditReaktorAdet"})
            yaz(f, alan, QString());
        adlar.clear();
        for (QAbstractSeries *seri : bul<QChartView>(f, "GrafikBatarya")->chart()->series())
            adlar << seri->name();
        QVERIFY2(adlar.contains(QStringLiteral("Reaktif güç, bataryalı (kVAr)")) &&
                     !adlar.join(u' ').contains(QStringLiteral("reaktör")),
                 qPrintable(adlar.join(u'|')));

        yaz(f, "EditReaktorAdet", QStringLiteral("3"));
        QCOMPARE(t->rowCount(), 0);
        QVERIFY(metin(f, "LblBataryaDurum").startsWith(QStringLiteral("Reaktör: ")));
        QVERIFY(!f.pdfVerisi()->bataryaSonucu);
    }

    // The capacitive-source plot: the hour and weekday bars of the month
    // chosen are the core's for what is on trial (the bank with the reactor,
    // the bank, or the plant with its fixed capacitor alone), whichever month.
    void kapasitifKaynak_data()
    {
        QTest::addColumn<bool>("banka");
        QTest::addColumn<bool>("reaktorlu");
        QTest::newRow("bataryasız, sabit 3 kVAr") << false << false;
        QTest::newRow("bataryalı") << true << false;
        QTest::newRow("batarya ve reaktör") << true << true;
    }

    void kapasitifKaynak()
    {
        QFETCH(bool, banka);
        QFETCH(bool, reaktorlu);
        QTemporaryDir klasor;
        const QString yol = dosyaYaz(
            klasor, QStringLiteral("kaynak.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QCOMPARE(iceAktar(f, yol), QString());
        yaz(f, "EditKuruluGuc", QStringLiteral("100"));
        yaz(f, "EditBirim", QString());
        yaz(f, "EditSabit", QStringLiteral("3"));
        if (banka)
            bankaGir(f);
        if (reaktorlu) {
            yaz(f, "EditReaktorSabit", QStringLiteral("1"));
            yaz(f, "EditReaktorKademe", QStringLiteral("2,5"));
            yaz(f, "EditReaktorAdet", QStringLiteral("2"));
        }
        const std::optional<ProfilBolumu> bolum = ProfilBolumunuOku(f.bolum()).bolum;
        QVERIFY(bolum);
        ProfilIsiIstegi istek;
        istek.ara = false;
        const ProfilIsi is = ProfilIsiniYap(*bolum, std::string(), istek);
        const std::optional<BataryaDenemesi> sabit = SabitKondansatoruDene(is.okunan, is.degerler);
        const BataryaDenemesi *d = is.reaktorDenemesi ? &*is.reaktorDenemesi
                                   : is.deneme        ? &*is.deneme
                                                      : &*sabit;
        QCOMPARE(d->reaktor.bos(), !reaktorlu);
        QCOMPARE(d->batarya.kademesiz, !banka);

        auto *ay = bul<QComboBox>(f, "ComboKaynakAy");
        QCOMPARE(ay->count(), 2);
        for (int secilen : {ay->currentIndex(), 1 - ay->currentIndex()}) {
            ay->setCurrentIndex(secilen);
            const KapasitifKaynak &k = d->sonuc.aylar.at(std::size_t(secilen)).kaynak;
            for (const auto &[ad, beklenen] :
                 {std::pair{"GrafikKaynakSaat", std::vector<double>(k.saat.begin(), k.saat.end())},
                  std::pair{"GrafikKaynakGun", std::vector<double>(k.gun.begin(), k.gun.end())}}) {
                QChart *g = bul<QChartView>(f, ad)->chart();
                QVERIFY(g && g->series().size() == 1);
                auto *cubuklar = qobject_cast<QBarSeries *>(g->series().front());
                QVERIFY(cubuklar && cubuklar->barSets().size() == 1);
                const QBarSet *set = cubuklar->barSets().front();
                QCOMPARE(set->count(), qsizetype(beklenen.size()));
                for (int i = 0; i < set->count(); ++i)
                    QCOMPARE(set->at(i), beklenen[std::size_t(i)]);
            }
            QVERIFY2(metin(f, "LblKaynakPay").startsWith(QStringLiteral("Sabit kondansatörün payı: ")),
                     qPrintable(metin(f, "LblKaynakPay")));
        }
        // Night after night the plant is capacitive of its own: some bars stand.
        const KapasitifKaynak &k = d->sonuc.aylar.at(1).kaynak;
        QVERIFY(*std::max_element(k.saat.begin(), k.saat.end()) > 0);
    }

    // "Reaktör Öner": at a margin of 0,8 the night's 12,5 % breaks the bound
    // (12 %), so a reactor is needed; the answer is the core's. Pressed again
    // while it runs, it stops and reports nothing.
    void reaktorOner()
    {
        const QString yol = dosyaYaz(
            m_klasor, QStringLiteral("reaktor_oner.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QPushButton *oner = bul<QPushButton>(f, "BtnReaktorOner");
        QTest::mouseClick(oner, Qt::LeftButton);
        QVERIFY(!f.reaktorAramasiSuruyor());
        QVERIFY(!metin(f, "LblReaktorOneri").isEmpty());

        QCOMPARE(iceAktar(f, yol), QString());
        bankaGir(f);
        yaz(f, "EditPay", QStringLiteral("0,8"));
        QTest::mouseClick(oner, Qt::LeftButton);
        QVERIFY(f.reaktorAramasiSuruyor());
        QTest::mouseClick(oner, Qt::LeftButton);
        QVERIFY(!f.reaktorAramasiSuruyor());
        QCoreApplication::processEvents();
        QCOMPARE(metin(f, "LblReaktorOneri"), QStringLiteral("Reaktör araması durduruldu."));

        QTest::mouseClick(oner, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!f.reaktorAramasiSuruyor(), 20000);
        ReaktorAramaAyarlari a;
        a.batarya.birimKvar = 5;
        a.pay = 0.8;
        a.kuruluGucKva = 100;
        const ReaktorAramaSonucu beklenen =
            EnKucukReaktoruAra(f.okuma()->seri, AylaraBol(f.okuma()->seri), a);
        QVERIFY(beklenen.sabit.reaktor);
        QCOMPARE(metin(f, "LblReaktorOneri"),
                 ReaktorOnerisiSatirlari(beklenen).join(QLatin1Char('\n')));
        QVERIFY(metin(f, "LblReaktorOneri").startsWith(QStringLiteral("Sabit reaktör: ")));

        // A limit changed makes the answer stale: it goes.
        yaz(f, "EditPay", QStringLiteral("0,9"));
        QCOMPARE(metin(f, "LblReaktorOneri"), QString());
    }

    // A plant capacitive only (by day 2 kVAr on 40 kW, at night 8 kVAr
    // capacitive): no bank is proposed, and "Reaktör Öner" searches beside
    // the fixed capacitor alone, as the core does.
    void reaktorOnerBataryasiz()
    {
        QByteArray csv =
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true);
        csv.replace(";10,0;5;0", ";10,0;0,5;0");
        const QString yol = dosyaYaz(m_klasor, QStringLiteral("yalniz_kapasitif.csv"), csv);
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QCOMPARE(iceAktar(f, yol), QString());
        yaz(f, "EditKuruluGuc", QStringLiteral("100"));
        yaz(f, "EditPay", QStringLiteral("0,8"));
        QTRY_VERIFY_WITH_TIMEOUT(!f.aramaSuruyor(), 20000);
        QTableWidget *oneri = bul<QTableWidget>(f, "TableOneri");
        QCOMPARE(oneri->rowCount(), 4);
        QVERIFY2(satir(oneri, 0).join(u' ').contains(QStringLiteral("kondansatörsüz de")),
                 qPrintable(satir(oneri, 0).join(u' ')));
        QTest::mouseClick(bul<QPushButton>(f, "BtnReaktorOner"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!f.reaktorAramasiSuruyor(), 20000);
        const ReaktorAramaSonucu beklenen = EnKucukReaktoruAra(
            f.okuma()->seri, AylaraBol(f.okuma()->seri), {KademesizBatarya(0), 0.99, 0.8, 100});
        QVERIFY(beklenen.sabit.reaktor && beklenen.kademe1.reaktor);
        QCOMPARE(metin(f, "LblReaktorOneri"),
                 ReaktorOnerisiSatirlari(beklenen).join(QLatin1Char('\n')));
    }

    // The window opens whole on a laptop's screen (1280 × 800, 1366 × 768 less
    // a title bar and a task bar) with a profile, a bank and its proposals
    // shown, and its tables and plots grow with it.
    void ekranaSigar()
    {
        const QString yol = dosyaYaz(
            m_klasor, QStringLiteral("sigar.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QCOMPARE(iceAktar(f, yol), QString());
        bankaGir(f);
        QTRY_VERIFY_WITH_TIMEOUT(!f.aramaSuruyor(), 20000);
        f.show();
        const QSize enAz = f.minimumSizeHint().expandedTo(f.minimumSize());
        QVERIFY2(enAz.width() <= 1280 && enAz.height() <= 768 - 70,
                 qPrintable(QStringLiteral("%1 × %2").arg(enAz.width()).arg(enAz.height())));
        QVERIFY2(f.width() <= 1280 && f.height() <= 768 - 70,
                 qPrintable(QStringLiteral("%1 × %2").arg(f.width()).arg(f.height())));
        auto *sekmeler = bul<QTabWidget>(f, "Sekmeler");
        for (const char *ad :
             {"TableAylar", "GrafikGuc", "TableBatarya", "GrafikBatarya", "GrafikOran",
              "GrafikKaynakSaat"}) {
            QWidget *w = bul<QWidget>(f, ad);
            for (QWidget *s = w; s; s = s->parentWidget())
                if (sekmeler->indexOf(s) >= 0)
                    sekmeler->setCurrentWidget(s);
            f.resize(1280, enAz.height());
            QCoreApplication::processEvents();
            const int kucuk = w->height();
            f.resize(1280, enAz.height() + 150);
            QCoreApplication::processEvents();
            QVERIFY2(w->height() > kucuk + 40,
                     qPrintable(QStringLiteral("%1: %2 → %3").arg(ad).arg(kucuk).arg(w->height())));
        }
    }

    // The hour-of-day and weekday bars read whole at the size the window opens
    // with on a laptop: every label is the intended text and none is cut to
    // "…" (or "⋮" upright), both in the averages and in the capacitive source.
    void eksenEtiketleri_data()
    {
        QTest::addColumn<QString>("grafik");
        QTest::addColumn<QStringList>("etiketler");
        QStringList saatler;
        for (int s = 0; s < 24; ++s)
            saatler << QString::number(s);
        const QStringList gunler{QStringLiteral("Pzt"), QStringLiteral("Sal"),
                                 QStringLiteral("Çar"), QStringLiteral("Per"),
                                 QStringLiteral("Cum"), QStringLiteral("Cmt"),
                                 QStringLiteral("Paz")};
        QTest::newRow("saat") << "GrafikSaat" << saatler;
        QTest::newRow("gün") << "GrafikGun" << gunler;
        QTest::newRow("kapasitif kaynak, saat") << "GrafikKaynakSaat" << saatler;
        QTest::newRow("kapasitif kaynak, gün") << "GrafikKaynakGun" << gunler;
    }

    void eksenEtiketleri()
    {
        QFETCH(QString, grafik);
        QFETCH(QStringList, etiketler);
        const QString yol = dosyaYaz(
            m_klasor, QStringLiteral("etiket.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        // The laptop's screen comes from the offscreen configuration.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 800));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QCOMPARE(iceAktar(f, yol), QString());
        bankaGir(f);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto *gorunum = bul<QChartView>(f, qPrintable(grafik));
        auto *sekmeler = bul<QTabWidget>(f, "Sekmeler");
        for (QWidget *s = gorunum; s; s = s->parentWidget())
            if (sekmeler->indexOf(s) >= 0)
                sekmeler->setCurrentWidget(s);
        QCoreApplication::processEvents();
        QChart *g = gorunum->chart();
        QVERIFY(g && g->axes(Qt::Horizontal).size() == 1);
        auto *x = qobject_cast<QBarCategoryAxis *>(g->axes(Qt::Horizontal).front());
        QVERIFY(x);
        QCOMPARE(x->categories(), etiketler);
        // Each label has its share of the plot's width, upright or level.
        const QFontMetricsF olcu(x->labelsFont());
        qreal enGenis = 0;
        for (const QString &e : etiketler)
            enGenis = std::max(enGenis, std::abs(x->labelsAngle()) == 90
                                            ? olcu.height()
                                            : olcu.horizontalAdvance(e));
        const qreal pay = g->plotArea().width() / qreal(etiketler.size());
        QVERIFY2(enGenis <= pay, qPrintable(QStringLiteral("%1 > %2 (%3 × %4)")
                                                .arg(enGenis)
                                                .arg(pay)
                                                .arg(f.width())
                                                .arg(f.height())));
        // What the chart draws: no label cut.
        QStringList yazilar;
        for (QGraphicsItem *o : g->scene()->items())
            if (auto *y = dynamic_cast<QGraphicsTextItem *>(o))
                yazilar << y->toPlainText();
        for (const QString &e : etiketler)
            QVERIFY2(yazilar.contains(e), qPrintable(yazilar.join(u'|')));
        for (const QString &y : yazilar)
            QVERIFY2(!y.contains(QChar(0x2026)) && !y.contains(QChar(0x22EE)) &&
                         !y.contains(QLatin1String("...")),
                     qPrintable(yazilar.join(u'|')));
    }

    // The months' ratios as bars, before and after the 5 kVAr bank, as the
    // months tables show them; the limits of the installed power dashed and
    // the search's bound (limit × pay 0,9) dotted.
    void oranGrafigi_data()
    {
        QTest::addColumn<QString>("kva");
        QTest::addColumn<QStringList>("sinirlar");
        QTest::newRow("100 kVA: %20 ve %15")
            << QStringLiteral("100")
            << QStringList{"Endüktif sınır %20", "Kapasitif sınır %15",
                           "Endüktif sınır × pay 0,9: %18", "Kapasitif sınır × pay 0,9: %13,5"};
        QTest::newRow("50 kVA altı: %33 ve %20")
            << QStringLiteral("40")
            << QStringList{"Endüktif sınır %33", "Kapasitif sınır %20",
                           "Endüktif sınır × pay 0,9: %29,7", "Kapasitif sınır × pay 0,9: %18"};
    }

    void oranGrafigi()
    {
        QFETCH(QString, kva);
        QFETCH(QStringList, sinirlar);
        const QString yol = dosyaYaz(
            m_klasor, QStringLiteral("oran.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QCOMPARE(iceAktar(f, yol), QString());
        bankaGir(f);
        yaz(f, "EditKuruluGuc", kva);
        QChart *grafik = bul<QChartView>(f, "GrafikOran")->chart();
        QVERIFY(grafik);
        QBarSeries *cubuklar = nullptr;
        std::map<QString, QList<QPointF>> cizgiler;
        for (QAbstractSeries *s : grafik->series()) {
            if (auto *b = qobject_cast<QBarSeries *>(s))
                cubuklar = b;
            else if (auto *c = qobject_cast<QLineSeries *>(s))
                cizgiler[c->name()] = c->points();
        }
        QVERIFY(cubuklar);
        auto *kategoriler = qobject_cast<QBarCategoryAxis *>(grafik->axes(Qt::Horizontal).value(0));
        QVERIFY(kategoriler);
        QCOMPARE(kategoriler->categories(), (QStringList{"Temmuz 2025", "Ağustos 2025"}));

        // Each set against its column: (table, column) as the window shows it.
        QTableWidget *aylar = bul<QTableWidget>(f, "TableAylar");
        QTableWidget *batarya = bul<QTableWidget>(f, "TableBatarya");
        const std::pair<QTableWidget *, int> sutunlar[] = {
            {aylar, 5}, {batarya, 3}, {aylar, 7}, {batarya, 6}};
        const QList<QBarSet *> setler = cubuklar->barSets();
        QCOMPARE(setler.size(), 4);
        QCOMPARE(setler[0]->label(), QStringLiteral("Endüktif, bataryasız"));
        QCOMPARE(setler[1]->label(), QStringLiteral("Endüktif, bataryalı"));
        for (int s = 0; s < 4; ++s)
            for (int ay = 0; ay < 2; ++ay) {
                const auto [tablo, sutun] = sutunlar[s];
                const QString deger =
                    QStringLiteral("%") + QString::number(setler[s]->at(ay), 'f', 2)
                                              .replace(QLatin1Char('.'), QLatin1Char(','));
                QCOMPARE(deger, tablo->item(ay, sutun)->text());
            }

        // Straight across every month at the limit.
        QCOMPARE(cizgiler.size(), std::size_t(sinirlar.size()));
        for (const QString &ad : sinirlar) {
            QVERIFY2(cizgiler.count(ad), qPrintable(ad));
            const QList<QPointF> &n = cizgiler[ad];
            QCOMPARE(n.size(), 2);
            QCOMPARE(n[0].x(), -0.5);
            QCOMPARE(n[1].x(), 1.5);
            QCOMPARE(n[0].y(), n[1].y());
            QCOMPARE(QStringLiteral("%") + Yuvarlak(n[0].y(), 2), ad.section(QLatin1Char(' '), -1));
        }

        // The bank's plot draws what the relay aims at: P × tan φ2, by day
        // 40 kW × 0,1425 = 5,70 kVAr, at night 24 kW × 0,1425 = 3,42 kVAr.
        QLineSeries *hedef = nullptr;
        for (QAbstractSeries *s : bul<QChartView>(f, "GrafikBatarya")->chart()->series())
            if (s->name() == QStringLiteral("Hedef P × tan φ2, cos φ2 0,99 (kVAr)"))
                hedef = qobject_cast<QLineSeries *>(s);
        QVERIFY(hedef);
        QStringList degerler;
        for (const QPointF &n : hedef->points())
            if (!degerler.contains(Yuvarlak(n.y(), 2)))
                degerler << Yuvarlak(n.y(), 2);
        degerler.sort();
        QCOMPARE(degerler, (QStringList{"3,42", "5,7"}));
    }

    // Selected cells and Ctrl+C: tab-separated with their headers, as a
    // spreadsheet pastes a table; cells inside the rectangle left out stay empty.
    void secimiKopyala()
    {
        const QString yol = dosyaYaz(
            m_klasor, QStringLiteral("kopya.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QCOMPARE(iceAktar(f, yol), QString());
        yaz(f, "EditKuruluGuc", QStringLiteral("100"));
        QTableWidget *t = bul<QTableWidget>(f, "TableAylar");
        t->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
        t->setRangeSelected(QTableWidgetSelectionRange(1, 5, 1, 5), true);
        t->setFocus();
        QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Ay\tTam\tAktif (kWh)\tEndüktif (kVArh)\tKapasitif (kVArh)\t"
                                "Endüktif oran\n"
                                "Temmuz 2025\teksik\t768,0\t\t\t\n"
                                "Ağustos 2025\teksik\t768,0\t\t\t%31,25\n"));
    }

    // A smallest bank double-clicked is tried with the same figures as the
    // same bank typed into the fields; the proposals stay.
    void oneriyiUygula()
    {
        const QString yol = dosyaYaz(
            m_klasor, QStringLiteral("oneri.csv"),
            profilCsv(QStringLiteral("Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)"),
                      true));
        SahteAnaPencere ana;
        TFrmProfil f(&ana);
        QCOMPARE(iceAktar(f, yol), QString());
        bankaGir(f);
        QTRY_VERIFY_WITH_TIMEOUT(!f.aramaSuruyor(), 20000);
        QTableWidget *oneri = bul<QTableWidget>(f, "TableOneri");
        const int r = 1; // 7 kademe
        f.show();
        bul<QTabWidget>(f, "Sekmeler")->setCurrentIndex(2);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(!satir(oneri, r).at(1).contains(QStringLiteral("sınır")));
        const QPoint yer = oneri->visualItemRect(oneri->item(r, 1)).center();
        QTest::mouseClick(oneri->viewport(), Qt::LeftButton, {}, yer);
        QTest::mouseDClick(oneri->viewport(), Qt::LeftButton, {}, yer);
        QVERIFY(!f.aramaSuruyor());
        QCOMPARE(oneri->rowCount(), 4);
        QCOMPARE(bul<QComboBox>(f, "ComboRole")->currentIndex(), r);

        TFrmProfil g(&ana);
        QCOMPARE(iceAktar(g, yol), QString());
        yaz(g, "EditKuruluGuc", QStringLiteral("100"));
        bul<QComboBox>(g, "ComboRole")->setCurrentIndex(r);
        bul<QComboBox>(g, "ComboSema")
            ->setCurrentIndex(bul<QComboBox>(f, "ComboSema")->currentIndex());
        yaz(g, "EditSabit", bul<QLineEdit>(f, "EditSabit")->text());
        yaz(g, "EditBirim", bul<QLineEdit>(f, "EditBirim")->text());
        QTableWidget *a = bul<QTableWidget>(f, "TableBatarya");
        QTableWidget *b = bul<QTableWidget>(g, "TableBatarya");
        QCOMPARE(a->rowCount(), 2);
        for (int i = 0; i < a->rowCount(); ++i)
            QCOMPARE(satir(a, i), satir(b, i));
        QCOMPARE(metin(f, "LblBataryaDurum"), metin(g, "LblBataryaDurum"));
        QCOMPARE(f.bolum(), g.bolum());
    }

    void anaPencereninBataryasi()
    {
        SahteAnaPencere ana;
        ana.trafoSec(true, QStringLiteral("400"));
        ana.hesapla();
        TFrmProfil f(&ana);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int r : {0, 3}) {
            bul<QComboBox>(f, "ComboRole")->setCurrentIndex(r);
            const RoleBataryasi b = RoleninBataryasi(ana.sonuc(), r);
            QCOMPARE(bul<QLineEdit>(f, "EditBirim")->text(),
                     qs(formatNumber(b.kademelerKvar.front())));
            QCOMPARE(bul<QLineEdit>(f, "EditSabit")->text(), qs(formatNumber(b.sabitKvar)));
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UygulamayiHazirla(app);
    TFrmProfilTesti t;
    return QTest::qExec(&t, argc, argv);
}

#include "tfrmprofil_test.moc"
