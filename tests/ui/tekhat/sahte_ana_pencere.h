#pragma once

#include "ana_pencere_verisi.h"
#include "hesap.h"
#include "kayitlar.h"
#include "uygulama.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Stands in for the main window: the plant and the texts of a real
// calculation run, offered through the windows' interface.
class SahteAnaPencere : public dengevar::AnaPencereVerisi
{
public:
    SahteAnaPencere() { hesapla(); }

    dengevar::TTesisBilgileri tesisBilgileri() const override { return m_girdi; }
    dengevar::THesapSonucu hesapSonucu() const override { return m_sonuc; }
    bool hesapTamam() const override { return true; }
    void tesisiYaz(const dengevar::TTesisBilgileri &tesis) override { m_girdi = tesis; }

    // A complete run on the current inputs.
    void hesapla() { dengevar::HesabiCalistir(m_girdi, m_sonuc); }

    // Sets one input ("EditCos2", "CmbBoxTrGucu", …) or result ("LblSabit",
    // "LblDenetle7", …) by the name of the main window's control.
    void yaz(const QString &ad, const QString &metin)
    {
        const std::string m = dengevar::ss(metin);
        const std::pair<const char *, std::string *> girdiler[] = {
            {"EditKuruluGuc", &m_girdi.KuruluGuc}, {"EditTlpYuz", &m_girdi.TalepYuzdesi},
            {"EditCos1", &m_girdi.Cos1},           {"EditCos2", &m_girdi.Cos2},
            {"CmbBoxTrGucu", &m_girdi.TrafoGucu},
        };
        for (const auto &[girdiAdi, alan] : girdiler) {
            if (ad == QLatin1String(girdiAdi)) {
                *alan = m;
                return;
            }
        }
        for (const auto &alan : dengevar::sonucAlanlari(m_sonuc)) {
            if (ad == dengevar::qs(alan.ad)) {
                *alan.metin = m;
                return;
            }
        }
        qFatal("no control %s", qPrintable(ad));
    }

    // "Trafolu Tesis" with a rating, or "Trafosuz Tesis" with "0".
    void trafoSec(bool trafolu, const QString &guc = QStringLiteral("0"))
    {
        m_girdi.TrafoDurumu = trafolu ? 1 : 0;
        m_girdi.TrafoGucu = dengevar::ss(trafolu ? guc : QStringLiteral("0"));
    }

    const dengevar::TTesisBilgileri &girdi() const { return m_girdi; }
    const dengevar::THesapSonucu &sonuc() const { return m_sonuc; }

private:
    dengevar::TTesisBilgileri m_girdi;
    dengevar::THesapSonucu m_sonuc;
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
            if (kutuGelince)
                kutuGelince(kutu);
            metinler << kutu->text();
            hatalar << (kutu->icon() == QMessageBox::Critical);
            kutu->button(QMessageBox::Ok)->click();
        });
        m_zamanlayici.start(10);
    }

    QStringList metinler;
    QList<bool> hatalar;
    // Runs while a box is up, before it is answered.
    std::function<void(QMessageBox *)> kutuGelince;

private:
    QTimer m_zamanlayici;
};
