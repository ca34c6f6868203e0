/*
 * Gathers a stored profile section into one bundle of data and draws it as report pages.
 * BolumdenPdfVerisi runs the calculation and moves its results into ProfilPdfVerisi;
 * ProfilSayfalariniCiz then works from that bundle, without reading the profile again. It draws
 * the verdict, the months and the power chart first, then a page for the bank if one was tried,
 * and last the suggested banks. Optional members decide which parts appear: without a unit price
 * paraHesapla returns nothing, and the money columns and lines drop out.
 */
#include "profil_pdf.h"

#include "fiyat_deposu.h"
#include "fiyat_profil.h"
#include "hukum.h"
#include "kayitlar.h"
#include "pdf_sayfasi.h"
#include "profil_bolumu.h"
#include "profil_grafikleri.h"
#include "profil_isi.h"
#include "profil_metinleri.h"
#include "sayi_metni.h"
#include "uygulama.h"

#include <QChart>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dengevar::profil {

namespace {

// The months tables' type size: readable on paper.
constexpr qreal ProfilTabloPuntosu = 8;

// A months table over at most the page's width: each column as wide as its
// widest text; numbers right-aligned (the first two columns are the month
// and its completeness), the verdicts in their colours. The type stays at
// `punto` (readable on paper): columns that do not fit go to a further table
// below, which repeats the month.
void ayTablosu(PdfSayfasi &s, const QStringList &basliklar,
               const std::vector<std::vector<AyHucresi>> &hucreler, qreal punto)
{
    const qreal aralik = 6; // points between columns
    std::vector<qreal> genislikler;
    for (qsizetype c = 0; c < basliklar.size(); ++c) {
        qreal g = s.metinGenisligi(basliklar.at(c), punto, true);
        // A row may be shorter than the headings; a cell it lacks has no say in the width.
        for (const auto &satir : hucreler)
            if (std::size_t(c) < satir.size())
                g = std::max(g, s.metinGenisligi(satir[std::size_t(c)].metin, punto));
        genislikler.push_back(g + aralik);
    }
    // The area is in the page's drawing units; dividing by the size of one point brings it to the
    // unit of the column widths.
    const qreal sayfa = s.alan().width() / s.nokta(1);
    // The first column not yet placed. Column 0, the month, is put in each table separately and so
    // is not counted here.
    std::size_t ilk = 1;
    // The second condition lets the loop run once when there is no column besides the month.
    while (ilk < genislikler.size() || ilk == 1) {
        // The month, then as many of the next columns as fit beside it.
        std::vector<std::size_t> secilen{0};
        qreal x = genislikler.empty() ? 0 : genislikler[0];
        // The first column beside the month is taken even if it is too wide; otherwise `ilk` would
        // not advance and the loop would not end. For a page of 500, a month of 80 and columns of
        // 200, 200 and 150, x grows to 280 and 480; the third would make 630, so it starts the
        // next table.
        while (ilk < genislikler.size() && (secilen.size() == 1 || x + genislikler[ilk] <= sayfa)) {
            secilen.push_back(ilk);
            x += genislikler[ilk++];
        }
        QStringList b;
        std::vector<qreal> sutunlar;
        std::vector<bool> sagaYasli;
        qreal sol = 0;
        for (std::size_t c : secilen) {
            b << basliklar.at(qsizetype(c));
            // Left edges are running sums: widths of 80 and 200 give 0 and 80, and the closing
            // entry after the loop is 280. The list is thus one longer than the headings.
            sutunlar.push_back(sol);
            // Tests the column's number in the whole table, not its place in this part, so a
            // figure carried to a further table stays right-aligned.
            sagaYasli.push_back(c >= 2);
            sol += genislikler[c];
        }
        // The last column's right edge, for its figures to end under its header.
        sutunlar.push_back(sol);
        std::vector<PdfTabloSatiri> satirlar;
        for (const auto &h : hucreler) {
            PdfTabloSatiri satir;
            for (std::size_t c : secilen) {
                // A row without this column gets an empty cell, which keeps the later cells under
                // their headings.
                const AyHucresi hucre = c < h.size() ? h[c] : AyHucresi{};
                satir.hucreler << hucre.metin;
                // An invalid QColor stands for "no colour of its own".
                satir.hucreRenkleri.push_back(hucre.renk.value_or(QColor()));
            }
            satirlar.push_back(std::move(satir));
        }
        s.tablo(b, satirlar, sutunlar, punto, sagaYasli);
        // Here no column was placed and `ilk` is still 1, so the loop condition would hold
        // forever.
        if (ilk == 1)
            break; // a table of the month alone
    }
}

} // namespace

