#include "hesap_cli.h"

#include "boyutlandirma.h"
#include "hata.h"
#include "hesap.h"
#include "rapor.h"
#include "sayac_komutu.h"
#include "tesis_dosyasi.h"
#include "rezonans_komutu.h"

#include <istream>
#include <map>
#include <ostream>

namespace dengevar::cli {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0.
std::size_t utf8Uzunlugu(std::string_view s, std::size_t i)
{
    const auto b = [&s](std::size_t j) { return static_cast<unsigned char>(s[j]); };
    const unsigned char c = b(i);
    if (c < 0x80)
        return 1;
    std::size_t n;
    unsigned alt = 0x80, ust = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            alt = 0xA0;
        if (c == 0xED)
            ust = 0x9F; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            alt = 0x90;
        if (c == 0xF4)
            ust = 0x8F;
    } else
        return 0;
    if (i + n > s.size())
        return 0;
    if (b(i + 1) < alt || b(i + 1) > ust)
        return 0;
    for (std::size_t j = 2; j < n; ++j)
        if (b(i + j) < 0x80 || b(i + j) > 0xBF)
            return 0;
    return n;
}

const char *durumAdi(Durum d)
{
    switch (d) {
    case Durum::Reddedildi:
        return "reddedildi";
    case Durum::Tamam:
        return "tamam";
    case Durum::CokBuyuk:
        return "cok_buyuk";
    case Durum::GerekYok:
        return "gerek_yok";
    case Durum::Hata:
        break;
    }
    return "hata";
}

// What the rating's change handler leaves in LblSabit: choosing "Trafolu
// Tesis" sets the rating "100" and LblSabit "5", then the rating is typed.
std::string baslangicSabiti(const TTesisBilgileri &girdi)
{
    if (girdi.TrafoDurumu != 1)
        return "0";
    std::string sabit = "5";
    if (!girdi.TrafoGucu.empty()) {
        try {
            sabit = SabitGucuHesapla(girdi.TrafoGucu);
        } catch (const Error &) {
            // The window shows this error and keeps LblSabit; the checks refuse the rating.
        }
    }
    return sabit;
}

RoleCizimi roleCizimi(const THesapSonucu &sonuc, int role)
{
    BoyutlandirmaCiktisi cikti;
    Boyutlandir(boyutlandirmaGirdisi(sonuc, role), cikti);
    RoleCizimi cizim;
    cizim.role = role;
    std::map<std::string, std::size_t> yer;
    for (auto &[ad, metin] : cikti.etiketler) {
        const auto [it, yeni] = yer.emplace(ad, cizim.etiketler.size());
        if (yeni)
            cizim.etiketler.emplace_back(ad, metin);
        else
            cizim.etiketler[it->second].second = metin;
    }
    return cizim;
}

std::string kullanim()
{
    return "Kullanım:\n"
           "  dengevar-hesap --kurulu-guc W --talep-yuzdesi YUZDE --cos1 COS --cos2 COS\n"
           "                 [--trafo-gucu KVA] [--json]\n"
           "  dengevar-hesap --dosya fabrika.dengevar [--json]\n"
           "  dengevar-hesap --batch < satirlar.tsv\n"
           "  dengevar-hesap sayac --help  (sayaç değerlerinden reaktif enerji sınırları)\n"
           "  dengevar-hesap rezonans --kademeler \"10;20;20;40\" [--sabit KVAR]\n"
           "                 (--trafo-gucu KVA [--uk YUZDE] | --sk-kva KVA)\n"
           "                 [--harmonik-yuk-kva KVA] [--json]\n"
           "\n"
           "Sayılar ondalık virgülle yazılır (0,70). --trafo-gucu verilirse tesis trafoludur.\n"
           "--batch her satırda sekmeyle ayrılmış altı metin okur (KuruluGuc, TalepYuzdesi,\n"
           "Cos1, Cos2, TrafoDurumu 0/1, TrafoGucu) ve her satır için bir JSON nesnesi yazar.\n"
           "--dosya kaydedilmiş bir tesis dosyasını, metinleri seçenek olarak verilmiş gibi\n"
           "hesaplar.\n"
           "Çıkış kodu: 0 tamam, 3 güç aralık dışında, 1 reddedilen veri veya hata,\n"
           "2 kullanım hatası.\n";
}

} // namespace

