/*
 * Lets the user settle how a load profile's files are to be read, and shows the outcome before it
 * is taken. kaynagiAc() comes first: it loads the cells into m_tablolar, fills the boxes and
 * writes the given settings into the fields. After that a changed field leads to oku(), which
 * turns m_tablolar and ayarlar() into *m_okuma and shows the result; a changed sheet loads the
 * cells anew before that. oku() does nothing while m_yaziyor is set or no tables are held. Once
 * the dialog is accepted, ayarlar() and okuma() give the settings and the profile.
 */
#include "tfrmprofilaktar.h"
#include "ui_tfrmprofilaktar.h"

#include "onizleme.h"
#include "profil_metinleri.h"
#include "tablo.h"
#include "uygulama.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>
#include <array>

using namespace dengevar;
using namespace dengevar::profil;

namespace {

// The bare label of entry 0 in the three choice boxes. oku() builds the entry from it each time,
// so a new finding in brackets replaces the last one instead of being added to it.
const QString OtomatikMetni = QStringLiteral("Otomatik");

// Blanks around a name do not count, and a box holding only blanks is the same as an empty one,
// which leaves the column to be detected.
QString sutunMetni(const QComboBox *kutu)
{
    return kutu->currentText().trimmed();
}

} // namespace

// Defined here because the header only declares the Ui class: the unique_ptr holding it needs the
// complete type to delete it.
TFrmProfilAktar::~TFrmProfilAktar() = default;