namespace {

// The money of a bank when a unit price is given.
std::optional<ProfilParasi> paraHesapla(const ProfilPdfVerisi &v, const BataryaSonucu &sonuc,
                                        const Batarya &batarya, const Reaktor &reaktor = {})
{
    // The unit price is the switch for all money in the report; callers test the returned optional
    // instead of the price.
    if (!v.reaktifBirimFiyat)
        return std::nullopt;
    return ProfilParasiHesapla(sonuc, batarya, *v.reaktifBirimFiyat,
                               v.fiyatlar ? &*v.fiyatlar : nullptr, reaktor);
}

} // namespace

std::optional<ProfilPdfVerisi> BolumdenPdfVerisi(const ProfilBolumu &bolum,
                                                 const QString &tesisKlasoru, QString *hata,
                                                 const THesapSonucu *anaHesap)
{
    // No source chosen is not an error: the result is empty and `hata` is left untouched. A failed
    // reading below also returns nothing but writes its message, so a caller can tell the two
    // apart.
    if (bolum.kaynak == ProfilKaynagi{})
        return std::nullopt;
    ProfilPdfVerisi v;
    // A price that is no number or negative shows no money, as in the window.
    v.reaktifBirimFiyat = ReaktifBirimFiyatiOku(bolum.reaktifBirimFiyat).fiyat;
    // The price list is loaded only when there is a unit price to use it with.
    if (v.reaktifBirimFiyat)
        v.fiyatlar = FiyatListesiniYukle();
    ProfilIsiIstegi istek;
    // The bank's chart is drawn from the single intervals, so they have to be asked for.
    istek.araliklar = true;
    // Points into `v`, which therefore has to keep its list unchanged while the calculation runs.
    istek.fiyatlar = v.fiyatlar ? &*v.fiyatlar : nullptr;
    ProfilIsi is = ProfilIsiniYap(AnaBataryaIle(bolum, anaHesap), ss(tesisKlasoru), istek);
    // Must come before the results are taken: the code below dereferences the reading. `hata` may
    // be null if the caller wants no message.
    if (!is.okunan.tamam()) {
        if (hata)
            *hata = qs(is.okunan.mesaj());
        return std::nullopt;
    }
    v.kaynak = qs(KaynakAdlari(KaynagiAc(bolum.kaynak, ss(tesisKlasoru))));
    v.seri = is.okunan.ortakSeri();
    v.bosluklar = is.okunan.okuma->bosluklar;
    v.aylar = std::move(is.aylar);
    v.enYuksekKw = is.enYuksekKw;
    v.kuruluGucKva = is.degerler.kuruluGucKva;
    v.uyarilar = std::move(is.uyarilar);
    v.hedefCos = is.degerler.hedefCos;
    v.pay = is.degerler.pay;
    // As the window: a reactor given is tried with the bank, one refused
    // tries nothing rather than the bank alone under its name.
    std::optional<BataryaDenemesi> &deneme =
        is.degerler.reaktor ? is.reaktorDenemesi : is.deneme;
    // With a reactor given but no trial of it, nothing is filled in and the bank's page is left
    // out; there is no falling back to the trial without a reactor.
    if (deneme && is.degerler.reaktorHatasi.empty()) {
        v.batarya = deneme->batarya;
        v.bataryaSonucu = std::move(deneme->sonuc);
        v.araliklar = std::move(deneme->araliklar);
        // Set only for a real reactor, because its presence alone decides whether the pages speak
        // of one.
        if (!deneme->reaktor.bos())
            v.reaktor = deneme->reaktor;
    }
    v.oneri = std::move(is.oneri);
    return v;
}

QString ModelMetni()
{
    // Fixed text that explains the figures of the bank's page. It is not derived from the
    // calculation, so a change to the model has to be carried over here by hand.
    return QStringLiteral(
        "Model: her aralıkta P = aktif enerji / süre, Q = (endüktif − kapasitif) / süre; profil "
        "yeni bataryasız tesistir. Sabit kondansatör hep devrededir; röle her aralıkta hedef cos "
        "φ2 "
        "için gereken güce en yakın birim sayısını (eşitlikte küçüğünü) açar. Anahtarlama "
        "gecikmesi, "
        "deşarj süresi ve tepki eşiği saniyeler içinde etkili olur, profilin çözünürlüğünün "
        "altındadır. Aylık oranlar, sayaç kuralının sınırlarıyla karşılaştırılır.");
}

