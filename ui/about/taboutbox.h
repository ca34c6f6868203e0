#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutBox;
}

// The about box: the program's name, version and animation, and beyond its
// width at start the part about who makes it, shown when slid open with Button1.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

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
    void metinleriYaz();

    // Declared by name only: users of this header never see the generated code.
    const std::unique_ptr<Ui::TAboutBox> m_form;
    Ui::TAboutBox &ui;
};