std::string jsonMetin(std::string_view metin)
{
    static const char onaltilik[] = "0123456789abcdef";
    std::string j = "\"";
    j.reserve(metin.size() + 2);
    for (std::size_t i = 0; i < metin.size();) {
        const unsigned char c = static_cast<unsigned char>(metin[i]);
        const std::size_t n = utf8Uzunlugu(metin, i);
        if (n == 0) {
            j += "\xEF\xBF\xBD"; // U+FFFD for a byte that is no UTF-8
            ++i;
            continue;
        }
        if (n > 1) {
            j.append(metin, i, n);
            i += n;
            continue;
        }
        switch (c) {
        case '"':
            j += "\\\"";
            break;
        case '\\':
            j += "\\\\";
            break;
        case '\n':
            j += "\\n";
            break;
        case '\r':
            j += "\\r";
            break;
        case '\t':
            j += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                j += "\\u00";
                j += onaltilik[c >> 4];
                j += onaltilik[c & 0xF];
            } else
                j += static_cast<char>(c);
        }
        ++i;
    }
    j += '"';
    return j;
}

TTesisBilgileri tesisGirdisi(std::string kuruluGuc, std::string talepYuzdesi, std::string cos1,
                             std::string cos2, int trafoDurumu, std::string trafoGucu)
{
    TTesisBilgileri g;
    g.KuruluGuc = std::move(kuruluGuc);
    g.TalepYuzdesi = std::move(talepYuzdesi);
    g.Cos1 = std::move(cos1);
    g.Cos2 = std::move(cos2);
    g.TrafoDurumu = trafoDurumu == 1 ? 1 : 0;
    g.TrafoGucu = g.TrafoDurumu == 1 ? std::move(trafoGucu) : "0";
    return g;
}

TesisCalismasi TesisiHesapla(const TTesisBilgileri &girdi)
{
    TesisCalismasi c;
    c.girdi = girdi;
    c.denetim = TesisBilgileriniDenetle(girdi);
    if (!c.denetim.bos()) {
        c.durum = Durum::Reddedildi;
        c.hata = c.denetim.hata;
        return c;
    }

    THesapSonucu &sonuc = c.sonuc.emplace();
    sonuc.LblSabit = baslangicSabiti(girdi);
    try {
        switch (HesabiCalistir(girdi, sonuc)) {
        case CalismaSonucu::CokBuyuk:
            c.durum = Durum::CokBuyuk;
            return c;
        case CalismaSonucu::GerekYok:
            c.durum = Durum::GerekYok;
            return c;
        case CalismaSonucu::Tamam:
            break;
        }
        std::vector<std::string> rapor = RaporSatirlari(girdi, sonuc);
        std::vector<RoleCizimi> cizim;
        for (int r = 0; r < RoleSayisi; ++r)
            if (sonuc.LblDenetle[static_cast<std::size_t>(r)] != "0")
                cizim.push_back(roleCizimi(sonuc, Roleler[static_cast<std::size_t>(r)]));
        c.rapor = std::move(rapor);
        c.cizim = std::move(cizim);
        c.durum = Durum::Tamam;
    } catch (const Error &e) {
        c.durum = Durum::Hata;
        c.hata = e.what();
    }
    return c;
}

std::string JsonYaz(const TesisCalismasi &c)
{
    std::string j = "{\"girdi\":{";
    j += "\"KuruluGuc\":" + jsonMetin(c.girdi.KuruluGuc);
    j += ",\"TalepYuzdesi\":" + jsonMetin(c.girdi.TalepYuzdesi);
    j += ",\"Cos1\":" + jsonMetin(c.girdi.Cos1);
    j += ",\"Cos2\":" + jsonMetin(c.girdi.Cos2);
    j += ",\"TrafoDurumu\":" + std::to_string(c.girdi.TrafoDurumu);
    j += ",\"TrafoGucu\":" + jsonMetin(c.girdi.TrafoGucu);
    j += "},\"mesajlar\":[";
    for (std::size_t i = 0; i < c.denetim.mesajlar.size(); ++i) {
        if (i > 0)
            j += ',';
        j += jsonMetin(c.denetim.mesajlar[i]);
    }
    j += "],\"hata\":";
    j += c.hata ? jsonMetin(*c.hata) : "null";
    j += ",\"durum\":";
    j += jsonMetin(durumAdi(c.durum));
    if (c.sonuc) {
        j += ",\"sonuc\":{";
        bool ilk = true;
        for (const auto &alan : sonucAlanlari(*c.sonuc)) {
            if (!ilk)
                j += ',';
            ilk = false;
            j += jsonMetin(alan.ad) + ":" + jsonMetin(*alan.metin);
        }
        j += '}';
    }
    if (c.durum == Durum::Tamam) {
        j += ",\"rapor\":[";
        for (std::size_t i = 0; i < c.rapor.size(); ++i) {
            if (i > 0)
                j += ',';
            j += jsonMetin(c.rapor[i]);
        }
        j += "],\"cizim\":{";
        for (std::size_t i = 0; i < c.cizim.size(); ++i) {
            if (i > 0)
                j += ',';
            j += jsonMetin(std::to_string(c.cizim[i].role)) + ":{";
            for (std::size_t k = 0; k < c.cizim[i].etiketler.size(); ++k) {
                if (k > 0)
                    j += ',';
                j += jsonMetin(c.cizim[i].etiketler[k].first) + ":" +
                     jsonMetin(c.cizim[i].etiketler[k].second);
            }
            j += '}';
        }
        j += '}';
    }
    j += '}';
    return j;
}

