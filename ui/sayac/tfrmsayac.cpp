/*
 * Runs the meter dialog: every change in a field leads to a full recalculation of all results. The
 * fields themselves are the only store of the input; girdi() collects their texts unparsed, and
 * the display, the saved section and the transfer to the main window each start from it. User
 * changes pass through degisti(), which refreshes the labels and then signals, while loading a
 * section goes through girdiYaz(), which refreshes without signalling. The main window is written
 * to only by the transfer button, and only when neither the calculation nor the transfer check
 * objects.
 */
#include "tfrmsayac.h"
#include "ui_tfrmsayac.h"

#include "ana_pencere_verisi.h"
#include "denetim.h"
#include "sayi_metni.h"
#include "uygulama.h"

#include <QSignalBlocker>
#include <QValidator>

#include <cmath>

using namespace dengevar;

namespace {

// Only what the main window's decimal fields let through (digits, comma).
// As a validator it filters pasted and dropped text the same way as typed
// keys, and leaves the clipboard shortcuts alone.
class OndalikSuzgeci : public QValidator
{
public:
    using QValidator::QValidator;

    // Rewrites the text in place, which QLineEdit then takes over, and moves the cursor back by
    // one for each character dropped before it. With "1a2" and the cursor at 3 the result is "12"
    // with the cursor at 2; a character dropped behind the cursor leaves it where it is.
    State validate(QString &metin, int &imlec) const override
    {
        QString suzulmus;
        int yeniImlec = imlec;
        for (qsizetype i = 0; i < metin.size(); ++i) {
            const QChar c = metin.at(i);
            // Backspace is excluded by hand: it may pass as a key, but it must not end up as a
            // character in the text.
            if (c != QLatin1Char('\b') && OndalikTusuGecer(c.unicode()))
                suzulmus += c;
            else if (i < imlec)
                --yeniImlec;
        }
        metin = suzulmus;
        imlec = yeniImlec;
        // Never refuses, so an empty or half-typed text stays in the field and is judged by the
        // calculation instead.
        return Acceptable;
    }
};

const QColor Yesil(0, 128, 0);
const QColor Kirmizi(200, 0, 0);

// A figure for the eye, rounded to a few decimals.
QString yuvarlak(long double deger, int ondalik)
{
    // Scales, rounds to a whole number and scales back: 3.14159 with 2 decimals becomes 314.159,
    // then 314, then 3.14. Halves go away from zero.
    const long double olcek = std::pow(10.0L, ondalik);
    return qs(formatNumber(std::round(deger * olcek) / olcek));
}

// A missing value gives a bare dash without the unit, so it can't be taken for a zero.
QString yuvarlak(const std::optional<long double> &deger, int ondalik, const QString &birim)
{
    return deger ? yuvarlak(*deger, ondalik) + birim : QStringLiteral("-");
}

// Starts from the label's own palette so that only the text colour changes and its other colours
// stay.
void renkVer(QLabel *etiket, const QColor &renk)
{
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, renk);
    etiket->setPalette(p);
}

} // namespace

// Defined here because the unique_ptr can delete Ui::TFrmSayac only where that type is complete,
// which the header leaves it short of.
TFrmSayac::~TFrmSayac() = default;

