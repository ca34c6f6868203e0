#include "tform2.h"

#include "boyutlandirma.h"
#include "hata.h"
#include "kayitlar.h"
#include "uygulama.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QShowEvent>

using namespace dengevar;

namespace {
// Height of the diagram panel, which keeps to the bottom of the window.
constexpr int panel2Yuksekligi = 644;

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

TForm2::TForm2(QWidget *form1, QWidget *parent) : QDialog(parent), m_form1(form1)
{
    ui.setupUi(this);
    ui.IstemciDuzeni->setMenuBar(ui.MainMenu1);
    setWindowState(Qt::WindowMaximized);
    // The shortcut works wherever the focus is in the window, menu closed.
    addAction(ui.N7Kademeli1);
    addAction(ui.YazdirY);
    ui.IstemciAlani->installEventFilter(this);
    // Ratings sit on white over the drawing, readable where they touch a line.
    for (QLabel *l : ui.Panel2->findChildren<QLabel *>()) {
        l->setAutoFillBackground(true);
        l->adjustSize();
    }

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

QPrinter *TForm2::yazici() const
{
    return &ProgramYazicisi();
}

void TForm2::setYazdirmaPenceresi(std::function<bool(QPrinter *)> pencere)
{
    m_yazdirmaPenceresi = std::move(pencere);
}

void TForm2::showEvent(QShowEvent *event)
{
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
    return QDialog::eventFilter(watched, event);
}

QList<QRadioButton *> TForm2::roleDugmeleri() const
{
    return {ui.RBtn5, ui.RBtn7, ui.RBtn8, ui.RBtn12};
}

void TForm2::FormActivate()
{
    if (!isVisible())
        return;
    const QList<QRadioButton *> dugmeler = roleDugmeleri();
    // Every marked relay is refused at every opening, and a relay whose mark
    // is gone can be chosen again.
    for (int r = 0; r < RoleSayisi; ++r) {
        QRadioButton *dugme = dugmeler[r];
        const bool isaretli = KontrolMetni(m_form1, qs(lblDenetleAdi(r))) == QLatin1String("0");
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

    for (int r = 0; r < RoleSayisi; ++r) {
        const QString uygun = qs(lblUygunSecAdi(r));
        etiketYaz(uygun, KontrolMetni(m_form1, uygun));
        for (int k = 0; k < SemaSayisi; ++k) {
            const QString sec = qs(lblSecAdi(r, k));
            etiketYaz(sec, KontrolMetni(m_form1, sec));
        }
    }

    ui.Button1->click();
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
    const QWidget *grup =
        m_form1 ? m_form1->findChild<QWidget *>(QStringLiteral("RadioGroup1")) : nullptr;
    if (!grup)
        return false;
    const QList<QRadioButton *> secenekler = grup->findChildren<QRadioButton *>();
    return secenekler.size() > 1 && secenekler[1]->isChecked();
}

void TForm2::etiketYaz(const QString &ad, const QString &metin)
{
    if (auto *l = findChild<QLabel *>(ad)) {
        l->setText(metin);
        l->adjustSize();
    }
}

void TForm2::Button1Click()
{
    m_boyutlandirmaHatasi = false;
    BoyutlandirmaGirdisi girdi;
    for (int r = 0; r < RoleSayisi; ++r) {
        girdi.LblUygunSec[r] = ss(KontrolMetni(ui.Panel1, qs(lblUygunSecAdi(r))));
        for (int k = 0; k < SemaSayisi; ++k)
            girdi.LblSec[r][k] = ss(KontrolMetni(ui.Panel1, qs(lblSecAdi(r, k))));
    }
    girdi.LblSabit = ss(KontrolMetni(m_form1, QStringLiteral("LblSabit")));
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
    ui.Panel3->move(panel3Sol, ui.Panel3->y());
}

void TForm2::roleSecildi(int role)
{
    ui.Button1->click();
    if (m_boyutlandirmaHatasi)
        return;
    ui.Panel2->show();
    ui.Label31->setText(QStringLiteral("%1 Kademeli").arg(role));
    ui.Label31->adjustSize();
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
