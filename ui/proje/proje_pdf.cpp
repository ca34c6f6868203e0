/*
 * Turns a computed plant into the project PDF, both for the program's windows and for a command
 * that shows none. ProjePdfYaz paints front to back through one PdfSayfasi: title block, inputs,
 * results and report, then the meter page, the pages of the unmarked relays, the resonance check
 * and last the load profile. PdfYaz feeds it by having TesisDosyasiniHesapla read and compute a
 * plant file, then copying the outcome into a ProjePdfVerisi. Reasons for a failure travel upwards
 * as Turkish texts through a QString pointer, and PdfYaz alone prints them.
 */
#include "proje_pdf.h"

#include "dengevar_surum.h"
#include "pdf_sayfasi.h"
#include "rezonansgrafigi.h"
#include "sayi_metni.h"
#include "tesis.h"
#include "uygulama.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cstdio>

namespace dengevar {

namespace {

// Dots per inch of the paint device. The 210 mm width of an A4 sheet is 210 / 25.4 * 300, about
// 2480 device units, so sizes meant for paper have to be converted before they are used as painter
// coordinates.
constexpr int Cozunurluk = 300;

// A dash stands in for an empty project text, so the title block keeps the line and shows that
// nothing was entered. Only a text of length zero counts; one made of blanks is printed as it is.
QString bosIse(const std::string &metin)
{
    return metin.empty() ? QStringLiteral("-") : qs(metin);
}

QString yuvarlak(long double deger, int ondalik)
{
    return qs(yuvarlakMetin(deger, ondalik));
}

// True for an empty text as well as for one of blanks and tabs, because the search then finds no
// other character and returns npos.
bool bosMetin(const std::string &metin)
{
    return metin.find_first_not_of(" \t") == std::string::npos;
}

// The resonance check of every unmarked relay: the supply, the stages with
// those at risk in red, the advice and the plot, as the window shows them.
void rezonansSayfalari(PdfSayfasi &s, const ProjePdfVerisi &v)
{
    // The list is looked at before the page is begun, so a run with no relay to check adds no page
    // holding only a title.
    const std::vector<RoleRezonansi> roleler = RoleRezonanslari(v.girdi, v.sonuc, v.rezonans);
    if (roleler.empty())
        return;
    s.yeniSayfa();
    s.yazi(QStringLiteral("Harmonik Rezonans Denetimi"), 14, true);
    s.yazi(QStringLiteral("400 V, 50 Hz; trafonun üst tarafındaki şebeke empedansı ihmal edilir, "
                          "gerçek rezonans biraz daha aşağıdadır."),
           9);
    // Without a transformer the supply can only come from the typed S_k. When that is blank too,
    // one note replaces the checks, since each relay would fail for the same reason.
    const std::optional<long double> trafo = TesisTrafoGucu(v.girdi);
    if (!trafo && bosMetin(v.rezonans.Sk)) {
        s.bosluk(6);
        s.yazi(QStringLiteral("Trafosuz tesis: rezonans denetimi için şebekenin kısa devre gücü "
                              "S_k gerekir (\"Harmonik Rezonans Denetimi\" penceresinde girilir)."),
               10);
        return;
    }
    // Left edges of the five table columns; the list needs one entry for each heading and for each
    // cell of a row below.
    const std::vector<qreal> sutunlar = {0, 60, 130, 190, 260};
    for (const RoleRezonansi &r : roleler) {
        const RezonansSonucu &sonuc = r.sonuc;
        // Heading, supply, stages, advice and plot together on one page.
        s.bolum([&] {
            s.baslik(QStringLiteral("%1 Kademeli Röle").arg(r.role));
            // A relay whose check failed gets its reason under its own heading. The return leaves
            // only the lambda, so the loop still goes on to the next relay.
            if (!sonuc.tamam()) {
                s.yazi(QStringLiteral("Denetlenemedi: ") + qs(*sonuc.hata), 10);
                return;
            }
            QString besleme =
                QStringLiteral("S_k = ") + yuvarlak(sonuc.skKva, 1) + QStringLiteral(" kVA");
            // u_k is a figure of the transformer, so its presence in the result also stands for
            // trafo holding a value, which is read here without a test of its own.
            if (sonuc.ukYuzde)
                besleme += QStringLiteral(" (trafo ") + qs(formatNumber(*trafo)) +
                           QStringLiteral(" kVA, u_k %") + qs(formatNumber(*sonuc.ukYuzde)) +
                           QStringLiteral(")");
            if (sonuc.harmonikOranYuzde)
                besleme += QStringLiteral("; harmonik yük oranı: %") +
                           yuvarlak(*sonuc.harmonikOranYuzde, 1);
            s.yazi(besleme, 10);
            s.bosluk(3);
            std::vector<PdfTabloSatiri> satirlar;
            for (const RezonansKademesi &k : sonuc.kademeler) {
                // One flag decides both the warning text and the red of the row, so the two cannot
                // disagree. It is set when the stage has a harmonic near its resonance.
                const bool risk = k.yakinHarmonik.has_value();
                // Stage 0 is the fixed capacitor alone, before the relay has switched anything in,
                // hence the word beside its number.
                satirlar.push_back(
                    {{k.kademe == 0 ? QStringLiteral("0 (sabit)") : QString::number(k.kademe),
                      yuvarlak(k.qKvar, 2), yuvarlak(k.h, 2), yuvarlak(k.fHz, 1),
                      risk ? QString::number(*k.yakinHarmonik) + QStringLiteral(". harmonik: RİSK")
                           : QString()},
                     risk ? QColor(200, 0, 0) : QColor(Qt::black)});
            }
            s.tablo({QStringLiteral("Aşama"), QStringLiteral("Q (kVAr)"), QStringLiteral("h"),
                     QStringLiteral("f (Hz)"), QStringLiteral("Yakın harmonik")},
                    satirlar, sutunlar, 9);
            s.bosluk(3);
            QString oneri = QStringLiteral("Öneri: ") + qs(std::string(oneriMetni(sonuc.oneri)));
            if (sonuc.riskVar())
                oneri += QStringLiteral(" Kırmızı aşamalar bir harmoniğin ±%10 bandında.");
            s.yazi(oneri, 10, true);
            s.bosluk(4);
            s.resim(s.nokta(170), [&](QPainter &p, const QRectF &alan) {
                // RezonansGrafiginiCiz takes its margins, label boxes and dots from the height of
                // the painter's font, so the font set here also fixes the proportions of the plot.
                // Bold is switched off because the advice above was written in bold.
                QFont f = p.font();
                f.setPointSizeF(8);
                f.setBold(false);
                p.setFont(f);
                // The plot takes the full height of the reserved area but a width of its own,
                // measured from the left edge, so it is not stretched across the page.
                RezonansGrafiginiCiz(
                    &p, QRectF(alan.left(), alan.top(), s.nokta(300), alan.height()), sonuc);
            });
        });
    }
}

} // namespace

// Goes from positions to step counts: LblDenetle and Roleler share one index, and a text of "0"
// marks the relay as unsuitable. With only position 1 marked, the result holds the entries of
// Roleler at 0, 2 and 3, in that order. It is empty when all are marked, and the PDF then has no
// diagram pages.
std::vector<int> IsaretsizRoleler(const THesapSonucu &sonuc)
{
    std::vector<int> roleler;
    for (int r = 0; r < RoleSayisi; ++r)
        if (sonuc.LblDenetle[static_cast<std::size_t>(r)] != "0")
            roleler.push_back(Roleler[static_cast<std::size_t>(r)]);
    return roleler;
}

bool ProjePdfYaz(const ProjePdfVerisi &v, const QString &cikti, QString *hata)
{
    // Messages carry the bare file name. PdfYaz searches for exactly this quoted name at the start
    // of the text to put the full path in its place, so the wording below and the search there
    // must change together.
    const QString ad = QFileInfo(cikti).fileName();
    // Every failure below returns through this helper, which fills the message if the caller wants
    // one and yields false. Both texts go into a single arg call, so a "%2" inside a file name is
    // not mistaken for the place of the reason.
    const auto basarisiz = [&](const QString &neden) {
        if (hata)
            *hata = QStringLiteral("\"%1\" PDF dosyası yazılamadı: %2").arg(ad, neden);
        return false;
    };
    // The writing goes to a temporary file that takes the target's name only at commit. Any
    // earlier return destroys the object uncommitted, which discards the temporary file and leaves
    // the old PDF in place.
    QSaveFile dosya(cikti);
    if (!dosya.open(QIODevice::WriteOnly))
        return basarisiz(dosya.errorString());
    {
        // The inner block ends the life of the writer, and of the painter declared after it,
        // before the file is flushed and committed. Committing while the writer still existed
        // could miss what it has yet to write.
        QPdfWriter yazici(&dosya);
        yazici.setResolution(Cozunurluk);
        yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 15, 15, 15), QPageLayout::Millimeter));
        const QString projeAdi = qs(v.proje.ProjeAdi);
        yazici.setTitle(projeAdi.isEmpty() ? QStringLiteral("Dengevar Projesi")
                                           : QStringLiteral("Dengevar Projesi - ") + projeAdi);
        yazici.setCreator(QStringLiteral("Dengevar " DENGEVAR_SURUM));
        // Created without a device so that begin can report a failure; the constructor that takes
        // a device gives no result to test.
        QPainter p;
        if (!p.begin(&yazici))
            return basarisiz(QStringLiteral("PDF sayfası açılamadı"));
        // Needs the painter already active on the writer. Everything from here on is placed one
        // after another through s, so the order of the calls is the order in the document.
        PdfSayfasi s(yazici, p);

        s.yazi(QStringLiteral("Dengevar Kompanzasyon Projesi"), 18, true);
        s.bosluk(6);
        s.alanYaz(QStringLiteral("Proje adı"), bosIse(v.proje.ProjeAdi));
        s.alanYaz(QStringLiteral("Tesis / müşteri adı"), bosIse(v.proje.Musteri));
        s.alanYaz(QStringLiteral("Adres"), bosIse(v.proje.Adres));
        s.alanYaz(QStringLiteral("Hazırlayan"), bosIse(v.proje.Hazirlayan));
        s.alanYaz(QStringLiteral("Tarih"), bosIse(v.proje.Tarih));
        // Notes may run over several lines, so the label stands alone and the text follows below
        // it, indented. Unlike the other fields, empty notes drop the label too instead of showing
        // a dash.
        if (!v.proje.Notlar.empty()) {
            s.alanYaz(QStringLiteral("Notlar"), QString());
            s.yazi(qs(v.proje.Notlar), 10, false, 12);
        }
        s.alanYaz(QStringLiteral("Belge tarihi"),
                  v.zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        s.alanYaz(QStringLiteral("Program"), QStringLiteral("Dengevar " DENGEVAR_SURUM));

        s.bolum([&] {
            s.baslik(QStringLiteral("Tesis Bilgileri"));
            const bool trafolu = v.girdi.TrafoDurumu == 1;
            s.alanYaz(QStringLiteral("Tesis Trafo Durumu"),
                      trafolu ? QStringLiteral("Trafolu Tesis") : QStringLiteral("Trafosuz Tesis"));
            s.alanYaz(QStringLiteral("Trafo Gücü"), qs(v.girdi.TrafoGucu) + QStringLiteral(" KVA"));
            s.alanYaz(QStringLiteral("Kurulu Güç"), qs(v.girdi.KuruluGuc) + QStringLiteral(" W"));
            s.alanYaz(QStringLiteral("Talep Yüzdesi"), qs(v.girdi.TalepYuzdesi));
            s.alanYaz(QStringLiteral("Mevcut CosØ1"), qs(v.girdi.Cos1));
            s.alanYaz(QStringLiteral("İstenen CosØ2"), qs(v.girdi.Cos2));
        });

        s.bolum([&] {
            s.baslik(QStringLiteral("Hesaplanan Kondansatör Gücü"));
            s.yazi(qs(v.sonuc.Label2), 16, true);
            s.alanYaz(QStringLiteral("Trafo Dengevaru"),
                      qs(v.sonuc.LblSabit) + QStringLiteral("KVAR"));
            s.bosluk(4);
            s.yazi(QStringLiteral("5, 7, 8 ve 12 Kademeli Röleler için en uygun grup dizilişi:"),
                   10, true);
            // All relays are listed here, the marked ones with a remark. Only the diagram pages
            // and the resonance check further down leave the marked ones out.
            for (int r = 0; r < RoleSayisi; ++r) {
                const auto k = static_cast<std::size_t>(r);
                // The number goes in first and takes %1, then one call fills %2 and %3 together. A
                // percent sign in the first of those two texts therefore cannot disturb the
                // second.
                QString satir = QStringLiteral("%1.Kademeli: %2KVAR = %3")
                                    .arg(Roleler[k])
                                    .arg(qs(v.sonuc.LblUygunSec[k]), qs(v.sonuc.Lbl[k]));
                if (v.sonuc.LblDenetle[k] == "0")
                    satir += QStringLiteral(" (uygun değil: 100 KVAR'dan büyük kademe)");
                s.yazi(satir, 10, false, 8);
            }
        });

        s.bolum([&] {
            s.baslik(QStringLiteral("Hesap Raporu"));
            for (const std::string &satir : v.rapor)
                s.yazi(qs(satir), 10);
        });

        if (v.sayac) {
            // Readings that do not compute (half typed) give no page: their
            // message belongs in the window, not in a handed-out document.
            const SayacHesabi hesap = SayacDegerleriniHesapla(*v.sayac);
            if (hesap.sonuc) {
                s.yeniSayfa();
                s.yazi(QStringLiteral("Sayaç Değerleri"), 14, true);
                s.bolum([&] {
                    s.baslik(QStringLiteral("Fatura Dönemi Okumaları"));
                    for (const std::string &satir : SayacGirdiSatirlari(*v.sayac))
                        s.yazi(qs(satir), 10);
                });
                s.bolum([&] {
                    s.baslik(QStringLiteral("Reaktif Enerji Sınırları"));
                    for (const std::string &satir :
                         SayacSatirlari(*hesap.sonuc, "Çalışma saati verilmedi: ortalama güç ve "
                                                      "kondansatör gücü hesaplanmadı."))
                        s.yazi(qs(satir), 10);
                });
            }
        }

        for (int role : IsaretsizRoleler(v.sonuc)) {
            s.yeniSayfa();
            s.yazi(QStringLiteral("%1 Kademeli Röle: Tek Hat Şeması").arg(role), 14, true);
            s.bosluk(6);
            // Starts as true so that a missing drawing function leaves the place blank without a
            // message. Only a function that was called and returned false brings the line "Şema
            // çizilemedi.".
            bool cizildi = true;
            // Half of the page's usable height goes to the diagram, which leaves the rest for the
            // parts and cost lists of the same relay.
            s.resim(s.alan().height() * 0.5, [&](QPainter &p, const QRectF &alan) {
                if (v.cizim)
                    cizildi = v.cizim(role, p, alan);
            });
            if (!cizildi)
                s.yazi(QStringLiteral("Şema çizilemedi."), 10);
            // An empty std::function throws when called, hence the test. A function that returns
            // no rows still gets the heading, whereas an empty cost list below leaves out its
            // whole section.
            if (v.malzeme) {
                const std::vector<MalzemeSatiri> malzemeler = v.malzeme(role);
                // The list with its heading, after the diagram or on the next page.
                s.bolum([&] {
                    s.baslik(QStringLiteral("Malzeme Listesi"));
                    // The count is padded to three places, so 4 and 12 end at the same character
                    // position. The part's text goes in last, so a percent sign in it is never
                    // read as a marker.
                    for (const MalzemeSatiri &m : malzemeler)
                        s.yazi(QStringLiteral("%1 adet  %2").arg(m.adet, 3).arg(m.metin), 10, false,
                               4);
                });
            }
            if (const std::vector<QString> maliyet =
                    v.maliyet ? v.maliyet(role) : std::vector<QString>{};
                !maliyet.empty()) {
                s.bolum([&] {
                    s.baslik(QStringLiteral("Maliyet"));
                    for (const QString &satir : maliyet)
                        s.yazi(satir, 10, false, 4);
                });
            }
        }
        rezonansSayfalari(s, v);
        if (v.profilSayfalari)
            v.profilSayfalari(s);
        // Ending the painter by hand rather than through its destructor makes a failure at the
        // close of the document visible while it can still stop the commit.
        if (!p.end())
            return basarisiz(QStringLiteral("PDF tamamlanamadı"));
    }
    // QSaveFile would commit a PDF whose last write failed or fell short.
    if (!dosya.flush() || dosya.size() != dosya.pos() || !dosya.commit())
        return basarisiz(dosya.errorString());
    return true;
}

