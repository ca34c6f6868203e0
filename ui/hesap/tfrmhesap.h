#pragma once

#include <QDialog>

#include <memory>

class QPrinter;

namespace Ui {
class TFrmHesap;
}

namespace dengevar {
class AnaPencereVerisi;
}

// The report window: the calculation of the last run, line by line, and its
// printing.
class TFrmHesap : public QDialog
{
    Q_OBJECT

public:
    // anaPencere: the main window's plant and results, read at every opening.
    explicit TFrmHesap(dengevar::AnaPencereVerisi *anaPencere, QWidget *parent = nullptr);
    ~TFrmHesap() override;

    // The program's current printer; tests point it at a PDF file.
    QPrinter *yazici() const;

public Q_SLOTS:
    void FormActivate();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void satirEkle(const QString &satir);

    // Declared by name only: users of this header never see the generated code.
    const std::unique_ptr<Ui::TFrmHesap> m_form;
    Ui::TFrmHesap &ui;
    dengevar::AnaPencereVerisi *m_ana;
};
