/*
 * Simulates a capacitor bank, searches for the smallest suitable banks and adds reactor results
 * after a profile that has already been read. ProfilBataryasi drives it: option combinations are
 * checked first, then the values, then the price inputs, and ProfilIsiniYaz runs when none of
 * these is refused. That function tries the bank, runs the bank search and passes both results to
 * reaktoruYaz, which needs them as the base for its own trial and search. A non-null json pointer
 * selects JSON keys added in place; otherwise the same results are written as Turkish text. The
 * JSON type keeps insertion order, so the order of the steps is also the order of the keys.
 */
#include "profil_batarya.h"

#include "profil_fiyat.h"
#include "profil_komutu.h"

#include "batarya.h"
#include "hata.h"
#include "kayitlar.h"
#include "profil_isi.h"
#include "sayi_metni.h"

#include <cmath>
#include <sstream>
#include <string>

namespace dengevar::cli {

namespace {

using Json = nlohmann::ordered_json;
using namespace dengevar::profil;

// Each element starts from AyJson of the month after compensation, then gains the billed energies:
// plain names hold the values after compensation, the once_ names those before it.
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

// Where each month's capacitive energy after compensation falls, kVArh.
Json kaynakJson(const std::vector<BataryaAyi> &aylar)
{
    Json liste = Json::array();
    for (const BataryaAyi &a : aylar) {
        Json j;
        j["ay"] = a.ay.metin();
        j["kapasitif_kvarh"] = a.sonra.kapasitif;
        j["saat_kvarh"] = a.kaynak.saat;
        j["gun_kvarh"] = a.kaynak.gun;
        j["sabit_kondansator_kvarh"] = a.kaynak.sabitKondansator;
        liste.push_back(std::move(j));
    }
    return liste;
}

// The relay's counts of a simulation.
void sayimlariEkle(Json &j, const BataryaSonucu &sonuc)
{
    // Used for both the bank and the reactor object, so the two carry these counts under the same
    // keys.
    j["anahtarlama_sayisi"] = sonuc.anahtarlamaSayisi;
    j["tam_batarya_araligi"] = sonuc.tamBataryaAraligi;
    j["sabit_kapasitif_araligi"] = sonuc.sabitKapasitifAraligi;
}

// The relay's number as text, used as JSON key and in messages. The checked at() throws on an
// index outside the table; a negative index becomes a huge unsigned one and throws too.
std::string rol(int roleIndex)
{
    return std::to_string(Roleler.at(static_cast<std::size_t>(roleIndex)));
}

// The percent sign stands before the number, as Turkish writes it; a missing ratio becomes a dash.
std::string yuzde(const std::optional<double> &oran)
{
    return oran ? "%" + formatNumber(*oran) : std::string("-");
}

std::string kvarh(const std::optional<double> &d)
{
    return d ? formatNumber(*d) : std::string("-");
}

// One line per month, each ratio shown before and after compensation. A month whose tam is false
// is marked as incomplete.
std::string ayMetinleri(const std::vector<BataryaAyi> &aylar)
{
    std::string m;
    for (const BataryaAyi &a : aylar) {
        m += "  " + a.ay.metin() + (a.ay.tam ? "" : " (eksik)") + ": endüktif " +
             yuzde(a.once.enduktifOran) + " → " + yuzde(a.sonra.enduktifOran);
        // The limit is an optional of its own, so the bracket is left out for a month without one.
        if (a.sonra.enduktifSinir)
            m += " (sınır %" + formatNumber(*a.sonra.enduktifSinir) + ")";
        m += ", kapasitif " + yuzde(a.once.kapasitifOran) + " → " + yuzde(a.sonra.kapasitifOran);
        if (a.sonra.kapasitifSinir)
            m += " (sınır %" + formatNumber(*a.sonra.kapasitifSinir) + ")";
        // The inductive figure after compensation decides whether the billed part appears at all;
        // if one of the other three is missing, kvarh prints a dash for it.
        if (a.sonra.faturalananEnduktif)
            m += "; faturalanan endüktif " + kvarh(a.once.faturalananEnduktif) + " → " +
                 kvarh(a.sonra.faturalananEnduktif) + " kVArh, kapasitif " +
                 kvarh(a.once.faturalananKapasitif) + " → " + kvarh(a.sonra.faturalananKapasitif) +
                 " kVArh";
        m += "\n";
    }
    return m;
}

// The bank options as the section's texts.
ProfilBataryaMetinleri metinler(const Secenekler &s)
{
    ProfilBataryaMetinleri m;
    // Copies an option's text only if it was given, so an absent option leaves the field at the
    // default set by ProfilBataryaMetinleri.
    const auto al = [&s](const char *ad, std::string &alan) {
        if (const auto it = s.degerler.find(ad); it != s.degerler.end())
            alan = it->second;
    };
    al("--kurulu-guc-kva", m.kuruluGucKva);
    al("--hedef-cos", m.hedefCos);
    al("--sabit", m.sabit);
    al("--role", m.role);
    al("--sema", m.sema);
    al("--birim", m.birim);
    al("--pay", m.pay);
    al("--reaktor-sabit", m.reaktorSabit);
    al("--reaktor-kademe", m.reaktorKademe);
    al("--reaktor-adet", m.reaktorAdet);
    return m;
}

// A value the request uses that is refused: its message on `hata` and in
// the JSON's "hata", and 1; else 0.
int reddet(const ProfilDegerleri &degerler, bool deneme, Json *json, std::ostream &hata)
{
    // Reports a single message: general value errors come first, then the bank's, then the
    // reactor's. The last two count only for a bank on trial, so a search alone is not stopped by
    // them.
    std::string red;
    if (!degerler.hatalar.empty())
        red = degerler.hatalar.front();
    else if (deneme && !degerler.bataryaHatasi.empty())
        red = degerler.bataryaHatasi;
    else if (deneme && !degerler.reaktorHatasi.empty())
        red = degerler.reaktorHatasi;
    if (red.empty())
        return 0;
    hata << "dengevar-hesap profil: " << red << '\n';
    if (json)
        (*json)["hata"] = red;
    return 1;
}

// A usage error in the options, or empty.
std::string kullanimHatasi(const Secenekler &s, const std::optional<double> &kuruluGucKva)
{
    // The checks run in order and the first broken rule is returned. They look at which options
    // are present; apart from the blank test, values are judged later by reddet.
    const bool role = s.degerler.count("--role") > 0;
    const bool oner = s.bayraklar.count("--oner") > 0;
    // Passes only when all three are present or all are absent. With --role and --sema but no
    // --birim, the second comparison is true against false and the error is returned; --sema alone
    // fails the first one.
    if (role != (s.degerler.count("--sema") > 0) || role != (s.degerler.count("--birim") > 0))
        return "--role, --sema ve --birim birlikte verilir";
    // A blank value would read as the window's empty field, which means "no bank".
    for (const char *ad : {"--role", "--sema", "--birim"})
        if (const auto it = s.degerler.find(ad);
            it != s.degerler.end() && it->second.find_first_not_of(" \t") == std::string::npos)
            return std::string(ad) + " boş olamaz";
    // The margin multiplies the limits used by the search, so it has no meaning for a trial alone.
    if (s.degerler.count("--pay") && !oner)
        return "--pay yalnız --oner ile kullanılır";
    if ((s.degerler.count("--hedef-cos") || s.degerler.count("--sabit")) && !role && !oner)
        return "--hedef-cos ve --sabit yalnız --role ya da --oner ile kullanılır";
    // Tests whether a power is present, not its number; ProfilBataryaKullanimHatasi depends on
    // this.
    if (oner && !kuruluGucKva)
        return "--oner için --kurulu-guc-kva gerekli: sınırlar kurulu güce göredir";
    // Money options form a chain: a price list needs the unit price, and the unit price needs a
    // bank to try or to search for.
    const bool birimFiyat = s.degerler.count("--reaktif-birim-fiyat") > 0;
    if (s.degerler.count("--fiyat-listesi") && !birimFiyat)
        return "--fiyat-listesi --reaktif-birim-fiyat ile kullanılır";
    if (birimFiyat && !role && !oner)
        return "--reaktif-birim-fiyat yalnız --role ya da --oner ile kullanılır";
    // The step count is tied to the step size, not to reactors in general: --reaktor-sabit with
    // --reaktor-adet but without --reaktor-kademe is refused.
    const bool reaktor = s.degerler.count("--reaktor-sabit") || s.degerler.count("--reaktor-kademe");
    if (s.degerler.count("--reaktor-adet") && !s.degerler.count("--reaktor-kademe"))
        return "--reaktor-adet yalnız --reaktor-kademe ile kullanılır";
    // A given reactor is simulated beside the bank on trial, so --oner alone is not enough here,
    // unlike for the reactor search below.
    if (reaktor && !role)
        return "--reaktor-sabit ve --reaktor-kademe yalnız --role ile kullanılır";
    if (s.bayraklar.count("--reaktor-oner")) {
        if (!role && !oner)
            return "--reaktor-oner --role ya da --oner ile kullanılır: reaktör bir bataryanın "
                   "yanına aranır";
        if (!kuruluGucKva)
            return "--reaktor-oner için --kurulu-guc-kva gerekli: sınırlar kurulu güce göredir";
    }
    return {};
}

} // namespace

std::string ProfilBataryaKullanimHatasi(const Secenekler &secenekler)
{
    // Runs before the power has been parsed, so any number serves to say that the option is there;
    // the 1 is never used in a calculation.
    const auto kva = secenekler.degerler.find("--kurulu-guc-kva");
    return kullanimHatasi(secenekler, kva == secenekler.degerler.end() ? std::nullopt
                                                                       : std::optional<double>(1));
}

const std::set<std::string> &ProfilBataryaDegerli()
{
    // The money of a bank comes with the bank.
    static const std::set<std::string> adlar = [] {
        // Built once, on the first call, by merging the bank's own names with the money options;
        // later calls return the same set by reference.
        std::set<std::string> a = {"--hedef-cos",     "--sabit",          "--role",
                                   "--sema",          "--birim",          "--pay",
                                   "--reaktor-sabit", "--reaktor-kademe", "--reaktor-adet"};
        a.insert(ProfilParaDegerli().begin(), ProfilParaDegerli().end());
        return a;
    }();
    return adlar;
}

const std::set<std::string> &ProfilBataryaBayraklari()
{
    static const std::set<std::string> adlar = {"--oner", "--reaktor-oner"};
    return adlar;
}

int ProfilBataryasi(const Secenekler &secenekler, profil::ProfilOkumasi okuma,
                    std::optional<double> kuruluGucKva, nlohmann::ordered_json *json,
                    std::ostream &cikti, std::ostream &hata)
{
    // The same rules as in ProfilBataryaKullanimHatasi, now applied to the power the caller really
    // passes rather than to the presence of its option.
    if (const std::string h = kullanimHatasi(secenekler, kuruluGucKva); !h.empty()) {
        hata << "dengevar-hesap profil: " << h << '\n';
        return 2;
    }
    const auto birimFiyat = secenekler.degerler.find("--reaktif-birim-fiyat");
    ProfilDegerleri degerler = ProfilDegerleriniOku(
        metinler(secenekler),
        birimFiyat == secenekler.degerler.end() ? std::string() : birimFiyat->second);
    // The caller's power replaces whatever was read from the option text, even when it is empty,
    // so the search uses the same power as the usage check above.
    degerler.kuruluGucKva = kuruluGucKva;
    const bool role = secenekler.degerler.count("--role") > 0;
    const bool oner = secenekler.bayraklar.count("--oner") > 0;
    ProfilIsiCiktisi istek;
    istek.deneme = role;
    istek.oner = oner;
    istek.reaktorOner = secenekler.bayraklar.count("--reaktor-oner") > 0;
    // The values first: a refused one is said whatever the price list holds.
    if (const int kod = reddet(degerler, role, json, hata); kod != 0)
        return kod;
    // Comes after the value check, so a refused value is reported even for a plain profile or an
    // incomplete reading. Neither case has a bank to write, and the status stays 0.
    if ((!role && !oner) || !okuma.tamam())
        return 0;
    // Only now: the plain profile needs no second copy of a year's intervals.
    const ProfilOkunan okunan = ProfilOkunani(std::move(okuma));
    // The price messages are collected here first because the same text may have to go both to the
    // error stream and into the JSON.
    std::ostringstream paraHatasi;
    int paraKodu = 0;
    const std::optional<ParaIstegi> para = ParaIsteginiOku(secenekler, paraHatasi, paraKodu);
    if (paraKodu != 0) {
        hata << paraHatasi.str();
        // Status 1 is a refusal and belongs in the JSON as well; other nonzero statuses are told
        // on the error stream alone.
        if (json && paraKodu == 1) {
            std::string mesaj = paraHatasi.str();
            const std::string onek = "dengevar-hesap profil: ";
            // rfind from position 0 is a starts-with test. Dropping the program prefix and the
            // trailing newlines leaves the bare message, the same form reddet stores under this
            // key.
            if (mesaj.rfind(onek, 0) == 0)
                mesaj.erase(0, onek.size());
            while (!mesaj.empty() && mesaj.back() == '\n')
                mesaj.pop_back();
            (*json)["hata"] = mesaj;
        }
        return paraKodu;
    }
    // The pointer is obtained through para, which stays in scope until the writing below is done.
    // Without a money request it is null.
    istek.fiyatlar = para ? para->fiyatListesi() : nullptr;
    ProfilIsiniYaz(okunan, degerler, istek, json, cikti);
    return 0;
}

namespace {

// The reactor given beside the bank on trial (key `reaktor`, shaped as
// `batarya`), the capacitive sources of what is on trial (`kapasitif_kaynak`)
// and the reactor search (`reaktor_onerisi`).
void reaktoruYaz(const ProfilOkunan &okunan, const ProfilDegerleri &degerler,
                 const ProfilIsiCiktisi &istek, const std::optional<BataryaDenemesi> &banka,
                 const AramaSonucu *oneri, Json *json, std::ostream &cikti)
{
    // Empty without a bank on trial or when ReaktoruDene gives no result; the reactor section is
    // then left out and the bank's trial serves below.
    const std::optional<BataryaDenemesi> r =
        istek.deneme ? ReaktoruDene(okunan, degerler) : std::nullopt;
    if (r) {
        const std::optional<ProfilParasi> p = DenemeParasi(*r, degerler, istek.fiyatlar);
        if (json) {
            Json j;
            j["sabit_kvar"] = r->reaktor.sabitKvar;
            // With no steps the step size is written as 0, whatever the field holds, so a reader
            // does not see a size that takes no part.
            j["kademe_kvar"] = r->reaktor.kademeSayisi > 0 ? r->reaktor.kademeKvar : 0.0;
            j["kademe_adet"] = r->reaktor.kademeSayisi;
            sayimlariEkle(j, r->sonuc);
            j["reaktor_araligi"] = r->sonuc.reaktorAraligi;
            j["aylar"] = aylarJson(r->sonuc.aylar);
            if (p)
                BataryaParasiniEkle(j, *p);
            (*json)["reaktor"] = std::move(j);
        } else {
            cikti << "\nReaktör: " << ReaktorMetni(r->reaktor) << " (bataryanın yanında)\n"
                  << "Anahtarlama: " << r->sonuc.anahtarlamaSayisi
                  << ", reaktör kademesinin devrede olduğu aralık: " << r->sonuc.reaktorAraligi
                  << "\nAylar (önce → sonra):\n"
                  << ayMetinleri(r->sonuc.aylar);
            if (p)
                cikti << BataryaParasiMetni(*p);
        }
    }
    // The most complete trial wins: bank with reactor, else the bank alone, else nothing. The
    // pointer refers to objects that live until the function returns.
    const BataryaDenemesi *denenen = r ? &*r : banka ? &*banka : nullptr;
    // Without a bank (--oner alone) the plant with its fixed capacitor, as the window shows it.
    std::optional<BataryaDenemesi> sabit;
    // The assignment inside the condition stores the trial and tests it at once. It is skipped for
    // plain text, which does not show the capacitive sources. The optional is declared outside so
    // that the pointer stays valid afterwards.
    if (!denenen && json && (sabit = SabitKondansatoruDene(okunan, degerler)))
        denenen = &*sabit;
    if (denenen && json)
        (*json)["kapasitif_kaynak"] = kaynakJson(denenen->sonuc.aylar);

    // Everything above belongs to what is on trial and is written without --reaktor-oner; the rest
    // is the search alone.
    if (!istek.reaktorOner)
        return;
    // The bank proposals, if there are any, are passed in so that a bank can be chosen from them
    // when none is on trial. No settings means there is no search to run.
    const std::optional<ReaktorAramaAyarlari> a = ReaktorAramaAyarlariniKur(degerler, oneri);
    Json j = Json::object();
    std::string metin = "\nEn küçük reaktör";
    if (!a) {
        j["yok"] = ReaktorAramaYokMetni;
        metin += ": " + std::string(ReaktorAramaYokMetni) + "\n";
    } else {
        const ReaktorAramaSonucu s = ReaktorleriAra(okunan, *a);
        metin += " (batarya: " + BataryaMetni(a->batarya) + "):\n";
        if (!s.hata.empty()) {
            j["yok"] = s.hata;
            metin += "  " + s.hata + "\n";
        } else {
            // The three results share one type, which lets one loop handle them. The tuples hold
            // pointers into s, so s must outlive the loop.
            for (const auto &[ad, baslik, o] :
                 {std::tuple{"sabit", "Sabit reaktör", &s.sabit},
                  std::tuple{"kademe_1", "Tek kademe", &s.kademe1},
                  std::tuple{"kademe_2", "İki eşit kademe", &s.kademe2}}) {
                Json k;
                if (o->reaktor) {
                    // This is the size of one step, not the sum: two steps of 10 kVAr are written
                    // as 10, not 20. A reactor without steps gives its fixed size.
                    const double kvar =
                        o->reaktor->kademeSayisi > 0 ? o->reaktor->kademeKvar : o->reaktor->sabitKvar;
                    k["kvar"] = kvar;
                    // Relies on the search setting sonuc whenever it sets reaktor.
                    k["aylar"] = aylarJson(o->sonuc->aylar);
                    metin += std::string("  ") + baslik + ": " + formatNumber(kvar) + " kVAr\n";
                } else {
                    k["yok"] = o->yokMetni;
                    metin += std::string("  ") + baslik + ": yok. " + o->yokMetni + "\n";
                }
                j[ad] = std::move(k);
            }
            // An alternative to buying a reactor: the reduced fixed capacitor size that would also
            // be enough. It appears beside the three results, not instead of them.
            if (s.sabitKondansatorYeter) {
                j["sabit_kondansator_yeter"] = *s.sabitKondansatorYeter;
                metin += "  Reaktör yerine sabit kondansatörü " +
                         formatNumber(*s.sabitKondansatorYeter) + " kVAr'a indirmek de yeter.\n";
            }
        }
    }
    if (json)
        (*json)["reaktor_onerisi"] = std::move(j);
    else
        cikti << metin;
}

} // namespace

// The trial and the bank search come before the reactor part because that part takes both results.
// Each stage writes nothing when it was not asked for or its inputs give no result.
void ProfilIsiniYaz(const ProfilOkunan &okunan, const ProfilDegerleri &degerler,
                    const ProfilIsiCiktisi &istek, nlohmann::ordered_json *json,
                    std::ostream &cikti)
{
    if (!okunan.tamam())
        return;
    const FiyatListesi *fiyatlar = istek.fiyatlar;
    // Whether proposals get a cost depends on the unit price alone; the price list may still be
    // null.
    const bool para = degerler.reaktifBirimFiyat.has_value();

    const std::optional<BataryaDenemesi> d =
        istek.deneme ? BataryayiDene(okunan, degerler) : std::nullopt;
    if (d) {
        const BataryaSonucu &sonuc = d->sonuc;
        const Batarya &b = d->batarya;
        const std::optional<ProfilParasi> p = DenemeParasi(*d, degerler, fiyatlar);
        if (json) {
            Json j;
            j["role"] = Roleler.at(static_cast<std::size_t>(b.roleIndex));
            // The scheme index counts from 0 and is shown from 1, so index 0 is written as 1. The
            // proposals below do the same.
            j["sema"] = b.sema + 1;
            j["birim_kvar"] = b.birimKvar;
            j["toplam_kvar"] = b.toplamKvar();
            j["sabit_kvar"] = b.sabitKvar;
            j["hedef_cos"] = d->hedefCos;
            sayimlariEkle(j, sonuc);
            j["aylar"] = aylarJson(sonuc.aylar);
            if (p)
                BataryaParasiniEkle(j, *p);
            (*json)["batarya"] = std::move(j);
        } else {
            cikti << "\nBatarya: " << BataryaMetni(b) << ", hedef cos φ2 "
                  << formatNumber(d->hedefCos) << "\n"
                  << "Kademe değişimi: " << sonuc.anahtarlamaSayisi
                  << ", tüm kademelerin devrede olduğu aralık: " << sonuc.tamBataryaAraligi
                  << ", sabit kondansatörün tek başına kapasitif yaptığı aralık: "
                  << sonuc.sabitKapasitifAraligi << "\n"
                  << "Aylar (önce → sonra):\n"
                  << ayMetinleri(sonuc.aylar);
            if (p)
                cikti << BataryaParasiMetni(*p);
        }
    }
    std::optional<AramaSonucu> oneriSonucu;
    // Empty when the search was not asked for or the values do not allow one; the key is then
    // absent rather than an empty object.
    const std::optional<AramaAyarlari> a = istek.oner ? AramaAyarlariniKur(degerler) : std::nullopt;
    if (a) {
        const AramaSonucu arama = OnerileriAra(okunan, *a);
        Json oneri = Json::object();
        std::string metin = "\nEn küçük uygun batarya (sınır × " + formatNumber(degerler.pay) +
                            ", sabit " + formatNumber(degerler.sabitKvar) + " kVAr, hedef cos φ2 " +
                            formatNumber(degerler.hedefCos) + "):\n";
        // Each relay gets its own entry under its number, holding either a bank or the reason
        // there is none. Text and JSON are built side by side and one of them is written at the
        // end.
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
                metin += "  " + BataryaMetni(*o.batarya) + "\n";
                if (para) {
                    // Relies on OneriParasi giving a value whenever a unit price is set, which
                    // para has just confirmed.
                    const std::optional<ProfilParasi> p = OneriParasi(o, degerler, fiyatlar);
                    BataryaParasiniEkle(j, *p);
                    metin += BataryaParasiMetni(*p);
                }
            } else {
                j["yok"] = o.yokMetni;
                // Present only when the search knows a fixed capacitor size worth reporting with
                // the refusal.
                if (o.enBuyukSabitKvar)
                    j["en_buyuk_sabit_kvar"] = *o.enBuyukSabitKvar;
                metin += "  " + rol(o.roleIndex) + " kademeli: yok. " + o.yokMetni + "\n";
            }
            oneri[rol(o.roleIndex)] = std::move(j);
        }
        // An error of the whole search is repeated under each relay in the JSON but printed once
        // in the text.
        if (!arama.hata.empty())
            metin += "  " + arama.hata + "\n";
        if (json)
            (*json)["oneri"] = std::move(oneri);
        else
            cikti << metin;
        // The result must outlive this block, since the reactor search below may take its bank
        // from it.
        if (istek.reaktorOner)
            oneriSonucu = std::move(arama);
    }
    // Called even without a reactor option, because the capacitive sources in the JSON are written
    // there too. A null pointer tells it that no bank search result was kept.
    reaktoruYaz(okunan, degerler, istek, d, oneriSonucu ? &*oneriSonucu : nullptr, json, cikti);
}

} // namespace dengevar::cli
