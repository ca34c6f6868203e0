#pragma once

#include "ui_tform1.h"

#include "ana_pencere_verisi.h"
#include "hesap.h"
#include "kayitlar.h"
#include "saat.h"

#include <QHash>
#include <QMainWindow>
#include <QTimer>

class QButtonGroup;
class QDialog;
class QLabel;

// The main window: plant data, results, the run with its status panel, the
// buttons and menu that open the other windows, and the clock.
class TForm1 : public QMainWindow, public dengevar::AnaPencereVerisi
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The three other windows, opened modally from the buttons and the menu.
    void pencereleriBagla(QDialog *form2, QDialog *aboutBox, QDialog *frmHesap);

    TSaat &saat() { return saat_; }

    // The plant data as the controls hold them, and the results as the labels show them.
    dengevar::TTesisBilgileri tesisBilgileri() const override;
    dengevar::THesapSonucu hesapSonucu() const override;
    bool hesapTamam() const override;
    void tesisiYaz(const dengevar::TTesisBilgileri &tesis) override;

public Q_SLOTS:
    void FormCreate();
    void FormResize();
    void FormPaint(QPainter *p);
    void Timer1Timer();

    void BtnCizimClick();
    void cizimClick();
    void BtnHesapClick();
    void HesapClick();
    void HakkindaClick();
    void CikisClick();

    // Checks of the plant data on a mouse press; true when a box was shown.
    bool BtnHesaplaMouseDown();
    // The calculation run.
    void BtnHesaplaClick();

    void HesapDurumunuSifirla();
    void EditKuruluGucChange();
    void EditTlpYuzChange();
    void EditCos1Change();
    void EditCos2Change();

    void RadioGroup1Click();
    void CmbBoxTrGucuChange();

public:
    // Key filters: a character that may not be typed is replaced by U+0000.
    void EditTlpYuzKeyPress(QObject *Sender, char32_t &Key);
    void CmbBoxTrGucuKeyPress(QObject *Sender, char32_t &Key);
    void EditCos1KeyPress(QObject *Sender, char32_t &Key);
    void EditCos2KeyPress(QObject *Sender, char32_t &Key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool tusSuz(QObject *alan, QKeyEvent *event);
    void metinYaz(QLabel *label, const QString &metin);
    void sonucuYaz(const dengevar::THesapSonucu &sonuc);
    void asamaGec(dengevar::Asama asama, const dengevar::THesapSonucu &sonuc);
    void ilerle(int ilk, int son, bool onceBoya);
    void durdur(bool cokBuyuk);

    Ui::TForm1 ui;
    TSaat saat_;
    QTimer Timer1;
    QButtonGroup *radioGroup1_ = nullptr;
    bool basmaYutuldu_ = false; // the last press on "Hesapla" showed a box
    QHash<QString, QLabel *> sonucEtiketleri_;
    QDialog *form2_ = nullptr;
    QDialog *aboutBox_ = nullptr;
    QDialog *frmHesap_ = nullptr;
};
