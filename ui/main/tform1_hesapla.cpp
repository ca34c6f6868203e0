// The press on "Hesapla" (checks of the plant data) and the calculation run
// with its progress display.

#include "tform1.h"
#include "ui_tform1.h"

#include "denetim.h"
#include "hata.h"
#include "sayi_metni.h"
#include "uygulama.h"

using namespace dengevar;

namespace {

// A long twelve-step text is set smaller so that it fits the result table:
// 9 points beyond 70 characters, else its layout size of 11.
int lbl12YaziBoyutu(const QString &metin)
{
    return metin.toUcs4().size() > 70 ? 9 : 11;
}

} // namespace

bool TForm1::BtnHesaplaMouseDown()
{
    bool gosterildi = false;
    try {
        const DenetimSonucu denetim = TesisBilgileriniDenetle(tesisBilgileri());
        for (const std::string &mesaj : denetim.mesajlar) {
            MesajGoster(this, qs(mesaj));
            gosterildi = true;
        }
        if (denetim.hata) {
            HataGoster(this, qs(*denetim.hata));
            gosterildi = true;
        }
    } catch (const Error &e) {
        HataGoster(this, qs(e.what()));
        gosterildi = true;
    }
    return gosterildi;
}

// One progress stretch: bar, percentage and an immediate repaint of the
// status panel at every position; the first stretches repaint before the text.
void TForm1::ilerle(int ilk, int son, bool onceBoya)
{
    for (int p = ilk; p <= son; ++p) {
        ui->ProgressBar1->setValue(p);
        const QString yuzde = QLatin1Char('%') + qs(formatNumber(static_cast<long double>(p) / 50));
        if (onceBoya) {
            ui->Panel4->repaint();
            metinYaz(ui->Label11, yuzde);
        } else {
            metinYaz(ui->Label11, yuzde);
            ui->Panel4->repaint();
        }
    }
}

void TForm1::asamaGec(Asama asama)
{
    switch (asama) {
    case Asama::Toparlaniyor:
        ilerle(1, 500, true);
        repaint();
        metinYaz(ui->LblCubuk, QStringLiteral("Veriler toparlanıyor"));
        break;
    case Asama::Hazirlandi:
        ilerle(501, 1000, true);
        metinYaz(ui->LblCubuk, QStringLiteral("Veriler hesaplama için hazırlandı"));
        repaint();
        break;
    case Asama::GruplarTesbit:
        ilerle(1001, 1500, false);
        metinYaz(ui->LblCubuk, QStringLiteral("Gruplar tesbit ediliyor"));
        repaint();
        break;
    case Asama::AralikGecti:
        ui->Panel5->setText(QString());
        break;
    case Asama::GruplarTesbitEdildi:
        ilerle(1501, 2500, false);
        metinYaz(ui->LblCubuk, QStringLiteral("Tüm röleler için Gruplar tesbit edildi"));
        repaint();
        break;
    case Asama::GuclerCekiliyor:
        ilerle(2501, 3500, false);
        metinYaz(ui->LblCubuk, QStringLiteral("Güçler uygun değerlere çekiliyor"));
        repaint();
        break;
    case Asama::Tamamlandi: {
        QFont yazi = ui->Lbl12->font();
        yazi.setPointSize(lbl12YaziBoyutu(ui->Lbl12->text()));
        ui->Lbl12->setFont(yazi);
        ui->Lbl12->adjustSize();
        ilerle(3501, 5000, false);
        metinYaz(ui->LblCubuk, QStringLiteral("Son düzenlemeler yapıldı. İşlem tamamlandı."));
        repaint();
        break;
    }
    }
}

// The run stops: the required power is too large (A) or needs no compensation (B).
void TForm1::durdur(bool cokBuyuk)
{
    metinYaz(ui->Label2, QString());
    if (cokBuyuk) {
        ui->Animate1->show();
        ui->Animate1->setActive(true);
        ui->Panel1->hide();
    } else {
        ui->Panel1->hide();
        ui->Animate2->show();
        ui->Animate2->setActive(true);
    }
    ui->ProgressBar1->setValue(0);
    metinYaz(ui->LblCubuk, QString());
    metinYaz(ui->Label11, QString());
    ui->BtnCizim->setEnabled(false);
    tamHesabaBagliEylemler(false);
    ui->Panel5->setText(QStringLiteral("Hesaplanmadı"));
}

// The entries that need the results of a complete run of the shown inputs
// beside "Çizim" and "Hesap": the project PDF, the offer and the resonance check.
void TForm1::tamHesabaBagliEylemler(bool acik)
{
    ui->PdfKaydet->setEnabled(acik);
    ui->TeklifKaydet->setEnabled(acik);
    ui->RezonansDenetimi->setEnabled(acik);
    Q_EMIT tamHesapDegisti(acik);
}

void TForm1::BtnHesaplaClick()
{
    ui->Animate1->hide();
    ui->Animate1->setActive(false);
    ui->Animate2->hide();
    ui->Animate2->setActive(false);
    ui->Panel1->show();

    const TTesisBilgileri girdi = tesisBilgileri();
    THesapSonucu sonuc = hesapSonucu();
    CalismaSonucu sonucTuru;
    try {
        sonucTuru = HesabiCalistir(girdi, sonuc, [&](Asama asama) {
            sonucuYaz(sonuc);
            asamaGec(asama);
        });
    } catch (const Error &e) {
        // The run ends where it failed; what it wrote so far stays on the window.
        sonucuYaz(sonuc);
        HataGoster(this, qs(e.what()));
        return;
    }
    sonucuYaz(sonuc);
    switch (sonucTuru) {
    case CalismaSonucu::CokBuyuk:
        durdur(true);
        return;
    case CalismaSonucu::GerekYok:
        durdur(false);
        return;
    case CalismaSonucu::Tamam:
        break;
    }
    ui->BtnCizim->setEnabled(true);
    ui->BtnHesap->setEnabled(true);
    ui->cizim->setEnabled(true);
    ui->Hesap->setEnabled(true);
    tamHesabaBagliEylemler(true);
}
