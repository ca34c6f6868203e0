#include "pencereler.h"

#include "fiyat_deposu.h"
#include "fiyat_profil.h"
#include "hata.h"
#include "malzeme_satirlari.h"
#include "pdf_sayfasi.h"
#include "profil_bolumu.h"
#include "profil_isi.h"
#include "profil_pdf.h"
#include "proje_dosyasi.h"
#include "proje_pdf.h"
#include "sayac.h"
#include "sayi_metni.h"
#include "svgsimge.h"
#include "taboutbox.h"
#include "tesis.h"
#include "tform1.h"
#include "tform2.h"
#include "tfrmfiyat.h"
#include "tfrmhesap.h"
#include "tfrmprofil.h"
#include "tfrmrezonans.h"
#include "tfrmsayac.h"
#include "uygulama.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QDialog>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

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

using Json = nlohmann::ordered_json;

// A tool's section as its window would take it and give it back: `oku`
// gives the inputs of a section (nothing when it refuses it), `yaz` their
// section. Null stays null (no section: the window's start); nothing when
// the section is refused.
template <class Oku, class Yaz> auto normalBolum(Oku oku, Yaz yaz)
{
    return [oku, yaz](const Json &bolum) -> std::optional<Json> {
        if (bolum.is_null())
            return Json();
        auto girdi = oku(bolum);
        if (!girdi)
            return std::nullopt;
        return yaz(*girdi);
    };
}

// The sources of a profile section against the plant file's folder: made
// whole (`tam`) while the section is kept without its window, or by name
// alone again when they lie beside the plant file, as the window saves them.
Json profilYollari(Json bolum, const QString &tesisYolu, bool tam)
{
    if (!bolum.is_object() || tesisYolu.isEmpty())
        return bolum;
    const std::string klasor = ss(QFileInfo(tesisYolu).absolutePath());
    for (const char *anahtar : {"dosya", "aktif_dosya", "enduktif_dosya", "kapasitif_dosya"}) {
        const auto it = bolum.find(anahtar);
        if (it == bolum.end() || !it->is_string())
            continue;
        const std::string yol = it->get<std::string>();
        *it = tam ? profil::TesiseGoreAc(yol, klasor) : profil::TesiseGoreKisalt(yol, klasor);
    }
    return bolum;
}

// The offer's money: the relay's panel priced with the kept price list and,
// when the plant's profile section reads and names a bank and a reactive unit
// price, that bank's months on the profile.
ProjeDosyasi::TeklifHazirlayici teklifHazirlayici(const AnaPencereVerisi &veri,
                                                  const ProjeDosyasi &dosya)
{
    return [&veri, &dosya](int role, QString *hata) -> std::optional<ProjeDosyasi::TeklifParasi> {
        const std::optional<MalzemeListesi> malzeme = RoleMalzemesi(veri.hesapSonucu(), role);
        if (!malzeme) {
            *hata = QStringLiteral("%1 kademeli rölenin malzeme listesi çıkarılamadı.").arg(role);
            return std::nullopt;
        }
        // A damaged list would price every part as missing: better said first.
        QString listeHatasi;
        const FiyatListesi fiyatlar = FiyatListesiniYukle(&listeHatasi);
        if (!listeHatasi.isEmpty()) {
            *hata = QStringLiteral("Fiyat listesi okunamadı: ") + listeHatasi;
            return std::nullopt;
        }
        ProjeDosyasi::TeklifParasi t;
        t.maliyet = MaliyetHesapla(*malzeme, fiyatlar);
        if (fiyatlar.satirlar.empty())
            t.notlar << QStringLiteral("Fiyat listesi kaydedilmemiş: teklifte fiyatlar eksik "
                                       "(Araçlar › Fiyat Listesi...).");
        else if (!t.maliyet.tam())
            t.notlar << QStringLiteral("Fiyat listesinde %1 kalemin fiyatı yok: teklif eksik.")
                            .arg(t.maliyet.eksik.size());
        // Held whole: the section lives in the record.
        const TesisDosyasi kayit = dosya.kayit();
        const Json *b = kayit.bolum(profil::ProfilBolumuAdi);
        if (!b)
            return t;
        const std::optional<profil::ProfilBolumu> bolum = profil::ProfilBolumunuOku(*b).bolum;
        if (!bolum || !profil::ReaktifBirimFiyatiOku(bolum->reaktifBirimFiyat).fiyat)
            return t;
        // Only the bank priced: the search has no part in the offer.
        profil::ProfilIsiIstegi istek;
        istek.ara = false;
        istek.fiyatlar = fiyatlar.satirlar.empty() ? nullptr : &fiyatlar;
        const QString yol = dosya.dosyaYolu();
        profil::ProfilIsi is = profil::ProfilIsiniYap(
            *bolum, yol.isEmpty() ? std::string() : ss(QFileInfo(yol).absolutePath()), istek);
        if (!is.okunan.tamam()) {
            if (!is.okunan.mesaj().empty())
                t.notlar << qs(is.okunan.mesaj()) +
                                QStringLiteral(" Aylık tasarruf teklife yazılmadı.");
            return t;
        }
        t.para = std::move(is.para);
        return t;
    };
}

} // namespace

