#include "tform2.h"
#include "ui_tform2.h"

#include "ana_pencere_verisi.h"
#include "boyutlandirma.h"
#include "fiyat.h"
#include "fiyat_deposu.h"
#include "hata.h"
#include "kayitlar.h"
#include "malzeme.h"
#include "sayi_metni.h"
#include "tekhatresmi.h"
#include "uygulama.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>

using namespace dengevar;

namespace {
// Height of the diagram panel, which keeps to the bottom of the window.
constexpr int panel2Yuksekligi = 644;
// Picture pixel (x, y) lies at (x - 8, y + 24) in the diagram panel.
constexpr int resimSolu = -8;
// Room kept between a rating and the line beside it, so no text touches a line.
constexpr int cizgiAraligi = 4;

// Writes what the sizing decided into the labels; what it left unset keeps its text.
template <typename Yaz> void boyutlandirmayiGoster(const Boyutlandirma &b, Yaz etiketYaz)
{
    if (b.sabitKol) {
        etiketYaz(QStringLiteral("LblSbSig"), qs(b.sabitKol->sigorta));
        etiketYaz(QStringLiteral("LblSbKon"), qs(b.sabitKol->kontaktor));
        etiketYaz(QStringLiteral("LblSbKab"), qs(b.sabitKol->kablo));
        etiketYaz(QStringLiteral("LblSbBat"), qs(b.sabitKol->guc));
    }
    if (b.ana) {
        etiketYaz(QStringLiteral("LblATMS"), qs(b.ana->salter));
        etiketYaz(QStringLiteral("LblAKAB"), qs(b.ana->kablo));
        etiketYaz(QStringLiteral("LblAB"), qs(b.ana->bara));
    }
    for (std::size_t i = 0; i < b.kademeler.size(); ++i) {
        const KademeBoyutu &k = b.kademeler[i];
        const QString no = QString::number(i + 1);
        if (k.guc)
            etiketYaz(QStringLiteral("LblR") + no, qs(*k.guc));
        if (k.parcalar) {
            etiketYaz(QStringLiteral("LblKS") + no, qs(k.parcalar->sigorta));
            etiketYaz(QStringLiteral("LblKON") + no, qs(k.parcalar->kontaktor));
            etiketYaz(QStringLiteral("LblKKAB") + no, qs(k.parcalar->kablo));
            etiketYaz(QStringLiteral("LblKB") + no, qs(k.parcalar->bara));
        }
    }
}
} // namespace

