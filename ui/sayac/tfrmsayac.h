#pragma once

#include "sayac.h"

#include <QDialog>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

class QLabel;

namespace Ui {
class TFrmSayac;
}

namespace dengevar {
class AnaPencereVerisi;
}

// Meter readings of a billing period: the reactive-energy limits, the
// period's cos φ1 and, from the working hours, the average power and the
// capacitor for the target; the plant they give can be written into the
// main window.
class TFrmSayac : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmSayac(dengevar::AnaPencereVerisi *anaPencere, QWidget *parent = nullptr);
    ~TFrmSayac() override;

    // The readings as the fields hold them now.
    dengevar::SayacGirdisi girdi() const;

    // The plant file's section "sayac" for the fields now: null while
    // nothing is typed.
    nlohmann::ordered_json bolum() const;
    // Sets the fields from such a section, or to their start for null (a
    // plant without readings, "Yeni"). A section the file reader would
    // refuse changes nothing and gives false. Emits no girdiDegisti: the
    // caller knows.
    bool bolumuYukle(const nlohmann::ordered_json &bolum);

Q_SIGNALS:
    // The user changed a reading (typed, or switched the reading mode).
    void girdiDegisti();

public Q_SLOTS:
    void RBtnTuketimClick();
    void RBtnEndeksClick();
    void EditAktifChange();
    void EditEnduktifChange();
    void EditKapasitifChange();
    void EditAktifIlkChange();
    void EditAktifSonChange();
    void EditEnduktifIlkChange();
    void EditEnduktifSonChange();
    void EditKapasitifIlkChange();
    void EditKapasitifSonChange();
    void EditCarpanChange();
    void EditKuruluGucKvaChange();
    void EditSaatChange();
    void EditHedefCosChange();
    void BtnAktarClick();
    void BtnKapatClick();

private:
    void SonuclariYaz();
    void degisti();
    void girdiYaz(const dengevar::SayacGirdisi &g);
    void sinirYaz(QLabel *etiket, const std::optional<long double> &sinir,
                  const std::optional<bool> &asildi);

    // Declared by name only: users of this header never see the generated code.
    const std::unique_ptr<Ui::TFrmSayac> m_form;
    Ui::TFrmSayac &ui;
    dengevar::AnaPencereVerisi *anaPencere_;
};
