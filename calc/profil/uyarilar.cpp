#include "uyarilar.h"

#include "aylar.h"
#include "sayi_metni.h"

#include <algorithm>

namespace dengevar::profil {

namespace {

// "16:15": the time of an interval's end, as the months are counted.
std::string aralikYazisi(const Seri &s, std::size_t i)
{
    std::string m = ZamanMetni(s.bitis(i));
    m[10] = ' ';
    return m.substr(0, 16);
}

// The likely cause of a power far too high: the unit each register was read in.
std::string birimNedeni(const OkumaBilgisi &o)
{
    return "aktif değerler " + o.aktifBirimi +
           " olarak okundu; dosya Wh yazıyorsa ya da değerler bir çarpanla çarpılmışsa sütun "
           "birimini ya da çarpanı (--carpan, İçe Aktar penceresinde 'Çarpan') denetleyin.";
}

} // namespace

std::vector<std::string> Uyarilar(const ProfilOkumasi &okuma, std::optional<double> kuruluGucKva)
{
    std::vector<std::string> uyarilar;
    const Seri &s = okuma.seri;
    if (!okuma.tamam() || s.boyut() == 0)
        return uyarilar;
    const double enYuksek = EnYuksekKw(s);
    if (enYuksek > EnBuyukMakulKw)
        uyarilar.push_back("En yüksek aralık gücü " + formatNumber(enYuksek) +
                           " kW: 100 MW'ı aşan bir güç alçak gerilim tesisinde olamaz; " +
                           birimNedeni(okuma.okuma));
    if (kuruluGucKva && enYuksek > KuruluGucKati * *kuruluGucKva)
        uyarilar.push_back("En yüksek aralık gücü " + formatNumber(enYuksek) +
                           " kW, kurulu gücün (" + formatNumber(*kuruluGucKva) +
                           " kVA) 1,5 katından büyük; " + birimNedeni(okuma.okuma));
    if (okuma.okuma.tur == DegerTuru::Endeks) {
        std::size_t enBuyuk = 0, adet = 0;
        for (std::size_t i = 0; i < s.boyut(); ++i) {
            if (s.durum[i] != AralikDurumu::Var)
                continue;
            if (s.aktif[i] > 0)
                ++adet;
            if (s.aktif[i] > s.aktif[enBuyuk] || s.durum[enBuyuk] != AralikDurumu::Var)
                enBuyuk = i;
        }
        // The largest step is over K times the median of the positive steps
        // when more than half of them are: counted, so that a year's steps
        // are copied and sorted only for the message.
        const double tepe = s.aktif[enBuyuk];
        const auto kucuk = [&](std::size_t i) {
            return s.durum[i] == AralikDurumu::Var && s.aktif[i] > 0 &&
                   EndeksSicramaKati * s.aktif[i] < tepe;
        };
        std::size_t kucukler = 0;
        for (std::size_t i = 0; adet >= 4 && i < s.boyut(); ++i)
            kucukler += kucuk(i);
        if (adet >= 4 && kucukler > adet / 2) {
            std::vector<double> enerjiler;
            enerjiler.reserve(adet);
            for (std::size_t i = 0; i < s.boyut(); ++i)
                if (s.durum[i] == AralikDurumu::Var && s.aktif[i] > 0)
                    enerjiler.push_back(s.aktif[i]);
            auto orta = enerjiler.begin() + static_cast<std::ptrdiff_t>(enerjiler.size() / 2);
            std::nth_element(enerjiler.begin(), orta, enerjiler.end());
            uyarilar.push_back(
                "Endeks dosyasında " + aralikYazisi(s, enBuyuk) +
                " ile biten aralığın aktif farkı (" + formatNumber(tepe) + " kWh) olağan farkın (" +
                formatNumber(*orta) +
                " kWh) 100 katından büyük: sayaç değişmiş, bir satır bozuk ya da sütun "
                "endeks değil olabilir; türü (--tuketim, İçe Aktar penceresinde "
                "'Değerler') ve satırları denetleyin.");
        }
    }
    // Slashed dates of a month-first file with no day above 12 read day
    // first land one day in each month: the months then are mostly gaps.
    if (okuma.okuma.tarihSirasi == "gun-ay") {
        const auto eksik = static_cast<std::size_t>(
            std::count(s.durum.begin(), s.durum.end(), AralikDurumu::Eksik));
        if (2 * eksik > s.boyut())
            uyarilar.push_back(
                "Aralıkların %" + std::to_string(eksik * 100 / s.boyut()) +
                "'i eksik ve tarihler gün/ay sırasıyla okundu: dosya ay/gün yazıyorsa tarih "
                "sırasını seçin (--tarih-sirasi ay-gun, İçe Aktar penceresinde 'Tarih sırası').");
    }
    return uyarilar;
}

} // namespace dengevar::profil