// ui refers into *m_form, so m_form has to be built first; the order of declaration in the class,
// not of this list, ensures it.
TFrmSayac::TFrmSayac(AnaPencereVerisi *anaPencere, QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TFrmSayac>()), ui(*m_form),
      anaPencere_(anaPencere)
{
    ui.setupUi(this);
    // Each validator gets its field as parent and is deleted with it. A numeric field added later
    // has to be listed here to be filtered.
    for (QLineEdit *alan :
         {ui.EditAktif, ui.EditEnduktif, ui.EditKapasitif, ui.EditAktifIlk, ui.EditAktifSon,
          ui.EditEnduktifIlk, ui.EditEnduktifSon, ui.EditKapasitifIlk, ui.EditKapasitifSon,
          ui.EditCarpan, ui.EditKuruluGucKva, ui.EditSaat, ui.EditHedefCos})
        alan->setValidator(new OndalikSuzgeci(alan));
    renkVer(ui.LblHata, Kirmizi);

    // clicked comes from the user only, not from setChecked(), so girdiYaz() can switch the mode
    // without setting off these slots.
    connect(ui.RBtnTuketim, &QRadioButton::clicked, this, &TFrmSayac::RBtnTuketimClick);
    connect(ui.RBtnEndeks, &QRadioButton::clicked, this, &TFrmSayac::RBtnEndeksClick);
    // textChanged, unlike clicked, also fires when the program sets a text; that is why girdiYaz()
    // has to block it.
    connect(ui.EditAktif, &QLineEdit::textChanged, this, &TFrmSayac::EditAktifChange);
    connect(ui.EditEnduktif, &QLineEdit::textChanged, this, &TFrmSayac::EditEnduktifChange);
    connect(ui.EditKapasitif, &QLineEdit::textChanged, this, &TFrmSayac::EditKapasitifChange);
    connect(ui.EditAktifIlk, &QLineEdit::textChanged, this, &TFrmSayac::EditAktifIlkChange);
    connect(ui.EditAktifSon, &QLineEdit::textChanged, this, &TFrmSayac::EditAktifSonChange);
    connect(ui.EditEnduktifIlk, &QLineEdit::textChanged, this, &TFrmSayac::EditEnduktifIlkChange);
    connect(ui.EditEnduktifSon, &QLineEdit::textChanged, this, &TFrmSayac::EditEnduktifSonChange);
    connect(ui.EditKapasitifIlk, &QLineEdit::textChanged, this, &TFrmSayac::EditKapasitifIlkChange);
    connect(ui.EditKapasitifSon, &QLineEdit::textChanged, this, &TFrmSayac::EditKapasitifSonChange);
    connect(ui.EditCarpan, &QLineEdit::textChanged, this, &TFrmSayac::EditCarpanChange);
    connect(ui.EditKuruluGucKva, &QLineEdit::textChanged, this, &TFrmSayac::EditKuruluGucKvaChange);
    connect(ui.EditSaat, &QLineEdit::textChanged, this, &TFrmSayac::EditSaatChange);
    connect(ui.EditHedefCos, &QLineEdit::textChanged, this, &TFrmSayac::EditHedefCosChange);
    connect(ui.BtnAktar, &QPushButton::clicked, this, &TFrmSayac::BtnAktarClick);
    connect(ui.BtnKapat, &QPushButton::clicked, this, &TFrmSayac::BtnKapatClick);

    // Brings labels and transfer button into line with the initial fields, without emitting
    // girdiDegisti.
    SonuclariYaz();
}

// Takes the fields of both reading modes whatever mode is chosen, so the texts on the hidden page
// are passed on as well.
SayacGirdisi TFrmSayac::girdi() const
{
    SayacGirdisi g;
    g.Giris = ui.RBtnEndeks->isChecked() ? SayacGirisi::Endeks : SayacGirisi::Tuketim;
    g.Aktif = ss(ui.EditAktif->text());
    g.Enduktif = ss(ui.EditEnduktif->text());
    g.Kapasitif = ss(ui.EditKapasitif->text());
    g.AktifEndeks = {ss(ui.EditAktifIlk->text()), ss(ui.EditAktifSon->text())};
    g.EnduktifEndeks = {ss(ui.EditEnduktifIlk->text()), ss(ui.EditEnduktifSon->text())};
    g.KapasitifEndeks = {ss(ui.EditKapasitifIlk->text()), ss(ui.EditKapasitifSon->text())};
    g.Carpan = ss(ui.EditCarpan->text());
    g.KuruluGucKva = ss(ui.EditKuruluGucKva->text());
    g.Saat = ss(ui.EditSaat->text());
    g.HedefCos = ss(ui.EditHedefCos->text());
    return g;
}

nlohmann::ordered_json TFrmSayac::bolum() const
{
    return SayacBolumu(girdi());
}

// The section is read completely into g before any field is touched; that is what lets a refusal
// leave the dialog as it was. For null, g keeps its default values and resets the fields.
bool TFrmSayac::bolumuYukle(const nlohmann::ordered_json &bolum)
{
    SayacGirdisi g;
    if (!bolum.is_null()) {
        SayacBolumuSonucu okunan = SayacBolumunuOku(bolum);
        if (!okunan.girdi)
            return false;
        g = std::move(*okunan.girdi);
    }
    girdiYaz(g);
    return true;
}

