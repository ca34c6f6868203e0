// The program's start-up as main runs it: its four windows in their order,
// then the plant files and the two tool windows wired to the main window and
// built when first opened, the program ending with the main window, and the
// icons drawn from our SVG files.

#include "ayri_klasorler.h"
#include "ornek_tesis.h"
#include "pencereler.h"
#include "profil_bolumu.h"
#include "proje_dosyasi.h"
#include "rezonans.h"
#include "sayac.h"
#include "svgsimge.h"
#include "taboutbox.h"
#include "tesis_dosyasi.h"
#include "tform1.h"
#include "tform2.h"
#include "tfrmfiyat.h"
#include "tfrmhesap.h"
#include "tfrmprofil.h"
#include "tfrmrezonans.h"
#include "tfrmsayac.h"
#include "uygulama.h"

#include "pencere_denetimi.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <vector>

using dengevar::test::bul;

namespace {

// Pixels that are not fully transparent.
int doluPiksel(const QImage &goruntu)
{
    const QImage g = goruntu.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            n += qAlpha(g.pixel(x, y)) != 0;
    return n;
}

// The windows (main window and dialogs) in the order they first receive an
// event: each gets its title while it is being built.
class PencereSirasi : public QObject
{
public:
    std::vector<const QObject *> sira;
    PencereSirasi() { qApp->installEventFilter(this); }
    ~PencereSirasi() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *nesne, QEvent *) override
    {
        if ((qobject_cast<QMainWindow *>(nesne) || qobject_cast<QDialog *>(nesne)) &&
            std::find(sira.begin(), sira.end(), nesne) == sira.end())
            sira.push_back(nesne);
        return false;
    }
};

// Types into a field as a user does: select all, then the keys.
void yaz(QLineEdit *alan, const QString &metin)
{
    alan->setFocus();
    alan->selectAll();
    QTest::keyClick(alan, Qt::Key_Backspace);
    QTest::keyClicks(alan, metin);
}

QString pdfMetni(const QString &yol)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), yol, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

class BaslangicTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    QTemporaryDir m_ayarlar;
    dengevar::test::AyriKlasorler m_klasorler;

    // A started program: the windows with the main window shown.
    struct Program
    {
        dengevar::Pencereler p;
        Program()
        {
            p.Form1->show();
            if (!QTest::qWaitForWindowExposed(p.Form1.get()))
                qFatal("main window not shown");
        }
        QAction *eylem(const char *ad) const
        {
            return bul<QAction>(p.Form1.get(), QString::fromLatin1(ad));
        }
        QLineEdit *alan(const char *ad) const
        {
            return bul<QLineEdit>(p.Form1.get(), QString::fromLatin1(ad));
        }
        QString etiket(const char *ad) const
        {
            return bul<QLabel>(p.Form1.get(), QString::fromLatin1(ad))->text();
        }
    };

    QString dosyaYaz(const QString &ad, const QByteArray &icerik)
    {
        const QString yol = m_dizin.filePath(ad);
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
            qFatal("cannot write %s", qPrintable(yol));
        return yol;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dizin.isValid() && m_klasorler.isValid());
        // Recent files go to a settings folder of this run's own: another
        // test running at the same time cannot change the list.
        QVERIFY(m_ayarlar.isValid());
        for (const QSettings::Format bicim : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(bicim, QSettings::UserScope, m_ayarlar.path());
        QVERIFY(QSettings(QStringLiteral("Dengevar"), QStringLiteral("Dengevar"))
                    .fileName()
                    .startsWith(m_ayarlar.path() + QLatin1Char('/')));
    }

    void pencerelerSirayla()
    {
        PencereSirasi izleyici;
        dengevar::Pencereler p;
        // The four windows; the tools of "Araçlar" wait for their first opening.
        const std::vector<const QObject *> beklenen{p.Form1.get(), p.Form2.get(), p.AboutBox.get(),
                                                    p.FrmHesap.get()};
        QCOMPARE(izleyici.sira, beklenen);
        QVERIFY(!p.FrmSayac->pencere());
        QVERIFY(!p.FrmRezonans->pencere());
        QVERIFY(!p.FrmProfil->pencere());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<QDialog *>(w) ||
                         (w->objectName() != "FrmSayac" && w->objectName() != "FrmRezonans" &&
                          w->objectName() != "FrmProfil"),
                     qPrintable(w->objectName()));
        // All hidden until main shows the main window.
        for (const QObject *o : beklenen)
            QVERIFY(!static_cast<const QWidget *>(o)->isVisible());
        QCOMPARE(p.Form1->objectName(), QStringLiteral("Form1"));
    }

    void anaPencereDigerleriniAcar_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("menu Hakkında → AboutBox") << "Hakkinda"
                                                  << "AboutBox";
        QTest::newRow("menu Çizim → Form2") << "cizim"
                                            << "Form2";
        QTest::newRow("menu Hesap → FrmHesap") << "Hesap"
                                               << "FrmHesap";
    }
    void anaPencereDigerleriniAcar()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, pencere);
        dengevar::Pencereler p;
        p.Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.Form1.get()));
        p.Form1->BtnHesaplaClick();
        QVERIFY(p.Form1->hesapTamam());
        QWidget *beklenen = pencere == "AboutBox" ? static_cast<QWidget *>(p.AboutBox.get())
                            : pencere == "Form2"  ? static_cast<QWidget *>(p.Form2.get())
                                                  : static_cast<QWidget *>(p.FrmHesap.get());
        QWidget *acilan = nullptr;
        // Closes whatever opens on top (the diagram window asks for a relay
        // first), then the window itself.
        QTimer kapatici;
        connect(&kapatici, &QTimer::timeout, this, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m)
                return;
            if (m == beklenen || m->parentWidget() == beklenen || m->parent() == beklenen)
                acilan = beklenen;
            if (auto *d = qobject_cast<QDialog *>(m))
                d->reject();
        });
        kapatici.start(20);
        p.Form1->findChild<QAction *>(eylem)->trigger();
        QCOMPARE(acilan, beklenen);
        QVERIFY(p.Form1->isVisible());
    }

    // Closing the main window ends the program: the event loop returns, by
    // each of the three ways, also before any calculation.
    void kapanincaProgramBiter_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::newRow("title bar") << "title bar";
        QTest::newRow("menu Çıkış") << "Cikis";
        QTest::newRow("close button") << "BtnCikis";
    }
    void kapanincaProgramBiter()
    {
        QFETCH(QString, yol);
        dengevar::Pencereler p;
        p.Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.Form1.get()));
        QTimer::singleShot(0, p.Form1.get(), [&] {
            if (yol == "title bar")
                p.Form1->windowHandle()->close();
            else if (yol == "Cikis")
                p.Form1->findChild<QAction *>(yol)->trigger();
            else
                QTest::mouseClick(p.Form1->findChild<QPushButton *>(yol), Qt::LeftButton);
        });
        // A loop the closing does not end is stopped with a code of its own.
        QTimer bekci;
        bekci.setSingleShot(true);
        connect(&bekci, &QTimer::timeout, qApp, [] { QCoreApplication::exit(3); });
        bekci.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!p.Form1->isVisible());
    }

    // The file and tool entries, with their texts, shortcuts and state at
    // start.
    void menuGirdileri_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QKeySequence>("kisayol");
        QTest::addColumn<bool>("acik");
        QTest::newRow("Dosya › Yeni, Ctrl+N")
            << "Yeni"
            << "Dosya"
            << "Yeni" << QKeySequence(QStringLiteral("Ctrl+N")) << true;
        QTest::newRow("Dosya › Tesis Aç..., Ctrl+O")
            << "TesisAc"
            << "Dosya"
            << "Tesis Aç..." << QKeySequence(QStringLiteral("Ctrl+O")) << true;
        QTest::newRow("Dosya › Kaydet, Ctrl+S")
            << "Kaydet"
            << "Dosya"
            << "Kaydet" << QKeySequence(QStringLiteral("Ctrl+S")) << true;
        QTest::newRow("Dosya › Farklı Kaydet..., Ctrl+Shift+S")
            << "FarkliKaydet"
            << "Dosya"
            << "Farklı Kaydet..." << QKeySequence(QStringLiteral("Ctrl+Shift+S")) << true;
        QTest::newRow("Dosya › PDF Olarak Kaydet..., disabled")
            << "PdfKaydet"
            << "Dosya"
            << "PDF Olarak Kaydet..." << QKeySequence() << false;
        QTest::newRow("Dosya › Proje Bilgileri...")
            << "ProjeBilgileri"
            << "Dosya"
            << "Proje Bilgileri..." << QKeySequence() << true;
        QTest::newRow("Araçlar › Sayaç Değerlerinden Hesap...")
            << "SayacHesabi"
            << "Araclar"
            << "Sayaç Değerlerinden Hesap..." << QKeySequence() << true;
        QTest::newRow("Araçlar › Harmonik Rezonans Denetimi..., disabled")
            << "RezonansDenetimi"
            << "Araclar"
            << "Harmonik Rezonans Denetimi..." << QKeySequence() << false;
        QTest::newRow("Araçlar › Yük Profili..., Ctrl+L")
            << "YukProfili"
            << "Araclar"
            << "Yük Profili..." << QKeySequence(QStringLiteral("Ctrl+L")) << true;
        QTest::newRow("Araçlar › Fiyat Listesi...") << "FiyatListesi"
                                                    << "Araclar"
                                                    << "Fiyat Listesi..." << QKeySequence() << true;
    }
    void menuGirdileri()
    {
        QFETCH(QString, ad);
        QFETCH(QString, menu);
        QFETCH(QString, metin);
        QFETCH(QKeySequence, kisayol);
        QFETCH(bool, acik);
        Program prg;
        QAction *a = bul<QAction>(prg.p.Form1.get(), ad);
        QVERIFY(bul<QMenu>(prg.p.Form1.get(), menu)->actions().contains(a));
        QCOMPARE(a->text(), metin);
        QCOMPARE(a->shortcut(), kisayol);
        QCOMPARE(a->isEnabled(), acik);
    }

    // The menu entries keep their texts and order; "Araçlar" stands
    // between "Dosya" and "Yardım"; the recent files are a submenu.
    void menuDuzeni()
    {
        Program prg;
        QWidget *f = prg.p.Form1.get();
        QList<QAction *> ust = bul<QMenuBar>(f, "MainMenu1")->actions();
        QCOMPARE(ust.size(), 3);
        // Each with its mnemonic (Alt+D, Alt+A, Alt+Y); the visible text is the same.
        QCOMPARE(ust.at(0)->text(), QStringLiteral("&Dosya"));
        QCOMPARE(ust.at(1)->text(), QStringLiteral("&Araçlar"));
        QCOMPARE(ust.at(2)->text(), QStringLiteral("&Yardım"));
        const QStringList tuslar{"Alt+D", "Alt+A", "Alt+Y"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QKeySequence::mnemonic(ust.at(i)->text()), QKeySequence(tuslar.at(i)));
        const QList<QAction *> dosya = bul<QMenu>(f, "Dosya")->actions();
        const qsizetype ac = dosya.indexOf(bul<QMenu>(f, "ac")->menuAction());
        QVERIFY(ac >= 0);
        QCOMPARE(dosya.indexOf(prg.eylem("N1")), ac + 1);
        QCOMPARE(dosya.indexOf(prg.eylem("Cikis")), ac + 2);
        QCOMPARE(dosya.last(), prg.eylem("Cikis"));
        QMenu *son = bul<QMenu>(f, "SonAcilanlar");
        QVERIFY(dosya.contains(son->menuAction()));
        QCOMPARE(son->title(), QStringLiteral("Son Açılanlar"));
    }

    // The PDF and the resonance check need a complete run of the shown
    // inputs, as "Çizim" does; the meter window never does.
    void tamHesabaBagliGirdiler_data()
    {
        QTest::addColumn<QString>("degisiklik");
        QTest::newRow("installed power typed") << "EditKuruluGuc";
        QTest::newRow("demand typed") << "EditTlpYuz";
        QTest::newRow("cos φ1 typed") << "EditCos1";
        QTest::newRow("cos φ2 typed") << "EditCos2";
        QTest::newRow("run stopped (no compensation needed)") << "durma";
    }
    void tamHesabaBagliGirdiler()
    {
        QFETCH(QString, degisiklik);
        Program prg;
        const auto durum = [&] {
            return QList<bool>{prg.eylem("PdfKaydet")->isEnabled(),
                               prg.eylem("RezonansDenetimi")->isEnabled(),
                               prg.eylem("SayacHesabi")->isEnabled()};
        };
        QCOMPARE(durum(), (QList<bool>{false, false, true}));
        QTest::mouseClick(bul<QPushButton>(prg.p.Form1.get(), "BtnHesapla"), Qt::LeftButton);
        QVERIFY(prg.p.Form1->hesapTamam());
        QCOMPARE(durum(), (QList<bool>{true, true, true}));
        if (degisiklik == "durma") {
            // Without the field's reset, so only the stop can disable them.
            QLineEdit *kurulu = prg.alan("EditKuruluGuc");
            const QSignalBlocker engel(kurulu);
            kurulu->setText(QStringLiteral("1000"));
            bul<QPushButton>(prg.p.Form1.get(), "BtnHesapla")->click();
            QCOMPARE(prg.etiket("Panel5"), QStringLiteral("Hesaplanmadı"));
        } else {
            QLineEdit *alan = prg.alan(qPrintable(degisiklik));
            alan->setFocus();
            alan->end(false);
            QTest::keyClick(alan, Qt::Key_Backspace);
        }
        QCOMPARE(durum(), (QList<bool>{false, false, true}));
    }

    // Each tool window opens from its entry (the meter window at any time,
    // the resonance check after a complete run) beside the main window, not
    // in front of it: no modal window, the main window and the other tools
    // still take input. The same window each time: it keeps what was typed.
    void araclarAcilir_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("Sayaç Değerlerinden Hesap... → FrmSayac") << "SayacHesabi"
                                                                 << "FrmSayac";
        QTest::newRow("Harmonik Rezonans Denetimi... → FrmRezonans") << "RezonansDenetimi"
                                                                     << "FrmRezonans";
        QTest::newRow("Yük Profili... → FrmProfil") << "YukProfili"
                                                    << "FrmProfil";
        QTest::newRow("Fiyat Listesi... → FrmFiyat") << "FiyatListesi"
                                                     << "FrmFiyat";
    }
    void araclarAcilir()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, pencere);
        Program prg;
        QTest::mouseClick(bul<QPushButton>(prg.p.Form1.get(), "BtnHesapla"), Qt::LeftButton);
        const auto acik = [&pencere] {
            QList<QWidget *> bulunan;
            for (QWidget *w : QApplication::allWidgets())
                if (w->objectName() == pencere && w->isVisible())
                    bulunan << w;
            return bulunan;
        };
        for (int kez = 0; kez < 2; ++kez) {
            prg.eylem(qPrintable(eylem))->trigger();
            QCOMPARE(acik().size(), 1);
            auto *acilan = qobject_cast<QDialog *>(acik().first());
            QVERIFY(acilan && !acilan->isModal());
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            // Another tool opens beside it, both shown at once.
            prg.eylem(eylem == "FiyatListesi" ? "SayacHesabi" : "FiyatListesi")->trigger();
            QVERIFY(acilan->isVisible());
            QVERIFY(prg.p.FrmFiyat->pencere()->isVisible() || eylem == "FiyatListesi");
            acilan->close();
        }
    }

    // Open beside the main window, the resonance check follows its run: a
    // changed input takes its stages away, the next run brings them back.
    void rezonansHesabiIzler()
    {
        Program prg;
        QTest::mouseClick(bul<QPushButton>(prg.p.Form1.get(), "BtnHesapla"), Qt::LeftButton);
        prg.eylem("RezonansDenetimi")->trigger();
        QWidget *r = prg.p.FrmRezonans->pencere();
        QTRY_VERIFY(bul<QPushButton>(r, "BtnHesapla")->isEnabled());
        yaz(prg.alan("EditTlpYuz"), QStringLiteral("80"));
        QVERIFY(!prg.p.Form1->hesapTamam());
        QVERIFY(!bul<QPushButton>(r, "BtnHesapla")->isEnabled());
        QTest::mouseClick(bul<QPushButton>(prg.p.Form1.get(), "BtnHesapla"), Qt::LeftButton);
        QVERIFY(prg.p.Form1->hesapTamam());
        QVERIFY(bul<QPushButton>(r, "BtnHesapla")->isEnabled());
    }

    // A tool's section of the plant file round-trips whether or not its
    // window was opened: kept unopened, saved as it was read, without the
    // plant marked modified, and handed to the window at its first opening.
    void araclarinBolumleriAcilmadan_data()
    {
        QTest::addColumn<QString>("bolum");
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QByteArray>("icerik");
        dengevar::SayacGirdisi sayac;
        sayac.Aktif = "17600";
        sayac.Enduktif = "17600";
        sayac.Saat = "176";
        dengevar::RezonansMetinleri rezonans;
        rezonans.Uk = "6";
        rezonans.Gh = "40";
        QTest::newRow("meter readings")
            << "sayac"
            << "SayacHesabi" << QByteArray::fromStdString(dengevar::SayacBolumu(sayac).dump());
        QTest::newRow("resonance supply")
            << "rezonans"
            << "RezonansDenetimi"
            << QByteArray::fromStdString(dengevar::RezonansBolumu(rezonans).dump());
    }
    void araclarinBolumleriAcilmadan()
    {
        QFETCH(QString, bolum);
        QFETCH(QString, eylem);
        QFETCH(QByteArray, icerik);
        const auto json = nlohmann::ordered_json::parse(icerik.toStdString());
        dengevar::TesisDosyasi d = dengevar::test::OrnekTesis();
        QVERIFY(d.bolumYaz(bolum.toStdString(), json));
        const QString yol = dosyaYaz(bolum + QStringLiteral(".dengevar"),
                                     QByteArray::fromStdString(dengevar::TesisDosyasiniYaz(d)));
        const QString kopya = m_dizin.filePath(bolum + QStringLiteral("-kopya.dengevar"));
        const auto okunanBolum = [&](const QString &dosya) {
            QFile f(dosya);
            if (!f.open(QIODevice::ReadOnly))
                return nlohmann::ordered_json();
            const auto okunan = dengevar::TesisDosyasiniCoz(f.readAll().toStdString(), "kopya");
            const nlohmann::ordered_json *b =
                okunan.dosya ? okunan.dosya->bolum(bolum.toStdString()) : nullptr;
            return b ? *b : nlohmann::ordered_json();
        };

        Program prg;
        QStringList kutular;
        QTimer kapatici;
        connect(&kapatici, &QTimer::timeout, this, [&] {
            if (auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                kutular << kutu->text();
                kutu->reject();
            }
        });
        kapatici.start(20);
        prg.p.dosyayiAc(yol);
        QTRY_COMPARE(QFileInfo(prg.p.Form1->windowFilePath()), QFileInfo(yol));
        QCOMPARE(kutular, QStringList());
        QVERIFY(!prg.p.Form1->isWindowModified());
        prg.p.Dosya->setKaydetmePenceresi([kopya](QWidget *, const QString &, const QString &,
                                                  const QString &) { return kopya; });
        prg.eylem("FarkliKaydet")->trigger();
        QCOMPARE(okunanBolum(kopya), json);
        QVERIFY(!prg.p.FrmSayac->pencere());
        QVERIFY(!prg.p.FrmRezonans->pencere());

        // Opened: the window holds what the file had, and saves it.
        kapatici.stop();
        QTest::mouseClick(bul<QPushButton>(prg.p.Form1.get(), "BtnHesapla"), Qt::LeftButton);
        QTimer::singleShot(50, this, [] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
        });
        prg.eylem(qPrintable(eylem))->trigger();
        QVERIFY(bolum == "sayac" ? prg.p.FrmSayac->pencere() : prg.p.FrmRezonans->pencere());
        QFile::remove(kopya);
        prg.eylem("Kaydet")->trigger();
        QCOMPARE(okunanBolum(kopya), json);
    }

    // The profile's section names its source beside the plant file by name:
    // kept unopened, it still finds it after "Farklı Kaydet" into another
    // folder, and is by name again when saved back beside it.
    void profilBolumuKlasorDegisince()
    {
        QDir kok(m_dizin.path());
        QVERIFY(kok.mkpath(QStringLiteral("profil-a")) && kok.mkpath(QStringLiteral("profil-b")));
        const QString a = kok.filePath(QStringLiteral("profil-a"));
        const QString b = kok.filePath(QStringLiteral("profil-b"));
        QFile kaynak(QDir(a).filePath(QStringLiteral("sayac.csv")));
        QVERIFY(kaynak.open(QIODevice::WriteOnly));
        kaynak.write("Tarih;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\r\n"
                     "01.08.2025 00:15;1;0;0\r\n01.08.2025 00:30;1;0;0\r\n");
        kaynak.close();
        dengevar::profil::ProfilBolumu bolum;
        bolum.kaynak.dosya = "sayac.csv";
        bolum.batarya.kuruluGucKva = "100";
        dengevar::TesisDosyasi d = dengevar::test::OrnekTesis();
        QVERIFY(d.bolumYaz(dengevar::profil::ProfilBolumuAdi,
                           dengevar::profil::ProfilBolumuYaz(bolum)));
        const QString yol = QDir(a).filePath(QStringLiteral("fabrika.dengevar"));
        {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(dengevar::TesisDosyasiniYaz(d)));
        }
        // The source as the saved file names it.
        const auto kaynakAdi = [](const QString &dosya) {
            QFile f(dosya);
            if (!f.open(QIODevice::ReadOnly))
                return QString();
            const auto okunan = dengevar::TesisDosyasiniCoz(f.readAll().toStdString(), "kopya");
            const nlohmann::ordered_json *b =
                okunan.dosya ? okunan.dosya->bolum(dengevar::profil::ProfilBolumuAdi) : nullptr;
            return b ? QString::fromStdString(b->value("dosya", std::string()))
                     : QStringLiteral("(yok)");
        };

        Program prg;
        prg.p.dosyayiAc(yol);
        QTRY_COMPARE(QFileInfo(prg.p.Form1->windowFilePath()), QFileInfo(yol));
        QVERIFY(!prg.p.Form1->isWindowModified());
        QString hedef;
        prg.p.Dosya->setKaydetmePenceresi([&hedef](QWidget *, const QString &, const QString &,
                                                   const QString &) { return hedef; });
        hedef = QDir(b).filePath(QStringLiteral("fabrika.dengevar"));
        prg.eylem("FarkliKaydet")->trigger();
        const QString baskaKlasorde = kaynakAdi(hedef);
        QVERIFY2(QFileInfo(QDir(b).filePath(baskaKlasorde)).canonicalFilePath() ==
                     QFileInfo(kaynak).canonicalFilePath(),
                 qPrintable(baskaKlasorde));
        QVERIFY(!prg.p.Form1->isWindowModified());

        hedef = QDir(a).filePath(QStringLiteral("geri.dengevar"));
        prg.eylem("FarkliKaydet")->trigger();
        QCOMPARE(kaynakAdi(hedef), QStringLiteral("sayac.csv"));
        QVERIFY(!prg.p.Form1->isWindowModified());
        QVERIFY(!prg.p.FrmProfil->pencere());

        // The project PDF takes the profile's pages from the kept section.
        QTest::mouseClick(bul<QPushButton>(prg.p.Form1.get(), "BtnHesapla"), Qt::LeftButton);
        hedef = QDir(a).filePath(QStringLiteral("proje.pdf"));
        prg.eylem("PdfKaydet")->trigger();
        const QString metin = pdfMetni(hedef);
        QVERIFY2(metin.contains(QStringLiteral("Yük Profili")), qPrintable(metin.left(400)));
        QVERIFY(metin.contains(QStringLiteral("Kaynak: sayac.csv")));
        QVERIFY(!prg.p.FrmProfil->pencere());

        // A source gone since: its page says why, rather than the pages
        // missing unsaid.
        QVERIFY(kaynak.remove());
        hedef = QDir(a).filePath(QStringLiteral("kaynaksiz.pdf"));
        prg.eylem("PdfKaydet")->trigger();
        const QString kaynaksiz = pdfMetni(hedef);
        QVERIFY2(kaynaksiz.contains(QStringLiteral("Yük profili dosyası bulunamadı")),
                 qPrintable(kaynaksiz.right(400)));
    }

    // The meter window's transfer reaches the main window's fields as typed
    // input: the run display resets and the PDF waits for the next run.
    void sayacAktarimiAnaPencereye()
    {
        Program prg;
        QTest::mouseClick(bul<QPushButton>(prg.p.Form1.get(), "BtnHesapla"), Qt::LeftButton);
        QVERIFY(prg.eylem("PdfKaydet")->isEnabled());
        QStringList kutular;
        QTimer kapatici;
        connect(&kapatici, &QTimer::timeout, this, [&] {
            if (auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                kutular << kutu->text();
                kutu->reject();
            }
        });
        kapatici.start(20);
        prg.eylem("SayacHesabi")->trigger();
        QWidget *s = prg.p.FrmSayac->pencere();
        QVERIFY(s && s->isVisible());
        for (const auto &[ad, metin] :
             {std::pair{"EditAktif", "17600"}, std::pair{"EditEnduktif", "17600"},
              std::pair{"EditKapasitif", "0"}, std::pair{"EditKuruluGucKva", "100"},
              std::pair{"EditSaat", "176"}})
            yaz(bul<QLineEdit>(s, QString::fromLatin1(ad)), QString::fromLatin1(metin));
        QTest::mouseClick(bul<QPushButton>(s, "BtnAktar"), Qt::LeftButton);
        QCOMPARE(kutular, QStringList());
        QCOMPARE(prg.alan("EditKuruluGuc")->text(), QStringLiteral("100000"));
        QCOMPARE(prg.alan("EditTlpYuz")->text(), QStringLiteral("100"));
        QCOMPARE(prg.alan("EditCos1")->text(), QStringLiteral("0,7071"));
        QCOMPARE(prg.alan("EditCos2")->text(), QStringLiteral("0,99"));
        QVERIFY(!prg.p.Form1->hesapTamam());
        QVERIFY(!prg.eylem("PdfKaydet")->isEnabled());
        QVERIFY(!prg.eylem("RezonansDenetimi")->isEnabled());
    }

    // `dengevar fabrika.dengevar`: opened once the main window shows; the
    // inputs are set as a user would, the run display resets, nothing runs.
    void komutSatirindakiDosyaAcilir()
    {
        dengevar::TesisDosyasi d = dengevar::test::OrnekTesis();
        const QString yol = dosyaYaz(QStringLiteral("fabrika.dengevar"),
                                     QByteArray::fromStdString(dengevar::TesisDosyasiniYaz(d)));
        Program prg;
        QTest::mouseClick(bul<QPushButton>(prg.p.Form1.get(), "BtnHesapla"), Qt::LeftButton);
        const QString sonuc = prg.etiket("Label2");
        QCOMPARE(sonuc, QStringLiteral("9,5KVAR"));

        prg.p.dosyayiAc(yol);
        // Not before the event loop runs.
        QCOMPARE(prg.alan("EditKuruluGuc")->text(), QStringLiteral("18000"));
        QTRY_COMPARE(prg.alan("EditKuruluGuc")->text(), QStringLiteral("250000"));
        QCOMPARE(prg.alan("EditTlpYuz")->text(), QStringLiteral("80"));
        QCOMPARE(prg.alan("EditCos1")->text(), QStringLiteral("0,72"));
        QCOMPARE(prg.alan("EditCos2")->text(), QStringLiteral("0,98"));
        QVERIFY(bul<QRadioButton>(prg.p.Form1.get(), "RBtnTrafolu")->isChecked());
        QCOMPARE(bul<QComboBox>(prg.p.Form1.get(), "CmbBoxTrGucu")->currentText(),
                 QStringLiteral("400"));
        QCOMPARE(prg.etiket("LblSabit"), QStringLiteral("20"));
        // No run: the last results stay, the run display is back at its start.
        QCOMPARE(prg.etiket("Label2"), sonuc);
        QCOMPARE(prg.etiket("LblCubuk"), QStringLiteral("Hesap için HESAPLA butonuna basınız"));
        QVERIFY(!prg.p.Form1->hesapTamam());
        QVERIFY(!prg.eylem("PdfKaydet")->isEnabled());
        QCOMPARE(QFileInfo(prg.p.Form1->windowFilePath()), QFileInfo(yol));
        QVERIFY(!prg.p.Form1->isWindowModified());
        // The inputs now mark the open plant modified.
        yaz(prg.alan("EditTlpYuz"), QStringLiteral("90"));
        QVERIFY(prg.p.Form1->isWindowModified());
    }

    // A file that cannot be read says so over the shown main window and
    // changes nothing.
    void komutSatirindakiBozukDosya()
    {
        const QString yol = dosyaYaz(QStringLiteral("bozuk.dengevar"), "{\"bicim\": ");
        Program prg;
        QString mesaj;
        bool anaPencereGorunur = false;
        QTimer kapatici;
        connect(&kapatici, &QTimer::timeout, this, [&] {
            if (auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                mesaj = kutu->text();
                anaPencereGorunur = prg.p.Form1->isVisible();
                kutu->reject();
            }
        });
        kapatici.start(20);
        prg.p.dosyayiAc(yol);
        QTRY_VERIFY(!mesaj.isEmpty());
        QVERIFY2(mesaj.startsWith(QStringLiteral("\"bozuk.dengevar\" tesis dosyası okunamadı")),
                 qPrintable(mesaj));
        QVERIFY(anaPencereGorunur);
        QCOMPARE(prg.alan("EditKuruluGuc")->text(), QStringLiteral("18000"));
        QCOMPARE(prg.p.Form1->windowFilePath(), QString());
    }

    // Ctrl+S on the main window saves the plant through the controller.
    void kaydetKisayolu()
    {
        Program prg;
        const QString yol = m_dizin.filePath(QStringLiteral("kisayol.dengevar"));
        prg.p.Dosya->setKaydetmePenceresi(
            [yol](QWidget *, const QString &, const QString &, const QString &) { return yol; });
        yaz(prg.alan("EditKuruluGuc"), QStringLiteral("42000"));
        QTest::keySequence(prg.p.Form1.get(), QKeySequence(QStringLiteral("Ctrl+S")));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto okunan = dengevar::TesisDosyasiniCoz(f.readAll().toStdString(), "kisayol");
        QVERIFY(okunan.dosya);
        QCOMPARE(okunan.dosya->tesis.KuruluGuc, std::string("42000"));
        QCOMPARE(QFileInfo(prg.p.Form1->windowFilePath()), QFileInfo(yol));
    }

    // "PDF Olarak Kaydet..." from the main window: the diagrams painted by
    // the diagram window, the parts lists from the sizing.
    void pdfAnaPenceredenYazilir()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Program prg;
        const QString yol = m_dizin.filePath(QStringLiteral("ana.pdf"));
        prg.p.Dosya->setKaydetmePenceresi(
            [yol](QWidget *, const QString &, const QString &, const QString &) { return yol; });
        QTest::mouseClick(bul<QPushButton>(prg.p.Form1.get(), "BtnHesapla"), Qt::LeftButton);
        prg.eylem("PdfKaydet")->trigger();
        const QString metin = pdfMetni(yol);
        QVERIFY(!metin.isEmpty());
        QVERIFY(metin.contains(QStringLiteral("Kurulu Gücü :18000")));
        // The plant at start: five steps of 2 kVAR on the 5-step relay.
        for (const char *satir :
             {"5 adet Kondansatör 2KVAR", "5 adet Sigorta 16A", "5 adet Kontaktör 9A",
              "5 adet Kablo 3x2,5", "1 adet Ana şalter 25A", "1 adet Ana kablo 3x4",
              "1 adet Reaktif güç rölesi, 5 kademeli", "1 adet Reaktif güç rölesi, 12 kademeli"})
            QVERIFY2(metin.contains(QString::fromUtf8(satir)), satir);
        // The diagram's own labels: a cable rating at every step, beside the list's one.
        QVERIFY(metin.count(QStringLiteral("3x2,5")) > 4);
    }

    void simgeIstenenBoyuttaCizilir_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<qreal>("oran");
        QTest::newRow("kapat 1x") << ":/ortak/kapat.svg" << 1.0;
        QTest::newRow("kapat 2x") << ":/ortak/kapat.svg" << 2.0;
        QTest::newRow("genişlet 1x") << ":/ortak/genislet.svg" << 1.0;
        QTest::newRow("program simgesi 2x") << ":/main/dengevar.svg" << 2.0;
    }

    void simgeIstenenBoyuttaCizilir()
    {
        QFETCH(QString, dosya);
        QFETCH(qreal, oran);
        const QIcon simge = dengevar::SvgSimgesi(dosya);
        QVERIFY(!simge.isNull());
        const QPixmap p = simge.pixmap(QSize(16, 16), oran);
        QCOMPARE(p.size(), QSize(16, 16) * oran);
        QCOMPARE(p.devicePixelRatio(), oran);
        QVERIFY(doluPiksel(p.toImage()) > 0);
    }

    void pasifSimgeSoluk()
    {
        const QIcon simge = dengevar::SvgSimgesi(QStringLiteral(":/ortak/kapat.svg"));
        const QImage normal = simge.pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage();
        const QImage pasif = simge.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
        QCOMPARE(pasif.size(), normal.size());
        QVERIFY(pasif != normal);
    }

    void eksikDosyaBosSimge()
    {
        const QIcon simge = dengevar::SvgSimgesi(QStringLiteral(":/yok/boyle-bir-dosya.svg"));
        QVERIFY(simge.isNull());
        QVERIFY(simge.pixmap(QSize(16, 16)).isNull());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    BaslangicTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "baslangic_test.moc"
