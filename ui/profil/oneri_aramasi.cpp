/*
 * Runs one battery or reactor search at a time on a worker thread and brings its progress and
 * result back through queued calls to this object's thread. Both starts go through the same
 * runner, which first stops and joins the previous search. Each search shares a cancel flag with
 * its queued calls.
 */
#include "oneri_aramasi.h"

#include <QMetaObject>

using namespace dengevar::profil;

OneriAramasi::OneriAramasi(QObject *parent) : QObject(parent) {}

OneriAramasi::~OneriAramasi()
{
    // The worker uses this object, so it must have ended before the members go.
    durdur();
}

void OneriAramasi::durdur()
{
    if (m_iptal)
        m_iptal->store(true);
    // The search asks the callback often, so a cancelled one ends at once.
    if (m_is.joinable())
        m_is.join();
    m_iptal.reset();
    m_calisiyor = false;
}

template <typename Ara, typename Bildir> void OneriAramasi::calistir(Ara ara, Bildir bildir)
{
    // Assigning to a thread that is still joinable would terminate the program, so even a finished
    // one is joined first.
    durdur();
    // A new flag per search: calls still queued from the old one keep seeing theirs set.
    auto iptal = std::make_shared<std::atomic<bool>>(false);
    m_iptal = iptal;
    m_calisiyor = true;
    m_is = std::thread([this, iptal, ara = std::move(ara), bildir = std::move(bildir)] {
        int sonYuzde = -1;
        const Ilerleme ilerleme = [&](double oran) {
            const int yuzde = int(oran * 100);
            // Posts only when the whole percent changes: 0.421 and 0.428 both give 42, so one call
            // is queued.
            if (yuzde != sonYuzde && !iptal->load()) {
                sonYuzde = yuzde;
                QMetaObject::invokeMethod(
                    this,
                    [this, iptal, yuzde] {
                        if (!iptal->load())
                            Q_EMIT ilerledi(yuzde);
                    },
                    Qt::QueuedConnection);
            }
            return !iptal->load();
        };
        auto sonuc = ara(ilerleme);
        if (iptal->load() || sonuc.iptal)
            return;
        // Delivered on the window's thread; a search cancelled meanwhile stays silent.
        QMetaObject::invokeMethod(
            this,
            [this, iptal, bildir, sonuc = std::move(sonuc)] {
                if (iptal->load())
                    return;
                // Cleared before reporting, so a slot that starts another search from the signal
                // does not have its running state overwritten.
                m_calisiyor = false;
                bildir(sonuc);
            },
            Qt::QueuedConnection);
    });
}

void OneriAramasi::baslat(std::shared_ptr<const Seri> seri, std::vector<AyAraligi> aylar,
                          const AramaAyarlari &ayarlar)
{
    calistir(
        [seri = std::move(seri), aylar = std::move(aylar), ayarlar](const Ilerleme &ilerleme) {
            return EnKucukBataryayiAra(*seri, aylar, ayarlar, ilerleme);
        },
        [this](const AramaSonucu &sonuc) { Q_EMIT bitti(sonuc); });
}

void OneriAramasi::baslat(std::shared_ptr<const Seri> seri, std::vector<AyAraligi> aylar,
                          const ReaktorAramaAyarlari &ayarlar)
{
    calistir(
        [seri = std::move(seri), aylar = std::move(aylar), ayarlar](const Ilerleme &ilerleme) {
            return EnKucukReaktoruAra(*seri, aylar, ayarlar, ilerleme);
        },
        [this](const ReaktorAramaSonucu &sonuc) { Q_EMIT reaktorBitti(sonuc); });
}
