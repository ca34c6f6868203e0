#pragma once

#include "ana_pencere_verisi.h"
#include "hesap.h"
#include "kayitlar.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class QButtonGroup;
class QDialog;
class QLabel;
class TSaat;

namespace dengevar {
class ProjeDosyasi;
}

namespace Ui {
class TForm1;
}

// The main window: plant data, results, the run with its status panel, the
// buttons and menu that open the other windows, and the clock.
class TForm1 : public QMainWindow, public dengevar::AnaPencereVerisi
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The three other windows, opened modally from the buttons and the menu.
    void pencereleriBagla(QDialog *form2, QDialog *aboutBox, QDialog *frmHesap);
    // The windows of "Araçlar", shown beside the main window (not modal):
    // each opener gives its window, building it the first time.
    using AracAcici = std::function<QDialog *()>;
    void araclariBagla(AracAcici frmSayac, AracAcici frmRezonans, AracAcici frmProfil,
                       AracAcici frmFiyat);
    // The plant file entries of "Dosya" go to `dosya`; every change of the
    // inputs tells it, so the caption's modified mark follows.
    void dosyaBagla(dengevar::ProjeDosyasi *dosya);

    TSaat &saat();

    dengevar::TTesisBilgileri tesisBilgileri() const override;
    dengevar::THesapSonucu hesapSonucu() const override;
    bool hesapTamam() const override;
    void tesisiYaz(const dengevar::TTesisBilgileri &tesis) override;

Q_SIGNALS:
    // The results on show became those of a complete run of the shown
    // inputs (true), or stopped being so: open tools follow.
    void tamHesapDegisti(bool tamam);

public Q_SLOTS:
    void FormCreate();
    void FormResize();

    void BtnCizimClick();
    void cizimClick();
    void BtnHesapClick();
    void HesapClick();
    void HakkindaClick();
    void CikisClick();
    void SayacHesabiClick();
    void RezonansDenetimiClick();
    void YukProfiliClick();
    void FiyatListesiClick();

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
    void tusuSuz(QObject *alan, char32_t &Key);
    bool tusSuz(QObject *alan, QKeyEvent *event);
    void metinYaz(QLabel *label, const QString &metin);
    void sonucuYaz(const dengevar::THesapSonucu &sonuc);
    void asamaGec(dengevar::Asama asama);
    void ilerle(int ilk, int son, bool onceBoya);
    void durdur(bool cokBuyuk);
    void tamHesabaBagliEylemler(bool acik);
    static void araciGoster(QDialog *arac);

    std::unique_ptr<Ui::TForm1> ui;
    QButtonGroup *radioGroup1_ = nullptr;
    bool basmaYutuldu_ = false; // the last press on "Hesapla" showed a box
    QHash<QString, QLabel *> sonucEtiketleri_;
    QDialog *form2_ = nullptr;
    QDialog *aboutBox_ = nullptr;
    QDialog *frmHesap_ = nullptr;
    AracAcici frmSayac_;
    AracAcici frmRezonans_;
    AracAcici frmProfil_;
    AracAcici frmFiyat_;
};
