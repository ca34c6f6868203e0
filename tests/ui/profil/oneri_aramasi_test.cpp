// The background searches: the reactor search reports what the core search
// answers, a new start silences the one running, and a stopped search
// reports nothing.
#include "oneri_aramasi.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace dengevar::profil;

Q_DECLARE_METATYPE(dengevar::profil::ReaktorAramaSonucu)

namespace {

// A month of nights made capacitive by a fixed capacitor of 10 kVAr: the
// plant draws 40 kW and 30 kVAr by day and 4 kW at night.
std::shared_ptr<const Seri> geceKapasitif()
{
    auto s = std::make_shared<Seri>();
    Dakika t = (20'089 + 31) * 1440LL; // 2025-02-01
    for (int i = 0; i < 28 * 96; ++i, t += 15) {
        const bool mesai = i % 96 >= 32 && i % 96 < 72;
        s->baslangic.push_back(t);
        s->uzunlukDk.push_back(15);
        s->aktif.push_back(mesai ? 10 : 1);
        s->enduktif.push_back(mesai ? 7.5 : 0);
        s->kapasitif.push_back(0);
        s->durum.push_back(AralikDurumu::Var);
    }
    return s;
}

} // namespace

class OneriAramasiTesti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reaktorAramasiCekirdegiVerir()
    {
        qRegisterMetaType<ReaktorAramaSonucu>();
        const auto seri = geceKapasitif();
        const std::vector<AyAraligi> aylar = AylaraBol(*seri);
        const ReaktorAramaAyarlari ayar{{10, 0, 0, 10}, 1, 0.9, 100};
        OneriAramasi arama;
        QSignalSpy bitti(&arama, &OneriAramasi::reaktorBitti);
        QSignalSpy bankaBitti(&arama, &OneriAramasi::bitti);
        arama.baslat(seri, aylar, ayar);
        QVERIFY(arama.calisiyor());
        QTRY_COMPARE_WITH_TIMEOUT(bitti.size(), 1, 60000);
        QCOMPARE(bankaBitti.size(), 0);
        QVERIFY(!arama.calisiyor());
        const auto sonuc = bitti.at(0).at(0).value<ReaktorAramaSonucu>();
        const ReaktorAramaSonucu beklenen = EnKucukReaktoruAra(*seri, aylar, ayar);
        QCOMPARE(sonuc.sabit.reaktor, beklenen.sabit.reaktor);
        QCOMPARE(sonuc.kademe1.reaktor, beklenen.kademe1.reaktor);
        QCOMPARE(sonuc.kademe2.reaktor, beklenen.kademe2.reaktor);
        QCOMPARE(sonuc.sabitKondansatorYeter, beklenen.sabitKondansatorYeter);
        QVERIFY(sonuc.sabit.reaktor.has_value());
    }

    void yeniBaslangicEskisiniSusturur()
    {
        const auto seri = geceKapasitif();
        const std::vector<AyAraligi> aylar = AylaraBol(*seri);
        OneriAramasi arama;
        QSignalSpy bitti(&arama, &OneriAramasi::reaktorBitti);
        arama.baslat(seri, aylar, ReaktorAramaAyarlari{{10, 0, 0, 10}, 1, 0.9, 100});
        arama.baslat(seri, aylar, ReaktorAramaAyarlari{{0, 0, 0, 10}, 1, 0.9, 100});
        QTRY_COMPARE_WITH_TIMEOUT(bitti.size(), 1, 60000);
        // Only the second: without a fixed capacitor no reactor is needed.
        const auto sonuc = bitti.at(0).at(0).value<ReaktorAramaSonucu>();
        QCOMPARE(sonuc.sabit.neden, ReaktorYokNedeni::Gerekmez);
        QTest::qWait(100);
        QCOMPARE(bitti.size(), 1);

        arama.baslat(seri, aylar, ReaktorAramaAyarlari{{10, 0, 0, 10}, 1, 0.9, 100});
        arama.durdur();
        QTest::qWait(100);
        QCOMPARE(bitti.size(), 1);
        QVERIFY(!arama.calisiyor());
    }
};

QTEST_GUILESS_MAIN(OneriAramasiTesti)
#include "oneri_aramasi_test.moc"