void TFrmSayac::girdiYaz(const SayacGirdisi &g)
{
    const bool endeks = g.Giris == SayacGirisi::Endeks;
    (endeks ? ui.RBtnEndeks : ui.RBtnTuketim)->setChecked(true);
    // setChecked() emits no clicked, so the page that belongs to the mode has to be brought
    // forward here.
    ui.StkOkuma->setCurrentWidget(endeks ? ui.PnlEndeks : ui.PnlTuketim);
    // Pairs each field with a pointer into g, valid because g outlives the loop. The list must
    // match the one in girdi(), otherwise a field would be saved but not restored.
    const std::pair<QLineEdit *, const std::string *> alanlar[] = {
        {ui.EditAktif, &g.Aktif},
        {ui.EditEnduktif, &g.Enduktif},
        {ui.EditKapasitif, &g.Kapasitif},
        {ui.EditAktifIlk, &g.AktifEndeks.Ilk},
        {ui.EditAktifSon, &g.AktifEndeks.Son},
        {ui.EditEnduktifIlk, &g.EnduktifEndeks.Ilk},
        {ui.EditEnduktifSon, &g.EnduktifEndeks.Son},
        {ui.EditKapasitifIlk, &g.KapasitifEndeks.Ilk},
        {ui.EditKapasitifSon, &g.KapasitifEndeks.Son},
        {ui.EditCarpan, &g.Carpan},
        {ui.EditKuruluGucKva, &g.KuruluGucKva},
        {ui.EditSaat, &g.Saat},
        {ui.EditHedefCos, &g.HedefCos},
    };
    // The results are written once, after all fields hold the new texts.
    for (const auto &[alan, metin] : alanlar) {
        // Without the block each setText() would run degisti(), calculating from a mix of old and
        // new texts and reporting a user change that never happened.
        const QSignalBlocker engel(alan);
        alan->setText(qs(*metin));
    }
    SonuclariYaz();
}

// The labels are refreshed before the signal, so a directly connected receiver already finds the
// dialog up to date.
void TFrmSayac::degisti()
{
    SonuclariYaz();
    Q_EMIT girdiDegisti();
}

// asildi must hold a value whenever sinir does, since it is read without a check. A limit of 20
// that is exceeded gives "Sınır %20: AŞILDI" in red.
void TFrmSayac::sinirYaz(QLabel *etiket, const std::optional<long double> &sinir,
                         const std::optional<bool> &asildi)
{
    if (!sinir) {
        etiket->setText(QStringLiteral("-"));
        // Drops the green or red left from an earlier result, which would otherwise colour the
        // dash.
        etiket->setPalette(QPalette());
        return;
    }
    etiket->setText(QStringLiteral("Sınır %") + qs(formatNumber(*sinir)) +
                    (*asildi ? QStringLiteral(": AŞILDI") : QStringLiteral(": aşılmadı")));
    renkVer(etiket, *asildi ? Kirmizi : Yesil);
}

// Calculates afresh from the fields and sets every result label on both paths, so no figure from
// earlier input remains on show.
void TFrmSayac::SonuclariYaz()
{
    const SayacHesabi hesap = SayacDegerleriniHesapla(girdi());
    ui.BtnAktar->setEnabled(hesap.sonuc.has_value());
    // Written before the branch, so a successful calculation also replaces the message of the last
    // failure.
    ui.LblHata->setText(qs(hesap.hata));
    // A result label added below needs its dash here too, or it would keep its old figure when the
    // input turns invalid.
    if (!hesap.sonuc) {
        for (QLabel *l : {ui.LblAktif, ui.LblEnduktif, ui.LblKapasitif, ui.LblEnduktifOran,
                          ui.LblKapasitifOran, ui.LblFaturaEnduktif, ui.LblFaturaKapasitif,
                          ui.LblCos1, ui.LblSinirCos, ui.LblOrtalamaGuc, ui.LblGerekliGuc})
            l->setText(QStringLiteral("-"));
        sinirYaz(ui.LblEnduktifSinir, std::nullopt, std::nullopt);
        sinirYaz(ui.LblKapasitifSinir, std::nullopt, std::nullopt);
        ui.LblNotlar->clear();
        return;
    }
    const SayacSonucu &s = *hesap.sonuc;
    ui.LblAktif->setText(qs(formatNumber(s.Aktif)) + QStringLiteral(" kWh"));
    ui.LblEnduktif->setText(qs(formatNumber(s.Enduktif)) + QStringLiteral(" kVArh"));
    ui.LblKapasitif->setText(qs(formatNumber(s.Kapasitif)) + QStringLiteral(" kVArh"));
    // Ratios come from a division and are cut to 4 decimals for display; the energies above are
    // shown unrounded.
    ui.LblEnduktifOran->setText(QStringLiteral("%") + yuvarlak(s.EnduktifOran, 4));
    ui.LblKapasitifOran->setText(QStringLiteral("%") + yuvarlak(s.KapasitifOran, 4));
    sinirYaz(ui.LblEnduktifSinir, s.EnduktifSinir, s.EnduktifAsildi);
    sinirYaz(ui.LblKapasitifSinir, s.KapasitifSinir, s.KapasitifAsildi);
    // Tests whether a value is present, not whether it is zero: a billed quantity of zero is still
    // shown in kVArh, and only a missing one reads "Tarife dışı".
    ui.LblFaturaEnduktif->setText(s.FaturalananEnduktif ? qs(formatNumber(*s.FaturalananEnduktif)) +
                                                              QStringLiteral(" kVArh")
                                                        : QStringLiteral("Tarife dışı"));
    ui.LblFaturaKapasitif->setText(s.FaturalananKapasitif
                                       ? qs(formatNumber(*s.FaturalananKapasitif)) +
                                             QStringLiteral(" kVArh")
                                       : QStringLiteral("Tarife dışı"));
    ui.LblCos1->setText(qs(dortOndalik(s.Cos1)));
    ui.LblSinirCos->setText(yuvarlak(s.EnduktifSinirCos, 5, QString()));
    ui.LblOrtalamaGuc->setText(yuvarlak(s.OrtalamaGuc, 2, QStringLiteral(" kW")));
    ui.LblGerekliGuc->setText(yuvarlak(s.GerekliGuc, 2, QStringLiteral(" kVAr")));
    QStringList notlar;
    for (const std::string &not_ : SayacNotlari(s))
        notlar << qs(not_);
    ui.LblNotlar->setText(notlar.join(QLatin1Char('\n')));
}

