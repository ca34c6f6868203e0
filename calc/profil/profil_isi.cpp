/*
 * Turns the texts of a plant file's profile section into numbers, a reading, bank and reactor
 * trials, searches, money and display texts. ProfilDegerleriniOku and ProfiliOku work
 * independently; the later stages take both results and give nothing when a value they need is
 * absent. ProfilIsiniYap runs the stages in order, and a face can also call them one by one.
 * Refusals travel as message strings beside empty optionals, so callers test the optional first
 * and then show the text.
 */
#include "profil_isi.h"

#include "hata.h"
#include "hesap.h"
#include "sayi_metni.h"
#include "uyarilar.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace dengevar::profil {

namespace {

namespace fs = std::filesystem;

// A folder as compared: absolute, `.` and `..` resolved, no trailing separator.
fs::path klasorYolu(const std::string &klasor)
{
    fs::path p = fs::path(klasor).lexically_normal();
    // A trailing separator leaves an empty file name after normalizing, so "/tesis/" is cut to
    // "/tesis" and compares equal to a file's parent_path(). A root has nothing to cut and stays
    // as it is.
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path())
        p = p.parent_path();
    return p;
}

// A number text: none when empty, else the number or the message.
struct SayiOkumasi
{
    // Empty while `bos` is false means that something was typed but refused; callers need both
    // fields to tell a missing value from a wrong one.
    std::optional<double> deger;
    bool bos = true;
};
SayiOkumasi sayiOku(const std::string &metin)
{
    SayiOkumasi s;
    // Spaces and tabs alone count as nothing typed, so the caller's default applies instead of an
    // error.
    if (metin.find_first_not_of(" \t") == std::string::npos)
        return s;
    s.bos = false;
    // A failed conversion is swallowed on purpose: `bos` is already false, and each caller words
    // its own message with the field's name.
    try {
        const long double d = parseNumber(metin);
        // Tested after narrowing to double, so a number that fits only long double is refused
        // rather than carried on as infinity.
        if (std::isfinite(static_cast<double>(d)))
            s.deger = static_cast<double>(d);
    } catch (const ConversionError &) {
    }
    return s;
}

std::string tirnakla(const std::string &metin)
{
    return "'" + metin + "'";
}

// A whole number text (the relay's steps, the scheme), or none.
std::optional<int> tamSayi(const std::string &metin)
{
    const SayiOkumasi s = sayiOku(metin);
    // The bound keeps the cast to int within range. A fraction such as 2,5 is refused, not
    // rounded. An empty text also gives none, so callers with a default must handle empty first.
    if (!s.deger || *s.deger != std::floor(*s.deger) || std::fabs(*s.deger) > 1000)
        return std::nullopt;
    return static_cast<int>(*s.deger);
}

} // namespace

std::string TesiseGoreAc(const std::string &yol, const std::string &tesisKlasoru)
{
    if (yol.empty() || tesisKlasoru.empty() || fs::path(yol).is_absolute())
        return yol;
    // Purely textual, the disk is not asked: folder "/tesis" with "../veri/a.csv" gives
    // "/veri/a.csv".
    return (fs::path(tesisKlasoru) / yol).lexically_normal().string();
}

std::string TesiseGoreKisalt(const std::string &yol, const std::string &tesisKlasoru)
{
    if (yol.empty() || tesisKlasoru.empty())
        return yol;
    const fs::path p = fs::path(yol).lexically_normal();
    // A relative path is already in its kept form, and a path ending in a separator names no file
    // to keep.
    if (!p.is_absolute() || !p.has_filename())
        return yol;
    // Only a file directly in the folder is shortened: "/tesis/a.csv" becomes "a.csv", which
    // TesiseGoreAc joins back, while "/tesis/alt/a.csv" stays whole.
    if (p.parent_path() == klasorYolu(tesisKlasoru))
        return p.filename().string();
    return yol;
}

ProfilKaynagi KaynagiAc(const ProfilKaynagi &k, const std::string &klasor)
{
    // The values are positional and must follow the member order of ProfilKaynagi; a swap would
    // silently exchange the meters' files.
    return {TesiseGoreAc(k.dosya, klasor), TesiseGoreAc(k.aktifDosya, klasor),
            TesiseGoreAc(k.enduktifDosya, klasor), TesiseGoreAc(k.kapasitifDosya, klasor)};
}

