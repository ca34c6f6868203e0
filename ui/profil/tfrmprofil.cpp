/*
 * Drives the dialog that takes a load profile from files, tries a capacitor bank and an optional
 * reactor on it, and shows months, charts, money and a verdict. An accepted import or a loaded
 * section fills m_okunan, and profiliGoster refreshes the view from it. Editing a bank field
 * re-reads the texts into m_degerler and rebuilds m_deneme, which feeds the source charts, the
 * money and the PDF data. Two searches report back by signal, and their kept settings and series
 * decide whether an answer still fits. m_yaziyor marks combo boxes being set by code,
 * m_anaPencereden a bank that follows the main window.
 */
#include "tfrmprofil.h"
#include "ui_tfrmprofil.h"

#include "ana_pencere_verisi.h"
#include "fiyat_deposu.h"
#include "fiyat_profil.h"
#include "grafik_araclari.h"
#include "hata.h"
#include "hesap.h"
#include "hukum.h"
#include "kaynak_grafigi.h"
#include "oneri_aramasi.h"
#include "profil_bolumu.h"
#include "profil_grafikleri.h"
#include "profil_metinleri.h"
#include "profil_pdf.h"
#include "rezonans.h"
#include "tablo.h"
#include "tablo_aktarimi.h"
#include "tfrmprofilaktar.h"
#include "uygulama.h"

#include <QChart>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

using namespace dengevar;
using namespace dengevar::profil;

namespace {

// Entries of a Qt file filter are parted by ";;". The second one lets a file with another
// extension be chosen.
const QString DosyaSuzgeci =
    QStringLiteral("Yük profili (*.csv *.txt *.xlsx *.xls *.htm *.html);;Tüm dosyalar (*)");

// Puts a newly made chart into the view, which owns it from then on, and frees the one before it.
// The chart already shown must not be passed in, as it would be deleted while in use. Callers
// empty a view by passing a blank QChart, so the view keeps a chart of its own.
void grafikKoy(QChartView *gorunum, QChart *grafik)
{
    // Fetched before setChart, because afterwards the view no longer knows the old chart.
    QChart *eski = gorunum->chart();
    gorunum->setChart(grafik);
    // The view owned the old chart only until it was replaced.
    delete eski;
}

} // namespace

// Defaulted here and not in the header, since deleting the form needs the full Ui::TFrmProfil type
// from ui_tfrmprofil.h.
TFrmProfil::~TFrmProfil() = default;

