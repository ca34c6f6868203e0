/*
 * Turns the results of a load profile calculation into Turkish texts and coloured table cells. The
 * row builders return cells in the order of their heading lists; the functions that fill a table
 * collect these rows and pass them with the headings to TabloyuDoldur, which makes the widget
 * items. A colour travels beside its text as an optional, empty where the figure has no verdict. A
 * missing ratio, limit or billed figure becomes a dash rather than a zero, and a missing bank,
 * reactor or payback becomes the reason for it. Nothing is kept between calls.
 */
#include "profil_metinleri.h"

#include "hata.h"
#include "kayitlar.h"
#include "profil_isi.h"
#include "tablo.h"
#include "uygulama.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <array>
#include <cmath>
#include <utility>

namespace dengevar::profil {

namespace {

// Every figure of a column with the same decimals, so that they line up.
QString sabitOndalik(double deger, int ondalik)
{
    // For example -0.04 with one decimal: -0.4 rounds to negative zero, which equals 0, so the
    // sign is dropped before printing.
    if (std::round(deger * std::pow(10.0, ondalik)) == 0)
        deger = 0; // no "-0,0"
    // QString::number ignores the user's locale: it writes a point and no thousands separators, so
    // one replacement is enough.
    return QString::number(deger, 'f', ondalik).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString oranMetni(const std::optional<double> &oran)
{
    // The value is a percentage already and is not multiplied by 100: 12.5 becomes "%12,50".
    return oran ? QStringLiteral("%") + sabitOndalik(*oran, 2) : QStringLiteral("-");
}

QString tamMetni(bool tam)
{
    return tam ? QStringLiteral("tam") : QStringLiteral("eksik");
}

std::optional<QColor> hukumRengi(const std::optional<bool> &asildi)
{
    // No verdict must stay apart from "within the limit": an empty value leaves the cell in the
    // table's own text colour instead of green.
    if (!asildi)
        return std::nullopt;
    return *asildi ? SinirAsildiRengi : SinirIcindeRengi;
}

} // namespace

void HataRengiVer(QLabel *etiket)
{
    // This is a copy, so the changed palette has to be set on the label again below to take
    // effect.
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, SinirAsildiRengi);
    etiket->setPalette(p);
}

QString Yuvarlak(double deger, int ondalik)
{
    const long double olcek = std::pow(10.0L, ondalik);
    // Scale, round, scale back: 12.346 with two decimals becomes 1234.6, then 1235, then 12.35.
    // Halves round away from zero.
    long double r = std::round(static_cast<long double>(deger) * olcek) / olcek;
    // Negative zero compares equal to 0 too, so the assignment removes its sign.
    if (r == 0)
        r = 0; // no "-0"
    return qs(formatNumber(r));
}

QString ZamanGoster(Dakika t)
{
    return qs(ZamanGosterimi(t));
}

QString TurMetni(DegerTuru tur)
{
    switch (tur) {
    case DegerTuru::Endeks:
        return QStringLiteral("endeks");
    case DegerTuru::Tuketim:
        return QStringLiteral("tüketim");
    case DegerTuru::Guc:
        return QStringLiteral("güç");
    case DegerTuru::Otomatik:
        // Leaves the switch for the text after it, which also serves a value that matches no case.
        // Without a default label the compiler can warn when a new kind is added and not handled
        // here.
        break;
    }
    return QStringLiteral("otomatik");
}

QString OkumaOzeti(const ProfilOkumasi &okuma)
{
    // The parts are gathered in a fixed order and joined with commas at the end. A part that was
    // not detected is left out, so no empty quotes appear for it.
    const OkumaBilgisi &b = okuma.okuma;
    QStringList parcalar{qs(b.dosyaTuru)};
    if (!b.kodlama.empty())
        parcalar << qs(b.kodlama);
    // A tab between quotes would look like blank space, so it is named in words.
    if (!b.ayirici.empty())
        parcalar << QStringLiteral("ayırıcı \"%1\"")
                        .arg(b.ayirici == "\t" ? QStringLiteral("sekme") : qs(b.ayirici));
    if (!b.sayfa.empty())
        parcalar << QStringLiteral("sayfa \"%1\"").arg(qs(b.sayfa));
    // Times come from one column or from a date and time pair; a single time column wins when it
    // is named. Both names of the pair go through one arg call, which replaces in a single pass,
    // so a "%2" inside the first name stays plain text.
    if (!b.zamanSutunu.empty())
        parcalar << QStringLiteral("zaman \"%1\"").arg(qs(b.zamanSutunu));
    else
        parcalar
            << QStringLiteral("tarih \"%1\", saat \"%2\"").arg(qs(b.tarihSutunu), qs(b.saatSutunu));
    parcalar << QStringLiteral("aktif \"%1\"").arg(qs(b.aktifSutunu))
             << QStringLiteral("endüktif \"%1\"").arg(qs(b.enduktifSutunu))
             << QStringLiteral("kapasitif \"%1\"").arg(qs(b.kapasitifSutunu)) << TurMetni(b.tur)
             << QStringLiteral("çarpan ") + qs(formatNumber(b.carpan));
    if (b.baslangicZamani)
        parcalar << QStringLiteral("zamanlar aralık başı");
    // Only "virgul" is respelled for the reader; another value is shown as it is stored.
    parcalar << QStringLiteral("ondalık ayırıcı %1 (%2)")
                    .arg(b.ondalik == "virgul" ? QStringLiteral("virgül") : qs(b.ondalik),
                         qs(b.ondalikKaynagi))
             << QStringLiteral("birimler %1, %2, %3")
                    .arg(qs(b.aktifBirimi), qs(b.enduktifBirimi), qs(b.kapasitifBirimi));
    if (!b.tarihSirasi.empty())
        parcalar << QStringLiteral("tarih sırası ") + qs(b.tarihSirasi);
    if (b.duzen == "genis")
        parcalar << QStringLiteral("düzen geniş (gün başına bir satır)");
    if (!b.zamanDilimi.empty())
        parcalar
            << QStringLiteral("zaman dilimi %1 (Türkiye saatine çevrildi)").arg(qs(b.zamanDilimi));
    return QStringLiteral("Okunan: ") + parcalar.join(QStringLiteral(", "));
}

QStringList AyBasliklari()
{
    // The order and number of these nine headings must match the cells of AySatiri, since a cell
    // finds its heading by position only.
    return {QStringLiteral("Ay"),
            QStringLiteral("Tam"),
            QStringLiteral("Aktif (kWh)"),
            QStringLiteral("Endüktif (kVArh)"),
            QStringLiteral("Kapasitif (kVArh)"),
            QStringLiteral("Endüktif oran"),
            QStringLiteral("Endüktif sınır"),
            QStringLiteral("Kapasitif oran"),
            QStringLiteral("Kapasitif sınır")};
}

std::vector<AyHucresi> AySatiri(const AyOzeti &ay)
{
    // Limits go through formatNumber, unlike the ratios beside them, which have two fixed
    // decimals.
    const auto sinir = [](const std::optional<double> &s) {
        return s ? QStringLiteral("%") + qs(formatNumber(*s)) : QStringLiteral("-");
    };
    // Only the two ratio cells carry a verdict colour. Each limit stands just right of the ratio
    // it judges.
    return {{qs(AyAdiMetni(ay.aralik.metin())), std::nullopt},
            {tamMetni(ay.tam), std::nullopt},
            {sabitOndalik(ay.aktif, 1), std::nullopt},
            {sabitOndalik(ay.enduktif, 1), std::nullopt},
            {sabitOndalik(ay.kapasitif, 1), std::nullopt},
            {oranMetni(ay.enduktifOran), hukumRengi(ay.enduktifAsildi)},
            {sinir(ay.enduktifSinir), std::nullopt},
            {oranMetni(ay.kapasitifOran), hukumRengi(ay.kapasitifAsildi)},
            {sinir(ay.kapasitifSinir), std::nullopt}};
}

QStringList BataryaBasliklari()
{
    // Ten headings in the order of the cells of BataryaSatiri. The money headings, when there are
    // any, are appended after them, so a new column here needs its cell at the same place there.
    return {QStringLiteral("Ay"),
            QStringLiteral("Tam"),
            QStringLiteral("Endüktif önce"),
            QStringLiteral("Endüktif sonra"),
            QStringLiteral("Endüktif sınır"),
            QStringLiteral("Kapasitif önce"),
            QStringLiteral("Kapasitif sonra"),
            QStringLiteral("Kapasitif sınır"),
            QStringLiteral("Faturalanan önce (kVArh)"),
            QStringLiteral("Faturalanan sonra (kVArh)")};
}

std::vector<AyHucresi> BataryaSatiri(const BataryaAyi &ay, double pay)
{
    // After the bank, a ratio within its limit but above the bound the search
    // used (limit × pay) is marked apart: the search would not take it.
    const auto sonraRengi = [pay](const std::optional<double> &oran,
                                  const std::optional<double> &sinir,
                                  const std::optional<bool> &asildi) {
        // With a limit of 20 and a margin of 0.9 the bound is 18: a ratio of 19 gets the margin
        // colour, 17 falls through to green, and 21, whose verdict is "exceeded", to red. With a
        // margin of 1 the bound is the limit itself.
        if (asildi && !*asildi && oran && sinir && *oran > *sinir * pay)
            return std::optional<QColor>(SinirPayiRengi);
        return hukumRengi(asildi);
    };
    const auto sinir = [](const std::optional<double> &s) {
        return s ? QStringLiteral("%") + qs(formatNumber(*s)) : QStringLiteral("-");
    };
    // Billed inductive and capacitive energy together: what the plant pays for.
    const auto fatura = [](const AyOzeti &d) {
        // Both parts are needed; a sum of one alone would look like the whole bill.
        if (!d.faturalananEnduktif || !d.faturalananKapasitif)
            return QStringLiteral("-");
        return sabitOndalik(*d.faturalananEnduktif + *d.faturalananKapasitif, 1);
    };
    // The ratios before the bank are coloured by their plain verdict, those after it also by the
    // margin. The one limit column of each kind shows the limit of the "after" month.
    return {{qs(AyAdiMetni(ay.ay.metin())), std::nullopt},
            {tamMetni(ay.ay.tam), std::nullopt},
            {oranMetni(ay.once.enduktifOran), hukumRengi(ay.once.enduktifAsildi)},
            {oranMetni(ay.sonra.enduktifOran),
             sonraRengi(ay.sonra.enduktifOran, ay.sonra.enduktifSinir, ay.sonra.enduktifAsildi)},
            {sinir(ay.sonra.enduktifSinir), std::nullopt},
            {oranMetni(ay.once.kapasitifOran), hukumRengi(ay.once.kapasitifAsildi)},
            {oranMetni(ay.sonra.kapasitifOran),
             sonraRengi(ay.sonra.kapasitifOran, ay.sonra.kapasitifSinir, ay.sonra.kapasitifAsildi)},
            {sinir(ay.sonra.kapasitifSinir), std::nullopt},
            {fatura(ay.once), std::nullopt},
            {fatura(ay.sonra), std::nullopt}};
}

void TabloyuDoldur(QTableWidget *tablo, const QStringList &basliklar,
                   const std::vector<std::vector<AyHucresi>> &satirlar)
{
    // Clearing removes items and headings but keeps the table's size, so both counts are set anew.
    // The column count comes before the labels because labels are only applied to columns that
    // exist.
    tablo->clear();
    tablo->setColumnCount(int(basliklar.size()));
    tablo->setHorizontalHeaderLabels(basliklar);
    tablo->setRowCount(int(satirlar.size()));
    // The first two columns name the row (month and completeness, or relay
    // and proposal): words; the rest are figures.
    const auto tur = [](std::size_t c) { return c < 2 ? HucreTuru::Metin : HucreTuru::Sayi; };
    for (int c = 0; c < tablo->columnCount(); ++c)
        TabloBasligi(tablo, c, tur(std::size_t(c)));
    for (std::size_t r = 0; r < satirlar.size(); ++r) {
        for (std::size_t c = 0; c < satirlar[r].size(); ++c) {
            const AyHucresi &hucre = satirlar[r][c];
            QTableWidgetItem *h = TabloHucresi(hucre.metin, tur(c));
            if (hucre.renk)
                h->setForeground(*hucre.renk);
            // The table takes ownership of the item. The position must lie within the counts set
            // above, so a row may be shorter than the headings, leaving its last cells empty, but
            // not longer.
            tablo->setItem(int(r), int(c), h);
        }
    }
    // Comes last, since the widths depend on the texts now in the cells.
    TabloyuSigdir(tablo);
}

void AylariDoldur(QTableWidget *tablo, const std::vector<AyOzeti> &aylar)
{
    std::vector<std::vector<AyHucresi>> satirlar;
    for (const AyOzeti &ay : aylar)
        satirlar.push_back(AySatiri(ay));
    TabloyuDoldur(tablo, AyBasliklari(), satirlar);
}

void BataryaAylariniDoldur(QTableWidget *tablo, const std::vector<BataryaAyi> &aylar,
                           const ProfilParasi *para, double pay)
{
    std::vector<std::vector<AyHucresi>> satirlar;
    QStringList basliklar = BataryaBasliklari();
    if (para)
        basliklar << ParaBasliklari();
    for (std::size_t i = 0; i < aylar.size(); ++i) {
        satirlar.push_back(BataryaSatiri(aylar[i], pay));
        // Months and money are paired by index, so both lists must be in the same order. A month
        // beyond the end of the money list keeps its ten cells, and its three money columns stay
        // empty.
        if (para && i < para->aylar.size())
            for (AyHucresi &h : ParaSatiri(para->aylar[i]))
                satirlar.back().push_back(std::move(h));
    }
    TabloyuDoldur(tablo, basliklar, satirlar);
}

QStringList ParaBasliklari()
{
    // Three headings, matching the three cells of ParaSatiri.
    return {QStringLiteral("Önce TL"), QStringLiteral("Sonra TL"), QStringLiteral("Tasarruf TL")};
}

std::vector<AyHucresi> ParaSatiri(const AyParasi &ay)
{
    return {{qs(GrupluTlMetni(ay.onceTl)), std::nullopt},
            {qs(GrupluTlMetni(ay.sonraTl)), std::nullopt},
            {qs(GrupluTlMetni(ay.tasarrufTl)), std::nullopt}};
}

QString GeriOdemeMetni(const ProfilParasi &para)
{
    if (para.geriOdemeAy)
        return QStringLiteral("Geri ödeme: ") + qs(GeriOdemeMetni(*para.geriOdemeAy));
    // The reason is a sentence of its own and gets no "Geri ödeme" in front.
    return qs(para.geriOdemeYok);
}

QStringList ParaSatirlari(const ProfilParasi &para)
{
    QStringList satirlar{QStringLiteral("Ortalama aylık tasarruf: ") +
                         qs(ParaMetni(para.ortalamaAylikTasarrufTl))};
    // Without a cost this line is left out, so the result has two or three lines.
    if (para.maliyet)
        satirlar << QStringLiteral("Bataryanın maliyeti: ") + MaliyetMetni(*para.maliyet);
    satirlar << GeriOdemeMetni(para);
    return satirlar;
}

QString MaliyetMetni(const Maliyet &maliyet)
{
    // Asked before the total is looked at, so a complete cost of zero is still printed as an
    // amount.
    if (maliyet.tam())
        return qs(ParaMetni(maliyet.toplam));
    // Never a figure that looks whole: what is priced is a lower bound, and
    // nothing priced is no figure at all.
    const QString eksik = QStringLiteral("eksik: %1 parçanın fiyatı yok").arg(maliyet.eksik.size());
    if (maliyet.toplam == 0)
        return eksik;
    return QStringLiteral("en az %1 (%2)").arg(qs(ParaMetni(maliyet.toplam)), eksik);
}

QString PayMetni(double pay)
{
    // One argument fills both places, because arg replaces each occurrence of the lowest numbered
    // marker.
    return QStringLiteral("pay %1: her ay oranlar sınır × %1 içinde").arg(qs(formatNumber(pay)));
}

QString OneriMetni(const RoleOnerisi &oneri, std::optional<double> pay)
{
    // The margin is used only here, to explain a refusal; a bank that was found is described
    // without it.
    if (!oneri.batarya)
        return pay ? qs(oneri.yokMetni) + QStringLiteral(" (%1)").arg(PayMetni(*pay))
                   : qs(oneri.yokMetni);
    const Batarya &b = *oneri.batarya;
    // The scheme is stored counting from zero and shown counting from one: 1 is printed as "Şema
    // 2".
    return QStringLiteral("Şema %1, birim %2 kVAr, toplam %3 kVAr")
        .arg(b.sema + 1)
        .arg(qs(formatNumber(b.birimKvar)), qs(formatNumber(b.toplamKvar())));
}


QStringList ReaktorOnerisiSatirlari(const ReaktorAramaSonucu &sonuc)
{
    // An error replaces the whole answer, so the sizes and reasons are not looked at.
    if (!sonuc.hata.empty())
        return {qs(sonuc.hata)};
    QStringList satirlar;
    // Holds pointers into `sonuc`, not copies, so it must not outlive this call.
    const std::array<std::pair<QString, const ReaktorOnerisi *>, 3> oneriler{
        {{QStringLiteral("Sabit reaktör"), &sonuc.sabit},
         {QStringLiteral("Tek kademe"), &sonuc.kademe1},
         {QStringLiteral("İki eşit kademe"), &sonuc.kademe2}}};
    // The reason is said once, without a name in front, only if none of the three has a reactor
    // and the three texts are equal. One differing text brings back a line for each.
    const bool ortakNeden = !sonuc.sabit.reaktor && !sonuc.kademe1.reaktor &&
                            !sonuc.kademe2.reaktor &&
                            sonuc.sabit.yokMetni == sonuc.kademe1.yokMetni &&
                            sonuc.sabit.yokMetni == sonuc.kademe2.yokMetni;
    if (ortakNeden) {
        satirlar << qs(sonuc.sabit.yokMetni);
    } else {
        for (const auto &[ad, o] : oneriler) {
            if (!o->reaktor) {
                satirlar << ad + QStringLiteral(": yok. ") + qs(o->yokMetni);
                continue;
            }
            const Reaktor &r = *o->reaktor;
            // Any step count above zero selects the step size, otherwise the fixed size. Two steps
            // of 2.5 give "2,5 kVAr her kademe", the size of one step and not the total of 5.
            satirlar << ad + QStringLiteral(": ") +
                            qs(formatNumber(r.kademeSayisi > 0 ? r.kademeKvar : r.sabitKvar)) +
                            (r.kademeSayisi > 1 ? QStringLiteral(" kVAr her kademe")
                                                : QStringLiteral(" kVAr"));
        }
    }
    // Added after either form of the answer, even when no reactor was found.
    if (sonuc.sabitKondansatorYeter)
        satirlar << QStringLiteral("Daha küçük sabit kondansatör yeter: %1 kVAr (reaktörsüz).")
                        .arg(qs(formatNumber(*sonuc.sabitKondansatorYeter)));
    return satirlar;
}

} // namespace dengevar::profil