std::string DuzYaz(const TesisCalismasi &c)
{
    std::string s;
    switch (c.durum) {
    case Durum::Reddedildi:
        for (const std::string &m : c.denetim.mesajlar)
            s += m + "\n";
        if (c.hata)
            s += "Hata: " + *c.hata + "\n";
        s += "Veriler reddedildi, hesap yapılmadı.\n";
        return s;
    case Durum::Hata:
        s += "Hata: " + c.hata.value_or("") + "\n";
        return s;
    case Durum::CokBuyuk:
        s += "Hesaplanmadı: gereken güç " + c.sonuc->LblHesaplanan + ", 600 KVAR'dan büyük.\n";
        return s;
    case Durum::GerekYok:
        s += "Hesaplanmadı: gereken güç " + c.sonuc->LblHesaplanan +
             ", 9 KVAR'dan küçük; kompanzasyona gerek yok.\n";
        return s;
    case Durum::Tamam:
        break;
    }
    const THesapSonucu &r = *c.sonuc;
    s += "Gereken kondansatör gücü: " + r.Label2 + " (hesaplanan " + r.LblHesaplanan + ")\n";
    s += "Sabit kondansatör (trafo): " + r.LblSabit + "KVAR\n";
    for (int i = 0; i < RoleSayisi; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s += std::to_string(Roleler[k]) + " kademeli röle: " + r.Lbl[k] + " = " + r.LblUygunSec[k] +
             "KVAR\n";
    }
    s += "\n";
    for (const std::string &satir : c.rapor)
        s += satir + "\n";
    return s;
}

int CikisKodu(Durum durum)
{
    switch (durum) {
    case Durum::Tamam:
        return 0;
    case Durum::CokBuyuk:
    case Durum::GerekYok:
        return 3;
    case Durum::Reddedildi:
    case Durum::Hata:
        break;
    }
    return 1;
}

TopluSatir TopluSatiriAyir(std::string_view satir)
{
    if (!satir.empty() && satir.back() == '\r')
        satir.remove_suffix(1);
    std::vector<std::string> alanlar;
    std::size_t bas = 0;
    while (true) {
        const std::size_t sekme = satir.find('\t', bas);
        alanlar.emplace_back(satir.substr(
            bas, sekme == std::string_view::npos ? std::string_view::npos : sekme - bas));
        if (sekme == std::string_view::npos)
            break;
        bas = sekme + 1;
    }
    TopluSatir sonuc;
    if (alanlar.size() == 5)
        alanlar.emplace_back(); // the empty rating left off at the end of the line
    if (alanlar.size() != 6) {
        sonuc.sorun = "satırda sekmeyle ayrılmış 6 alan olmalı, " + std::to_string(alanlar.size()) +
                      " alan var";
        return sonuc;
    }
    if (alanlar[4] != "0" && alanlar[4] != "1") {
        sonuc.sorun = "TrafoDurumu 0 veya 1 olmalı: '" + alanlar[4] + "'";
        return sonuc;
    }
    sonuc.girdi = tesisGirdisi(alanlar[0], alanlar[1], alanlar[2], alanlar[3],
                               alanlar[4] == "1" ? 1 : 0, alanlar[5]);
    return sonuc;
}

std::string TopluSatirJson(std::string_view satir, bool *gecerli)
{
    const TopluSatir ayrik = TopluSatiriAyir(satir);
    if (gecerli)
        *gecerli = ayrik.girdi.has_value();
    if (!ayrik.girdi)
        return "{\"girdi\":null,\"mesajlar\":[],\"hata\":" +
               jsonMetin("Geçersiz satır: " + ayrik.sorun) + ",\"durum\":\"gecersiz_satir\"}";
    return JsonYaz(TesisiHesapla(*ayrik.girdi));
}

