/*
 * Keeps one plant file in step with the main window and builds the PDF and offer exports from the
 * same state. The window and the registered section owners hold the live inputs, m_dosya holds the
 * project texts and the sections, and kayit() joins them into one record. Opening a file and
 * "Yeni" push data the other way, through tesisiYaz and sahiplereYukle. With a file open, unsaved
 * work is found by comparing the bytes of kayit() with m_kaydedilen, so m_yol, m_dosya and
 * m_kaydedilen have to change together, followed by basligiGuncelle().
 */
#include "proje_dosyasi.h"

#include "hata.h"
#include "rapor.h"
#include "rezonans.h"
#include "sayac.h"
#include "tproje_bilgileri.h"
#include "uygulama.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QWidget>

#include <utility>

namespace dengevar {

namespace {

// Tested without regard to case, so "A.DENGEVAR" is accepted as it is and gets no second suffix.
const QString Uzanti = QStringLiteral(".dengevar");

QString tesisSuzgeci()
{
    return QStringLiteral("Dengevar tesis dosyaları (*.dengevar)");
}

// QSettings cannot be copied, so this has to return an unnamed temporary, which is built directly
// in the caller. Changes are written out at the latest when that temporary is destroyed.
QSettings ayarlar()
{
    return QSettings(QStringLiteral("Dengevar"), QStringLiteral("Dengevar"));
}

const QString SonAcilanlarAnahtari = QStringLiteral("SonAcilanlar");

QString adi(const QString &yol)
{
    return QFileInfo(yol).fileName();
}

// Default for m_soruPenceresi. The button labels are set here, so they are Turkish even when
// QtCevirileriniYukle found no translation.
QMessageBox::StandardButton soruSor(QWidget *ust, const QString &metin)
{
    QMessageBox kutu(QMessageBox::Warning, UygulamaBasligi(), metin,
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, ust);
    kutu.button(QMessageBox::Save)->setText(QStringLiteral("Kaydet"));
    kutu.button(QMessageBox::Discard)->setText(QStringLiteral("Kaydetme"));
    kutu.button(QMessageBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    kutu.setDefaultButton(QMessageBox::Save);
    kutu.exec();
    const auto cevap = kutu.standardButton(kutu.clickedButton());
    // When no button was clicked the answer is Cancel, so unsaved work is kept.
    return cevap == QMessageBox::NoButton ? QMessageBox::Cancel : cevap;
}

// The one plant file among dropped URLs, if any.
QString birakilanDosya(const QMimeData *veri)
{
    if (!veri || !veri->hasUrls())
        return {};
    // The first local file with the suffix wins; later ones and remote URLs are passed over.
    for (const QUrl &url : veri->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(Uzanti, Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

} // namespace

// Installs the standard dialogs as the defaults that the setters can replace. `pencere` may be
// null: then there is no caption, no drop handling and no question on closing, and the rest still
// works.
ProjeDosyasi::ProjeDosyasi(AnaPencereVerisi &veri, QWidget *pencere, QObject *parent)
    : QObject(parent), m_veri(veri), m_pencere(pencere)
{
    m_acmaPenceresi = [](QWidget *ust, const QString &baslik, const QString &yer,
                         const QString &suzgec) {
        return QFileDialog::getOpenFileName(ust, baslik, yer, suzgec);
    };
    m_kaydetmePenceresi = [](QWidget *ust, const QString &baslik, const QString &yer,
                             const QString &suzgec) {
        return QFileDialog::getSaveFileName(ust, baslik, yer, suzgec);
    };
    m_soruPenceresi = soruSor;
    m_secimPenceresi = [](QWidget *ust, const QString &baslik, const QStringList &secenekler,
                          int ilk) {
        bool tamam = false;
        const QString secilen = QInputDialog::getItem(ust, baslik, QStringLiteral("Röle:"),
                                                      secenekler, ilk, false, &tamam);
        // The dialog returns the text, which is turned back into an index; the choices therefore
        // have to differ from one another.
        return tamam ? static_cast<int>(secenekler.indexOf(secilen)) : -1;
    };
    m_hataPenceresi = [](QWidget *ust, const QString &metin) { HataGoster(ust, metin); };
    m_projePenceresi = [](QWidget *ust, dengevar::ProjeBilgileri &proje) {
        TProjeBilgileri pencere(ust);
        pencere.setProje(proje);
        // `proje` is written only after confirmation; a cancelled dialog leaves the caller's texts
        // as they were.
        if (pencere.exec() != QDialog::Accepted)
            return false;
        proje = pencere.proje();
        return true;
    };
    m_dosya = YeniTesisDosyasi(m_veri.tesisBilgileri());
    m_kaydedilen = TesisDosyasiniYaz(m_dosya);
    if (m_pencere) {
        m_pencere->setAcceptDrops(true);
        m_pencere->installEventFilter(this);
    }
    basligiGuncelle();
}

// Built from a copy: m_dosya gives the project texts and the sections without an owner, the owners
// give theirs, and the window gives the inputs. m_dosya itself stays as it is, so its owned
// sections may be older than what the windows show.
TesisDosyasi ProjeDosyasi::kayit() const
{
    TesisDosyasi d = sahiplerdenAl(m_dosya);
    d.tesis = m_veri.tesisBilgileri();
    return d;
}

// `yukle` is not called here but by the next DosyaAc or YeniClick, so owners have to be added
// before a file is opened to receive its section.
void ProjeDosyasi::bolumSahibiEkle(const std::string &ad, BolumAlici al, BolumYukleyici yukle)
{
    m_sahipler.push_back({ad, std::move(al), std::move(yukle)});
    basligiGuncelle();
}

TesisDosyasi ProjeDosyasi::sahiplerdenAl(TesisDosyasi d) const
{
    for (const BolumSahibi &sahip : m_sahipler) {
        nlohmann::ordered_json bolum = sahip.al();
        // A section read from the file keeps its place; a new one goes last.
        if (!d.bolumYaz(sahip.ad, std::move(bolum)))
            d.bolumSil(sahip.ad);
    }
    return d;
}

// Each owner is called even when the file lacks its section: the null value then resets the
// window, which would otherwise keep the inputs of the previous plant. A section that fails shows
// its message and the remaining owners are still loaded.
void ProjeDosyasi::sahiplereYukle(const TesisDosyasi &d)
{
    for (const BolumSahibi &sahip : m_sahipler) {
        const nlohmann::ordered_json *bolum = d.bolum(sahip.ad);
        // The file reader has read the sections this program knows already.
        if (!sahip.yukle(bolum ? *bolum : nlohmann::ordered_json()))
            hataGoster(QStringLiteral("\"%1\" bölümü yüklenemedi.").arg(qs(sahip.ad)));
    }
}

bool ProjeDosyasi::degisti() const
{
    if (m_yol.isEmpty()) {
        // Without a file the program keeps nothing, as it always has: only
        // what exists just for saving (project texts, sections) is at stake.
        return !(m_dosya.proje == dengevar::ProjeBilgileri{}) || !m_dosya.bolumler().empty();
    }
    // Compares whole serialized records, not a flag: an input changed from 100 to 120 and back to
    // 100 counts as unchanged again.
    return TesisDosyasiniYaz(kayit()) != m_kaydedilen;
}

bool ProjeDosyasi::bolumYaz(const std::string &ad, nlohmann::ordered_json nesne)
{
    if (!m_dosya.bolumYaz(ad, std::move(nesne)))
        return false;
    basligiGuncelle();
    return true;
}

void ProjeDosyasi::GirdiDegisti()
{
    basligiGuncelle();
}

// Has to run after each change of the path, the inputs or the sections. durumDegisti is emitted
// each time, also without a window and when the state is the same as before.
void ProjeDosyasi::basligiGuncelle()
{
    if (m_pencere) {
        if (m_yol.isEmpty()) {
            m_pencere->setWindowFilePath(QString());
            m_pencere->setWindowTitle(UygulamaBasligi());
            m_pencere->setWindowModified(false);
        } else {
            m_pencere->setWindowFilePath(m_yol);
            // Qt shows its modified mark where "[*]" stands, so the title is set before
            // setWindowModified.
            m_pencere->setWindowTitle(adi(m_yol) + QStringLiteral("[*] - ") + UygulamaBasligi());
            m_pencere->setWindowModified(degisti());
        }
    }
    Q_EMIT durumDegisti();
}

void ProjeDosyasi::hataGoster(const QString &metin)
{
    m_hataPenceresi(m_pencere, metin);
}

// Start folder for the dialogs: that of the open file, else that of the most recent file, else the
// user's documents folder.
QString ProjeDosyasi::klasor() const
{
    if (!m_yol.isEmpty())
        return QFileInfo(m_yol).absolutePath();
    const QStringList son = sonAcilanlar();
    if (!son.isEmpty())
        return QFileInfo(son.first()).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool ProjeDosyasi::kaydetmeyiSor()
{
    if (!degisti())
        return true;
    const QString metin =
        m_yol.isEmpty()
            ? QStringLiteral("Proje bilgileri henüz kaydedilmedi. Kaydedilsin mi?")
            : QStringLiteral("\"%1\" dosyasındaki değişiklikler kaydedilsin mi?").arg(adi(m_yol));
    switch (m_soruPenceresi(m_pencere, metin)) {
    case QMessageBox::Save:
        // Returns the result of the save itself: a cancelled file dialog or a failed write gives
        // false, and the caller does not go on to drop the work.
        return KaydetClick();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void ProjeDosyasi::YeniClick()
{
    if (!kaydetmeyiSor())
        return;
    // The window is reset first because YeniTesisDosyasi takes its inputs from it. The path is
    // cleared before the owners are loaded, since paths in their sections are relative to the open
    // file.
    m_veri.tesisiYaz(TTesisBilgileri{});
    m_yol.clear();
    m_dosya = YeniTesisDosyasi(m_veri.tesisBilgileri());
    sahiplereYukle(m_dosya);
    // Taken from the owners after loading, so the reference holds their start state as they
    // themselves write it.
    m_kaydedilen = TesisDosyasiniYaz(sahiplerdenAl(m_dosya));
    basligiGuncelle();
}

bool ProjeDosyasi::TesisAcClick()
{
    const QString yol =
        m_acmaPenceresi(m_pencere, QStringLiteral("Tesis Aç"), klasor(), tesisSuzgeci());
    return !yol.isEmpty() && DosyaAc(yol);
}

// Reads and decodes the whole file before asking about unsaved work and before touching the
// window. An unreadable file therefore raises no needless question, and a Cancel leaves the open
// plant in place.
bool ProjeDosyasi::DosyaAc(const QString &yol)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        const bool yok = !dosya.exists();
        hataGoster(
            QStringLiteral("\"%1\" tesis dosyası açılamadı: %2")
                .arg(adi(yol), yok ? QStringLiteral("böyle bir dosya yok.") : dosya.errorString()));
        // Only a missing file leaves the recent list; one that exists but cannot be opened, for
        // example for lack of permission, keeps its entry.
        if (yok)
            sonAcilandanCikar(yol);
        return false;
    }
    // One byte more than allowed tells a file that is too large.
    const QByteArray icerik = dosya.read(qint64(TesisDosyasiEnBuyuk) + 1);
    if (dosya.error() != QFileDevice::NoError) {
        hataGoster(QStringLiteral("\"%1\" tesis dosyası okunamadı: %2")
                       .arg(adi(yol), dosya.errorString()));
        return false;
    }
    // The length is passed explicitly, so a zero byte in the file does not cut the text short.
    TesisDosyasiSonucu okunan = TesisDosyasiniCoz(
        std::string_view(icerik.constData(), std::size_t(icerik.size())), ss(adi(yol)));
    if (!okunan.dosya) {
        hataGoster(qs(okunan.hata));
        return false;
    }
    if (!kaydetmeyiSor())
        return false;
    m_veri.tesisiYaz(okunan.dosya->tesis);
    // Before the sections: a path in one is relative to the file it is read from.
    m_yol = QFileInfo(yol).absoluteFilePath();
    sahiplereYukle(*okunan.dosya);
    // The record is moved from here, so the inputs and sections in `okunan` have to be used before
    // this line.
    m_dosya = std::move(*okunan.dosya);
    // As the windows hold the sections: a section written in another key
    // order is the same plant, not a change.
    m_kaydedilen = TesisDosyasiniYaz(sahiplerdenAl(m_dosya));
    sonAcilanaEkle(m_yol);
    basligiGuncelle();
    return true;
}

bool ProjeDosyasi::KaydetClick()
{
    if (m_yol.isEmpty())
        return FarkliKaydetClick();
    return kaydet(m_yol);
}

bool ProjeDosyasi::FarkliKaydetClick()
{
    const QString oneri =
        m_yol.isEmpty() ? QDir(klasor()).filePath(QStringLiteral("tesis.dengevar")) : m_yol;
    QString yol =
        m_kaydetmePenceresi(m_pencere, QStringLiteral("Farklı Kaydet"), oneri, tesisSuzgeci());
    if (yol.isEmpty())
        return false;
    // Appends rather than replaces: "tesis" becomes "tesis.dengevar" and "tesis.v2" becomes
    // "tesis.v2.dengevar".
    if (!yol.endsWith(Uzanti, Qt::CaseInsensitive))
        yol += Uzanti;
    return kaydet(yol);
}

// Shared by both save commands. The record is built, decoded again as a check, written and
// committed; only then do the path, m_dosya and m_kaydedilen take the new values, so a failure
// leaves the plant attached to its old file and still marked as modified.
bool ProjeDosyasi::kaydet(const QString &yol)
{
    // A path in a section is made relative to the file it is written to.
    const QString onceki = std::exchange(m_yol, QFileInfo(yol).absoluteFilePath());
    const TesisDosyasi d = kayit();
    // Put back at once, because the steps below can still fail and the old file then remains the
    // open one.
    m_yol = onceki;
    const std::string baytlar = TesisDosyasiniYaz(d);
    const QString hataBasi = QStringLiteral("\"%1\" kaydedilemedi: ").arg(adi(yol));
    // Never write a file that this program would refuse to open.
    const TesisDosyasiSonucu denetim = TesisDosyasiniCoz(baytlar, ss(adi(yol)));
    if (!denetim.dosya) {
        hataGoster(hataBasi + qs(denetim.hata));
        return false;
    }
    // Writes to a temporary file that replaces the target only in commit(); the returns before it
    // leave an existing file untouched.
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly)) {
        // The conditional picks the text first and arg() fills only that text, so a "%1" in the
        // file name within hataBasi is not replaced.
        hataGoster(hataBasi + (QFileInfo(yol).absoluteDir().exists()
                                   ? QStringLiteral("dosya yazılmak üzere açılamadı (%1).")
                                   : QStringLiteral("klasör yok (%1)."))
                                  .arg(dosya.errorString()));
        return false;
    }
    const qint64 yazilan = dosya.write(baytlar.data(), qint64(baytlar.size()));
    // QSaveFile commits a file whose last write failed or fell short (a full
    // disk, a file-size limit): flush and check the size before replacing.
    if (yazilan != qint64(baytlar.size()) || !dosya.flush() ||
        dosya.size() != qint64(baytlar.size()) || !dosya.commit()) {
        hataGoster(hataBasi + QStringLiteral("yazılamadı, eski dosya olduğu gibi duruyor (%1).")
                                  .arg(dosya.errorString()));
        return false;
    }
    m_yol = QFileInfo(yol).absoluteFilePath();
    // m_dosya now also holds the owners' sections as written, which keeps their place in the file
    // at the next save.
    m_dosya = d;
    m_kaydedilen = baytlar;
    sonAcilanaEkle(m_yol);
    basligiGuncelle();
    return true;
}

void ProjeDosyasi::ProjeBilgileriClick()
{
    // The dialog works on a copy, so cancelling cannot leave half-edited texts in m_dosya.
    dengevar::ProjeBilgileri proje = m_dosya.proje;
    if (!m_projePenceresi(m_pencere, proje))
        return;
    m_dosya.proje = proje;
    basligiGuncelle();
}

// The file an export goes to: offered beside the plant file and named after
// it, with the suffix added when the user typed the name without it. Empty
// when the user cancels.
QString ProjeDosyasi::disaAktarmaYolu(const QString &baslik, const QString &adEki,
                                      const QString &uzanti, const QString &suzgec)
{
    // Only the last suffix is dropped: for "fabrika.2.dengevar" with `adEki` "_teklif" and
    // `uzanti` ".xlsx" the suggestion is "fabrika.2_teklif.xlsx".
    const QString temel =
        m_yol.isEmpty() ? QStringLiteral("tesis") : QFileInfo(m_yol).completeBaseName();
    const QString oneri = QDir(klasor()).filePath(temel + adEki + uzanti);
    QString yol = m_kaydetmePenceresi(m_pencere, baslik, oneri, suzgec);
    if (!yol.isEmpty() && !yol.endsWith(uzanti, Qt::CaseInsensitive))
        yol += uzanti;
    return yol;
}

// Gathers the inputs, the result, the project texts and the drawing functions into one
// ProjePdfVerisi and hands it to ProjePdfYaz. Needs a complete run, and returns false without a
// message when there is none or the user cancels.
bool ProjeDosyasi::PdfOlarakKaydetClick()
{
    if (!m_veri.hesapTamam())
        return false;
    const QString yol =
        disaAktarmaYolu(QStringLiteral("PDF Olarak Kaydet"), QString(), QStringLiteral(".pdf"),
                        QStringLiteral("PDF dosyaları (*.pdf)"));
    if (yol.isEmpty())
        return false;
    ProjePdfVerisi veri;
    veri.girdi = m_veri.tesisBilgileri();
    veri.sonuc = m_veri.hesapSonucu();
    veri.proje = m_dosya.proje;
    // Taken from kayit() rather than m_dosya, so the PDF shows what the windows hold now, saved or
    // not. It has to stay a named variable while the section pointers below are in use.
    const TesisDosyasi simdiki = kayit();
    if (const nlohmann::ordered_json *sayac = simdiki.bolum(SayacBolumuAdi))
        veri.sayac = SayacBolumunuOku(*sayac).girdi;
    if (const nlohmann::ordered_json *rezonans = simdiki.bolum(RezonansBolumuAdi))
        veri.rezonans = RezonansBolumunuOku(*rezonans).metinler.value_or(RezonansMetinleri{});
    veri.cizim = m_cizim;
    veri.malzeme = m_malzeme;
    veri.maliyet = m_maliyet;
    veri.profilSayfalari = m_profilSayfalari;
    // RaporSatirlari reports failure by throwing; the error is turned into a message here so that
    // it does not leave the slot.
    try {
        veri.rapor = RaporSatirlari(veri.girdi, veri.sonuc);
    } catch (const Error &e) {
        hataGoster(QString::fromUtf8(e.what()));
        return false;
    }
    QString hata;
    if (!ProjePdfYaz(veri, yol, &hata)) {
        hataGoster(hata);
        return false;
    }
    return true;
}

// `para` is taken by value and its parts are moved out, which leaves the caller's object, with its
// notes, intact.
bool TeklifDosyasiYaz(const ProjeBilgileri &proje, ProjeDosyasi::TeklifParasi para,
                      const QString &yol, QString *hata)
{
    TeklifVerisi teklif;
    teklif.proje = proje;
    // The date is read once, so year, month and day belong to the same day even around midnight.
    const QDate bugun = QDate::currentDate();
    teklif.yil = bugun.year();
    teklif.ay = bugun.month();
    teklif.gun = bugun.day();
    teklif.maliyet = std::move(para.maliyet);
    teklif.para = std::move(para.para);
    std::string yazmaHatasi;
    if (TeklifYaz(teklif, QFile::encodeName(yol).toStdString(), &yazmaHatasi))
        return true;
    *hata = qs(yazmaHatasi);
    return false;
}

bool ProjeDosyasi::TeklifOlarakKaydetClick()
{
    // m_teklif is empty until setTeklifHazirlayici is called, and calling an empty std::function
    // would throw.
    if (!m_veri.hesapTamam() || !m_teklif)
        return false;
    // Only the relays the run did not mark carry a panel to offer.
    const THesapSonucu sonuc = m_veri.hesapSonucu();
    std::vector<int> roleler;
    QStringList secenekler;
    // The two lists grow together, so the chosen index fits both. With relays 5, 7, 8 and 12 and 7
    // marked "0", roleler is 5, 8, 12 and choice 1 means relay 8.
    for (std::size_t r = 0; r < Roleler.size(); ++r)
        if (sonuc.LblDenetle[r] != "0") {
            roleler.push_back(Roleler[r]);
            secenekler << QStringLiteral("%1 kademeli röle").arg(Roleler[r]);
        }
    if (roleler.empty()) {
        hataGoster(QStringLiteral("Teklif verilecek uygun röle yok."));
        return false;
    }
    const int secim =
        m_secimPenceresi(m_pencere, QStringLiteral("Teklif Olarak Kaydet"), secenekler, 0);
    // The upper bound is checked too, because the choice may come from a replaced function.
    if (secim < 0 || secim >= static_cast<int>(roleler.size()))
        return false;
    const QString yol =
        disaAktarmaYolu(QStringLiteral("Teklif Olarak Kaydet"), QStringLiteral("_teklif"),
                        QStringLiteral(".xlsx"), QStringLiteral("Excel dosyaları (*.xlsx)"));
    if (yol.isEmpty())
        return false;
    QString hata;
    // Prepared only after relay and path are chosen, so a cancelled dialog costs no calculation.
    std::optional<TeklifParasi> para = m_teklif(roleler[static_cast<std::size_t>(secim)], &hata);
    if (!para) {
        hataGoster(hata);
        return false;
    }
    if (!TeklifDosyasiYaz(m_dosya.proje, *para, yol, &hata)) {
        hataGoster(hata);
        return false;
    }
    // The offer is already written here; the notes go through the message window but the result
    // stays true.
    if (!para->notlar.isEmpty())
        hataGoster(para->notlar.join(QLatin1Char('\n')));
    return true;
}

QStringList ProjeDosyasi::sonAcilanlar() const
{
    return ayarlar().value(SonAcilanlarAnahtari).toStringList();
}

// Expects an absolute path, the form in which the list is searched and stored. A file already
// listed moves to the front; with five others listed, a new one pushes out the last.
void ProjeDosyasi::sonAcilanaEkle(const QString &yol)
{
    QStringList liste = sonAcilanlar();
    liste.removeAll(yol);
    liste.prepend(yol);
    while (liste.size() > SonAcilanSayisi)
        liste.removeLast();
    ayarlar().setValue(SonAcilanlarAnahtari, liste);
    Q_EMIT sonAcilanlarDegisti();
}

void ProjeDosyasi::sonAcilandanCikar(const QString &yol)
{
    QStringList liste = sonAcilanlar();
    // Made absolute to match the stored form. When nothing was removed, the settings are not
    // written and the menus are not rebuilt.
    if (liste.removeAll(QFileInfo(yol).absoluteFilePath()) == 0)
        return;
    ayarlar().setValue(SonAcilanlarAnahtari, liste);
    Q_EMIT sonAcilanlarDegisti();
}

void ProjeDosyasi::sonAcilanlarMenusu(QMenu *menu)
{
    // Rebuilds the whole menu, once now and again at each sonAcilanlarDegisti.
    const auto doldur = [this, menu] {
        menu->clear();
        const QStringList liste = sonAcilanlar();
        for (int i = 0; i < liste.size(); ++i) {
            const QString yol = liste.at(i);
            // The number becomes the shortcut key, as in "&1 tesis.dengevar". The name is filled
            // in last, so a "%" in it is not taken for a placeholder.
            QAction *a = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(adi(yol)));
            a->setToolTip(QDir::toNativeSeparators(yol));
            a->setStatusTip(QDir::toNativeSeparators(yol));
            connect(a, &QAction::triggered, this, [this, yol] { DosyaAc(yol); });
        }
        menu->setEnabled(!liste.isEmpty());
    };
    doldur();
    // With `menu` as the context object the connection ends when the menu is destroyed, so the
    // lambda does not use a dead pointer.
    connect(this, &ProjeDosyasi::sonAcilanlarDegisti, menu, doldur);
}

bool ProjeDosyasi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_pencere) {
        switch (olay->type()) {
        case QEvent::Close:
            if (!kaydetmeyiSor()) {
                // Both steps count: ignore() tells Qt that the window stays open, and returning
                // true keeps the event from the window's own close handler.
                olay->ignore();
                return true;
            }
            break;
        case QEvent::DragEnter: {
            auto *e = static_cast<QDragEnterEvent *>(olay);
            if (!birakilanDosya(e->mimeData()).isEmpty()) {
                // Qt delivers the drop only where the drag was accepted, so without this the Drop
                // case below would not run.
                e->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto *e = static_cast<QDropEvent *>(olay);
            const QString yol = birakilanDosya(e->mimeData());
            if (!yol.isEmpty()) {
                e->acceptProposedAction();
                // Opened after the drop ends: a message box inside a drop blocks the source.
                QMetaObject::invokeMethod(
                    this, [this, yol] { DosyaAc(yol); }, Qt::QueuedConnection);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(nesne, olay);
}

bool QtCevirileriniYukle()
{
    // installTranslator does not take ownership; the application object as parent keeps the
    // translator alive while it is in use. The application therefore has to exist before this is
    // called.
    auto *ceviri = new QTranslator(QCoreApplication::instance());
    if (!ceviri->load(QStringLiteral("qtbase_tr"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete ceviri;
        return false;
    }
    QCoreApplication::installTranslator(ceviri);
    return true;
}

} // namespace dengevar
