// "Teklif Olarak Kaydet..." from the real start-up: after a complete run the
// chosen relay's panel, priced with the user's kept price list, and the load
// profile's monthly savings go to an .xlsx file, read back with the core's
// own workbook reader. The price list lives in this test's data folder.

#include "fiyat_deposu.h"
#include "ornek_tesis.h"
#include "pencereler.h"
#include "profil_bolumu.h"
#include "proje_dosyasi.h"
#include "tablo/hucre_tablosu.h"
#include "tesis_dosyasi.h"
#include "tform1.h"
#include "xlsx_bicimleri.h"

#include "pencere_denetimi.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using dengevar::test::bul;

namespace {

// Two days across a month's end, 15 minutes: by day 10 kWh and 5 kVArh
// inductive, at night 6 kWh and 2 kVArh capacitive.
QByteArray profilCsv()
{
    QByteArray csv = "Tarih;Saat;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\r\n";
    const QDateTime ilk(QDate(2025, 7, 31), QTime(0, 0));
    // 192 quarter hours make two days, 31 July and 1 August, so the profile falls into two months.
    for (int i = 0; i < 192; ++i) {
        const QDateTime bas = ilk.addSecs(qint64(i) * 900);
        const bool gunduz = bas.time().hour() >= 6 && bas.time().hour() < 18;
        // A row carries the end of its quarter hour, while day or night is decided by its start:
        // the first row reads 31.07.2025;00:15, the last 02.08.2025;00:00. Numbers use a decimal
        // comma, which is why the separator is a semicolon.
        csv += (bas.addSecs(900).toString(QStringLiteral("dd.MM.yyyy;HH:mm")) +
                (gunduz ? QStringLiteral(";10,0;5;0") : QStringLiteral(";6,0;0;2")))
                   .toUtf8() +
               "\r\n";
    }
    return csv;
}

// A profile section beside the plant file with a bank of `role` steps of
// 5 kVAr on 100 kVA, priced at 2,5 TL/kVArh.
dengevar::profil::ProfilBolumu profilBolumu(const std::string &kaynak, const std::string &role)
{
    // The bank's values and the price are texts, as a user would type them, with a decimal comma.
    dengevar::profil::ProfilBolumu b;
    b.kaynak.dosya = kaynak;
    b.batarya.kuruluGucKva = "100";
    b.batarya.role = role;
    b.batarya.sema = "1";
    b.batarya.sabit = "0";
    b.batarya.birim = "5";
    b.reaktifBirimFiyat = "2,5";
    return b;
}

// The index of the row whose first cell is `etiket`; the table's size when there is none.
std::size_t satirNo(const dengevar::tablo::Tablo &t, const std::string &etiket)
{
    std::size_t i = 0;
    for (; i < t.satirlar.size(); ++i) {
        const auto s = t.satirlar[i];
        // The emptiness test must come first, since a blank row has no cell 0. The first match
        // wins.
        if (!s.hucreler.empty() && s.hucreler[0].metin == etiket)
            break;
    }
    return i;
}

// That row; nothing when there is none.
std::optional<dengevar::tablo::Satir> satir(const dengevar::tablo::Tablo &t,
                                            const std::string &etiket)
{
    const std::size_t i = satirNo(t, etiket);
    if (i == t.satirlar.size())
        return std::nullopt;
    return t.satirlar[i];
}

std::string hucre(const std::optional<dengevar::tablo::Satir> &s, std::size_t sutun)
{
    // A missing row and a row too short both give "(yok)", which differs from an empty cell, so a
    // test can expect the absence and a failure message shows it.
    return s && sutun < s->hucreler.size() ? std::string(s->hucreler[sutun].metin)
                                           : std::string("(yok)");
}

// The reference of a cell of a read row: column 0 of sheet row 7 is "A7".
std::string hucreAdi(const std::optional<dengevar::tablo::Satir> &s, char sutun)
{
    // A missing row gives row 0, such as "B0", which no sheet has, since its rows count from 1.
    return std::string(1, sutun) + std::to_string(s ? s->kaynak : 0);
}

// In a spreadsheet number format the quotes make TL plain text after the number.
const std::string TlBicimi = "#,##0.00 \"TL\"";

} // namespace

