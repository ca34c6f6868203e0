#pragma once

#include "okuma.h"

#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;

namespace Ui {
class TFrmProfilAktar;
}

// The import dialog of a load profile: the first rows of each file as a
// table beside the first intervals as read from them, and every reading
// setting, each shown as detected and changeable; every change reads the
// tables again, so the user sees the outcome before taking it. "Oku" closes it only with a profile that reads.
class TFrmProfilAktar : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmProfilAktar(QWidget *parent = nullptr);
    ~TFrmProfilAktar() override;

    // Reads the source's files and shows them with `ayarlar`; false when a
    // file is refused, its message in `hata` (the dialog is then not shown).
    bool kaynagiAc(const dengevar::profil::ProfilKaynagi &kaynak,
                   const dengevar::profil::OkumaAyarlari &ayarlar, QString *hata);

    // The settings as the fields hold them now.
    dengevar::profil::OkumaAyarlari ayarlar() const;
    // The reading of the files with those settings.
    const dengevar::profil::ProfilOkumasi &okuma() const { return *m_okuma; }

    // How many rows of each file, and how many intervals read, the preview shows.
    static constexpr int OnizlemeSatiri = 30;

private:
    void ayarlariYaz(const dengevar::profil::OkumaAyarlari &ayarlar);
    bool tablolariOku(const std::string &sayfa, QString *hata);
    void onizlemeyiGoster();
    // The first intervals as read, or the refusal in their place.
    void okunanlariGoster();
    void sutunlariDoldur();
    void oku();
    void BtnOkuClick();

    const std::unique_ptr<Ui::TFrmProfilAktar> m_form;
    Ui::TFrmProfilAktar &ui;
    dengevar::profil::ProfilKaynagi m_kaynak;
    std::vector<dengevar::tablo::Tablo> m_tablolar;
    std::unique_ptr<dengevar::profil::ProfilOkumasi> m_okuma;
    bool m_yaziyor = false; // the fields are being set by the program
};
