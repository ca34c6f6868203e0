#include "tform1.h"
#include "ui_tform1.h"

#include "denetim.h"
#include "hata.h"
#include "proje_dosyasi.h"
#include "saat.h"
#include "svgsimge.h"
#include "uygulama.h"
#include "yapistirma.h"

#include <QButtonGroup>
#include <QDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QValidator>

#include <functional>

using namespace dengevar;

namespace {

// Labels whose size the layout fixes; every other label grows with its text.
bool sabitBoyutlu(const QLabel *l)
{
    static const QStringList adlar{"Label12", "Label4", "Label5", "Label1",
                                   "Label13", "Label2", "Panel5"};
    return adlar.contains(l->objectName());
}

using Suzgec = std::function<void(char32_t &)>;

// The characters of `metin` that a field's key filter lets through, and where
// the cursor `konum` lands among them. A control character is an editing key
// when typed, never a character of the text.
QString izinliKarakterler(const QString &metin, const Suzgec &suzgec, int *konum = nullptr)
{
    QString kalan;
    kalan.reserve(metin.size());
    int yeniKonum = konum ? *konum : 0;
    for (qsizetype i = 0; i < metin.size();) {
        const bool cift = metin.at(i).isHighSurrogate() && i + 1 < metin.size() &&
                          metin.at(i + 1).isLowSurrogate();
        const qsizetype uzunluk = cift ? 2 : 1;
        char32_t Key = cift ? QChar::surrogateToUcs4(metin.at(i), metin.at(i + 1))
                            : char32_t(metin.at(i).unicode());
        bool kalir = Key >= 0x20;
        if (kalir) {
            suzgec(Key);
            kalir = Key != 0;
        }
        if (kalir)
            kalan.append(metin.mid(i, uzunluk));
        else if (konum && i < *konum)
            yeniKonum -= int(uzunluk);
        i += uzunluk;
    }
    if (konum)
        *konum = yeniKonum;
    return kalan;
}

// Drops from a field's new text every character its key filter refuses, so
// that dropping brings in nothing that typing could not. Pastes are filtered
// before they reach the field, keeping its undo history (SuzgecliYapistir).
class TusSuzgeci : public QValidator
{
public:
    TusSuzgeci(Suzgec suzgec, QObject *parent) : QValidator(parent), suzgec_(std::move(suzgec)) {}

    State validate(QString &metin, int &konum) const override
    {
        metin = izinliKarakterler(metin, suzgec_, &konum);
        return Acceptable;
    }

private:
    Suzgec suzgec_;
};

} // namespace

