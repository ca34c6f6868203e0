#include "okuma.h"

#include "okuma/genis.h"
#include "okuma/izgara.h"
#include "okuma/ortak.h"
#include "okuma/satirlar.h"
#include "okuma/sayilar.h"
#include "okuma/sutunlar.h"
#include "okuma/zamanlar.h"

#include <algorithm>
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

// One table made ready: its columns found, its rows read, its kind decided.
HazirTablo tabloyuHazirla(const Tablo &tablo, std::size_t no, bool uc, const OkumaAyarlari &a,
                          bool carpanOku)
{
    HazirTablo t;
    t.tablo = &tablo;
    t.no = no;
    if (tablo.satirlar.empty())
        throw Red(tablo.dosya + ": dosya boş.");
    const std::vector<int> yazmaclar =
        uc ? std::vector<int>{static_cast<int>(no)} : std::vector<int>{0, 1, 2};
    if (genisBaslikBul(t, a, yazmaclar)) {
        genisSatirlariOku(t, yazmaclar, a);
        t.tur = a.tur != DegerTuru::Otomatik ? a.tur : t.baslikTuru.value_or(DegerTuru::Tuketim);
        return t;
    }
    basligiBul(t, a);
    zamaniBul(t, a);
    yazmaclariBul(t, a, yazmaclar);
    satirlariOku(t, yazmaclar, carpanOku, a);
    if (a.tur != DegerTuru::Otomatik)
        t.tur = a.tur;
    else if (t.baslikTuru)
        t.tur = *t.baslikTuru;
    else
        t.tur = degerlerdenTur(t, yazmaclar).value_or(DegerTuru::Tuketim);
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

ProfilOkumasi oku(const std::vector<Tablo> &tablolar, const OkumaAyarlari &a)
{
    if (tablolar.size() != 1 && tablolar.size() != 3)
        throw Red("Bir dosya ya da her yazmaç için bir dosya (üç dosya) gerekir.");
    if (!OndalikAdiGecerli(a.ondalik))
        throw Red("Ondalık ayırıcı \"virgul\" ya da \"nokta\" olmalı: " + tirnakla(a.ondalik) +
                  ".");
    if (!TarihSirasiAdiGecerli(a.tarihSirasi))
        throw Red("Tarih sırası \"gun-ay\" ya da \"ay-gun\" olmalı: " + tirnakla(a.tarihSirasi) +
                  ".");
    std::optional<double> kullaniciCarpani;
    if (!a.carpan.empty())
        kullaniciCarpani = carpanMetni(a.carpan);
    const bool carpanOku =
        !kullaniciCarpani && a.tur != DegerTuru::Tuketim && a.tur != DegerTuru::Guc;

    std::vector<HazirTablo> hazir;
    for (std::size_t n = 0; n < tablolar.size(); ++n)
        hazir.push_back(tabloyuHazirla(tablolar[n], n, tablolar.size() == 3, a, carpanOku));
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
