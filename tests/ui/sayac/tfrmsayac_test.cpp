// The meter-readings window through its widgets: results as the user types,
// the colours of the limits, the number filter, and the transfer into the
// main window, written only when its checks would accept it.
#include "tfrmsayac.h"

#include "ana_pencere_verisi.h"
#include "sahte_ana_pencere.h"
#include "uygulama.h"

#include "pencere_denetimi.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using dengevar::test::bul;

using namespace dengevar;

// The main window as the meter window sees it: the plant, and what was written.
class SahteVeri : public AnaPencereVerisi
{
public:
    // Tests set the plant directly and read it back after a transfer. yazilma counts the writes,
    // which tells a refused transfer from one that wrote equal values.
    TTesisBilgileri tesis;
    int yazilma = 0;

    TTesisBilgileri tesisBilgileri() const override { return tesis; }
    // The meter window has to work without a finished run: an empty result and a false
    // hesapTamam() keep it neither from calculating nor from transferring.
    THesapSonucu hesapSonucu() const override { return {}; }
    bool hesapTamam() const override { return false; }
    void tesisiYaz(const TTesisBilgileri &yeni) override
    {
        tesis = yeni;
        ++yazilma;
    }
};

// There is no calculate button in these tests: the window recalculates while text is typed, so a
// test reads the labels straight after the last key. Each test builds its own SahteVeri before the
// window that points to it.
class TFrmSayacTesti : public QObject
{
    Q_OBJECT

    static QString metin(TFrmSayac &f, const char *ad) { return bul<QLabel>(f, ad)->text(); }
    // The colour is read from the palette role a label draws its text with, so the window has to
    // set its limit colours there.
    static QColor renk(TFrmSayac &f, const char *ad)
    {
        return bul<QLabel>(f, ad)->palette().color(QPalette::WindowText);
    }
    // Old text is removed with a key as well, so the window's number filter sees the whole edit.
    // An empty s just clears the field.
    static void yaz(TFrmSayac &f, const char *ad, const QString &s)
    {
        QLineEdit *e = bul<QLineEdit>(f, ad);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, s);
    }
    // Fills the consumption panel and the fields shared by both ways of entry. The window passes
    // through incomplete states on the way; only the one after the last field counts. Without saat
    // the hours stay empty, so no average power can be found.
    static void tuketimYaz(TFrmSayac &f, const QString &aktif, const QString &enduktif,
                           const QString &kapasitif, const QString &kva,
                           const QString &saat = QString())
    {
        yaz(f, "EditAktif", aktif);
        yaz(f, "EditEnduktif", enduktif);
        yaz(f, "EditKapasitif", kapasitif);
        yaz(f, "EditKuruluGucKva", kva);
        yaz(f, "EditSaat", saat);
    }

