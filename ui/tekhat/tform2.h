#pragma once

#include "malzeme.h"
#include "yazdir.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QRadioButton;
class QRectF;

namespace Ui {
class TForm2;
}

namespace dengevar {
class AnaPencereVerisi;
struct Boyutlandirma;
struct THesapSonucu;
} // namespace dengevar

// The single-line diagram window: the relay chooser, the diagram of the chosen
// relay with the ratings of its parts, and its printing.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    // anaPencere: the main window's plant and results, read at every opening.
    explicit TForm2(dengevar::AnaPencereVerisi *anaPencere, QWidget *parent = nullptr);
    ~TForm2() override;

    // The program's current printer; tests point it at a PDF file.
    QPrinter *yazici() const;
    // Runs the print dialog on the printer; true when the user confirmed.
    // Replaceable so that the dialog can be answered without a user.
    void setYazdirmaPenceresi(std::function<bool(QPrinter *)> pencere);
    dengevar::BaskiOlcegi baskiOlcegi() const { return m_olcek; }

    // Sizes relay `role` from the main window's current results as choosing
    // it would (the same labels), and paints the diagram panel fitted into
    // `alan`, proportions kept, through the same routine as screen and
    // printer. No message box: false, with nothing painted, for a relay the
    // run marked unsuitable, an unknown relay or a result text that is no number.
    bool cizimiCiz(int role, QPainter &p, const QRectF &alan);
    // The part of the diagram panel (its coordinates) that cizimiCiz paints.
    QRect cizimAlani() const;

    // The branches of the shunt reactor the plant's load profile names,
    // asked at every sizing; unset or empty: no reactor is drawn.
    void setReaktorKaynagi(std::function<std::vector<dengevar::ReaktorKolMalzemesi>()> kaynak);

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
    void setVisible(bool visible) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void roleSecildi(int role);
    void roleSeciciyiYerlestir();
    void kopyalariYaz(const dengevar::THesapSonucu &sonuc);
    void etiketYaz(const QString &ad, const QString &metin);
    QString kopyaMetni(const QString &ad) const;
    bool trafoluTesis() const;
    void pencereyiYazdir();
    void etiketleriYerlestir();
    void baraUzantisiniGuncelle();
    void maliyetiGoster(const dengevar::Boyutlandirma *boyutlandirma);
    QList<QRadioButton *> roleDugmeleri() const;

    // Declared by name only: users of this header never see the generated code.
    const std::unique_ptr<Ui::TForm2> m_form;
    Ui::TForm2 &ui;
    dengevar::AnaPencereVerisi *m_ana;
    std::function<bool(QPrinter *)> m_yazdirmaPenceresi;
    std::function<std::vector<dengevar::ReaktorKolMalzemesi>()> m_reaktorKaynagi;
    dengevar::BaskiOlcegi m_olcek = dengevar::BaskiOlcegi::Orantili;
    bool m_boyutlandirmaHatasi = false;
    bool m_buyutuldu = false; // maximized at its first showing
};
