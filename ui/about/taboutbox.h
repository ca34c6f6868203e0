#pragma once

#include "ui_taboutbox.h"

#include <QDialog>

// The about box: the program's name, version and animation, and beyond its
// width at start the author's part, shown when slid open with Button1.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // Outer widths (frame included) of the box slid shut and slid open.
    static constexpr int DarGenislik = 265;
    static constexpr int GenisGenislik = 435;

public Q_SLOTS:
    void FormActivate();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void yazarBilgileriniYaz();

    Ui::TAboutBox ui;
};
