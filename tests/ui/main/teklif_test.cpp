// "Teklif Olarak Kaydet..." from the real start-up: after a complete run the
// chosen relay's panel, priced with the user's kept price list, and the load
// profile's monthly savings go to an .xlsx file, read back with the core's
// own workbook reader. The price list lives in this test's data folder.

#include "fiyat_deposu.h"
#include "pencereler.h"
#include "profil_bolumu.h"
#include "proje_dosyasi.h"
#include "tablo/hucre_tablosu.h"
#include "tesis_dosyasi.h"
#include "tform1.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

template <class T = QWidget> T *bul(QObject *pencere, const QString &ad)
{
    T *c = pencere->findChild<T *>(ad);
    if (!c)
        qFatal("no %s", qPrintable(ad));
    return c;
}

// Two days across a month's end, 15 minutes: by day 10 kWh and 5 kVArh
// inductive, at night 6 kWh and 2 kVArh capacitive.
QByteArray profilCsv()
{
    QByteArray csv = "Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\r\n";
    const QDateTime ilk(QDate(2025, 7, 31), QTime(0, 0));
    for (int i = 0; i < 192; ++i) {
        const QDateTime bas = ilk.addSecs(qint64(i) * 900);
        const bool gunduz = bas.time().hour() >= 6 && bas.time().hour() < 18;
        csv += (bas.addSecs(900).toString(QStringLiteral("dd.MM.yyyy;HH:mm")) +
                (gunduz ? QStringLiteral(";10,0;5;0") : QStringLiteral(";6,0;0;2")))
                   .toUtf8() +
               "\r\n";
    }
    return csv;
}

// The row whose first cell is `etiket`; null when there is none.
const dengevar::tablo::Satir *satir(const dengevar::tablo::Tablo &t, const std::string &etiket)
{
    for (const auto &s : t.satirlar)
        if (!s.hucreler.empty() && s.hucreler[0].metin == etiket)
            return &s;
    return nullptr;
}

std::string hucre(const dengevar::tablo::Satir *s, std::size_t sutun)
{
    return s && sutun < s->hucreler.size() ? s->hucreler[sutun].metin : std::string("(yok)");
}

} // namespace

class TeklifTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dizin.isValid());
        // The price list must be this test's own, never the user's.
        const QString veri = qEnvironmentVariable("XDG_DATA_HOME");
        QVERIFY(!veri.isEmpty());
        QVERIFY(dengevar::FiyatListesiYolu().startsWith(veri + QLatin1Char('/')));
    }

    void teklifYazilir_data()
    {
        QTest::addColumn<bool>("fiyatListesi");
        QTest::addColumn<bool>("profil");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<std::string>("toplam");
        QTest::newRow("price list missing a part")
            << true << false << "Fiyat listesinde" << std::string("700");
        QTest::newRow("no price list kept")
            << false << false << "Fiyat listesi kaydedilmemiş" << std::string("0");
        QTest::newRow("profile with a bank and a unit price")
            << true << true << "Fiyat listesinde" << std::string("700");
    }
    void teklifYazilir()
    {
        QFETCH(bool, fiyatListesi);
        QFETCH(bool, profil);
        QFETCH(QString, mesaj);
        QFETCH(std::string, toplam);
        QFile::remove(dengevar::FiyatListesiYolu());
        if (fiyatListesi) {
            dengevar::FiyatListesi liste;
            liste.satirlar = {{"kondansator", "2", 100}, {"role", "5", 200}};
            QVERIFY(dengevar::FiyatListesiniKaydet(liste));
        }

        dengevar::Pencereler p;
        dengevar::TesisDosyasi d;
        d.tesis = p.Form1->tesisBilgileri();
        d.proje.ProjeAdi = "Örnek Fabrika";
        const QString ad = QString::fromLatin1(QTest::currentDataTag()).left(8);
        if (profil) {
            QFile csv(m_dizin.filePath(QStringLiteral("profil.csv")));
            QVERIFY(csv.open(QIODevice::WriteOnly));
            csv.write(profilCsv());
            csv.close();
            dengevar::profil::ProfilBolumu b;
            b.kaynak.dosya = "profil.csv"; // beside the plant file
            b.batarya.kuruluGucKva = "100";
            b.batarya.role = "5";
            b.batarya.sema = "1";
            b.batarya.sabit = "0";
            b.batarya.birim = "5";
            b.reaktifBirimFiyat = "2,5";
            QVERIFY(d.bolumYaz(dengevar::profil::ProfilBolumuAdi,
                               dengevar::profil::ProfilBolumuYaz(b)));
        }
        const QString tesis = m_dizin.filePath(ad + QStringLiteral(".dengevar"));
        {
            QFile f(tesis);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(dengevar::TesisDosyasiniYaz(d)));
        }
        QStringList mesajlar;
        p.Dosya->setHataPenceresi(
            [&mesajlar](QWidget *, const QString &metin) { mesajlar << metin; });
        QVERIFY(p.Dosya->DosyaAc(tesis));

        QAction *teklif = bul<QAction>(p.Form1.get(), QStringLiteral("TeklifKaydet"));
        QCOMPARE(teklif->text(), QStringLiteral("Teklif Olarak Kaydet..."));
        QVERIFY(!teklif->isEnabled());
        bul<QPushButton>(p.Form1.get(), QStringLiteral("BtnHesapla"))->click();
        QVERIFY(p.Form1->hesapTamam());
        QVERIFY(teklif->isEnabled());

        QStringList secenekler;
        int ilk = -1;
        p.Dosya->setSecimPenceresi(
            [&](QWidget *, const QString &, const QStringList &liste, int baslangic) {
                secenekler = liste;
                ilk = baslangic;
                return baslangic;
            });
        const QString yol = m_dizin.filePath(ad + QStringLiteral("-teklif"));
        p.Dosya->setKaydetmePenceresi(
            [yol](QWidget *, const QString &, const QString &, const QString &) { return yol; });
        teklif->trigger();
        QCOMPARE(ilk, 0);
        QVERIFY(!secenekler.isEmpty());
        QCOMPARE(secenekler.first(), QStringLiteral("5 kademeli röle"));
        QCOMPARE(mesajlar.size(), 1);
        QVERIFY2(mesajlar.first().startsWith(mesaj), qPrintable(mesajlar.first()));

        // The suffix is added; the file reads back with the core's reader.
        QFile f(yol + QStringLiteral(".xlsx"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto okunan = dengevar::tablo::XlsxOku("teklif", f.readAll().toStdString());
        QVERIFY2(okunan.tamam(), okunan.hata.c_str());
        const auto &t = okunan.tablo;
        QCOMPARE(hucre(satir(t, "Proje"), 1), std::string("Örnek Fabrika"));
        // Today as a date serial (days since 1899-12-30).
        const auto *tarih = satir(t, "Teklif tarihi");
        QVERIFY(tarih && tarih->hucreler.size() > 1 && tarih->hucreler[1].sayi);
        QCOMPARE(std::stoll(tarih->hucreler[1].metin),
                 QDate(1899, 12, 30).daysTo(QDate::currentDate()));
        // Five capacitors of 2 kVAr at 100 TL, the relay at 200 TL; the rest unpriced.
        const auto *kondansator = satir(t, "kondansator");
        QCOMPARE(hucre(kondansator, 1), std::string("2"));
        QCOMPARE(hucre(kondansator, 2), std::string("5"));
        QCOMPARE(hucre(kondansator, 4), fiyatListesi ? std::string("500") : std::string("(yok)"));
        QCOMPARE(hucre(satir(t, "Toplam (eksik)"), 4), toplam);
        QVERIFY(satir(t, "Fiyatı olmayan parçalar"));
        // The profile's two months, as dates, with the mean saving.
        const auto *ay = satir(t, "Ay");
        QCOMPARE(ay != nullptr, profil);
        if (profil) {
            const auto i = static_cast<std::size_t>(ay - t.satirlar.data());
            QVERIFY(t.satirlar.size() > i + 3);
            for (std::size_t k = i + 1; k <= i + 2; ++k)
                QVERIFY(t.satirlar[k].hucreler.at(0).sayi);
            QCOMPARE(t.satirlar[i + 3].hucreler.at(0).metin,
                     std::string("Ortalama aylık tasarruf"));
            QVERIFY(std::stod(hucre(&t.satirlar[i + 3], 3)) > 0);
        }
    }

    // Refusals: a file that cannot be written, a damaged price list (it
    // would price every part as missing), a relay choice or file dialog
    // cancelled. Nothing is left behind.
    void yazilmaz_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<int>("secim");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("folder missing") << "yok/teklif.xlsx" << QByteArray() << 0 << "yazılamadı";
        QTest::newRow("damaged price list")
            << "bozuk.xlsx" << QByteArray("{bozuk") << 0 << "Fiyat listesi okunamadı";
        QTest::newRow("relay choice cancelled") << "vazgec.xlsx" << QByteArray() << -1 << "";
        QTest::newRow("file dialog cancelled") << "" << QByteArray() << 0 << "";
    }
    void yazilmaz()
    {
        QFETCH(QString, dosya);
        QFETCH(QByteArray, liste);
        QFETCH(int, secim);
        QFETCH(QString, mesaj);
        QFile::remove(dengevar::FiyatListesiYolu());
        if (!liste.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(dengevar::FiyatListesiYolu()).absolutePath()));
            QFile f(dengevar::FiyatListesiYolu());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(liste);
        }
        dengevar::Pencereler p;
        QStringList mesajlar;
        p.Dosya->setHataPenceresi(
            [&mesajlar](QWidget *, const QString &metin) { mesajlar << metin; });
        p.Dosya->setSecimPenceresi(
            [secim](QWidget *, const QString &, const QStringList &, int) { return secim; });
        const QString yol = dosya.isEmpty() ? QString() : m_dizin.filePath(dosya);
        p.Dosya->setKaydetmePenceresi(
            [yol](QWidget *, const QString &, const QString &, const QString &) { return yol; });
        bul<QPushButton>(p.Form1.get(), QStringLiteral("BtnHesapla"))->click();
        QVERIFY(!p.Dosya->TeklifOlarakKaydetClick());
        if (mesaj.isEmpty()) {
            QCOMPARE(mesajlar, QStringList());
        } else {
            QCOMPARE(mesajlar.size(), 1);
            QVERIFY2(mesajlar.first().contains(mesaj), qPrintable(mesajlar.first()));
        }
        if (!yol.isEmpty())
            QVERIFY(!QFile::exists(yol));
    }
};

QTEST_MAIN(TeklifTest)
#include "teklif_test.moc"
