#pragma once

#include "batarya.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// The search for the smallest bank, or for the smallest reactor beside a
// bank, run away from the window's thread so the window answers while it
// runs. A new start cancels the one running; only the last started search
// reports, by the signal of its kind.
class OneriAramasi : public QObject
{
    Q_OBJECT

public:
    explicit OneriAramasi(QObject *parent = nullptr);
    ~OneriAramasi() override;

    void baslat(std::shared_ptr<const dengevar::profil::Seri> seri,
                std::vector<dengevar::profil::AyAraligi> aylar,
                const dengevar::profil::AramaAyarlari &ayarlar);
    void baslat(std::shared_ptr<const dengevar::profil::Seri> seri,
                std::vector<dengevar::profil::AyAraligi> aylar,
                const dengevar::profil::ReaktorAramaAyarlari &ayarlar);
    // Stops the running search; it reports nothing.
    void durdur();
    bool calisiyor() const { return m_calisiyor; }

Q_SIGNALS:
    void ilerledi(int yuzde);
    void bitti(const dengevar::profil::AramaSonucu &sonuc);
    void reaktorBitti(const dengevar::profil::ReaktorAramaSonucu &sonuc);

private:
    // Runs `ara(ilerleme)` on the search thread and hands its result to
    // `bildir` on the window's thread, unless cancelled meanwhile.
    template <typename Ara, typename Bildir> void calistir(Ara ara, Bildir bildir);

    std::thread m_is;
    std::shared_ptr<std::atomic<bool>> m_iptal;
    bool m_calisiyor = false;
};