// `ui` refers into *m_form, so m_form has to be initialised before it, and that order follows the
// class declaration. The two search objects are children of the dialog and are freed with it.
// m_acmaPenceresi wraps the file dialog in a replaceable function. The signals are connected after
// the fields have their starting values, so this setup triggers no calculation.
TFrmProfil::TFrmProfil(AnaPencereVerisi *ana, QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TFrmProfil>()), ui(*m_form), m_ana(ana),
      m_arama(new OneriAramasi(this)), m_reaktorArama(new OneriAramasi(this)),
      m_acmaPenceresi([](QWidget *ebeveyn, const QString &baslik, const QString &klasor,
                         const QString &suzgec) {
          // Gives an empty string when the user cancels, which the button handlers take as no
          // choice.
          return QFileDialog::getOpenFileName(ebeveyn, baslik, klasor, suzgec);
      })
{
    // Has to come first: the widget pointers in `ui` are not set until it has run.
    ui.setupUi(this);
    HataRengiVer(ui.LblBataryaDurum);
    ui.LblModel->setText(ModelMetni());
    // Messages change as the user types: at a fixed height they move no
    // chart, whose relayout over a year of points would be felt at each key.
    for (QLabel *l :
         {ui.LblDurum, ui.LblBataryaDurum, ui.LblOneriBaslik, ui.LblHukum, ui.LblReaktorOneri}) {
        // With a line spacing of 16 pixels a three-line label gets 16 * 3 + 4 = 52 pixels and a
        // two-line one 36.
        const int satir = l == ui.LblBataryaDurum || l == ui.LblReaktorOneri ? 3 : 2;
        l->setFixedHeight(l->fontMetrics().lineSpacing() * satir + 4);
        // In a label of fixed height, centred text would jump up and down as the number of lines
        // changes.
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The hidden bar keeps its room in the layout, so showing it when a search starts shifts
    // nothing. The same policy is then given to the reactor's bar.
    QSizePolicy cubuk = ui.ProgressArama->sizePolicy();
    cubuk.setRetainSizeWhenHidden(true);
    ui.ProgressArama->setSizePolicy(cubuk);
    ui.ProgressArama->setVisible(false);
    ui.ProgressReaktor->setSizePolicy(cubuk);
    ui.ProgressReaktor->setVisible(false);
    ui.EditReaktorSabit->setPlaceholderText(QStringLiteral("0"));
    ui.EditReaktorAdet->setPlaceholderText(QStringLiteral("1 ya da 2"));
    ui.EditReaktorAdet->setToolTip(
        QStringLiteral("Rölenin reaktör çıkışlarına bağlı eşit kademelerin sayısı: 1 ya da 2."));
    // The limits live in the fields as text and are parsed again at each calculation, so the
    // defaults are written there too.
    ui.EditHedefCos->setText(qs(formatNumber(VarsayilanHedefCos)));
    ui.EditPay->setText(qs(formatNumber(VarsayilanPay)));
    ui.EditSabit->setPlaceholderText(QStringLiteral("0"));
    // The money's lines beside the bank's fields, at a fixed height too:
    // typing a price moves no chart.
    ui.LblPara->setFixedHeight(ui.LblPara->fontMetrics().lineSpacing() * 4 + 4);
    ui.TabloBolucu->setStretchFactor(0, 3);
    ui.TabloBolucu->setStretchFactor(1, 2);
    for (QTableWidget *t : {ui.TableAylar, ui.TableBatarya, ui.TableOneri})
        TabloyuDuzenle(t);
    TabloyaAktarmaEkle(ui.TableAylar, QStringLiteral("Aylar"));
    TabloyaAktarmaEkle(ui.TableBatarya, QStringLiteral("Aylar, bataryadan önce ve sonra"));
    TabloyaAktarmaEkle(ui.TableOneri, QStringLiteral("En küçük uygun batarya"));
    // The month stays in view beside the figures scrolled to.
    IlkSutunuSabitle(ui.TableAylar);
    IlkSutunuSabitle(ui.TableBatarya);
    // A horizontal band zooms along the time axis and leaves the vertical range as it is.
    ui.GrafikGuc->setRubberBand(QChartView::HorizontalRubberBand);
    ui.GrafikBatarya->setRubberBand(QChartView::HorizontalRubberBand);
    for (QChartView *g : {ui.GrafikGuc, ui.GrafikSaat, ui.GrafikGun, ui.GrafikBatarya,
                          ui.GrafikOran, ui.GrafikKaynakSaat, ui.GrafikKaynakGun}) {
        g->setRenderHint(QPainter::Antialiasing);
        // The value under the pointer; "Grafiği kaydet…" in the context menu.
        GrafikAraclariniKur(g);
    }
    // A double click shows the whole period again, as "Yakınlaştırmayı Sıfırla" does.
    for (QChartView *g : {ui.GrafikGuc, ui.GrafikBatarya}) {
        // A chart view gets its mouse events through its viewport, so the filter sits there, and
        // eventFilter compares against the viewport for the same reason.
        g->viewport()->installEventFilter(this);
        g->setToolTip(QStringLiteral("Yakınlaştırmak için bir alan seçin; çift tıklama tümünü "
                                     "gösterir."));
    }
    // Brings the enabled fields in line with the radio button the form starts with.
    kaynakKipi();

    connect(ui.RBtnTekDosya, &QRadioButton::clicked, this, &TFrmProfil::RBtnTekDosyaClick);
    connect(ui.RBtnUcDosya, &QRadioButton::clicked, this, &TFrmProfil::RBtnUcDosyaClick);
    connect(ui.BtnDosya, &QPushButton::clicked, this, &TFrmProfil::BtnDosyaClick);
    connect(ui.BtnAktifDosya, &QPushButton::clicked, this, &TFrmProfil::BtnAktifDosyaClick);
    connect(ui.BtnEnduktifDosya, &QPushButton::clicked, this, &TFrmProfil::BtnEnduktifDosyaClick);
    connect(ui.BtnKapasitifDosya, &QPushButton::clicked, this, &TFrmProfil::BtnKapasitifDosyaClick);
    connect(ui.BtnAktar, &QPushButton::clicked, this, &TFrmProfil::BtnAktarClick);
    connect(ui.BtnAnaPencere, &QPushButton::clicked, this, &TFrmProfil::BtnAnaPencereClick);
    connect(ui.BtnSifirla, &QPushButton::clicked, this, &TFrmProfil::BtnSifirlaClick);
    connect(ui.BtnKapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.ComboKaynakAy, &QComboBox::currentIndexChanged, this,
            &TFrmProfil::kaynakGrafiginiCiz);
    // The source fields are only what the next import reads: the plant
    // changes when a profile is taken, never on typing or a refused file.
    connect(ui.EditKuruluGuc, &QLineEdit::textEdited, this, [this] {
        // The order matters: aylariGoster refills m_ozetler with the new installed power, and
        // bataryayiHesapla then draws the ratio chart and the verdict from it.
        aylariGoster();
        bataryayiHesapla();
        Q_EMIT girdiDegisti();
    });
    // currentIndexChanged fires for changes made by code as well, unlike textEdited, hence the
    // m_yaziyor check. If the main window has no bank for the relay chosen, the calculation goes
    // on with the fields as they stand.
    connect(ui.ComboRole, &QComboBox::currentIndexChanged, this, [this](int r) {
        if (m_yaziyor)
            return;
        // The main window's bank of the relay chosen, as long as nothing was typed.
        if (!(m_anaPencereden && anaPenceredenAl(r)))
            bataryaDegisti();
        else
            Q_EMIT girdiDegisti();
    });
    // Choosing a scheme by hand counts as typing the bank: it no longer follows the main window.
    connect(ui.ComboSema, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_yaziyor) {
            m_anaPencereden = false;
            bataryaDegisti();
        }
    });
    // textEdited comes from the user's typing and not from setText, so these handlers need no
    // m_yaziyor check.
    for (QLineEdit *alan : {ui.EditBirim, ui.EditSabit})
        connect(alan, &QLineEdit::textEdited, this, [this] {
            m_anaPencereden = false;
            bataryaDegisti();
        });
    // These fields leave m_anaPencereden alone. The target, the margin and the reactor are not
    // taken from the main window, so a bank that follows it goes on doing so.
    for (QLineEdit *alan :
         {ui.EditHedefCos, ui.EditPay, ui.EditReaktorSabit, ui.EditReaktorKademe, ui.EditReaktorAdet})
        connect(alan, &QLineEdit::textEdited, this, &TFrmProfil::bataryaDegisti);
    // The unit price changes the money and not the simulation, so the bank is not tried again.
    connect(ui.EditReaktifFiyat, &QLineEdit::textEdited, this, [this] {
        paraGoster();
        Q_EMIT girdiDegisti();
    });
    connect(m_arama, &OneriAramasi::ilerledi, ui.ProgressArama, &QProgressBar::setValue);
    connect(m_arama, &OneriAramasi::bitti, this, &TFrmProfil::oneriyiGoster);
    connect(ui.BtnReaktorOner, &QPushButton::clicked, this, &TFrmProfil::BtnReaktorOnerClick);
    connect(m_reaktorArama, &OneriAramasi::ilerledi, ui.ProgressReaktor, &QProgressBar::setValue);
    connect(m_reaktorArama, &OneriAramasi::reaktorBitti, this,
            &TFrmProfil::reaktorOnerisiniGoster);
    // A proposal double-clicked is tried as if typed.
    ui.TableOneri->setToolTip(QStringLiteral("Bir satıra çift tıklayın: o batarya denenir."));
    connect(ui.TableOneri, &QTableWidget::cellDoubleClicked, this,
            [this](int satir) { oneriyiUygula(satir); });
}

bool TFrmProfil::aramaSuruyor() const
{
    return m_arama->calisiyor();
}

bool TFrmProfil::reaktorAramasiSuruyor() const
{
    return m_reaktorArama->calisiyor();
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. The main window's data are fetched again when the program itself shows the dialog,
// because the plant may have changed while it was closed.
void TFrmProfil::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || !m_ana)
        return;
    const TTesisBilgileri tesis = m_ana->tesisBilgileri();
    const AnaCosDurumu cos = AnaCosDurumunuVer(tesis.Cos2);
    ui.LblAnaCos->setText(qs(cos.metin));
    if (cos.uyari)
        HataRengiVer(ui.LblAnaCos);
    else
        ui.LblAnaCos->setPalette(QPalette());
    // An installed power not given starts from the transformer's rating.
    if (ui.EditKuruluGuc->text().trimmed().isEmpty() && tesis.TrafoDurumu == 1) {
        // Stays 0 when the rating cannot be parsed, and the check below then leaves the field
        // empty.
        double trafo = 0;
        try {
            trafo = static_cast<double>(parseNumber(tesis.TrafoGucu));
        } catch (const ConversionError &) {
        }
        if (trafo > 0 && std::isfinite(trafo)) {
            // setText emits no textEdited, so the two steps of that field's handler are called by
            // hand. girdiDegisti is not emitted here: showing the dialog does not report an edit.
            ui.EditKuruluGuc->setText(qs(formatNumber(trafo)));
            aylariGoster();
            bataryayiHesapla();
        }
    }
    // A bank not typed follows the main window's last complete run.
    if (m_anaPencereden)
        anaPenceredenAl(ui.ComboRole->currentIndex());
}

// Enables the fields of the chosen source kind. The texts on the disabled side stay, so switching
// back loses nothing, and kaynak() reads the enabled side alone.
void TFrmProfil::kaynakKipi()
{
    const bool uc = ui.RBtnUcDosya->isChecked();
    ui.EditDosya->setEnabled(!uc);
    ui.BtnDosya->setEnabled(!uc);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui.LblAktifDosya, ui.EditAktifDosya, ui.BtnAktifDosya, ui.LblEnduktifDosya,
             ui.EditEnduktifDosya, ui.BtnEnduktifDosya, ui.LblKapasitifDosya, ui.EditKapasitifDosya,
             ui.BtnKapasitifDosya})
        w->setEnabled(uc);
}

