// The load profile's import dialog through its widgets: the intervals as
// read beside the file's cells, following every change of a setting, and the
// refusal in their place; the dialog whole on a laptop's screen.
#include "tfrmprofilaktar.h"

#include "gecici_klasor.h"
#include "okunakli_tablo.h"
#include "uygulama.h"

#include "pencere_denetimi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

using namespace dengevar;
using namespace dengevar::profil;
using dengevar::test::bul;
using dengevar::test::satir;

namespace {

QStringList basliklar(QTableWidget *t)
{
    QStringList s;
    for (int c = 0; c < t->columnCount(); ++c)
        s << t->horizontalHeaderItem(c)->text();
    return s;
}

// A portal's export: tabs, English headers, three decimals below 1000; no
// cell and no dialect tells the decimal sign.
const QByteArray SekmeliCsv = "Timestamp\tActive (kWh)\tInductive (kVArh)\tCapacitive (kVArh)\r\n"
                              "2025-08-01 00:15\t1.250\t1.375\t0\r\n"
                              "2025-08-01 00:30\t2.125\t1.500\t0\r\n"
                              "2025-08-01 00:45\t1.500\t1.250\t0\r\n";

// A distribution company's index export, a row missing.
const QByteArray EndeksCsv = "Zaman;Aktif Endeks;Endüktif Endeks;Kapasitif Endeks\r\n"
                             "01.08.2025 00:00;1000,000;200,100;10,000\r\n"
                             "01.08.2025 00:15;1000,300;200,200;10,000\r\n"
                             "01.08.2025 00:45;1001,000;200,225;10,125\r\n";

} // namespace

class TFrmProfilAktarTesti : public QObject
{
    Q_OBJECT

    // Opens the dialog on `icerik` written to `ad`.
    bool ac(TFrmProfilAktar &d, const char *ad, const QByteArray &icerik)
    {
        ProfilKaynagi k;
        k.dosya = test::GeciciDosya(ad, icerik.toStdString());
        QString hata;
        const bool tamam = d.kaynagiAc(k, {}, &hata);
        if (!tamam)
            qWarning("%s", qPrintable(hata));
        return tamam;
    }

private Q_SLOTS:
    void ayarDegisinceOkunanlar()
    {
        TFrmProfilAktar d;
        QVERIFY(ac(d, "portal.txt", SekmeliCsv));
        auto *yigin = bul<QStackedWidget>(d, "YiginOkunan");
        auto *okunan = bul<QTableWidget>(d, "TablOkunan");
        auto *ret = bul<QLabel>(d, "LblOkunanRet");
        auto *ondalik = bul<QComboBox>(d, "ComboOndalik");

        // Refused as it stands: the reason where the intervals would be, naming the setting.
        QCOMPARE(yigin->currentWidget(), ret);
        QCOMPARE(ret->text(), bul<QLabel>(d, "LblHata")->text());
        QVERIFY2(ret->text().contains(QStringLiteral("'Ondalık ayırıcı'")), qPrintable(ret->text()));
        QVERIFY(!bul<QPushButton>(d, "BtnOku")->isEnabled());

        ondalik->setCurrentIndex(2); // Nokta
        QCOMPARE(yigin->currentWidget(), okunan);
        QCOMPARE(basliklar(okunan),
                 (QStringList{"Aralık", "Aktif (kWh)", "Endüktif (kVArh)", "Kapasitif (kVArh)",
                              "Durum"}));
        QCOMPARE(okunan->rowCount(), 3);
        QCOMPARE(satir(okunan, 0),
                 (QStringList{"01.08.2025 00:00–00:15", "1,25", "1,375", "0", ""}));
        QCOMPARE(satir(okunan, 2),
                 (QStringList{"01.08.2025 00:30–00:45", "1,5", "1,25", "0", ""}));
        // Laid out as the program's other tables: the three values are figures.
        test::okunakli(okunan, [](int, int sutun) { return sutun >= 1 && sutun <= 3; });

        ondalik->setCurrentIndex(1); // Virgül: the same cells, a thousand times more
        QCOMPARE(satir(okunan, 0),
                 (QStringList{"01.08.2025 00:00–00:15", "1250", "1375", "0", ""}));

        // The times as starts move every interval by one step.
        QTest::mouseClick(bul<QCheckBox>(d, "ChkBaslangic"), Qt::LeftButton, {},
                          QPoint(4, bul<QCheckBox>(d, "ChkBaslangic")->height() / 2));
        QVERIFY(bul<QCheckBox>(d, "ChkBaslangic")->isChecked());
        QCOMPARE(satir(okunan, 0),
                 (QStringList{"01.08.2025 00:15–00:30", "1250", "1375", "0", ""}));
        QVERIFY(bul<QPushButton>(d, "BtnOku")->isEnabled());
    }

    void endeksFarklari()
    {
        TFrmProfilAktar d;
        QVERIFY(ac(d, "endeks.csv", EndeksCsv));
        auto *okunan = bul<QTableWidget>(d, "TablOkunan");
        QCOMPARE(bul<QStackedWidget>(d, "YiginOkunan")->currentWidget(), okunan);
        QCOMPARE(basliklar(okunan).mid(1, 3),
                 (QStringList{"Aktif farkı (kWh)", "Endüktif farkı (kVArh)",
                              "Kapasitif farkı (kVArh)"}));
        QCOMPARE(satir(okunan, 0), (QStringList{"01.08.2025 00:00–00:15", "0,3", "0,1", "0", ""}));
        QCOMPARE(satir(okunan, 1), (QStringList{"01.08.2025 00:15–00:45", "0,7", "0,025", "0,125",
                                                "2 aralık birlikte (ara satırlar eksik)"}));
        QVERIFY(bul<QLabel>(d, "LblOkunanNotu")->text().startsWith(QStringLiteral("Endeks dosyası")));
        // A multiplier typed in: the differences shown follow it.
        QLineEdit *carpan = bul<QLineEdit>(d, "EditCarpan");
        carpan->setText(QStringLiteral("40"));
        QCOMPARE(satir(okunan, 0).mid(1, 2), (QStringList{"12", "4"}));
        QVERIFY(bul<QLabel>(d, "LblOkunanNotu")->text().contains(QStringLiteral("çarpan 40")));
    }

    // Whole on a laptop's screen (1280 × 800 by this test's offscreen
    // configuration), with room for a title bar and borders, and the two
    // tables side by side.
    void ekranaSigar()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 800));
        TFrmProfilAktar d;
        QVERIFY(ac(d, "endeks.csv", EndeksCsv));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QSize alan = QSize(1280, 768) - QSize(2 * 4, 32 + 4);
        const QSize acilis = d.frameGeometry().size();
        QVERIFY2(acilis.width() <= alan.width() && acilis.height() <= alan.height(),
                 qPrintable(QStringLiteral("%1 × %2").arg(acilis.width()).arg(acilis.height())));
        const QSize enAz = d.minimumSizeHint();
        QVERIFY2(enAz.width() < acilis.width() && enAz.height() < acilis.height(),
                 qPrintable(QStringLiteral("%1 × %2").arg(enAz.width()).arg(enAz.height())));
        // The intervals' table shows its five columns without scrolling sideways.
        auto *okunan = bul<QTableWidget>(d, "TablOkunan");
        QVERIFY(!okunan->horizontalScrollBar()->isVisible());
        QCOMPARE(bul<QSplitter>(d, "BolOnizleme")->orientation(), Qt::Horizontal);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UygulamayiHazirla(app);
    TFrmProfilAktarTesti t;
    return QTest::qExec(&t, argc, argv);
}

#include "tfrmprofilaktar_test.moc"
