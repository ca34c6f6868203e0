#include "profil_batarya.h"

#include "profil_fiyat.h"
#include "profil_komutu.h"

#include "batarya.h"
#include "hata.h"
#include "kayitlar.h"
#include "sayi_metni.h"

#include <cmath>
#include <sstream>
#include <string>

namespace dengevar::cli {

namespace {

using Json = nlohmann::ordered_json;
using namespace dengevar::profil;

// A value that cannot be used: exit 1 with its message.
struct Reddedilen
{
    std::string mesaj;
};

double sayiOku(const Secenekler &s, const char *ad, double varsayilan)
{
    const auto it = s.degerler.find(ad);
    if (it == s.degerler.end())
        return varsayilan;
    long double deger;
    try {
        deger = parseNumber(it->second);
    } catch (const ConversionError &) {
        throw Reddedilen{std::string(ad) + " sayı olmalı: '" + it->second + "'."};
    }
    if (!std::isfinite(static_cast<double>(deger)))
        throw Reddedilen{std::string(ad) + " çok büyük: '" + it->second + "'."};
    return static_cast<double>(deger);
}

Json aylarJson(const std::vector<BataryaAyi> &aylar)
{
    Json liste = Json::array();
    for (const BataryaAyi &a : aylar) {
        Json j = AyJson(a.sonra);
        j["faturalanan_enduktif_kvarh"] = SayiYaNull(a.sonra.faturalananEnduktif);
        j["faturalanan_kapasitif_kvarh"] = SayiYaNull(a.sonra.faturalananKapasitif);
        j["once_faturalanan_enduktif_kvarh"] = SayiYaNull(a.once.faturalananEnduktif);
        j["once_faturalanan_kapasitif_kvarh"] = SayiYaNull(a.once.faturalananKapasitif);
        liste.push_back(std::move(j));
    }
    return liste;
}

std::string rol(int roleIndex)
{
    return std::to_string(Roleler.at(static_cast<std::size_t>(roleIndex)));
}

std::string yuzde(const std::optional<double> &oran)
{
    return oran ? "%" + formatNumber(*oran) : std::string("-");
}

std::string kvarh(const std::optional<double> &d)
{
    return d ? formatNumber(*d) : std::string("-");
}

std::string ayMetinleri(const std::vector<BataryaAyi> &aylar)
{
    std::string m;
    for (const BataryaAyi &a : aylar) {
        m += "  " + a.ay.metin() + (a.ay.tam ? "" : " (eksik)") + ": endüktif " +
             yuzde(a.once.enduktifOran) + " → " + yuzde(a.sonra.enduktifOran);
        if (a.sonra.enduktifSinir)
            m += " (sınır %" + formatNumber(*a.sonra.enduktifSinir) + ")";
        m += ", kapasitif " + yuzde(a.once.kapasitifOran) + " → " + yuzde(a.sonra.kapasitifOran);
        if (a.sonra.kapasitifSinir)
            m += " (sınır %" + formatNumber(*a.sonra.kapasitifSinir) + ")";
        if (a.sonra.faturalananEnduktif)
            m += "; faturalanan endüktif " + kvarh(a.once.faturalananEnduktif) + " → " +
                 kvarh(a.sonra.faturalananEnduktif) + " kVArh, kapasitif " +
                 kvarh(a.once.faturalananKapasitif) + " → " + kvarh(a.sonra.faturalananKapasitif) +
                 " kVArh";
        m += "\n";
    }
    return m;
}

std::string bataryaMetni(const Batarya &b)
{
    return rol(b.roleIndex) + " kademeli röle, şema " + std::to_string(b.sema + 1) + ", birim " +
           formatNumber(b.birimKvar) + " kVAr, toplam " + formatNumber(b.toplamKvar()) + " kVAr";
}

struct Istek
{
    std::optional<Batarya> batarya; // --role
    bool oner = false;
    double sabit = 0;
    double hedefCos = VarsayilanHedefCos;
    double pay = VarsayilanPay;
};

// The relay and scheme as whole numbers from their texts.
int tamSayi(const Secenekler &s, const char *ad, const std::string &hata)
{
    const double d = sayiOku(s, ad, 0);
    if (d != std::floor(d) || std::fabs(d) > 1000)
        throw Reddedilen{hata};
    return static_cast<int>(d);
}

Istek istegiOku(const Secenekler &s)
{
    Istek i;
    i.oner = s.bayraklar.count("--oner") > 0;
    i.hedefCos = sayiOku(s, "--hedef-cos", VarsayilanHedefCos);
    if (std::string h = HedefCosHatasi(i.hedefCos); !h.empty())
        throw Reddedilen{h};
    i.sabit = sayiOku(s, "--sabit", 0);
    if (!(i.sabit >= 0))
        throw Reddedilen{"Sabit kondansatör gücü negatif olamaz."};
    i.pay = sayiOku(s, "--pay", VarsayilanPay);
    if (std::string h = PayHatasi(i.pay); !h.empty())
        throw Reddedilen{h};
    if (s.degerler.count("--role")) {
        Batarya b;
        b.sabitKvar = i.sabit;
        const int n = tamSayi(s, "--role", "Röle 5, 7, 8 ya da 12 kademeli olmalı.");
        b.roleIndex = roleIndeksi(n);
        const int sema = tamSayi(s, "--sema", "Şema 1, 2 ya da 3 olmalı.");
        b.sema = sema - 1;
        if (b.roleIndex < 0)
            throw Reddedilen{"Röle 5, 7, 8 ya da 12 kademeli olmalı."};
        b.birimKvar = sayiOku(s, "--birim", 0);
        if (std::string h = BataryaHatasi(b); !h.empty())
            throw Reddedilen{h};
        i.batarya = b;
    }
    return i;
}

// A usage error in the options, or empty.
std::string kullanimHatasi(const Secenekler &s, const std::optional<double> &kuruluGucKva)
{
    const bool role = s.degerler.count("--role") > 0;
    const bool oner = s.bayraklar.count("--oner") > 0;
    if (role != (s.degerler.count("--sema") > 0) || role != (s.degerler.count("--birim") > 0))
        return "--role, --sema ve --birim birlikte verilir";
    if (s.degerler.count("--pay") && !oner)
        return "--pay yalnız --oner ile kullanılır";
    if ((s.degerler.count("--hedef-cos") || s.degerler.count("--sabit")) && !role && !oner)
        return "--hedef-cos ve --sabit yalnız --role ya da --oner ile kullanılır";
    if (oner && !kuruluGucKva)
        return "--oner için --kurulu-guc-kva gerekli: sınırlar kurulu güce göredir";
    const bool birimFiyat = s.degerler.count("--reaktif-birim-fiyat") > 0;
    if (s.degerler.count("--fiyat-listesi") && !birimFiyat)
        return "--fiyat-listesi --reaktif-birim-fiyat ile kullanılır";
    if (birimFiyat && !role && !oner)
        return "--reaktif-birim-fiyat yalnız --role ya da --oner ile kullanılır";
    return {};
}

} // namespace

std::string ProfilBataryaKullanimHatasi(const Secenekler &secenekler)
{
    const auto kva = secenekler.degerler.find("--kurulu-guc-kva");
    return kullanimHatasi(secenekler, kva == secenekler.degerler.end() ? std::nullopt
                                                                       : std::optional<double>(1));
}

const std::set<std::string> &ProfilBataryaDegerli()
{
    // The money of a bank comes with the bank.
    static const std::set<std::string> adlar = [] {
        std::set<std::string> a = {"--hedef-cos", "--sabit", "--role",
                                   "--sema",      "--birim", "--pay"};
        a.insert(ProfilParaDegerli().begin(), ProfilParaDegerli().end());
        return a;
    }();
    return adlar;
}

const std::set<std::string> &ProfilBataryaBayraklari()
{
    static const std::set<std::string> adlar = {"--oner"};
    return adlar;
}

int ProfilBataryasi(const Secenekler &secenekler, const profil::ProfilOkumasi &okuma,
                    std::optional<double> kuruluGucKva, nlohmann::ordered_json *json,
                    std::ostream &cikti, std::ostream &hata)
{
    if (const std::string h = kullanimHatasi(secenekler, kuruluGucKva); !h.empty()) {
        hata << "dengevar-hesap profil: " << h << '\n';
        return 2;
    }
    Istek istek;
    try {
        istek = istegiOku(secenekler);
    } catch (const Reddedilen &r) {
        hata << "dengevar-hesap profil: " << r.mesaj << '\n';
        if (json)
            (*json)["hata"] = r.mesaj;
        return 1;
    }
    if ((!istek.batarya && !istek.oner) || !okuma.tamam())
        return 0;
    std::ostringstream paraHatasi;
    int paraKodu = 0;
    const std::optional<ParaIstegi> para = ParaIsteginiOku(secenekler, paraHatasi, paraKodu);
    if (paraKodu != 0) {
        hata << paraHatasi.str();
        if (json && paraKodu == 1) {
            std::string mesaj = paraHatasi.str();
            const std::string onek = "dengevar-hesap profil: ";
            if (mesaj.rfind(onek, 0) == 0)
                mesaj.erase(0, onek.size());
            while (!mesaj.empty() && mesaj.back() == '\n')
                mesaj.pop_back();
            (*json)["hata"] = mesaj;
        }
        return paraKodu;
    }
    const auto parasi = [&para](const BataryaSonucu &sonuc, const Batarya &b) {
        return ProfilParasiHesapla(sonuc, b, para->reaktifBirimFiyatTl, para->fiyatListesi());
    };

    const std::vector<AyAraligi> aylar = AylaraBol(okuma.seri);
    if (istek.batarya) {
        const BataryaSonucu sonuc =
            BataryayiSimuleEt(okuma.seri, aylar, {*istek.batarya, istek.hedefCos, kuruluGucKva});
        const Batarya &b = *istek.batarya;
        if (json) {
            Json j;
            j["role"] = Roleler.at(static_cast<std::size_t>(b.roleIndex));
            j["sema"] = b.sema + 1;
            j["birim_kvar"] = b.birimKvar;
            j["toplam_kvar"] = b.toplamKvar();
            j["sabit_kvar"] = b.sabitKvar;
            j["hedef_cos"] = istek.hedefCos;
            j["anahtarlama_sayisi"] = sonuc.anahtarlamaSayisi;
            j["tam_batarya_araligi"] = sonuc.tamBataryaAraligi;
            j["sabit_kapasitif_araligi"] = sonuc.sabitKapasitifAraligi;
            j["aylar"] = aylarJson(sonuc.aylar);
            if (para)
                BataryaParasiniEkle(j, parasi(sonuc, b));
            (*json)["batarya"] = std::move(j);
        } else {
            cikti << "\nBatarya: " << bataryaMetni(b) << ", sabit " << formatNumber(b.sabitKvar)
                  << " kVAr, hedef cos φ2 " << formatNumber(istek.hedefCos) << "\n"
                  << "Kademe değişimi: " << sonuc.anahtarlamaSayisi
                  << ", tüm kademelerin devrede olduğu aralık: " << sonuc.tamBataryaAraligi
                  << ", sabit kondansatörün tek başına kapasitif yaptığı aralık: "
                  << sonuc.sabitKapasitifAraligi << "\n"
                  << "Aylar (önce → sonra):\n"
                  << ayMetinleri(sonuc.aylar);
            if (para)
                cikti << BataryaParasiMetni(parasi(sonuc, b));
        }
    }
    if (istek.oner) {
        const AramaSonucu arama = EnKucukBataryayiAra(
            okuma.seri, aylar, {istek.sabit, istek.hedefCos, istek.pay, *kuruluGucKva});
        Json oneri = Json::object();
        std::string metin = "\nEn küçük uygun batarya (sınır × " + formatNumber(istek.pay) +
                            ", sabit " + formatNumber(istek.sabit) + " kVAr, hedef cos φ2 " +
                            formatNumber(istek.hedefCos) + "):\n";
        for (const RoleOnerisi &o : arama.roleler) {
            Json j;
            if (!arama.hata.empty()) {
                // No limits apply: there is nothing to keep, so no bank to propose.
                j["yok"] = arama.hata;
            } else if (o.batarya) {
                j["sema"] = o.batarya->sema + 1;
                j["birim_kvar"] = o.batarya->birimKvar;
                j["toplam_kvar"] = o.batarya->toplamKvar();
                j["aylar"] = aylarJson(o.sonuc->aylar);
                metin += "  " + bataryaMetni(*o.batarya) + "\n";
                if (para) {
                    const ProfilParasi p = parasi(*o.sonuc, *o.batarya);
                    BataryaParasiniEkle(j, p);
                    metin += BataryaParasiMetni(p);
                }
            } else {
                j["yok"] = o.yokMetni;
                if (o.enBuyukSabitKvar)
                    j["en_buyuk_sabit_kvar"] = *o.enBuyukSabitKvar;
                metin += "  " + rol(o.roleIndex) + " kademeli: yok. " + o.yokMetni + "\n";
            }
            oneri[rol(o.roleIndex)] = std::move(j);
        }
        if (!arama.hata.empty())
            metin += "  " + arama.hata + "\n";
        if (json)
            (*json)["oneri"] = std::move(oneri);
        else
            cikti << metin;
    }
    return 0;
}

} // namespace dengevar::cli