TForm2::TForm2(AnaPencereVerisi *anaPencere, QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TForm2>()), ui(*m_form), m_ana(anaPencere)
{
    ui.setupUi(this);
    ui.IstemciDuzeni->setMenuBar(ui.MainMenu1);
    // The shortcut works wherever the focus is in the window, menu closed.
    addAction(ui.N7Kademeli1);
    addAction(ui.YazdirY);
    ui.IstemciAlani->installEventFilter(this);
    // The fixed branch joins the busbar wherever it stands.
    ui.Panel3->installEventFilter(this);
    // Ratings sit on white over the drawing; they are kept beside the lines.
    for (QLabel *l : ui.Panel2->findChildren<QLabel *>()) {
        l->setAutoFillBackground(true);
        l->adjustSize();
    }
    roleSeciciyiYerlestir();
    etiketleriYerlestir();

    m_yazdirmaPenceresi = [this](QPrinter *y) {
        QPrintDialog pencere(y, this);
        return pencere.exec() == QDialog::Accepted;
    };

    connect(ui.Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(ui.RBtn5, &QRadioButton::clicked, this, &TForm2::RBtn5Click);
    connect(ui.RBtn7, &QRadioButton::clicked, this, &TForm2::RBtn7Click);
    connect(ui.RBtn8, &QRadioButton::clicked, this, &TForm2::RBtn8Click);
    connect(ui.RBtn12, &QRadioButton::clicked, this, &TForm2::RBtn12Click);
    connect(ui.N7Kademeli1, &QAction::triggered, this, &TForm2::N7Kademeli1Click);
    connect(ui.YazdirY, &QAction::triggered, this, &TForm2::YazdirYClick);
    connect(ui.BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    connect(ui.BitBtn4, &QPushButton::clicked, this, &TForm2::BitBtn4Click);
}

TForm2::~TForm2() = default;

QPrinter *TForm2::yazici() const
{
    return &ProgramYazicisi();
}

void TForm2::setYazdirmaPenceresi(std::function<bool(QPrinter *)> pencere)
{
    m_yazdirmaPenceresi = std::move(pencere);
}

void TForm2::setVisible(bool visible)
{
    // Maximized when first shown, not when built: the state creates the
    // native window, which the PDF written without a display must not.
    if (visible && !m_buyutuldu) {
        m_buyutuldu = true;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    QDialog::setVisible(visible);
}

void TForm2::showEvent(QShowEvent *event)
{
    // The previous opening's drawing must not show behind the first box.
    if (!event->spontaneous())
        ui.Panel2->hide();
    QDialog::showEvent(event);
    // Once per opening; restoring a minimized window is spontaneous. Queued so
    // that the window is on screen under the message boxes.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &TForm2::FormActivate, Qt::QueuedConnection);
}

void TForm2::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormDeactivate();
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    // The diagram panel keeps to the bottom edge over the full width.
    if (watched == ui.IstemciAlani && event->type() == QEvent::Resize) {
        const QSize s = ui.IstemciAlani->size();
        ui.Panel2->setGeometry(0, s.height() - panel2Yuksekligi, s.width(), panel2Yuksekligi);
    }
    if (watched == ui.Panel3 &&
        (event->type() == QEvent::Move || event->type() == QEvent::ShowToParent ||
         event->type() == QEvent::HideToParent))
        baraUzantisiniGuncelle();
    return QDialog::eventFilter(watched, event);
}

QList<QRadioButton *> TForm2::roleDugmeleri() const
{
    return {ui.RBtn5, ui.RBtn7, ui.RBtn8, ui.RBtn12};
}

void TForm2::roleSeciciyiYerlestir()
{
    // Liberation Sans, shown for the layout's MS Sans Serif, runs wider: each
    // caption keeps a visible gap before the next radio circle; the group box
    // grows to hold them.
    constexpr int bosluk = 8;
    int sol = ui.RBtn5->x();
    for (QRadioButton *dugme : roleDugmeleri()) {
        const int genislik = std::max(dugme->width(), dugme->sizeHint().width());
        dugme->setGeometry(sol, dugme->y(), genislik, dugme->height());
        sol = std::max(sol + genislik + bosluk, sol + dugme->width());
    }
    const int sag = ui.RBtn12->geometry().right() + bosluk;
    if (sag > ui.GroupBox1->width())
        ui.GroupBox1->resize(sag, ui.GroupBox1->height());
}

void TForm2::kopyalariYaz(const THesapSonucu &sonuc)
{
    for (int r = 0; r < RoleSayisi; ++r) {
        etiketYaz(qs(lblUygunSecAdi(r)), qs(sonuc.LblUygunSec[size_t(r)]));
        for (int k = 0; k < SemaSayisi; ++k)
            etiketYaz(qs(lblSecAdi(r, k)), qs(sonuc.LblSec[size_t(r)][size_t(k)]));
    }
}

void TForm2::FormActivate()
{
    if (!isVisible())
        return;
    const THesapSonucu sonuc = m_ana->hesapSonucu();
    const QList<QRadioButton *> dugmeler = roleDugmeleri();
    // No drawing behind a refusal.
    ui.Panel2->hide();
    // Every marked relay is refused at every opening, and a relay whose mark
    // is gone can be chosen again.
    for (int r = 0; r < RoleSayisi; ++r) {
        QRadioButton *dugme = dugmeler[r];
        const bool isaretli = sonuc.LblDenetle[size_t(r)] == "0";
        if (!isaretli) {
            dugme->setEnabled(true);
            continue;
        }
        dugme->setAutoExclusive(false);
        dugme->setChecked(false);
        dugme->setAutoExclusive(true);
        dugme->setEnabled(false);
        MesajGoster(
            this,
            QStringLiteral("%1 Kademeli Röle uygun olmayan bir grup içeriyor").arg(Roleler[r]));
        FormDeactivate();
        ui.Panel2->hide();
    }

    kopyalariYaz(sonuc);

    ui.Button1->click();
    etiketleriYerlestir();
    if (m_boyutlandirmaHatasi)
        return;
    ui.Panel3->setVisible(trafoluTesis());
}

void TForm2::FormDeactivate()
{
    for (QRadioButton *dugme : roleDugmeleri()) {
        // an exclusive group refuses to uncheck its checked button
        dugme->setAutoExclusive(false);
        dugme->setChecked(false);
        dugme->setAutoExclusive(true);
    }
}

bool TForm2::trafoluTesis() const
{
    return m_ana->tesisBilgileri().TrafoDurumu == 1;
}

void TForm2::etiketYaz(const QString &ad, const QString &metin)
{
    if (auto *l = findChild<QLabel *>(ad)) {
        l->setText(metin);
        l->adjustSize();
    }
}

QString TForm2::kopyaMetni(const QString &ad) const
{
    const auto *l = ui.Panel1->findChild<QLabel *>(ad);
    return l ? l->text() : QString();
}

void TForm2::etiketleriYerlestir()
{
    // A rating stands right of its branch line, never on it, and ends before
    // the next line; where the layout's place would touch a line it moves right.
    auto yerlestir = [](QLabel *l, int cizgi, int sonraki) {
        int sol = std::max(l->x(), cizgi + cizgiAraligi);
        if (sol + l->width() > sonraki - cizgiAraligi)
            sol = std::max(cizgi + cizgiAraligi, sonraki - cizgiAraligi - l->width());
        l->move(sol, l->y());
    };
    const QStringList aileler = {QStringLiteral("LblKS"), QStringLiteral("LblKON"),
                                 QStringLiteral("LblKB"), QStringLiteral("LblKKAB")};
    for (int i = 1; i <= 12; ++i) {
        const int cizgi = TTekHatResmi::kolX(i) + resimSolu;
        const int sonraki = TTekHatResmi::kolX(i + 1) + resimSolu;
        for (const QString &aile : aileler) {
            if (auto *l = ui.Panel2->findChild<QLabel *>(aile + QString::number(i)))
                yerlestir(l, cizgi, sonraki);
        }
    }
    // the fixed branch: its line on x = 57 of its picture, its frame at 117
    for (QLabel *l : {ui.LblSbSig, ui.LblSbKon, ui.LblSbKab})
        yerlestir(l, TTekHatResmi::SabitKolX, TTekHatResmi::SabitKolSagCerceve);
}

void TForm2::baraUzantisiniGuncelle()
{
    // The busbar runs on under the fixed branch's panel when that is shown.
    const int uzanti = ui.Panel3->isHidden() ? 0 : ui.Panel3->x() - resimSolu;
    for (auto *resim : {ui.ImageR5, ui.ImageR7, ui.ImageR8, ui.ImageR12}) {
        resim->setBaraUzantisi(uzanti);
        // the picture reaches the panel's left edge (835 for relay 12)
        if (resim->width() < uzanti)
            resim->resize(uzanti, resim->height());
    }
}

void TForm2::Button1Click()
{
    m_boyutlandirmaHatasi = false;
    BoyutlandirmaGirdisi girdi;
    for (int r = 0; r < RoleSayisi; ++r) {
        girdi.LblUygunSec[r] = ss(kopyaMetni(qs(lblUygunSecAdi(r))));
        for (int k = 0; k < SemaSayisi; ++k)
            girdi.LblSec[r][k] = ss(kopyaMetni(qs(lblSecAdi(r, k))));
    }
    girdi.LblSabit = m_ana->hesapSonucu().LblSabit;
    const QList<QRadioButton *> dugmeler = roleDugmeleri();
    for (int r = 0; r < RoleSayisi; ++r) {
        if (dugmeler[r]->isChecked()) {
            girdi.secilenRole = Roleler[r];
            break;
        }
    }

    Boyutlandirma cikti;
    QString hata;
    try {
        Boyutlandir(girdi, cikti);
    } catch (const Error &e) {
        hata = QString::fromUtf8(e.what());
    }
    boyutlandirmayiGoster(
        cikti, [this](const QString &ad, const QString &metin) { etiketYaz(ad, metin); });
    maliyetiGoster(hata.isEmpty() && cikti.role != 0 ? &cikti : nullptr);
    if (!hata.isEmpty()) {
        m_boyutlandirmaHatasi = true;
        HataGoster(this, hata);
        return;
    }
    if (cikti.roleSecilmedi) {
        ui.Panel2->hide();
        MesajGoster(this, QStringLiteral("Bir röle seçiniz"));
        return;
    }
    if (cikti.role == 0)
        return;
    ui.ImageR5->setVisible(cikti.role == 5);
    ui.ImageR7->setVisible(cikti.role == 7);
    ui.ImageR8->setVisible(cikti.role == 8);
    ui.ImageR12->setVisible(cikti.role == 12);
    // The fixed capacitor's branch stands right of the chosen relay's last step.
    const int panel3Sol = cikti.role == 5   ? 450
                          : cikti.role == 7 ? 560
                          : cikti.role == 8 ? 620
                                            : 835;
    // The plant profile's reactor hangs after the steps; the fixed branch moves right of it.
    const std::vector<ReaktorKolMalzemesi> kollar =
        m_reaktorKaynagi ? m_reaktorKaynagi() : std::vector<ReaktorKolMalzemesi>{};
    const int reaktorKolu = TTekHatResmi::ReaktorKolSayisi(kollar);
    for (TTekHatResmi *resim : {ui.ImageR5, ui.ImageR7, ui.ImageR8, ui.ImageR12}) {
        resim->setReaktorKollari(kollar);
        const int genislik = TTekHatResmi::resimBoyutu(resim->role(), reaktorKolu).width();
        if (resim->width() < genislik)
            resim->resize(genislik, resim->height());
    }
    ui.Panel3->move(panel3Sol + 55 * reaktorKolu, ui.Panel3->y());
    const int sag = ui.Panel3->geometry().right() + 8;
    if (ui.Panel2->width() < sag)
        ui.Panel2->resize(sag, ui.Panel2->height());
}

void TForm2::setReaktorKaynagi(std::function<std::vector<ReaktorKolMalzemesi>()> kaynak)
{
    m_reaktorKaynagi = std::move(kaynak);
}

void TForm2::roleSecildi(int role)
{
    ui.Button1->click();
    etiketleriYerlestir();
    if (m_boyutlandirmaHatasi)
        return;
    ui.Panel2->show();
    ui.Label31->setText(QStringLiteral("%1 Kademeli").arg(role));
    ui.Label31->adjustSize();
}

void TForm2::maliyetiGoster(const Boyutlandirma *b)
{
    // The shown relay's panel priced from the user's kept list; no list, no figure.
    const FiyatListesi fiyatlar = FiyatListesiniYukle();
    const bool goster = b && !fiyatlar.satirlar.empty();
    ui.LblMaliyet->setVisible(goster);
    if (!goster)
        return;
    const Maliyet m = MaliyetHesapla(MalzemeListesiCikar(*b), fiyatlar);
    ui.LblMaliyet->setText(m.tam()
                               ? QStringLiteral("Pano maliyeti: %1 TL").arg(qs(TlMetni(m.toplam)))
                               : QStringLiteral("Pano maliyeti: %1 TL, %2 parçanın fiyatı eksik")
                                     .arg(qs(TlMetni(m.toplam)))
                                     .arg(m.eksik.size()));
    QStringList satirlar;
    for (const std::string &satir : MaliyetSatirlari(m))
        satirlar << qs(satir);
    ui.LblMaliyet->setToolTip(satirlar.join(QLatin1Char('\n')));
}

QRect TForm2::cizimAlani() const
{
    // What is drawn in the panel: the visible picture as far as its drawing
    // goes, the ratings and the fixed branch, with a small white margin.
    QRect alan;
    for (QWidget *w : ui.Panel2->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden())
            continue;
        QRect g = w->geometry();
        if (auto *resim = qobject_cast<TTekHatResmi *>(w))
            g.setSize(g.size().boundedTo(TTekHatResmi::resimBoyutu(resim->role())));
        alan |= g;
    }
    constexpr int kenar = 8;
    return alan.adjusted(-kenar, -kenar, kenar, kenar) & ui.Panel2->rect().adjusted(1, 1, -1, -1);
}

bool TForm2::cizimiCiz(int role, QPainter &p, const QRectF &alan)
{
    const int r = roleIndeksi(role);
    if (r < 0)
        return false;
    const THesapSonucu sonuc = m_ana->hesapSonucu();
    if (sonuc.LblDenetle[size_t(r)] == "0")
        return false;
    // The sizing reports a text that is no number in a box; here it is
    // checked first, with the same strict reading, and answered quietly.
    try {
        parseNumber(sonuc.LblSabit);
        for (int i = 0; i < RoleSayisi; ++i) {
            parseNumber(sonuc.LblUygunSec[size_t(i)]);
            for (const std::string &s : sonuc.LblSec[size_t(i)])
                parseNumber(s);
        }
    } catch (const Error &) {
        return false;
    }

    kopyalariYaz(sonuc);
    // Checked without a click: the sizing reads the choice, no handler runs.
    roleDugmeleri()[r]->setChecked(true);
    ui.Button1->click();
    FormDeactivate();
    etiketleriYerlestir();
    if (m_boyutlandirmaHatasi)
        return false;
    ui.Label31->setText(QStringLiteral("%1 Kademeli").arg(role));
    ui.Label31->adjustSize();
    ui.Panel3->setVisible(trafoluTesis());

    const QRect kaynak = cizimAlani();
    const QSizeF boyut = QSizeF(kaynak.size()).scaled(alan.size(), Qt::KeepAspectRatio);
    const QRectF hedef(
        alan.topLeft() + QPointF(alan.width() - boyut.width(), alan.height() - boyut.height()) / 2,
        boyut);
    ResmiYerlestir(ui.Panel2, kaynak, p, hedef);
    return true;
}

void TForm2::RBtn5Click()
{
    roleSecildi(5);
}

void TForm2::RBtn7Click()
{
    roleSecildi(7);
}

void TForm2::RBtn8Click()
{
    roleSecildi(8);
}

void TForm2::RBtn12Click()
{
    roleSecildi(12);
}

void TForm2::N7Kademeli1Click()
{
    ui.BitBtn2->click();
}

void TForm2::YazdirYClick()
{
    ui.BitBtn4->click();
}

void TForm2::pencereyiYazdir()
{
    // The chooser is left out of the page.
    GizleyerekYazdir(ui.IstemciAlani, ui.GroupBox1, ProgramYazicisi(), m_olcek);
}

void TForm2::BitBtn2Click()
{
    if (!m_yazdirmaPenceresi(&ProgramYazicisi()))
        return;
    pencereyiYazdir();
}

void TForm2::BitBtn4Click()
{
    QPrinter &yazici = ProgramYazicisi();
    yazici.setPageOrientation(QPageLayout::Landscape);
    yazici.setDocName(QStringLiteral("DENGEVAR"));
    m_olcek = BaskiOlcegi::SayfayaSigdir;
    pencereyiYazdir();
}
