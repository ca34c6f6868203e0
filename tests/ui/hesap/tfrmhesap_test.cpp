#include "tfrmhesap.h"

#include "baslangic_raporu.h"
#include "pdf_denetimi.h"
#include "sahte_ana_pencere.h"
#include "uygulama.h"
#include "yazdir.h"

#include <QApplication>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace dengevar;

namespace {

// Built before main() runs. The length is passed along because a string_view need not end in a
// zero byte.
const QStringList baslangicRaporu = [] {
    QStringList satirlar;
    for (std::string_view satir : test::BaslangicRaporu)
        satirlar << QString::fromUtf8(satir.data(), qsizetype(satir.size()));
    return satirlar;
}();

using SatirDegisiklikleri = QMap<int, QString>; // 1-based line → text

} // namespace

// Records when a widget is hidden and shown again.
class GorunurlukIzi : public QObject
{
public:
    // The filter is not owned by the watched widget. It records from its construction on, so the
    // tests create it after ac() to leave the opening's own Show out of the list.
    explicit GorunurlukIzi(QWidget *w) { w->installEventFilter(this); }
    QList<QEvent::Type> olaylar;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Show)
            olaylar << e->type();
        // False lets the event go on to the widget; true would swallow it and change what is being
        // observed.
        return false;
    }
};

class TFrmHesapTesti : public QObject
{
    Q_OBJECT

public:
    // Looks the list up by object name, so these tests depend on the names given in the form. The
    // result belongs to the window and must not outlive it.
    QListWidget *liste(TFrmHesap &f)
    {
        return f.findChild<QListWidget *>(QStringLiteral("ListBox1"));
    }
    QWidget *aracCubugu(TFrmHesap &f) { return f.findChild<QWidget *>(QStringLiteral("ToolBar1")); }

    // The helper shares its name with the test slot satirlar(), and the argument tells them apart.
    // It sits outside the private slots, so QTest does not run it as a test.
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
        // A failing QTRY_COMPARE returns from the function it stands in. Inside the lambda it
        // leaves just the lambda: the failure is recorded, while ac() and its caller carry on.
        [&] { QTRY_COMPARE(liste(f)->count(), beklenenSatir); }();
        // A second activation, already queued, would double the list here.
        QCoreApplication::sendPostedEvents(&f, QEvent::MetaCall);
        [&] { QCOMPARE(liste(f)->count(), beklenenSatir); }();
    }

    QString pdfYolu() const { return m_dizin->filePath(QStringLiteral("rapor.pdf")); }