void ProfilSayfalariniCiz(PdfSayfasi &s, const ProfilPdfVerisi &v)
{
    // Returns before a page is begun, so a bundle without a series adds no blank page.
    if (!v.seri)
        return;
    const Seri &seri = *v.seri;
    // Each chart gets three tenths of the page's height.
    const qreal grafik = s.alan().height() * 0.3;
    s.yeniSayfa();
    s.yazi(QStringLiteral("Yük Profili"), 14, true);
    s.yazi(QStringLiteral("Kaynak: ") + v.kaynak, 10);
    // The first start and the last end exist only if there is at least one interval; for an empty
    // series the line is skipped.
    if (seri.boyut() > 0) {
        // A gap can span several intervals, so the line gives the number of gaps and the number of
        // missing intervals separately.
        const std::int64_t eksik = EksikAralikSayisi(v.bosluklar);
        s.yazi(
            QStringLiteral("Aralık: %1 dakika; %2 – %3; %4 aralık; %5 boşluk (%6 aralık eksik); "
                           "en yüksek güç %7 kW")
                .arg(seri.aralikDk)
                .arg(ZamanGoster(seri.baslangic.front()), ZamanGoster(seri.bitis(seri.boyut() - 1)))
                .arg(seri.boyut())
                .arg(v.bosluklar.size())
                .arg(eksik)
                .arg(Yuvarlak(v.enYuksekKw, 2)),
            10);
    }
    s.yazi(v.kuruluGucKva
               ? QStringLiteral("Kurulu güç: %1 kVA").arg(qs(formatNumber(*v.kuruluGucKva)))
               : QStringLiteral("Kurulu güç verilmedi: sınırlar gösterilmiyor."),
           10);
    // The window's verdict, the answer before the figures.
    {
        std::optional<ProfilParasi> para;
        // A reactor that was tried goes into the money too; without one an empty Reaktor is
        // passed.
        if (v.batarya && v.bataryaSonucu)
            para = paraHesapla(v, *v.bataryaSonucu, *v.batarya, v.reaktor.value_or(Reaktor{}));
        // Null pointers tell the verdict that there is no bank or no money to speak of. The
        // pointers lead to `v` and the local `para`, both alive for the whole call.
        const ProfilHukmu hukum = ProfilHukmunuVer(
            v.aylar, v.kuruluGucKva, v.bataryaSonucu ? &v.bataryaSonucu->aylar : nullptr,
            para ? &*para : nullptr);
        if (!hukum.metin.empty())
            s.yazi(qs(hukum.metin), 10, true);
    }
    for (const std::string &u : v.uyarilar)
        s.yazi(QStringLiteral("Uyarı: ") + qs(u), 10);
    std::vector<std::vector<AyHucresi>> aylar;
    for (const AyOzeti &ay : v.aylar)
        aylar.push_back(AySatiri(ay));
    s.bolum([&] {
        s.baslik(QStringLiteral("Aylar"));
        ayTablosu(s, AyBasliklari(), aylar, ProfilTabloPuntosu);
    });
    s.bolum([&] {
        s.baslik(QStringLiteral("Aktif ve reaktif güç"));
        // The chart is built inside the callback because GrafigiCiz takes ownership of it: each
        // drawing needs a new one.
        s.resim(grafik,
                [&](QPainter &p, const QRectF &alan) { GrafigiCiz(GucGrafigi(seri), p, alan); });
    });

    // Both are needed: the bank for its description and chart, the result for the counts and
    // months. BolumdenPdfVerisi sets them together.
    if (v.batarya && v.bataryaSonucu) {
        s.yeniSayfa();
        s.yazi(QStringLiteral("Bataryanın profil üzerinde denenmesi"), 14, true);
        s.yazi(qs(BataryaMetni(*v.batarya)) +
                   QStringLiteral("; hedef cos φ2 %1").arg(qs(formatNumber(v.hedefCos))),
               10);
        s.yazi(QStringLiteral("Kademe değişimi: %1; bütün kademeler açık: %2 aralık; sabit "
                              "kondansatör tek başına kapasitif: %3 aralık.")
                   .arg(v.bataryaSonucu->anahtarlamaSayisi)
                   .arg(v.bataryaSonucu->tamBataryaAraligi)
                   .arg(v.bataryaSonucu->sabitKapasitifAraligi),
               10);
        if (v.reaktor)
            s.yazi(QStringLiteral("Reaktör: %1; reaktör kademesi açık: %2 aralık.")
                       .arg(qs(ReaktorMetni(*v.reaktor)))
                       .arg(v.bataryaSonucu->reaktorAraligi),
                   10);
        s.yazi(ModelMetni(), 8);
        // Computed from the same inputs as for the verdict on the first page, so the amounts there
        // and here agree.
        const std::optional<ProfilParasi> para =
            paraHesapla(v, *v.bataryaSonucu, *v.batarya, v.reaktor.value_or(Reaktor{}));
        std::vector<std::vector<AyHucresi>> satirlar;
        QStringList basliklar = BataryaBasliklari();
        if (para)
            basliklar << ParaBasliklari();
        for (std::size_t i = 0; i < v.bataryaSonucu->aylar.size(); ++i) {
            satirlar.push_back(BataryaSatiri(v.bataryaSonucu->aylar[i]));
            // Paired by index as in the window's table. A month without money keeps a shorter row,
            // which ayTablosu fills up with empty cells.
            if (para && i < para->aylar.size())
                for (AyHucresi &h : ParaSatiri(para->aylar[i]))
                    satirlar.back().push_back(std::move(h));
        }
        s.bolum([&] {
            s.baslik(QStringLiteral("Aylar, bataryadan önce ve sonra"));
            // Up to thirteen columns with the money; those that do not fit beside the month
            // continue in a further table.
            ayTablosu(s, basliklar, satirlar, ProfilTabloPuntosu);
        });
        // Money exists only if a unit price was given, which is why the price can be dereferenced
        // in the heading.
        if (para)
            s.bolum([&] {
                s.baslik(QStringLiteral("Reaktif bedel (%1 TL/kVArh)")
                             .arg(qs(formatNumber(*v.reaktifBirimFiyat))));
                for (const QString &satir : ParaSatirlari(*para))
                    s.yazi(satir, 10);
            });
        s.bolum([&] {
            s.baslik(v.reaktor ? QStringLiteral("Reaktif güç, batarya ve reaktörden önce ve sonra")
                               : QStringLiteral("Reaktif güç, bataryadan önce ve sonra"));
            s.resim(grafik, [&](QPainter &p, const QRectF &alan) {
                GrafigiCiz(BataryaGrafigi(seri, v.araliklar, *v.batarya, v.hedefCos,
                                          v.reaktor.value_or(Reaktor{})),
                           p, alan);
            });
        });
    }
    // Does not depend on a bank having been tried: without one this section follows the power
    // chart. A cancelled search is left out entirely, since its list may be incomplete.
    if (v.oneri && !v.oneri->iptal) {
        s.bolum([&] {
            s.baslik(
                QStringLiteral("En küçük uygun batarya (pay %1)").arg(qs(formatNumber(v.pay))));
            // The search's error takes the place of the whole list.
            if (!v.oneri->hata.empty())
                s.yazi(qs(v.oneri->hata), 10);
            else
                for (const RoleOnerisi &r : v.oneri->roleler) {
                    // The relay is stored as an index into Roleler. The margin is not passed on,
                    // because the heading above already names it.
                    QString satir =
                        QStringLiteral("%1 kademe: ").arg(Roleler[std::size_t(r.roleIndex)]) +
                        OneriMetni(r);
                    // A suggestion is priced by its own result and without a reactor, even if the
                    // tried bank had one. Without a unit price the line ends after the bank's
                    // size.
                    if (r.batarya && r.sonuc)
                        if (const std::optional<ProfilParasi> para =
                                paraHesapla(v, *r.sonuc, *r.batarya)) {
                            if (para->maliyet)
                                satir += QStringLiteral("; maliyet %1")
                                             .arg(MaliyetMetni(*para->maliyet));
                            // Either the payback time or the reason there is none, so a priced
                            // suggestion does not end without an answer.
                            satir += QStringLiteral("; ") + GeriOdemeMetni(*para);
                        }
                    s.yazi(satir, 10);
                }
        });
    }
}

} // namespace dengevar::profil
