// The main window driven through real events: its state at start, the checks
// on a press of "Hesapla", the key filters, the resets, the transformer
// handlers and whole calculation runs with their progress display.

#include "saat.h"
#include "tanimate.h"
#include "tform1.h"
#include "uygulama.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Text of a control found by its objectName, whatever its kind; empty when
// there is no such control.
QString kontrolMetni(const QWidget *form, const QString &ad)
{
    // The text getters belong to unrelated classes, so each kind is tried in turn. qobject_cast
    // passes a null pointer through, so a name that matches nothing falls past the branches to the
    // empty string at the end.
    QWidget *w = form->findChild<QWidget *>(ad);
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    // For an editable box currentText is what stands in its edit line, so a typed rating is read
    // as well as a chosen one.
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    // QAbstractButton covers push buttons and radio buttons with one cast.
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return {};
}

// What one message box showed, copied out while the box was still open, so a test can compare it
// after the box is gone.
struct Kutu
{
    QString metin;
    QMessageBox::Icon simge;
    QString baslik;
    int dugmeSayisi;
};

// Reads and closes every modal message box as it opens.
class KutuToplayici : public QObject
{
public:
    // In order of opening, so comparing the whole list checks the number, the texts and the
    // sequence of the boxes at once.
    QList<Kutu> kutular;

    // A modal box holds up the code that opened it, so the test cannot close it by itself. The
    // timer still fires inside the box's own event loop and does it there. The collector must
    // therefore exist before the press or key that may open a box.
    KutuToplayici()
    {
        m_zaman.setInterval(10);
        connect(&m_zaman, &QTimer::timeout, this, [this] {
            // With no modal window the cast gives null, and a modal window that is no message box
            // is left alone. A box not yet visible is taken on a later tick.
            auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!kutu || !kutu->isVisible())
                return;
            // The record is made before done(), while the box can still be read.
            kutular << Kutu{kutu->text(), kutu->icon(), kutu->windowTitle(),
                            int(kutu->buttons().size())};
            // Ends the box's event loop as if OK had been pressed. The code that opened it goes on
            // and may open a further box, which a later tick handles in the same way.
            kutu->done(QMessageBox::Ok);
        });
        m_zaman.start();
    }
    QStringList metinler() const
    {
        QStringList l;
        for (const Kutu &k : kutular)
            l << k.metin;
        return l;
    }

private:
    QTimer m_zaman;
};

// Records what the status panel shows at each of its paints.
class DurumKaydi : public QObject
{
public:
    // The three values read at one paint. A bar position can appear in several records when the
    // panel is painted more than once there.
    struct An
    {
        int konum;
        QString yuzde;
        QString durum;
    };
    QList<An> anlar;

    // The three controls are borrowed, so they must outlive the recording. Only the panel is
    // watched; the bar and the labels are merely read at its paints.
    DurumKaydi(QWidget *panel, QProgressBar *bar, QLabel *yuzde, QLabel *durum)
        : m_bar(bar), m_yuzde(yuzde), m_durum(durum)
    {
        panel->installEventFilter(this);
    }
    // A filter sees the event before the panel does, so the values are those the paint is about to
    // show. Returning false lets the panel go on to paint itself.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            anlar << An{m_bar->value(), m_yuzde->text(), m_durum->text()};
        return false;
    }
    // The first record for a position tells whether the percentage was written before or after
    // that step's repaint. The fallback text equals no percentage, so a position that was skipped
    // fails the comparison with a readable message.
    QString ilkYuzde(int konum) const
    {
        for (const An &a : anlar)
            if (a.konum == konum)
                return a.yuzde;
        return QStringLiteral("<not painted>");
    }

private:
    QProgressBar *m_bar;
    QLabel *m_yuzde;
    QLabel *m_durum;
};

// The status text of a window with no finished run. It is expected at start, after a refused press
// and after a changed input.
const QString ilkDurumMetni = QStringLiteral("Hesap için HESAPLA butonuna basınız");
const QString bitisDurumu = QStringLiteral("Son düzenlemeler yapıldı. İşlem tamamlandı.");

} // namespace

// Qt Test runs init() before and cleanup() after each data row, so no row sees what another one
// left in the window. A slot ending in _data fills the table for the slot of the same name, and
// QFETCH reads the current row by column name.
class TForm1Test : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TForm1> f;

    // Ends the whole program when the name or the type does not match, so callers use the result
    // without a null check. Actions and timers are no widgets and need their own T.
    template <class T = QWidget> T *w(const char *ad) const
    {
        T *c = f->findChild<T *>(QString::fromLatin1(ad));
        if (!c)
            qFatal("no control %s", ad);
        return c;
    }
    QString metin(const char *ad) const { return kontrolMetni(f.get(), QString::fromLatin1(ad)); }
    QAction *eylem(const char *ad) const { return w<QAction>(ad); }
    QLineEdit *edit(const char *ad) const { return w<QLineEdit>(ad); }
    // An input field ready for typing; the rating is enabled first.
    QLineEdit *girisAlani(const QString &ad)
    {
        if (ad == "CmbBoxTrGucu") {
            QTest::mouseClick(w<QRadioButton>("RBtnTrafolu"), Qt::LeftButton);
            return w<QComboBox>("CmbBoxTrGucu")->lineEdit();
        }
        return edit(qPrintable(ad));
    }

    // setText sends no key events, so the key filters take no part here. As a change of input it
    // also resets the display of an earlier run, which durma() relies on.
    void girdiler(const QString &kurulu, const QString &talep, const QString &cos1,
                  const QString &cos2)
    {
        edit("EditKuruluGuc")->setText(kurulu);
        edit("EditTlpYuz")->setText(talep);
        edit("EditCos1")->setText(cos1);
        edit("EditCos2")->setText(cos2);
    }
    // The click comes first: it enables the box and writes 100 into it, which would overwrite a
    // rating set earlier. An empty guc leaves the box enabled and blank.
    void trafolu(const QString &guc)
    {
        QTest::mouseClick(w<QRadioButton>("RBtnTrafolu"), Qt::LeftButton);
        w<QComboBox>("CmbBoxTrGucu")->setCurrentText(guc);
    }
    // A real press and release: the press runs the checks, the release the calculation. Both
    // finish before this returns, message boxes included, so results can be read straight away.
    void tikla() { QTest::mouseClick(w<QPushButton>("BtnHesapla"), Qt::LeftButton); }
    // True when all four entries are in the asked state. With a mixed state both girisler(true)
    // and girisler(false) are false, so one is not the negation of the other.
    bool girisler(bool acik) const
    {
        return w("BtnCizim")->isEnabled() == acik && w("BtnHesap")->isEnabled() == acik &&
               eylem("cizim")->isEnabled() == acik && eylem("Hesap")->isEnabled() == acik;
    }
    // The state after a complete run. A failed check returns from this helper alone: the test
    // counts as failed, but its caller runs on.
    void tamHesapYapildi() const
    {
        QCOMPARE(w<QProgressBar>("ProgressBar1")->value(), 5000);
        QCOMPARE(metin("Label11"), QStringLiteral("%100"));
        QCOMPARE(metin("LblCubuk"), bitisDurumu);
        QVERIFY(girisler(true));
    }
    void nanInfYok() const
    {
        // The word boundary matters: "Hesaplanan" ends in "nan" and must not match, while a number
        // printed as "nan" or "inf" starts a word and does.
        static const QRegularExpression sayiDegil(QStringLiteral("\\b(nan|inf)"),
                                                  QRegularExpression::CaseInsensitiveOption);
        for (QLabel *l : f->findChildren<QLabel *>())
            QVERIFY2(!sayiDegil.match(l->text()).hasMatch(),
                     qPrintable(l->objectName() + ": " + l->text()));
    }

