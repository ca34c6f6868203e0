/*
 * Drives the resonance window through its real widgets and checks the tables, plot, messages and
 * suggestion it derives from a plant. A test builds a fake main window whose constructor performs
 * the real calculation, may then give it a transformer, and passes its address to the window, so
 * it has to outlive that window. Opening the window already fills the fields and calculates; the
 * tests then type, press buttons or pick a relay, and read labels and table cells. Widgets are
 * found by object name, so renaming one breaks its tests. The plot's drawing function is also
 * called directly, on a PDF and on an image.
 */
#include "tfrmrezonans.h"

#include "../proje/pdf_konumlari.h"
#include "ana_pencere_verisi.h"
#include "hesap.h"
#include "okunakli_tablo.h"
#include "rezonansgrafigi.h"
#include "tablo.h"
#include "uygulama.h"

#include "pencere_denetimi.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using dengevar::test::bul;

using namespace dengevar;

// The main window as the resonance window sees it: a plant, the texts of a
// real run, and whether that run is complete.
class SahteAnaPencere : public AnaPencereVerisi
{
public:
    // The calculation runs here, so a finished result is ready before a window asks for it. guc is
    // in watts, 800000 being 800 kW, talep is in percent, and trafo 0 means no transformer.
    SahteAnaPencere(const char *guc, const char *talep, int trafo = 0, const char *trafoGucu = "0")
    {
        m_tesis.KuruluGuc = guc;
        m_tesis.TalepYuzdesi = talep;
        m_tesis.TrafoDurumu = trafo;
        m_tesis.TrafoGucu = trafoGucu;
        m_sonuc.LblSabit = TrafoSabiti(trafo, trafoGucu);
        m_tamam = HesabiCalistir(m_tesis, m_sonuc) == CalismaSonucu::Tamam;
    }

    // The transformer changed after the run, as the main window allows.
    void trafoSec(const char *trafoGucu)
    {
        // Only the plant and the text of the fixed capacitor change. The calculation is not
        // repeated, so m_tamam keeps its value.
        m_tesis.TrafoDurumu = 1;
        m_tesis.TrafoGucu = trafoGucu;
        m_sonuc.LblSabit = TrafoSabiti(1, trafoGucu);
    }

    // Plant and result are returned as copies, so a window that is already open learns of a later
    // trafoSec only by asking again.
    TTesisBilgileri tesisBilgileri() const override { return m_tesis; }
    THesapSonucu hesapSonucu() const override { return m_sonuc; }
    bool hesapTamam() const override { return m_tamam; }
    void tesisiYaz(const TTesisBilgileri &tesis) override { m_tesis = tesis; }

    // Public so that a test can declare the run incomplete although its result is still there.
    bool m_tamam = false;

private:
    TTesisBilgileri m_tesis;
    THesapSonucu m_sonuc;
};

// The private slots are the tests, run in order of declaration, and a slot ending in _data
// supplies the rows for the slot of the same name. The static helpers stay outside that section,
// or QTest would take them for tests.
class TFrmRezonansTesti : public QObject
{
    Q_OBJECT

    static QTableWidget *asamalar(TFrmRezonans &f)
    {
        return bul<QTableWidget>(f, "TableKademeler");
    }
    static QString hata(TFrmRezonans &f) { return bul<QLabel>(f, "LblHata")->text(); }

    static void ac(TFrmRezonans &f)
    {
        f.show();
        // A QVERIFY that fails here leaves only this helper; the calling test goes on with its
        // next line.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The queued activation, delivered now rather than after a guessed time.
        QCoreApplication::sendPostedEvents(&f, QEvent::MetaCall);
    }

    // The text goes in as key events, as if a user typed it, after the old text has been removed.
    // The click on the button then makes the window calculate with it.
    static void yaz(TFrmRezonans &f, const char *alan, const QString &metin)
    {
        QLineEdit *e = bul<QLineEdit>(f, alan);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, metin);
        QTest::mouseClick(bul<QPushButton>(f, "BtnHesapla"), Qt::LeftButton);
    }

    // column 4 of the stage table: the harmonic text of each stage
    static QStringList harmonikler(TFrmRezonans &f)
    {
        QStringList l;
        for (int i = 0; i < asamalar(f)->rowCount(); ++i)
            l << asamalar(f)->item(i, 4)->text();
        return l;
    }

