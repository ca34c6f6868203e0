#pragma once

#include "batarya.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// The search for the smallest bank, run away from the window's thread so the
// window answers while it runs. A new start cancels the one running; only
// the last started search reports.
class OneriAramasi : public QObject
{
    Q_OBJECT

public:
    explicit OneriAramasi(QObject *parent = nullptr);
    ~OneriAramasi() override;

    void baslat(std::shared_ptr<const dengevar::profil::Seri> seri,
                std::vector<dengevar::profil::AyAraligi> aylar,
                const dengevar::profil::AramaAyarlari &ayarlar);
    // Stops the running search; it reports nothing.
    void durdur();
    bool calisiyor() const { return m_calisiyor; }

Q_SIGNALS:
    void ilerledi(int yuzde);
    void bitti(const dengevar::profil::AramaSonucu &sonuc);

private:
    std::thread m_is;
    std::shared_ptr<std::atomic<bool>> m_iptal;
    bool m_calisiyor = false;
};
