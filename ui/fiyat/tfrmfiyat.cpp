/*
 * A dialog that edits the price list in a table, with search, import and export. The table's text
 * is the working copy: showing the dialog fills it from the kept file, and saving or exporting
 * reads it back through the shared row check, so nothing leaves the table while that check fails.
 * An import replaces only the table; the kept file changes on save alone, after which listeDegisti
 * is emitted. The same check runs as cells change, to keep the status label current.
 */
#include "tfrmfiyat.h"
#include "ui_tfrmfiyat.h"

#include "fiyat_deposu.h"
#include "sayi_metni.h"
#include "uygulama.h"

#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QTableWidgetItem>

using namespace dengevar;

namespace {

// Column positions in TblFiyat, used both to fill the table and to read it back.
enum Sutun { KalemSutunu, DegerSutunu, FiyatSutunu };

const QString XlsxSuzgeci = QStringLiteral("Excel çalışma kitabı (*.xlsx)");
const QString NoktaliVirgulSuzgeci =
    QStringLiteral("CSV, noktalı virgül ve ondalık virgül (*.csv)");
// The export compares the chosen filter with this exact text to pick the CSV form, so the dialog
// must offer the same string.
const QString VirgulSuzgeci = QStringLiteral("CSV, virgül ve ondalık nokta (*.csv)");

// Sorts the price column by its number, the text as typed staying what is shown.
class FiyatHucresi : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem &diger) const override
    {
        // Accepts both decimal signs: "12,5" becomes "12.5" and sorts as 12.5, so 9 comes before
        // 12,5, which comparing text would reverse.
        const auto sayi = [](const QTableWidgetItem &h) {
            QString m = h.text().trimmed();
            m.replace(QLatin1Char(','), QLatin1Char('.'));
            bool tamam = false;
            const double d = m.toDouble(&tamam);
            return tamam ? d : -1.0; // no number sorts first
        };
        return sayi(*this) < sayi(diger);
    }
};

std::string dosyaAdi(const QString &yol)
{
    return QFile::encodeName(yol).toStdString();
}

} // namespace

TFrmFiyat::TFrmFiyat(QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TFrmFiyat>()), ui(*m_form)
{
    ui.setupUi(this);
    setObjectName(QStringLiteral("FrmFiyat"));
    ui.TblFiyat->setItemPrototype(new FiyatHucresi);
    // Default chooser: an empty path means cancelled, and on return `suzgec` holds the filter
    // picked, which the CSV export reads.
    m_dosyaSecici = [](QWidget *ust, bool kaydet, QString *suzgec) {
        const QString suzgecler = kaydet
                                      ? XlsxSuzgeci + QStringLiteral(";;") + NoktaliVirgulSuzgeci +
                                            QStringLiteral(";;") + VirgulSuzgeci
                                      : QStringLiteral("Fiyat listesi (*.csv *.xlsx)");
        return kaydet ? QFileDialog::getSaveFileName(ust, QStringLiteral("Dışa Aktar"), {},
                                                     suzgecler, suzgec)
                      : QFileDialog::getOpenFileName(ust, QStringLiteral("İçe Aktar"), {},
                                                     suzgecler, suzgec);
    };
    m_hataPenceresi = [](QWidget *ust, const QString &metin) { HataGoster(ust, metin); };

    connect(ui.BtnEkle, &QPushButton::clicked, this, &TFrmFiyat::BtnEkleClick);
    connect(ui.BtnSil, &QPushButton::clicked, this, &TFrmFiyat::BtnSilClick);
    connect(ui.EditAra, &QLineEdit::textChanged, this, &TFrmFiyat::EditAraChange);
    connect(ui.BtnIceAktar, &QPushButton::clicked, this, &TFrmFiyat::BtnIceAktarClick);
    connect(ui.BtnDisaAktar, &QPushButton::clicked, this, &TFrmFiyat::BtnDisaAktarClick);
    connect(ui.BtnKaydet, &QPushButton::clicked, this, &TFrmFiyat::BtnKaydetClick);
    connect(ui.BtnKapat, &QPushButton::clicked, this, &TFrmFiyat::BtnKapatClick);
    // Runs for edits typed by the user; code that fills cells blocks this signal and calls
    // durumYaz itself once at the end.
    connect(ui.TblFiyat, &QTableWidget::itemChanged, this, &TFrmFiyat::durumYaz);
}

