// The program's command line as main reads it, before any application object.

#include "dengevar_surum.h"
#include "komut_satiri.h"

#include <QTest>

using dengevar::KomutSatiri;
using dengevar::KomutSatiriniOku;

// Each test slot is driven by the table its _data partner fills, and runs once per row. The three
// cover the possible outcomes of KomutSatiriniOku: leave at once with a code and a text, go on to
// the window or the PDF, or go on to write a quotation. The first shows in k.cikis holding a
// value, the other two in its being empty.
class KomutSatiriTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cikis_data();
    void cikis();
    void pencereyeGecer_data();
    void pencereyeGecer();
    void teklif_data();
    void teklif();
};

void KomutSatiriTest::cikis_data()
{
    // The rows hold the arguments without the program name, which cikis() puts in front.
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("cikti");
    QTest::addColumn<QString>("hata");

    // Only the opening of the usage text; cikis() compares beginnings, so the option list may
    // change without touching these rows.
    const QString kullanim = QStringLiteral("Kullanım: dengevar [seçenekler] [dosya]");
    // The version is joined by literal concatenation, so DENGEVAR_SURUM has to be a string
    // literal.
    const QString surum = QStringLiteral("dengevar " DENGEVAR_SURUM "\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << kullanim << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << kullanim << QString();
    QTest::newRow("--help wins over a file")
        << QStringList{"a.dengevar", "--help"} << 0 << kullanim << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << surum << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << surum << QString();
    // The fault texts leave out the "dengevar: " prefix, which cikis() adds before comparing.
    QTest::newRow("unknown long option")
        << QStringList{"--yok"} << 2 << QString() << QStringLiteral("bilinmeyen seçenek: --yok");
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QString() << QStringLiteral("bilinmeyen seçenek: -x");
    QTest::newRow("unknown option after a file")
        << QStringList{"a.dengevar", "--yok"} << 2 << QString()
        << QStringLiteral("bilinmeyen seçenek: --yok");
    // One message serves for either missing part. In the row with "cikti.pdf" the option takes
    // that name as its value, so no plant file remains.
    const QString pdfSorunu = QStringLiteral("--pdf bir çıktı dosyası ve bir tesis dosyası ister");
    QTest::newRow("--pdf without its output")
        << QStringList{"a.dengevar", "--pdf"} << 2 << QString() << pdfSorunu;
    QTest::newRow("--pdf alone") << QStringList{"--pdf"} << 2 << QString() << pdfSorunu;
    QTest::newRow("--pdf without a plant file")
        << QStringList{"--pdf", "cikti.pdf"} << 2 << QString() << pdfSorunu;
    // An empty value after the equals sign counts as no output, even though a plant file is given.
    QTest::newRow("--pdf= empty") << QStringList{"--pdf=", "a.dengevar"} << 2 << QString()
                                  << pdfSorunu;
    // c.pdf is taken as the option's value, which leaves two plant files; the complaint is
    // therefore about their number and not about --pdf.
    QTest::newRow("--pdf with two plant files")
        << QStringList{"--pdf", "c.pdf", "a.dengevar", "b.dengevar"} << 2 << QString()
        << QStringLiteral("tek dosya açılabilir");
    // There is no plant file here either, yet the help request is answered with code 0 before that
    // is held against the call.
    QTest::newRow("--help wins over --pdf")
        << QStringList{"--pdf", "c.pdf", "--help"} << 0 << kullanim << QString();
    QTest::newRow("value given to --help")
        << QStringList{"--help=1"} << 2 << QString() << QStringLiteral("seçenek yanlış kullanıldı");
    // Qt's own options are known to the reader, so this is a misuse and not an unknown option.
    QTest::newRow("Qt option without its value") << QStringList{"-platform"} << 2 << QString()
                                                 << QStringLiteral("seçenek yanlış kullanıldı");
    QTest::newRow("two files") << QStringList{"a.dengevar", "b.dengevar"} << 2 << QString()
                               << QStringLiteral("tek dosya açılabilir");
    const QString teklifSorunu =
        QStringLiteral("--teklif bir çıktı dosyası ve bir tesis dosyası ister");
    QTest::newRow("--teklif alone") << QStringList{"--teklif"} << 2 << QString() << teklifSorunu;
    QTest::newRow("--teklif without a plant file")
        << QStringList{"--teklif", "t.xlsx"} << 2 << QString() << teklifSorunu;
    // Output and plant file are both present; a --role left without a value still yields the
    // general --teklif message.
    QTest::newRow("--role without its value")
        << QStringList{"--teklif", "t.xlsx", "a.dengevar", "--role"} << 2 << QString()
        << teklifSorunu;
    // Only 5, 7, 8 and 12 are accepted, and the message ends with the value as it was typed. The
    // next row shows the same for text that is no number, blank included.
    QTest::newRow("--role 6") << QStringList{"--teklif", "t.xlsx", "--role", "6", "a.dengevar"} << 2
                              << QString()
                              << QStringLiteral("--role 5, 7, 8 ya da 12 olmalı, verilen: 6");
    QTest::newRow("--role not a number")
        << QStringList{"--teklif", "t.xlsx", "--role=on iki", "a.dengevar"} << 2 << QString()
        << QStringLiteral("--role 5, 7, 8 ya da 12 olmalı, verilen: on iki");
    // --role and --fiyat-listesi are refused without --teklif, even when their values are valid;
    // the next row shows that --pdf does not make up for it.
    QTest::newRow("--role without --teklif")
        << QStringList{"--role", "12", "a.dengevar"} << 2 << QString()
        << QStringLiteral("--role ve --fiyat-listesi yalnız --teklif ile kullanılır");
    QTest::newRow("--fiyat-listesi with --pdf")
        << QStringList{"--pdf", "p.pdf", "--fiyat-listesi", "f.csv", "a.dengevar"} << 2 << QString()
        << QStringLiteral("--role ve --fiyat-listesi yalnız --teklif ile kullanılır");
    QTest::newRow("--pdf and --teklif together")
        << QStringList{"--pdf", "p.pdf", "--teklif", "t.xlsx", "a.dengevar"} << 2 << QString()
        << QStringLiteral("--pdf ile --teklif birlikte verilemez");
}

void KomutSatiriTest::cikis()
{
    QFETCH(QStringList, argumanlar);
    QFETCH(int, kod);
    QFETCH(QString, cikti);
    QFETCH(QString, hata);

    // The reader expects the program name as the first element. A full path is used here, while
    // the messages must still begin with plain "dengevar: ".
    argumanlar.prepend(QStringLiteral("/usr/bin/dengevar"));
    const KomutSatiri k = KomutSatiriniOku(argumanlar);
    // Comparing with a filled optional tells exit code 0 from no exit at all: an empty k.cikis
    // fails even in the rows that expect 0.
    QCOMPARE(k.cikis, std::optional<int>(kod));
    // An empty expectation needs its own branch, because every string starts with the empty string
    // and startsWith would let unwanted output pass.
    if (cikti.isEmpty())
        QVERIFY(k.cikti.isEmpty());
    else
        QVERIFY2(k.cikti.startsWith(cikti), qPrintable(k.cikti));
    if (hata.isEmpty()) {
        QVERIFY(k.hata.isEmpty());
    } else {
        // The fault first, then the whole usage, as dengevar-hesap does.
        QVERIFY2(k.hata.startsWith(QStringLiteral("dengevar: ") + hata), qPrintable(k.hata));
        QVERIFY2(k.hata.contains(QStringLiteral("\n\nKullanım: dengevar")), qPrintable(k.hata));
    }
}

void KomutSatiriTest::pencereyeGecer_data()
{
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QString>("pdf");

    // No arguments is a valid call: the window opens without a file.
    QTest::newRow("nothing") << QStringList{} << QString() << QString();
    QTest::newRow("a plant file") << QStringList{"fabrika.dengevar"}
                                  << QStringLiteral("fabrika.dengevar") << QString();
    QTest::newRow("a file name with blanks and Turkish letters")
        << QStringList{"Şube İç Tesis.dengevar"} << QStringLiteral("Şube İç Tesis.dengevar")
        << QString();
    // After a bare "--" nothing is read as an option, so "--help" becomes the file name and no
    // usage is printed.
    QTest::newRow("a file named like an option, after --")
        << QStringList{"--", "--help"} << QStringLiteral("--help") << QString();
    // The value must be consumed together with the option; otherwise "offscreen" would turn up as
    // the plant file.
    QTest::newRow("Qt's -platform with its value")
        << QStringList{"-platform", "offscreen"} << QString() << QString();
    QTest::newRow("Qt's --platform=")
        << QStringList{"--platform=offscreen"} << QString() << QString();
    QTest::newRow("Qt's -style= and -reverse beside a file")
        << QStringList{"-style=fusion", "-reverse", "a.dengevar"} << QStringLiteral("a.dengevar")
        << QString();
    QTest::newRow("--pdf before the file")
        << QStringList{"--pdf", "proje.pdf", "fabrika.dengevar"}
        << QStringLiteral("fabrika.dengevar") << QStringLiteral("proje.pdf");
    QTest::newRow("--pdf= after the file")
        << QStringList{"fabrika.dengevar", "--pdf=Çıktı dosyası.pdf"}
        << QStringLiteral("fabrika.dengevar") << QStringLiteral("Çıktı dosyası.pdf");
}

void KomutSatiriTest::pencereyeGecer()
{
    QFETCH(QStringList, argumanlar);
    QFETCH(QString, dosya);
    QFETCH(QString, pdf);

    argumanlar.prepend(QStringLiteral("dengevar"));
    const KomutSatiri k = KomutSatiriniOku(argumanlar);
    // An empty k.cikis means the program goes on. If it is filled, the failure report shows the
    // error text the reader produced.
    QVERIFY2(!k.cikis, qPrintable(k.hata));
    QCOMPARE(k.dosya, dosya);
    QCOMPARE(k.pdf, pdf);
    QVERIFY(k.cikti.isEmpty());
    QVERIFY(k.hata.isEmpty());
}

void KomutSatiriTest::teklif_data()
{
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<QString>("teklif");
    QTest::addColumn<int>("role"); // 0: none given
    QTest::addColumn<QString>("fiyatListesi");

    QTest::newRow("the output and the file")
        << QStringList{"--teklif", "teklif.xlsx", "fabrika.dengevar"}
        << QStringLiteral("teklif.xlsx") << 0 << QString();
    // Mixes both spellings, "--teklif=" with the value attached and "--role" followed by it, and
    // puts the plant file ahead of the options.
    QTest::newRow("relay and price list, after the file")
        << QStringList{"fabrika.dengevar", "--teklif=Teklif Ağustos.xlsx",
                       "--role",           "8",
                       "--fiyat-listesi",  "fiyatlar.csv"}
        << QStringLiteral("Teklif Ağustos.xlsx") << 8 << QStringLiteral("fiyatlar.csv");
    QTest::newRow("--role=12") << QStringList{"--teklif", "t.xlsx", "--role=12", "a.dengevar"}
                               << QStringLiteral("t.xlsx") << 12 << QString();
}

void KomutSatiriTest::teklif()
{
    QFETCH(QStringList, argumanlar);
    QFETCH(QString, teklif);
    QFETCH(int, role);
    QFETCH(QString, fiyatListesi);

    argumanlar.prepend(QStringLiteral("dengevar"));
    const KomutSatiri k = KomutSatiriniOku(argumanlar);
    QVERIFY2(!k.cikis, qPrintable(k.hata));
    // The table has no column for the plant file, so only its presence is checked.
    QVERIFY(!k.dosya.isEmpty());
    QVERIFY(k.pdf.isEmpty());
    QCOMPARE(k.teklif, teklif);
    // 0 in the table stands for an empty optional. It cannot clash with a real value, since 0 is
    // not among the accepted roles.
    QCOMPARE(k.role, role ? std::optional<int>(role) : std::nullopt);
    QCOMPARE(k.fiyatListesi, fiyatListesi);
}

// Runs the tests without creating an application object, so the reader has to work on the plain
// argument list alone.
QTEST_APPLESS_MAIN(KomutSatiriTest)
#include "komut_satiri_test.moc"