void TFrmSayac::RBtnTuketimClick()
{
    // Only the visible page changes; the texts of the other page stay and return when the mode is
    // switched back.
    ui.StkOkuma->setCurrentWidget(ui.PnlTuketim);
    degisti();
}

void TFrmSayac::RBtnEndeksClick()
{
    ui.StkOkuma->setCurrentWidget(ui.PnlEndeks);
    degisti();
}

// This slot and the other field slots below do the same: degisti() reads all fields again, so none
// of them needs to know which text changed.
void TFrmSayac::EditAktifChange()
{
    degisti();
}
void TFrmSayac::EditEnduktifChange()
{
    degisti();
}
void TFrmSayac::EditKapasitifChange()
{
    degisti();
}
void TFrmSayac::EditAktifIlkChange()
{
    degisti();
}
void TFrmSayac::EditAktifSonChange()
{
    degisti();
}
void TFrmSayac::EditEnduktifIlkChange()
{
    degisti();
}
void TFrmSayac::EditEnduktifSonChange()
{
    degisti();
}
void TFrmSayac::EditKapasitifIlkChange()
{
    degisti();
}
void TFrmSayac::EditKapasitifSonChange()
{
    degisti();
}
void TFrmSayac::EditCarpanChange()
{
    degisti();
}
void TFrmSayac::EditKuruluGucKvaChange()
{
    degisti();
}
void TFrmSayac::EditSaatChange()
{
    degisti();
}
void TFrmSayac::EditHedefCosChange()
{
    degisti();
}

void TFrmSayac::BtnAktarClick()
{
    // Recalculated from the fields, as no result is kept. The button is disabled without a result,
    // but the slot is public and can be called directly, hence the check.
    const SayacHesabi hesap = SayacDegerleriniHesapla(girdi());
    if (!hesap.sonuc) {
        MesajGoster(this, qs(hesap.hata));
        return;
    }
    // The main window's present plant data goes in together with the result, and what comes back
    // is either a complete plant to write or the list of obstacles.
    const SayacAktarimi aktarim = AnaPencereyeAktarim(*hesap.sonuc, anaPencere_->tesisBilgileri());
    if (!aktarim.yazilabilir()) {
        // Nothing is written: a refused value would stand in the main window
        // beside values that belong to other readings.
        QStringList satirlar{QStringLiteral("Ana pencereye aktarılmadı:")};
        for (const std::string &engel : aktarim.engeller)
            satirlar << qs(engel);
        MesajGoster(this, satirlar.join(QLatin1Char('\n')));
        return;
    }
    // Written before accept(), so whoever reacts to the dialog's acceptance already finds the new
    // plant in the main window.
    anaPencere_->tesisiYaz(aktarim.tesis);
    accept();
}

void TFrmSayac::BtnKapatClick()
{
    reject();
}