TFrmFiyat::~TFrmFiyat() = default;

void TFrmFiyat::setDosyaSecici(DosyaSecici secici)
{
    m_dosyaSecici = std::move(secici);
}

void TFrmFiyat::setHataPenceresi(std::function<void(QWidget *, const QString &)> pencere)
{
    m_hataPenceresi = std::move(pencere);
}

void TFrmFiyat::showEvent(QShowEvent *event)
{
    // Every opening starts from the kept list: unsaved edits are dropped.
    QString hata;
    // On a failed load this is an empty list, so the table is cleared before the reason is shown.
    tabloyuDoldur(FiyatListesiniYukle(&hata));
    QDialog::showEvent(event);
    if (!hata.isEmpty())
        hataGoster(hata);
}

void TFrmFiyat::tabloyuDoldur(const FiyatListesi &liste)
{
    QTableWidget *t = ui.TblFiyat;
    // Otherwise every setItem would emit itemChanged and check a half-filled table.
    const QSignalBlocker engel(t);
    // With sorting on, a row could move as soon as its sort column is set, and the next setItem(r,
    // ...) would land in another row.
    t->setSortingEnabled(false);
    t->setRowCount(0);
    t->setRowCount(static_cast<int>(liste.satirlar.size()));
    for (int r = 0; r < t->rowCount(); ++r) {
        const FiyatSatiri &s = liste.satirlar[static_cast<std::size_t>(r)];
        t->setItem(r, KalemSutunu, new QTableWidgetItem(qs(KalemAdi(s.kalem))));
        t->setItem(r, DegerSutunu, new QTableWidgetItem(qs(s.deger)));
        t->setItem(r, FiyatSutunu, new FiyatHucresi(qs(formatNumber(s.birimFiyat))));
    }
    t->setSortingEnabled(true);
    // Applies the search text still in the field to the new rows.
    EditAraChange();
    durumYaz();
}

// Reads every row, including those hidden by the search, so a filter never shortens what is saved
// or exported. A missing cell counts as empty text.
FiyatListesiOkumasi TFrmFiyat::tablodakiListe() const
{
    const QTableWidget *t = ui.TblFiyat;
    std::vector<HamFiyatSatiri> ham;
    for (int r = 0; r < t->rowCount(); ++r) {
        const auto metin = [t, r](int c) {
            const QTableWidgetItem *h = t->item(r, c);
            return h ? ss(h->text()) : std::string();
        };
        // Positions count from 1 in the table's current order: r = 0 gives "satır 1", the row the
        // user sees in an error.
        const std::string konum = "satır " + std::to_string(r + 1);
        // The table shows names; the list keeps keys.
        const std::string kalem = metin(KalemSutunu);
        // A name with no known key is passed on as typed, leaving the row check to judge it.
        ham.push_back({{konum, konum, konum},
                       KalemAnahtari(kalem).value_or(kalem),
                       metin(DegerSutunu),
                       metin(FiyatSutunu)});
    }
    return FiyatSatirlariniDenetle("Tablo", ham);
}

// Shows the row count while the whole table passes the check, otherwise the check's error text.
void TFrmFiyat::durumYaz()
{
    const FiyatListesiOkumasi o = tablodakiListe();
    ui.LblDurum->setText(o.tamam() ? QStringLiteral("%1 fiyat").arg(ui.TblFiyat->rowCount())
                                   : qs(o.hata));
}

void TFrmFiyat::hataGoster(const QString &metin)
{
    m_hataPenceresi(this, metin);
}