// Each test function builds its own windows or plant file. Two things are shared: the folder
// m_dizin, used by teklifYazilir and yazilmaz, and the kept price list, which is why each test
// function removes that list at its start.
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
        // A failure here stops Qt Test from running the other functions, so their QFile::remove
        // cannot reach a list outside this data folder. The slash keeps out a neighbouring folder
        // whose name merely starts the same.
        QVERIFY(!veri.isEmpty());
        QVERIFY(dengevar::FiyatListesiYolu().startsWith(veri + QLatin1Char('/')));
    }

    void teklifYazilir_data()
    {
        QTest::addColumn<bool>("fiyatListesi");
        QTest::addColumn<bool>("profil");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<std::string>("toplam");
        // The total is five capacitors at 100 plus the relay at 200, 700 in all; without a list it
        // is 0.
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
            // Prices for one capacitor size and one relay only: the panel's other parts stay
            // unpriced, so the total is marked "(eksik)" and a message is due.
            liste.satirlar = {{"kondansator", "2", 100}, {"role", "5", 200}};
            QVERIFY(dengevar::FiyatListesiniKaydet(liste));
        }

        dengevar::Pencereler p;
        dengevar::TesisDosyasi d;
        // The plant data are those a newly created main window holds.
        d.tesis = p.Form1->tesisBilgileri();
        d.proje.ProjeAdi = "Örnek Fabrika";
        // Eight letters of the row's name serve as its file name: "price li", "no price", "profile
        // ". A new row has to differ within these, or it would write over another row's files.
        const QString ad = QString::fromLatin1(QTest::currentDataTag()).left(8);
        if (profil) {
            QFile csv(m_dizin.filePath(QStringLiteral("profil.csv")));
            QVERIFY(csv.open(QIODevice::WriteOnly));
            csv.write(profilCsv());
            csv.close();
            QVERIFY(d.bolumYaz(dengevar::profil::ProfilBolumuAdi,
                               dengevar::profil::ProfilBolumuYaz(profilBolumu("profil.csv", "5"))));
        }
        const QString tesis = m_dizin.filePath(ad + QStringLiteral(".dengevar"));
        {
            // The block closes the file, and so flushes it, before DosyaAc reads it.
            QFile f(tesis);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(dengevar::TesisDosyasiniYaz(d)));
        }
        QStringList mesajlar;
        // The handler collects the texts of messages, so the test can count them and goes on
        // without a click.
        p.Dosya->setHataPenceresi(
            [&mesajlar](QWidget *, const QString &metin) { mesajlar << metin; });
        QVERIFY(p.Dosya->DosyaAc(tesis));

        QAction *teklif = bul<QAction>(p.Form1.get(), QStringLiteral("TeklifKaydet"));
        QCOMPARE(teklif->text(), QStringLiteral("Teklif Olarak Kaydet..."));
        // Opening a file is not enough: the offer needs a finished run, and the action becomes
        // enabled with it.
        QVERIFY(!teklif->isEnabled());
        bul<QPushButton>(p.Form1.get(), QStringLiteral("BtnHesapla"))->click();
        QVERIFY(p.Form1->hesapTamam());
        QVERIFY(teklif->isEnabled());

        QStringList secenekler;
        // −1 is no valid choice, so the check for 0 below also proves that the choice was asked
        // for. The handler accepts the suggestion it is given.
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
        // The save succeeds and still gives exactly one message, about the prices that are
        // missing.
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
        const auto tarih = satir(t, "Teklif tarihi");
        QVERIFY(tarih && tarih->hucreler.size() > 1 && tarih->hucreler[1].sayi);
        // As an example, 31 July 2025 would be stored as 45869.
        QCOMPARE(std::stoll(std::string(tarih->hucreler[1].metin)),
                 QDate(1899, 12, 30).daysTo(QDate::currentDate()));
        // Five capacitors of 2 kVAr at 100 TL, the relay at 200 TL; the rest unpriced.
        const auto kondansator = satir(t, "Kondansatör");
        QCOMPARE(hucre(kondansator, 1), std::string("2"));
        QCOMPARE(hucre(kondansator, 2), std::string("5"));
        // Column 1 holds the size, 2 the count and 4 the amount: 5 × 100 = 500. Without a price
        // list the row has no amount cell at all, hence "(yok)".
        QCOMPARE(hucre(kondansator, 4), fiyatListesi ? std::string("500") : std::string("(yok)"));
        QCOMPARE(hucre(satir(t, "Toplam (eksik)"), 4), toplam);
        QVERIFY(satir(t, "Fiyatı olmayan parçalar"));
        // The profile's two months, as dates, with the mean saving.
        const auto ay = satir(t, "Ay");
        QCOMPARE(ay.has_value(), profil);
        if (profil) {
            const std::size_t i = satirNo(t, "Ay");
            // The header is row i, the two months i + 1 and i + 2, the mean i + 3; the size is
            // checked before these are indexed.
            QVERIFY(t.satirlar.size() > i + 3);
            for (std::size_t k = i + 1; k <= i + 2; ++k)
                QVERIFY(t.satirlar[k].hucreler[0].sayi);
            QCOMPARE(t.satirlar[i + 3].hucreler[0].metin,
                     std::string_view("Ortalama aylık tasarruf"));
            // Column 3 holds the saving. The bank and the unit price in the profile section are
            // what make it more than zero.
            QVERIFY(std::stod(hucre(t.satirlar[i + 3], 3)) > 0);
        }
    }

    // `dengevar --teklif`: the relay asked for, else the profile's bank's,
    // else the smallest unmarked; the price list given, else the kept one
    // (none here). Money in TL with two decimals, dates as dates. A refusal
    // writes nothing and leaves the file there as it was.
    void komutSatirindan_data()
    {
        // The columns use 0 and empty texts for "not given". In the refused rows yazilanRole is 0
        // and is never read, as the test returns before it.
        QTest::addColumn<int>("role");             // --role; 0: not given
        QTest::addColumn<QString>("profilRolesi"); // the profile's bank; empty: no profile
        QTest::addColumn<QString>("fiyatListesi"); // --fiyat-listesi; empty: the kept one
        QTest::addColumn<int>("kod");
        QTest::addColumn<int>("yazilanRole");
        QTest::newRow("nothing given → the smallest unmarked relay, 5") << 0 << ""
                                                                        << "" << 0 << 5;
        QTest::newRow("--role 12 with a price list") << 12 << ""
                                                     << "fiyat.csv" << 0 << 12;
        QTest::newRow("the profile's bank on 8") << 0 << "8"
                                                 << "fiyat.csv" << 0 << 8;
        // The relay given on the command line wins over the bank's in the profile: 7 is written,
        // not 8.
        QTest::newRow("--role 7 over the profile's 8") << 7 << "8"
                                                       << "" << 0 << 7;
        QTest::newRow("price list missing → 1") << 0 << ""
                                                << "yok.csv" << 1 << 0;
        QTest::newRow("price list refused → 1") << 0 << ""
                                                << "bozuk.csv" << 1 << 0;
        QTest::newRow("profile source missing → 1") << 0 << "yok"
                                                    << "" << 1 << 0;
    }
    void komutSatirindan()
    {
        QFETCH(int, role);
        QFETCH(QString, profilRolesi);
        QFETCH(QString, fiyatListesi);
        QFETCH(int, kod);
        QFETCH(int, yazilanRole);
        QFile::remove(dengevar::FiyatListesiYolu());
        // A folder for each row, so that the listing of files below sees this run's files alone.
        QTemporaryDir dizin;
        QVERIFY(dizin.isValid());
        const auto yaz = [&dizin](const QString &ad, const QByteArray &icerik) {
            QFile f(dizin.filePath(ad));
            // True only when the whole content was written; the file is closed when the lambda
            // returns, before the next step reads it.
            return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
        };
        // The list has each relay used with it, and a panel under "diger", but no capacitors, so
        // the total stays marked "(eksik)" here too.
        QVERIFY(yaz(QStringLiteral("fiyat.csv"), "kalem;deger;birim_fiyat\r\nrole;5;1500\r\n"
                                                 "role;7;1600\r\nrole;8;1700\r\n"
                                                 "role;12;2100,5\r\ndiger;Pano;2000\r\n"));
        // The negative price is what makes this list refused; its header and columns match the
        // good one.
        QVERIFY(yaz(QStringLiteral("bozuk.csv"), "kalem;deger;birim_fiyat\r\nrole;5;-1\r\n"));
        QVERIFY(yaz(QStringLiteral("profil.csv"), profilCsv()));
        dengevar::TesisDosyasi d = dengevar::test::OrnekTesis();
        if (!profilRolesi.isEmpty()) {
            // The source named is a file that was not created, while the bank is a valid 5, so the
            // refusal comes from the source alone.
            const bool yok = profilRolesi == "yok";
            QVERIFY(d.bolumYaz(
                dengevar::profil::ProfilBolumuAdi,
                dengevar::profil::ProfilBolumuYaz(profilBolumu(
                    yok ? "yok.csv" : "profil.csv", yok ? "5" : profilRolesi.toStdString()))));
        }
        const QString tesis = dizin.filePath(QStringLiteral("fabrika.dengevar"));
        QVERIFY(yaz(QStringLiteral("fabrika.dengevar"),
                    QByteArray::fromStdString(dengevar::TesisDosyasiniYaz(d))));
        const QString cikti = dizin.filePath(QStringLiteral("teklif.xlsx"));
        // The output file exists beforehand with known bytes: a success has to replace them, a
        // refusal has to leave them.
        QVERIFY(yaz(QStringLiteral("teklif.xlsx"), "önceki teklif"));

        // 0 becomes nullopt and an empty name an empty path, the two ways of saying "not given";
        // any other name is taken from this row's folder, where "yok.csv" does not exist.
        QCOMPARE(dengevar::PencereAcmadanTeklifYaz(
                     tesis, cikti, role ? std::optional<int>(role) : std::nullopt,
                     fiyatListesi.isEmpty() ? QString() : dizin.filePath(fiyatListesi)),
                 kod);
        // Just one file with "teklif" in its name may remain, after a success as after a refusal:
        // a temporary file left beside the output would show up here.
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files).filter(QStringLiteral("teklif")),
                 QStringList{QStringLiteral("teklif.xlsx")});
        if (kod != 0) {
            QFile eski(cikti);
            QVERIFY(eski.open(QIODevice::ReadOnly));
            QCOMPARE(eski.readAll(), QByteArray("önceki teklif"));
            return;
        }
        const auto okunan = dengevar::profil::TabloOku(cikti.toStdString());
        QVERIFY2(okunan.tamam(), okunan.hata.c_str());
        const auto &t = okunan.tablo;
        // The heading names the relay that was used, which tells the rows of this test apart.
        QVERIFY(satir(t, std::to_string(yazilanRole) + " kademeli rölenin panosu"));
        // The formats are looked up by cell reference; the table reader above gives the values,
        // and hucreAdi links the two through a row's number in the sheet.
        const auto bicim = xlsxHucreBicimleri(cikti.toStdString());
        QCOMPARE(bicim.at(hucreAdi(satir(t, "Teklif tarihi"), 'B')), std::string("dd.mm.yyyy"));
        const auto roleSatiri = satir(t, "Röle");
        QVERIFY(roleSatiri);
        if (!fiyatListesi.isEmpty()) {
            // D is the unit price and E the amount. The "Diğer" row exists thanks to the panel
            // priced in fiyat.csv.
            QCOMPARE(bicim.at(hucreAdi(roleSatiri, 'D')), TlBicimi);
            QCOMPARE(bicim.at(hucreAdi(roleSatiri, 'E')), TlBicimi);
            QCOMPARE(bicim.at(hucreAdi(satir(t, "Diğer"), 'E')), TlBicimi);
        } else {
            // Index 3 is column D: without a price it holds a text in place of a number, so no
            // money format is checked.
            QCOMPARE(hucre(roleSatiri, 3), std::string("fiyat yok"));
        }
        QCOMPARE(bicim.at(hucreAdi(satir(t, "Toplam (eksik)"), 'E')), TlBicimi);
        // The profile's months: dates shown as months, their money in TL.
        const auto ay = satir(t, "Ay");
        // The months' table appears exactly when the plant file has a profile section.
        QCOMPARE(ay.has_value(), !profilRolesi.isEmpty());
        if (ay) {
            const std::size_t i = satirNo(t, "Ay");
            for (std::size_t k = i + 1; k <= i + 2; ++k) {
                QVERIFY(k < t.satirlar.size());
                const std::optional<dengevar::tablo::Satir> a = t.satirlar[k];
                QVERIFY(a->hucreler[0].sayi);
                // The cell holds a full date serial; the format alone makes it read as a month,
                // such as 07.2025.
                QCOMPARE(bicim.at(hucreAdi(a, 'A')), std::string("mm.yyyy"));
                for (char c : {'B', 'C', 'D'})
                    QCOMPARE(bicim.at(hucreAdi(a, c)), TlBicimi);
            }
            QCOMPARE(bicim.at(hucreAdi(satir(t, "Ortalama aylık tasarruf"), 'D')), TlBicimi);
        }
    }

    // Refusals: a file that cannot be written, a damaged price list (it
    // would price every part as missing), a relay choice or file dialog
    // cancelled. Nothing is left behind.
    void yazilmaz_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QByteArray>("liste");
        // The index the choice handler returns; −1 stands for a cancelled choice. An empty dosya
        // stands for a cancelled file dialog, and an empty mesaj for no message expected.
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
            // The data folder may not exist yet, and QFile::open does not create folders.
            QVERIFY(QDir().mkpath(QFileInfo(dengevar::FiyatListesiYolu()).absolutePath()));
            QFile f(dengevar::FiyatListesiYolu());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Written as raw bytes, not through FiyatListesiniKaydet, which takes a list and could
            // not produce damaged content.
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
        // The run comes first, as an offer needs its result; without it the refusals below could
        // have another cause.
        bul<QPushButton>(p.Form1.get(), QStringLiteral("BtnHesapla"))->click();
        QVERIFY(!p.Dosya->TeklifOlarakKaydetClick());
        if (mesaj.isEmpty()) {
            // Cancelling is the user's own choice, so it passes without a message.
            QCOMPARE(mesajlar, QStringList());
        } else {
            // One message only: when the file cannot be written, no second one about the missing
            // price list may join it.
            QCOMPARE(mesajlar.size(), 1);
            QVERIFY2(mesajlar.first().contains(mesaj), qPrintable(mesajlar.first()));
        }
        // With the file dialog cancelled there is no path to look for.
        if (!yol.isEmpty())
            QVERIFY(!QFile::exists(yol));
    }
};

// Creates the application object the windows need, then runs the private slots.
QTEST_MAIN(TeklifTest)
#include "teklif_test.moc"