void TFrmProfil::RBtnTekDosyaClick()
{
    kaynakKipi();
}

void TFrmProfil::RBtnUcDosyaClick()
{
    kaynakKipi();
}

// Starts in the folder of the file already named in the field: "/veri/ocak.csv" opens "/veri". An
// empty field starts beside the plant file, if there is one. Returns an empty string on cancel.
QString TFrmProfil::dosyaSec(QLineEdit *alan, const QString &baslik)
{
    QString klasor = QFileInfo(alan->text()).absolutePath();
    if (alan->text().isEmpty() && m_tesisYolu && !m_tesisYolu().isEmpty())
        klasor = QFileInfo(m_tesisYolu()).absolutePath();
    return m_acmaPenceresi(this, baslik, klasor, DosyaSuzgeci);
}

// A single file is imported as soon as it is chosen, without a press of BtnAktar.
void TFrmProfil::BtnDosyaClick()
{
    const QString yol = dosyaSec(ui.EditDosya, QStringLiteral("Yük Profili Dosyası"));
    if (yol.isEmpty())
        return;
    // The field shows the file only once it is taken: a refused or
    // cancelled one leaves the field as it was.
    ProfilKaynagi k;
    // Paths are kept with forward slashes inside ProfilKaynagi and turned into the platform's form
    // for the field.
    k.dosya = ss(QDir::fromNativeSeparators(yol));
    if (iceAktar(k))
        ui.EditDosya->setText(QDir::toNativeSeparators(yol));
}

// This and the next two handlers just fill their field. One file of three is not enough for
// iceAktar, so the import waits for BtnAktar.
void TFrmProfil::BtnAktifDosyaClick()
{
    if (const QString yol = dosyaSec(ui.EditAktifDosya, QStringLiteral("Aktif Enerji Dosyası"));
        !yol.isEmpty())
        ui.EditAktifDosya->setText(QDir::toNativeSeparators(yol));
}

void TFrmProfil::BtnEnduktifDosyaClick()
{
    if (const QString yol =
            dosyaSec(ui.EditEnduktifDosya, QStringLiteral("Endüktif Enerji Dosyası"));
        !yol.isEmpty())
        ui.EditEnduktifDosya->setText(QDir::toNativeSeparators(yol));
}

void TFrmProfil::BtnKapasitifDosyaClick()
{
    if (const QString yol =
            dosyaSec(ui.EditKapasitifDosya, QStringLiteral("Kapasitif Enerji Dosyası"));
        !yol.isEmpty())
        ui.EditKapasitifDosya->setText(QDir::toNativeSeparators(yol));
}

// Reads the trimmed fields of the chosen kind and leaves the other kind's paths empty, so a text
// left in a disabled field never reaches the import.
ProfilKaynagi TFrmProfil::kaynak() const
{
    const auto yol = [](const QLineEdit *alan) {
        return ss(QDir::fromNativeSeparators(alan->text().trimmed()));
    };
    ProfilKaynagi k;
    if (ui.RBtnUcDosya->isChecked()) {
        k.aktifDosya = yol(ui.EditAktifDosya);
        k.enduktifDosya = yol(ui.EditEnduktifDosya);
        k.kapasitifDosya = yol(ui.EditKapasitifDosya);
    } else {
        k.dosya = yol(ui.EditDosya);
    }
    return k;
}

// The palette is reset for a plain message, otherwise the colour of an earlier error would stay on
// it.
void TFrmProfil::durumYaz(const QString &metin, bool hata)
{
    ui.LblDurum->setText(metin);
    if (hata)
        HataRengiVer(ui.LblDurum);
    else
        ui.LblDurum->setPalette(QPalette());
}

void TFrmProfil::BtnAktarClick()
{
    iceAktar(kaynak());
}

// Checks the source, lets the user confirm it in the import dialog, and then takes it over.
// Returns true when a new profile is in place. Every way out before that leaves m_kaynak,
// m_ayarlar and m_okunan alone, so a failed or cancelled import keeps the profile on show.
bool TFrmProfil::iceAktar(const ProfilKaynagi &k)
{
    if (k.ucDosya() &&
        (k.aktifDosya.empty() || k.enduktifDosya.empty() || k.kapasitifDosya.empty())) {
        durumYaz(QStringLiteral("Aktif, endüktif ve kapasitif dosyalarının üçünü de seçin."), true);
        return false;
    }
    if (!k.ucDosya() && k.dosya.empty()) {
        durumYaz(QStringLiteral("Yük profili dosyasını seçin."), true);
        return false;
    }
    // Built at its first use: start-up does not pay for it.
    if (!m_aktar)
        m_aktar = std::make_unique<TFrmProfilAktar>(this);
    QString hata;
    // Opens with the settings of the last import or the loaded section, so the same kind of file
    // need not be set up again.
    if (!m_aktar->kaynagiAc(k, m_ayarlar, &hata)) {
        durumYaz(hata, true);
        return false;
    }
    if (m_aktar->exec() != QDialog::Accepted || !m_aktar->okuma().tamam())
        return false;
    // Source, settings and reading are replaced together. bolum() saves the first two and the
    // figures come from the third, so a mix would save a source that does not match what is shown.
    m_kaynak = k;
    m_ayarlar = m_aktar->ayarlar();
    m_okunan = ProfilOkunani(m_aktar->okuma());
    durumYaz(QString(), false);
    profiliGoster();
    Q_EMIT girdiDegisti();
    return true;
}

// Gathers the fields as trimmed text, not as numbers. The calculations parse this text and bolum()
// saves it, so a half-typed value survives saving as it was typed.
ProfilBataryaMetinleri TFrmProfil::bataryaMetinleri() const
{
    const auto metin = [](const QLineEdit *alan) { return ss(alan->text().trimmed()); };
    ProfilBataryaMetinleri m;
    m.kuruluGucKva = metin(ui.EditKuruluGuc);
    m.hedefCos = metin(ui.EditHedefCos);
    m.pay = metin(ui.EditPay);
    m.sabit = metin(ui.EditSabit);
    m.birim = metin(ui.EditBirim);
    // The combo's row is turned into the relay's step count through Roleler, which needs a
    // selected row. The scheme is written counting from one, so row 0 becomes "1"; bolumuYukle
    // undoes both.
    m.role = std::to_string(Roleler[std::size_t(ui.ComboRole->currentIndex())]);
    m.sema = std::to_string(ui.ComboSema->currentIndex() + 1);
    m.reaktorSabit = metin(ui.EditReaktorSabit);
    m.reaktorKademe = metin(ui.EditReaktorKademe);
    m.reaktorAdet = metin(ui.EditReaktorAdet);
    return m;
}

