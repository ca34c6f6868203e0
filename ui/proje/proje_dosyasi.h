#pragma once

#include "ana_pencere_verisi.h"
#include "fiyat_teklif.h"
#include "proje_pdf.h"
#include "tesis_dosyasi.h"

#include <QMessageBox>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QWidget;

namespace dengevar {

class PdfSayfasi;

// The plant files of the main window: new, open, save, save as, recent
// files, the modified state with its caption, the question before unsaved
// work is dropped, the project texts and the project PDF. Works through the
// main window's data interface; `pencere` is the main window (caption,
// dialogs, closing and dropped files).
class ProjeDosyasi : public QObject
{
    Q_OBJECT

public:
    ProjeDosyasi(AnaPencereVerisi &veri, QWidget *pencere, QObject *parent = nullptr);

    static constexpr int SonAcilanSayisi = 5;

    // File dialogs: (parent, caption, folder or suggested path, filter) →
    // chosen path or empty. Replaceable so tests answer them.
    using DosyaPenceresi =
        std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    void setAcmaPenceresi(DosyaPenceresi pencere) { m_acmaPenceresi = std::move(pencere); }
    void setKaydetmePenceresi(DosyaPenceresi pencere) { m_kaydetmePenceresi = std::move(pencere); }
    // The unsaved-changes question: Save, Discard or Cancel.
    using SoruPenceresi = std::function<QMessageBox::StandardButton(QWidget *, const QString &)>;
    void setSoruPenceresi(SoruPenceresi pencere) { m_soruPenceresi = std::move(pencere); }
    // Where messages go (the standard error box by default).
    using HataPenceresi = std::function<void(QWidget *, const QString &)>;
    void setHataPenceresi(HataPenceresi pencere) { m_hataPenceresi = std::move(pencere); }
    // The project texts dialog: edits the texts, true when confirmed.
    using ProjePenceresi = std::function<bool(QWidget *, ProjeBilgileri &)>;
    void setProjePenceresi(ProjePenceresi pencere) { m_projePenceresi = std::move(pencere); }
    // The diagram and parts list that the project PDF shows for each relay.
    void setCizimCizici(CizimCizici cizici) { m_cizim = std::move(cizici); }
    void setMalzemeListesi(MalzemeListeleyici liste) { m_malzeme = std::move(liste); }
    void setMaliyetListesi(MaliyetListeleyici liste) { m_maliyet = std::move(liste); }
    // The offer's money for relay `role` (5, 7, 8, 12): the panel priced with
    // the user's price list and, from the load profile, the bank's months.
    // `notlar` gets what the user should hear after the offer is written (no
    // price list kept, a profile left out); none with the reason in `hata`.
    struct TeklifParasi
    {
        Maliyet maliyet;
        std::optional<ProfilParasi> para;
        QStringList notlar;
    };
    using TeklifHazirlayici = std::function<std::optional<TeklifParasi>(int role, QString *hata)>;
    void setTeklifHazirlayici(TeklifHazirlayici h) { m_teklif = std::move(h); }
    // The relay choice: (parent, caption, the choices, the one at start) →
    // the chosen index or -1. Replaceable so tests answer it.
    using SecimPenceresi = std::function<int(QWidget *, const QString &, const QStringList &, int)>;
    void setSecimPenceresi(SecimPenceresi pencere) { m_secimPenceresi = std::move(pencere); }
    // The load profile's pages of the project PDF.
    void setProfilSayfalari(std::function<void(PdfSayfasi &)> sayfalar)
    {
        m_profilSayfalari = std::move(sayfalar);
    }

    // Empty while no file is open.
    QString dosyaYolu() const { return m_yol; }
    bool degisti() const;
    const ProjeBilgileri &proje() const { return m_dosya.proje; }
    QStringList sonAcilanlar() const;

    // The record that saving writes now: the window's inputs, the project
    // texts and the sections of other features.
    TesisDosyasi kayit() const;
    // Sections that other windows keep in the file (meter readings,
    // resonance, profile): set or read their own JSON object; setting one
    // marks the plant modified.
    const nlohmann::ordered_json *bolum(const std::string &ad) const { return m_dosya.bolum(ad); }
    bool bolumYaz(const std::string &ad, nlohmann::ordered_json nesne);