int Calistir(const std::vector<std::string> &argumanlar, std::istream &girdi, std::ostream &cikti,
             std::ostream &hataCikti)
{
    if (!argumanlar.empty() && argumanlar.front() == "sayac")
        return SayacKomutu({argumanlar.begin() + 1, argumanlar.end()}, cikti, hataCikti);
    if (!argumanlar.empty() && argumanlar.front() == "rezonans")
        return RezonansKomutu({argumanlar.begin() + 1, argumanlar.end()}, cikti, hataCikti);
    const auto kullanimHatasi = [&hataCikti](const std::string &mesaj) {
        hataCikti << "dengevar-hesap: " << mesaj << "\n\n" << kullanim();
        return 2;
    };

    std::map<std::string, std::string> degerler;
    bool json = false;
    bool toplu = false;
    const std::vector<std::string> secenekler = {"--kurulu-guc", "--talep-yuzdesi", "--cos1",
                                                 "--cos2",       "--trafo-gucu",    "--dosya"};
    for (std::size_t i = 0; i < argumanlar.size(); ++i) {
        const std::string &a = argumanlar[i];
        if (a == "--help" || a == "-h" || a == "--yardim") {
            cikti << kullanim();
            return 0;
        }
        if (a == "--json") {
            json = true;
            continue;
        }
        if (a == "--batch") {
            toplu = true;
            continue;
        }
        std::string ad = a;
        std::optional<std::string> deger;
        if (const std::size_t esit = a.find('=');
            a.rfind("--", 0) == 0 && esit != std::string::npos) {
            ad = a.substr(0, esit);
            deger = a.substr(esit + 1);
        }
        bool bilinen = false;
        for (const std::string &s : secenekler)
            bilinen = bilinen || s == ad;
        if (!bilinen)
            return kullanimHatasi("bilinmeyen seçenek: " + a);
        if (!deger) {
            if (i + 1 >= argumanlar.size())
                return kullanimHatasi(ad + " bir değer ister");
            deger = argumanlar[++i];
        }
        if (!degerler.emplace(ad, *deger).second)
            return kullanimHatasi(ad + " birden çok kez verildi");
    }

    if (toplu) {
        if (!degerler.empty())
            return kullanimHatasi("--batch tesis seçenekleriyle birlikte kullanılamaz");
        int durum = 0;
        std::string satir;
        while (std::getline(girdi, satir)) {
            if (satir.empty() || satir == "\r")
                continue; // blank lines carry no plant
            bool gecerli = true;
            cikti << TopluSatirJson(satir, &gecerli) << '\n';
            if (!gecerli)
                durum = 1;
        }
        if (girdi.bad())
            durum = 1;
        cikti.flush();
        return durum;
    }

    TTesisBilgileri g;
    if (const auto dosya = degerler.find("--dosya"); dosya != degerler.end()) {
        if (degerler.size() > 1)
            return kullanimHatasi("--dosya tesis seçenekleriyle birlikte kullanılamaz");
        const TesisDosyasiSonucu okunan = TesisDosyasiniOku(dosya->second);
        if (!okunan.dosya) {
            hataCikti << "dengevar-hesap: " << okunan.hata << '\n';
            if (json)
                cikti << "{\"girdi\":null,\"mesajlar\":[],\"hata\":" << jsonMetin(okunan.hata)
                      << ",\"durum\":\"dosya_okunamadi\"}\n";
            cikti.flush();
            return 1;
        }
        const TTesisBilgileri &t = okunan.dosya->tesis;
        g = tesisGirdisi(t.KuruluGuc, t.TalepYuzdesi, t.Cos1, t.Cos2, t.TrafoDurumu, t.TrafoGucu);
    } else {
        for (const char *s : {"--kurulu-guc", "--talep-yuzdesi", "--cos1", "--cos2"})
            if (!degerler.count(s))
                return kullanimHatasi(std::string(s) + " eksik");

        const auto trafo = degerler.find("--trafo-gucu");
        g = tesisGirdisi(degerler["--kurulu-guc"], degerler["--talep-yuzdesi"], degerler["--cos1"],
                         degerler["--cos2"], trafo != degerler.end() ? 1 : 0,
                         trafo != degerler.end() ? trafo->second : "0");
    }
    const TesisCalismasi c = TesisiHesapla(g);
    if (json) {
        cikti << JsonYaz(c) << '\n';
    } else if (c.durum == Durum::Reddedildi || c.durum == Durum::Hata) {
        hataCikti << DuzYaz(c);
    } else {
        cikti << DuzYaz(c);
    }
    cikti.flush();
    return CikisKodu(c.durum);
}

} // namespace dengevar::cli