struct AracPenceresi::Ic
{
    std::function<std::unique_ptr<QDialog>()> yap;
    std::function<Json(QDialog &)> al;
    std::function<bool(QDialog &, const Json &)> yukle;
    std::function<std::optional<Json>(const Json &)> normalBolum;
    std::unique_ptr<QDialog> pencere;
    Json bekleyen; // the section until the window is built
};

AracPenceresi::AracPenceresi() : m_ic(std::make_unique<Ic>()) {}

AracPenceresi::~AracPenceresi() = default;

QDialog *AracPenceresi::ac()
{
    if (!m_ic->pencere) {
        m_ic->pencere = m_ic->yap();
        m_ic->yukle(*m_ic->pencere, m_ic->bekleyen);
        m_ic->bekleyen = Json();
    }
    return m_ic->pencere.get();
}

QDialog *AracPenceresi::pencere() const
{
    return m_ic->pencere.get();
}

template <class Pencere, class Okuyucu>
std::unique_ptr<AracPenceresi>
Pencereler::aracEkle(const char *bolumAdi, const char *nesneAdi, Okuyucu normalBolum,
                     std::function<void(Pencere &)> kur, std::function<Json(const Json &)> disaVer)
{
    auto arac = std::make_unique<AracPenceresi>();
    AracPenceresi::Ic &ic = *arac->m_ic;
    TForm1 *ana = Form1.get();
    ProjeDosyasi *dosya = Dosya.get();
    const QString ad = QString::fromLatin1(nesneAdi);
    ic.yap = [ana, dosya, ad, kur]() -> std::unique_ptr<QDialog> {
        auto pencere = std::make_unique<Pencere>(ana);
        pencere->setObjectName(ad);
        if (kur)
            kur(*pencere);
        QObject::connect(pencere.get(), &Pencere::girdiDegisti, dosya, &ProjeDosyasi::GirdiDegisti);
        return pencere;
    };
    ic.al = [](QDialog &p) { return static_cast<Pencere &>(p).bolum(); };
    ic.yukle = [](QDialog &p, const Json &b) { return static_cast<Pencere &>(p).bolumuYukle(b); };
    ic.normalBolum = normalBolum;
    Dosya->bolumSahibiEkle(
        bolumAdi,
        [&ic, disaVer] {
            if (ic.pencere)
                return ic.al(*ic.pencere);
            return disaVer ? disaVer(ic.bekleyen) : ic.bekleyen;
        },
        [&ic](const Json &b) {
            if (ic.pencere)
                return ic.yukle(*ic.pencere, b);
            std::optional<Json> normal = ic.normalBolum(b);
            if (!normal)
                return false;
            ic.bekleyen = std::move(*normal);
            return true;
        });
    return arac;
}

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
    FrmSayac = aracEkle<TFrmSayac>(
        SayacBolumuAdi, "FrmSayac",
        normalBolum([](const Json &b) { return SayacBolumunuOku(b).girdi; }, SayacBolumu));
    FrmRezonans = aracEkle<TFrmRezonans>(
        RezonansBolumuAdi, "FrmRezonans",
        normalBolum([](const Json &b) { return RezonansBolumunuOku(b).metinler; }, RezonansBolumu));
    ProjeDosyasi *dosya = Dosya.get();
    // The profile's sources are kept by their whole path until the window is
    // built, so that "Farklı Kaydet" into another folder still finds them.
    FrmProfil = aracEkle<TFrmProfil>(
        profil::ProfilBolumuAdi, "FrmProfil",
        [dosya](const Json &b) -> std::optional<Json> {
            if (b.is_null())
                return Json();
            const auto bolum = profil::ProfilBolumunuOku(b).bolum;
            if (!bolum)
                return std::nullopt;
            return profilYollari(profil::ProfilBolumuYaz(*bolum), dosya->dosyaYolu(), true);
        },
        [dosya](TFrmProfil &p) { p.setTesisYolu([dosya] { return dosya->dosyaYolu(); }); },
        [dosya](const Json &b) { return profilYollari(b, dosya->dosyaYolu(), false); });
    // The price list is the user's, not the plant's: no section to keep.
    FrmFiyat = std::make_unique<AracPenceresi>();
    FrmFiyat->m_ic->yap = [ana = Form1.get()]() -> std::unique_ptr<QDialog> {
        auto pencere = std::make_unique<TFrmFiyat>(ana);
        pencere->setObjectName(QStringLiteral("FrmFiyat"));
        return pencere;
    };
    FrmFiyat->m_ic->yukle = [](QDialog &, const Json &) { return true; };
    Form1->araclariBagla(
        [a = FrmSayac.get()] { return a->ac(); }, [a = FrmRezonans.get()] { return a->ac(); },
        [a = FrmProfil.get()] { return a->ac(); }, [a = FrmFiyat.get()] { return a->ac(); });

    Form1->dosyaBagla(Dosya.get());
    TForm2 *form2 = Form2.get();
    Dosya->setCizimCizici([form2](int role, QPainter &p, const QRectF &alan) {
        return form2->cizimiCiz(role, p, alan);
    });
    Dosya->setMalzemeListesi(malzemeListesi(*Form1));
    Dosya->setMaliyetListesi(maliyetListesi(*Form1));
    Dosya->setTeklifHazirlayici(teklifHazirlayici(*Form1, *dosya));
    // The profile's pages: from the window once it is built, else from the
    // kept section as the window would show it after opening.
    Dosya->setProfilSayfalari([arac = FrmProfil.get(), dosya, ana = Form1.get()](PdfSayfasi &s) {
        std::optional<profil::ProfilPdfVerisi> v;
        // The record outlives the section read from it.
        const TesisDosyasi kayit = dosya->kayit();
        if (const auto *pencere = static_cast<const TFrmProfil *>(arac->pencere())) {
            v = pencere->pdfVerisi();
        } else if (const Json *b = kayit.bolum(profil::ProfilBolumuAdi)) {
            if (const auto bolum = profil::ProfilBolumunuOku(*b).bolum) {
                const QString yol = dosya->dosyaYolu();
                const THesapSonucu sonuc = ana->hesapSonucu();
                v = profil::BolumdenPdfVerisi(
                    *bolum, yol.isEmpty() ? QString() : QFileInfo(yol).absolutePath(), nullptr,
                    ana->hesapTamam() ? &sonuc : nullptr);
            }
        }
        if (v)
            profil::ProfilSayfalariniCiz(s, *v);
    });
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
    // The load profile's pages from the file's section, as the window would show them.
    std::optional<profil::ProfilPdfVerisi> profilVerisi;
    if (okunan.dosya)
        if (const nlohmann::ordered_json *b = okunan.dosya->bolum(profil::ProfilBolumuAdi))
            if (const auto bolum = profil::ProfilBolumunuOku(*b).bolum) {
                QString hata;
                profilVerisi = profil::BolumdenPdfVerisi(
                    *bolum, QFileInfo(dosya).absolutePath(), &hata,
                    calisma.durum == Durum::Tamam && calisma.sonuc ? &*calisma.sonuc : nullptr);
                if (!hata.isEmpty())
                    std::fprintf(stderr, "dengevar: %s\n", hata.toLocal8Bit().constData());
            }
    std::function<void(PdfSayfasi &)> profilSayfalari;
    if (profilVerisi)
        profilSayfalari = [&profilVerisi](PdfSayfasi &s) {
            profil::ProfilSayfalariniCiz(s, *profilVerisi);
        };
    return PdfYaz(
        dosya, cikti,
        [&form2](int role, QPainter &p, const QRectF &alan) {
            return form2.cizimiCiz(role, p, alan);
        },
        malzemeListesi(veri), maliyetListesi(veri), profilSayfalari);
}

} // namespace dengevar