    // A window that keeps its inputs in a section of the plant file. `al`
    // gives the section as the window holds it now (null: none); saving, the
    // modified mark and the PDF take it from there. `yukle` sets the window
    // from an opened file's section, or to its start with null (no section
    // in the file, "Yeni"). Connect the window's change signal to
    // GirdiDegisti. Without a file such inputs are not kept, like the main
    // window's own: only with a file open do they mark the plant modified.
    using BolumAlici = std::function<nlohmann::ordered_json()>;
    using BolumYukleyici = std::function<bool(const nlohmann::ordered_json &)>;
    void bolumSahibiEkle(const std::string &ad, BolumAlici al, BolumYukleyici yukle);

    // Fills a "Son Açılanlar" menu with the recent files; each entry opens
    // its file. Keeps the menu up to date from then on.
    void sonAcilanlarMenusu(QMenu *menu);

    // The question before unsaved work is dropped; true when the caller may
    // go on (saved, discarded, or nothing to lose).
    bool kaydetmeyiSor();

public Q_SLOTS:
    // "Yeni": the inputs at start, no file, no project texts.
    void YeniClick();
    // "Tesis Aç...": the file dialog, then DosyaAc.
    bool TesisAcClick();
    // Opens a file (command line, dropped file, recent files). A file that
    // cannot be read changes nothing and shows its message.
    bool DosyaAc(const QString &yol);
    // "Kaydet": to the open file, or as "Farklı Kaydet..." without one.
    bool KaydetClick();
    bool FarkliKaydetClick();
    // "Proje Bilgileri...".
    void ProjeBilgileriClick();
    // "PDF Olarak Kaydet...": after a complete run only.
    bool PdfOlarakKaydetClick();
    // "Teklif Olarak Kaydet...": after a complete run only; the relay to
    // offer, then the .xlsx file.
    bool TeklifOlarakKaydetClick();
    // Connect to every change signal of the inputs (the four edit fields, the
    // transformer choice and rating, the windows that own sections).
    void GirdiDegisti();

Q_SIGNALS:
    void sonAcilanlarDegisti();
    // The file or its modified state changed.
    void durumDegisti();

protected:
    // Closing the main window asks first; files dropped on it are opened.
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    struct BolumSahibi
    {
        std::string ad;
        BolumAlici al;
        BolumYukleyici yukle;
    };

    // `d` with the sections of the owning windows as they hold them now.
    TesisDosyasi sahiplerdenAl(TesisDosyasi d) const;
    void sahiplereYukle(const TesisDosyasi &d);
    bool kaydet(const QString &yol);
    void sonAcilanaEkle(const QString &yol);
    void sonAcilandanCikar(const QString &yol);
    void basligiGuncelle();
    void hataGoster(const QString &metin);
    QString klasor() const;
    QString disaAktarmaYolu(const QString &baslik, const QString &adEki, const QString &uzanti,
                            const QString &suzgec);

    AnaPencereVerisi &m_veri;
    QWidget *m_pencere;
    QString m_yol;
    TesisDosyasi m_dosya;     // project texts and other sections now
    std::string m_kaydedilen; // the file's bytes as last read or written
    bool m_bolumDegisti = false;
    DosyaPenceresi m_acmaPenceresi;
    DosyaPenceresi m_kaydetmePenceresi;
    SoruPenceresi m_soruPenceresi;
    SecimPenceresi m_secimPenceresi;
    TeklifHazirlayici m_teklif;
    HataPenceresi m_hataPenceresi;
    ProjePenceresi m_projePenceresi;
    CizimCizici m_cizim;
    MalzemeListeleyici m_malzeme;
    MaliyetListeleyici m_maliyet;
    std::function<void(PdfSayfasi &)> m_profilSayfalari;
    std::vector<BolumSahibi> m_sahipler;
};

// Loads Qt's own Turkish texts (file dialogs, standard buttons) from Qt's
// translations folder and installs them. False when they are not installed:
// the program then runs on with Qt's English texts.
bool QtCevirileriniYukle();

// Writes the offer of `para` for the project `proje`, dated today, to `yol`
// (.xlsx) atomically; false with the reason in `hata`, the old file kept.
bool TeklifDosyasiYaz(const ProjeBilgileri &proje, ProjeDosyasi::TeklifParasi para,
                      const QString &yol, QString *hata);

} // namespace dengevar