// A successful return means that the run was complete, so callers may read calisma.sonuc without
// testing it. The pointer hata must not be null, because both failure paths write through it.
std::optional<HesaplanmisTesisDosyasi> TesisDosyasiniHesapla(const QString &dosya, QString *hata)
{
    const TesisDosyasiSonucu okunan =
        TesisDosyasiniOku(std::filesystem::path(QFile::encodeName(dosya).toStdString()));
    if (!okunan.dosya) {
        *hata = qs(okunan.hata);
        return std::nullopt;
    }
    // The whole work of one plant, as the command-line calculator does it.
    TesisCalismasi calisma = TesisiHesapla(okunan.dosya->tesis);
    // Every outcome but a complete run ends here. The two range cases quote the needed power from
    // the result; otherwise the first refusal of the input check is taken, and the general error
    // text only when there is no such refusal.
    if (calisma.durum != Durum::Tamam) {
        // Why, as the window would say it: the range, or the first refusal.
        QString neden;
        if (calisma.durum == Durum::GerekYok)
            neden = QStringLiteral("gereken güç %1, 9 KVAR'dan küçük; kompanzasyona gerek yok")
                        .arg(qs(calisma.sonuc->LblHesaplanan));
        else if (calisma.durum == Durum::CokBuyuk)
            neden = QStringLiteral("gereken güç %1, 600 KVAR'dan büyük")
                        .arg(qs(calisma.sonuc->LblHesaplanan));
        else if (!calisma.denetim.mesajlar.empty())
            neden = QStringLiteral("veriler reddedildi: ") + qs(calisma.denetim.mesajlar.front());
        else
            neden = qs(calisma.hata.value_or(""));
        *hata = QStringLiteral("\"%1\" hesaplanamadı: %2").arg(QFileInfo(dosya).fileName(), neden);
        return std::nullopt;
    }
    // The file part is copied because okunan is const, while the much used run result is moved out
    // of its local.
    return HesaplanmisTesisDosyasi{*okunan.dosya, std::move(calisma)};
}