// m_form is declared before ui in the class, so the form exists when the reference is bound to it.
// m_okuma starts with an empty reading, so okuma() has something to refer to before any source is
// opened.
TFrmProfilAktar::TFrmProfilAktar(QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TFrmProfilAktar>()), ui(*m_form),
      m_okuma(std::make_unique<ProfilOkumasi>())
{
    ui.setupUi(this);
    TabloyuDuzenle(ui.TableOnizleme);
    TabloyuDuzenle(ui.TablOkunan);
    HataRengiVer(ui.LblHata);
    HataRengiVer(ui.LblOkunanRet);
    // The file's cells and the intervals read from them share the width; the
    // intervals' five columns are to be seen whole, the cells may scroll.
    ui.BolOnizleme->setStretchFactor(0, 2);
    ui.BolOnizleme->setStretchFactor(1, 3);

    // The text signal covers both a header picked from the list and a name or number typed in.
    for (QComboBox *kutu : {ui.ComboAktif, ui.ComboEnduktif, ui.ComboKapasitif, ui.ComboZaman,
                            ui.ComboTarih, ui.ComboSaat})
        connect(kutu, &QComboBox::currentTextChanged, this, &TFrmProfilAktar::oku);
    // The index signal is needed here: oku() rewrites the label of entry 0, which changes the
    // current text but not the index. Listening to the text would let a reading start another one.
    for (QComboBox *kutu : {ui.ComboTur, ui.ComboOndalik, ui.ComboTarihSirasi})
        connect(kutu, &QComboBox::currentIndexChanged, this, &TFrmProfilAktar::oku);
    connect(ui.EditCarpan, &QLineEdit::textChanged, this, &TFrmProfilAktar::oku);
    connect(ui.ChkBaslangic, &QCheckBox::toggled, this, &TFrmProfilAktar::oku);
    connect(ui.ComboOnizleme, &QComboBox::currentIndexChanged, this,
            &TFrmProfilAktar::onizlemeyiGoster);
    // Another sheet means other cells, so the files of m_kaynak are opened again; the remaining
    // fields only reinterpret cells already held.
    connect(ui.ComboSayfa, &QComboBox::currentTextChanged, this, [this] {
        if (m_yaziyor)
            return;
        QString hata;
        if (!tablolariOku(ss(ui.ComboSayfa->currentText()), &hata)) {
            // The old sheet's cells must not be read under the new sheet's name. With m_tablolar
            // empty, oku() returns at once, so later changes in the fields leave this message
            // standing until a sheet can be read.
            m_tablolar.clear();
            ui.TableOnizleme->clear();
            *m_okuma = ProfilOkumasi{};
            m_okuma->hata = ss(hata);
            ui.LblHata->setText(hata);
            ui.BtnOku->setEnabled(false);
            okunanlariGoster();
            return;
        }
        // The preview comes first because it also refills the column boxes with the new sheet's
        // headers; the reading then uses the settings still in the fields.
        onizlemeyiGoster();
        oku();
    });
    connect(ui.BtnOku, &QPushButton::clicked, this, &TFrmProfilAktar::BtnOkuClick);
    connect(ui.BtnVazgec, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFrmProfilAktar::tablolariOku(const std::string &sayfa, QString *hata)
{
    // Collected apart and moved into m_tablolar only when the last file has been read: if the
    // second of three is refused, the tables held before stay complete.
    std::vector<Tablo> tablolar;
    // The order active, inductive, capacitive is also the order of m_tablolar and so of the
    // entries in the preview box.
    const std::vector<std::string> yollar =
        m_kaynak.ucDosya() ? std::vector<std::string>{m_kaynak.aktifDosya, m_kaynak.enduktifDosya,
                                                      m_kaynak.kapasitifDosya}
                           : std::vector<std::string>{m_kaynak.dosya};
    for (const std::string &yol : yollar) {
        TabloOkumasi okunan = TabloOku(yol, sayfa);
        if (!okunan.tamam()) {
            *hata = qs(okunan.hata);
            return false;
        }
        tablolar.push_back(std::move(okunan.tablo));
    }
    m_tablolar = std::move(tablolar);
    return true;
}

bool TFrmProfilAktar::kaynagiAc(const ProfilKaynagi &kaynak, const OkumaAyarlari &ayarlar,
                                QString *hata)
{
    // Set before the reading, since tablolariOku() takes its paths from m_kaynak. When a file is
    // refused, the fields are left as they were.
    m_kaynak = kaynak;
    if (!tablolariOku(ayarlar.sayfa, hata))
        return false;
    m_yaziyor = true;
    ui.ComboOnizleme->clear();
    for (const Tablo &t : m_tablolar)
        ui.ComboOnizleme->addItem(qs(t.dosya));
    // With a single table there is nothing to choose between.
    ui.ComboOnizleme->setEnabled(m_tablolar.size() > 1);
    // A workbook's sheets; the first file's stand for all three.
    ui.ComboSayfa->clear();
    const std::vector<std::string> sayfalar =
        SayfaAdlari(kaynak.ucDosya() ? kaynak.aktifDosya : kaynak.dosya);
    for (const std::string &s : sayfalar)
        ui.ComboSayfa->addItem(qs(s));
    // The enabled state carries meaning: ayarlar() gives a sheet name only while this box is
    // enabled, so a source without sheets yields an empty one.
    ui.ComboSayfa->setEnabled(!sayfalar.empty());
    ui.LblSayfa->setEnabled(!sayfalar.empty());
    if (!ayarlar.sayfa.empty())
        ui.ComboSayfa->setCurrentText(qs(ayarlar.sayfa));
    m_yaziyor = false;
    // The column boxes get their headers before the settings are written into them. ayarlariYaz()
    // ends with oku(), so the reading on show belongs to the given settings.
    onizlemeyiGoster();
    ayarlariYaz(ayarlar);
    return true;
}

namespace {

// A figure as the files write them: digits with a decimal comma or point,
// grouped or signed ("3.296,18", "-12.5"); not a date ("01.08.2025") nor a
// time, which are words here.
bool sayiMi(const QString &metin)
{
    // This pattern alone would also accept "01.08.2025", being digits and points, hence the second
    // one. A time such as "10:15" already fails here because of the colon.
    static const QRegularExpression sayi(QStringLiteral("^\\s*[-+]?[0-9][0-9.,]*\\s*$"));
    static const QRegularExpression tarih(
        QStringLiteral("^\\s*[0-9]{1,2}\\.[0-9]{1,2}\\.[0-9]{4}\\s*$"));
    return sayi.match(metin).hasMatch() && !tarih.match(metin).hasMatch();
}

} // namespace

void TFrmProfilAktar::onizlemeyiGoster()
{
    // currentIndex() is -1 when nothing is chosen; that counts as the first file, and the size
    // check below ends the work when there are no tables.
    const int i = std::max(0, ui.ComboOnizleme->currentIndex());
    QTableWidget *tablo = ui.TableOnizleme;
    tablo->clear();
    if (std::size_t(i) >= m_tablolar.size())
        return;
    const Tablo &t = m_tablolar[std::size_t(i)];
    const int satirSayisi = int(std::min<std::size_t>(t.satirlar.size(), OnizlemeSatiri));
    // Rows may differ in length, so the widest of the rows shown sets the column count; with rows
    // of 3, 5 and 4 cells it is 5, and the shorter rows leave their last places without an item.
    std::size_t sutunSayisi = 0;
    for (int s = 0; s < satirSayisi; ++s)
        sutunSayisi = std::max(sutunSayisi, t.satirlar[std::size_t(s)].hucreler.size());
    tablo->setRowCount(satirSayisi);
    tablo->setColumnCount(int(sutunSayisi));
    // Columns by number, as the settings may name them; rows by the file's own line.
    QStringList basliklar;
    for (std::size_t c = 0; c < sutunSayisi; ++c)
        basliklar << QString::number(c + 1);
    tablo->setHorizontalHeaderLabels(basliklar);
    QStringList satirlar;
    for (int s = 0; s < satirSayisi; ++s) {
        const Satir &satir = t.satirlar[std::size_t(s)];
        satirlar << QString::number(satir.kaynak);
        for (std::size_t c = 0; c < satir.hucreler.size(); ++c) {
            const QString metin = qs(satir.hucreler[c].metin);
            tablo->setItem(s, int(c),
                           TabloHucresi(metin, sayiMi(metin) ? HucreTuru::Sayi : HucreTuru::Metin));
        }
    }
    tablo->setVerticalHeaderLabels(satirlar);
    // A column holds both a header text and figures: its number stays left.
    for (int c = 0; c < tablo->columnCount(); ++c)
        TabloBasligi(tablo, c, HucreTuru::Metin);
    TabloyuSigdir(tablo);
    sutunlariDoldur();
}

void TFrmProfilAktar::sutunlariDoldur()
{
    // Each column box offers the headers of the file on show; what is typed stays.
    QStringList basliklar{QString()};
    const int i = std::max(0, ui.ComboOnizleme->currentIndex());
    if (std::size_t(i) < m_tablolar.size() && !m_tablolar[std::size_t(i)].satirlar.empty())
        for (const Hucre &h : m_tablolar[std::size_t(i)].satirlar.front().hucreler)
            basliklar << qs(h.metin);
    m_yaziyor = true;
    for (QComboBox *kutu : {ui.ComboAktif, ui.ComboEnduktif, ui.ComboKapasitif, ui.ComboZaman,
                            ui.ComboTarih, ui.ComboSaat}) {
        // Emptying the box would lose a typed name, so the text is kept aside and put back after
        // the new headers are in.
        const QString metin = kutu->currentText();
        const QSignalBlocker engel(kutu);
        kutu->clear();
        kutu->addItems(basliklar);
        kutu->setCurrentText(metin);
    }
    m_yaziyor = false;
}

void TFrmProfilAktar::ayarlariYaz(const OkumaAyarlari &a)
{
    // Each field set below signals a change. The flag turns those calls of oku() away, so a
    // half-written mix of old and new settings is not read; the single call at the end reads them
    // all.
    m_yaziyor = true;
    const std::pair<QComboBox *, const std::string *> kutular[] = {
        {ui.ComboAktif, &a.aktif},         {ui.ComboEnduktif, &a.enduktif},
        {ui.ComboKapasitif, &a.kapasitif}, {ui.ComboZaman, &a.zaman},
        {ui.ComboTarih, &a.tarih},         {ui.ComboSaat, &a.saat}};
    for (const auto &[kutu, metin] : kutular)
        kutu->setCurrentText(qs(*metin));
    // The box's entries must stand in the order of the DegerTuru values, since the index is the
    // value itself here and in ayarlar().
    ui.ComboTur->setCurrentIndex(int(a.tur));
    // Entry 0 is the automatic choice, and a word other than these two falls back to it. ayarlar()
    // maps the same indexes back, so both places must change together.
    ui.ComboOndalik->setCurrentIndex(a.ondalik == "virgul" ? 1 : a.ondalik == "nokta" ? 2 : 0);
    ui.ComboTarihSirasi->setCurrentIndex(a.tarihSirasi == "gun-ay"   ? 1
                                         : a.tarihSirasi == "ay-gun" ? 2
                                                                     : 0);
    ui.EditCarpan->setText(qs(a.carpan));
    ui.ChkBaslangic->setChecked(a.baslangicZamani);
    m_yaziyor = false;
    oku();
}

OkumaAyarlari TFrmProfilAktar::ayarlar() const
{
    OkumaAyarlari a;
    a.aktif = ss(sutunMetni(ui.ComboAktif));
    a.enduktif = ss(sutunMetni(ui.ComboEnduktif));
    a.kapasitif = ss(sutunMetni(ui.ComboKapasitif));
    a.zaman = ss(sutunMetni(ui.ComboZaman));
    a.tarih = ss(sutunMetni(ui.ComboTarih));
    a.saat = ss(sutunMetni(ui.ComboSaat));
    // The clamp turns -1, a box with no choice, into 0 and keeps the cast and the array lookups
    // below within range.
    a.tur = DegerTuru(std::clamp(ui.ComboTur->currentIndex(), 0, 3));
    a.ondalik = std::array<const char *, 3>{
        "", "virgul", "nokta"}[std::size_t(std::clamp(ui.ComboOndalik->currentIndex(), 0, 2))];
    a.tarihSirasi = std::array<const char *, 3>{
        "", "gun-ay", "ay-gun"}[std::size_t(std::clamp(ui.ComboTarihSirasi->currentIndex(), 0, 2))];
    a.carpan = ss(ui.EditCarpan->text().trimmed());
    a.baslangicZamani = ui.ChkBaslangic->isChecked();
    a.sayfa = ui.ComboSayfa->isEnabled() ? ss(ui.ComboSayfa->currentText()) : std::string();
    return a;
}

void TFrmProfilAktar::oku()
{
    if (m_yaziyor || m_tablolar.empty())
        return;
    *m_okuma = TablolardanOku(m_tablolar, ayarlar());
    // "Oku" can be pressed only while the present settings give a profile.
    const bool tamam = m_okuma->tamam();
    ui.BtnOku->setEnabled(tamam);
    ui.LblHata->setText(qs(m_okuma->hata));
    okunanlariGoster();
    if (!tamam) {
        ui.LblAlgilanan->clear();
        return;
    }
    const OkumaBilgisi &b = m_okuma->okuma;
    // An empty field stands for what was detected: show it there.
    const std::pair<QComboBox *, const std::string *> kutular[] = {
        {ui.ComboAktif, &b.aktifSutunu},         {ui.ComboEnduktif, &b.enduktifSutunu},
        {ui.ComboKapasitif, &b.kapasitifSutunu}, {ui.ComboZaman, &b.zamanSutunu},
        {ui.ComboTarih, &b.tarihSutunu},         {ui.ComboSaat, &b.saatSutunu}};
    // A placeholder is not part of the box's text, so ayarlar() still returns an empty name and
    // the column goes on being detected, not fixed to this finding.
    for (const auto &[kutu, metin] : kutular)
        if (kutu->lineEdit())
            kutu->lineEdit()->setPlaceholderText(qs(*metin));
    ui.ComboTur->setItemText(0, OtomatikMetni + QStringLiteral(" (") + TurMetni(b.tur) +
                                    QLatin1Char(')'));
    // "Otomatik (virgül)": what was decided, changeable beside it.
    ui.ComboOndalik->setItemText(
        0, OtomatikMetni + QStringLiteral(" (") +
               (b.ondalik == "virgul" ? QStringLiteral("virgül") : qs(b.ondalik)) +
               QLatin1Char(')'));
    ui.ComboTarihSirasi->setItemText(
        0, b.tarihSirasi.empty() ? OtomatikMetni
                                 : OtomatikMetni + QStringLiteral(" (") +
                                       (b.tarihSirasi == "ay-gun" ? QStringLiteral("Ay/Gün")
                                                                  : QStringLiteral("Gün/Ay")) +
                                       QLatin1Char(')'));
    ui.EditCarpan->setPlaceholderText(qs(formatNumber(b.carpan)));
    ui.LblAlgilanan->setText(OkumaOzeti(*m_okuma));
}

void TFrmProfilAktar::okunanlariGoster()
{
    // Called for a failed reading too: either the table or the reason for the refusal is brought
    // to the front, so intervals of an earlier reading do not stay in view.
    const OkunanOnizleme o = OkunanAraliklar(*m_okuma, OnizlemeSatiri);
    QStringList notlar;
    for (const std::string &n : o.notlar)
        notlar << qs(n);
    ui.LblOkunanNotu->setText(notlar.join(QLatin1Char('\n')));
    ui.LblOkunanNotu->setVisible(!notlar.isEmpty());
    if (!o.hata.empty()) {
        // Refused: the reason stands where the intervals would.
        ui.LblOkunanRet->setText(qs(o.hata));
        ui.YiginOkunan->setCurrentWidget(ui.LblOkunanRet);
        return;
    }
    QTableWidget *tablo = ui.TablOkunan;
    tablo->clear();
    tablo->setRowCount(int(o.satirlar.size()));
    tablo->setColumnCount(int(o.basliklar.size()));
    QStringList basliklar;
    for (const std::string &b : o.basliklar)
        basliklar << qs(b);
    tablo->setHorizontalHeaderLabels(basliklar);
    // The interval and its state are words; the three values between them figures.
    const auto tur = [&](std::size_t c) {
        // Written as c + 1 because size() - 1 would wrap around for an empty list. With five
        // columns, 0 and 4 are words and 1 to 3 figures.
        return c == 0 || c + 1 == o.basliklar.size() ? HucreTuru::Metin : HucreTuru::Sayi;
    };
    for (std::size_t r = 0; r < o.satirlar.size(); ++r)
        for (std::size_t c = 0; c < o.satirlar[r].hucreler.size(); ++c)
            tablo->setItem(int(r), int(c), TabloHucresi(qs(o.satirlar[r].hucreler[c]), tur(c)));
    for (std::size_t c = 0; c < o.basliklar.size(); ++c)
        TabloBasligi(tablo, int(c), tur(c));
    TabloyuSigdir(tablo);
    ui.YiginOkunan->setCurrentWidget(tablo);
}

void TFrmProfilAktar::BtnOkuClick()
{
    // Reads once more so that what is accepted matches the fields at this moment; a reading that
    // fails keeps the dialog open.
    oku();
    if (m_okuma->tamam())
        accept();
}