private Q_SLOTS:
    void pencere()
    {
        SahteVeri veri;
        TFrmSayac f(&veri);
        // The window is not shown: its defaults and its first message have to be there from
        // construction on.
        QCOMPARE(f.windowTitle(), QStringLiteral("Sayaç Değerleri"));
        QCOMPARE(bul<QLineEdit>(f, "EditHedefCos")->text(), QStringLiteral("0,99"));
        QCOMPARE(bul<QLineEdit>(f, "EditCarpan")->text(), QStringLiteral("1"));
        QVERIFY(metin(f, "LblSaatNotu").contains(QStringLiteral("takvim saati değil")));
        QCOMPARE(bul<QPushButton>(f, "BtnAktar")->text(), QStringLiteral("Ana Pencereye Aktar"));
        // nothing typed yet: the first empty field is named, nothing to transfer
        QCOMPARE(metin(f, "LblHata"), QStringLiteral("Aktif tüketim boş olamaz."));
        QVERIFY(!bul<QPushButton>(f, "BtnAktar")->isEnabled());
    }

    void sinirlar_data()
    {
        QTest::addColumn<QString>("aktif");
        QTest::addColumn<QString>("enduktif");
        QTest::addColumn<QString>("kapasitif");
        QTest::addColumn<QString>("kva");
        QTest::addColumn<QString>("enduktifSinir");
        QTest::addColumn<QColor>("enduktifRengi");
        QTest::addColumn<QString>("kapasitifSinir");
        QTest::addColumn<QColor>("kapasitifRengi");
        QTest::addColumn<QString>("faturaEnduktif");

        const QColor yesil(0, 128, 0), kirmizi(200, 0, 0);
        // 200 / 1000 is exactly 20 % and 150 / 1000 exactly 15 %. A limit is exceeded only above
        // its value, so both stay green and nothing is billed.
        QTest::newRow("100 kVA, %20 ve %15 tam sınırda → yeşil")
            << "1000"
            << "200"
            << "150"
            << "100"
            << "Sınır %20: aşılmadı" << yesil << "Sınır %15: aşılmadı" << yesil << "0 kVArh";
        // 200,1 / 1000 = 20,01 % is just over. The bill then covers the whole 200,1 kVArh, not
        // only the 0,1 above the limit.
        QTest::newRow("100 kVA, az aşıldı → kırmızı, tümü faturalanır")
            << "1000"
            << "200,1"
            << "150,1"
            << "100"
            << "Sınır %20: AŞILDI" << kirmizi << "Sınır %15: AŞILDI" << kirmizi << "200,1 kVArh";
        // At 30 kVA the limits are 33 % and 20 %: 300 / 1000 = 30 % stays below the first, 250 /
        // 1000 = 25 % passes the second. The two sides are judged separately.
        QTest::newRow("30 kVA, endüktif %30 tutuldu, kapasitif %25 aşıldı")
            << "1000"
            << "300"
            << "250"
            << "30"
            << "Sınır %33: aşılmadı" << yesil << "Sınır %20: AŞILDI" << kirmizi << "0 kVArh";
    }

    void sinirlar()
    {
        // Only the inputs are fetched; QTEST takes the expected values from the data columns by
        // name.
        QFETCH(QString, aktif);
        QFETCH(QString, enduktif);
        QFETCH(QString, kapasitif);
        QFETCH(QString, kva);
        SahteVeri veri;
        TFrmSayac f(&veri);
        f.show();
        tuketimYaz(f, aktif, enduktif, kapasitif, kva);
        QCOMPARE(metin(f, "LblHata"), QString());
        QTEST(metin(f, "LblEnduktifSinir"), "enduktifSinir");
        QTEST(renk(f, "LblEnduktifSinir"), "enduktifRengi");
        QTEST(metin(f, "LblKapasitifSinir"), "kapasitifSinir");
        QTEST(renk(f, "LblKapasitifSinir"), "kapasitifRengi");
        QTEST(metin(f, "LblFaturaEnduktif"), "faturaEnduktif");
        // An exceeded limit does not block the transfer, and neither do the missing hours; those
        // are judged on the click.
        QVERIFY(bul<QPushButton>(f, "BtnAktar")->isEnabled());
    }

    void tarifeDisiVeSonucYazarkenDegisir()
    {
        SahteVeri veri;
        TFrmSayac f(&veri);
        f.show();
        // At 9 kVA the tariff does not apply, so even 500 / 1000 = 50 % gets neither a limit nor a
        // bill, only a note.
        tuketimYaz(f, "1000", "500", "0", "9");
        QCOMPARE(metin(f, "LblEnduktifSinir"), QStringLiteral("-"));
        QCOMPARE(metin(f, "LblFaturaEnduktif"), QStringLiteral("Tarife dışı"));
        QVERIFY(metin(f, "LblNotlar").contains(QStringLiteral("Reaktif tarife uygulanmaz")));
        // one more digit: 90 kVA, the 20 % limit applies at once
        QTest::keyClicks(bul<QLineEdit>(f, "EditKuruluGucKva"), "0");
        QCOMPARE(metin(f, "LblEnduktifSinir"), QStringLiteral("Sınır %20: AŞILDI"));
        QCOMPARE(metin(f, "LblNotlar"), QString());
        // cos φ1 = 1000 / √(1000² + 500²) = 0,8944, which does not depend on the installed power.
        QCOMPARE(metin(f, "LblCos1"), QStringLiteral("0,8944"));
    }

    void endekslerCarpanla()
    {
        SahteVeri veri;
        TFrmSayac f(&veri);
        f.show();
        QTest::mouseClick(bul<QRadioButton>(f, "RBtnEndeks"), Qt::LeftButton);
        QVERIFY(bul<QLineEdit>(f, "EditAktifIlk")->isVisible());
        QVERIFY(!bul<QLineEdit>(f, "EditAktif")->isVisible());
        // The checks follow the panel that is shown, so the message now names an index field
        // instead of a consumption field.
        QCOMPARE(metin(f, "LblHata"), QStringLiteral("Aktif ilk endeks boş olamaz."));
        yaz(f, "EditAktifIlk", "1200");
        yaz(f, "EditAktifSon", "1250");
        yaz(f, "EditEnduktifIlk", "100");
        yaz(f, "EditEnduktifSon", "90");
        yaz(f, "EditKapasitifIlk", "7");
        yaz(f, "EditKapasitifSon", "7");
        yaz(f, "EditCarpan", "40");
        yaz(f, "EditKuruluGucKva", "100");
        // The end index 90 lies below the first index 100 and is refused, not taken as a negative
        // consumption. The equal capacitive indices 7 and 7 are accepted as zero.
        QCOMPARE(metin(f, "LblHata"),
                 QStringLiteral("Endüktif son endeks ilk endeksten küçük olamaz (sayaç başa "
                                "döndüyse tüketimi doğrudan girin)."));
        QVERIFY(!bul<QPushButton>(f, "BtnAktar")->isEnabled());
        yaz(f, "EditEnduktifSon", "110");
        // The multiplier applies to the difference: (1250 − 1200) × 40 = 2000 and (110 − 100) × 40
        // = 400. That is exactly 20 %, so the limit still holds.
        QCOMPARE(metin(f, "LblAktif"), QStringLiteral("2000 kWh"));
        QCOMPARE(metin(f, "LblEnduktif"), QStringLiteral("400 kVArh"));
        QCOMPARE(metin(f, "LblEnduktifSinir"), QStringLiteral("Sınır %20: aşılmadı"));
        // back to consumptions: the empty consumption fields count again
        QTest::mouseClick(bul<QRadioButton>(f, "RBtnTuketim"), Qt::LeftButton);
        QCOMPARE(metin(f, "LblHata"), QStringLiteral("Aktif tüketim boş olamaz."));
    }

    // The plant file's section: what the fields hold comes back into another
    // window, a section the file reader would refuse changes nothing, and
    // null is the window as it opens.
    void bolumPencereyeYuklenir()
    {
        SahteVeri veri;
        TFrmSayac f(&veri);
        f.show();
        QSignalSpy yazilan(&f, &TFrmSayac::girdiDegisti);
        // Untouched fields give null, not an object full of defaults.
        QVERIFY(f.bolum().is_null());
        QTest::mouseClick(bul<QRadioButton>(f, "RBtnEndeks"), Qt::LeftButton);
        // The click changes two radio buttons, one on and one off, but counts as a single change
        // of input.
        QCOMPARE(yazilan.size(), 1);
        yaz(f, "EditAktifIlk", "1200");
        yaz(f, "EditAktifSon", "1250");
        yaz(f, "EditEnduktifIlk", "100");
        yaz(f, "EditEnduktifSon", "130");
        yaz(f, "EditKapasitifIlk", "7");
        yaz(f, "EditKapasitifSon", "7");
        yaz(f, "EditCarpan", "40");
        yaz(f, "EditKuruluGucKva", "100");
        yaz(f, "EditSaat", "176");
        yaz(f, "EditAktif", "5"); // the hidden panel's texts are kept too
        const nlohmann::ordered_json bolum = f.bolum();
        QCOMPARE(QString::fromStdString(bolum.at("giris").get<std::string>()), "endeks");

        TFrmSayac g(&veri);
        g.show();
        // Loading must not emit girdiDegisti: the signal stands for input by the user, and a
        // section that was just loaded is no edit.
        QSignalSpy yuklenen(&g, &TFrmSayac::girdiDegisti);
        QVERIFY(g.bolumuYukle(bolum));
        QCOMPARE(yuklenen.size(), 0);
        QVERIFY(bul<QRadioButton>(g, "RBtnEndeks")->isChecked());
        QVERIFY(bul<QLineEdit>(g, "EditAktifIlk")->isVisible());
        // EditHedefCos was not typed into and has to come back with its default; EditAktif belongs
        // to the panel that is hidden.
        for (const char *ad : {"EditAktifIlk", "EditAktifSon", "EditEnduktifSon", "EditCarpan",
                               "EditKuruluGucKva", "EditSaat", "EditHedefCos", "EditAktif"})
            QCOMPARE(bul<QLineEdit>(g, ad)->text(), bul<QLineEdit>(f, ad)->text());
        // The results are recalculated on loading: (130 − 100) × 40 = 1200 kVArh against 2000 kWh
        // is 60 %, and cos φ1 = 2000 / √(2000² + 1200²) = 0,8575.
        QCOMPARE(metin(g, "LblEnduktif"), QStringLiteral("1200 kVArh"));
        QCOMPARE(metin(g, "LblEnduktifSinir"), QStringLiteral("Sınır %20: AŞILDI"));
        QCOMPARE(metin(g, "LblCos1"), QStringLiteral("0,8575"));
        // Saving again right after loading has to give an equal section, so nothing is lost or
        // altered on the way.
        QVERIFY(g.bolum() == bolum);

        nlohmann::ordered_json bozuk = bolum;
        // One bad text is enough to refuse the whole section, here a point as decimal mark. The
        // fields keep the earlier load, as the 176 below shows.
        bozuk["saat"] = "17.6";
        QVERIFY(!g.bolumuYukle(bozuk));
        QVERIFY(!g.bolumuYukle(nlohmann::ordered_json::array()));
        QCOMPARE(bul<QLineEdit>(g, "EditSaat")->text(), QStringLiteral("176"));

        // Null is a valid section, not an error: it returns true and puts back the panel, the
        // empty fields and the defaults 1 and 0,99.
        QVERIFY(g.bolumuYukle(nullptr));
        QVERIFY(bul<QRadioButton>(g, "RBtnTuketim")->isChecked());
        QVERIFY(bul<QLineEdit>(g, "EditAktif")->isVisible());
        QCOMPARE(bul<QLineEdit>(g, "EditAktifIlk")->text(), QString());
        QCOMPARE(bul<QLineEdit>(g, "EditCarpan")->text(), QStringLiteral("1"));
        QCOMPARE(bul<QLineEdit>(g, "EditHedefCos")->text(), QStringLiteral("0,99"));
        QCOMPARE(metin(g, "LblHata"), QStringLiteral("Aktif tüketim boş olamaz."));
        QVERIFY(g.bolum().is_null());
        // Still no signal after two refused sections and the reset to null.
        QCOMPARE(yuklenen.size(), 0);
    }

    void sayiSuzgeci()
    {
        SahteVeri veri;
        TFrmSayac f(&veri);
        f.show();
        QLineEdit *aktif = bul<QLineEdit>(f, "EditAktif");
        aktif->setFocus();
        // Digits and the comma pass; the point is dropped, not turned into a comma, so 1.5 becomes
        // 15.
        QTest::keyClicks(aktif, "1.5a-,2 ");
        QCOMPARE(aktif->text(), QStringLiteral("15,2"));
        // the clipboard shortcuts still work, and pasted text is filtered alike
        QTest::keyClick(aktif, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(aktif, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("15,2"));
        // The text selected with Ctrl+A is replaced by the paste, from which the minus, the spaces
        // and the unit are filtered out.
        QApplication::clipboard()->setText(QStringLiteral("-1 234,5 kWh"));
        QTest::keyClick(aktif, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(aktif->text(), QStringLiteral("1234,5"));
        // Editing keys pass the filter too, and the comma left at the end is tolerated while
        // typing.
        QTest::keyClick(aktif, Qt::Key_Backspace);
        QCOMPARE(aktif->text(), QStringLiteral("1234,"));
    }

    void aktarimYazar()
    {
        SahteVeri veri;
        veri.tesis.TrafoDurumu = 1;
        veri.tesis.TrafoGucu = "160";
        TFrmSayac f(&veri);
        f.show();
        // 17600 kWh in 176 hours is 100 kW on average. Equal active and inductive energy means tan
        // φ1 = 1; with tan φ2 ≈ 0,1425 for 0,99 the need is 100 × (1 − 0,1425) = 85,75 kVAr.
        tuketimYaz(f, "17600", "17600", "0", "100", "176");
        QCOMPARE(metin(f, "LblOrtalamaGuc"), QStringLiteral("100 kW"));
        QCOMPARE(metin(f, "LblGerekliGuc"), QStringLiteral("85,75 kVAr"));
        // In place before the click, so that a message box raised by the transfer is recorded; an
        // accepted transfer shows none.
        KutuKapatici kutular;
        QTest::mouseClick(bul<QPushButton>(f, "BtnAktar"), Qt::LeftButton);
        QCOMPARE(kutular.metinler, QStringList());
        QCOMPARE(veri.yazilma, 1);
        // The average power is written as installed power in watts, 100 kW becoming 100000,
        // together with a demand of 100 %. The texts use the decimal comma, as in the fields.
        QCOMPARE(veri.tesis.KuruluGuc, std::string("100000"));
        QCOMPARE(veri.tesis.TalepYuzdesi, std::string("100"));
        QCOMPARE(veri.tesis.Cos1, std::string("0,7071"));
        QCOMPARE(veri.tesis.Cos2, std::string("0,99"));
        // The transformer belongs to the main window and has to survive the transfer unchanged.
        QCOMPARE(veri.tesis.TrafoDurumu, 1);
        QCOMPARE(veri.tesis.TrafoGucu, std::string("160"));
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }

    void reddedilenYazilmaz_data()
    {
        QTest::addColumn<QString>("enduktif");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QString>("mesaj");
        // 1500 kWh in 10 hours is 150 kW, more than the 100 kVA transformer of this test.
        QTest::newRow("150 kW, 100 kVA trafo → mesaj 2")
            << "1000"
            << "10"
            << "Trafo değeri kurulu güçten küçük olamaz";
        // In 100 hours the power is only 15 kW, so the transformer passes, but cos φ1 = 1500 /
        // √(1500² + 4500²) = 0,3162 is below 0,44.
        QTest::newRow("cos φ1 0,3162 → mesaj 10") << "4500"
                                                  << "100"
                                                  << "CosQ1 0,44 ten küçük olamaz";
        // Both conditions fail at once; the messages share one box, each on its own line, with the
        // transformer first.
        QTest::newRow("iki zincir → iki mesaj tek kutuda")
            << "4500"
            << "10"
            << "Trafo değeri kurulu güçten küçük olamaz\nCosQ1 0,44 ten küçük olamaz";
        QTest::newRow("saat yok → güç yok")
            << "1000"
            << ""
            << "Kurulu güç ortalama güçten bulunur: önce çalışma saatini girin.";
    }

    void reddedilenYazilmaz()
    {
        QFETCH(QString, enduktif);
        QFETCH(QString, saat);
        QFETCH(QString, mesaj);
        SahteVeri veri;
        veri.tesis.TrafoDurumu = 1;
        veri.tesis.TrafoGucu = "100";
        // A copy from before the window exists, to compare with after the refusal.
        const TTesisBilgileri once = veri.tesis;
        TFrmSayac f(&veri);
        f.show();
        tuketimYaz(f, "1500", enduktif, "0", "100", saat);
        KutuKapatici kutular;
        QTest::mouseClick(bul<QPushButton>(f, "BtnAktar"), Qt::LeftButton);
        // The list is compared as a whole, so a second box would fail the test as well.
        QCOMPARE(kutular.metinler,
                 QStringList{QStringLiteral("Ana pencereye aktarılmadı:\n") + mesaj});
        QCOMPARE(kutular.hatalar, QList<bool>{false});
        QCOMPARE(veri.yazilma, 0);
        QCOMPARE(veri.tesis.KuruluGuc, once.KuruluGuc);
        // The window stays open after a refusal, with the typed values at hand to be corrected.
        QVERIFY(f.isVisible());
    }
};

// The application has to exist before any widget is built, and UygulamayiHazirla prepares it
// before the tests run. The exit code is the number of failed tests, 0 when all pass.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UygulamayiHazirla(app);
    TFrmSayacTesti t;
    return QTest::qExec(&t, argc, argv);
}

#include "tfrmsayac_test.moc"
