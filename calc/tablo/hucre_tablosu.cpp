#include "hucre_tablosu.h"

#include <stdexcept>

namespace dengevar::tablo {

namespace {

// "A", "B", … "Z", "AA", …: a sheet's column letters of a 0-based index.
std::string sutunHarfi(std::size_t sutun)
{
    std::string harf;
    for (std::size_t n = sutun + 1; n > 0; n = (n - 1) / 26)
        harf.insert(harf.begin(), static_cast<char>('A' + (n - 1) % 26));
    return harf;
}

} // namespace

std::string Tablo::konum(std::size_t satir, std::size_t sutun) const
{
    const std::size_t kaynak = satir < satirlar.size() ? satirlar[satir].kaynak : satir + 1;
    if (sayfa.empty())
        return "satır " + std::to_string(kaynak);
    return sayfa + "!" + sutunHarfi(sutun) + std::to_string(kaynak);
}

} // namespace dengevar::tablo

namespace dengevar::tablo {

std::size_t Satirlar::ekMetin(std::string_view metin)
{
    const std::size_t bas = metin_.size();
    sigdir(bas + metin.size());
    metin_.append(metin);
    return bas;
}

void Satirlar::hucreEkle(std::string_view metin, bool sayi)
{
    yerindeHucre(ekMetin(metin), metin.size(), sayi);
}

void Satirlar::sonSatiriSil()
{
    hucreler_.resize(satirlar_.back().ilk);
    satirlar_.pop_back();
}

void Satirlar::clear()
{
    metin_.clear();
    hucreler_.clear();
    satirlar_.clear();
}

void Satirlar::satirEkle(std::size_t kaynak, const std::vector<std::string> &hucreler)
{
    yeniSatir(kaynak);
    for (const std::string &h : hucreler)
        hucreEkle(h);
}

void Satirlar::metniAl(std::string metin)
{
    sigdir(metin.size());
    metin_ = std::move(metin);
}

void Satirlar::ayir(std::size_t satir, std::size_t hucre)
{
    satirlar_.reserve(satir);
    hucreler_.reserve(hucre);
}

} // namespace dengevar::tablo