// Refreshes the whole view after m_okunan has changed. aylariGoster has to run before
// bataryayiHesapla, which draws from the m_ozetler it fills.
void TFrmProfil::profiliGoster()
{
    const Seri &seri = m_okunan.seri();
    // An empty series has no first interval, and boyut() - 1 would wrap around, so the labels get
    // a dash instead.
    if (seri.boyut() == 0) {
        for (QLabel *l : {ui.LblAralik, ui.LblBaslangic, ui.LblBitis, ui.LblAralikSayisi,
                          ui.LblBosluklar, ui.LblEnYuksek})
            l->setText(QStringLiteral("-"));
    } else {
        ui.LblAralik->setText(QStringLiteral("%1 dakika").arg(seri.aralikDk));
        ui.LblBaslangic->setText(ZamanGoster(seri.baslangic.front()));
        ui.LblBitis->setText(ZamanGoster(seri.bitis(seri.boyut() - 1)));
        ui.LblAralikSayisi->setText(QString::number(seri.boyut()));
        const std::vector<Bosluk> &b = m_okunan.okuma->bosluklar;
        if (b.empty()) {
            ui.LblBosluklar->setText(QStringLiteral("yok"));
        } else {
            // With seven gaps the label has a line with the count, five ranges and an ellipsis.
            QStringList satirlar{QStringLiteral("%1 boşluk, %2 aralık eksik")
                                     .arg(b.size())
                                     .arg(EksikAralikSayisi(b))};
            // The first few; the rest are counted above.
            for (std::size_t i = 0; i < b.size() && i < 5; ++i)
                satirlar << QStringLiteral("%1 – %2 (%3 aralık)")
                                .arg(ZamanGoster(b[i].bas), ZamanGoster(b[i].son))
                                .arg(b[i].aralik);
            if (b.size() > 5)
                satirlar << QStringLiteral("…");
            ui.LblBosluklar->setText(satirlar.join(QLatin1Char('\n')));
        }
        ui.LblEnYuksek->setText(Yuvarlak(EnYuksekKw(seri), 2) + QStringLiteral(" kW"));
    }
    aylariGoster();
    grafikleriCiz();
    bataryayiHesapla();
}

// Reads the values again and rebuilds the month table, the warnings and the reading's text.
// Without a profile it empties the table and leaves m_ozetler as it was; bolumuYukle clears that
// itself.
void TFrmProfil::aylariGoster()
{
    m_degerler = ProfilDegerleriniOku(bataryaMetinleri(), ss(ui.EditReaktifFiyat->text()));
    if (!m_okunan.tamam()) {
        ui.TableAylar->setRowCount(0);
        return;
    }
    m_ozetler = ProfilAylari(m_okunan, m_degerler);
    AylariDoldur(ui.TableAylar, m_ozetler);
    // The warnings depend on the installed power: shown again whenever it changes.
    m_uyarilar = ProfilUyarilari(*m_okunan.okuma, m_degerler);
    QString okuma = OkumaOzeti(*m_okunan.okuma);
    for (const std::string &u : m_uyarilar)
        okuma += QStringLiteral("\nUyarı: ") + qs(u);
    ui.LblOkuma->setText(okuma);
}

// These three charts depend on the series alone, so they are redrawn for a new profile and not
// while the user types.
void TFrmProfil::grafikleriCiz()
{
    if (!m_okunan.tamam())
        return;
    grafikKoy(ui.GrafikGuc, GucGrafigi(m_okunan.seri()));
    // Computed once and used by both the hour and the day chart.
    const ReaktifOrtalamalari o = ReaktifOrtalamalariniHesapla(m_okunan.seri());
    grafikKoy(ui.GrafikSaat, SaatGrafigi(o));
    grafikKoy(ui.GrafikGun, GunGrafigi(o));
}

// Returning true swallows the double click, so the view does not handle it as well. Other events
// go on to QDialog.
bool TFrmProfil::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::MouseButtonDblClick)
        for (QChartView *g : {ui.GrafikGuc, ui.GrafikBatarya})
            if (nesne == g->viewport() && g->chart()) {
                g->chart()->zoomReset();
                return true;
            }
    return QDialog::eventFilter(nesne, olay);
}

void TFrmProfil::BtnSifirlaClick()
{
    for (QChartView *g : {ui.GrafikGuc, ui.GrafikBatarya})
        if (g->chart())
            g->chart()->zoomReset();
}

// Takes the last run's bank for this relay into the fields and recalculates. Returns false and
// changes nothing when there is no main window, no complete run or no bank for the relay. It does
// not emit girdiDegisti; the callers do so where the user asked for the change, and showEvent does
// not.
bool TFrmProfil::anaPenceredenAl(int roleIndex)
{
    if (!m_ana || !m_ana->hesapTamam())
        return false;
    const std::optional<Batarya> b = AnaHesabinBataryasi(m_ana->hesapSonucu(), roleIndex);
    if (!b)
        return false;
    ProfilBataryaMetinleri m;
    BataryaMetinleriniYaz(*b, m);
    // Without this mark the relay's handler would call this method again from within, and the
    // scheme's handler would clear m_anaPencereden and calculate with half the bank filled in.
    m_yaziyor = true;
    ui.ComboRole->setCurrentIndex(b->roleIndex);
    ui.ComboSema->setCurrentIndex(b->sema);
    ui.EditBirim->setText(qs(m.birim));
    ui.EditSabit->setText(qs(m.sabit));
    m_yaziyor = false;
    m_anaPencereden = true;
    bataryayiHesapla();
    return true;
}

void TFrmProfil::BtnAnaPencereClick()
{
    if (anaPenceredenAl(ui.ComboRole->currentIndex()))
        Q_EMIT girdiDegisti();
    else
        ui.LblBataryaDurum->setText(
            QStringLiteral("Ana pencerede bu röle için tam bir hesap sonucu yok."));
}

// Calculates before the signal, so that a receiver asking for bolum() or pdfVerisi() finds the new
// state.
void TFrmProfil::bataryaDegisti()
{
    bataryayiHesapla();
    Q_EMIT girdiDegisti();
}