private Q_SLOTS:
    // Waits until the window is really on screen, because visibility, focus and painting are
    // tested. If this fails, the test function for the row is not run.
    void init()
    {
        f = std::make_unique<TForm1>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }
    // Runs after a failed test too, so the window is gone before the next one is built.
    void cleanup() { f.reset(); }

    void baslangicMetinleri_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("beklenen");
        // Control name and expected text. Several labels start with their own name as text;
        // LblHesaplanan is one of them and stays hidden until a run fills it.
        const QList<QPair<const char *, QString>> satirlar{
            {"Label2", "---KVAR"},
            {"LblSabit", "0"},
            {"LblUygunSec5", "..."},
            {"LblUygunSec12", "..."},
            {"Lbl5", "."},
            {"Lbl12", "."},
            {"Panel5", ""},
            {"LblCubuk", ilkDurumMetni},
            {"Label11", ""},
            {"EditKuruluGuc", "18000"},
            {"EditTlpYuz", "75"},
            {"EditCos1", "0,70"},
            {"EditCos2", "0,95"},
            {"CmbBoxTrGucu", "0"},
            {"LblHesaplanan", "LblHesaplanan"},
            {"LblSec5S1", "LblSec5S1"},
            {"LblSec12S3", "LblSec12S3"},
            {"LblDenetle8", "LblDenetle8"},
            {"Label12", "Tesis Bilgileri:"},
            {"Label4", "Hesaplanan Kondansatör Gücü :"},
            {"Label5", "5, 7, 8 ve 12 Kademeli Röleler için en uygun grup dizilişi :"},
            {"Label6", "Trafo Dengevaru"},
            {"Label9", "12.Kademeli"},
            {"LblCos1", "Mevcut CosØ1"},
            {"LblCos2", "İstenen CosØ2"},
            {"RadioGroup1", "Tesis Trafo Durumu"},
            {"BtnHesapla", "Hesapla"},
            {"BtnHesap", "Hesap"},
            {"BtnCizim", "Çizim"},
            {"BtnCikis", "&Close"},
        };
        // The control's name is also the row's name, so a failure tells which control is wrong.
        for (const auto &[ad, beklenen] : satirlar)
            QTest::newRow(ad) << QString::fromLatin1(ad) << beklenen;
    }
    void baslangicMetinleri()
    {
        QFETCH(QString, ad);
        QFETCH(QString, beklenen);
        QCOMPARE(kontrolMetni(f.get(), ad), beklenen);
    }

    void baslangicDurumu()
    {
        QCOMPARE(f->windowTitle(), QStringLiteral("Dengevar"));
        QCOMPARE(f->centralWidget()->size(), QSize(666, 517));
        // Equal smallest and largest sizes mean that the window cannot be resized, which the fixed
        // pixel positions checked further on depend on.
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f->windowFlags() & Qt::WindowMinimizeButtonHint);
        // The drawing and calculation windows need results, so their buttons and menu entries stay
        // disabled until a run has finished.
        QVERIFY(girisler(false));
        // The default button answers Enter in an input field; the "Enter" row of pencereler()
        // depends on this.
        QVERIFY(w<QPushButton>("BtnHesap")->isDefault());
        QVERIFY(w("BtnHesapla")->isEnabled());
        QVERIFY(!w("CmbBoxTrGucu")->isEnabled());
        QVERIFY(w<QRadioButton>("RBtnTrafosuz")->isChecked());
        QCOMPARE(w<QComboBox>("CmbBoxTrGucu")->count(), 12);
        QCOMPARE(w<QProgressBar>("ProgressBar1")->value(), 0);
        QCOMPARE(w<QProgressBar>("ProgressBar1")->maximum(), 5000);
        // isVisible also needs a shown parent chain, so these checks mean something only because
        // init() has shown the window.
        QVERIFY(!w("Animate1")->isVisible());
        QVERIFY(!w("Animate2")->isVisible());
        QVERIFY(w("Panel1")->isVisible());
        QVERIFY(!w("LblHesaplanan")->isVisible());
        QVERIFY(!w("LblSec8S2")->isVisible());
        QCOMPARE(w<TAnimate>("Animate1")->fileName(), QStringLiteral("dahadusuk.avi"));
        QCOMPARE(w<TAnimate>("Animate2")->fileName(), QStringLiteral("komgerekyok.avi"));
        QCOMPARE(w<TAnimate>("Animate1")->stopFrame(), 20);
        QCOMPARE(w("Panel3")->geometry(), QRect(440, 32, 217, 113));
        QCOMPARE(w("Label2")->font().pointSize(), 40);
        QCOMPARE(w("Lbl12")->font().pointSize(), 11);
        // The clock is painted for the fixed client area.
        QTRY_COMPARE(f->saat().MerkezX, 74);
        QCOMPARE(f->saat().MerkezY, 57);
        QCOMPARE(f->saat().Yaricap, 47);
        auto *saat = w<QTimer>("Timer1");
        QCOMPARE(saat->interval(), 1000);
        QVERIFY(saat->isActive());
    }

    void menu()
    {
        // The visible titles; the '&' before a letter only underlines it (Alt+D, …).
        QCOMPARE(w<QMenu>("Dosya")->title(), QStringLiteral("&Dosya"));
        QCOMPARE(w<QMenu>("ac")->title(), QStringLiteral("&Aç"));
        QCOMPARE(w<QMenu>("Yardim")->title(), QStringLiteral("&Yardım"));
        QCOMPARE(eylem("cizim")->text(), QStringLiteral("Çizim"));
        QCOMPARE(eylem("Hesap")->text(), QStringLiteral("Hesap "));
        QCOMPARE(eylem("Cikis")->text(), QStringLiteral("Çıkış"));
        QCOMPARE(eylem("Hakkinda")->text(), QStringLiteral("Hakkında"));
        QVERIFY(eylem("N1")->isSeparator());
        // The plant file entries stand above them; these three close the menu.
        const QList<QAction *> hepsi = w<QMenu>("Dosya")->actions();
        // sliced() requires its range to lie within the list, so the size is checked first. With
        // five actions the last three are those at 2, 3 and 4.
        QVERIFY(hepsi.size() >= 3);
        const QList<QAction *> dosya = hepsi.sliced(hepsi.size() - 3);
        // A submenu appears in its parent's list as its menuAction, not as the menu itself.
        QCOMPARE(dosya.at(0), w<QMenu>("ac")->menuAction());
        QCOMPARE(dosya.at(1), eylem("N1"));
        QCOMPARE(dosya.at(2), eylem("Cikis"));
    }

    void sekmeSirasi()
    {
        // Tab skips disabled controls; without this click the order would lack the rating box.
        w<QRadioButton>("RBtnTrafolu")->click(); // the rating box takes part once enabled
        const QStringList beklenen{"CmbBoxTrGucu", "RBtnTrafolu", "EditKuruluGuc", "EditTlpYuz",
                                   "EditCos2",     "EditCos1",    "BtnCikis",      "BtnHesapla"};
        w("CmbBoxTrGucu")->setFocus();
        QStringList sira;
        for (int i = 0; i < beklenen.size(); ++i) {
            // Focus may sit in an unnamed inner widget of a control. Climbing to the first named
            // parent records the control the user sees.
            QWidget *odak = QApplication::focusWidget();
            while (odak && odak->objectName().isEmpty())
                odak = odak->parentWidget();
            sira << (odak ? odak->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The walk starts at the rating box and takes one step for each expected name, so a
        // control skipped or visited twice shifts the list and fails.
        QCOMPARE(sira, beklenen);

        // The arrow keys choose the other item and run the click handler.
        w("RBtnTrafolu")->setFocus();
        QTest::keyClick(w("RBtnTrafolu"), Qt::Key_Left);
        QVERIFY(w<QRadioButton>("RBtnTrafosuz")->isChecked());
        QCOMPARE(metin("CmbBoxTrGucu"), QStringLiteral("0"));
        QVERIFY(!w("CmbBoxTrGucu")->isEnabled());
    }

    void metinlerKutularinaSigar()
    {
        // Width is measured on the text itself, height on the font's line height, so letters with
        // marks such as Ö or Ş have room whatever the label says.
        for (const char *ad : {"Label12", "Label4", "Label5", "Label1", "Label13"}) {
            auto *l = w<QLabel>(ad);
            const QRect gereken = l->fontMetrics().boundingRect(l->text());
            QVERIFY2(gereken.width() <= l->width() && l->fontMetrics().height() <= l->height(), ad);
        }
        for (const char *ad :
             {"BtnHesapla", "BtnHesap", "BtnCizim", "BtnCikis", "RBtnTrafosuz", "RBtnTrafolu"}) {
            auto *b = w<QAbstractButton>(ad);
            // The hint includes the style's own margins, so it may exceed the button by up to 4
            // pixels: a hint of 79 passes for a width of 75, 80 does not.
            QVERIFY2(b->sizeHint().width() <= b->width() + 4, ad);
        }
        auto *buyuk = w<QLabel>("Label2");
        // The text is measured without being set, so no run is needed to learn whether it would
        // fit.
        QVERIFY(buyuk->fontMetrics().horizontalAdvance(QStringLiteral("600KVAR")) < buyuk->width());
        QVERIFY(buyuk->fontMetrics().height() <= buyuk->height());
    }

    // "mesajlar" holds the texts of the checks, "hata" the text of an error box that follows them
    // or nothing, and "hesaplar" says whether the run completes.
    void fareIleDenetim_data()
    {
        QTest::addColumn<bool>("trafoVar");
        QTest::addColumn<QString>("trafo");
        // The order is fixed, because the test reads the entries by index 0 to 3.
        QTest::addColumn<QStringList>("girdi"); // installed power, demand, cos φ1, cos φ2
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<bool>("hesaplar");

        const QStringList varsayilan{"18000", "75", "0,70", "0,95"};
        QTest::newRow("data at start → no box, the click runs")
            << false << "0" << varsayilan << QStringList{} << "" << true;
        QTest::newRow("rating 0 → message 2")
            << true << "0" << varsayilan << QStringList{"Trafo değeri kurulu güçten küçük olamaz"}
            << "" << false;
        QTest::newRow("rating 1250 → message 3")
            << true << "1250" << varsayilan
            << QStringList{"Trafo değeri 1000 KVA dan büyük olduğundan hesap yapılmadı"} << ""
            << false;
        // The boundary of message 2: the installed power of 18000 W equals a rating of 18 kVA, and
        // equal passes.
        QTest::newRow("rating 18 → passes")
            << true << "18" << varsayilan << QStringList{} << "" << true;
        // The checks go on after the first refusal, so two wrong fields bring two boxes, the
        // rating's first.
        QTest::newRow("empty rating and cos φ1 0,3 → two boxes")
            << true << "" << QStringList{"18000", "75", "0,3", "0,95"}
            << QStringList{"Trafo değeri seçin veya \"Trafosuz tesis\" seçeneğini işaretleyin ",
                           "CosQ1 0,44 ten küçük olamaz"}
            << "" << false;
        QTest::newRow("demand 101 → message 8")
            << false << "0" << QStringList{"18000", "101", "0,70", "0,95"}
            << QStringList{"Talep yüzdesi 100 den büyük olamaz"} << "" << false;
        // cos φ1 is empty here as well, yet one box is expected: the message about the empty power
        // ends the checks.
        QTest::newRow("empty installed power → message 4 only")
            << false << "0" << QStringList{"", "75", "", "0,95"}
            << QStringList{"Kurulu Gücü boş geçemezsiniz."} << "" << false;
        // A lone comma is a character the field accepts but no number. It leads to an error box
        // instead of a message from the checks.
        QTest::newRow("cos φ2 ',' → conversion error box")
            << false << "0" << QStringList{"18000", "75", "0,70", ","} << QStringList{}
            << "',' is not a valid floating point value" << false;
    }
    void fareIleDenetim()
    {
        QFETCH(bool, trafoVar);
        QFETCH(QString, trafo);
        QFETCH(QStringList, girdi);
        QFETCH(QStringList, mesajlar);
        QFETCH(QString, hata);
        QFETCH(bool, hesaplar);
        if (trafoVar)
            trafolu(trafo);
        girdiler(girdi[0], girdi[1], girdi[2], girdi[3]);

        // Created before the press, since tikla() does not return while a box is open.
        KutuToplayici kutular;
        tikla();
        // An error ends the handling of the press, so its box is expected last.
        QStringList beklenen = mesajlar;
        if (!hata.isEmpty())
            beklenen << hata;
        QCOMPARE(kutular.metinler(), beklenen);
        for (int i = 0; i < kutular.kutular.size(); ++i) {
            const Kutu &k = kutular.kutular.at(i);
            QCOMPARE(k.baslik, QStringLiteral("Dengevar"));
            QCOMPARE(k.dugmeSayisi, 1);
            // Boxes up to the number of messages carry no icon, and one after them is the error.
            // With no messages and one error, index 0 is already past the messages and must be
            // Critical.
            QCOMPARE(k.simge, i < mesajlar.size() ? QMessageBox::NoIcon : QMessageBox::Critical);
        }
        if (hesaplar) {
            tamHesapYapildi();
        } else {
            // A refused press must leave the window as it was at start: the bar at zero, the first
            // status text and the entries disabled.
            QCOMPARE(w<QProgressBar>("ProgressBar1")->value(), 0);
            QCOMPARE(metin("LblCubuk"), ilkDurumMetni);
            QVERIFY(girisler(false));
        }
        // A box opened during the press comes between the press and its release. The button must
        // be up again afterwards all the same.
        QVERIFY(!w<QPushButton>("BtnHesapla")->isDown());
    }

    // The checks belong to the press of any mouse button, the calculation to a click, which a push
    // button reports for the left button alone. A right press therefore brings the box but no run.
    void sagTus_data()
    {
        QTest::addColumn<QString>("cos1");
        QTest::addColumn<QStringList>("mesajlar");
        // 0,43 lies just under the limit of 0,44 named in the message.
        QTest::newRow("wrong data → the box, no run")
            << "0,43" << QStringList{"CosQ1 0,44 ten küçük olamaz"};
        QTest::newRow("right data → nothing, no run") << "0,70" << QStringList{};
    }
    void sagTus()
    {
        QFETCH(QString, cos1);
        QFETCH(QStringList, mesajlar);
        edit("EditCos1")->setText(cos1);
        KutuToplayici kutular;
        QTest::mouseClick(w<QPushButton>("BtnHesapla"), Qt::RightButton);
        QCOMPARE(kutular.metinler(), mesajlar);
        QCOMPARE(w<QProgressBar>("ProgressBar1")->value(), 0);
        QVERIFY(girisler(false));
    }

    void ciftTiklama_data()
    {
        QTest::addColumn<QString>("cos1");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<bool>("hesaplar");
        // Two boxes, not three: the second press and the double-click event that follows it count
        // as one press.
        QTest::newRow("wrong data → one box per press, no run")
            << "0,43" << QStringList{"CosQ1 0,44 ten küçük olamaz", "CosQ1 0,44 ten küçük olamaz"}
            << false;
        QTest::newRow("right data → runs") << "0,70" << QStringList{} << true;
    }
    void ciftTiklama()
    {
        QFETCH(QString, cos1);
        QFETCH(QStringList, mesajlar);
        QFETCH(bool, hesaplar);
        edit("EditCos1")->setText(cos1);
        KutuToplayici kutular;
        // A double click as the platform delivers it: press, release, then
        // the second press followed by its double-click event, and release.
        auto *dugme = w<QPushButton>("BtnHesapla");
        const QPoint orta = dugme->rect().center();
        QTest::mousePress(dugme, Qt::LeftButton, {}, orta);
        QTest::mouseRelease(dugme, Qt::LeftButton, {}, orta);
        QTest::mousePress(dugme, Qt::LeftButton, {}, orta);
        // Built by hand so that this one event is sent and nothing around it. The local and the
        // global position must name the same point.
        QMouseEvent cift(QEvent::MouseButtonDblClick, orta, dugme->mapToGlobal(orta),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dugme, &cift);
        QTest::mouseRelease(dugme, Qt::LeftButton, {}, orta);
        QCOMPARE(kutular.metinler(), mesajlar);
        if (hesaplar)
            tamHesapYapildi();
        else
            QCOMPARE(w<QProgressBar>("ProgressBar1")->value(), 0);
    }

    void klavyeIleDenetimsizHesap()
    {
        // Data that the checks would refuse: the keyboard runs without them.
        edit("EditTlpYuz")->setText("101");
        KutuToplayici kutular;
        auto *dugme = w<QPushButton>("BtnHesapla");
        dugme->setFocus();
        // The space bar clicks the button without a mouse press, and the checks hang on the press.
        // The same 101 typed before a mouse press gives message 8 in fareIleDenetim().
        QTest::keyClick(dugme, Qt::Key_Space);
        QVERIFY(kutular.kutular.isEmpty());
        tamHesapYapildi();
    }

    void tusSuzgeci_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("tuslar");
        QTest::addColumn<QString>("sonuc");
        // The point is dropped, not turned into a comma, so the digits close up to "095".
        QTest::newRow("cos φ2: 0.95 → 095") << "EditCos2"
                                            << "0.95"
                                            << "095";
        QTest::newRow("cos φ1: comma passes, letters not") << "EditCos1"
                                                           << "0,a5x"
                                                           << "0,5";
        QTest::newRow("demand: digits only") << "EditTlpYuz"
                                             << "7,5a-"
                                             << "75";
        QTest::newRow("rating: digits only") << "CmbBoxTrGucu"
                                             << "1,2a5"
                                             << "125";
        // This field has no filter; letters and points stay until the value is converted.
        QTest::newRow("installed power: anything") << "EditKuruluGuc"
                                                   << "1.5kW"
                                                   << "1.5kW";
    }
    void tusSuzgeci()
    {
        QFETCH(QString, alan);
        QFETCH(QString, tuslar);
        QFETCH(QString, sonuc);
        QLineEdit *e = nullptr;
        if (alan == "CmbBoxTrGucu") {
            // Choosing the transformer would leave 100 in the box; the empty text makes the typed
            // keys the whole content.
            trafolu(QString());
            e = w<QComboBox>("CmbBoxTrGucu")->lineEdit();
        } else {
            e = edit(qPrintable(alan));
            e->clear();
        }
        e->setFocus();
        // Sends one key event per character, so the filter decides on each of them separately.
        QTest::keyClicks(e, tuslar);
        QCOMPARE(e->text(), sonuc);
        // Backspace passes every filter.
        QTest::keyClick(e, Qt::Key_Backspace);
        // One character fewer than before: "095" becomes "09".
        QCOMPARE(e->text(), sonuc.chopped(1));
    }

    void degisiklikSifirlar_data()
    {
        QTest::addColumn<QString>("alan");
        for (const char *a : {"EditKuruluGuc", "EditTlpYuz", "EditCos1", "EditCos2"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    void degisiklikSifirlar()
    {
        QFETCH(QString, alan);
        tikla();
        tamHesapYapildi();
        QLineEdit *e = edit(qPrintable(alan));
        e->setFocus();
        // Puts the cursor at the end without a selection, so the key is appended instead of
        // replacing the text.
        e->end(false);

        // A key that the filter drops changes nothing and resets nothing.
        if (alan != "EditKuruluGuc") {
            QTest::keyClick(e, Qt::Key_X);
            tamHesapYapildi();
        }
        // The digit 5 passes the filter of all four fields, so it is a change in each of them.
        QTest::keyClick(e, Qt::Key_5);
        QCOMPARE(metin("Label11"), QString());
        QCOMPARE(w<QProgressBar>("ProgressBar1")->value(), 0);
        QCOMPARE(metin("LblCubuk"), ilkDurumMetni);
        QVERIFY(girisler(false));
        // The results stay.
        QCOMPARE(metin("Label2"), QStringLiteral("9,5KVAR"));
        QCOMPARE(metin("LblUygunSec5"), QStringLiteral("10"));
    }

    // Unlike the four input fields, the transformer choice and the rating leave a finished run
    // standing. The fixed capacitor alone follows them.
    void trafoSecimiSifirlamaz()
    {
        tikla();
        tamHesapYapildi();
        QTest::mouseClick(w<QRadioButton>("RBtnTrafolu"), Qt::LeftButton);
        // Choosing the transformer sets the rating to 100 by itself, and the fixed capacitor
        // becomes 5, which is 5 % of it.
        QCOMPARE(metin("CmbBoxTrGucu"), QStringLiteral("100"));
        QVERIFY(w("CmbBoxTrGucu")->isEnabled());
        QCOMPARE(metin("LblSabit"), QStringLiteral("5"));
        // The group carries the chosen item as a property: 1 with a transformer, 0 without.
        QCOMPARE(w("RadioGroup1")->property("ItemIndex").toInt(), 1);
        tamHesapYapildi();

        w<QComboBox>("CmbBoxTrGucu")->setCurrentIndex(0); // "0" from the list
        QCOMPARE(metin("LblSabit"), QStringLiteral("0"));
        tamHesapYapildi();

        QTest::mouseClick(w<QRadioButton>("RBtnTrafosuz"), Qt::LeftButton);
        QCOMPARE(metin("CmbBoxTrGucu"), QStringLiteral("0"));
        QVERIFY(!w("CmbBoxTrGucu")->isEnabled());
        QCOMPARE(metin("LblSabit"), QStringLiteral("0"));
        QCOMPARE(w("RadioGroup1")->property("ItemIndex").toInt(), 0);
        tamHesapYapildi();
    }

    // The expected values are 5 % of the rating, taken up to the next half: 1 gives 0,05 and so
    // 0,5, and 125 gives 6,25 and so 6,5. 1250 gives exactly 62,5 and stays. Above 2000 the label
    // is emptied.
    void trafoGucuYazilinca_data()
    {
        QTest::addColumn<QString>("tuslar");
        QTest::addColumn<QString>("sabit");
        QTest::newRow("1 → 0,5") << "1"
                                 << "0,5";
        QTest::newRow("5 → 0,5") << "5"
                                 << "0,5";
        QTest::newRow("125 → 6,5") << "125"
                                   << "6,5";
        QTest::newRow("1250 → 62,5") << "1250"
                                     << "62,5";
        QTest::newRow("1990 → 99,5") << "1990"
                                     << "99,5";
        QTest::newRow("2000 → 100") << "2000"
                                    << "100";
        QTest::newRow("2001 → empty") << "2001"
                                      << "";
    }
    void trafoGucuYazilinca()
    {
        QFETCH(QString, tuslar);
        QFETCH(QString, sabit);
        trafolu(QString());
        QCOMPARE(metin("LblSabit"), QStringLiteral("5")); // an empty rating leaves it
        QLineEdit *e = w<QComboBox>("CmbBoxTrGucu")->lineEdit();
        // The label follows after every key, so typing 125 passes through 1 and 12; what counts is
        // the value after the last one.
        QTest::keyClicks(e, tuslar);
        QCOMPARE(metin("LblSabit"), sabit);
        QVERIFY(girisler(false));
    }

    void tamHesap()
    {
        // Installed before the press, because the whole run with its repaints happens inside
        // tikla().
        DurumKaydi kayit(w("Panel4"), w<QProgressBar>("ProgressBar1"), w<QLabel>("Label11"),
                         w<QLabel>("LblCubuk"));
        tikla();
        tamHesapYapildi();

        // The start values give 18 kW × 0,75 = 13,5 kW. By the usual power factor formula that
        // needs 13,5 × (1,020 − 0,329) ≈ 9,34 kVAR, shown as 9,5. The 5-step row adds up as 5 × 2
        // = 10.
        const QList<QPair<const char *, QString>> sonuclar{
            {"Label2", "9,5KVAR"},         {"LblSabit", "0"},      {"LblSec5S1", "2"},
            {"LblSec5S2", "1,5"},          {"LblSec5S3", "0,5"},   {"LblUygunSec5", "10"},
            {"LblUygunSec7", "10,5"},      {"LblUygunSec8", "12"}, {"LblUygunSec12", "11,5"},
            {"Lbl5", "2 + 2 + 2 + 2 + 2"}, {"Panel5", ""},
        };
        // QVERIFY2 instead of QCOMPARE, so that the message names the label as well as its text.
        for (const auto &[ad, beklenen] : sonuclar)
            QVERIFY2(metin(ad) == beklenen, qPrintable(QString("%1: %2").arg(ad, metin(ad))));
        // Checks the unit alone; the computed figure in front of it is left open.
        QVERIFY(metin("LblHesaplanan").endsWith("KVAR"));
        QVERIFY(w("Panel1")->isVisible());
        QCOMPARE(w("Lbl12")->font().pointSize(), 11);

        // Every progress step repaints the status panel; the first two
        // stretches paint before the percentage is written, the others after.
        QVERIFY(kayit.anlar.size() >= 5000);
        // Nothing has been written yet at the first paint. At position 2 the label still shows
        // 1/5000 = 0,02 %, one step behind.
        QCOMPARE(kayit.ilkYuzde(1), QString());
        QCOMPARE(kayit.ilkYuzde(2), QStringLiteral("%0,02"));
        // Still one step behind: 500/5000 is 10 %, painted at position 501.
        QCOMPARE(kayit.ilkYuzde(501), QStringLiteral("%10"));
        // From here the percentage is written before the paint and matches its position: 1001/5000
        // = 20,02 %.
        QCOMPARE(kayit.ilkYuzde(1001), QStringLiteral("%20,02"));
        QCOMPARE(kayit.ilkYuzde(2525), QStringLiteral("%50,5"));
        QCOMPARE(kayit.ilkYuzde(5000), QStringLiteral("%100"));

        // Repeated texts are folded into one, which leaves the sequence of status texts without
        // their thousands of repeats.
        QStringList durumlar;
        for (const auto &an : kayit.anlar)
            if (durumlar.isEmpty() || durumlar.last() != an.durum)
                durumlar << an.durum;
        QCOMPARE(
            durumlar,
            (QStringList{ilkDurumMetni, "Veriler toparlanıyor", "Veriler hesaplama için hazırlandı",
                         "Gruplar tesbit ediliyor", "Tüm röleler için Gruplar tesbit edildi",
                         "Güçler uygun değerlere çekiliyor", bitisDurumu}));
        // Each position is reached once, in order.
        int onceki = 0;
        for (const auto &an : kayit.anlar) {
            // Equal neighbours are allowed, since the panel can be painted several times at one
            // position. A step backwards is not.
            QVERIFY(an.konum >= onceki);
            onceki = an.konum;
        }
    }

    // With demand 100, cos φ1 0,5 and cos φ2 0,95 the need is about 1,403 kVAR per kW. 500000 W
    // gives about 702, above the upper limit of 600; 1000 W gives about 1,4, below the lower limit
    // of 9.
    void durma_data()
    {
        QTest::addColumn<QString>("kurulu");
        QTest::addColumn<QString>("animasyon");
        QTest::addColumn<QString>("oburu");
        QTest::newRow("above 600 kVAR → stop A, dahadusuk.avi") << "500000"
                                                                << "Animate1"
                                                                << "Animate2";
        QTest::newRow("below 9 kVAR → stop B, komgerekyok.avi") << "1000"
                                                                << "Animate2"
                                                                << "Animate1";
    }
    void durma()
    {
        QFETCH(QString, kurulu);
        QFETCH(QString, animasyon);
        QFETCH(QString, oburu);
        // A complete run comes first, so that old results exist and the test can show which of
        // them a stop clears and which it leaves.
        tikla();
        tamHesapYapildi();
        girdiler(kurulu, "100", "0,5", "0,95");
        tikla();

        auto *a = w<TAnimate>(qPrintable(animasyon));
        QVERIFY(a->isVisible());
        QVERIFY(a->active());
        // A running animation with no file behind it would show nothing, so loading is checked
        // apart from running.
        QVERIFY(a->isLoaded());
        QVERIFY(!w(qPrintable(oburu))->isVisible());
        QVERIFY(!w("Panel1")->isVisible());
        QCOMPARE(metin("Panel5"), QStringLiteral("Hesaplanmadı"));
        QCOMPARE(metin("Label2"), QString());
        QCOMPARE(metin("LblCubuk"), QString());
        QCOMPARE(metin("Label11"), QString());
        QCOMPARE(w<QProgressBar>("ProgressBar1")->value(), 0);
        QVERIFY(metin("LblHesaplanan").endsWith("KVAR"));
        // The previous run's results stay behind the caption.
        QCOMPARE(metin("LblUygunSec5"), QStringLiteral("10"));
        QCOMPARE(metin("Lbl5"), QStringLiteral("2 + 2 + 2 + 2 + 2"));
        // The stop was reached after a reset: everything is disabled.
        QVERIFY(girisler(false));

        // The next run hides the animation and shows the table again.
        girdiler("18000", "75", "0,70", "0,95");
        // Changing the inputs is enough to stop and hide the animation; the press comes after
        // this.
        QVERIFY(!a->isVisible());
        QVERIFY(!a->active());
        tikla();
        tamHesapYapildi();
        QVERIFY(w("Panel1")->isVisible());
        QCOMPARE(metin("Panel5"), QString());
        QCOMPARE(metin("Label2"), QStringLiteral("9,5KVAR"));
    }

    // A stop by itself disables the drawing button and nothing else. The other entries are
    // disabled by the reset that normally precedes it, so this test has to reach a stop without
    // that reset.
    void durmaYalnizCizimiKapatir()
    {
        tikla();
        tamHesapYapildi();
        // Keyboard activation: no checks and no reset before the run.
        edit("EditKuruluGuc")->blockSignals(true);
        // With the signals blocked, the window does not learn of the change, and the entries stay
        // enabled from the finished run.
        edit("EditKuruluGuc")->setText("1000");
        edit("EditKuruluGuc")->blockSignals(false);
        // click() gives no mouse press, so the checks do not run. 1000 W at the start values needs
        // about 0,5 kVAR, which is under the limit of 9.
        w<QPushButton>("BtnHesapla")->click();
        // The entries are now in mixed states, so they are checked one by one instead of through
        // girisler().
        QVERIFY(!w("BtnCizim")->isEnabled());
        QVERIFY(w("BtnHesap")->isEnabled());
        QVERIFY(eylem("cizim")->isEnabled());
        QVERIFY(eylem("Hesap")->isEnabled());
    }

    void hesapHatasi_data()
    {
        QTest::addColumn<QString>("kurulu");
        QTest::addColumn<QString>("cos1");
        QTest::addColumn<QString>("hata");
        // A cosine of 0 stands in a denominator when the tangent is formed.
        QTest::newRow("cos φ1 0 → division by zero") << "18000"
                                                     << "0"
                                                     << "Floating point division by zero";
        // No angle has a cosine of 1,5: 1 − 1,5² is −1,25 and has no real root.
        QTest::newRow("cos φ1 1,5 → invalid operation") << "18000"
                                                        << "1,5"
                                                        << "Invalid floating point operation";
        QTest::newRow("empty installed power → conversion error")
            << ""
            << "0,70"
            << "'' is not a valid floating point value";
    }
    void hesapHatasi()
    {
        QFETCH(QString, kurulu);
        QFETCH(QString, cos1);
        QFETCH(QString, hata);
        edit("EditKuruluGuc")->setText(kurulu);
        edit("EditCos1")->setText(cos1);
        KutuToplayici kutular;
        auto *dugme = w<QPushButton>("BtnHesapla");
        // The keyboard goes around the checks, which would refuse these inputs on a mouse press
        // before any calculation.
        QTest::keyClick(dugme, Qt::Key_Space);
        QCOMPARE(kutular.metinler(), QStringList{hata});
        QCOMPARE(kutular.kutular.first().simge, QMessageBox::Critical);
        QCOMPARE(kutular.kutular.first().baslik, QStringLiteral("Dengevar"));
        // The run stopped where it failed: after the second stretch.
        QCOMPARE(w<QProgressBar>("ProgressBar1")->value(), 1000);
        QCOMPARE(metin("LblCubuk"), QStringLiteral("Veriler hesaplama için hazırlandı"));
        QVERIFY(girisler(false));
        // The failed calculation must not have left a half-computed number in a label.
        nanInfYok();

        // The program goes on working.
        girdiler("18000", "75", "0,70", "0,95");
        tikla();
        tamHesapYapildi();
        // The collector is still running, so a count of one shows that the second run opened no
        // box.
        QVERIFY(kutular.kutular.size() == 1);
    }

    // Twelve steps are joined by eleven " + ", which makes 33 characters. Steps such as "23,5" add
    // 12 × 4 = 48, giving 81; two-digit steps add 24, giving 57; steps such as "1,5" add 36,
    // giving 69. The smaller font is used for 81 but not yet for 69.
    void lbl12Yazisi_data()
    {
        QTest::addColumn<QString>("kurulu");
        QTest::addColumn<int>("uzunluk");
        QTest::addColumn<int>("punto");
        QTest::newRow("81 characters → 9 pt") << "200000" << 81 << 9;
        QTest::newRow("57 characters → 11 pt") << "100000" << 57 << 11;
        QTest::newRow("69 characters → 11 pt") << "8907" << 69 << 11;
    }
    void lbl12Yazisi()
    {
        QFETCH(QString, kurulu);
        QFETCH(int, uzunluk);
        QFETCH(int, punto);
        girdiler(kurulu, "100", "0,5", "0,95");
        tikla();
        tamHesapYapildi();
        QCOMPARE(metin("Lbl12").size(), uzunluk);
        QCOMPARE(w("Lbl12")->font().pointSize(), punto);
        // The label must also be wide enough for its text at the chosen size, or the end of the
        // row would be cut off.
        QVERIFY(w("Lbl12")->width() >= w("Lbl12")->sizeHint().width());
        // The next run sets the size again.
        girdiler("18000", "75", "0,70", "0,95");
        tikla();
        // A short text after a long one must bring back 11 points, so the smaller size does not
        // carry over to later runs.
        QCOMPARE(w("Lbl12")->font().pointSize(), 11);
    }

    // "yol" is the name of a button or of a menu action; "Enter" is neither and is handled on its
    // own.
    void pencereler_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("button Çizim → Form2") << "BtnCizim"
                                              << "Form2";
        QTest::newRow("menu Çizim → Form2") << "cizim"
                                            << "Form2";
        QTest::newRow("button Hesap → FrmHesap") << "BtnHesap"
                                                 << "FrmHesap";
        QTest::newRow("menu Hesap → FrmHesap") << "Hesap"
                                               << "FrmHesap";
        QTest::newRow("Enter in a field → FrmHesap") << "Enter"
                                                     << "FrmHesap";
        QTest::newRow("menu Hakkında → AboutBox") << "Hakkinda"
                                                  << "AboutBox";
    }
    void pencereler()
    {
        QFETCH(QString, yol);
        QFETCH(QString, pencere);
        // Plain dialogs are enough, since the test asks which one was opened and tells them apart
        // by name.
        QDialog form2, aboutBox, frmHesap;
        form2.setObjectName("Form2");
        aboutBox.setObjectName("AboutBox");
        frmHesap.setObjectName("FrmHesap");
        f->pencereleriBagla(&form2, &aboutBox, &frmHesap);
        // Without a finished run the drawing and calculation entries are disabled and would open
        // nothing.
        tikla();
        tamHesapYapildi();

        QString acilan;
        // Set before the window is opened, because the opening call does not return while the
        // window is shown. The timer fires in the dialog's own event loop, notes its name and
        // closes it; otherwise the test would hang there.
        QTimer::singleShot(50, this, [&] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                acilan = m->objectName();
                static_cast<QDialog *>(m)->reject();
            }
        });
        if (yol == "Enter") {
            edit("EditCos1")->setFocus();
            // Return in the field reaches the default button, BtnHesap.
            QTest::keyClick(edit("EditCos1"), Qt::Key_Return);
        } else if (auto *b = f->findChild<QPushButton *>(yol)) {
            // The lookup compares whole names: "BtnHesap" is found as a button, while "Hesap" is
            // not and falls through to the action.
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            eylem(qPrintable(yol))->trigger();
        }
        // If no window opened, the name stays empty and the comparison fails.
        QCOMPARE(acilan, pencere);
    }

    // The inputs written through the interface the other windows hold, as a
    // user would set them: the fixed capacitor follows, the run display
    // resets, no run starts and the last results stay.
    void tesisiYaz_data()
    {
        // "guc" is the rating handed in, "gorunenGuc" the one the window then shows. They differ
        // without a transformer, where 315 is replaced by 0.
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("guc");
        QTest::addColumn<QString>("gorunenGuc");
        QTest::addColumn<QString>("sabit");
        QTest::newRow("Trafosuz Tesis → rating 0, fixed 0") << 0 << "315"
                                                            << "0"
                                                            << "0";
        // 5 % of 315 is 15,75, taken up to 16.
        QTest::newRow("Trafolu Tesis 315 → fixed 16") << 1 << "315"
                                                      << "315"
                                                      << "16";
        // Choosing the transformer already writes 100, so setting 100 changes no text. The fixed
        // capacitor must be right all the same.
        QTest::newRow("Trafolu Tesis 100, the choice's own rating → fixed 5") << 1 << "100"
                                                                              << "100"
                                                                              << "5";
        QTest::newRow("Trafolu Tesis 2001 → fixed empty") << 1 << "2001"
                                                          << "2001"
                                                          << "";
    }
    void tesisiYaz()
    {
        QFETCH(int, durum);
        QFETCH(QString, guc);
        QFETCH(QString, gorunenGuc);
        QFETCH(QString, sabit);
        tikla();
        tamHesapYapildi();
        // Used through the interface type, so the test can reach no more of the window than the
        // other windows can.
        dengevar::AnaPencereVerisi &veri = *f;
        // Makes sure that the false further down is a change and not the state from the start.
        QVERIFY(veri.hesapTamam());

        dengevar::TTesisBilgileri tesis;
        tesis.KuruluGuc = "25000";
        tesis.TalepYuzdesi = "80";
        tesis.Cos1 = "0,65";
        tesis.Cos2 = "0,9";
        tesis.TrafoDurumu = durum;
        tesis.TrafoGucu = guc.toStdString();
        veri.tesisiYaz(tesis);

        QCOMPARE(metin("EditKuruluGuc"), QStringLiteral("25000"));
        QCOMPARE(metin("EditTlpYuz"), QStringLiteral("80"));
        QCOMPARE(metin("EditCos1"), QStringLiteral("0,65"));
        QCOMPARE(metin("EditCos2"), QStringLiteral("0,9"));
        QCOMPARE(w<QRadioButton>("RBtnTrafolu")->isChecked(), durum == 1);
        QCOMPARE(w("CmbBoxTrGucu")->isEnabled(), durum == 1);
        QCOMPARE(metin("CmbBoxTrGucu"), gorunenGuc);
        QCOMPARE(metin("LblSabit"), sabit);
        // Read back from the window: the rating must be the shown one, not the one handed in.
        const dengevar::TTesisBilgileri okunan = veri.tesisBilgileri();
        QCOMPARE(okunan.TrafoDurumu, durum);
        QCOMPARE(QString::fromStdString(okunan.TrafoGucu), gorunenGuc);
        QCOMPARE(okunan.KuruluGuc, tesis.KuruluGuc);

        QVERIFY(!veri.hesapTamam());
        QVERIFY(girisler(false));
        QCOMPARE(w<QProgressBar>("ProgressBar1")->value(), 0);
        QCOMPARE(metin("Label11"), QString());
        QCOMPARE(metin("LblCubuk"), ilkDurumMetni);
        // The power of the earlier run, although the inputs are now those of another plant.
        QCOMPARE(metin("Label2"), QStringLiteral("9,5KVAR"));
    }

    void tesisiYazDegismeyenMetinlerdeSifirlar()
    {
        tikla();
        tamHesapYapildi();
        // Every text is written back as it was. A line edit given its own text reports no change,
        // so the reset cannot rest on the fields' change signals and must come from tesisiYaz()
        // itself.
        f->tesisiYaz(f->tesisBilgileri());
        QVERIFY(!f->hesapTamam());
        QVERIFY(girisler(false));
        QCOMPARE(w<QProgressBar>("ProgressBar1")->value(), 0);
        QCOMPARE(metin("Label11"), QString());
    }

    // Plants whose results are the widest texts a run writes (every total is
    // at most five characters, digits are all of one width): every result
    // label holds its text, stays inside the table and keeps a gap to its
    // neighbour on the same row.
    void sonucMetinleriSigar_data()
    {
        // Only the installed power varies; the test sets demand 100 and cos φ 0,5 to 0,95, about
        // 1,403 kVAR per kW. 394408 W thus needs about 553,5 and 427543 W just under 600, the
        // largest power before a stop.
        QTest::addColumn<QString>("kurulu");
        QTest::newRow("7-step 556,5 beside 79,5 × 7, 5-step 553,5 beside the notice") << "394408";
        QTest::newRow("5-step 598,5 beside the notice") << "426474";
        QTest::newRow("7-step 571,5 beside the notice") << "407234";
        QTest::newRow("8-step 382,5 beside the notice") << "272558";
        QTest::newRow("every total five characters wide") << "400821";
        QTest::newRow("12-step text of 69 characters at 11 pt") << "8907";
        QTest::newRow("12-step text of 81 characters at 9 pt") << "85864";
        QTest::newRow("largest power, 600 and 602") << "427543";
    }
    void sonucMetinleriSigar()
    {
        QFETCH(QString, kurulu);
        girdiler(kurulu, "100", "0,5", "0,95");
        tikla();
        tamHesapYapildi();
        const QWidget *tablo = w("Panel1");
        // One list per table row, in order from left to right, because each label is compared with
        // the one before it.
        const QList<QStringList> satirlar{
            {"Label6", "LblSabit"},
            {"Label3", "LblUygunSec5", "Lbl5"},
            {"Label7", "LblUygunSec7", "Lbl7"},
            {"Label8", "LblUygunSec8", "Lbl8"},
            {"Label9", "LblUygunSec12", "Lbl12"},
        };
        constexpr int enAzBosluk = 4;
        for (const QStringList &satir : satirlar) {
            // Starts anew for each row, so the first label has no neighbour to keep away from.
            const QLabel *onceki = nullptr;
            for (const QString &ad : satir) {
                const auto *l = w<QLabel>(qPrintable(ad));
                const QString yer = ad + ": " + l->text();
                QVERIFY2(l->isVisible(), qPrintable(yer));
                QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(yer));
                // right() is the last pixel inside the label. In a table 100 wide the last column
                // is 99, so a label may reach 98 and leaves the border column free.
                QVERIFY2(l->geometry().right() < tablo->width() - 1, qPrintable(yer));
                if (onceki) {
                    // The first free pixel is right() + 1: with a neighbour ending at 105 and this
                    // label starting at 110, the gap is 4 and just passes.
                    const int bosluk = l->x() - (onceki->geometry().right() + 1);
                    QVERIFY2(bosluk >= enAzBosluk,
                             qPrintable(onceki->text() + " | " + l->text() + ": " +
                                        QString::number(bosluk) + " px"));
                }
                onceki = l;
            }
        }
    }

    // The transformer radio group is flat: one square line, no nested or
    // rounded frame inside it.
    void radyoGrubuDuz()
    {
        auto *grup = w("RadioGroup1");
        // grab() paints the group into an image, so pixels can be read without regard to what lies
        // over the window.
        const QImage resim = grup->grab().toImage();
        const QRgb cizgi = grup->palette().color(QPalette::WindowText).rgb();
        const QRgb krem = qRgb(255, 251, 240);
        const int alt = resim.height() - 1;
        const int sag = resim.width() - 1;
        // The top byte is forced to opaque, so that two equal colours do not differ by their alpha
        // value.
        auto renk = [&](int x, int y) { return resim.pixel(x, y) | 0xff000000u; };
        // The line colour in the outermost corner pixels proves a square corner; a rounded one
        // would leave background there.
        QCOMPARE(renk(0, alt), cizgi);
        QCOMPARE(renk(sag, alt), cizgi);
        // Walks inwards from both lower corners. A second frame or an arc within the first four
        // pixels would cross this diagonal and show as a colour other than the background.
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(renk(i, alt - i), krem);
            QCOMPARE(renk(sag - i, alt - i), krem);
            // A level scan five pixels above the bottom, which meets an upright line close to the
            // left edge.
            QCOMPARE(renk(i, alt - 5), krem);
        }
    }

    // The clipboard and undo shortcuts work in every input field.
    void kisayollar_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("deger");
        QTest::newRow("installed power") << "EditKuruluGuc"
                                         << "18000";
        QTest::newRow("demand") << "EditTlpYuz"
                                << "75";
        QTest::newRow("cos φ1") << "EditCos1"
                                << "0,70";
        QTest::newRow("cos φ2") << "EditCos2"
                                << "0,95";
        QTest::newRow("rating") << "CmbBoxTrGucu"
                                << "125";
    }
    void kisayollar()
    {
        QFETCH(QString, alan);
        QFETCH(QString, deger);
        QLineEdit *e = girisAlani(alan);
        // setText also empties the undo history, so the undo at the end can only reach the edits
        // made by the keys below.
        e->setText(deger);
        e->setFocus();
        QClipboard *pano = QApplication::clipboard();
        // Emptied first, so the text found after the copy must come from the copy.
        pano->clear();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(e->selectedText(), deger);
        QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(pano->text(), deger);
        QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(e->text(), QString());
        QCOMPARE(pano->text(), deger);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        // The first paste fills the emptied field and the second appends to it. The undo that
        // follows must take back the second alone, leaving the value once.
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), deger + deger);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), deger);
    }

    // Pasted text passes the field's key filter: refused characters are dropped,
    // by the shortcut and by the context menu's paste alike.
    void yapistirma_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("yapistirilan");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("installed power: everything") << "EditKuruluGuc"
                                                     << "a1,2.3 kW"
                                                     << "a1,2.3 kW";
        QTest::newRow("demand: digits only") << "EditTlpYuz"
                                             << "a1,2.3 kW"
                                             << "123";
        QTest::newRow("cos φ1: digits and comma") << "EditCos1"
                                                  << "a1,2.3 kW"
                                                  << "1,23";
        QTest::newRow("cos φ2: digits and comma") << "EditCos2"
                                                  << "0.9,5x"
                                                  << "09,5";
        QTest::newRow("rating: digits only") << "CmbBoxTrGucu"
                                             << "1 250 kVA"
                                             << "1250";
        // The emoji takes two code units in a QString; both must go, leaving no half character
        // behind.
        QTest::newRow("demand: tab, line break and emoji dropped") << "EditTlpYuz"
                                                                   << "7\t5\n😀"
                                                                   << "75";
    }
    void yapistirma()
    {
        QFETCH(QString, alan);
        QFETCH(QString, yapistirilan);
        QFETCH(QString, sonuc);
        QLineEdit *e = girisAlani(alan);
        QApplication::clipboard()->setText(yapistirilan);
        // The clipboard is filled once for both ways, as a paste leaves it unchanged. paste() is
        // the call behind the context menu's entry.
        for (bool kisayol : {true, false}) {
            e->clear();
            e->setFocus();
            if (kisayol)
                QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            else
                e->paste();
            QCOMPARE(e->text(), sonuc);
            // The cursor is counted by the characters kept, not by those on the clipboard: "a1,2.3
            // kW" in the demand field leaves it at 3, not at 9.
            QCOMPARE(e->cursorPosition(), sonuc.size());
        }
        // Pasted between two characters, the cursor ends after what was kept.
        e->setText(QStringLiteral("99"));
        // Between the two nines: a kept "123" gives "91239" with the cursor at 1 + 3 = 4.
        e->setCursorPosition(1);
        e->paste();
        QCOMPARE(e->text(), QStringLiteral("9") + sonuc + QStringLiteral("9"));
        QCOMPARE(e->cursorPosition(), 1 + sonuc.size());
    }

    // A paste is one step of the field's undo history, by every way of
    // pasting: undone alone (what was typed before stays), redone by both redo
    // keys, and what is typed after it is a step of its own. The middle click
    // needs a primary selection: ctest runs this again under a virtual X server.
    void yapistirmaGeriAlinir_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<int>("yol");
        QTest::addColumn<QString>("eklenen");
        // All rows paste the same "a3,4 x"; the second entry is what the field's filter leaves of
        // it.
        const std::pair<const char *, const char *> alanlar[] = {{"EditKuruluGuc", "a3,4 x"},
                                                                 {"EditTlpYuz", "34"},
                                                                 {"EditCos1", "3,4"},
                                                                 {"EditCos2", "3,4"},
                                                                 {"CmbBoxTrGucu", "34"}};
        const char *yollar[] = {"Ctrl+V", "context menu", "middle click"};
        for (const auto &[alan, eklenen] : alanlar)
            for (int yol : {0, 1, 2})
                QTest::addRow("%s, %s", alan, yollar[yol])
                    << QString::fromLatin1(alan) << yol << QString::fromLatin1(eklenen);
    }
    void yapistirmaGeriAlinir()
    {
        QFETCH(QString, alan);
        QFETCH(int, yol);
        QFETCH(QString, eklenen);
        // Skips the middle-click rows alone; the other two ways need just the ordinary clipboard.
        if (yol == 2 && !QApplication::clipboard()->supportsSelection())
            QSKIP("no primary selection on this platform");
        // Keys reach the focused field of the active window only (on X11 too).
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QLineEdit *e = girisAlani(alan);
        // No rating starts with "98": the combo box completes nothing.
        e->setText(QStringLiteral("9"));
        e->setFocus();
        e->end(false);
        // Keys go where a user's go: to the combo box for the rating.
        QWidget *odak = QApplication::focusWidget();
        QVERIFY(odak);
        // Typed by key, so that it forms an undo step before the paste. The text "98" must survive
        // when the paste is undone.
        QTest::keyClick(odak, Qt::Key_8);
        QApplication::clipboard()->setText(QStringLiteral("a3,4 x"));
        if (yol == 2) {
            QApplication::clipboard()->setText(QStringLiteral("a3,4 x"), QClipboard::Selection);
            // Pressed right of the text: the cursor goes to its end.
            QTest::mouseClick(e, Qt::MiddleButton, {}, QPoint(e->width() - 3, e->height() / 2));
        } else if (yol == 1) {
            // The menu is opened without waiting for a choice, so the call returns and the open
            // menu can be found as the active popup.
            QContextMenuEvent olay(QContextMenuEvent::Mouse, QPoint(2, 2),
                                   e->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(e, &olay);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *yapistir = nullptr;
            // The entry is sought by Qt's own translated text, so the search works in any
            // language. Its start is compared because the shortcut may follow in the same text.
            for (QAction *a : menu->actions())
                if (a->text().startsWith(QLineEdit::tr("&Paste")))
                    yapistir = a;
            QVERIFY(yapistir);
            yapistir->trigger();
            menu->close();
        } else {
            QTest::keyClick(odak, Qt::Key_V, Qt::ControlModifier);
        }
        const QString once = QStringLiteral("98");
        const QString sonra = once + eklenen;
        QCOMPARE(e->text(), sonra);
        // One undo must remove all that was pasted, however many characters it has, and nothing
        // typed before it.
        QTest::keyClick(odak, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), once);
        QTest::keyClick(odak, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e->text(), sonra);
        QTest::keyClick(odak, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), once);
        // The second redo key must give the same result as the first, so the paste is undone once
        // more in between.
        QTest::keyClick(odak, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e->text(), sonra);
        QTest::keyClick(odak, Qt::Key_5);
        QCOMPARE(e->text(), sonra + QStringLiteral("5"));
        // Takes back the typed 5 alone; the next undo takes back the paste. Were the two joined in
        // one step, the text would already be "98" here.
        QTest::keyClick(odak, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), sonra);
        QTest::keyClick(odak, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), once);
    }
};

// Written out instead of using Qt's ready-made test main, because the application must be prepared
// and its locale checked before the first window is built.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    // Run under a named locale, the application must have taken it: a
    // missing one would fall back to C and check nothing.
    if (const char *yerel = std::getenv("DENGEVAR_YEREL_AYAR")) {
        // Called with a null name, setlocale reports the current setting without changing it.
        const char *alinan = std::setlocale(LC_NUMERIC, nullptr);
        // The name must match exactly. Numbers are written with a comma here, so a run under
        // another locale would not test what was asked for, and it ends as failed before any test.
        if (!alinan || std::strcmp(alinan, yerel) != 0) {
            std::fprintf(stderr, "FAIL: locale %s is missing (running under %s)\n", yerel,
                         alinan ? alinan : "?");
            return 1;
        }
    }
    // The windows under test are closed by the tests themselves.
    app.setQuitOnLastWindowClosed(false);
    TForm1Test t;
    // Returns the number of failed tests, so zero means success to the caller. The arguments are
    // handed on, which allows single tests to be chosen on the command line.
    return QTest::qExec(&t, argc, argv);
}

#include "tform1_test.moc"