void TFrmFiyat::BtnEkleClick()
{
    QTableWidget *t = ui.TblFiyat;
    // A new row stays where it is put while the user types it.
    t->setSortingEnabled(false);
    // Emits textChanged when there was text, so EditAraChange brings the hidden rows back.
    ui.EditAra->clear();
    const int r = t->rowCount();
    auto *deger = new QTableWidgetItem;
    {
        const QSignalBlocker engel(t);
        t->insertRow(r);
        t->setItem(r, KalemSutunu, new QTableWidgetItem(qs(KalemAdi("kondansator"))));
        t->setItem(r, DegerSutunu, deger);
        t->setItem(r, FiyatSutunu, new FiyatHucresi(QStringLiteral("0")));
    }
    t->setSortingEnabled(true);
    // Goes by the item, not by row `r`: switching sorting on again may already have moved the new
    // row.
    t->setCurrentItem(deger);
    t->editItem(deger);
    durumYaz();
}

void TFrmFiyat::BtnSilClick()
{
    QTableWidget *t = ui.TblFiyat;
    QList<int> satirlar;
    for (const QTableWidgetSelectionRange &a : t->selectedRanges())
        for (int r = a.topRow(); r <= a.bottomRow(); ++r)
            if (!satirlar.contains(r))
                satirlar.append(r);
    if (satirlar.isEmpty() && t->currentRow() >= 0)
        satirlar.append(t->currentRow());
    // Removes from the bottom up, so the remaining numbers stay valid: with rows 2 and 5, removing
    // 2 first would turn 5 into 4.
    std::sort(satirlar.begin(), satirlar.end(), std::greater<>());
    for (const int r : satirlar)
        t->removeRow(r);
    // Removing rows does not emit itemChanged, so the status is refreshed here.
    durumYaz();
}

void TFrmFiyat::EditAraChange()
{
    const QString aranan = ui.EditAra->text().trimmed();
    QTableWidget *t = ui.TblFiyat;
    for (int r = 0; r < t->rowCount(); ++r) {
        // An empty search shows every row; otherwise one matching cell in any column is enough,
        // and the loop stops there.
        bool uygun = aranan.isEmpty();
        for (int c = 0; c < t->columnCount() && !uygun; ++c)
            if (const QTableWidgetItem *h = t->item(r, c))
                uygun = h->text().contains(aranan, Qt::CaseInsensitive);
        t->setRowHidden(r, !uygun);
    }
}

void TFrmFiyat::BtnIceAktarClick()
{
    QString suzgec;
    const QString yol = m_dosyaSecici(this, false, &suzgec);
    if (yol.isEmpty())
        return;
    const FiyatListesiOkumasi okunan = FiyatListesiDosyasiniOku(dosyaAdi(yol));
    // A file that fails to read leaves the table as it was.
    if (!okunan.tamam()) {
        hataGoster(qs(okunan.hata));
        return;
    }
    tabloyuDoldur(okunan.liste);
}

void TFrmFiyat::BtnDisaAktarClick()
{
    // Checked before asking for a path, so a table with errors never opens the save dialog.
    const FiyatListesiOkumasi liste = tablodakiListe();
    if (!liste.tamam()) {
        hataGoster(qs(liste.hata));
        return;
    }
    QString suzgec;
    const QString yol = m_dosyaSecici(this, true, &suzgec);
    if (yol.isEmpty())
        return;
    // The path's suffix decides the format, whichever filter was picked; any other suffix is
    // written as CSV.
    if (yol.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        std::string hata;
        if (!FiyatListesiXlsxYaz(liste.liste, dosyaAdi(yol), &hata))
            hataGoster(qs(hata));
        return;
    }
    // Only the comma filter gives false; any other value, an empty one included, gives true.
    const std::string csv = FiyatListesiCsv(liste.liste, suzgec != VirgulSuzgeci);
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) ||
        dosya.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !dosya.commit())
        hataGoster(QStringLiteral("\"%1\" yazılamadı: %2").arg(yol, dosya.errorString()));
}

void TFrmFiyat::BtnKaydetClick()
{
    const FiyatListesiOkumasi liste = tablodakiListe();
    if (!liste.tamam()) {
        hataGoster(qs(liste.hata));
        return;
    }
    QString hata;
    if (!FiyatListesiniKaydet(liste.liste, &hata)) {
        hataGoster(hata);
        return;
    }
    // Emitted only after the file is written, so a listener that loads the list again gets the new
    // prices. The dialog stays open.
    Q_EMIT listeDegisti();
}

void TFrmFiyat::BtnKapatClick()
{
    close();
}
