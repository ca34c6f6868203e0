#pragma once

#include "hesap.h"
#include "kayitlar.h"
#include "uygulama.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

// Stands in for the main window: the controls that the diagram and report
// windows read by name, holding the texts of a real calculation run.
class SahteAnaPencere : public QWidget
{
public:
    SahteAnaPencere()
    {
        setObjectName(QStringLiteral("Form1"));
        const dengevar::TTesisBilgileri girdi;
        duzenle(QStringLiteral("EditKuruluGuc"), girdi.KuruluGuc);
        duzenle(QStringLiteral("EditTlpYuz"), girdi.TalepYuzdesi);
        duzenle(QStringLiteral("EditCos1"), girdi.Cos1);
        duzenle(QStringLiteral("EditCos2"), girdi.Cos2);
        auto *trafo = new QComboBox(this);
        trafo->setObjectName(QStringLiteral("CmbBoxTrGucu"));
        trafo->setEditable(true);
        trafo->setEditText(QStringLiteral("0"));
        auto *grup = new QGroupBox(this);
        grup->setObjectName(QStringLiteral("RadioGroup1"));
        m_trafosuz = new QRadioButton(QStringLiteral("Trafosuz Tesis"), grup);
        m_trafolu = new QRadioButton(QStringLiteral("Trafolu Tesis"), grup);
        m_trafosuz->setChecked(true);
        dengevar::THesapSonucu sonuc;
        for (const auto &alan : dengevar::sonucAlanlari(sonuc)) {
            auto *l = new QLabel(dengevar::qs(*alan.metin), this);
            l->setObjectName(dengevar::qs(alan.ad));
        }
        hesapla();
    }

    // A complete run on the current inputs, its texts written into the labels.
    void hesapla()
    {
        dengevar::THesapSonucu sonuc = this->sonuc();
        dengevar::HesabiCalistir(girdi(), sonuc);
        for (const auto &alan : dengevar::sonucAlanlari(sonuc))
            yaz(dengevar::qs(alan.ad), dengevar::qs(*alan.metin));
    }

    void yaz(const QString &ad, const QString &metin)
    {
        QWidget *w = findChild<QWidget *>(ad);
        if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(metin);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(metin);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setEditText(metin);
    }

    // "Trafolu Tesis" with a rating, or "Trafosuz Tesis" with "0".
    void trafoSec(bool trafolu, const QString &guc = QStringLiteral("0"))
    {
        (trafolu ? m_trafolu : m_trafosuz)->setChecked(true);
        yaz(QStringLiteral("CmbBoxTrGucu"), trafolu ? guc : QStringLiteral("0"));
    }

    dengevar::TTesisBilgileri girdi() const
    {
        dengevar::TTesisBilgileri g;
        g.KuruluGuc = metin("EditKuruluGuc");
        g.TalepYuzdesi = metin("EditTlpYuz");
        g.Cos1 = metin("EditCos1");
        g.Cos2 = metin("EditCos2");
        g.TrafoDurumu = m_trafolu->isChecked() ? 1 : 0;
        g.TrafoGucu = metin("CmbBoxTrGucu");
        return g;
    }

    dengevar::THesapSonucu sonuc() const
    {
        dengevar::THesapSonucu s;
        for (auto &alan : dengevar::sonucAlanlari(s))
            *alan.metin = metin(alan.ad.c_str());
        return s;
    }

private:
    void duzenle(const QString &ad, const std::string &metin)
    {
        auto *e = new QLineEdit(dengevar::qs(metin), this);
        e->setObjectName(ad);
    }
    std::string metin(const char *ad) const
    {
        return dengevar::ss(dengevar::KontrolMetni(this, QString::fromUtf8(ad)));
    }

    QRadioButton *m_trafosuz;
    QRadioButton *m_trafolu;
};

// Answers every message box that comes up with OK, keeping its text and
// whether it was the error box.
class KutuKapatici : public QObject
{
public:
    KutuKapatici()
    {
        connect(&m_zamanlayici, &QTimer::timeout, this, [this] {
            auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!kutu || !kutu->isVisible())
                return;
            metinler << kutu->text();
            hatalar << (kutu->icon() == QMessageBox::Critical);
            kutu->button(QMessageBox::Ok)->click();
        });
        m_zamanlayici.start(10);
    }

    QStringList metinler;
    QList<bool> hatalar;

private:
    QTimer m_zamanlayici;
};