private Q_SLOTS:
    // Both tables read as tables: rows at the text's height, every column as
    // wide as its widest text and no wider, nothing stretched, figures
    // right-aligned and words left-aligned.
    void tablolarOkunakli_data()
    {
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QList<int>>("metinSutunlari");
        // Column 4 of the stage table holds the only words; the other table has figures
        // throughout, hence its empty list.
        QTest::newRow("stages") << "TableKademeler" << QList<int>{4};
        QTest::newRow("detuned stages") << "TableAyarli" << QList<int>{};
    }
    void tablolarOkunakli()
    {
        QFETCH(QString, tablo);
        QFETCH(QList<int>, metinSutunlari);
        SahteAnaPencere ana("800000", "100");
        ana.trafoSec("1000");
        TFrmRezonans f(&ana);
        ac(f);
        auto *t = bul<QTableWidget>(f, qPrintable(tablo));
        // The predicate says whether a cell holds a figure, judged by its column alone.
        test::okunakli(t, [&](int, int s) { return !metinSutunlari.contains(s); });
        // A check that fails inside okunakli returns only from okunakli, so the failure has to be
        // asked for before the headers are compared.
        if (QTest::currentTestFailed())
            return;
        // The header of each column aligned as its cells.
        for (int s = 0; s < t->columnCount(); ++s) {
            const Qt::Alignment beklenen =
                metinSutunlari.contains(s) ? Qt::AlignLeft : Qt::AlignRight;
            // The mask drops the vertical part of the alignment, which would otherwise make the
            // comparison fail for a header that is also centred vertically.
            QCOMPARE(Qt::Alignment(t->horizontalHeaderItem(s)->textAlignment()) &
                         Qt::AlignHorizontal_Mask,
                     beklenen);
        }
    }

    // The plot's axis titles stand clear of every number on paper, at the
    // window's size and at the PDF's.
    void grafikEksenBasliklariAyri_data()
    {
        QTest::addColumn<QSizeF>("boyut"); // points
        QTest::newRow("window size") << QSizeF(260, 200);
        QTest::newRow("project PDF") << QSizeF(300, 170);
    }
    void grafikEksenBasliklariAyri()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(QSizeF, boyut);
        RezonansGirdisi girdi;
        // Seven steps of 79,5 kVAr on top of 50 kVAr fixed, so the last stage reaches 50 + 556,5 =
        // 606,5 kVAr.
        girdi.trafoGucuKva = 1000;
        girdi.sabitKvar = 50;
        girdi.kademelerKvar = {79.5, 79.5, 79.5, 79.5, 79.5, 79.5, 79.5};
        const RezonansSonucu sonuc = RezonansHesapla(girdi);
        QTemporaryDir dizin;
        const QString yol = dizin.filePath(QStringLiteral("grafik.pdf"));
        {
            // At the end of this block the painter is destroyed before the writer, in reverse
            // order of declaration, so the PDF is finished on disk before its words are read.
            QPdfWriter pdf(yol);
            // At 72 dots per inch one painter unit is one point, so boyut needs no conversion.
            pdf.setResolution(72);
            QPainter p(&pdf);
            QFont yazi = p.font();
            yazi.setPointSizeF(8);
            p.setFont(yazi);
            RezonansGrafiginiCiz(&p, QRectF(QPointF(20, 20), boyut), sonuc);
        }
        const std::vector<PdfKelimesi> kelimeler = pdfKelimeleri(yol);
        QVERIFY(!kelimeler.empty());
        for (const QString &baslik : {QStringLiteral("h"), QStringLiteral("Aşama")}) {
            int bulunan = 0;
            for (const PdfKelimesi &k : kelimeler) {
                if (k.metin != baslik)
                    continue;
                ++bulunan;
                // The word itself is skipped by address, not by text, since its box intersects
                // itself; a second word with the same text still counts as an obstacle.
                for (const PdfKelimesi &diger : kelimeler)
                    QVERIFY2(&diger == &k || !diger.kutu.intersects(k.kutu),
                             qPrintable(baslik + " touches " + diger.metin));
            }
            // Without the count, a title that is missing from the plot would pass, as there would
            // be nothing to compare.
            QCOMPARE(bulunan, 1);
        }
    }

    void pencereninKendisi()
    {
        SahteAnaPencere ana("18000", "75");
        TFrmRezonans f(&ana);
        QCOMPARE(f.windowTitle(), QStringLiteral("Harmonik Rezonans Denetimi"));
        // The window is not shown here: the widgets have to exist from construction on, and
        // QVERIFY2 names the one that is missing.
        for (const char *ad : {"RBtn5", "RBtn7", "RBtn8", "RBtn12", "EditUk", "EditSk", "EditGh",
                               "BtnHesapla", "BtnKapat", "TableKademeler", "TableAyarli", "Grafik",
                               "LblOneri", "LblHata", "LblTrafo"})
            QVERIFY2(f.findChild<QWidget *>(QString::fromLatin1(ad)), ad);
    }

    // 800 kW at 100 % marks relay 5 (a step of 123 kVAR); with a 1000 kVA
    // transformer (u_k 6 %, fixed 50 kVAr) relay 7's stages of 79,5 kVAr
    // cross the bands of 11, 7 and 5.
    void trafoluTesisIsaretliRoleGizli()
    {
        SahteAnaPencere ana("800000", "100");
        ana.trafoSec("1000");
        TFrmRezonans f(&ana);
        ac(f);
        QVERIFY(!bul<QRadioButton>(f, "RBtn5")->isVisible());
        QVERIFY(bul<QRadioButton>(f, "RBtn7")->isChecked());
        // 6 % is filled in for 1000 kVA and gives S_k = 1000 / 0,06 = 16666,7 kVA. S_k is derived
        // in this case, so its own field is locked.
        QCOMPARE(bul<QLineEdit>(f, "EditUk")->text(), QStringLiteral("6"));
        QVERIFY(!bul<QLineEdit>(f, "EditSk")->isEnabled());
        QCOMPARE(hata(f), QString());
        // Row 0 is the fixed capacitor alone, followed by seven steps. Row 1 has 50 + 79,5 = 129,5
        // kVAr, and h = √(16666,7 / 129,5) = 11,34.
        QCOMPARE(asamalar(f)->rowCount(), 8);
        QCOMPARE(asamalar(f)->item(0, 0)->text(), QStringLiteral("0 (sabit)"));
        QCOMPARE(asamalar(f)->item(1, 1)->text(), QStringLiteral("129,5"));
        QCOMPARE(asamalar(f)->item(1, 2)->text(), QStringLiteral("11,34"));
        const QString risk = QStringLiteral(". harmonik: RİSK");
        // The totals give h of about 18,26, 11,34, 8,93, 7,60, 6,73, 6,10, 5,62 and 5,24. Two
        // neighbouring stages fall into the band of 7; a stage between the bands has an empty
        // text.
        QCOMPARE(harmonikler(f),
                 (QStringList{"", "11" + risk, "", "7" + risk, "7" + risk, "", "", "5" + risk}));
        QCOMPARE(asamalar(f)->item(1, 2)->foreground().color(), QColor(200, 0, 0));
        // An item that was given no foreground returns a brush of style NoBrush, so a stage
        // without risk has to be left uncoloured.
        QCOMPARE(asamalar(f)->item(2, 2)->foreground().style(), Qt::NoBrush);
        QVERIFY(bul<QLabel>(f, "LblOneri")
                    ->text()
                    .startsWith(QStringLiteral("Öneri: Ayarlı kademeler kullanın")));
        // three tuning factors × seven steps
        auto *ayarli = bul<QTableWidget>(f, "TableAyarli");
        QCOMPARE(ayarli->rowCount(), 21);
        // The rows run factor by factor with seven steps each, so row 14 = 2 × 7 is the first one
        // of the third factor.
        QCOMPARE(ayarli->item(0, 0)->text(), QStringLiteral("5,67"));
        QCOMPARE(ayarli->item(0, 3)->text(), QStringLiteral("440"));
        QCOMPARE(ayarli->item(14, 0)->text(), QStringLiteral("14"));
        QCOMPARE(ayarli->item(14, 3)->text(), QStringLiteral("480"));
        QCOMPARE(ayarli->item(14, 5)->text(), QStringLiteral("79,5"));

        // the plot shows the stages at risk in red
        auto *grafik = bul<RezonansGrafigi>(f, "Grafik");
        QCOMPARE(grafik->sonuc().kademeler.size(), std::size_t{8});
        // The search wants the plot's exact red, which differs from the table's (200, 0, 0), so
        // one pixel painted without blending is enough and the loops stop there.
        const QImage resim = grafik->grab().toImage();
        bool kirmizi = false;
        for (int y = 0; y < resim.height() && !kirmizi; ++y)
            for (int x = 0; x < resim.width() && !kirmizi; ++x)
                kirmizi = resim.pixelColor(x, y) == QColor(220, 0, 0);
        QVERIFY(kirmizi);

        // relay 8: the fixed capacitor and eight steps
        auto *rbtn8 = bul<QRadioButton>(f, "RBtn8");
        // The click goes near the left edge, onto the indicator. A radio button that its layout
        // has stretched reacts only over its indicator and text, which the centre of the widget
        // can miss.
        QTest::mouseClick(rbtn8, Qt::LeftButton, {}, QPoint(8, rbtn8->height() / 2));
        QVERIFY(rbtn8->isChecked());
        // Choosing the relay recalculates by itself, without the button. Row 1 now stands at 87
        // kVAr, 37 above the fixed 50.
        QCOMPARE(asamalar(f)->rowCount(), 9);
        QCOMPARE(asamalar(f)->item(1, 1)->text(), QStringLiteral("87"));
    }

    void alanlar_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("sk");
        // With u_k 4 % the result is 1000 / 0,04 = 25000 kVA. The rows with an error expect an
        // empty S_k text.
        QTest::newRow("u_k 4 → S_k 25000") << "EditUk"
                                           << "4"
                                           << ""
                                           << "S_k = 25000 kVA (u_k %4);  harmonik yük oranı: -";
        // The decimal mark is the comma, so a point makes the text no number, and the message
        // quotes it as typed.
        QTest::newRow("u_k with a point") << "EditUk"
                                          << "4.5"
                                          << "Kısa devre gerilimi u_k sayı olmalı: '4.5'"
                                          << "";
        QTest::newRow("u_k 0")
            << "EditUk"
            << "0"
            << "Kısa devre gerilimi u_k yüzde 0 ile 100 arasında olmalı (ikisi de hariç)"
            << "";
        QTest::newRow("G_h 600 of 1000 kVA → %60")
            << "EditGh"
            << "600"
            << ""
            << "S_k = 16666,7 kVA (u_k %6);  harmonik yük oranı: %60";
        QTest::newRow("G_h negative") << "EditGh"
                                      << "-1"
                                      << "Harmonik yük gücü G_h negatif olamaz"
                                      << "";
        QTest::newRow("G_h text") << "EditGh"
                                  << "yok"
                                  << "Harmonik yük gücü G_h sayı olmalı: 'yok'"
                                  << "";
    }

    void alanlar()
    {
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QString, hata);
        QFETCH(QString, sk);
        SahteAnaPencere ana("800000", "100");
        ana.trafoSec("1000");
        TFrmRezonans f(&ana);
        ac(f);
        yaz(f, alan.toLatin1().constData(), metin);
        // The fetched variable hides the helper of the same name, hence this->.
        QCOMPARE(this->hata(f), hata);
        QCOMPARE(bul<QLabel>(f, "LblSkSonuc")->text(), sk);
        // Opening the window had already filled eight rows; an error has to clear them rather than
        // leave old results beside the message.
        QCOMPARE(asamalar(f)->rowCount(), hata.isEmpty() ? 8 : 0);
        QCOMPARE(f.sonuc().tamam(), hata.isEmpty());
        if (alan == QLatin1String("EditGh") && hata.isEmpty())
            QCOMPARE(
                bul<QLabel>(f, "LblOneri")->text().left(40),
                QStringLiteral("Öneri: Bir harmonik etüdü yaptırın ve filtre kullanın.").left(40));
    }

    void trafosuzTesisSkIster()
    {
        SahteAnaPencere ana("18000", "75");
        TFrmRezonans f(&ana);
        ac(f);
        // Without a transformer there is no rating to derive S_k from, so the two fields swap
        // roles and the window opens with a request instead of results.
        QVERIFY(!bul<QLineEdit>(f, "EditUk")->isEnabled());
        QVERIFY(bul<QLineEdit>(f, "EditSk")->isEnabled());
        QCOMPARE(hata(f), QStringLiteral("Kısa devre gücü S_k girin (kVA)."));
        QCOMPARE(asamalar(f)->rowCount(), 0);
        // 5 × 2 kVAr on 250 kVA: h from 11,18 (in the 11th band) down to 5
        yaz(f, "EditSk", "250");
        QCOMPARE(hata(f), QString());
        // Five steps give five rows, as no fixed capacitor adds one of its own. The last row has 5
        // × 2 = 10 kVAr, and √(250 / 10) = 5.
        QCOMPARE(asamalar(f)->rowCount(), 5);
        QCOMPARE(asamalar(f)->item(4, 2)->text(), QStringLiteral("5"));
        QCOMPARE(harmonikler(f).first(), QStringLiteral("11. harmonik: RİSK"));
        // G_h has no rating to relate to
        yaz(f, "EditGh", "100");
        QVERIFY(bul<QLabel>(f, "LblSkSonuc")->text().endsWith(QStringLiteral("oranı: -")));
    }

    void tamHesapYoksaHesaplamaz()
    {
        SahteAnaPencere ana("18000", "75");
        // The flag is overridden after the run, so it is hesapTamam() that stops the window, not a
        // lack of results.
        ana.m_tamam = false;
        TFrmRezonans f(&ana);
        ac(f);
        QCOMPARE(hata(f), QStringLiteral("Önce ana pencerede tam bir hesap yapın."));
        QVERIFY(!bul<QPushButton>(f, "BtnHesapla")->isEnabled());
        QCOMPARE(asamalar(f)->rowCount(), 0);
    }

    // A typed u_k stays for the same transformer; a new rating brings its default.
    void ikinciAcilis()
    {
        SahteAnaPencere ana("800000", "100");
        ana.trafoSec("1000");
        TFrmRezonans f(&ana);
        ac(f);
        yaz(f, "EditUk", "5");
        QTest::mouseClick(bul<QPushButton>(f, "BtnKapat"), Qt::LeftButton);
        QVERIFY(!f.isVisible());
        ac(f);
        QCOMPARE(bul<QLineEdit>(f, "EditUk")->text(), QStringLiteral("5"));
        // The second opening calculates with the kept value: 1000 / 0,05 = 20000 kVA.
        QVERIFY(bul<QLabel>(f, "LblSkSonuc")->text().startsWith(QStringLiteral("S_k = 20000 kVA")));
        f.reject();
        // The rating changes while the window is closed and is picked up at the next opening,
        // where the typed 5 gives way to 4.
        ana.trafoSec("630");
        ac(f);
        QCOMPARE(bul<QLineEdit>(f, "EditUk")->text(), QStringLiteral("4"));
        QCOMPARE(bul<QLabel>(f, "LblTrafo")->text(),
                 QStringLiteral("Trafo: 630 kVA (ana pencereden)"));
    }

    void grafikBosSonuctaCizer()
    {
        QImage resim(200, 150, QImage::Format_ARGB32);
        QPainter p(&resim);
        // Neither a result without stages nor a rectangle of 5 by 5 may break the drawing. The
        // pixel checked below lies outside the small rectangle, so its white comes from this first
        // call; a new QImage starts with undefined content.
        RezonansGrafiginiCiz(&p, QRectF(0, 0, 200, 150), RezonansSonucu{});
        RezonansGrafiginiCiz(&p, QRectF(0, 0, 5, 5), RezonansSonucu{});
        p.end();
        QCOMPARE(resim.pixelColor(100, 10), QColor(Qt::white));
    }
};

// A main of its own lets UygulamayiHazirla run after the application exists and before the first
// window is built. qExec returns the number of failed tests, which becomes the exit code.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UygulamayiHazirla(app);
    TFrmRezonansTesti t;
    return QTest::qExec(&t, argc, argv);
}

#include "tfrmrezonans_test.moc"
