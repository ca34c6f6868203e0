#include "tfrmhesap.h"

#include "hata.h"
#include "kayitlar.h"
#include "rapor.h"
#include "svgsimge.h"
#include "uygulama.h"
#include "yazdir.h"

#include <QPrinter>
#include <QRadioButton>
#include <QShowEvent>

using namespace dengevar;

namespace {
constexpr int satirYuksekligi = 20;
}

TFrmHesap::TFrmHesap(QWidget *form1, QWidget *parent) : QDialog(parent), m_form1(form1)
{
    ui.setupUi(this);
    ui.SpeedButton1->setIcon(SvgSimgesi(QStringLiteral(":/hesap/yazici.svg")));
    ui.SpeedButton2->setIcon(SvgSimgesi(QStringLiteral(":/ortak/kapat.svg")));
    move(265, 123);
    setSizeGripEnabled(true);
    // Ctrl+P wherever the focus is in the window.
    addAction(ui.YazdirKisayolu);

    connect(ui.SpeedButton1, &QToolButton::clicked, this, &TFrmHesap::SpeedButton1Click);
    connect(ui.SpeedButton2, &QToolButton::clicked, this, &TFrmHesap::SpeedButton2Click);
    connect(ui.YazdirKisayolu, &QAction::triggered, ui.SpeedButton1, &QToolButton::click);
}

QPrinter *TFrmHesap::yazici() const
{
    return &ProgramYazicisi();
}

void TFrmHesap::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once per opening; restoring a minimized window is spontaneous.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &TFrmHesap::FormActivate, Qt::QueuedConnection);
}

void TFrmHesap::satirEkle(const QString &satir)
{
    auto *oge = new QListWidgetItem(satir, ui.ListBox1);
    oge->setSizeHint(QSize(0, satirYuksekligi));
}

void TFrmHesap::FormActivate()
{
    if (!isVisible())
        return;
    ui.ListBox1->clear();

    TTesisBilgileri girdi;
    girdi.KuruluGuc = ss(KontrolMetni(m_form1, QStringLiteral("EditKuruluGuc")));
    girdi.TalepYuzdesi = ss(KontrolMetni(m_form1, QStringLiteral("EditTlpYuz")));
    girdi.Cos1 = ss(KontrolMetni(m_form1, QStringLiteral("EditCos1")));
    girdi.Cos2 = ss(KontrolMetni(m_form1, QStringLiteral("EditCos2")));
    girdi.TrafoGucu = ss(KontrolMetni(m_form1, QStringLiteral("CmbBoxTrGucu")));
    girdi.TrafoDurumu = 0;
    if (const QWidget *grup =
            m_form1 ? m_form1->findChild<QWidget *>(QStringLiteral("RadioGroup1")) : nullptr) {
        const QList<QRadioButton *> secenekler = grup->findChildren<QRadioButton *>();
        if (secenekler.size() > 1 && secenekler[1]->isChecked())
            girdi.TrafoDurumu = 1;
    }
    THesapSonucu sonuc;
    for (SonucAlani &alan : sonucAlanlari(sonuc))
        *alan.metin = ss(KontrolMetni(m_form1, qs(alan.ad)));

    std::vector<std::string> satirlar;
    QString hata;
    try {
        RaporSatirlariniUret(girdi, sonuc, satirlar);
    } catch (const Error &e) {
        hata = QString::fromUtf8(e.what());
    }
    for (const std::string &satir : satirlar)
        satirEkle(qs(satir));
    if (!hata.isEmpty())
        HataGoster(this, hata);
}

void TFrmHesap::SpeedButton1Click()
{
    // The page shows the list alone.
    QPrinter &yazici = ProgramYazicisi();
    yazici.setPageOrientation(QPageLayout::Portrait);
    GizleyerekYazdir(this, ui.ToolBar1, yazici, BaskiOlcegi::Orantili);
}

void TFrmHesap::SpeedButton2Click()
{
    close();
}