int PdfYaz(const QString &dosya, const QString &cikti, const CizimCizici &cizim,
           const MalzemeListeleyici &malzeme, const MaliyetListeleyici &maliyet,
           const std::function<void(PdfSayfasi &)> &profilSayfalari)
{
    // Prints the message in the console's local encoding and returns the exit status, so a failing
    // step can end the function in one statement.
    const auto hata = [](const QString &metin) {
        std::fprintf(stderr, "dengevar: %s\n", metin.toLocal8Bit().constData());
        return 1;
    };
    QString okumaHatasi;
    const std::optional<HesaplanmisTesisDosyasi> hesaplanan =
        TesisDosyasiniHesapla(dosya, &okumaHatasi);
    if (!hesaplanan)
        return hata(okumaHatasi);
    // Points into hesaplanan, which lives until the function returns; so do the section pointers
    // fetched through it below.
    const TesisDosyasi *const okunanDosya = &hesaplanan->dosya;
    const TesisCalismasi &calisma = hesaplanan->calisma;
    ProjePdfVerisi veri;
    veri.girdi = calisma.girdi;
    // The dereference relies on TesisDosyasiniHesapla having let only complete runs through.
    veri.sonuc = *calisma.sonuc;
    veri.proje = okunanDosya->proje;
    // bolum gives a null pointer for a section the file lacks, and sayac then stays unset, which
    // leaves the meter page out.
    if (const nlohmann::ordered_json *sayac = okunanDosya->bolum(SayacBolumuAdi))
        veri.sayac = SayacBolumunuOku(*sayac).girdi;
    // An unreadable resonance section counts like an absent one: empty texts are used and the PDF
    // is still written.
    if (const nlohmann::ordered_json *rezonans = okunanDosya->bolum(RezonansBolumuAdi))
        veri.rezonans = RezonansBolumunuOku(*rezonans).metinler.value_or(RezonansMetinleri{});
    veri.rapor = calisma.rapor;
    veri.cizim = cizim;
    veri.malzeme = malzeme;
    veri.maliyet = maliyet;
    veri.profilSayfalari = profilSayfalari;
    QString neden;
    if (!ProjePdfYaz(veri, cikti, &neden)) {
        // A script's user needs the whole path, not only the file's name.
        const QString ad = QStringLiteral("\"%1\" ").arg(QFileInfo(cikti).fileName());
        // Replaces the quoted name but keeps the blank after it, hence the minus one. For a file
        // a.pdf, ad has 8 characters with quotes and blank, and the first 7 give way to the quoted
        // full path.
        if (neden.startsWith(ad))
            neden.replace(0, ad.size() - 1,
                          QStringLiteral("\"%1\"").arg(QFileInfo(cikti).absoluteFilePath()));
        return hata(neden);
    }
    return 0;
}

} // namespace dengevar