ProfilKaynagi KaynagiKisalt(const ProfilKaynagi &k, const std::string &klasor)
{
    return {TesiseGoreKisalt(k.dosya, klasor), TesiseGoreKisalt(k.aktifDosya, klasor),
            TesiseGoreKisalt(k.enduktifDosya, klasor), TesiseGoreKisalt(k.kapasitifDosya, klasor)};
}

std::string KaynakAdlari(const ProfilKaynagi &k)
{
    const auto ad = [](const std::string &yol) { return fs::path(yol).filename().string(); };
    if (!k.ucDosya())
        return ad(k.dosya);
    return ad(k.aktifDosya) + ", " + ad(k.enduktifDosya) + ", " + ad(k.kapasitifDosya);
}

BirimFiyatOkumasi ReaktifBirimFiyatiOku(const std::string &metin)
{
    BirimFiyatOkumasi o;
    const SayiOkumasi s = sayiOku(metin);
    if (s.bos)
        return o;
    // Zero is accepted as a price and later yields a money result, unlike an empty text, which
    // yields none.
    if (!s.deger || *s.deger < 0) {
        o.hata = "Reaktif birim fiyatı sıfır ya da pozitif bir sayı olmalı (TL/kVArh, ondalık "
                 "virgülle): " +
                 tirnakla(metin) + ".";
        return o;
    }
    o.fiyat = s.deger;
    return o;
}

