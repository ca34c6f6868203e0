#pragma once

#include "tesis_dosyasi.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TProjeBilgileri;
}

// "Proje Bilgileri...": the project texts that the plant file and the
// project PDF carry.
class TProjeBilgileri : public QDialog
{
    Q_OBJECT

public:
    explicit TProjeBilgileri(QWidget *parent = nullptr);
    ~TProjeBilgileri() override;

    void setProje(const dengevar::ProjeBilgileri &proje);
    // The texts as typed; a control character that a paste brought into a
    // one-line field becomes a blank, so the file can always be read back.
    dengevar::ProjeBilgileri proje() const;

private:
    // Declared by name only: users of this header never see the generated code.
    const std::unique_ptr<Ui::TProjeBilgileri> m_form;
    Ui::TProjeBilgileri &ui;
};
