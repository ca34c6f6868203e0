#pragma once

#include "tesis_dosyasi.h"
#include "ui_tproje_bilgileri.h"

#include <QDialog>

// "Proje Bilgileri...": the project texts that the plant file and the
// project PDF carry.
class TProjeBilgileri : public QDialog
{
    Q_OBJECT

public:
    explicit TProjeBilgileri(QWidget *parent = nullptr);

    void setProje(const dengevar::ProjeBilgileri &proje);
    // The texts as typed; a control character that a paste brought into a
    // one-line field becomes a blank, so the file can always be read back.
    dengevar::ProjeBilgileri proje() const;

private:
    Ui::TProjeBilgileri ui;
};
