#pragma once

#include "fiyat.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TFrmFiyat;
}

// The user's price list: a table of kalem, deger and birim_fiyat to add to,
// delete from, sort and search; imported from and exported to CSV and .xlsx;
// kept in the user's data folder by "Kaydet". Other windows read the kept
// list through FiyatListesiniYukle (fiyat_deposu.h), never this window.
class TFrmFiyat : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmFiyat(QWidget *parent = nullptr);
    ~TFrmFiyat() override;

    // Asks for a file to read (kaydet false) or write; `suzgec` holds the
    // chosen filter. Replaceable so that tests answer without a user.
    using DosyaSecici = std::function<QString(QWidget *ust, bool kaydet, QString *suzgec)>;
    void setDosyaSecici(DosyaSecici secici);
    // Shows an error; replaceable so that tests read it.
    void setHataPenceresi(std::function<void(QWidget *, const QString &)> pencere);

    // The table as it stands, checked strictly; the reason when it is refused.
    dengevar::FiyatListesiOkumasi tablodakiListe() const;

Q_SIGNALS:
    // The kept list changed (saved or imported and saved).
    void listeDegisti();

public Q_SLOTS:
    void BtnEkleClick();
    void BtnSilClick();
    void EditAraChange();
    void BtnIceAktarClick();
    void BtnDisaAktarClick();
    void BtnKaydetClick();
    void BtnKapatClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tabloyuDoldur(const dengevar::FiyatListesi &liste);
    void hataGoster(const QString &metin);
    void durumYaz();

    // Declared by name only: users of this header never see the generated code.
    const std::unique_ptr<Ui::TFrmFiyat> m_form;
    Ui::TFrmFiyat &ui;
    DosyaSecici m_dosyaSecici;
    std::function<void(QWidget *, const QString &)> m_hataPenceresi;
};