// Rebuilds what hangs on the bank: the trial, its chart and table, the sources, the money, the
// verdict and the proposals. The trial runs here directly, while the search for the smallest banks
// is handed to m_arama and answers later through oneriyiGoster. Earlier proposals are set aside
// first and put back at the end if their search settings still hold.
void TFrmProfil::bataryayiHesapla()
{
    m_deneme.reset();
    // The proposals stay when only the bank on trial changed.
    std::optional<AramaSonucu> oncekiOneri = std::move(m_oneri);
    // A moved-from optional still counts as holding a value. It is emptied because paraGoster
    // further down calls oneriTablosu, which would otherwise list what is left of it.
    m_oneri.reset();
    // An answer still being worked out is given up: m_oneri is empty while a search runs, so there
    // is nothing to reuse below and the search starts anew.
    m_arama->durdur();
    ui.ProgressArama->setVisible(false);
    m_degerler = ProfilDegerleriniOku(bataryaMetinleri(), ss(ui.EditReaktifFiyat->text()));
    // Nothing can be tried without a profile. paraGoster is still called, so that an unreadable
    // price is reported and the verdict is reset.
    if (!m_okunan.tamam()) {
        grafikKoy(ui.GrafikOran, new QChart);
        kaynagiGoster();
        paraGoster();
        return;
    }

    // Collects the messages first; the summary of a successful trial is added after them.
    QStringList satirlar;
    for (const std::string &h : m_degerler.hatalar)
        satirlar << qs(h);
    if (!m_degerler.kuruluGucHatasi.empty())
        satirlar << qs(m_degerler.kuruluGucHatasi);
    if (m_degerler.degerlerTamam() && !m_degerler.bataryaHatasi.empty())
        satirlar << qs(m_degerler.bataryaHatasi);
    // A reactor typed but refused tries nothing: the bank's months alone
    // would read as if the reactor were in them.
    if (!m_degerler.reaktorHatasi.empty())
        satirlar << QStringLiteral("Reaktör: ") + qs(m_degerler.reaktorHatasi);
    else if (m_degerler.reaktor)
        m_deneme = ReaktoruDene(m_okunan, m_degerler, true);
    else
        m_deneme = BataryayiDene(m_okunan, m_degerler, true);
    if (m_deneme) {
        grafikKoy(ui.GrafikBatarya,
                  BataryaGrafigi(m_okunan.seri(), m_deneme->araliklar, m_deneme->batarya,
                                 m_degerler.hedefCos, m_deneme->reaktor));
        satirlar << QStringLiteral("%1. Kademe değişimi: %2; bütün kademeler açık: %3 aralık; "
                                   "sabit kondansatör tek başına kapasitif: %4 aralık.")
                        .arg(qs(BataryaMetni(m_deneme->batarya)))
                        .arg(m_deneme->sonuc.anahtarlamaSayisi)
                        .arg(m_deneme->sonuc.tamBataryaAraligi)
                        .arg(m_deneme->sonuc.sabitKapasitifAraligi);
        // Extends the summary line just added, so it has to follow that step directly.
        if (!m_deneme->reaktor.bos())
            satirlar.back() += QStringLiteral(" Reaktör: %1; reaktör kademesi açık: %2 aralık.")
                                   .arg(qs(ReaktorMetni(m_deneme->reaktor)))
                                   .arg(m_deneme->sonuc.reaktorAraligi);
        ui.LblBataryaDurum->setPalette(QPalette());
    } else {
        ui.TableBatarya->setRowCount(0);
        grafikKoy(ui.GrafikBatarya, new QChart);
        HataRengiVer(ui.LblBataryaDurum);
    }
    ui.LblBataryaDurum->setText(satirlar.join(QLatin1Char('\n')));
    // Drawn even when no trial exists; the null pointer then stands for the missing months after
    // compensation.
    grafikKoy(ui.GrafikOran,
              OranGrafigi(m_ozetler, m_deneme ? &m_deneme->sonuc.aylar : nullptr, m_degerler.pay));

    // Both read m_deneme, so they come after the trial is settled.
    kaynagiGoster();
    paraGoster();

    // A reactor proposal stays only while the bank and limits it was sought
    // beside stay.
    if (m_reaktorAramaAyarlari) {
        // Uses the proposal set aside above, because m_oneri has been emptied by now and the
        // reactor may have been sought beside the bank found by the search.
        const std::optional<ReaktorAramaAyarlari> r = ReaktorAramaAyarlariniKur(
            m_degerler, oncekiOneri ? &*oncekiOneri : nullptr);
        // Having no settings any more counts as a change too. The series are compared by address
        // and not by their figures.
        if (!r || std::tie(r->batarya, r->hedefCos, r->pay, r->kuruluGucKva) !=
                      std::tie(m_reaktorAramaAyarlari->batarya, m_reaktorAramaAyarlari->hedefCos,
                               m_reaktorAramaAyarlari->pay, m_reaktorAramaAyarlari->kuruluGucKva) ||
            m_aramaSerisi != m_okunan.ortakSeri()) {
            reaktorAramasiniBitir();
            m_reaktorAramaAyarlari.reset();
            ui.LblReaktorOneri->clear();
            ui.LblReaktorOneri->setToolTip(QString());
        }
    }

    // The search needs the limits, hence the installed power.
    ui.TableOneri->setRowCount(0);
    const std::optional<AramaAyarlari> a = AramaAyarlariniKur(m_degerler);
    // Without settings the earlier proposals are dropped: they go out of scope with this method
    // and m_oneri stays empty.
    if (!a) {
        ui.LblOneriBaslik->setText(QStringLiteral("En küçük uygun batarya: ") + qs(AramaYokMetni));
        return;
    }
    ui.LblOneriBaslik->setText(QStringLiteral("En küçük uygun batarya (%1)").arg(PayMetni(a->pay)));
    const std::shared_ptr<const Seri> seri = m_okunan.ortakSeri();
    // Proposals are reused if they were not cancelled, and the four settings and the series are
    // the same. The step size on trial is not among the four: retyping it from 10 to 12.5 brings
    // the table back at once, while a new margin starts a new search.
    if (oncekiOneri && !oncekiOneri->iptal && m_aramaAyarlari &&
        std::tie(m_aramaAyarlari->sabitKvar, m_aramaAyarlari->hedefCos, m_aramaAyarlari->pay,
                 m_aramaAyarlari->kuruluGucKva) ==
            std::tie(a->sabitKvar, a->hedefCos, a->pay, a->kuruluGucKva) &&
        m_aramaSerisi == seri) {
        m_oneri = std::move(oncekiOneri);
        // Needed again, since paraGoster drew the table while m_oneri was still empty.
        oneriTablosu();
        return;
    }
    m_aramaAyarlari = a;
    // Replaced only after the reactor check above, which compares against the series of the
    // earlier search.
    m_aramaSerisi = seri;
    ui.ProgressArama->setValue(0);
    ui.ProgressArama->setVisible(true);
    m_arama->baslat(seri, m_okunan.aylar, *a);
}

// Shows where the reactive energy comes from, month by month. It takes the trial if there is one,
// otherwise the plant with its fixed capacitor alone, and fills the month list from it. With
// neither, the list and the charts are emptied.
void TFrmProfil::kaynagiGoster()
{
    // Declared outside the branch because `d` may point into it until the month list is filled.
    std::optional<BataryaDenemesi> sabit;
    if (!m_deneme)
        sabit = SabitKondansatoruDene(m_okunan, m_degerler);
    const BataryaDenemesi *d = m_deneme ? &*m_deneme : sabit ? &*sabit : nullptr;
    // Read before the list is cleared, as clearing loses both.
    const int onceki = ui.ComboKaynakAy->currentIndex();
    const int oncekiSayi = ui.ComboKaynakAy->count();
    // A copy, because the fixed capacitor's trial ends with this method while the month list goes
    // on reading these months when the user picks another.
    m_kaynakAylari = d ? d->sonuc.aylar : std::vector<BataryaAyi>{};
    if (!d)
        ui.LblKaynak->clear();
    else if (!d->reaktor.bos())
        ui.LblKaynak->setText(QStringLiteral("Batarya ve reaktörle, kompanzasyondan sonra."));
    else if (!d->batarya.kademesiz)
        ui.LblKaynak->setText(QStringLiteral("Bataryayla, kompanzasyondan sonra."));
    else
        ui.LblKaynak->setText(QStringLiteral("Bataryasız: tesis sabit kondansatörüyle (%1 kVAr).")
                                  .arg(qs(formatNumber(d->batarya.sabitKvar))));
    {
        // Clearing and filling the list would emit an index change and redraw the charts along the
        // way. With the signals held back they are drawn once, at the end.
        const QSignalBlocker engel(ui.ComboKaynakAy);
        ui.ComboKaynakAy->clear();
        for (const BataryaAyi &ay : m_kaynakAylari)
            ui.ComboKaynakAy->addItem(qs(AyAdiMetni(ay.ay.metin())));
        // The month chosen stays while the months do; else the one with the
        // most capacitive energy, the one worth a look.
        int secilen = onceki;
        // The number of months stands for the months being the same. For a new count the search
        // starts at the first month and moves on only for a larger value: capacitive energies of
        // 40, 95 and 95 choose the second month.
        if (oncekiSayi != ui.ComboKaynakAy->count() || secilen < 0) {
            secilen = 0;
            for (std::size_t i = 1; i < m_kaynakAylari.size(); ++i)
                if (m_kaynakAylari[i].sonra.kapasitif >
                    m_kaynakAylari[static_cast<std::size_t>(secilen)].sonra.kapasitif)
                    secilen = static_cast<int>(i);
        }
        // An index of -1 means no month, which kaynakGrafiginiCiz answers with blank charts.
        ui.ComboKaynakAy->setCurrentIndex(m_kaynakAylari.empty() ? -1 : secilen);
    }
    kaynakGrafiginiCiz();
}

