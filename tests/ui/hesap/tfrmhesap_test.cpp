#include "tfrmhesap.h"

#include "pdf_denetimi.h"
#include "rapor.h"
#include "sahte_ana_pencere.h"
#include "uygulama.h"
#include "yazdir.h"

#include <QApplication>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace dengevar;

// Records when a widget is hidden and shown again.
class GorunurlukIzi : public QObject
{
public:
    explicit GorunurlukIzi(QWidget *w) { w->installEventFilter(this); }
    QList<QEvent::Type> olaylar;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Show)
            olaylar << e->type();
        return false;
    }
};

class TFrmHesapTesti : public QObject
{
    Q_OBJECT

public:
    QListWidget *liste(TFrmHesap &f)
    {
        return f.findChild<QListWidget *>(QStringLiteral("ListBox1"));
    }
    QWidget *aracCubugu(TFrmHesap &f) { return f.findChild<QWidget *>(QStringLiteral("ToolBar1")); }

    QStringList satirlar(TFrmHesap &f)
    {
        QStringList l;
        for (int i = 0; i < liste(f)->count(); ++i)
            l << liste(f)->item(i)->text();
        return l;
    }

    // Opens the window as the main window does and waits for its lines.
    void ac(TFrmHesap &f, int beklenenSatir = 32)
    {
        f.show();
        [&] { QTRY_COMPARE(liste(f)->count(), beklenenSatir); }();
        QTest::qWait(20); // a second activation would double the list here
    }

    QString pdfYolu() const { return m_dizin->filePath(QStringLiteral("rapor.pdf")); }

private Q_SLOTS:
    void init()
    {
        QPrinter &y = ProgramYazicisi();
        m_dizin = pdfeYazdirmayaHazirla(y, QStringLiteral("rapor.pdf"));
        // left over from a landscape diagram print: the report prints upright anyway
        y.setPageOrientation(QPageLayout::Landscape);
    }

    void pencereninKendisi()
    {
        SahteAnaPencere ana;
        TFrmHesap f(&ana);
        QCOMPARE(f.windowTitle(), QStringLiteral("Hesap"));
        QCOMPARE(f.pos(), QPoint(265, 123));
        QVERIFY(f.isSizeGripEnabled());
        QCOMPARE(aracCubugu(f)->height(), 29);
        for (const char *ad : {"SpeedButton1", "SpeedButton2"}) {
            auto *d = f.findChild<QToolButton *>(QString::fromLatin1(ad));
            QVERIFY(d);
            QVERIFY(d->text().isEmpty());
            QVERIFY(!d->icon().isNull());
            QVERIFY(!d->icon().pixmap(QSize(16, 16), 2.0).isNull());
            QCOMPARE(d->size(), QSize(23, 22));
        }
        QCOMPARE(liste(f)->frameShape(), QFrame::NoFrame);
    }

    void satirlar_data()
    {
        QTest::addColumn<bool>("trafolu");
        QTest::addColumn<QString>("cos2");
        QTest::newRow("texts at start, no transformer") << false << "0,95";
        QTest::newRow("250 kVA transformer") << true << "0,95";
        QTest::newRow("cos φ2 1 → Q2 = 0") << false << "1";
    }

    void satirlar()
    {
        QFETCH(bool, trafolu);
        QFETCH(QString, cos2);
        SahteAnaPencere ana;
        ana.trafoSec(trafolu, QStringLiteral("250"));
        ana.yaz(QStringLiteral("EditCos2"), cos2);
        ana.hesapla();
        TFrmHesap f(&ana);
        ac(f);
        QStringList beklenen;
        for (const std::string &s : RaporSatirlari(ana.girdi(), ana.sonuc()))
            beklenen << qs(s);
        QCOMPARE(satirlar(f), beklenen);
        const QStringList okunan = satirlar(f);
        QCOMPARE(okunan[0], QStringLiteral("Trafo Gücü :") + (trafolu ? "250" : "0"));
        QCOMPARE(okunan[7], QStringLiteral("CosQ1 = 0,70"));
        QCOMPARE(okunan[11], QStringLiteral("CosQ2 = :") + cos2);
        QCOMPARE(okunan[27], QStringLiteral("Buna Göre : "));
        if (!trafolu && cos2 == QLatin1String("0,95")) {
            QCOMPARE(okunan[25], QStringLiteral("Hesaplanan Kondansatör Gücü :9,5KVAR(Yuvarlama)"));
            QCOMPARE(okunan[28],
                     QStringLiteral("5 Kademeli Röle İçin Grup dizilişi :2 + 2 + 2 + 2 + 2 = 10"));
        }
        if (cos2 == QLatin1String("1"))
            QCOMPARE(okunan[20], QStringLiteral("Q2 = 0"));
        QCOMPARE(liste(f)->visualItemRect(liste(f)->item(1)).height(), 20);
    }

