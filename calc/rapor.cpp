/*
 * Turns the plant's input texts and a finished calculation into the lines of a printed report.
 * Input and result texts are copied as they stand, while angles, tangents and reactive powers are
 * worked out again from the cosine texts, so only those lines depend on a text being a number.
 * RaporSatirlari wraps the line builder for callers that need no partial report.
 */
#include "rapor.h"

#include "hesap.h"
#include "sayi_metni.h"

namespace dengevar {

namespace {

constexpr long double DereceCarpani = 57.2957795130823208767981548141051703L; // 180/π

long double derece(std::string_view cosMetni)
{
    // For a cosine of 0,8 ArcCos gives about 0,6435 rad, which becomes 36,87 degrees; tanjant
    // stays in radians and gives 0,75.
    return ArcCos(parseNumber(cosMetni)) * DereceCarpani;
}

long double tanjant(std::string_view cosMetni)
{
    return Tan(ArcCos(parseNumber(cosMetni)));
}

std::string sayi(long double x)
{
    return formatNumber(x);
}

} // namespace

void RaporSatirlariniUret(const TTesisBilgileri &g, const THesapSonucu &s,
                          std::vector<std::string> &satirlar)
{
    auto ekle = [&satirlar](std::string satir) { satirlar.push_back(std::move(satir)); };

    ekle("Trafo Gücü :" + g.TrafoGucu);
    ekle("Trafo Dengevar Gücü :" + s.LblSabit);
    ekle("");
    ekle("Kurulu Gücü :" + g.KuruluGuc);
    ekle("Talep Yüzdesi :" + g.TalepYuzdesi);
    ekle("");
    ekle("Mevcut CosQ Değeri :");
    ekle("CosQ1 = " + g.Cos1);
    // The text is built before it is appended, so a Cos1 that is no number throws here with eight
    // lines already stored.
    ekle("Q1 = " + sayi(derece(g.Cos1)));
    ekle("");
    ekle("İstenen CosQ Değeri :");
    ekle("CosQ2 = :" + g.Cos2);
    ekle("Q2 = " + sayi(derece(g.Cos2)));
    ekle("");
    {
        const long double aci = derece(g.Cos1);
        ekle("TanQ1 = + Tan" + sayi(aci) + " = " + sayi(tanjant(g.Cos1)));
    }
    ekle("Q1 = P x TanQ1");
    ekle("Q1 = " + sayi(ReaktifGuc(g, g.Cos1)));
    ekle("");
    {
        const long double aci = derece(g.Cos2);
        ekle("TanQ2 = + Tan" + sayi(aci) + " = " + sayi(tanjant(g.Cos2)));
    }
    ekle("Q2 = P x TanQ2");
    ekle("Q2 = " + sayi(ReaktifGuc(g, g.Cos2)));
    ekle("");
    ekle("Kurulması gereken dengevar gücü değeri");
    ekle("Qc = Q1 - Q2");
    {
        const long double q1 = ReaktifGuc(g, g.Cos1);
        const long double q2 = ReaktifGuc(g, g.Cos2);
        // Subtracts the unrounded powers, not the texts printed above.
        ekle("Qc = " + sayi(q1 - q2));
    }
    ekle("Hesaplanan Kondansatör Gücü :" + s.Label2 + "(Yuvarlama)");
    ekle("");
    ekle("Buna Göre : ");
    for (int r = 0; r < RoleSayisi; ++r) {
        const auto i = static_cast<std::size_t>(r);
        ekle(std::to_string(Roleler[i]) + " Kademeli Röle İçin Grup dizilişi :" + s.Lbl[i] + " = " +
             s.LblUygunSec[i]);
    }
}

std::vector<std::string> RaporSatirlari(const TTesisBilgileri &girdi, const THesapSonucu &sonuc)
{
    std::vector<std::string> satirlar;
    // 28 fixed lines plus one for each relay.
    satirlar.reserve(32);
    RaporSatirlariniUret(girdi, sonuc, satirlar);
    return satirlar;
}

} // namespace dengevar