// Runs both when the user picks a month and at the end of kaynagiGoster, so an index that fits no
// month is expected and clears the view.
void TFrmProfil::kaynakGrafiginiCiz()
{
    const int i = ui.ComboKaynakAy->currentIndex();
    if (i < 0 || static_cast<std::size_t>(i) >= m_kaynakAylari.size()) {
        grafikKoy(ui.GrafikKaynakSaat, new QChart);
        grafikKoy(ui.GrafikKaynakGun, new QChart);
        ui.LblKaynakPay->clear();
        return;
    }
    const BataryaAyi &ay = m_kaynakAylari[static_cast<std::size_t>(i)];
    grafikKoy(ui.GrafikKaynakSaat, KaynakSaatGrafigi(ay.kaynak));
    grafikKoy(ui.GrafikKaynakGun, KaynakGunGrafigi(ay.kaynak));
    ui.LblKaynakPay->setText(SabitPayMetni(ay.kaynak, ay.sonra.kapasitif));
}

// Brings the bar and the button back to rest after a stop, a finished search or a loaded section.
// The kept settings and the message differ between those cases and are left to the caller.
void TFrmProfil::reaktorAramasiniBitir()
{
    m_reaktorArama->durdur();
    ui.ProgressReaktor->setVisible(false);
    ui.BtnReaktorOner->setText(QStringLiteral("Reaktör Öner"));
}

// One button both starts and stops the search. Starting needs a profile and a bank, either typed
// or found by the bank search; each thing missing has its own message.
void TFrmProfil::BtnReaktorOnerClick()
{
    if (m_reaktorArama->calisiyor()) {
        reaktorAramasiniBitir();
        // With the settings gone, bataryayiHesapla skips its check of the reactor proposal, so the
        // message set here stays while the user types.
        m_reaktorAramaAyarlari.reset();
        ui.LblReaktorOneri->setText(QStringLiteral("Reaktör araması durduruldu."));
        ui.LblReaktorOneri->setPalette(QPalette());
        return;
    }
    ui.LblReaktorOneri->setToolTip(QString());
    if (!m_okunan.tamam()) {
        ui.LblReaktorOneri->setText(QStringLiteral("Önce bir yük profili içe aktarın."));
        HataRengiVer(ui.LblReaktorOneri);
        return;
    }
    m_degerler = ProfilDegerleriniOku(bataryaMetinleri(), ss(ui.EditReaktifFiyat->text()));
    // Without a bank typed the reactor stands beside the bank search's answer.
    if (!m_degerler.batarya && m_arama->calisiyor()) {
        ui.LblReaktorOneri->setText(
            QStringLiteral("Batarya araması sürüyor: bitince reaktör aranabilir."));
        ui.LblReaktorOneri->setPalette(QPalette());
        return;
    }
    // m_oneri is handed over so that its answer can supply the bank when none is typed.
    const std::optional<ReaktorAramaAyarlari> a =
        ReaktorAramaAyarlariniKur(m_degerler, m_oneri ? &*m_oneri : nullptr);
    if (!a) {
        m_reaktorAramaAyarlari.reset();
        ui.LblReaktorOneri->setText(qs(ReaktorAramaYokMetni));
        HataRengiVer(ui.LblReaktorOneri);
        return;
    }
    m_reaktorAramaAyarlari = a;
    // One field serves both searches, since both run on the profile now read.
    m_aramaSerisi = m_okunan.ortakSeri();
    ui.LblReaktorOneri->setText(QStringLiteral("Reaktör aranıyor (batarya: %1)…")
                                    .arg(qs(BataryaMetni(a->batarya))));
    ui.LblReaktorOneri->setPalette(QPalette());
    ui.ProgressReaktor->setValue(0);
    ui.ProgressReaktor->setVisible(true);
    ui.BtnReaktorOner->setText(QStringLiteral("Aramayı Durdur"));
    m_reaktorArama->baslat(m_aramaSerisi, m_okunan.aylar, *a);
}

// Takes the finished search's answer. m_reaktorAramaAyarlari is kept, because bataryayiHesapla
// compares against it to drop this proposal once the bank or the limits change.
void TFrmProfil::reaktorOnerisiniGoster(const ReaktorAramaSonucu &sonuc)
{
    reaktorAramasiniBitir();
    const QString metin = ReaktorOnerisiSatirlari(sonuc).join(QLatin1Char('\n'));
    ui.LblReaktorOneri->setText(metin);
    // The reasons may run past the label's lines: whole in the tip.
    ui.LblReaktorOneri->setToolTip(metin);
    if (sonuc.hata.empty())
        ui.LblReaktorOneri->setPalette(QPalette());
    else
        HataRengiVer(ui.LblReaktorOneri);
}

// Takes the bank search's answer. On an error the heading carries the reason and oneriTablosu
// leaves the table empty. oneriHazir is emitted last, when the proposals can already be read.
void TFrmProfil::oneriyiGoster(const AramaSonucu &sonuc)
{
    ui.ProgressArama->setVisible(false);
    m_oneri = sonuc;
    if (!sonuc.hata.empty())
        ui.LblOneriBaslik->setText(QStringLiteral("En küçük uygun batarya: ") + qs(sonuc.hata));
    oneriTablosu();
    Q_EMIT oneriHazir();
}