    void ikinciAcilistaCiftlenmez()
    {
        SahteAnaPencere ana;
        TFrmHesap f(&ana);
        ac(f);
        const QStringList ilk = satirlar(f);
        f.reject();
        // the transformer changed since the run: lines 1 and 2 follow the main window
        ana.trafoSec(true, QStringLiteral("125"));
        ana.yaz(QStringLiteral("LblSabit"), QStringLiteral("6,5"));
        ac(f);
        QCOMPARE(liste(f)->count(), 32);
        QCOMPARE(satirlar(f)[0], QStringLiteral("Trafo Gücü :125"));
        QCOMPARE(satirlar(f)[1], QStringLiteral("Trafo Dengevar Gücü :6,5"));
        QCOMPARE(satirlar(f).mid(2), ilk.mid(2));
    }

    void sayiOlmayanMetin()
    {
        SahteAnaPencere ana;
        ana.yaz(QStringLiteral("EditCos1"), QString());
        TFrmHesap f(&ana);
        KutuKapatici kutular;
        f.show();
        QTRY_COMPARE(kutular.metinler.size(), 1);
        QCOMPARE(kutular.metinler[0], QStringLiteral("'' is not a valid floating point value"));
        QVERIFY(kutular.hatalar[0]);
        // the lines before the failing one stay
        QCOMPARE(liste(f)->count(), 8);
        QCOMPARE(satirlar(f).last(), QStringLiteral("CosQ1 = "));
        QVERIFY(f.isVisible());
    }

    void yazdir()
    {
        SahteAnaPencere ana;
        TFrmHesap f(&ana);
        ac(f);
        GorunurlukIzi iz(aracCubugu(f));
        QTest::mouseClick(f.findChild<QToolButton *>(QStringLiteral("SpeedButton1")),
                          Qt::LeftButton);
        const PdfBilgisi pdf = pdfOku(pdfYolu());
        QVERIFY(pdf.okundu);
        QCOMPARE(pdf.sayfaSayisi, 1);
        QVERIFY(!pdf.yatay);
        QVERIFY2(pdf.yaziSayisi >= 20, qPrintable(QString::number(pdf.yaziSayisi)));
        // the on-screen physical size
        QCOMPARE(pdf.olcek, f.yazici()->resolution() / 96.0);
        // the tool bar is away while the page is drawn, and back afterwards
        QCOMPARE(iz.olaylar, (QList<QEvent::Type>{QEvent::Hide, QEvent::Show}));
        QVERIFY(aracCubugu(f)->isVisible());
        QCOMPARE(liste(f)->count(), 32);
    }

    void yazdirilamaz_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("hata");
        QTest::newRow("no printer at all → no default printer")
            << QString() << "There is no default printer currently selected";
        QTest::newRow("file in a folder that is not there → printer not valid")
            << "/yok/olmayan/klasor/rapor.pdf"
            << "Printer selected is not valid";
    }

    void yazdirilamaz()
    {
        QFETCH(QString, dosya);
        QFETCH(QString, hata);
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        ProgramYazicisi().setOutputFileName(dosya);
        SahteAnaPencere ana;
        TFrmHesap f(&ana);
        ac(f);
        KutuKapatici kutular;
        GorunurlukIzi iz(aracCubugu(f));
        QTest::mouseClick(f.findChild<QToolButton *>(QStringLiteral("SpeedButton1")),
                          Qt::LeftButton);
        QTRY_COMPARE(kutular.metinler.size(), 1);
        QCOMPARE(kutular.metinler[0], hata);
        QVERIFY(kutular.hatalar[0]);
        QCOMPARE(iz.olaylar, (QList<QEvent::Type>{QEvent::Hide, QEvent::Show}));
        QVERIFY(f.isVisible());
        QVERIFY(aracCubugu(f)->isVisible());
        QCOMPARE(liste(f)->count(), 32);
    }

    void kapatmaDugmesi()
    {
        SahteAnaPencere ana;
        TFrmHesap f(&ana);
        ac(f);
        QTest::mouseClick(f.findChild<QToolButton *>(QStringLiteral("SpeedButton2")),
                          Qt::LeftButton);
        QVERIFY(!f.isVisible());
    }

    void escKapatir()
    {
        SahteAnaPencere ana;
        TFrmHesap f(&ana);
        ac(f);
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void ctrlPYazdirir()
    {
        SahteAnaPencere ana;
        TFrmHesap f(&ana);
        ac(f);
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(liste(f), Qt::Key_P, Qt::ControlModifier);
        const PdfBilgisi pdf = pdfOku(pdfYolu());
        QCOMPARE(pdf.sayfaSayisi, 1);
        QVERIFY(!pdf.yatay);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dizin;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UygulamayiHazirla(app);
    TFrmHesapTesti t;
    return QTest::qExec(&t, argc, argv);
}

#include "tfrmhesap_test.moc"
