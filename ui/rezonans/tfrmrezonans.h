#pragma once

#include "rezonans.h"

#include <QDialog>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

class QRadioButton;

namespace Ui {
class TFrmRezonans;
}

namespace dengevar {
class AnaPencereVerisi;
}

// "Harmonik Rezonans Denetimi": the bank of an unmarked relay of the last
// complete run against the supply's short-circuit power, with the advice and
// the detuned steps. Reads the plant and the results through the main
// window's interface each time it is shown.
class TFrmRezonans : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmRezonans(dengevar::AnaPencereVerisi *ana, QWidget *parent = nullptr);
    ~TFrmRezonans() override;

    // The result on show (refused: its hata is set).
    const dengevar::RezonansSonucu &sonuc() const { return m_sonuc; }

    // The supply as typed now (u_k empty while it shows the rating's default).
    dengevar::RezonansMetinleri metinler() const;
    // The plant file's section "rezonans" for the fields now: null while
    // nothing is typed.
    nlohmann::ordered_json bolum() const;
    // Sets the fields from such a section, or empties them for null (a plant
    // without the section, "Yeni"). A u_k read back stays for the plant's
    // transformer at the next opening. A section the file reader would refuse
    // changes nothing and gives false. Emits no girdiDegisti: the caller knows.
    bool bolumuYukle(const nlohmann::ordered_json &bolum);

Q_SIGNALS:
    // The user changed u_k, S_k or G_h, or a new rating replaced a typed u_k.
    void girdiDegisti();

public Q_SLOTS:
    void FormActivate();
    void RBtn5Click();
    void RBtn7Click();
    void RBtn8Click();
    void RBtn12Click();
    void BtnHesaplaClick();
    void BtnKapatClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void roleSec(int roleIndex);
    void hesapla();
    void uyariYaz(const QString &metin);
    void tablolariDoldur();
    QRadioButton *roleDugmesi(int roleIndex) const;

    // Declared by name only: users of this header never see the generated code.
    const std::unique_ptr<Ui::TFrmRezonans> m_form;
    Ui::TFrmRezonans &ui;
    dengevar::AnaPencereVerisi *m_ana;
    int m_role = -1;                        // index into Roleler; -1 none
    std::optional<long double> m_trafoGucu; // of the plant, when it has one
    std::optional<long double> m_ukTrafosu; // the rating u_k was filled in for
    bool m_ukVarsayilan = false;            // EditUk holds the default, not a typed u_k
    bool m_ukYuklendi = false;              // EditUk was read from a file
    dengevar::RezonansSonucu m_sonuc;
};