// Works out the trial's money and refreshes all that shows it: the bank's months, the price lines,
// the verdict and the proposals. It needs m_deneme and m_ozetler to be up to date. Money exists
// only with both a unit price and a trial; otherwise `para` stays empty and is passed on as a null
// pointer.
void TFrmProfil::paraGoster()
{
    // Read again because typing a price comes straight here without passing through
    // bataryayiHesapla.
    m_degerler = ProfilDegerleriniOku(bataryaMetinleri(), ss(ui.EditReaktifFiyat->text()));
    QStringList satirlar;
    std::optional<ProfilParasi> para;
    if (m_degerler.reaktifBirimFiyat && m_deneme) {
        QString listeHatasi;
        // Loaded at each call, so a price list changed in the meantime counts at once. If reading
        // it fails, the reason is added below the money lines.
        const FiyatListesi liste = FiyatListesiniYukle(&listeHatasi);
        para = DenemeParasi(*m_deneme, m_degerler, &liste);
        satirlar = ParaSatirlari(*para);
        if (!listeHatasi.isEmpty())
            satirlar << QStringLiteral("Fiyat listesi okunamadı: ") + listeHatasi;
    }
    // The table is filled here and not in bataryayiHesapla because its contents also depend on the
    // money.
    if (m_deneme)
        BataryaAylariniDoldur(ui.TableBatarya, m_deneme->sonuc.aylar, para ? &*para : nullptr,
                              m_degerler.pay);
    if (!m_degerler.birimFiyatHatasi.empty()) {
        ui.LblPara->setText(qs(m_degerler.birimFiyatHatasi));
        HataRengiVer(ui.LblPara);
    } else {
        ui.LblPara->setText(satirlar.join(QLatin1Char('\n')));
        ui.LblPara->setPalette(QPalette());
    }
    // The verdict last: it sums up the months, the bank and its money.
    const ProfilHukmu hukum =
        m_okunan.tamam()
            ? ProfilHukmunuVer(m_ozetler, m_degerler.kuruluGucKva,
                               m_deneme ? &m_deneme->sonuc.aylar : nullptr, para ? &*para : nullptr)
            : ProfilHukmu{};
    ui.LblHukum->setText(qs(hukum.metin));
    QPalette renk;
    // `tutuyor` has three states: held, not held, and unset when there is no verdict. Unset keeps
    // the default text colour.
    if (hukum.tutuyor)
        renk.setColor(QPalette::WindowText, *hukum.tutuyor ? SinirIcindeRengi : SinirAsildiRengi);
    ui.LblHukum->setPalette(renk);
    oneriTablosu();
}

void TFrmProfil::fiyatlarDegisti()
{
    // The money reads the kept list afresh; nothing else depends on prices.
    paraGoster();
}

// Copies the proposal in this row into the bank's fields and tries it. oneriTablosu adds one row
// per entry of m_oneri->roleler, so the row is the index. A row without a suitable bank does
// nothing.
void TFrmProfil::oneriyiUygula(int satir)
{
    if (!m_oneri || satir < 0 || std::size_t(satir) >= m_oneri->roleler.size() ||
        !m_oneri->roleler[std::size_t(satir)].batarya)
        return;
    const Batarya b = *m_oneri->roleler[std::size_t(satir)].batarya;
    // Keeps the two combo boxes from starting a calculation each with the bank half filled in;
    // bataryaDegisti does it once at the end.
    m_yaziyor = true;
    ui.ComboRole->setCurrentIndex(b.roleIndex);
    ui.ComboSema->setCurrentIndex(b.sema);
    ui.EditBirim->setText(qs(formatNumber(b.birimKvar)));
    ui.EditSabit->setText(qs(formatNumber(b.sabitKvar)));
    m_yaziyor = false;
    // The bank now counts as typed, so the next showing of the dialog does not replace it with the
    // main window's.
    m_anaPencereden = false;
    ui.Sekmeler->setCurrentWidget(ui.TabBatarya);
    bataryaDegisti();
}

// Lists the smallest bank for each relay, with cost and payback when a unit price is given. A
// missing, cancelled or failed search empties the table. It uses m_degerler as it stands, so the
// caller must have read the fields before.
void TFrmProfil::oneriTablosu()
{
    if (!m_oneri || m_oneri->iptal || !m_oneri->hata.empty()) {
        ui.TableOneri->setRowCount(0);
        return;
    }
    // Each smallest bank priced too: a cheap coarse bank beside a dear fine one.
    const bool fiyat = m_degerler.reaktifBirimFiyat.has_value();
    FiyatListesi liste;
    // The price list is read only when a unit price is given; without one the loop below never
    // uses it.
    if (fiyat)
        liste = FiyatListesiniYukle();
    QStringList basliklar{QStringLiteral("Röle"), QStringLiteral("En küçük uygun batarya")};
    if (fiyat)
        basliklar << QStringLiteral("Maliyet") << QStringLiteral("Geri ödeme (ay)");
    std::vector<std::vector<AyHucresi>> satirlar;
    // Runs beside `satirlar`, one entry per row, with an empty text where no tip is needed.
    std::vector<QString> nedenler;
    for (const RoleOnerisi &r : m_oneri->roleler) {
        satirlar.push_back(
            {{QStringLiteral("%1 kademe").arg(Roleler[std::size_t(r.roleIndex)]), std::nullopt},
             {OneriMetni(r, m_degerler.pay),
              r.batarya ? std::nullopt : std::optional<QColor>(SinirAsildiRengi)}});
        // Added before either `continue`, so that the index still matches the row.
        nedenler.emplace_back();
        if (!fiyat)
            continue;
        const std::optional<ProfilParasi> para = OneriParasi(r, m_degerler, &liste);
        if (!para) {
            // Two blank cells keep the row as long as the four headings.
            satirlar.back().push_back({QString(), std::nullopt});
            satirlar.back().push_back({QString(), std::nullopt});
            continue;
        }
        satirlar.back().push_back(
            {para->maliyet ? MaliyetMetni(*para->maliyet) : QString(), std::nullopt});
        // A payback that does not exist shows a dash, and its reason goes into the cell's tip.
        satirlar.back().push_back(
            {para->geriOdemeAy ? qs(OndalikMetni(*para->geriOdemeAy, 1)) : QStringLiteral("—"),
             std::nullopt});
        if (!para->geriOdemeAy)
            nedenler.back() = qs(para->geriOdemeYok);
    }
    TabloyuDoldur(ui.TableOneri, basliklar, satirlar);
    // Column 3 is the payback, after relay, bank and cost. It exists only with a unit price, and a
    // reason is filled in only then, so the cell is there whenever it is asked for.
    for (std::size_t r = 0; r < nedenler.size(); ++r)
        if (!nedenler[r].isEmpty())
            ui.TableOneri->item(int(r), 3)->setToolTip(nedenler[r]);
}

// Hands the PDF the state the window now holds, without calculating the profile or the trial
// again. Gives none without a profile. Parts not at hand, such as a trial that was refused or a
// search still running, are left empty.
std::optional<ProfilPdfVerisi> TFrmProfil::pdfVerisi() const
{
    if (!m_okunan.tamam())
        return std::nullopt;
    ProfilPdfVerisi v;
    v.kaynak = qs(KaynakAdlari(m_kaynak));
    v.seri = m_okunan.ortakSeri();
    v.bosluklar = m_okunan.okuma->bosluklar;
    v.aylar = m_ozetler;
    v.enYuksekKw = EnYuksekKw(m_okunan.seri());
    v.kuruluGucKva = m_degerler.kuruluGucKva;
    v.uyarilar = m_uyarilar;
    v.hedefCos = m_degerler.hedefCos;
    v.pay = m_degerler.pay;
    // Bank, result and intervals are set together or not at all, since they belong to one trial.
    if (m_deneme) {
        v.batarya = m_deneme->batarya;
        v.bataryaSonucu = m_deneme->sonuc;
        v.araliklar = m_deneme->araliklar;
        if (!m_deneme->reaktor.bos())
            v.reaktor = m_deneme->reaktor;
    }
    v.oneri = m_oneri;
    v.reaktifBirimFiyat = m_degerler.reaktifBirimFiyat;
    if (v.reaktifBirimFiyat)
        v.fiyatlar = FiyatListesiniYukle();
    return v;
}