TForm1::~TForm1()
{
    // The fields' validators call back into this window, and QWidget's own
    // destructor still moves the focus out of the fields after this part is gone.
    for (QLineEdit *alan :
         {ui->EditTlpYuz, ui->EditCos1, ui->EditCos2, ui->CmbBoxTrGucu->lineEdit()})
        alan->setValidator(nullptr);
}

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    setObjectName(QStringLiteral("Form1"));
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(SvgSimgesi(QStringLiteral(":/main/dengevar.svg")));
    // The client area is fixed; the menu bar comes on top of it.
    ui->centralwidget->setFixedSize(666, 517);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(212, 120);
    ui->BtnHesapla->setIcon(SvgSimgesi(QStringLiteral(":/main/kosan.svg")));
    ui->BtnHesap->setIcon(SvgSimgesi(QStringLiteral(":/main/hesapmakinesi.svg")));
    ui->BtnCizim->setIcon(SvgSimgesi(QStringLiteral(":/main/disliler.svg")));
    ui->BtnCikis->setIcon(SvgSimgesi(QStringLiteral(":/ortak/kapat.svg")));

    for (QLabel *l : findChildren<QLabel *>()) {
        if (!sabitBoyutlu(l))
            l->adjustSize();
    }
    for (const auto &alan : sonucAlanlari(THesapSonucu{}))
        sonucEtiketleri_.insert(qs(alan.ad), findChild<QLabel *>(qs(alan.ad)));

    radioGroup1_ = new QButtonGroup(this);
    radioGroup1_->addButton(ui->RBtnTrafosuz, 0);
    radioGroup1_->addButton(ui->RBtnTrafolu, 1);
    // Other windows read the chosen item by name, as the radio group's index.
    ui->RadioGroup1->setProperty("ItemIndex", 0);

    connect(radioGroup1_, &QButtonGroup::idClicked, this, &TForm1::RadioGroup1Click);
    // The radio group is one tab stop, at its chosen item.
    auto sekme = [this] {
        for (QAbstractButton *b : radioGroup1_->buttons())
            b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(radioGroup1_, &QButtonGroup::idToggled, this, sekme);
    sekme();
    connect(ui->CmbBoxTrGucu, &QComboBox::currentTextChanged, this, &TForm1::CmbBoxTrGucuChange);
    connect(ui->EditKuruluGuc, &QLineEdit::textChanged, this, &TForm1::EditKuruluGucChange);
    connect(ui->EditTlpYuz, &QLineEdit::textChanged, this, &TForm1::EditTlpYuzChange);
    connect(ui->EditCos1, &QLineEdit::textChanged, this, &TForm1::EditCos1Change);
    connect(ui->EditCos2, &QLineEdit::textChanged, this, &TForm1::EditCos2Change);
    connect(ui->BtnHesapla, &QPushButton::clicked, this, &TForm1::BtnHesaplaClick);
    connect(ui->BtnHesap, &QPushButton::clicked, this, &TForm1::BtnHesapClick);
    connect(ui->BtnCizim, &QPushButton::clicked, this, &TForm1::BtnCizimClick);
    connect(ui->BtnCikis, &QPushButton::clicked, this, &TForm1::close);
    connect(ui->cizim, &QAction::triggered, this, &TForm1::cizimClick);
    connect(ui->Hesap, &QAction::triggered, this, &TForm1::HesapClick);
    connect(ui->Cikis, &QAction::triggered, this, &TForm1::CikisClick);
    connect(ui->Hakkinda, &QAction::triggered, this, &TForm1::HakkindaClick);
    connect(ui->SayacHesabi, &QAction::triggered, this, &TForm1::SayacHesabiClick);
    connect(ui->RezonansDenetimi, &QAction::triggered, this, &TForm1::RezonansDenetimiClick);
    connect(ui->YukProfili, &QAction::triggered, this, &TForm1::YukProfiliClick);
    connect(ui->FiyatListesi, &QAction::triggered, this, &TForm1::FiyatListesiClick);

    ui->BtnHesapla->installEventFilter(this);
    for (QObject *alan :
         {static_cast<QObject *>(ui->EditTlpYuz), static_cast<QObject *>(ui->EditCos1),
          static_cast<QObject *>(ui->EditCos2), static_cast<QObject *>(ui->CmbBoxTrGucu),
          static_cast<QObject *>(ui->CmbBoxTrGucu->lineEdit())})
        alan->installEventFilter(this);
    for (QLineEdit *alan :
         {ui->EditTlpYuz, ui->EditCos1, ui->EditCos2, ui->CmbBoxTrGucu->lineEdit()}) {
        const Suzgec suzgec = [this, alan](char32_t &Key) { tusuSuz(alan, Key); };
        alan->setValidator(new TusSuzgeci(suzgec, alan));
        SuzgecliYapistir(
            alan, [suzgec](const QString &metin) { return izinliKarakterler(metin, suzgec); });
    }
    // Every character may be typed here; the paste is still one undo step.
    SuzgecliYapistir(ui->EditKuruluGuc, [](const QString &metin) { return metin; });

    FormCreate();
}

TSaat &TForm1::saat()
{
    return *ui->Saat;
}

void TForm1::pencereleriBagla(QDialog *form2, QDialog *aboutBox, QDialog *frmHesap)
{
    form2_ = form2;
    aboutBox_ = aboutBox;
    frmHesap_ = frmHesap;
}

void TForm1::araclariBagla(AracAcici frmSayac, AracAcici frmRezonans, AracAcici frmProfil,
                           AracAcici frmFiyat)
{
    frmSayac_ = std::move(frmSayac);
    frmRezonans_ = std::move(frmRezonans);
    frmProfil_ = std::move(frmProfil);
    frmFiyat_ = std::move(frmFiyat);
}

void TForm1::dosyaBagla(ProjeDosyasi *dosya)
{
    connect(ui->Yeni, &QAction::triggered, dosya, &ProjeDosyasi::YeniClick);
    connect(ui->TesisAc, &QAction::triggered, dosya, &ProjeDosyasi::TesisAcClick);
    connect(ui->Kaydet, &QAction::triggered, dosya, &ProjeDosyasi::KaydetClick);
    connect(ui->FarkliKaydet, &QAction::triggered, dosya, &ProjeDosyasi::FarkliKaydetClick);
    connect(ui->PdfKaydet, &QAction::triggered, dosya, &ProjeDosyasi::PdfOlarakKaydetClick);
    connect(ui->TeklifKaydet, &QAction::triggered, dosya, &ProjeDosyasi::TeklifOlarakKaydetClick);
    connect(ui->ProjeBilgileri, &QAction::triggered, dosya, &ProjeDosyasi::ProjeBilgileriClick);
    dosya->sonAcilanlarMenusu(ui->SonAcilanlar);
    for (QLineEdit *alan : {ui->EditKuruluGuc, ui->EditTlpYuz, ui->EditCos1, ui->EditCos2})
        connect(alan, &QLineEdit::textChanged, dosya, &ProjeDosyasi::GirdiDegisti);
    connect(ui->CmbBoxTrGucu, &QComboBox::currentTextChanged, dosya, &ProjeDosyasi::GirdiDegisti);
    connect(radioGroup1_, &QButtonGroup::idClicked, dosya, &ProjeDosyasi::GirdiDegisti);
}

