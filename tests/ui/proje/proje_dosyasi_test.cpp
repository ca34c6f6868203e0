// Plant files from the main window's side: damaged files change nothing,
// save and open keep every byte, a failed save keeps the old file, the
// unsaved-changes question, recent files, project texts and the project PDF.
#include "proje_dosyasi.h"
#include "proje_pdf.h"
#include "tfrmrezonans.h"
#include "tfrmsayac.h"
#include "tproje_bilgileri.h"

#include "ayri_klasorler.h"
#include "hesap.h"
#include "ornek_tesis.h"
#include "rapor.h"
#include "rezonans.h"
#include "sayac.h"
#include "uygulama.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace dengevar;

namespace {

// The main window's data as a plain record: what tesisiYaz received, and the
// results of a real run of the inputs.
class SahteVeri : public AnaPencereVerisi
{
public:
    TTesisBilgileri tesis;
    // Holds the last run's results even after tesisiYaz has replaced the inputs; tamam says
    // whether they still belong to the inputs.
    THesapSonucu sonuc;
    bool tamam = false;
    // Counts the calls of tesisiYaz. A test notes the count before a refused open and compares it
    // afterwards, which also catches a write that puts back the very same values.
    int yazmaSayisi = 0;

    TTesisBilgileri tesisBilgileri() const override { return tesis; }
    THesapSonucu hesapSonucu() const override { return sonuc; }
    bool hesapTamam() const override { return tamam; }
    // New inputs make the earlier results stale, so tamam falls back to false here. A test that
    // needs results after DosyaAc must call hesapla() again; assigning to the field tesis directly
    // goes round this and leaves tamam as it was.
    void tesisiYaz(const TTesisBilgileri &t) override
    {
        tesis = t;
        tamam = false;
        ++yazmaSayisi;
    }
    // Starts from an empty result, so nothing of an earlier run can survive in a field that this
    // run doesn't fill. Only CalismaSonucu::Tamam counts as a valid result; with any other outcome
    // tamam is false.
    void hesapla()
    {
        sonuc = THesapSonucu{};
        tamam = HesabiCalistir(tesis, sonuc) == CalismaSonucu::Tamam;
    }
};

// Files of this process cannot grow beyond `bayt` while it lives: a write
// past it fails with EFBIG (SIGXFSZ ignored), for root as for anyone, so a
// save fails after the old file was there.
class DosyaBoyuSiniri
{
public:
    // The signal is ignored before the limit is lowered, because the default action of SIGXFSZ
    // ends the process. Only the soft limit changes: the hard one is copied from the old values,
    // so the destructor can raise the soft limit again without special rights.
    explicit DosyaBoyuSiniri(rlim_t bayt)
    {
        getrlimit(RLIMIT_FSIZE, &m_eski);
        m_eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit yeni = m_eski;
        yeni.rlim_cur = bayt;
        m_tamam = setrlimit(RLIMIT_FSIZE, &yeni) == 0;
    }
    // Undoes the constructor in reverse: the limit is lifted first, and only then does the signal
    // get its old handler back, so at no moment are the low limit and the deadly signal in force
    // together.
    ~DosyaBoyuSiniri()
    {
        setrlimit(RLIMIT_FSIZE, &m_eski);
        std::signal(SIGXFSZ, m_eskiSinyal);
    }
    // False when the limit could not be set. Tests check it before saving, since without the limit
    // the save would succeed and the failure would seem to lie in the saving code.
    bool tamam() const { return m_tamam; }

private:
    rlimit m_eski{};
    void (*m_eskiSinyal)(int) = nullptr;
    bool m_tamam = false;
};

// A file that can't be opened and an empty file both give an empty array, so compare the result
// with content known not to be empty.
QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held. The content is on disk when the function returns, because the QFile
// closes as it goes out of scope. A failing QVERIFY leaves only this helper: the test is marked as
// failed, but the caller runs on.
void yaz(const QString &yol, const QByteArray &icerik)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// A label that doesn't exist gives an empty text, so a comparison with the expected words fails
// with a message instead of crashing on a null pointer.
QString etiket(TFrmSayac &f, const char *ad)
{
    auto *l = f.findChild<QLabel *>(QString::fromLatin1(ad));
    return l ? l->text() : QString();
}

// A period read from indexes: 2000 kWh, 1200 kVArh (60 %, billed), no
// capacitive energy, 100 kVA, 176 h, a target that still exceeds the limit.
SayacGirdisi endeksOkumasi()
{
    // The figures follow from the indexes and the multiplier: (1250 - 1200) x 40 = 2000 kWh and
    // (130 - 100) x 40 = 1200 kVArh, a ratio of 60 %. The target of 0,97 means a ratio of about 25
    // %, still above the 20 % limit. The expected texts of the window and of the PDF page depend
    // on these numbers.
    SayacGirdisi g;
    g.Giris = SayacGirisi::Endeks;
    g.AktifEndeks = {"1200", "1250"};
    g.EnduktifEndeks = {"100", "130"};
    g.KapasitifEndeks = {"7", "7"};
    g.Carpan = "40";
    g.KuruluGucKva = "100";
    g.Saat = "176";
    g.HedefCos = "0,97";
    return g;
}

QByteArray gecerliDosya()
{
    // Written by the program's own writer, so the reader takes it as it is. The damage tests
    // replace exact pieces of this text, such as "0,72" or "80"; if the sample plant changes,
    // those pieces and the line and column in the expected messages must change with it.
    TesisDosyasi d = dengevar::test::OrnekTesis();
    d.proje.ProjeAdi = "Çağlayan Tekstil";
    d.proje.Notlar = "Pano: ön cephe\nKablo: 4x50";
    return QByteArray::fromStdString(TesisDosyasiniYaz(d));
}

// One controller over a fake main window, with every dialog answered by
// the test and every message kept.
struct Duzen
{
    // The order of these members matters: the controller is built from the data and the window, so
    // both come before it, and as members are destroyed in reverse it goes before the two things
    // it refers to.
    SahteVeri veri;
    QWidget pencere;
    ProjeDosyasi dosya{veri, &pencere};
    QStringList mesajlar;
    // The answer of the save dialog. An empty path, the value at the start, is a cancel.
    QString kaydetmeYolu;
    QStringList kaydetmeSorusu; // the last save dialog's title, offered path and filter
    // Cancel at the start, so a question that a test did not expect holds up the command, and the
    // test notices, instead of saving or dropping something silently.
    QMessageBox::StandardButton cevap = QMessageBox::Cancel;
    // Every question asked, in order. Tests compare its length to prove that a step asked nothing
    // as much as that it asked.
    QStringList sorular;

    // Replaces the three dialogs that would otherwise wait for a user. The functions keep a
    // pointer to this object, so a Duzen has to stay where it was built and must not be copied or
    // moved.
    Duzen()
    {
        dosya.setHataPenceresi([this](QWidget *, const QString &m) { mesajlar << m; });
        dosya.setKaydetmePenceresi(
            [this](QWidget *, const QString &baslik, const QString &oneri, const QString &suzgec) {
                // Overwritten by each dialog, unlike the messages and questions, which pile up. A
                // test interested in one command clears it first.
                kaydetmeSorusu = {baslik, oneri, suzgec};
                return kaydetmeYolu;
            });
        dosya.setSoruPenceresi([this](QWidget *, const QString &soru) {
            sorular << soru;
            return cevap;
        });
    }
};

// The meter and resonance windows as the main window registers them.
struct BolumluDuzen : Duzen
{
    // Both windows read the same data object as the controller. The base class is complete before
    // they are built and outlives them, so the pointer holds for their whole life.
    TFrmSayac sayac{&veri};
    TFrmRezonans rezonans{&veri};

    BolumluDuzen()
    {
        // A section owner is a pair of functions: the first gives the window's current inputs as
        // JSON, null when there is nothing to save, and the second loads a section and returns
        // false when it refuses it.
        dosya.bolumSahibiEkle(
            SayacBolumuAdi, [this] { return sayac.bolum(); },
            [this](const nlohmann::ordered_json &b) { return sayac.bolumuYukle(b); });
        // Without this connection the controller would not hear of typing in the meter window, and
        // the plant would not be marked as modified.
        QObject::connect(&sayac, &TFrmSayac::girdiDegisti, &dosya, &ProjeDosyasi::GirdiDegisti);
        dosya.bolumSahibiEkle(
            RezonansBolumuAdi, [this] { return rezonans.bolum(); },
            [this](const nlohmann::ordered_json &b) { return rezonans.bolumuYukle(b); });
        QObject::connect(&rezonans, &TFrmRezonans::girdiDegisti, &dosya,
                         &ProjeDosyasi::GirdiDegisti);
        // Only the meter window is shown from the start. The resonance window stays closed until
        // ac(), because opening it is itself a step that fills in values.
        sayac.show();
    }