// Empty when no path source is set or the plant has no file yet.
QString TFrmProfil::tesisKlasoru() const
{
    const QString yol = m_tesisYolu ? m_tesisYolu() : QString();
    return yol.isEmpty() ? QString() : QFileInfo(yol).absolutePath();
}

// Writes the dialog's state as the plant file's section; bolumuYukle reads it back. The bank and
// limit fields are saved as typed, whether or not they can be parsed.
nlohmann::ordered_json TFrmProfil::bolum() const
{
    ProfilBolumu b;
    // A source beside the plant file travels with it: kept by its name only.
    // The source taken (imported or loaded), not what the fields hold now.
    b.kaynak = KaynagiKisalt(m_kaynak, ss(tesisKlasoru()));
    b.ayarlar = m_ayarlar;
    const ProfilBataryaMetinleri m = bataryaMetinleri();
    b.batarya.kuruluGucKva = m.kuruluGucKva;
    b.batarya.hedefCos = m.hedefCos;
    b.batarya.pay = m.pay;
    // A bank taken from the main window's run is taken again at the next opening.
    if (!m_anaPencereden) {
        b.batarya.sabit = m.sabit;
        b.batarya.birim = m.birim;
        // Relay and scheme are saved only beside a step size. An empty step size is what
        // bolumuYukle takes as a bank that follows the main window.
        if (!b.batarya.birim.empty()) {
            b.batarya.role = m.role;
            b.batarya.sema = m.sema;
        }
    }
    b.batarya.reaktorSabit = m.reaktorSabit;
    b.batarya.reaktorKademe = m.reaktorKademe;
    b.batarya.reaktorAdet = m.reaktorAdet;
    b.reaktifBirimFiyat = ss(ui.EditReaktifFiyat->text().trimmed());
    return ProfilBolumuYaz(b);
}

// Replaces the dialog's whole state by a saved section; a null one gives the defaults. Returns
// false, with nothing changed, when the section cannot be read. A source file that is missing or
// unreadable still returns true and is reported in the status line. girdiDegisti is not emitted,
// so loading does not report an edit.
bool TFrmProfil::bolumuYukle(const nlohmann::ordered_json &bolum)
{
    ProfilBolumu b;
    if (!bolum.is_null()) {
        ProfilBolumuSonucu okunan = ProfilBolumunuOku(bolum);
        if (!okunan.bolum)
            return false;
        b = std::move(*okunan.bolum);
    }
    // Both searches are stopped before any field changes, as they belong to the plant shown until
    // now.
    m_arama->durdur();
    reaktorAramasiniBitir();
    m_reaktorAramaAyarlari.reset();
    ui.LblReaktorOneri->clear();
    const std::string klasor = ss(tesisKlasoru());
    // Turns a name kept relative to the plant file into a full path: "ocak.csv" beside a plant in
    // "/tesis" becomes "/tesis/ocak.csv", shown with the platform's separators.
    const auto yol = [&klasor](const std::string &metin) {
        return QDir::toNativeSeparators(qs(TesiseGoreAc(metin, klasor)));
    };
    // The combo boxes set below would otherwise calculate with the old profile and partly loaded
    // fields.
    m_yaziyor = true;
    (b.kaynak.ucDosya() && !b.kaynak.aktifDosya.empty() ? ui.RBtnUcDosya : ui.RBtnTekDosya)
        ->setChecked(true);
    ui.EditDosya->setText(yol(b.kaynak.dosya));
    ui.EditAktifDosya->setText(yol(b.kaynak.aktifDosya));
    ui.EditEnduktifDosya->setText(yol(b.kaynak.enduktifDosya));
    ui.EditKapasitifDosya->setText(yol(b.kaynak.kapasitifDosya));
    ui.EditKuruluGuc->setText(qs(b.batarya.kuruluGucKva));
    ui.EditHedefCos->setText(qs(b.batarya.hedefCos));
    ui.EditPay->setText(qs(b.batarya.pay));
    ui.EditSabit->setText(qs(b.batarya.sabit));
    ui.EditBirim->setText(qs(b.batarya.birim));
    ui.EditReaktifFiyat->setText(qs(b.reaktifBirimFiyat));
    ui.EditReaktorSabit->setText(qs(b.batarya.reaktorSabit));
    ui.EditReaktorKademe->setText(qs(b.batarya.reaktorKademe));
    ui.EditReaktorAdet->setText(qs(b.batarya.reaktorAdet));
    // The file holds the relay's step count, not its row. A negative index falls back to the first
    // relay.
    const int role = b.batarya.role.empty() ? 0 : roleIndeksi(std::atoi(b.batarya.role.c_str()));
    ui.ComboRole->setCurrentIndex(std::max(0, role));
    // Saved counting from one and brought into range before the row is taken: "3" gives row 2,
    // while "0" or a text that is no number gives row 0. A number too large gives the last scheme.
    const int sema = b.batarya.sema.empty() ? 1 : std::atoi(b.batarya.sema.c_str());
    ui.ComboSema->setCurrentIndex(std::clamp(sema, 1, SemaSayisi) - 1);
    m_yaziyor = false;
    kaynakKipi();
    m_anaPencereden = b.batarya.birim.empty();
    m_ayarlar = b.ayarlar;
    // Emptied first, so that a section without a source is also saved back without one.
    m_kaynak = {};

    // The old profile goes before bataryayiHesapla is called, which then takes its way without a
    // profile instead of trying the new bank on the old plant's load.
    m_okunan = ProfilOkunan{};
    m_ozetler.clear();
    m_uyarilar.clear();
    for (QLabel *l : {ui.LblAralik, ui.LblBaslangic, ui.LblBitis, ui.LblAralikSayisi,
                      ui.LblBosluklar, ui.LblEnYuksek})
        l->setText(QStringLiteral("-"));
    ui.LblOkuma->clear();
    ui.TableAylar->setRowCount(0);
    for (QChartView *g : {ui.GrafikGuc, ui.GrafikSaat, ui.GrafikGun})
        grafikKoy(g, new QChart);
    bataryayiHesapla();
    durumYaz(QString(), false);
    if (b.kaynak == ProfilKaynagi{})
        return true;

    // The source is read again; one that is gone is said here, once, and
    // the section stays to be saved back as it was.
    m_kaynak = kaynak();
    // Reads straight away with the saved settings, without opening the import dialog.
    ProfilOkunan okunan = ProfiliOku(m_kaynak, m_ayarlar, std::string());
    if (!okunan.tamam()) {
        if (!okunan.bulunamayanDosya.empty())
            durumYaz(QStringLiteral("Yük profili dosyası bulunamadı: \"%1\". Dosyayı yeniden seçip "
                                    "içe aktarın.")
                         .arg(QDir::toNativeSeparators(qs(okunan.bulunamayanDosya))),
                     true);
        else
            durumYaz(qs(okunan.mesaj()), true);
        return true;
    }
    // Only a complete reading replaces the empty profile, and profiliGoster then repeats the
    // calculation with it.
    m_okunan = std::move(okunan);
    profiliGoster();
    return true;
}
