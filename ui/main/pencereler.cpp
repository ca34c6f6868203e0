#include "pencereler.h"

#include "fiyat_deposu.h"
#include "malzeme_satirlari.h"
#include "proje_dosyasi.h"
#include "proje_pdf.h"
#include "sayac.h"
#include "svgsimge.h"
#include "taboutbox.h"
#include "tesis.h"
#include "tform1.h"
#include "tform2.h"
#include "tfrmfiyat.h"
#include "tfrmhesap.h"
#include "tfrmrezonans.h"
#include "tfrmsayac.h"
#include "uygulama.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <filesystem>

namespace dengevar {

namespace {

MalzemeListeleyici malzemeListesi(const AnaPencereVerisi &veri)
{
    return [&veri](int role) {
        std::vector<MalzemeSatiri> satirlar;
        for (const auto &[metin, adet] : MalzemeSatirlari(veri.hesapSonucu(), role))
            satirlar.push_back({qs(metin), adet});
        return satirlar;
    };
}

// The cost lines of a relay's panel from the price list kept by "Fiyat Listesi",
// read when the PDF is written.
MaliyetListeleyici maliyetListesi(const AnaPencereVerisi &veri)
{
    return [&veri](int role) {
        std::vector<QString> satirlar;
        for (const std::string &s :
             MaliyetSatirlariniCikar(veri.hesapSonucu(), role, FiyatListesiniYukle()))
            satirlar.push_back(qs(s));
        return satirlar;
    };
}

// A computed plant in place of the main window, for the diagram window that
// paints the PDF's diagrams without a main window.
class HesaplanmisTesis : public AnaPencereVerisi
{
public:
    explicit HesaplanmisTesis(const TesisCalismasi &calisma) : m_calisma(calisma) {}

    TTesisBilgileri tesisBilgileri() const override { return m_calisma.girdi; }
    THesapSonucu hesapSonucu() const override
    {
        return m_calisma.sonuc ? *m_calisma.sonuc : THesapSonucu{};
    }
    bool hesapTamam() const override { return m_calisma.durum == Durum::Tamam; }
    void tesisiYaz(const TTesisBilgileri &) override {}

private:
    const TesisCalismasi &m_calisma;
};

} // namespace

Pencereler::Pencereler()
{
    // Every window of the program carries the program's icon.
    QApplication::setWindowIcon(SvgSimgesi(QStringLiteral(":/main/dengevar.svg")));
    Form1 = std::make_unique<TForm1>();
    Form2 = std::make_unique<TForm2>(Form1.get());
    AboutBox = std::make_unique<TAboutBox>();
    FrmHesap = std::make_unique<TFrmHesap>(Form1.get());
    Form1->pencereleriBagla(Form2.get(), AboutBox.get(), FrmHesap.get());

    Dosya = std::make_unique<ProjeDosyasi>(*Form1, Form1.get());
    FrmSayac = std::make_unique<TFrmSayac>(Form1.get());
    FrmSayac->setObjectName(QStringLiteral("FrmSayac"));
    FrmRezonans = std::make_unique<TFrmRezonans>(Form1.get());
    FrmRezonans->setObjectName(QStringLiteral("FrmRezonans"));
    FrmFiyat = std::make_unique<TFrmFiyat>(Form1.get());
    Form1->araclariBagla(FrmSayac.get(), FrmRezonans.get(), FrmFiyat.get());

    Form1->dosyaBagla(Dosya.get());
    TForm2 *form2 = Form2.get();
    Dosya->setCizimCizici([form2](int role, QPainter &p, const QRectF &alan) {
        return form2->cizimiCiz(role, p, alan);
    });
    Dosya->setMalzemeListesi(malzemeListesi(*Form1));
    Dosya->setMaliyetListesi(maliyetListesi(*Form1));
    TFrmSayac *sayac = FrmSayac.get();
    Dosya->bolumSahibiEkle(
        SayacBolumuAdi, [sayac] { return sayac->bolum(); },
        [sayac](const nlohmann::ordered_json &b) { return sayac->bolumuYukle(b); });
    QObject::connect(sayac, &TFrmSayac::girdiDegisti, Dosya.get(), &ProjeDosyasi::GirdiDegisti);
    TFrmRezonans *rezonans = FrmRezonans.get();
    Dosya->bolumSahibiEkle(
        RezonansBolumuAdi, [rezonans] { return rezonans->bolum(); },
        [rezonans](const nlohmann::ordered_json &b) { return rezonans->bolumuYukle(b); });
    QObject::connect(rezonans, &TFrmRezonans::girdiDegisti, Dosya.get(),
                     &ProjeDosyasi::GirdiDegisti);
}

Pencereler::~Pencereler() = default;

void Pencereler::dosyayiAc(const QString &yol)
{
    ProjeDosyasi *dosya = Dosya.get();
    QMetaObject::invokeMethod(
        dosya, [dosya, yol] { dosya->DosyaAc(yol); }, Qt::QueuedConnection);
}

int PencereAcmadanPdfYaz(const QString &dosya, const QString &cikti)
{
    // A PDF written over the plant file would lose the plant.
    const QFileInfo girdi(dosya);
    const QFileInfo pdf(cikti);
    if (girdi.exists() && pdf.exists() && girdi.canonicalFilePath() == pdf.canonicalFilePath()) {
        std::fprintf(stderr, "dengevar: \"%s\": PDF tesis dosyasının üzerine yazılamaz.\n",
                     girdi.fileName().toLocal8Bit().constData());
        return 1;
    }
    // The diagrams are painted by the diagram window from this computation;
    // PdfYaz reads and computes the file itself and reports its faults.
    TesisCalismasi calisma;
    const TesisDosyasiSonucu okunan =
        TesisDosyasiniOku(std::filesystem::path(QFile::encodeName(dosya).toStdString()));
    if (okunan.dosya)
        calisma = TesisiHesapla(okunan.dosya->tesis);
    HesaplanmisTesis veri(calisma);
    TForm2 form2(&veri);
    return PdfYaz(
        dosya, cikti,
        [&form2](int role, QPainter &p, const QRectF &alan) {
            return form2.cizimiCiz(role, p, alan);
        },
        malzemeListesi(veri), maliyetListesi(veri));
}

} // namespace dengevar
