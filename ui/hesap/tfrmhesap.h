#pragma once

#include "ui_tfrmhesap.h"

#include <QDialog>

class QPrinter;

// The report window: the calculation of the last run, line by line, and its
// printing.
class TFrmHesap : public QDialog
{
    Q_OBJECT

public:
    // form1: the main window, whose texts are read by control name.
    explicit TFrmHesap(QWidget *form1, QWidget *parent = nullptr);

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

    Ui::TFrmHesap ui;
    QWidget *m_form1;
};
