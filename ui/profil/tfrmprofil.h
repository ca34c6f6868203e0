#pragma once

#include "aylar.h"
#include "batarya.h"
#include "okuma.h"
#include "profil_isi.h"

#include <QDialog>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class OneriAramasi;
class QLineEdit;
class TFrmProfilAktar;

namespace Ui {
class TFrmProfil;
}

namespace dengevar {
class AnaPencereVerisi;
namespace profil {
struct ProfilPdfVerisi;
}
} // namespace dengevar

// "Yük Profili": a meter's load profile read from one file or three through
// the import dialog; its summary, months against the limits and plots; and a
// bank switched on it interval by interval, with the smallest bank per relay
// searched in the background.
class TFrmProfil : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmProfil(dengevar::AnaPencereVerisi *ana, QWidget *parent = nullptr);
    ~TFrmProfil() override;

    // The file dialog: (parent, caption, folder, filter) → chosen path or
    // empty. Replaceable so tests answer it.
    using DosyaPenceresi =
        std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    void setAcmaPenceresi(DosyaPenceresi pencere) { m_acmaPenceresi = std::move(pencere); }
    // The plant file's path now (empty: none), against which a source beside
    // it is kept relative.
    void setTesisYolu(std::function<QString()> yol) { m_tesisYolu = std::move(yol); }
    // The import dialog, for tests driving it while it is open (built at
    // the first "İçe Aktar...").
    TFrmProfilAktar *aktarmaPenceresi() const { return m_aktar.get(); }

    // The profile read, when one is.
    const dengevar::profil::ProfilOkumasi *okuma() const { return m_okunan.okuma.get(); }
    // The search running (the progress bar is shown).
    bool aramaSuruyor() const;
    // The reactor search running ("Reaktör Öner" pressed, not yet done).
    bool reaktorAramasiSuruyor() const;

    // The plant file's section "profil" for the window now: null while no
    // source is given.
    nlohmann::ordered_json bolum() const;
    // Sets the window from such a section and reads its source again, or
    // empties it for null ("Yeni", a plant without it). A source that is gone
    // is said in the window; the section stays as it was, to be saved back.
    // A section the file reader would refuse changes nothing and gives false.
    bool bolumuYukle(const nlohmann::ordered_json &bolum);

    // What the project PDF's profile page shows; none without a profile read.
    std::optional<dengevar::profil::ProfilPdfVerisi> pdfVerisi() const;

Q_SIGNALS:
    // The user changed a source, a setting or a bank value.
    void girdiDegisti();
    // A search finished and its proposals are on show.
    void oneriHazir();

public Q_SLOTS:
    void RBtnTekDosyaClick();
    void RBtnUcDosyaClick();
    void BtnDosyaClick();
    void BtnAktifDosyaClick();
    void BtnEnduktifDosyaClick();
    void BtnKapasitifDosyaClick();
    void BtnAktarClick();
    void BtnAnaPencereClick();
    void BtnSifirlaClick();
    // Starts the reactor search beside the bank, or stops the one running.
    void BtnReaktorOnerClick();
    // The kept price list changed ("Fiyat Listesi" saved it): the costs
    // follow it.
    void fiyatlarDegisti();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    dengevar::profil::ProfilKaynagi kaynak() const;
    QString dosyaSec(QLineEdit *alan, const QString &baslik);
    bool iceAktar(const dengevar::profil::ProfilKaynagi &k);
    void kaynakKipi();
    void profiliGoster();
    void aylariGoster();
    void grafikleriCiz();
    void bataryayiHesapla();
    // The capacitive source of what is on trial (else of the plant with its
    // fixed capacitor): its months in the list, the chosen one plotted.
    void kaynagiGoster();
    void kaynakGrafiginiCiz();
    void oneriyiGoster(const dengevar::profil::AramaSonucu &sonuc);
    void reaktorOnerisiniGoster(const dengevar::profil::ReaktorAramaSonucu &sonuc);
    void reaktorAramasiniBitir();
    void paraGoster();
    void oneriTablosu();
    void oneriyiUygula(int satir);
    void durumYaz(const QString &metin, bool hata);
    dengevar::profil::ProfilBataryaMetinleri bataryaMetinleri() const;
    bool anaPenceredenAl(int roleIndex);
    void bataryaDegisti();
    QString tesisKlasoru() const;

    const std::unique_ptr<Ui::TFrmProfil> m_form;
    Ui::TFrmProfil &ui;
    dengevar::AnaPencereVerisi *m_ana;
    std::unique_ptr<TFrmProfilAktar> m_aktar;
    OneriAramasi *m_arama;
    // Its own runner: the bank search restarts at each change and would
    // cancel a reactor search sharing one.
    OneriAramasi *m_reaktorArama;
    DosyaPenceresi m_acmaPenceresi;
    std::function<QString()> m_tesisYolu;

    // The source of the profile taken, which the plant file keeps.
    dengevar::profil::ProfilKaynagi m_kaynak;
    dengevar::profil::OkumaAyarlari m_ayarlar;
    // The job's stages as last computed: read once, the rest again at each change.
    dengevar::profil::ProfilOkunan m_okunan;
    dengevar::profil::ProfilDegerleri m_degerler;
    std::vector<dengevar::profil::AyOzeti> m_ozetler;
    std::vector<std::string> m_uyarilar;
    std::optional<dengevar::profil::BataryaDenemesi> m_deneme;
    std::vector<dengevar::profil::BataryaAyi> m_kaynakAylari;
    std::optional<dengevar::profil::AramaSonucu> m_oneri;
    // What the last search was started with, so that a bank changed alone
    // keeps its proposals.
    std::optional<dengevar::profil::AramaAyarlari> m_aramaAyarlari;
    std::shared_ptr<const dengevar::profil::Seri> m_aramaSerisi;
    // What the reactor search shown (or running) was started with: a change
    // of any of it makes its answer stale.
    std::optional<dengevar::profil::ReaktorAramaAyarlari> m_reaktorAramaAyarlari;
    bool m_yaziyor = false;      // the fields are set by the program
    bool m_anaPencereden = true; // the bank follows the main window until typed
};