void TForm1::FormCreate()
{
    ui->Saat->Timer1Timer();
    ui->Panel5->setText(QString());
}

void TForm1::FormResize()
{
    if (isVisible())
        repaint();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::BtnCizimClick()
{
    if (form2_)
        form2_->exec();
}

void TForm1::cizimClick()
{
    ui->BtnCizim->click();
}

void TForm1::BtnHesapClick()
{
    if (frmHesap_)
        frmHesap_->exec();
}

void TForm1::HesapClick()
{
    ui->BtnHesap->click();
}

void TForm1::HakkindaClick()
{
    if (aboutBox_)
        aboutBox_->exec();
}

void TForm1::CikisClick()
{
    close();
}

// The tools stand beside the plant, not in front of it: the engineer keeps
// the main window and the other tools at hand while one is open.
void TForm1::araciGoster(QDialog *arac)
{
    arac->setModal(false);
    arac->show();
    arac->raise();
    arac->activateWindow();
}

void TForm1::SayacHesabiClick()
{
    if (frmSayac_)
        araciGoster(frmSayac_());
}

void TForm1::RezonansDenetimiClick()
{
    // The entry is enabled only after a complete run; a direct call opens
    // nothing on results that do not belong to the shown inputs.
    if (frmRezonans_ && hesapTamam())
        araciGoster(frmRezonans_());
}

void TForm1::YukProfiliClick()
{
    if (frmProfil_)
        araciGoster(frmProfil_());
}

void TForm1::FiyatListesiClick()
{
    if (frmFiyat_)
        araciGoster(frmFiyat_());
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused button, else the default button "Hesap".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto *odak = qobject_cast<QPushButton *>(focusWidget());
        QPushButton *dugme = odak ? odak : ui->BtnHesap;
        if (dugme->isEnabled()) {
            dugme->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

TTesisBilgileri TForm1::tesisBilgileri() const
{
    TTesisBilgileri g;
    g.KuruluGuc = ss(ui->EditKuruluGuc->text());
    g.TalepYuzdesi = ss(ui->EditTlpYuz->text());
    g.Cos1 = ss(ui->EditCos1->text());
    g.Cos2 = ss(ui->EditCos2->text());
    g.TrafoDurumu = ui->RBtnTrafolu->isChecked() ? 1 : 0;
    g.TrafoGucu = ss(ui->CmbBoxTrGucu->currentText());
    return g;
}

THesapSonucu TForm1::hesapSonucu() const
{
    THesapSonucu s;
    for (auto &alan : sonucAlanlari(s))
        *alan.metin = ss(sonucEtiketleri_.value(qs(alan.ad))->text());
    return s;
}

bool TForm1::hesapTamam() const
{
    return ui->BtnCizim->isEnabled() && ui->BtnHesap->isEnabled();
}

void TForm1::tesisiYaz(const TTesisBilgileri &tesis)
{
    // The transformer first, as a user chooses it: the choice sets its start
    // rating, a different rating then runs the rating's own handler.
    (tesis.TrafoDurumu == 1 ? ui->RBtnTrafolu : ui->RBtnTrafosuz)->setChecked(true);
    RadioGroup1Click();
    if (tesis.TrafoDurumu == 1)
        ui->CmbBoxTrGucu->setCurrentText(qs(tesis.TrafoGucu));
    ui->EditKuruluGuc->setText(qs(tesis.KuruluGuc));
    ui->EditTlpYuz->setText(qs(tesis.TalepYuzdesi));
    ui->EditCos1->setText(qs(tesis.Cos1));
    ui->EditCos2->setText(qs(tesis.Cos2));
    // The shown results no longer belong to these inputs, changed or not.
    HesapDurumunuSifirla();
}

void TForm1::metinYaz(QLabel *label, const QString &metin)
{
    if (label->text() == metin)
        return;
    label->setText(metin);
    if (!sabitBoyutlu(label))
        label->adjustSize();
}

void TForm1::sonucuYaz(const THesapSonucu &sonuc)
{
    for (const auto &alan : sonucAlanlari(sonuc))
        metinYaz(sonucEtiketleri_.value(qs(alan.ad)), qs(*alan.metin));
}

void TForm1::HesapDurumunuSifirla()
{
    metinYaz(ui->LblCubuk, QStringLiteral("Hesap için HESAPLA butonuna basınız"));
    metinYaz(ui->Label11, QString());
    ui->ProgressBar1->setValue(0);
    ui->BtnCizim->setEnabled(false);
    ui->cizim->setEnabled(false);
    ui->BtnHesap->setEnabled(false);
    ui->Hesap->setEnabled(false);
    tamHesabaBagliEylemler(false);
    ui->Animate1->setActive(false);
    ui->Animate1->hide();
    ui->Animate2->setActive(false);
    ui->Animate2->hide();
}

void TForm1::EditKuruluGucChange()
{
    HesapDurumunuSifirla();
}

void TForm1::EditTlpYuzChange()
{
    HesapDurumunuSifirla();
}

void TForm1::EditCos1Change()
{
    HesapDurumunuSifirla();
}

void TForm1::EditCos2Change()
{
    HesapDurumunuSifirla();
}

void TForm1::RadioGroup1Click()
{
    const int secilen = ui->RBtnTrafolu->isChecked() ? 1 : 0;
    ui->RadioGroup1->setProperty("ItemIndex", secilen);
    if (secilen == 0) {
        ui->CmbBoxTrGucu->setCurrentText(QStringLiteral("0"));
        ui->CmbBoxTrGucu->setEnabled(false);
    } else {
        ui->CmbBoxTrGucu->setEnabled(true);
        ui->CmbBoxTrGucu->setCurrentText(QStringLiteral("100"));
    }
    metinYaz(ui->LblSabit, qs(TrafoSabiti(secilen, ss(ui->CmbBoxTrGucu->currentText()))));
}

void TForm1::CmbBoxTrGucuChange()
{
    const QString metin = ui->CmbBoxTrGucu->currentText();
    if (metin.isEmpty())
        return;
    try {
        metinYaz(ui->LblSabit, qs(SabitGucuHesapla(ss(metin))));
    } catch (const Error &e) {
        HataGoster(this, qs(e.what()));
    }
}

void TForm1::EditTlpYuzKeyPress(QObject *, char32_t &Key)
{
    if (!TamSayiTusuGecer(Key))
        Key = 0;
}

void TForm1::CmbBoxTrGucuKeyPress(QObject *, char32_t &Key)
{
    if (!TamSayiTusuGecer(Key))
        Key = 0;
}

void TForm1::EditCos1KeyPress(QObject *, char32_t &Key)
{
    if (!OndalikTusuGecer(Key))
        Key = 0;
}

void TForm1::EditCos2KeyPress(QObject *, char32_t &Key)
{
    if (!OndalikTusuGecer(Key))
        Key = 0;
}

// The key filter of the field the character is typed or pasted into.
void TForm1::tusuSuz(QObject *alan, char32_t &Key)
{
    if (alan == ui->EditTlpYuz)
        EditTlpYuzKeyPress(alan, Key);
    else if (alan == ui->EditCos1)
        EditCos1KeyPress(alan, Key);
    else if (alan == ui->EditCos2)
        EditCos2KeyPress(alan, Key);
    else
        CmbBoxTrGucuKeyPress(alan, Key);
}

// True when the key's character is to be discarded before the field sees it.
// Keys that type no character (arrows, Delete, Tab, Enter) and the clipboard
// and undo shortcuts are not filtered: what they bring in passes the
// field's validator, which applies the same filter.
bool TForm1::tusSuz(QObject *alan, QKeyEvent *event)
{
    for (QKeySequence::StandardKey kisayol :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut,
          QKeySequence::Undo, QKeySequence::Redo}) {
        if (event->matches(kisayol))
            return false;
    }
    const QString metin = event->text();
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    if (metin.isEmpty())
        return false;
    for (char32_t Key : metin.toUcs4()) {
        tusuSuz(alan, Key);
        if (Key == 0)
            return true;
    }
    return false;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->BtnHesapla) {
        if (event->type() == QEvent::MouseButtonPress) {
            // A press during which a box was shown never reaches the button,
            // so its release cannot click it.
            basmaYutuldu_ = BtnHesaplaMouseDown();
            if (basmaYutuldu_)
                ui->BtnHesapla->setDown(false);
            return basmaYutuldu_;
        }
        // The double-click event follows its press; it is no press of its own.
        if (event->type() == QEvent::MouseButtonDblClick)
            return basmaYutuldu_;
        return false;
    }
    if (event->type() == QEvent::KeyPress)
        return tusSuz(watched, static_cast<QKeyEvent *>(event));
    return QMainWindow::eventFilter(watched, event);
}
