#pragma once

#include "rezonans.h"

#include <QDialog>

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
    dengevar::RezonansSonucu m_sonuc;
};