    // A field of either window.
    QLineEdit *alan(const char *ad)
    {
        // The meter window is searched first, so a field name present in both windows would mean
        // the meter's. A name found in neither ends the whole run, which lets callers use the
        // pointer without a check.
        auto *e = sayac.findChild<QLineEdit *>(QString::fromLatin1(ad));
        if (!e)
            e = rezonans.findChild<QLineEdit *>(QString::fromLatin1(ad));
        if (!e)
            qFatal("no field %s", ad);
        return e;
    }
    // Types into a field as a user does.
    void yaz(const char *ad, const QString &metin)
    {
        // Goes through key events rather than setText(), so validators and the signals for edited
        // text work as they do for a user. The field changes with every key, passing through the
        // empty text first; an empty `metin` therefore just clears it.
        QLineEdit *e = alan(ad);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, metin);
    }
    // Shows the resonance window as "Araçlar" does.
    void ac()
    {
        // Showing the window does not finish its opening: part of it is queued as a call to
        // itself. Callers rely on that part being done when this returns, for instance to read the
        // default u_k.
        rezonans.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rezonans));
        // The queued activation, delivered now rather than after a guessed time.
        QCoreApplication::sendPostedEvents(&rezonans, QEvent::MetaCall);
    }
};

// A step of a section's round trip that only that section's window takes.
using Adim = void (*)(BolumluDuzen &);

} // namespace

// Lets QTest keep these function pointers in a data column and fetch them again. The macro has to
// stand outside every namespace. Only lambdas without captures convert to this type, so each step
// gets all it works on through its argument.
Q_DECLARE_METATYPE(Adim)