std::optional<Batarya> AnaHesabinBataryasi(const THesapSonucu &sonuc, int roleIndex)
{
    // Checked before the index is used on the run's label arrays below.
    if (roleIndex < 0 || roleIndex >= RoleSayisi)
        return std::nullopt;
    const auto r = static_cast<std::size_t>(roleIndex);
    // A relay marked for a step above 100 kVAr has no bank to order.
    if (sonuc.LblDenetle[r] == "0")
        return std::nullopt;
    // One try covers every label: a single text that is no number, the fixed capacitor's included,
    // means no bank at all rather than a half-filled one.
    try {
        const long double toplam = parseNumber(sonuc.LblUygunSec[r]);
        std::array<long double, SemaSayisi> birimler{};
        for (std::size_t k = 0; k < birimler.size(); ++k)
            birimler[k] = parseNumber(sonuc.LblSec[r][k]);
        // The scheme the run chose, as the diagram and the parts list take it.
        const int sema = UyanSonSema(toplam, birimler, roleIndex);
        // A negative index means no scheme was chosen, and it must not reach the array access
        // below.
        if (sema < 0)
            return std::nullopt;
        Batarya b;
        b.roleIndex = roleIndex;
        b.sema = sema;
        b.birimKvar = static_cast<double>(birimler[static_cast<std::size_t>(sema)]);
        b.sabitKvar = static_cast<double>(parseNumber(sonuc.LblSabit));
        return b;
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

void BataryaMetinleriniYaz(const Batarya &b, ProfilBataryaMetinleri &m)
{
    // The reverse of what ProfilDegerleriniOku does with these texts: the relay is written as its
    // step count and the scheme counted from 1, so sema 1 becomes "2". An index outside the relay
    // list makes at() throw.
    m.role = std::to_string(Roleler.at(static_cast<std::size_t>(b.roleIndex)));
    m.sema = std::to_string(b.sema + 1);
    m.birim = formatNumber(b.birimKvar);
    m.sabit = formatNumber(b.sabitKvar);
}

ProfilBolumu AnaBataryaIle(ProfilBolumu bolum, const THesapSonucu *anaHesap)
{
    // The unit step is the mark of a kept bank. Once it is set, the main window's run never
    // overwrites the section's relay, scheme, step or capacitor.
    if (!anaHesap || !bolum.batarya.birim.empty())
        return bolum;
    const std::optional<int> role = tamSayi(bolum.batarya.role);
    // An empty, unreadable or unknown relay falls back to index 0, the first relay.
    const int r = role && roleIndeksi(*role) >= 0 ? roleIndeksi(*role) : 0;
    if (const std::optional<Batarya> b = AnaHesabinBataryasi(*anaHesap, r))
        BataryaMetinleriniYaz(*b, bolum.batarya);
    return bolum;
}

std::shared_ptr<const Seri> ProfilOkunan::ortakSeri() const
{
    if (!okuma)
        return nullptr;
    // Shares the reading's ownership: the series lives as long as a search needs it.
    return std::shared_ptr<const Seri>(okuma, &okuma->seri);
}

ProfilOkunan ProfilOkunani(ProfilOkumasi okuma)
{
    ProfilOkunan o;
    if (!okuma.tamam()) {
        o.hata = okuma.hata;
        return o;
    }
    // Must come before the move on the next line, which hands the series over to the shared
    // reading.
    o.aylar = AylaraBol(okuma.seri);
    o.okuma = std::make_shared<const ProfilOkumasi>(std::move(okuma));
    return o;
}

ProfilOkunan ProfiliOku(const ProfilKaynagi &kaynak, const OkumaAyarlari &ayarlar,
                        const std::string &tesisKlasoru)
{
    // Returns with neither a reading nor a message, so mesaj() is empty too: no source is a normal
    // state, not a failure.
    if (kaynak == ProfilKaynagi{})
        return {};
    const ProfilKaynagi k = KaynagiAc(kaynak, tesisKlasoru);
    ProfilOkunan o = ProfilOkunani(ProfilOku(k, ayarlar));
    // Files are looked up only after a refusal, to tell a missing file from an unreadable one. The
    // first missing path is kept, in its opened form.
    if (!o.tamam())
        for (const std::string *dosya :
             {&k.dosya, &k.aktifDosya, &k.enduktifDosya, &k.kapasitifDosya}) {
            std::error_code hata;
            // The error_code overload reports no exception; a lookup that fails counts as not
            // found.
            if (!dosya->empty() && !fs::exists(fs::path(*dosya), hata)) {
                o.bulunamayanDosya = *dosya;
                break;
            }
        }
    return o;
}

std::string ProfilOkunan::mesaj() const
{
    // A missing file goes first, because the reader's own refusal is then only a consequence of
    // it.
    if (!bulunamayanDosya.empty())
        return "Yük profili dosyası bulunamadı: \"" + bulunamayanDosya + "\".";
    if (hata.empty())
        return {};
    return "Yük profili okunamadı: " + hata;
}

ProfilDegerleri ProfilDegerleriniOku(const ProfilBataryaMetinleri &m,
                                     const std::string &reaktifBirimFiyat)
{
    // Only refused target, margin and fixed capacitor go into `hatalar`, which blocks the trials
    // and searches. Installed power, price, reactor and bank each have their own message field, so
    // one of them refused leaves the others usable.
    ProfilDegerleri d;
    const SayiOkumasi kva = sayiOku(m.kuruluGucKva);
    if (!kva.bos) {
        if (!kva.deger)
            d.kuruluGucHatasi =
                "Kurulu güç (kVA) bir sayı değil: " + tirnakla(m.kuruluGucKva) + ".";
        else if (!(*kva.deger > 0))
            d.kuruluGucHatasi =
                "Kurulu güç (kVA) sıfırdan büyük bir sayı olmalı: " + tirnakla(m.kuruluGucKva) +
                ".";
        else
            d.kuruluGucKva = kva.deger;
    }

    // Each value: its default while empty, the message when refused.
    const auto deger = [&d](const std::string &metin, const char *ad, double varsayilan,
                            double &alan) {
        const SayiOkumasi s = sayiOku(metin);
        if (s.bos)
            alan = varsayilan;
        else if (!s.deger)
            d.hatalar.push_back(std::string(ad) + " bir sayı değil: " + tirnakla(metin) + ".");
        else
            alan = *s.deger;
        // True only for a number actually typed, so the range checks below skip defaults and texts
        // already refused. A refused text leaves the field at its initial default.
        return !s.bos && s.deger;
    };
    if (deger(m.hedefCos, "Hedef cos φ2", VarsayilanHedefCos, d.hedefCos))
        if (std::string h = HedefCosHatasi(d.hedefCos); !h.empty()) {
            // After the message the default is put back, so the struct never holds a target that
            // was refused; the margin and capacitor below do the same.
            d.hatalar.push_back(std::move(h));
            d.hedefCos = VarsayilanHedefCos;
        }
    if (deger(m.pay, "Pay", VarsayilanPay, d.pay))
        if (std::string h = PayHatasi(d.pay); !h.empty()) {
            d.hatalar.push_back(std::move(h));
            d.pay = VarsayilanPay;
        }
    if (deger(m.sabit, "Sabit kondansatör gücü", 0, d.sabitKvar) && !(d.sabitKvar >= 0)) {
        d.hatalar.push_back("Sabit kondansatör gücü negatif olamaz.");
        d.sabitKvar = 0;
    }

    const BirimFiyatOkumasi fiyat = ReaktifBirimFiyatiOku(reaktifBirimFiyat);
    d.reaktifBirimFiyat = fiyat.fiyat;
    d.birimFiyatHatasi = fiyat.hata;

    if (m.reaktorVar()) {
        ReaktorOkumasi r = ReaktoruOku(m);
        if (r.hata.empty())
            d.reaktor = r.reaktor;
        else
            d.reaktorHatasi = std::move(r.hata);
    }

    // Without a unit step there is no bank on trial, and that is no error. With a refused value
    // the bank is not judged either, since it would be built on a substituted default.
    if (!d.hatalar.empty() || sayiOku(m.birim).bos)
        return d;
    const SayiOkumasi birim = sayiOku(m.birim);
    if (!birim.deger) {
        d.bataryaHatasi = "Birim kademe gücü bir sayı değil: " + tirnakla(m.birim) + ".";
        return d;
    }
    Batarya b;
    b.sabitKvar = d.sabitKvar;
    b.birimKvar = *birim.deger;
    const std::optional<int> role = m.role.empty() ? Roleler.front() : tamSayi(m.role);
    const std::optional<int> sema = m.sema.empty() ? 1 : tamSayi(m.sema);
    // Text that names no relay or scheme becomes index -1 and is left to BataryaHatasi to judge
    // with the rest. Scheme "3" becomes index 2.
    b.roleIndex = role ? roleIndeksi(*role) : -1;
    b.sema = sema ? *sema - 1 : -1;
    if (std::string h = BataryaHatasi(b); !h.empty())
        d.bataryaHatasi = std::move(h);
    else
        d.batarya = b;
    return d;
}

std::vector<AyOzeti> ProfilAylari(const ProfilOkunan &okunan, const ProfilDegerleri &degerler)
{
    // seri() dereferences the reading, so each stage must test tamam() before using it.
    if (!okunan.tamam())
        return {};
    return AylariOzetle(okunan.seri(), okunan.aylar, degerler.kuruluGucKva);
}

std::vector<std::string> ProfilUyarilari(const ProfilOkumasi &okuma,
                                         const ProfilDegerleri &degerler)
{
    if (!okuma.tamam())
        return {};
    return Uyarilar(okuma, degerler.kuruluGucKva);
}

std::optional<BataryaDenemesi> BataryayiDene(const ProfilOkunan &okunan,
                                             const ProfilDegerleri &degerler, bool araliklar)
{
    if (!okunan.tamam() || !degerler.batarya || !degerler.degerlerTamam())
        return std::nullopt;
    BataryaDenemesi d;
    d.batarya = *degerler.batarya;
    d.hedefCos = degerler.hedefCos;
    SimulasyonAyarlari a;
    a.batarya = d.batarya;
    a.hedefCos = degerler.hedefCos;
    a.kuruluGucKva = degerler.kuruluGucKva;
    // Per-interval outputs are collected only when asked for; otherwise the simulation gets null
    // and the list stays empty.
    d.sonuc = BataryayiSimuleEt(okunan.seri(), okunan.aylar, a, araliklar ? &d.araliklar : nullptr);
    return d;
}

std::optional<BataryaDenemesi> ReaktoruDene(const ProfilOkunan &okunan,
                                            const ProfilDegerleri &degerler, bool araliklar)
{
    if (!degerler.reaktor)
        return std::nullopt;
    // Supplies the checks, the bank and the target. Its figures without the reactor are replaced
    // by the second simulation below, so intervals are requested only there.
    std::optional<BataryaDenemesi> d = BataryayiDene(okunan, degerler, false);
    if (!d)
        return std::nullopt;
    d->reaktor = *degerler.reaktor;
    d->sonuc = BataryayiSimuleEt(okunan.seri(), okunan.aylar,
                                 {d->batarya, d->hedefCos, degerler.kuruluGucKva, d->reaktor},
                                 araliklar ? &d->araliklar : nullptr);
    return d;
}

std::optional<BataryaDenemesi> SabitKondansatoruDene(const ProfilOkunan &okunan,
                                                     const ProfilDegerleri &degerler)
{
    // Needs no bank on trial, so it also works when the bank's texts are empty or refused.
    if (!okunan.tamam() || !degerler.degerlerTamam())
        return std::nullopt;
    BataryaDenemesi d;
    d.batarya = KademesizBatarya(degerler.sabitKvar);
    d.hedefCos = degerler.hedefCos;
    d.sonuc = BataryayiSimuleEt(okunan.seri(), okunan.aylar,
                                {d.batarya, d.hedefCos, degerler.kuruluGucKva});
    return d;
}

std::optional<ReaktorAramaAyarlari> ReaktorAramaAyarlariniKur(const ProfilDegerleri &degerler,
                                                            const AramaSonucu *oneri)
{
    // A bank typed but refused is no plant without a bank.
    if (!degerler.kuruluGucKva || !degerler.degerlerTamam() || !degerler.bataryaHatasi.empty())
        return std::nullopt;
    std::optional<Batarya> banka = degerler.batarya;
    // Reached only without a bank on trial. A cancelled search is passed over, and the first relay
    // in the list that has a bank wins.
    if (!banka && oneri && !oneri->iptal)
        for (const RoleOnerisi &r : oneri->roleler)
            if (r.batarya) {
                banka = r.batarya;
                break;
            }
    // No bank proposed: the plant with its fixed capacitor, the reactor on
    // a relay of reactor outputs only.
    if (!banka)
        banka = KademesizBatarya(degerler.sabitKvar);
    return ReaktorAramaAyarlari{*banka, degerler.hedefCos, degerler.pay, *degerler.kuruluGucKva};
}

ReaktorAramaSonucu ReaktorleriAra(const ProfilOkunan &okunan, const ReaktorAramaAyarlari &ayarlar,
                                  const Ilerleme &ilerleme, int isParcacigi)
{
    // The caller must have checked okunan.tamam(); seri() would otherwise dereference null.
    return EnKucukReaktoruAra(okunan.seri(), okunan.aylar, ayarlar, ilerleme, isParcacigi);
}

std::optional<AramaAyarlari> AramaAyarlariniKur(const ProfilDegerleri &degerler)
{
    // A refused bank does not stop this search, unlike the reactor search, because the bank on
    // trial plays no part in its settings.
    if (!degerler.kuruluGucKva || !degerler.degerlerTamam())
        return std::nullopt;
    AramaAyarlari a;
    a.sabitKvar = degerler.sabitKvar;
    a.hedefCos = degerler.hedefCos;
    a.pay = degerler.pay;
    a.kuruluGucKva = *degerler.kuruluGucKva;
    return a;
}

AramaSonucu OnerileriAra(const ProfilOkunan &okunan, const AramaAyarlari &ayarlar,
                         const Ilerleme &ilerleme, int isParcacigi)
{
    return EnKucukBataryayiAra(okunan.seri(), okunan.aylar, ayarlar, ilerleme, isParcacigi);
}

std::optional<ProfilParasi> DenemeParasi(const BataryaDenemesi &deneme,
                                         const ProfilDegerleri &degerler,
                                         const FiyatListesi *fiyatlar)
{
    if (!degerler.reaktifBirimFiyat)
        return std::nullopt;
    return ProfilParasiHesapla(deneme.sonuc, deneme.batarya, *degerler.reaktifBirimFiyat, fiyatlar,
                               deneme.reaktor);
}

std::optional<ProfilParasi> OneriParasi(const RoleOnerisi &oneri, const ProfilDegerleri &degerler,
                                        const FiyatListesi *fiyatlar)
{
    // A relay for which the search found no bank has nothing to price.
    if (!degerler.reaktifBirimFiyat || !oneri.batarya || !oneri.sonuc)
        return std::nullopt;
    return ProfilParasiHesapla(*oneri.sonuc, *oneri.batarya, *degerler.reaktifBirimFiyat, fiyatlar);
}

ProfilIsi ProfilIsiniYap(const ProfilBolumu &bolum, const std::string &tesisKlasoru,
                         const ProfilIsiIstegi &istek)
{
    ProfilIsi is;
    is.degerler = ProfilDegerleriniOku(bolum.batarya, bolum.reaktifBirimFiyat);
    is.okunan = ProfiliOku(bolum.kaynak, bolum.ayarlar, tesisKlasoru);
    // The values are already filled in here, so their messages can be shown even when the profile
    // could not be read.
    if (!is.okunan.tamam())
        return is;
    is.aylar = ProfilAylari(is.okunan, is.degerler);
    is.uyarilar = ProfilUyarilari(*is.okunan.okuma, is.degerler);
    is.enYuksekKw = EnYuksekKw(is.okunan.seri());
    is.deneme = BataryayiDene(is.okunan, is.degerler, istek.araliklar);
    if (is.deneme)
        is.para = DenemeParasi(*is.deneme, is.degerler, istek.fiyatlar);
    if (istek.ara)
        if (const std::optional<AramaAyarlari> a = AramaAyarlariniKur(is.degerler)) {
            is.oneri = OnerileriAra(is.okunan, *a);
            // Stored by relay index rather than list position, so the money matches its relay even
            // if the list is ordered differently or shorter.
            for (const RoleOnerisi &r : is.oneri->roleler)
                is.oneriParalari.at(static_cast<std::size_t>(r.roleIndex)) =
                    OneriParasi(r, is.degerler, istek.fiyatlar);
        }
    is.reaktorDenemesi = ReaktoruDene(is.okunan, is.degerler, istek.araliklar);
    if (is.reaktorDenemesi)
        is.reaktorParasi = DenemeParasi(*is.reaktorDenemesi, is.degerler, istek.fiyatlar);
    if (istek.reaktorAra) {
        // Must follow the bank search, whose proposal it may use. With no search run it gets null
        // and falls back to the bank on trial or the fixed capacitor alone.
        const std::optional<ReaktorAramaAyarlari> a =
            ReaktorAramaAyarlariniKur(is.degerler, is.oneri ? &*is.oneri : nullptr);
        if (a)
            is.reaktorOnerisi = ReaktorleriAra(is.okunan, *a);
        else
            is.reaktorOnerisiYok = ReaktorAramaYokMetni;
    }
    return is;
}

std::string GeriOdemeMetni(double ay)
{
    return OndalikMetni(ay, 1) + " ay";
}

std::int64_t EksikAralikSayisi(const std::vector<Bosluk> &bosluklar)
{
    std::int64_t toplam = 0;
    for (const Bosluk &b : bosluklar)
        toplam += b.aralik;
    return toplam;
}

std::string BataryaMetni(const Batarya &b)
{
    // Indexed by the zero-based scheme, so a bank with steps must hold sema 0 to 2. Five steps of
    // scheme 2 make 1+2+2+2+2 = 9 units; at 2,5 kVAr that is 22,5 in total.
    static const char *const semalar[] = {"eşit kademeler", "1, 2, 2, …", "1, 2, 4, …"};
    if (b.kademesiz)
        return "kondansatör kademesi yok, sabit " + formatNumber(b.sabitKvar) + " kVAr";
    return std::to_string(Roleler.at(static_cast<std::size_t>(b.roleIndex))) + " kademe, şema " +
           std::to_string(b.sema + 1) + " (" + semalar[b.sema] + "), birim " +
           formatNumber(b.birimKvar) + " kVAr, toplam " + formatNumber(b.toplamKvar()) +
           " kVAr, sabit " + formatNumber(b.sabitKvar) + " kVAr";
}

std::string ReaktorMetni(const Reaktor &r)
{
    std::string m = "sabit " + formatNumber(r.sabitKvar) + " kVAr";
    if (r.kademeSayisi > 0)
        m += ", " + std::to_string(r.kademeSayisi) + " × " + formatNumber(r.kademeKvar) +
             " kVAr kademe";
    return m;
}

std::string AyAdiMetni(const std::string &yilAy)
{
    static const char *const adlar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                        "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    int ay = 0;
    // Length and dash come first because the pointer offsets below rely on seven characters.
    // Parsing must consume both month digits: "2025-03" gives 3 and "Mart 2025", while "2025-13"
    // is returned unchanged.
    if (yilAy.size() != 7 || yilAy[4] != '-' ||
        std::from_chars(yilAy.data() + 5, yilAy.data() + 7, ay).ptr != yilAy.data() + 7 || ay < 1 ||
        ay > 12 || yilAy.find_first_not_of("0123456789-") != std::string::npos)
        return yilAy;
    return std::string(adlar[ay - 1]) + " " + yilAy.substr(0, 4);
}

} // namespace dengevar::profil