private Q_SLOTS:
    // QTest calls this before each test function and again for each data row. The file name has to
    // match the one in pdfYolu(), and assigning m_dizin destroys the folder object of the previous
    // test.
    void init()
    {
        QPrinter &y = ProgramYazicisi();
        m_dizin = pdfeYazdirmayaHazirla(y, QStringLiteral("rapor.pdf"));
        // left over from a landscape diagram print: the report prints upright anyway
        y.setPageOrientation(QPageLayout::Landscape);
    }

    // The window is never shown here, so position, sizes and icons must already be right after
    // construction.
    void pencereninKendisi()
    {
        SahteAnaPencere ana;
        TFrmHesap f(&ana);
        QCOMPARE(f.windowTitle(), QStringLiteral("Hesap"));
        QCOMPARE(f.pos(), QPoint(265, 123));
        QCOMPARE(aracCubugu(f)->height(), 29);
        for (const char *ad : {"SpeedButton1", "SpeedButton2"}) {
            auto *d = f.findChild<QToolButton *>(QString::fromLatin1(ad));
            QVERIFY(d);
            QVERIFY(d->text().isEmpty());
            QVERIFY(!d->icon().isNull());
            // An icon can be non-null and still draw nothing, for instance when its file is
            // missing. Asking for a pixmap at scale 2 makes it really render.
            QVERIFY(!d->icon().pixmap(QSize(16, 16), 2.0).isNull());
            QCOMPARE(d->size(), QSize(23, 22));
        }
        QCOMPARE(liste(f)->frameShape(), QFrame::NoFrame);
    }

    // A row lists just the lines that differ from the report at start; lines it leaves out must
    // come out unchanged, so an unexpected change fails as well.
    void satirlar_data()
    {
        QTest::addColumn<bool>("trafolu");
        QTest::addColumn<QString>("cos2");
        QTest::addColumn<SatirDegisiklikleri>("farklar");
        QTest::newRow("texts at start, no transformer") << false << "0,95" << SatirDegisiklikleri{};
        QTest::newRow("250 kVA transformer → lines 1 and 2")
            << true << "0,95"
            << SatirDegisiklikleri{{1, "Trafo Gücü :250"}, {2, "Trafo Dengevar Gücü :12,5"}};
        // The start inputs give 18000 W × 75 % = 13500 W. At cos φ1 0,70 the tangent is about
        // 1,0202, so Q1 is about 13772,75 var, which rounds up to 14 kVAR. The step groups must
        // reach at least that: 5 × 3 = 15, 7 × 2 = 14, 1 + 7 × 2 = 15 and 12 × 1,5 = 18.
        QTest::newRow("cos φ2 1 → Q2 = 0, Qc = Q1")
            << false << "1"
            << SatirDegisiklikleri{
                   {12, "CosQ2 = :1"},
                   {13, "Q2 = 0"},
                   {19, "TanQ2 = + Tan0 = 0"},
                   {21, "Q2 = 0"},
                   {25, "Qc = 13772,7548264755"},
                   {26, "Hesaplanan Kondansatör Gücü :14KVAR(Yuvarlama)"},
                   {29, "5 Kademeli Röle İçin Grup dizilişi :3 + 3 + 3 + 3 + 3 = 15"},
                   {30, "7 Kademeli Röle İçin Grup dizilişi :2 + 2 + 2 + 2 + 2 + 2 + 2 = 14"},
                   {31, "8 Kademeli Röle İçin Grup dizilişi :1 + 2 + 2 + 2 + 2 + 2 + 2 + 2 = 15"},
                   {32, "12 Kademeli Röle İçin Grup dizilişi :1,5 + 1,5 + 1,5 + 1,5 + 1,5 + "
                        "1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 = 18"}};
    }

    void satirlar()
    {
        QFETCH(bool, trafolu);
        QFETCH(QString, cos2);
        // The alias is needed here: the comma in a bare QMap<int, QString> would split the macro's
        // arguments.
        QFETCH(SatirDegisiklikleri, farklar);
        SahteAnaPencere ana;
        ana.trafoSec(trafolu, QStringLiteral("250"));
        ana.yaz(QStringLiteral("EditCos2"), cos2);
        ana.hesapla();
        TFrmHesap f(&ana);
        ac(f);
        // A copy, so the shared constant stays intact for the next row. Key 12 changes index 11.
        QStringList beklenen = baslangicRaporu;
        for (auto it = farklar.cbegin(); it != farklar.cend(); ++it)
            beklenen[it.key() - 1] = it.value();
        QCOMPARE(satirlar(f), beklenen);
        QCOMPARE(liste(f)->visualItemRect(liste(f)->item(1)).height(), 20);
    }

    void satirlarKesilmez_data()
    {
        // Order of the texts: installed power in W, demand in percent, cos φ1, cos φ2, transformer
        // size. A size of "0" stands for no transformer.
        QTest::addColumn<QStringList>("tesis");
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("texts at start, window at its start size")
            << QStringList{"18000", "75", "0,70", "0,95", "0"} << QSize(632, 586);
        // 600 kW × (1,0202 − 0,1425) is about 526,6 kVAR; over twelve steps that is about 43,9
        // each, hence 44.
        QTest::newRow("600 kW, 1000 kVA, twelve steps of 44 kVAR, start size")
            << QStringList{"600000", "100", "0,70", "0,99", "1000"} << QSize(632, 586);
        QTest::newRow("600 kW, 1000 kVA, a narrow window")
            << QStringList{"600000", "100", "0,70", "0,99", "1000"} << QSize(300, 400);
    }

    // Every line is shown whole: the text the view would draw for it, with
    // the room it gives it, is the whole line; wider lines scroll sideways.
    void satirlarKesilmez()
    {
        QFETCH(QStringList, tesis);
        QFETCH(QSize, boyut);
        SahteAnaPencere ana;
        ana.yaz(QStringLiteral("EditKuruluGuc"), tesis[0]);
        ana.yaz(QStringLiteral("EditTlpYuz"), tesis[1]);
        ana.yaz(QStringLiteral("EditCos1"), tesis[2]);
        ana.yaz(QStringLiteral("EditCos2"), tesis[3]);
        ana.trafoSec(tesis[4] != QLatin1String("0"), tesis[4]);
        ana.hesapla();
        TFrmHesap f(&ana);
        // Resized before opening, so the lines are laid out for the size under test.
        f.resize(boyut);
        ac(f);
        QListWidget *l = liste(f);
        int enGenis = 0;
        for (int i = 0; i < l->count(); ++i) {
            QListWidgetItem *oge = l->item(i);
            // Rebuilds by hand the options an item view gives its style, to get the same text area
            // as the real drawing.
            QStyleOptionViewItem secenek;
            secenek.initFrom(l->viewport());
            secenek.font = l->font();
            secenek.fontMetrics = QFontMetrics(l->font());
            secenek.rect = l->visualItemRect(oge);
            secenek.text = oge->text();
            // Without this flag the style lays the item out as having no text, and the area
            // measured below would be meaningless.
            secenek.features = QStyleOptionViewItem::HasDisplay;
            secenek.textElideMode = l->textElideMode();
            const QRect yaziAlani =
                l->style()->subElementRect(QStyle::SE_ItemViewItemText, &secenek, l);
            // the style leaves a margin on each side inside the text area
            const int kenar = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
            // With ElideNone the text comes back unchanged whatever the width; with another mode a
            // line that does not fit gets an ellipsis and differs from the item's text.
            const QString gorunen = secenek.fontMetrics.elidedText(
                oge->text(), secenek.textElideMode, yaziAlani.width() - 2 * kenar);
            QCOMPARE(gorunen, oge->text());
            enGenis = qMax(enGenis, secenek.fontMetrics.horizontalAdvance(oge->text()));
        }
        // Checked separately because the comparison above also passes in an eliding mode when the
        // lines happen to fit.
        QCOMPARE(l->textElideMode(), Qt::ElideNone);
        // a line wider than the list: the scroll bar reaches its end
        if (enGenis > l->viewport()->width()) {
            QVERIFY(l->horizontalScrollBar()->isVisible());
            l->horizontalScrollBar()->setValue(l->horizontalScrollBar()->maximum());
            // The scroll range plus the visible width is the whole reachable width. With a widest
            // line of 700 pixels and a viewport of 600, the maximum must be at least 100.
            QVERIFY(l->horizontalScrollBar()->maximum() + l->viewport()->width() >= enGenis);
        }
    }

    // The first line carries no mark of the current line, and the size grip
    // leaves both scroll bars' arrows free.
    void ilkSatirVeTutamak()
    {
        SahteAnaPencere ana;
        TFrmHesap f(&ana);
        ac(f);
        // A widget has the focus only in the active window, and a focus frame or active highlight
        // would show only then. Without this step the pixel checks could pass for the wrong
        // reason.
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QListWidget *l = liste(f);
        l->setFocus();
        QTRY_VERIFY(l->hasFocus());
        // Item rectangles are in viewport coordinates, so they match the image's pixels at a
        // device pixel ratio of 1.
        const QImage resim = l->viewport()->grab().toImage();
        const QRect ilk = l->visualItemRect(l->item(0));
        // right of the short first line's text
        const QRgb zemin = resim.pixel(resim.width() - 3, ilk.center().y());
        QCOMPARE(QColor(zemin), l->palette().color(QPalette::Base));
        // the line's edges, where a highlight or a focus frame would show
        for (int x = ilk.left(); x <= qMin(ilk.right(), resim.width() - 1); ++x) {
            // The item can be wider than the viewport, as the list scrolls sideways; the loop's
            // upper bound keeps x inside the image.
            QCOMPARE(resim.pixel(x, ilk.top()), zemin);
            QCOMPARE(resim.pixel(x, ilk.bottom()), zemin);
        }

        // Both bars must be showing, or the overlap checks below would prove nothing.
        QVERIFY(l->verticalScrollBar()->isVisible());
        QVERIFY(l->horizontalScrollBar()->isVisible());
        // The grip and the scroll bars may have different parents, so their rectangles are
        // compared in the window's coordinates.
        const auto pencerede = [&](QWidget *w) {
            return QRect(w->mapTo(&f, QPoint(0, 0)), w->size());
        };
        // Counted so that a window without a visible grip fails instead of passing through an
        // empty loop.
        int tutamaklar = 0;
        for (QSizeGrip *t : f.findChildren<QSizeGrip *>()) {
            if (!t->isVisible())
                continue;
            ++tutamaklar;
            QVERIFY(!pencerede(t).intersects(pencerede(l->verticalScrollBar())));
            QVERIFY(!pencerede(t).intersects(pencerede(l->horizontalScrollBar())));
        }
        // the window can still be resized from its corner
        QCOMPARE(tutamaklar, 1);
    }

    // The same window object is opened twice; lines appended the second time without clearing
    // would make 64.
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
        // Has to exist before the window is shown, since the error box appears during the opening.
        // ac() is not used because the full 32 lines never come.
        KutuKapatici kutular;
        f.show();
        QTRY_COMPARE(kutular.metinler.size(), 1);
        QCOMPARE(kutular.metinler[0], QStringLiteral("'' is not a valid floating point value"));
        QVERIFY(kutular.hatalar[0]);
        // the lines before the failing one stay
        QCOMPARE(liste(f)->count(), 8);
        // The label is added before its value is converted, so the eighth line stays with nothing
        // after the equals sign.
        QCOMPARE(satirlar(f).last(), QStringLiteral("CosQ1 = "));
        QVERIFY(f.isVisible());
    }

    // The expected scale is printer dots per screen dot at 96 dpi: a 1200 dpi printer would give
    // 12,5.
    void yazdir()
    {
        SahteAnaPencere ana;
        TFrmHesap f(&ana);
        ac(f);
        GorunurlukIzi iz(aracCubugu(f));
        QTest::mouseClick(f.findChild<QToolButton *>(QStringLiteral("SpeedButton1")),
                          Qt::LeftButton);
        // The click is handled before mouseClick() returns, so the PDF can be read at once.
        const PdfBilgisi pdf = pdfOku(pdfYolu());
        QVERIFY(pdf.okundu);
        QCOMPARE(pdf.sayfaSayisi, 1);
        QVERIFY(!pdf.yatay);
        // the on-screen physical size: the lines fit the page as they are
        QCOMPARE(pdf.olcek, f.yazici()->resolution() / 96.0);
        // the tool bar is away while the page is drawn, and back afterwards
        QCOMPARE(iz.olaylar, (QList<QEvent::Type>{QEvent::Hide, QEvent::Show}));
        QVERIFY(aracCubugu(f)->isVisible());
        QCOMPARE(liste(f)->count(), 32);
    }

    void sayfadaHerSatirTam_data()
    {
        QTest::addColumn<QString>("kuruluGuc");
        QTest::addColumn<QString>("talep");
        QTest::addColumn<QString>("cos2");
        QTest::addColumn<QString>("trafo");
        QTest::newRow("texts at start") << "18000"
                                        << "75"
                                        << "0,95"
                                        << "0";
        QTest::newRow("600 kW, 1000 kVA: the widest lines") << "600000"
                                                            << "100"
                                                            << "0,99"
                                                            << "1000";
    }

    // Every line of the report is on the page, whole and inside it, and the
    // first line carries no highlight.
    void sayfadaHerSatirTam()
    {
        QFETCH(QString, kuruluGuc);
        QFETCH(QString, talep);
        QFETCH(QString, cos2);
        QFETCH(QString, trafo);
        SahteAnaPencere ana;
        ana.yaz(QStringLiteral("EditKuruluGuc"), kuruluGuc);
        ana.yaz(QStringLiteral("EditTlpYuz"), talep);
        ana.yaz(QStringLiteral("EditCos2"), cos2);
        ana.trafoSec(trafo != QLatin1String("0"), trafo);
        ana.hesapla();
        TFrmHesap f(&ana);
        ac(f);
        // as the user finds it: the list has the focus, the first line is current
        liste(f)->setFocus();
        QTest::mouseClick(f.findChild<QToolButton *>(QStringLiteral("SpeedButton1")),
                          Qt::LeftButton);
        const PdfMetni pdf = pdfMetniniOku(pdfYolu());
        QVERIFY(pdf.okundu);
        for (const QString &satir : satirlar(f)) {
            // Blank lines leave no text to look for on the page. simplified() collapses runs of
            // spaces, so spacing does not decide the match.
            if (!satir.trimmed().isEmpty())
                QVERIFY2(pdf.satirlar.contains(satir.simplified()), qPrintable(satir));
        }
        // The box of a word must lie wholly inside the page; a word cut by the edge fails and is
        // named in the message.
        for (const PdfKelimesi &k : pdf.kelimeler)
            QVERIFY2(QRectF(QPointF(0, 0), pdf.sayfa).contains(k.kutu), qPrintable(k.metin));

        const QImage sayfa = pdfSayfaResmi(pdfYolu(), 40);
        QVERIFY(!sayfa.isNull());
        for (int y = 0; y < sayfa.height(); ++y) {
            for (int x = 0; x < sayfa.width(); ++x) {
                const QColor c = sayfa.pixelColor(x, y);
                // Smoothed black text stays grey, with its three channels close together, as in
                // 90, 90, 90. A blue highlight such as 0, 120, 215 has red and blue 215 apart and
                // fails.
                QVERIFY2(qAbs(c.red() - c.blue()) < 24 && qAbs(c.green() - c.blue()) < 24,
                         qPrintable(QStringLiteral("colour at %1, %2").arg(x).arg(y)));
            }
        }
    }

    void yazdirilamaz_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("hata");
        // With no output file the job goes to a real printer, and the error is expected because
        // there is none.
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
        // A default printer would take the first row's job, so the expected error would not come.
        // The skip covers the current row.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        // Replaces the file name set in init(), so it must come before the print click.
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
        // The tool bar must come back on the failing path too. The extra parentheses keep the
        // macro from splitting the list at its comma.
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
        // A keyboard shortcut fires only in the active window.
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The key goes to the list rather than the window, as when a user has just clicked a line.
        // The folder is new for this test, so the PDF found there comes from this key press.
        QTest::keyClick(liste(f), Qt::Key_P, Qt::ControlModifier);
        const PdfBilgisi pdf = pdfOku(pdfYolu());
        QCOMPARE(pdf.sayfaSayisi, 1);
        QVERIFY(!pdf.yatay);
    }

private:
    // Empty until the first init(), so pdfYolu() may be called only after that.
    std::unique_ptr<QTemporaryDir> m_dizin;
};

// The application object must exist before any widget, and it outlives the test object declared
// after it. The exit code is qExec()'s count of failures, so zero means that all passed.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UygulamayiHazirla(app);
    TFrmHesapTesti t;
    return QTest::qExec(&t, argc, argv);
}

#include "tfrmhesap_test.moc"
