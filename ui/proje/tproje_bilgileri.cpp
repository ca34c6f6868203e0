/*
 * Shows and collects the project texts in a dialog. setProje fills the fields, and proje reads
 * them back through two filters, one for single-line fields and one for the notes, so that control
 * characters do not reach the plant file.
 */
#include "tproje_bilgileri.h"
#include "ui_tproje_bilgileri.h"

#include "uygulama.h"

#include <QPushButton>

namespace {

// Each control character becomes one blank, so the length stays the same: a pasted line end of two
// characters leaves two blanks.
std::string tekSatir(const QString &metin)
{
    QString s = metin;
    for (QChar &c : s)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return dengevar::ss(s);
}

// The notes keep their line breaks and tabs; other control characters turn into blanks.
std::string cokSatir(const QString &metin)
{
    QString s = metin;
    for (QChar &c : s)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n') &&
            c != QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return dengevar::ss(s);
}

} // namespace

// Defined here because destroying m_form needs the complete form class, which the header only
// declares.
TProjeBilgileri::~TProjeBilgileri() = default;

TProjeBilgileri::TProjeBilgileri(QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TProjeBilgileri>()), ui(*m_form)
{
    ui.setupUi(this);
    ui.Dugmeler->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    ui.Dugmeler->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    connect(ui.Dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.Dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TProjeBilgileri::setProje(const dengevar::ProjeBilgileri &p)
{
    using dengevar::qs;
    ui.EditProjeAdi->setText(qs(p.ProjeAdi));
    ui.EditMusteri->setText(qs(p.Musteri));
    ui.EditAdres->setText(qs(p.Adres));
    ui.EditHazirlayan->setText(qs(p.Hazirlayan));
    ui.EditTarih->setText(qs(p.Tarih));
    ui.MemoNotlar->setPlainText(qs(p.Notlar));
}

dengevar::ProjeBilgileri TProjeBilgileri::proje() const
{
    dengevar::ProjeBilgileri p;
    p.ProjeAdi = tekSatir(ui.EditProjeAdi->text());
    p.Musteri = tekSatir(ui.EditMusteri->text());
    p.Adres = tekSatir(ui.EditAdres->text());
    p.Hazirlayan = tekSatir(ui.EditHazirlayan->text());
    p.Tarih = tekSatir(ui.EditTarih->text());
    p.Notlar = cokSatir(ui.MemoNotlar->toPlainText());
    return p;
}
