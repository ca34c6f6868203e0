#include "okuma.h"

#include "okuma/genis.h"
#include "okuma/izgara.h"
#include "okuma/ortak.h"
#include "okuma/satirlar.h"
#include "okuma/sayilar.h"
#include "okuma/sutunlar.h"
#include "okuma/zamanlar.h"

#include "tablo/csv_akisi.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <new>

namespace dengevar::profil {

namespace {

using namespace okuma;

std::string birlestir(const std::vector<std::string> &parcalar)
{
    std::vector<std::string> tekil;
    for (const std::string &p : parcalar)
        if (std::find(tekil.begin(), tekil.end(), p) == tekil.end())
            tekil.push_back(p);
    std::string s;
    for (const std::string &p : tekil)
        s += (s.empty() ? "" : " + ") + p;
    return s;
}

// The registers a table holds: its own in a set of three, else all three.
std::vector<int> yazmacListesi(std::size_t no, bool uc)
{
    return uc ? std::vector<int>{static_cast<int>(no)} : std::vector<int>{0, 1, 2};
}

// The kind of the values: as the user set it, else as the headers say, else
// as the values show.
void turuBelirle(HazirTablo &t, const OkumaAyarlari &a, const std::vector<int> &yazmaclar)
{
    if (a.tur != DegerTuru::Otomatik)
        t.tur = a.tur;
    else if (t.baslikTuru)
        t.tur = *t.baslikTuru;
    else
        t.tur = degerlerdenTur(t, yazmaclar).value_or(DegerTuru::Tuketim);
}

// One table made ready: its columns found, its rows read, its kind decided.
HazirTablo tabloyuHazirla(const Tablo &tablo, std::size_t no, bool uc, const OkumaAyarlari &a,
                          bool carpanOku)
{
    HazirTablo t;
    t.tablo = &tablo;
    t.no = no;
    if (tablo.satirlar.empty())
        throw Red(tablo.dosya + ": dosya boş.");
    const std::vector<int> yazmaclar = yazmacListesi(no, uc);
    if (genisBaslikBul(t, a, yazmaclar)) {
        genisSatirlariOku(t, yazmaclar, a);
        t.tur = a.tur != DegerTuru::Otomatik ? a.tur : t.baslikTuru.value_or(DegerTuru::Tuketim);
        return t;
    }
    basligiBul(t, a);
    zamaniBul(t, a);
    yazmaclariBul(t, a, yazmaclar);
    satirlariOku(t, yazmaclar, carpanOku, a);
    turuBelirle(t, a, yazmaclar);
    return t;
}

// Every file on one grid: an hourly file is not a quarter-hour file with gaps.
// Returns the step; refuses files of different steps or kinds.
int ortakAdim(const std::vector<HazirTablo> &hazir)
{
    std::vector<int> adimlar;
    for (const HazirTablo &t : hazir) {
        std::map<Dakika, std::size_t> sayilar;
        adimlariSay(t, sayilar);
        adimlar.push_back(adimiBul(sayilar, t.tablo->dosya));
    }
    const HazirTablo &ilk = hazir.front();
    const int adim = adimlar.front();
    for (const HazirTablo &t : hazir) {
        if (t.genis != ilk.genis)
            throw Red("Dosyaların düzenleri farklı: " + (ilk.genis ? ilk : t).tablo->dosya +
                      " gün başına bir satır (geniş), " + (ilk.genis ? t : ilk).tablo->dosya +
                      " aralık başına bir satır; üç dosyayı aynı düzende verin.");
        if (adimlar[t.no] != adim)
            throw Red("Dosyaların aralıkları farklı: " + ilk.tablo->dosya + " " +
                      std::to_string(adim) + " dakika, " + t.tablo->dosya + " " +
                      std::to_string(adimlar[t.no]) + " dakika.");
        izgarayiDenetle(t, adim, ilk.kayitlar.front().etiket);
        if (t.tur != ilk.tur)
            throw Red("Dosyaların değer türleri farklı: " + ilk.tablo->dosya + " " +
                      DegerTuruAdi(ilk.tur) + ", " + t.tablo->dosya + " " + DegerTuruAdi(t.tur) +
                      "; türü belirtin.");
    }
    return adim;
}

// What was read and how, for the user to see.
OkumaBilgisi okumaBilgisi(const std::vector<HazirTablo> &hazir, const OkumaAyarlari &a,
                          DegerTuru tur, double carpan)
{
    OkumaBilgisi o;
    std::vector<std::string> turler, kodlamalar, ayiricilar, sayfalar;
    for (const HazirTablo &t : hazir) {
        turler.push_back(t.tablo->tur);
        kodlamalar.push_back(t.tablo->kodlama);
        ayiricilar.push_back(t.tablo->ayirici);
        sayfalar.push_back(t.tablo->sayfa);
    }
    o.dosyaTuru = birlestir(turler);
    o.kodlama = birlestir(kodlamalar);
    o.ayirici = birlestir(ayiricilar);
    o.sayfa = birlestir(sayfalar);
    const HazirTablo &ilk = hazir.front();
    if (ilk.zaman != Yok)
        o.zamanSutunu = baslikMetni(ilk, ilk.zaman);
    if (ilk.tarih != Yok) {
        o.tarihSutunu = baslikMetni(ilk, ilk.tarih);
        o.saatSutunu = baslikMetni(ilk, ilk.saat);
    }
    std::array<std::string *, 3> sutunlar = {&o.aktifSutunu, &o.enduktifSutunu, &o.kapasitifSutunu};
    const bool uc = hazir.size() == 3;
    for (int y = 0; y < 3; ++y) {
        const HazirTablo &t = hazir[uc ? static_cast<std::size_t>(y) : 0];
        *sutunlar[y] = t.genis ? t.yazmacEtiketi[y] : baslikMetni(t, t.yazmac[y]);
    }
    o.duzen = ilk.genis ? "genis" : "uzun";
    if (ilk.genis)
        o.saatSutunu = ilk.aralikEtiketi; // the intervals' headers stand for the time
    std::vector<std::string> ondaliklar, kaynaklar;
    for (const HazirTablo &t : hazir) {
        ondaliklar.push_back(t.ondalik == ',' ? "virgul" : "nokta");
        kaynaklar.push_back(t.ondalikKaynagi);
    }
    std::vector<std::string> dilimler, siralar;
    for (const HazirTablo &t : hazir) {
        for (const int d : t.dilimler)
            dilimler.push_back(dilimYazisi(d));
        siralar.push_back(t.tarihSirasi);
    }
    for (const std::string &d : dilimler)
        if (o.zamanDilimi.find(d) == std::string::npos)
            o.zamanDilimi += (o.zamanDilimi.empty() ? "" : ", ") + d;
    o.tarihSirasi = birlestir(siralar);
    o.ondalik = birlestir(ondaliklar);
    o.ondalikKaynagi = birlestir(kaynaklar);
    // The unit each register was read in; without one in its header, the one the kind implies.
    std::array<std::string *, 3> birimler = {&o.aktifBirimi, &o.enduktifBirimi, &o.kapasitifBirimi};
    for (int y = 0; y < 3; ++y) {
        const HazirTablo &t = hazir[uc ? static_cast<std::size_t>(y) : 0];
        if (!t.birimAdi[y].empty())
            *birimler[y] = t.birimAdi[y];
        else if (tur == DegerTuru::Guc)
            *birimler[y] = y == 0 ? "kW" : "kVAr";
        else
            *birimler[y] = y == 0 ? "kWh" : "kVArh";
    }
    o.tur = tur;
    o.carpan = carpan;
    // A wide table's headers say whether they are starts; its times are ends by then.
    o.baslangicZamani = ilk.genis ? ilk.zamanBaslangic : a.baslangicZamani || ilk.zamanBaslangic;
    return o;
}

// The settings checked before any file is: the user's multiplier, if any.
std::optional<double> ayarlariDenetle(const OkumaAyarlari &a)
{
    if (!OndalikAdiGecerli(a.ondalik))
        throw Red("Ondalık ayırıcı \"virgul\" ya da \"nokta\" olmalı: " + tirnakla(a.ondalik) +
                  ".");
    if (!TarihSirasiAdiGecerli(a.tarihSirasi))
        throw Red("Tarih sırası \"gun-ay\" ya da \"ay-gun\" olmalı: " + tirnakla(a.tarihSirasi) +
                  ".");
    if (!a.carpan.empty())
        return carpanMetni(a.carpan);
    return std::nullopt;
}

// The meter's multiplier column is read unless the user gave one or said the
// values are not indexes.
bool carpanOkunur(const OkumaAyarlari &a, const std::optional<double> &kullaniciCarpani)
{
    return !kullaniciCarpani && a.tur != DegerTuru::Tuketim && a.tur != DegerTuru::Guc;
}

// The tables made ready joined into the series.
ProfilOkumasi bitir(std::vector<HazirTablo> &hazir, const OkumaAyarlari &a,
                    const std::optional<double> &kullaniciCarpani)
{
    const int adim = ortakAdim(hazir);
    const DegerTuru tur = hazir.front().tur;

    if (tur != DegerTuru::Endeks && !kullaniciCarpani && a.tur == DegerTuru::Otomatik)
        for (HazirTablo &t : hazir)
            for (Kayit &k : t.kayitlar)
                k.carpan = 1; // the file's multiplier is for indexes only
    if (kullaniciCarpani)
        for (HazirTablo &t : hazir)
            for (Kayit &k : t.kayitlar)
                k.carpan = *kullaniciCarpani;

    // The times are the intervals' ends unless told otherwise.
    const bool baslangic =
        !hazir.front().genis && (a.baslangicZamani || hazir.front().zamanBaslangic);
    birimleriUygula(hazir);
    const Birlesikler satirlar(hazir, baslangic ? adim : 0);

    ProfilOkumasi sonuc;
    sonuc.seri.aralikDk = adim;
    double gosterilenCarpan = kullaniciCarpani.value_or(1);
    if (tur == DegerTuru::Endeks) {
        const double dosyaCarpani = endekslerdenSeri(satirlar, hazir, adim, sonuc);
        if (!kullaniciCarpani)
            gosterilenCarpan = dosyaCarpani;
    } else {
        tuketimlerdenSeri(satirlar, hazir, tur, adim, sonuc);
    }
    sonuc.okuma = okumaBilgisi(hazir, a, tur, gosterilenCarpan);
    return sonuc;
}

ProfilOkumasi oku(const std::vector<Tablo> &tablolar, const OkumaAyarlari &a)
{
    if (tablolar.size() != 1 && tablolar.size() != 3)
        throw Red("Bir dosya ya da her yazmaç için bir dosya (üç dosya) gerekir.");
    const std::optional<double> kullaniciCarpani = ayarlariDenetle(a);
    const bool carpanOku = carpanOkunur(a, kullaniciCarpani);
    std::vector<HazirTablo> hazir;
    for (std::size_t n = 0; n < tablolar.size(); ++n)
        hazir.push_back(tabloyuHazirla(tablolar[n], n, tablolar.size() == 3, a, carpanOku));
    return bitir(hazir, a, kullaniciCarpani);
}

// The stream leaves the file to be read whole.
struct Vazgec
{
};

using Akit = std::function<bool(const std::function<void(Tablo &&)> &, const tablo::SatirAlici &)>;

// One CSV read as a stream: its first rows find the header and the columns as
// a table's would, then each row becomes a record as it passes, and nothing
// else of the file is kept. The decisions a table makes from all its rows
// are followed as the rows pass: the decimal mark from the first value cell
// that tells it (else from the other columns, then the dialect, when no value
// depended on it), the date order from slashed dates. The stream gives up,
// for the table to decide and to word any refusal, on anything but a plain
// reading: a wide layout, slashed dates the user did not order, a value
// whose decimal mark is open while no cell has told it yet, a refusal of any
// kind. `toplamBayt`: the file's size, to reserve the records.
std::optional<ProfilOkumasi> akarakOku(const Akit &akit, std::size_t toplamBayt,
                                       const OkumaAyarlari &a)
{
    try {
        const std::optional<double> kullaniciCarpani = ayarlariDenetle(a);
        const bool carpanOku = carpanOkunur(a, kullaniciCarpani);
        const std::vector<int> yazmaclar = yazmacListesi(0, false);
        const bool ondalikVerildi = !a.ondalik.empty();
        const bool siraVerildi = !a.tarihSirasi.empty();
        Tablo bas; // the first rows, for the header and the messages
        std::vector<HazirTablo> hazir(1);
        HazirTablo &t = hazir.front();
        std::optional<KayitOkuyucu> okuyucu;
        std::vector<std::size_t> sutunlar;
        std::size_t tarihSutunu = Yok;
        Ondalik karar = Ondalik::Bilinmez;
        // What the other columns tell, while the values' own cells tell
        // nothing: the first mark, none once two disagree.
        Ondalik digerKarar = Ondalik::Bilinmez;
        bool digerCelisti = false;

        const auto basta = [&](Tablo &&ilk) {
            bas = std::move(ilk);
            t.tablo = &bas;
            if (genisBaslikBul(t, a, yazmaclar))
                throw Vazgec{};
            basligiBul(t, a);
            zamaniBul(t, a);
            yazmaclariBul(t, a, yazmaclar);
            sutunlar = sayiSutunlari(t, yazmaclar, carpanOku);
            tarihSutunu = t.zaman != Yok ? t.zaman : t.tarih;
            if (ondalikVerildi)
                ondalikIsaretiniBul(t, sutunlar, a.ondalik);
            const TarihSirasi sira =
                siraVerildi ? tarihSirasiniBul(t, a.tarihSirasi) : TarihSirasi::GunAy;
            okuyucu.emplace(t, yazmaclar, carpanOku, sira);
            okuyucu->ondalik = ondalikVerildi ? t.ondalik : '.';
            // Rows as the first ones are long; a little more costs nothing untouched.
            const std::size_t ilkBayt = std::max<std::size_t>(bas.satirlar.metinBoyutu(), 1);
            t.kayitlar.reserve(toplamBayt / ilkBayt * bas.satirlar.size() * 5 / 4 + 64);
        };
        const auto satirda = [&](const Satir &s, std::size_t i) {
            if (t.baslik != Yok && i <= t.baslik)
                return;
            if (!ondalikVerildi) {
                bool acik = false;
                for (const std::size_t c : sutunlar) {
                    const Ondalik o = hucreIpucu(hucre(s, c));
                    if (o == Ondalik::Belirsiz) {
                        acik = true;
                    } else if (o == Ondalik::Nokta || o == Ondalik::Virgul) {
                        if (karar == Ondalik::Bilinmez) {
                            karar = o;
                            okuyucu->ondalik = o == Ondalik::Virgul ? ',' : '.';
                        } else if (o != karar) {
                            throw Vazgec{};
                        }
                    }
                }
                // Values read before the mark is known must not depend on it.
                if (acik && karar == Ondalik::Bilinmez)
                    throw Vazgec{};
                for (std::size_t c = 0;
                     karar == Ondalik::Bilinmez && !digerCelisti && c < s.hucreler.size(); ++c) {
                    if (zamanSutunu(t, c) ||
                        std::find(sutunlar.begin(), sutunlar.end(), c) != sutunlar.end())
                        continue;
                    const Ondalik o = hucreIpucu(s.hucreler[c]);
                    if (o != Ondalik::Nokta && o != Ondalik::Virgul)
                        continue;
                    if (digerKarar == Ondalik::Bilinmez)
                        digerKarar = o;
                    else if (o != digerKarar)
                        digerCelisti = true;
                }
            }
            bool gunAy = false, ayGun = false;
            if (!siraVerildi && egikTarih(hucre(s, tarihSutunu), gunAy, ayGun))
                throw Vazgec{};
            okuyucu->oku(s, i);
        };
        if (!akit(basta, satirda) || !okuyucu)
            return std::nullopt;
        if (!ondalikVerildi) {
            // No value cell told the mark, so no value depended on it; it
            // is still told as the table would tell it.
            if (karar == Ondalik::Bilinmez && !digerCelisti)
                karar = digerKarar;
            t.ondalikKaynagi = "dosyadan";
            if (karar != Ondalik::Bilinmez) {
                t.ondalik = karar == Ondalik::Virgul ? ',' : '.';
            } else {
                t.ondalik = lehcedenOndalik(bas, t.baslik).value_or('.');
                t.ondalikKaynagi = "varsayilan";
            }
        }
        kayitlariBitir(t);
        turuBelirle(t, a, yazmaclar);
        return bitir(hazir, a, kullaniciCarpani);
    } catch (...) {
        return std::nullopt; // the whole reading will say why, or read it
    }
}

} // namespace

std::string DegerTuruAdi(DegerTuru tur)
{
    switch (tur) {
    case DegerTuru::Endeks:
        return "endeks";
    case DegerTuru::Tuketim:
        return "tuketim";
    case DegerTuru::Guc:
        return "guc";
    case DegerTuru::Otomatik:
        break;
    }
    return "otomatik";
}

std::optional<DegerTuru> DegerTuruOku(const std::string &ad)
{
    for (const DegerTuru t :
         {DegerTuru::Otomatik, DegerTuru::Endeks, DegerTuru::Tuketim, DegerTuru::Guc})
        if (ad == DegerTuruAdi(t))
            return t;
    return std::nullopt;
}

bool OndalikAdiGecerli(const std::string &ad)
{
    return ad.empty() || ad == "virgul" || ad == "nokta";
}

bool TarihSirasiAdiGecerli(const std::string &ad)
{
    return ad.empty() || ad == "gun-ay" || ad == "ay-gun";
}

ProfilOkumasi TablolardanOku(const std::vector<Tablo> &tablolar, const OkumaAyarlari &ayarlar)
{
    ProfilOkumasi sonuc;
    try {
        sonuc = oku(tablolar, ayarlar);
    } catch (const Red &r) {
        sonuc = {};
        sonuc.hata = r.what();
    } catch (const std::bad_alloc &) {
        sonuc = {};
        sonuc.hata = "Dosya okunamadı: bellek yetmedi.";
    } catch (const std::exception &) {
        sonuc = {};
        sonuc.hata = "Dosya okunamadı.";
    }
    return sonuc;
}

std::optional<ProfilOkumasi> CsvAkarakOku(const std::string &ad, const std::string &baytlar,
                                          const OkumaAyarlari &ayarlar, std::size_t parca)
{
    std::size_t yer = 0;
    return akarakOku(
        [&](const std::function<void(Tablo &&)> &basta, const tablo::SatirAlici &satirda) {
            return tablo::CsvAkit(
                ad,
                [&](char *hedef, std::size_t n) {
                    const std::size_t m = std::min({n, parca, baytlar.size() - yer});
                    std::copy_n(baytlar.data() + yer, m, hedef);
                    yer += m;
                    return m;
                },
                basta, satirda, parca);
        },
        baytlar.size(), ayarlar);
}

ProfilOkumasi ProfilOku(const ProfilKaynagi &kaynak, const OkumaAyarlari &ayarlar)
{
    std::vector<std::string> yollar;
    if (!kaynak.ucDosya()) {
        yollar.push_back(kaynak.dosya);
    } else {
        yollar = {kaynak.aktifDosya, kaynak.enduktifDosya, kaynak.kapasitifDosya};
        for (std::size_t y = 0; y < 3; ++y)
            if (yollar[y].empty()) {
                ProfilOkumasi sonuc;
                sonuc.hata = std::string(YazmacAdlari[y]) +
                             " dosyası verilmedi: üç dosyanın üçü de gerekli.";
                return sonuc;
            }
    }
    if (!kaynak.ucDosya()) {
        std::error_code ec;
        const std::uintmax_t boyut = std::filesystem::file_size(kaynak.dosya, ec);
        auto akarak = akarakOku(
            [&](const std::function<void(Tablo &&)> &basta, const tablo::SatirAlici &satirda) {
                return tablo::CsvDosyasiniAkit(kaynak.dosya, basta, satirda);
            },
            ec ? 0 : static_cast<std::size_t>(boyut), ayarlar);
        if (akarak)
            return std::move(*akarak);
    }
    std::vector<Tablo> tablolar;
    for (const std::string &yol : yollar) {
        TabloOkumasi t = TabloOku(yol, ayarlar.sayfa);
        if (!t.tamam()) {
            ProfilOkumasi sonuc;
            sonuc.hata = t.hata;
            return sonuc;
        }
        tablolar.push_back(std::move(t.tablo));
    }
    return TablolardanOku(tablolar, ayarlar);
}

} // namespace dengevar::profil
