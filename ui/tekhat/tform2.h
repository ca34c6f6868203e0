#pragma once

#include "ui_tform2.h"
#include "yazdir.h"

#include <QDialog>

#include <functional>

class QPrinter;

// The single-line diagram window: the relay chooser, the diagram of the chosen
// relay with the ratings of its parts, and its printing.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    // form1: the main window, whose result texts are read by control name.
    explicit TForm2(QWidget *form1, QWidget *parent = nullptr);

    // The program's current printer; tests point it at a PDF file.
    QPrinter *yazici() const;
    // Runs the print dialog on the printer; true when the user confirmed.
    // Replaceable so that the dialog can be answered without a user.
    void setYazdirmaPenceresi(std::function<bool(QPrinter *)> pencere);
    dengevar::BaskiOlcegi baskiOlcegi() const { return m_olcek; }

public Q_SLOTS:
    void FormActivate();
    void FormDeactivate();
    void Button1Click();
    void RBtn5Click();
    void RBtn7Click();
    void RBtn8Click();
    void RBtn12Click();
    void N7Kademeli1Click();
    void YazdirYClick();
    void BitBtn2Click();
    void BitBtn4Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void roleSecildi(int role);
    void etiketYaz(const QString &ad, const QString &metin);
    bool trafoluTesis() const;
    void pencereyiYazdir();
    QList<QRadioButton *> roleDugmeleri() const;

    Ui::TForm2 ui;
    QWidget *m_form1;
    std::function<bool(QPrinter *)> m_yazdirmaPenceresi;
    dengevar::BaskiOlcegi m_olcek = dengevar::BaskiOlcegi::Orantili;
    bool m_boyutlandirmaHatasi = false;
};