class ProjeDosyasiTesti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failure here stops the run before the first test, so no test touches the user's own
    // settings when the folders could not be set up.
    void initTestCase()
    {
        QVERIFY(m_dizin.isValid() && m_klasorler.isValid());
        // Recent files go to a settings folder of this run's own: another
        // test running at the same time cannot change the list.
        QVERIFY(m_ayarlar.isValid());
        // Both formats are redirected because a QSettings made from two names uses the native one,
        // while the other may be asked for by name. The path counts only for objects created
        // afterwards, so this comes before the first use of the settings.
        for (const QSettings::Format bicim : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(bicim, QSettings::UserScope, m_ayarlar.path());
        // Proves that the redirection took effect, since init() clears these settings before every
        // test. The slash at the end keeps a folder whose name merely begins the same from
        // passing.
        QVERIFY(QSettings(QStringLiteral("Dengevar"), QStringLiteral("Dengevar"))
                    .fileName()
                    .startsWith(m_ayarlar.path() + QLatin1Char('/')));
    }
    // Runs before each test function and each data row. The recent files would otherwise carry
    // over, and tests that expect an exact list or an empty menu would depend on the order of the
    // run.
    void init() { QSettings(QStringLiteral("Dengevar"), QStringLiteral("Dengevar")).clear(); }

    void bozukDosyaHicbirSeyiDegistirmez_data()
    {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("mesaj");
        const QByteArray g = gecerliDosya();
        const QString bas = QStringLiteral("\"bozuk.dengevar\" tesis dosyası okunamadı: ");
        // Half of the text ends inside the JSON. The line and column in the message come from the
        // length and layout of the sample, so they move whenever the sample or the writer's format
        // changes.
        QTest::newRow("yarıda kesilmiş") << g.left(g.size() / 2)
                                         << bas + "dosya yarıda kesilmiş: JSON metni tamamlanmadan "
                                                  "bitiyor (10. satır, 17. sütun).";
        // The length is given because the content has zero bytes, where the constructor would
        // otherwise stop. The eight bytes of {"bicim" come first, which puts the first zero in
        // column 9 as the message says.
        QTest::newRow("ikili bayt")
            << QByteArray("{\"bicim\"\0\0}", 12)
            << bas + "metin olmayan (ikili) bayt içeriyor (1. satır, 9. sütun).";
        QTest::newRow("başka biçim")
            << QByteArray(g).replace("dengevar-tesis", "dengevar-rapor")
            << bas + "bir Dengevar tesis dosyası değil (\"bicim\" \"dengevar-tesis\" olmalı).";
        QTest::newRow("noktalı cos φ1")
            << QByteArray(g).replace("0,72", "0.72")
            << bas +
                   "\"tesis\" bölümündeki \"Cos1\" metni yazılamayacak bir karakter içeriyor: '.' "
                   "(yalnız rakam ve virgül yazılabilir).";
        // Renaming the second key gives one object with the same key twice. Many JSON readers
        // quietly keep one of the two values; here the file has to be refused.
        QTest::newRow("yinelenen anahtar")
            << QByteArray(g).replace("\"Cos2\"", "\"Cos1\"")
            << bas + "\"Cos1\" anahtarı aynı nesnede iki kez yazılmış.";
    }
    void bozukDosyaHicbirSeyiDegistirmez()
    {
        QFETCH(QByteArray, icerik);
        QFETCH(QString, mesaj);
        // A good file is opened and calculated first, so there is something to lose: inputs, valid
        // results, a path, a title and a recent file. The run comes after the open, because
        // opening writes the inputs and so clears tamam.
        Duzen d;
        const QString iyi = m_dizin.filePath(QStringLiteral("iyi.dengevar"));
        yaz(iyi, gecerliDosya());
        QVERIFY(d.dosya.DosyaAc(iyi));
        d.veri.hesapla();
        const QString baslik = d.pencere.windowTitle();
        const int yazma = d.veri.yazmaSayisi;

        const QString bozuk = m_dizin.filePath(QStringLiteral("bozuk.dengevar"));
        yaz(bozuk, icerik);
        QVERIFY(!d.dosya.DosyaAc(bozuk));
        QCOMPARE(d.mesajlar, QStringList{mesaj});
        // Not one write, rather than equal inputs: writing the old values back would also have
        // thrown the results away.
        QCOMPARE(d.veri.yazmaSayisi, yazma);
        QVERIFY(d.veri.tamam); // the results shown stay valid
        QCOMPARE(d.dosya.dosyaYolu(), QFileInfo(iyi).absoluteFilePath());
        QCOMPARE(d.pencere.windowTitle(), baslik);
        QCOMPARE(d.dosya.sonAcilanlar(), QStringList{QFileInfo(iyi).absoluteFilePath()});
        QVERIFY(d.sorular.isEmpty());
    }

    void kaydetVeAcBaytBaytAyni()
    {
        // The name has a blank, a Turkish letter and no suffix on purpose: the controller has to
        // add ".dengevar" itself, and the name has to survive in the path and in the title.
        const QString yol = m_dizin.filePath(QStringLiteral("gidis dönüş"));
        {
            Duzen d;
            QCOMPARE(d.pencere.windowTitle(), QStringLiteral("Dengevar"));
            // Texts that are no tidy numbers: blanks, quotes, a backslash, leading zeros, a
            // missing zero before the comma, an empty rating. The file keeps what was typed, so a
            // reader or writer that turned any of it into a number and back would be caught.
            d.veri.tesis.KuruluGuc = "12 500 W — şğüıöç ĞÜŞİÖÇ \"x\" \\";
            d.veri.tesis.TalepYuzdesi = "0075";
            d.veri.tesis.Cos1 = ",7";
            d.veri.tesis.Cos2 = "0,950";
            d.veri.tesis.TrafoDurumu = 1;
            d.veri.tesis.TrafoGucu = "";
            // The fake data sends no signal, so a test that changes a field directly has to tell
            // the controller itself; otherwise it would not compare the inputs anew.
            d.dosya.GirdiDegisti();
            d.kaydetmeYolu = yol;
            QVERIFY(d.dosya.KaydetClick()); // no file yet: asks for a name
            QVERIFY(d.mesajlar.isEmpty());
            QCOMPARE(d.dosya.dosyaYolu(), yol + ".dengevar");
            // The [*] is Qt's placeholder for the modified mark. It is part of windowTitle()
            // whether or not the mark is shown, so the mark is checked separately.
            QCOMPARE(d.pencere.windowTitle(), QStringLiteral("gidis dönüş.dengevar[*] - Dengevar"));
            QVERIFY(!d.pencere.isWindowModified());
        }
        const QByteArray ilk = oku(yol + ".dengevar");
        QVERIFY(ilk.contains("\"KuruluGuc\": \"12 500 W — şğüıöç ĞÜŞİÖÇ \\\"x\\\" \\\\\""));
        // A second controller with data of its own: the texts compared below can come only from
        // the file.
        Duzen d;
        QVERIFY(d.dosya.DosyaAc(yol + ".dengevar"));
        QCOMPARE(d.veri.tesis.KuruluGuc, std::string("12 500 W — şğüıöç ĞÜŞİÖÇ \"x\" \\"));
        QCOMPARE(d.veri.tesis.TalepYuzdesi, std::string("0075"));
        QCOMPARE(d.veri.tesis.Cos1, std::string(",7"));
        QCOMPARE(d.veri.tesis.Cos2, std::string("0,950"));
        QCOMPARE(d.veri.tesis.TrafoDurumu, 1);
        QCOMPARE(d.veri.tesis.TrafoGucu, std::string(""));
        QVERIFY(!d.pencere.isWindowModified());
        // Saving straight after opening must give the same bytes, so key order, escapes and layout
        // don't depend on whether the values were typed or read.
        QVERIFY(d.dosya.KaydetClick());
        QCOMPARE(oku(yol + ".dengevar"), ilk);
    }

    // What the save dialogs offer: a name after the plant file ("tesis" while
    // it has none) in the plant's folder, with the dialog's own title and
    // filter. The answer is a cancel, which writes nothing.
    void kaydetmeOnerisi_data()
    {
        QTest::addColumn<QString>("komut");
        QTest::addColumn<bool>("kayitli");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("suzgec");
        // The saved plant is called "Santral 2.v1.dengevar" because of its inner dot: only the
        // last suffix may be dropped, giving "Santral 2.v1.pdf" and not "Santral 2.pdf".
        const QString pdf = QStringLiteral("PDF dosyaları (*.pdf)");
        const QString excel = QStringLiteral("Excel dosyaları (*.xlsx)");
        const QString tesis = QStringLiteral("Dengevar tesis dosyaları (*.dengevar)");
        QTest::newRow("PDF, new plant") << "pdf" << false << "PDF Olarak Kaydet"
                                        << "tesis.pdf" << pdf;
        QTest::newRow("PDF, saved plant") << "pdf" << true << "PDF Olarak Kaydet"
                                          << "Santral 2.v1.pdf" << pdf;
        QTest::newRow("offer, new plant") << "teklif" << false << "Teklif Olarak Kaydet"
                                          << "tesis_teklif.xlsx" << excel;
        QTest::newRow("offer, saved plant") << "teklif" << true << "Teklif Olarak Kaydet"
                                            << "Santral 2.v1_teklif.xlsx" << excel;
        QTest::newRow("save as, new plant") << "farkli" << false << "Farklı Kaydet"
                                            << "tesis.dengevar" << tesis;
        QTest::newRow("save as, saved plant") << "farkli" << true << "Farklı Kaydet"
                                              << "Santral 2.v1.dengevar" << tesis;
    }
    void kaydetmeOnerisi()
    {
        QFETCH(QString, komut);
        QFETCH(bool, kayitli);
        QFETCH(QString, baslik);
        QFETCH(QString, ad);
        QFETCH(QString, suzgec);
        Duzen d;
        d.veri.tesis = dengevar::test::OrnekTesis().tesis;
        d.veri.hesapla();
        QVERIFY(d.veri.tamam);
        // These two answers let the offer command run on to its save dialog without a user; the
        // other commands are tested with the same set-up.
        d.dosya.setSecimPenceresi(
            [](QWidget *, const QString &, const QStringList &, int) { return 0; });
        d.dosya.setTeklifHazirlayici(
            [](int, QString *) { return std::optional<ProjeDosyasi::TeklifParasi>(); });
        QTemporaryDir kok;
        // A real save gives the plant its name and folder. It has to come before the listing
        // below, which is the state that the cancelled command must leave alone.
        if (kayitli) {
            d.kaydetmeYolu = kok.filePath(QStringLiteral("Santral 2.v1.dengevar"));
            QVERIFY(d.dosya.FarkliKaydetClick());
        }
        const QStringList once = QDir(kok.path()).entryList(QDir::Files);
        // From here the dialog answers with a cancel. The record of the set-up's own save dialog
        // is cleared too; otherwise its three entries would pass for those of the command under
        // test.
        d.kaydetmeYolu.clear();
        d.kaydetmeSorusu.clear();
        if (komut == QLatin1String("pdf"))
            QVERIFY(!d.dosya.PdfOlarakKaydetClick());
        else if (komut == QLatin1String("teklif"))
            QVERIFY(!d.dosya.TeklifOlarakKaydetClick());
        else
            QVERIFY(!d.dosya.FarkliKaydetClick());
        QCOMPARE(d.kaydetmeSorusu.size(), 3);
        QCOMPARE(d.kaydetmeSorusu[0], baslik);
        // Only for a saved plant is the folder known to the test. For a new one the name alone is
        // compared.
        if (kayitli)
            QCOMPARE(d.kaydetmeSorusu[1], kok.filePath(ad));
        else
            QCOMPARE(QFileInfo(d.kaydetmeSorusu[1]).fileName(), ad);
        QCOMPARE(d.kaydetmeSorusu[2], suzgec);
        QVERIFY(d.mesajlar.isEmpty());
        QCOMPARE(QDir(kok.path()).entryList(QDir::Files), once);
    }

    void basarisizKaydetmeEskiDosyayiKorur_data()
    {
        QTest::addColumn<QString>("neden");
        QTest::addColumn<QString>("mesaj");
        const QString bas = QStringLiteral("\"fabrika.dengevar\" kaydedilemedi: ");
        // The messages stop at the opening bracket because what follows is a reason that the test
        // does not pin down; they are compared as beginnings.
        QTest::newRow("yazarken yer kalmadı")
            << QStringLiteral("boy_siniri")
            << bas + QStringLiteral("yazılamadı, eski dosya olduğu gibi duruyor (");
        QTest::newRow("klasör yok")
            << QStringLiteral("klasor_yok") << bas + QStringLiteral("klasör yok (");
        QTest::newRow("klasör yerine dosya")
            << QStringLiteral("dosya_klasor") << bas + QStringLiteral("klasör yok (");
    }
    void basarisizKaydetmeEskiDosyayiKorur()
    {
        QFETCH(QString, neden);
        QFETCH(QString, mesaj);
        QTemporaryDir kok;
        QString hedef;
        // Three targets: a file that exists and is written over, a file in a folder that doesn't
        // exist, and a path whose parent is an ordinary file.
        if (neden == QLatin1String("boy_siniri")) {
            hedef = kok.filePath(QStringLiteral("fabrika.dengevar"));
        } else if (neden == QLatin1String("klasor_yok")) {
            hedef = kok.filePath(QStringLiteral("yok/fabrika.dengevar"));
        } else {
            yaz(kok.filePath(QStringLiteral("duz")), "x");
            hedef = kok.filePath(QStringLiteral("duz/fabrika.dengevar"));
        }
        Duzen d;
        d.kaydetmeYolu = kok.filePath(QStringLiteral("eski.dengevar"));
        QVERIFY(d.dosya.KaydetClick());
        const QByteArray eski = oku(d.kaydetmeYolu);
        const bool ustune = neden == QLatin1String("boy_siniri");
        // Opening the copy makes it the plant's own file, so KaydetClick() writes over it without
        // asking for a name. The copy has the same bytes as `eski`, which is what it must still
        // hold after the failure.
        if (ustune) {
            QVERIFY(QFile::copy(d.kaydetmeYolu, hedef));
            QVERIFY(d.dosya.DosyaAc(hedef));
        }
        d.veri.tesis.KuruluGuc = "99999";
        d.dosya.GirdiDegisti();
        d.kaydetmeYolu = hedef;
        // Declared outside the inner block so that the result outlives the limit. The limit must
        // end right after the save: it holds for the whole process, so later writes, the test log
        // among them, could fail too.
        bool kaydedildi;
        if (ustune) {
            // Smaller than the file: its first bytes fit, the rest do not.
            const DosyaBoyuSiniri sinir(64);
            QVERIFY(sinir.tamam());
            kaydedildi = d.dosya.KaydetClick();
        } else {
            // The plant already belongs to eski.dengevar, so KaydetClick() would write there. Only
            // "save as" leads to the bad folder.
            kaydedildi = d.dosya.FarkliKaydetClick();
        }
        QVERIFY(!kaydedildi);
        QCOMPARE(d.mesajlar.size(), 1);
        QVERIFY2(d.mesajlar.first().startsWith(mesaj), qPrintable(d.mesajlar.first()));
        QCOMPARE(d.veri.tesis.KuruluGuc, std::string("99999")); // nothing typed is lost
        QCOMPARE(oku(kok.filePath(QStringLiteral("eski.dengevar"))), eski);
        if (ustune) {
            QCOMPARE(oku(hedef), eski);
            // A failed save must not count as saved: the plant stays modified, so closing would
            // still ask. Hidden files are listed as well, because a temporary file may have a name
            // that begins with a dot.
            QVERIFY(d.pencere.isWindowModified());
            // No half-written temporary file is left beside it.
            QCOMPARE(
                QDir(kok.path()).entryList(QDir::Files | QDir::Hidden),
                (QStringList{QStringLiteral("eski.dengevar"), QStringLiteral("fabrika.dengevar")}));
        }
    }

    void basarisizPdfEskiPdfiKorur()
    {
        Duzen d;
        // In order: installed power, demand per cent, cos φ1, cos φ2, whether there is a
        // transformer, and its rating. The PDF command writes nothing without a complete run, so
        // the test would prove nothing if this plant could not be calculated.
        d.veri.tesis = {"250000", "80", "0,72", "0,98", 1, "400"};
        d.veri.hesapla();
        QVERIFY(d.veri.tamam);
        QTemporaryDir kok;
        d.kaydetmeYolu = kok.filePath(QStringLiteral("proje.pdf"));
        // Just a text to recognise again, as nothing reads it as a PDF. It is far below the 1024
        // bytes allowed next, so writing it is no problem, while the new PDF runs into the limit.
        const QByteArray eski("%PDF-1.4 eski proje\n");
        yaz(d.kaydetmeYolu, eski);
        bool yazildi;
        {
            const DosyaBoyuSiniri sinir(1024);
            QVERIFY(sinir.tamam());
            yazildi = d.dosya.PdfOlarakKaydetClick();
        }
        QVERIFY(!yazildi);
        QCOMPARE(d.mesajlar.size(), 1);
        QVERIFY2(
            d.mesajlar.first().startsWith(QStringLiteral("\"proje.pdf\" PDF dosyası yazılamadı: ")),
            qPrintable(d.mesajlar.first()));
        QCOMPARE(oku(d.kaydetmeYolu), eski);
        QCOMPARE(QDir(kok.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("proje.pdf")});
    }

    void kaydedilmemisDegisiklikSorusu()
    {
        Duzen d;
        const QString yol = m_dizin.filePath(QStringLiteral("soru.dengevar"));
        yaz(yol, gecerliDosya());
        QVERIFY(d.dosya.DosyaAc(yol));
        d.veri.tesis.Cos1 = "0,8";
        d.dosya.GirdiDegisti();
        QVERIFY(d.pencere.isWindowModified());

        d.cevap = QMessageBox::Cancel;
        // "Yeni" has to ask before it empties anything. After a cancel the typed value is still
        // there, and the same question then holds the window open when it is closed.
        d.dosya.YeniClick();
        QCOMPARE(d.sorular,
                 QStringList{"\"soru.dengevar\" dosyasındaki değişiklikler kaydedilsin mi?"});
        QCOMPARE(d.veri.tesis.Cos1, std::string("0,8"));
        d.pencere.show();
        QVERIFY(!d.pencere.close());
        QVERIFY(d.pencere.isVisible());

        // Typing the old text back is no change at all.
        d.veri.tesis.Cos1 = "0,72";
        // The sample file holds "0,72", so the inputs equal the saved ones again. The mark comes
        // from comparing with the file, not from a flag that any typing would set for good.
        d.dosya.GirdiDegisti();
        QVERIFY(!d.pencere.isWindowModified());
        d.veri.tesis.Cos1 = "0,8";
        d.dosya.GirdiDegisti();

        d.cevap = QMessageBox::Save;
        QVERIFY(d.pencere.close());
        QVERIFY(oku(yol).contains("\"Cos1\": \"0,8\""));
        // The three are "Yeni", the refused close and the close that saved. Typing the old text
        // back in between added none.
        QCOMPARE(d.sorular.size(), 3);

        d.veri.tesis.Cos1 = "0,9";
        d.dosya.GirdiDegisti();
        d.cevap = QMessageBox::Discard;
        d.dosya.YeniClick();
        QCOMPARE(d.veri.tesis.Cos1, TTesisBilgileri{}.Cos1);
        QCOMPARE(d.dosya.dosyaYolu(), QString());
        QCOMPARE(d.pencere.windowTitle(), QStringLiteral("Dengevar"));
        // Discarding must not write: the file still has the 0,8 of the save above, not the 0,9
        // that was dropped.
        QVERIFY(oku(yol).contains("\"Cos1\": \"0,8\""));

        // Without a file, typed inputs are not kept, as ever: no question.
        d.veri.tesis.KuruluGuc = "5";
        d.dosya.GirdiDegisti();
        QVERIFY(d.pencere.close());
        // The fourth question was the discarding "Yeni"; the close just now added none.
        QCOMPARE(d.sorular.size(), 4);
    }

    void projeBilgileriPenceresi()
    {
        Duzen d;
        // Plays the user in the real dialog without running it modally: the fields are filled by
        // key events, and the texts are handed back through `p` only on acceptance, as the
        // controller expects.
        d.dosya.setProjePenceresi([](QWidget *, ProjeBilgileri &p) {
            TProjeBilgileri pencere;
            pencere.setProje(p);
            pencere.show();
            QLineEdit *ad = pencere.findChild<QLineEdit *>(QStringLiteral("EditProjeAdi"));
            ad->clear();
            QTest::keyClicks(ad, QStringLiteral("Sise Fabrikasi"));
            QPlainTextEdit *notlar =
                pencere.findChild<QPlainTextEdit *>(QStringLiteral("MemoNotlar"));
            QTest::keyClicks(notlar, QStringLiteral("bir"));
            QTest::keyClick(notlar, Qt::Key_Return);
            QTest::keyClicks(notlar, QStringLiteral("iki"));
            QPushButton *tamam =
                pencere.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            // QVERIFY can't be used in a function that returns a value. A wrong button text is
            // answered as a cancel instead, so the project name stays empty and the first
            // comparison below fails.
            if (tamam->text() != QStringLiteral("Tamam"))
                return false;
            p = pencere.proje();
            return true;
        });
        d.dosya.ProjeBilgileriClick();
        QCOMPARE(d.dosya.proje().ProjeAdi, std::string("Sise Fabrikasi"));
        QCOMPARE(d.dosya.proje().Notlar, std::string("bir\niki"));
        // Project texts exist only to be saved: now closing asks.
        d.cevap = QMessageBox::Cancel;
        d.pencere.show();
        QVERIFY(!d.pencere.close());
        QCOMPARE(d.sorular, QStringList{"Proje bilgileri henüz kaydedilmedi. Kaydedilsin mi?"});
    }

    void yapistirilanDenetimKarakteriBoslukOlur()
    {
        TProjeBilgileri pencere;
        ProjeBilgileri p;
        // The address is a single line, where a tab becomes a blank. The notes have several lines
        // and must keep both the tab and the line break.
        p.Adres = "Cadde\tNo 5";
        p.Notlar = "a\tb\nc";
        pencere.setProje(p);
        QCOMPARE(pencere.proje().Adres, std::string("Cadde No 5"));
        QCOMPARE(pencere.proje().Notlar, std::string("a\tb\nc"));
    }

    void sonAcilanlarBesDosya()
    {
        Duzen d;
        QMenu menu;
        // Attached while the list is still empty, so the test also sees the menu go from disabled
        // to enabled and follow the list as files are opened.
        d.dosya.sonAcilanlarMenusu(&menu);
        QVERIFY(!menu.isEnabled());
        QStringList yollar;
        for (int i = 1; i <= 7; ++i) {
            yollar << m_dizin.filePath(QStringLiteral("son%1.dengevar").arg(i));
            yaz(yollar.last(), gecerliDosya());
            QVERIFY(d.dosya.DosyaAc(yollar.last()));
        }
        QVERIFY(d.dosya.DosyaAc(yollar.at(4))); // opened again: to the top, not twice
        // Newest first, at most five. After seven opens the list is 7, 6, 5, 4, 3; opening son5
        // again moves it up and gives 5, 7, 6, 4, 3. The indexes here are one lower than the
        // numbers in the names.
        const QStringList beklenen = {yollar.at(4), yollar.at(6), yollar.at(5), yollar.at(3),
                                      yollar.at(2)};
        QCOMPARE(d.dosya.sonAcilanlar(), beklenen);
        QVERIFY(menu.isEnabled());
        QCOMPARE(menu.actions().size(), 5);
        QCOMPARE(menu.actions().at(1)->text(), QStringLiteral("&2 son7.dengevar"));
        // The fourth entry is son4, that is yollar.at(3). Triggering it opens the file and puts it
        // at the top, which the next controller then finds in the settings.
        menu.actions().at(3)->trigger();
        QCOMPARE(d.dosya.dosyaYolu(), yollar.at(3));

        // Another controller (the next start of the program) sees the same list.
        Duzen sonraki;
        QCOMPARE(sonraki.dosya.sonAcilanlar().first(), yollar.at(3));

        // A file gone since leaves the list when it cannot be opened.
        QFile::remove(yollar.at(2));
        QVERIFY(!d.dosya.DosyaAc(yollar.at(2)));
        QVERIFY(!d.dosya.sonAcilanlar().contains(yollar.at(2)));
        QCOMPARE(d.mesajlar.last(),
                 QStringLiteral("\"son3.dengevar\" tesis dosyası açılamadı: böyle bir dosya yok."));
    }

    void bolumlerKorunur()
    {
        Duzen d;
        const QString yol = m_dizin.filePath(QStringLiteral("bolum.dengevar"));
        QByteArray g = gecerliDosya();
        // The last closing brace ends the whole object, so the new section lands at the top level.
        // No window owns it; it must pass through open and save, though the writer may lay it out
        // anew.
        g.insert(g.lastIndexOf('}'), ",\n  \"ileride\": {\"okuma\": [1, 2]}\n");
        yaz(yol, g);
        QVERIFY(d.dosya.DosyaAc(yol));
        QVERIFY(d.dosya.bolumYaz("gelecek", {{"kademe", 5}}));
        QVERIFY(d.pencere.isWindowModified());
        QVERIFY(d.dosya.KaydetClick());
        const QByteArray yazilan = oku(yol);
        QVERIFY(yazilan.contains("\"ileride\": {\n    \"okuma\": ["));
        QVERIFY(yazilan.contains("\"gelecek\": {\n    \"kademe\": 5"));
    }

    // A window's inputs travel with the plant file: saved in its section as
    // typed, shown again when the file is opened, unchanged by typing the old
    // text back, gone with "Yeni"; without a file closing does not ask.
    void bolumDosyayla_data()
    {
        QTest::addColumn<QString>("bolum");
        QTest::addColumn<Adim>("gir");            // types the inputs into the opened plant
        QTest::addColumn<QStringList>("kayitta"); // parts of the saved file
        QTest::addColumn<QString>("kayitSonu");
        QTest::addColumn<Adim>("acilinca"); // what the reopened plant shows
        // The field typed into for the change tests, with its old and new text. The old text must
        // be exactly what the saved file holds, or typing it back would still count as a change.
        QTest::addColumn<QByteArray>("degisen");
        QTest::addColumn<QString>("eskiMetin");
        QTest::addColumn<QString>("yeniMetin");
        QTest::addColumn<Adim>("yeniOncesi");
        QTest::addColumn<QStringList>("yenidenSonra"); // "field=text" after "Yeni"
        QTest::addColumn<Adim>("yenidenSonraDaha");

        QTest::newRow("sayac: readings from indexes")
            << QString::fromLatin1(SayacBolumuAdi) << Adim([](BolumluDuzen &d) {
                   // Choosing the kind of reading is an input of its own: the plant counts as
                   // modified before any figure is typed.
                   QTest::mouseClick(
                       d.sayac.findChild<QRadioButton *>(QStringLiteral("RBtnEndeks")),
                       Qt::LeftButton);
                   QVERIFY(d.pencere.isWindowModified());
                   const SayacGirdisi g = endeksOkumasi();
                   d.yaz("EditAktifIlk", qs(g.AktifEndeks.Ilk));
                   d.yaz("EditAktifSon", qs(g.AktifEndeks.Son));
                   d.yaz("EditEnduktifIlk", qs(g.EnduktifEndeks.Ilk));
                   d.yaz("EditEnduktifSon", qs(g.EnduktifEndeks.Son));
                   d.yaz("EditKapasitifIlk", qs(g.KapasitifEndeks.Ilk));
                   d.yaz("EditKapasitifSon", qs(g.KapasitifEndeks.Son));
                   d.yaz("EditCarpan", qs(g.Carpan));
                   d.yaz("EditKuruluGucKva", qs(g.KuruluGucKva));
                   d.yaz("EditSaat", qs(g.Saat));
                   d.yaz("EditHedefCos", qs(g.HedefCos));
               })
            << QStringList{QStringLiteral("\n  \"sayac\": {\n    \"giris\": \"endeks\",\n    "
                                          "\"aktif\": \"\",\n"),
                           QStringLiteral("\"carpan\": \"40\",\n")}
            << QStringLiteral("\"hedef_cos\": \"0,97\"\n  }\n}\n") << Adim([](BolumluDuzen &d) {
                   QVERIFY(d.sayac.findChild<QRadioButton *>(QStringLiteral("RBtnEndeks"))
                               ->isChecked());
                   // The fields for indexes are visible because the loaded section says "endeks".
                   // Setting their texts without switching the kind would fail here.
                   QVERIFY(d.alan("EditAktifIlk")->isVisible());
                   QCOMPARE(d.alan("EditEnduktifSon")->text(), QStringLiteral("130"));
                   QCOMPARE(d.alan("EditCarpan")->text(), QStringLiteral("40"));
                   QCOMPARE(d.alan("EditHedefCos")->text(), QStringLiteral("0,97"));
                   // The window calculates from the loaded texts at once: 1200 / 2000 = 60 % is
                   // above 20 %, and cos φ1 is 1 / √(1 + 0,6²) = 0,8575.
                   QCOMPARE(etiket(d.sayac, "LblEnduktifSinir"),
                            QStringLiteral("Sınır %20: AŞILDI"));
                   QCOMPARE(etiket(d.sayac, "LblCos1"), QStringLiteral("0,8575"));
               })
            << QByteArray("EditSaat") << QStringLiteral("176") << QStringLiteral("200")
            << Adim([](BolumluDuzen &) {})
            << QStringList{QStringLiteral("EditAktifIlk="), QStringLiteral("EditSaat="),
                           QStringLiteral("EditCarpan=1"), QStringLiteral("EditHedefCos=0,99")}
            << Adim([](BolumluDuzen &d) {
                   // "Yeni" brings back the window's first state, not just empty fields: readings
                   // by consumption, multiplier 1, target 0,99, and the message for a missing
                   // active consumption.
                   QVERIFY(d.sayac.findChild<QRadioButton *>(QStringLiteral("RBtnTuketim"))
                               ->isChecked());
                   QCOMPARE(etiket(d.sayac, "LblHata"),
                            QStringLiteral("Aktif tüketim boş olamaz."));
               });

        QTest::newRow("rezonans: u_k and the harmonic load")
            << QString::fromLatin1(RezonansBolumuAdi) << Adim([](BolumluDuzen &d) {
                   // Opening the file cleared the run, so it is repeated before the window opens.
                   d.veri.hesapla();
                   d.ac();
                   // The default filled in is nothing typed: no section, no change.
                   QCOMPARE(d.alan("EditUk")->text(), QStringLiteral("4"));
                   QVERIFY(d.rezonans.bolum().is_null());
                   QVERIFY(!d.pencere.isWindowModified());
                   d.yaz("EditGh", QStringLiteral("120"));
                   QVERIFY(d.pencere.isWindowModified());
                   d.yaz("EditUk", QStringLiteral("4,5"));
               })
            << QStringList{}
            << QStringLiteral("\n  \"rezonans\": {\n    \"uk_yuzde\": \"4,5\",\n    "
                              "\"sk_kva\": \"\",\n    \"harmonik_yuk_kva\": \"120\"\n  }\n}\n")
            << Adim([](BolumluDuzen &d) {
                   QCOMPARE(d.alan("EditUk")->text(), QStringLiteral("4,5"));
                   QCOMPARE(d.alan("EditGh")->text(), QStringLiteral("120"));
                   // Kept for the plant's transformer once the run is there.
                   d.veri.hesapla();
                   // The loaded u_k must win over the default of 4 for this transformer: S_k = 400
                   // / 0,045 = 8888,9 kVA, and the harmonic load is 120 / 400 = 30 %.
                   d.ac();
                   QCOMPARE(d.alan("EditUk")->text(), QStringLiteral("4,5"));
                   QCOMPARE(
                       d.rezonans.findChild<QLabel *>(QStringLiteral("LblSkSonuc"))->text(),
                       QStringLiteral("S_k = 8888,9 kVA (u_k %4,5);  harmonik yük oranı: %30"));
               })
            << QByteArray("EditGh") << QStringLiteral("120") << QStringLiteral("12")
            << Adim([](BolumluDuzen &d) {
                   // A new rating brings its default u_k: the typed one is gone from the plant.
                   d.rezonans.reject();
                   // Changed while the window is closed, since the new rating is taken up at the
                   // next opening. The typed 4,5 belonged to the 400 kVA transformer; the section
                   // stays, because of the harmonic load, but with an empty u_k.
                   d.veri.tesis.TrafoGucu = "1000";
                   d.ac();
                   QCOMPARE(d.alan("EditUk")->text(), QStringLiteral("6"));
                   QVERIFY(d.pencere.isWindowModified());
                   QCOMPARE(
                       d.dosya.kayit().bolum(RezonansBolumuAdi)->at("uk_yuzde").get<std::string>(),
                       std::string());
               })
            << QStringList{QStringLiteral("EditGh="), QStringLiteral("EditSk=")}
            << Adim([](BolumluDuzen &) {});
    }
    void bolumDosyayla()
    {
        QFETCH(QString, bolum);
        QFETCH(Adim, gir);
        QFETCH(QStringList, kayitta);
        QFETCH(QString, kayitSonu);
        QFETCH(Adim, acilinca);
        QFETCH(QByteArray, degisen);
        QFETCH(QString, eskiMetin);
        QFETCH(QString, yeniMetin);
        QFETCH(Adim, yeniOncesi);
        QFETCH(QStringList, yenidenSonra);
        QFETCH(Adim, yenidenSonraDaha);
        const std::string ad = bolum.toStdString();

        const QString yol = m_dizin.filePath(bolum + QStringLiteral("_bolumlu.dengevar"));
        yaz(yol, gecerliDosya()); // 400 kVA: default u_k 4 %
        QByteArray kaydedilen;
        {
            BolumluDuzen d;
            QVERIFY(d.dosya.DosyaAc(yol));
            QVERIFY(!d.pencere.isWindowModified());
            gir(d);
            // A failed check inside a step returns only from the step's lambda. Without this the
            // test would go on from a broken state and bury the first failure under later ones.
            if (QTest::currentTestFailed())
                return;
            QVERIFY(d.dosya.KaydetClick());
            QVERIFY(!d.pencere.isWindowModified());
            kaydedilen = oku(yol);
            for (const QString &parca : kayitta)
                QVERIFY2(kaydedilen.contains(parca.toUtf8()), kaydedilen.constData());
            // Compared with the end of the file: the section is the last one, and nothing follows
            // it but the closing brace.
            QVERIFY2(kaydedilen.endsWith(kayitSonu.toUtf8()), kaydedilen.constData());
        }

        // The next start of the program: the window shows the inputs again.
        BolumluDuzen d;
        QVERIFY(d.dosya.DosyaAc(yol));
        acilinca(d);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!d.pencere.isWindowModified());
        QVERIFY(d.dosya.KaydetClick());
        // Loading and showing the inputs must not alter them: no default filled in by the window
        // may find its way into the section.
        QCOMPARE(oku(yol), kaydedilen);

        // Typing the old text back is no change at all.
        d.yaz(degisen.constData(), yeniMetin);
        QVERIFY(d.pencere.isWindowModified());
        d.yaz(degisen.constData(), eskiMetin);
        QVERIFY(!d.pencere.isWindowModified());

        // "Yeni" asks first, then empties the window.
        yeniOncesi(d);
        if (QTest::currentTestFailed())
            return;
        // Typed again so that there is a change to ask about, and discarded, so the file must keep
        // its bytes.
        d.yaz(degisen.constData(), yeniMetin);
        d.cevap = QMessageBox::Discard;
        d.dosya.YeniClick();
        QCOMPARE(d.sorular.size(), 1);
        for (const QString &alanMetni : yenidenSonra) {
            // Split at the first equals sign. Nothing after it, as in "EditGh=", means that the
            // field must be empty.
            const qsizetype esit = alanMetni.indexOf(QLatin1Char('='));
            QCOMPARE(d.alan(alanMetni.left(esit).toLatin1().constData())->text(),
                     alanMetni.mid(esit + 1));
        }
        yenidenSonraDaha(d);
        if (QTest::currentTestFailed())
            return;
        // A null pointer means that the plant has no such section at all, which differs from a
        // section with empty texts.
        QCOMPARE(d.dosya.kayit().bolum(ad), nullptr);
        QCOMPARE(d.pencere.windowTitle(), QStringLiteral("Dengevar"));
        QCOMPARE(oku(yol), kaydedilen);

        // Without a file the inputs are typed inputs like the main window's:
        // closing does not ask about them.
        d.yaz(degisen.constData(), yeniMetin);
        d.pencere.show();
        QVERIFY(d.pencere.close());
        // Still the one question of "Yeni": the close just now asked nothing, though a text had
        // been typed.
        QCOMPARE(d.sorular.size(), 1);
    }

    // A pasted control character would make the saved file unreadable.
    void rezonansDenetimKarakteriBoslukOlur()
    {
        BolumluDuzen d;
        d.alan("EditSk")->setFocus();
        // insert() puts the text in at one go, as pasting does. A tab sent as a key would move the
        // focus instead.
        d.alan("EditSk")->insert(QStringLiteral("25\t000"));
        QCOMPARE(d.rezonans.bolum().at("sk_kva").get<std::string>(), std::string("25 000"));
        TesisDosyasi kayit;
        // The section is also taken through the writer and the reader, because the reader is what
        // would refuse a control character left inside a text.
        QVERIFY(kayit.bolumYaz(RezonansBolumuAdi, d.rezonans.bolum()));
        QVERIFY(TesisDosyasiniCoz(TesisDosyasiniYaz(kayit), "f").dosya);
    }

    // A damaged section refuses the whole file: neither the plant nor the
    // window's inputs change, and the window refuses such a section too.
    void bozukBolumDosyayiReddeder_data()
    {
        QTest::addColumn<QString>("bolum");
        QTest::addColumn<QByteArray>("iyiBolum"); // JSON
        QTest::addColumn<QByteArray>("iyiMetin");
        QTest::addColumn<QByteArray>("bozukMetin");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QStringList>("kalanlar"); // "field=text" kept from the good file

        QTest::newRow("sayac: a point in the multiplier")
            << QString::fromLatin1(SayacBolumuAdi)
            << QByteArray::fromStdString(SayacBolumu(endeksOkumasi()).dump())
            << QByteArray("\"carpan\": \"40\"") << QByteArray("\"carpan\": \"4.0\"")
            << QStringLiteral("\"bozuk_sayac.dengevar\" tesis dosyası okunamadı: \"sayac\" "
                              "bölümündeki \"carpan\" metni yazılamayacak bir karakter içeriyor: "
                              "'.' (yalnız rakam ve virgül yazılabilir).")
            << QStringList{QStringLiteral("EditCarpan=40")};
        QTest::newRow("rezonans: S_k as a number")
            << QString::fromLatin1(RezonansBolumuAdi)
            << QByteArray::fromStdString(RezonansBolumu({"", "250", "40"}).dump())
            << QByteArray("\"sk_kva\": \"250\"") << QByteArray("\"sk_kva\": 250")
            << QStringLiteral("\"bozuk_rezonans.dengevar\" tesis dosyası okunamadı: "
                              "\"rezonans\" bölümündeki \"sk_kva\" bir metin (tırnak içinde) "
                              "olmalı.")
            << QStringList{QStringLiteral("EditSk=250"), QStringLiteral("EditGh=40")};
    }
    void bozukBolumDosyayiReddeder()
    {
        QFETCH(QString, bolum);
        QFETCH(QByteArray, iyiBolum);
        QFETCH(QByteArray, iyiMetin);
        QFETCH(QByteArray, bozukMetin);
        QFETCH(QString, mesaj);
        QFETCH(QStringList, kalanlar);
        const std::string ad = bolum.toStdString();

        TesisDosyasi kayit;
        kayit.tesis.KuruluGuc = "250000";
        QVERIFY(kayit.bolumYaz(ad, nlohmann::ordered_json::parse(iyiBolum.toStdString())));
        const QByteArray iyi = QByteArray::fromStdString(TesisDosyasiniYaz(kayit));
        // Guards the replacement below: if the writer's format changed, nothing would be replaced,
        // and the "damaged" file would be a good one.
        QVERIFY(iyi.contains(iyiMetin));
        const QString iyiYol = m_dizin.filePath(QStringLiteral("iyi_%1.dengevar").arg(bolum));
        yaz(iyiYol, iyi);
        const QString bozukYol = m_dizin.filePath(QStringLiteral("bozuk_%1.dengevar").arg(bolum));
        // The damaged copy also has another installed power, valid in itself. Were the plant
        // loaded before its sections are checked, the 5 would show up in place of 250000.
        yaz(bozukYol, QByteArray(iyi)
                          .replace("\"KuruluGuc\": \"250000\"", "\"KuruluGuc\": \"5\"")
                          .replace(iyiMetin, bozukMetin));

        BolumluDuzen d;
        QVERIFY(d.dosya.DosyaAc(iyiYol));
        const int yazma = d.veri.yazmaSayisi;
        QVERIFY(!d.dosya.DosyaAc(bozukYol));
        QCOMPARE(d.mesajlar, QStringList{mesaj});
        QCOMPARE(d.veri.yazmaSayisi, yazma);
        QCOMPARE(d.veri.tesis.KuruluGuc, std::string("250000"));
        // Run twice: after the refused file, and after a refused section given straight to the
        // window. A window that took over some fields before finding the error would fail here.
        const auto kalanlariDenetle = [&] {
            for (const QString &alanMetni : kalanlar) {
                const qsizetype esit = alanMetni.indexOf(QLatin1Char('='));
                QCOMPARE(d.alan(alanMetni.left(esit).toLatin1().constData())->text(),
                         alanMetni.mid(esit + 1));
            }
        };
        kalanlariDenetle();
        QCOMPARE(d.dosya.dosyaYolu(), QFileInfo(iyiYol).absoluteFilePath());
        QVERIFY(!d.pencere.isWindowModified());
        // A section the file reader would refuse is refused by the window too.
        const nlohmann::ordered_json eksik{{"uk_yuzde", "5"}, {"giris", "endeks"}};
        QVERIFY(
            !(ad == SayacBolumuAdi ? d.sayac.bolumuYukle(eksik) : d.rezonans.bolumuYukle(eksik)));
        kalanlariDenetle();
    }

    void rezonansSayfasiPdfte_data()
    {
        QTest::addColumn<QString>("trafo"); // "0": none
        // Empty when the plant has no section, otherwise u_k, S_k and the harmonic load in this
        // order. The expected lines may run two printed lines together, because the text is read
        // with all line breaks turned into blanks.
        QTest::addColumn<QStringList>("bolum");
        QTest::addColumn<QStringList>("satirlar");
        QTest::newRow("trafosuz, S_k 250 → aşamalar ve öneri")
            << "0" << QStringList{"", "250", ""}
            << QStringList{"5 Kademeli Röle", "S_k = 250 kVA Aşama",
                           "Aşama Q (kVAr) h f (Hz) Yakın harmonik",
                           "Öneri: Ayarlı kademeler kullanın: her kademeye seri bir reaktör. "
                           "Kırmızı aşamalar bir harmoniğin ±%10 bandında."};
        QTest::newRow("trafosuz, S_k yok → S_k gerekir")
            << "0" << QStringList()
            << QStringList{"Trafosuz tesis: rezonans denetimi için şebekenin kısa devre gücü S_k "
                           "gerekir (\"Harmonik Rezonans Denetimi\" penceresinde girilir)."};
        // The default u_k of 4 % gives S_k = 400 / 0,04 = 10000 kVA. In the next row 5 % gives 400
        // / 0,05 = 8000 kVA, and a load of 240 kVA is 60 % of the transformer.
        QTest::newRow("400 kVA, bölüm yok → u_k %4")
            << "400" << QStringList()
            << QStringList{"12 Kademeli Röle", "S_k = 10000 kVA (trafo 400 kVA, u_k %4) Aşama"};
        QTest::newRow("400 kVA, u_k 5 ve G_h 240 → %60, etüt")
            << "400" << QStringList{"5", "", "240"}
            << QStringList{"S_k = 8000 kVA (trafo 400 kVA, u_k %5); harmonik yük oranı: %60",
                           "Öneri: Bir harmonik etüdü yaptırın ve filtre kullanın."};
        // A u_k that is no number does not stop the PDF: the page is written and gives the reason
        // in place of the stages.
        QTest::newRow("400 kVA, u_k sayı değil → denetlenemedi")
            << "400" << QStringList{"dört", "", ""}
            << QStringList{"Denetlenemedi: Kısa devre gerilimi u_k sayı olmalı: 'dört'"};
    }
    // The resonance pages, from the window and from the file alike.
    void rezonansSayfasiPdfte()
    {
        QFETCH(QString, trafo);
        QFETCH(QStringList, bolum);
        QFETCH(QStringList, satirlar);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        BolumluDuzen d;
        d.veri.tesis.KuruluGuc = "250000";
        d.veri.tesis.TalepYuzdesi = "80";
        d.veri.tesis.TrafoDurumu = trafo == QLatin1String("0") ? 0 : 1;
        d.veri.tesis.TrafoGucu = ss(trafo);
        d.veri.hesapla();
        // Set after the run, because hesapla() starts from an empty result and would wipe it.
        d.veri.sonuc.LblSabit = TrafoSabiti(d.veri.tesis.TrafoDurumu, d.veri.tesis.TrafoGucu);
        QVERIFY(d.veri.tamam);
        if (!bolum.isEmpty())
            QVERIFY(d.rezonans.bolumuYukle(
                RezonansBolumu({ss(bolum.at(0)), ss(bolum.at(1)), ss(bolum.at(2))})));
        // The row names have blanks, commas and arrows, so their hash goes into the file name. It
        // keeps the files of the rows apart in the shared folder.
        const QString ad =
            QStringLiteral("rezonans_%1").arg(qHash(QString::fromUtf8(QTest::currentDataTag())));
        d.kaydetmeYolu = m_dizin.filePath(ad + QStringLiteral(".pdf"));
        QVERIFY(d.dosya.PdfOlarakKaydetClick());
        d.kaydetmeYolu = m_dizin.filePath(ad + QStringLiteral(".dengevar"));
        QVERIFY(d.dosya.KaydetClick());
        const QString pdfYolu = m_dizin.filePath(ad + QStringLiteral("_betik.pdf"));
        // The second PDF is made from the saved plant file without this window, so the save above
        // has to come first. Both PDFs go through the same checks below.
        QCOMPARE(PdfYaz(d.kaydetmeYolu, pdfYolu), 0);
        QVERIFY(d.mesajlar.isEmpty());

        for (const QString &yol : {m_dizin.filePath(ad + QStringLiteral(".pdf")), pdfYolu}) {
            const QString metin = pdfMetni(yol, true);
            // The searches start at this heading, so figures that also stand in the report before
            // it can't satisfy them. If the heading is missing, the position is -1 and the next
            // check fails.
            const qsizetype baslik = metin.indexOf(QStringLiteral("Harmonik Rezonans Denetimi"));
            // After the relays' diagrams.
            QVERIFY(baslik > metin.indexOf(QStringLiteral("12 Kademeli Röle: Tek Hat Şeması")));
            for (const QString &satir : satirlar)
                QVERIFY2(metin.indexOf(satir, baslik) > 0, qPrintable(satir));
            // Each stage of each relay as a row, the stages at risk named.
            for (const RoleRezonansi &r :
                 RoleRezonanslari(d.veri.tesis, d.veri.sonuc, d.rezonans.metinler())) {
                // A relay that could not be checked has no stages to look for; its reason is among
                // the expected lines of the data row.
                if (!r.sonuc.tamam())
                    continue;
                for (const RezonansKademesi &k : r.sonuc.kademeler) {
                    // The row as printed: stage, Q and h with two decimals, f with one. Stage 0 is
                    // the fixed part and is written "0 (sabit)"; a stage near a harmonic has that
                    // harmonic and the risk after it.
                    QString satir =
                        QStringLiteral("%1 %2 %3 %4")
                            .arg(k.kademe == 0 ? QStringLiteral("0 (sabit)")
                                               : QString::number(k.kademe),
                                 qs(yuvarlakMetin(k.qKvar, 2)), qs(yuvarlakMetin(k.h, 2)),
                                 qs(yuvarlakMetin(k.fHz, 1)));
                    if (k.yakinHarmonik)
                        satir += QStringLiteral(" %1. harmonik: RİSK").arg(*k.yakinHarmonik);
                    QVERIFY2(metin.indexOf(satir, baslik) > 0, qPrintable(satir));
                }
            }
        }
    }

    void sayacSayfasiPdfte_data()
    {
        QTest::addColumn<bool>("okumaVar");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QStringList>("satirlar");
        // Lines that don't depend on the working hours. The two power factors come from the
        // ratios: 1 / √(1 + 0,6²) = 0,8575 for the period and 1 / √(1 + 0,2²) = 0,9806 for the
        // limit.
        const QStringList ortak = {
            QStringLiteral("Sayaç Değerleri"),
            QStringLiteral("Okuma: sayaç endeksleri, tüketim = (son - ilk) x çarpan"),
            QStringLiteral("Aktif endeks: ilk 1200, son 1250"),
            QStringLiteral("Endüktif endeks: ilk 100, son 130"),
            QStringLiteral("Kapasitif endeks: ilk 7, son 7"),
            QStringLiteral("Çarpan: 40"),
            QStringLiteral("Kurulu güç (kVA): 100"),
            QStringLiteral("Aktif tüketim: 2000 kWh"),
            QStringLiteral("Endüktif tüketim: 1200 kVArh, oran %60, sınır %20: AŞILDI, "
                           "faturalanan 1200 kVArh"),
            QStringLiteral("Kapasitif tüketim: 0 kVArh, oran %0, sınır %15: aşılmadı, "
                           "faturalanan 0 kVArh"),
            QStringLiteral("Dönemin güç katsayısı cos φ1: 0,857492925712544"),
            QStringLiteral("Endüktif sınırın güç katsayısı: 0,98058067569092"),
            QStringLiteral("Hedef cos φ2: 0,97"),
            QStringLiteral("Not: Hedef cos φ2 endüktif sınırı aşıyor: bu hedefle dönem yine "
                           "faturalanır.")};
        // 2000 kWh in 176 h are 11,36 kW. The capacitor takes the ratio from 0,6 down to about
        // 0,2506, that of cos φ 0,97: 11,36 x 0,3494 = 3,97 kVAr.
        QTest::newRow("endeksler, 176 h → güç ve kondansatör")
            << true << QStringLiteral("176")
            << ortak +
                   QStringList{QStringLiteral("Çalışma saati (h): 176"),
                               QStringLiteral("Ortalama aktif güç: 11,3636363636364 kW"),
                               QStringLiteral("Gerekli kondansatör gücü: 3,9701860868924 kVAr")};
        QTest::newRow("saatsiz → güç yok")
            << true << QString()
            << ortak + QStringList{QStringLiteral("Çalışma saati (h): verilmedi"),
                                   QStringLiteral("Çalışma saati verilmedi: ortalama güç ve "
                                                  "kondansatör gücü hesaplanmadı.")};
        // Zero hours are not the same as no hours: the reading can't be calculated and its page is
        // left out, while the rest of the PDF is still written.
        QTest::newRow("hesaplanamayan okuma → sayfa yok")
            << true << QStringLiteral("0") << QStringList();
        QTest::newRow("okuma yok → sayfa yok") << false << QString() << QStringList();
    }
    // The meter readings' page, from the window and from the file alike.
    void sayacSayfasiPdfte()
    {
        QFETCH(bool, okumaVar);
        QFETCH(QString, saat);
        QFETCH(QStringList, satirlar);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        BolumluDuzen d;
        d.veri.tesis.KuruluGuc = "800000";
        d.veri.tesis.TalepYuzdesi = "75";
        d.veri.hesapla();
        QVERIFY(d.veri.tamam);
        if (okumaVar) {
            SayacGirdisi g = endeksOkumasi();
            g.Saat = ss(saat);
            QVERIFY(d.sayac.bolumuYukle(SayacBolumu(g)));
        }
        // Row names that begin with "e" give sayac_1, the others share sayac_0. Sharing does no
        // harm, as the rows run one after another and each writes its files before reading them.
        const QString ad = QStringLiteral("sayac_%1").arg(QTest::currentDataTag()[0] == 'e');
        d.kaydetmeYolu = m_dizin.filePath(ad + QStringLiteral(".pdf"));
        QVERIFY(d.dosya.PdfOlarakKaydetClick());
        d.kaydetmeYolu = m_dizin.filePath(ad + QStringLiteral(".dengevar"));
        QVERIFY(d.dosya.KaydetClick());
        const QString pdfYolu = m_dizin.filePath(ad + QStringLiteral("_betik.pdf"));
        QCOMPARE(PdfYaz(d.kaydetmeYolu, pdfYolu), 0);
        QVERIFY(d.mesajlar.isEmpty());

        for (const QString &yol : {m_dizin.filePath(ad + QStringLiteral(".pdf")), pdfYolu}) {
            const QString metin = pdfMetni(yol);
            QVERIFY(metin.contains(QStringLiteral("Hesap Raporu")));
            // Holds in both directions: with no expected lines, the heading must be missing as
            // well.
            QCOMPARE(metin.contains(QStringLiteral("Sayaç Değerleri")), !satirlar.isEmpty());
            for (const QString &satir : satirlar)
                QVERIFY2(metin.contains(satir), qPrintable(satir));
            // After the report, before the relays' diagrams.
            if (!satirlar.isEmpty())
                QVERIFY(metin.indexOf(QStringLiteral("Sayaç Değerleri")) <
                        metin.indexOf(QStringLiteral("5 Kademeli Röle: Tek Hat Şeması")));
        }
    }

    void projePdfMetniOkunur()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Duzen d;
        d.veri.tesis.KuruluGuc = "800000"; // four unmarked relays
        d.veri.tesis.TalepYuzdesi = "75";
        d.veri.hesapla();
        QVERIFY(d.veri.tamam);
        ProjeBilgileri p;
        p.ProjeAdi = "Çağlayan Tekstil";
        p.Hazirlayan = "Ö. Işık";
        d.dosya.setProjePenceresi([p](QWidget *, ProjeBilgileri &hedef) {
            hedef = p;
            return true;
        });
        d.dosya.ProjeBilgileriClick();
        // Records which relays are drawn and in what order: each of the four once, from the
        // smallest to the largest.
        QList<int> cizilen;
        d.dosya.setCizimCizici([&cizilen](int role, QPainter &ressam, const QRectF &alan) {
            cizilen << role;
            ressam.drawRect(alan.adjusted(10, 10, -10, -10));
            ressam.drawText(alan, Qt::AlignCenter, QStringLiteral("ŞEMA %1 16A 9A").arg(role));
            return true;
        });
        // The relay's number serves as the quantity too, so each parts list is different and a
        // list printed under the wrong relay would leave one of the expected lines out.
        d.dosya.setMalzemeListesi([](int role) {
            return std::vector<MalzemeSatiri>{{QStringLiteral("Röle %1 kademeli").arg(role), 1},
                                              {QStringLiteral("Kondansatör 2,5 KVAR"), role}};
        });
        d.kaydetmeYolu = m_dizin.filePath(QStringLiteral("proje"));
        QVERIFY(d.dosya.PdfOlarakKaydetClick());
        QVERIFY(d.mesajlar.isEmpty());
        QCOMPARE(cizilen, (QList<int>{5, 7, 8, 12}));

        const QString metin = pdfMetni(d.kaydetmeYolu + ".pdf");
        QVERIFY(metin.contains(QStringLiteral("Proje adı: Çağlayan Tekstil")));
        QVERIFY(metin.contains(QStringLiteral("Hazırlayan: Ö. Işık")));
        QVERIFY(metin.contains(QStringLiteral("Dengevar 1.")));
        QVERIFY(metin.contains(QStringLiteral("Kurulu Güç: 800000 W")));
        QVERIFY(metin.contains(QString::fromStdString(d.veri.sonuc.Label2)));
        // The report's lines are simplified like the text read from the PDF, since columns padded
        // with blanks would not match otherwise. Empty lines are passed over, as they would be
        // found anywhere.
        for (const std::string &satir : RaporSatirlari(d.veri.tesis, d.veri.sonuc))
            if (!satir.empty())
                QVERIFY2(metin.contains(QString::fromStdString(satir).simplified()), satir.c_str());
        for (int role : {5, 7, 8, 12}) {
            QVERIFY(metin.contains(QStringLiteral("%1 Kademeli Röle: Tek Hat Şeması").arg(role)));
            QVERIFY(metin.contains(QStringLiteral("ŞEMA %1 16A 9A").arg(role)));
            QVERIFY(metin.contains(QStringLiteral("1 adet Röle %1 kademeli").arg(role)));
            QVERIFY(metin.contains(QStringLiteral("%1 adet Kondansatör 2,5 KVAR").arg(role)));
        }
    }

    void pdfYalnizTamHesaptan()
    {
        Duzen d;
        // hesapla() is not called, so there are no valid results. A path is given all the same, so
        // that the missing file can't be put down to a cancelled dialog.
        d.kaydetmeYolu = m_dizin.filePath(QStringLiteral("hesapsiz.pdf"));
        QVERIFY(!d.dosya.PdfOlarakKaydetClick());
        QVERIFY(!QFile::exists(d.kaydetmeYolu));
    }

    void pencereSizPdf()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString yol = m_dizin.filePath(QStringLiteral("betik.dengevar"));
        yaz(yol, gecerliDosya());
        const QString cikti = m_dizin.filePath(QStringLiteral("betik.pdf"));
        QCOMPARE(PdfYaz(yol, cikti), 0);
        const QString metin = pdfMetni(cikti);
        QVERIFY(metin.contains(QStringLiteral("Proje adı: Çağlayan Tekstil")));
        QVERIFY(metin.contains(QStringLiteral("Kurulu Gücü :250000")));
        QVERIFY(metin.contains(QStringLiteral("12 Kademeli Röle: Tek Hat Şeması")));

        // An unreadable file or a refused plant writes nothing.
        const QString bozuk = m_dizin.filePath(QStringLiteral("betik_bozuk.dengevar"));
        yaz(bozuk, gecerliDosya().left(40));
        const QString yok = m_dizin.filePath(QStringLiteral("yok.pdf"));
        QCOMPARE(PdfYaz(bozuk, yok), 1);
        // This file reads well, unlike the one cut short above; it is the value 101 that gets the
        // plant refused. The quotes are part of the search, so only a whole text "80" is replaced.
        yaz(bozuk, QByteArray(gecerliDosya()).replace("\"80\"", "\"101\""));
        QCOMPARE(PdfYaz(bozuk, yok), 1);
        QVERIFY(!QFile::exists(yok));
    }

    void qtCevirileri()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_tr.qm")))
            QSKIP("qt6-translations-l10n is not installed");
        // Loaded before the box is built, because the button gets its text at that moment.
        QVERIFY(QtCevirileriniYukle());
        QDialogButtonBox kutu(QDialogButtonBox::Cancel);
        QCOMPARE(kutu.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("İptal"));
    }

private:
    // `duzen`: as laid out on the page, so that a table's row reads as one line.
    static QString pdfMetni(const QString &yol, bool duzen = false)
    {
        QProcess p;
        QStringList argumanlar{QStringLiteral("-enc"), QStringLiteral("UTF-8"), yol,
                               QStringLiteral("-")};
        // Options have to stand before the file names, hence the prepend. The "-" at the end sends
        // the text to standard output.
        if (duzen)
            argumanlar.prepend(QStringLiteral("-layout"));
        p.start(QStringLiteral("pdftotext"), argumanlar);
        // Also true when the program could not be started. The empty text then makes the callers'
        // searches fail.
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return {};
        // Lines as laid out; wrapped words joined by single blanks.
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }

    // Shared by all tests of the run and removed with the object, so each test uses file names of
    // its own.
    QTemporaryDir m_dizin;
    QTemporaryDir m_ayarlar;
    dengevar::test::AyriKlasorler m_klasorler;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Comes after the application object, which has to exist before any widget, and before the
    // test object and its windows.
    UygulamayiHazirla(app);
    ProjeDosyasiTesti t;
    return QTest::qExec(&t, argc, argv);
}

#include "proje_dosyasi_test.moc"
