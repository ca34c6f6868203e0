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

namespace {

// A cell's place and length must fit the eight bytes it is kept in; a
// table whose text passes 2 GiB is no load profile.
std::uint32_t sigdir(std::size_t n)
{
    if (n >= ic::SayiBiti)
        throw std::length_error("tablo çok büyük");
    return static_cast<std::uint32_t>(n);
}

} // namespace

void Satirlar::yeniSatir(std::size_t kaynak)
{
    satirlar_.push_back({kaynak, sigdir(hucreler_.size()), 0});
}

void Satirlar::yerindeHucre(std::size_t bas, std::size_t uzunluk, bool sayi)
{
    sigdir(bas + uzunluk);
    hucreler_.push_back({static_cast<std::uint32_t>(bas),
                         static_cast<std::uint32_t>(uzunluk) | (sayi ? ic::SayiBiti : 0u)});
    ++satirlar_.back().adet;
}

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
