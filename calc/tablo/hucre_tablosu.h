#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dengevar::tablo {

// One cell as a file held it. Readers only turn their format into cells;
// what the cells mean (columns, times, indexes) is decided in one place after.
// A view into its table's text: it lives as long as the table does.
struct Hucre
{
    std::string_view metin; // the text; a spreadsheet's number written with a dot at full precision
    bool sayi = false; // a spreadsheet cell stored as a number (an Excel date is a serial number)

    bool operator==(const Hucre &) const = default;
};

namespace ic {
// Where a cell's text is in its table's text, and whether it is a number
// cell: eight bytes a cell, so a year of quarter hours stays small.
struct HucreKaydi
{
    std::uint32_t bas = 0;
    std::uint32_t uzunluk = 0; // the top bit: a number cell
};
inline constexpr std::uint32_t SayiBiti = 0x8000'0000u;
} // namespace ic

namespace ic {
// An iterator over views made on the fly: `Kaynak` is a small copyable
// handle whose operator[] makes the i-th view (a cell, a row). It holds no
// pointer to a view, so it stays valid as long as the table does.
template <class Deger, class Kaynak> class Yineleyici
{
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Deger;
    using difference_type = std::ptrdiff_t;
    using reference = Deger;
    using pointer = void;

    Yineleyici() = default;
    Yineleyici(Kaynak k, std::size_t i) : k_(k), i_(i) {}
    Deger operator*() const { return k_[i_]; }
    Yineleyici &operator++()
    {
        ++i_;
        return *this;
    }
    Yineleyici operator++(int)
    {
        Yineleyici e = *this;
        ++i_;
        return e;
    }
    friend difference_type operator-(const Yineleyici &a, const Yineleyici &b)
    {
        return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const Yineleyici &a, const Yineleyici &b) { return a.i_ == b.i_; }

private:
    Kaynak k_{};
    std::size_t i_ = 0;
};
} // namespace ic

// The cells of one row, read in place.
class Hucreler
{
public:
    // The view itself is the handle: three words, copied into the iterator.
    using iterator = ic::Yineleyici<Hucre, Hucreler>;
    using const_iterator = iterator;

    Hucreler() = default;
    Hucreler(const char *metin, const ic::HucreKaydi *ilk, std::size_t adet)
        : metin_(metin), ilk_(ilk), adet_(adet)
    {
    }
    std::size_t size() const { return adet_; }
    bool empty() const { return adet_ == 0; }
    Hucre operator[](std::size_t i) const { return cevir(metin_, ilk_[i]); }
    Hucre front() const { return (*this)[0]; }
    Hucre back() const { return (*this)[adet_ - 1]; }
    iterator begin() const { return {*this, 0}; }
    iterator end() const { return {*this, adet_}; }

    static Hucre cevir(const char *metin, const ic::HucreKaydi &k)
    {
        return {std::string_view(metin + k.bas, k.uzunluk & ~ic::SayiBiti),
                (k.uzunluk & ic::SayiBiti) != 0};
    }

private:
    const char *metin_ = nullptr;
    const ic::HucreKaydi *ilk_ = nullptr;
    std::size_t adet_ = 0;
};

// One row, a view into its table.
struct Satir
{
    std::size_t kaynak = 0; // the line in a text file, the row (1-based) in a sheet
    Hucreler hucreler;
};

// The rows of a table and the text of their cells, kept in three flat
// arrays: a table of a year's quarter hours is a few allocations, not one
// per row and one per cell. Rows are read as `Satir` views; readers build
// them with `yeniSatir` and `hucreEkle`.
class Satirlar
{
    struct Tutamac
    {
        const Satirlar *s = nullptr;
        Satir operator[](std::size_t i) const { return (*s)[i]; }
    };

public:
    using iterator = ic::Yineleyici<Satir, Tutamac>;
    using const_iterator = iterator;

    std::size_t size() const { return satirlar_.size(); }
    bool empty() const { return satirlar_.empty(); }
    Satir operator[](std::size_t i) const
    {
        const SatirKaydi &s = satirlar_[i];
        return {s.kaynak, Hucreler(metin_.data(), hucreler_.data() + s.ilk, s.adet)};
    }
    Satir front() const { return (*this)[0]; }
    Satir back() const { return (*this)[size() - 1]; }
    iterator begin() const { return {Tutamac{this}, 0}; }
    iterator end() const { return {Tutamac{this}, size()}; }

    // Building: a new (empty) row after the last, then its cells in order.
    void yeniSatir(std::size_t kaynak)
    {
        satirlar_.push_back({kaynak, sigdir(hucreler_.size()), 0});
    }
    // The text is copied in.
    void hucreEkle(std::string_view metin, bool sayi = false);
    // The last row and its cells dropped (their text stays, unused).
    void sonSatiriSil();
    void clear();
    // A row of texts in one go (tests, small tables).
    void satirEkle(std::size_t kaynak, const std::vector<std::string> &hucreler);

    // Building over a text read whole: `metin` becomes the table's text and
    // cells name their place in it with `yerindeHucre`; `ekMetin` appends
    // text of cells that are not in it as written (unescaped quotes) and
    // returns where it starts.
    void metniAl(std::string metin);
    void yerindeHucre(std::size_t bas, std::size_t uzunluk, bool sayi = false)
    {
        sigdir(bas + uzunluk);
        hucreler_.push_back({static_cast<std::uint32_t>(bas),
                             static_cast<std::uint32_t>(uzunluk) | (sayi ? ic::SayiBiti : 0u)});
        ++satirlar_.back().adet;
    }
    std::size_t ekMetin(std::string_view metin);
    void ayir(std::size_t satir, std::size_t hucre);
    std::size_t hucreSayisi() const { return hucreler_.size(); }
    std::size_t metinBoyutu() const { return metin_.size(); }

private:
    // A cell's place and length must fit the eight bytes it is kept in; a
    // table whose text passes 2 GiB is no load profile.
    static std::uint32_t sigdir(std::size_t n)
    {
        if (n >= ic::SayiBiti)
            throw std::length_error("tablo çok büyük");
        return static_cast<std::uint32_t>(n);
    }

    struct SatirKaydi
    {
        std::size_t kaynak = 0;
        std::uint32_t ilk = 0;
        std::uint32_t adet = 0;
    };
    std::string metin_;
    std::vector<ic::HucreKaydi> hucreler_;
    std::vector<SatirKaydi> satirlar_;
};

// The rows of one file, or of one sheet of a workbook, header row included.
struct Tablo
{
    std::string dosya;   // as the user named it, for messages
    std::string tur;     // "CSV", "XLSX", "HTML", "XLS"
    std::string sayfa;   // the sheet read; empty for CSV
    std::string kodlama; // "UTF-8", "UTF-8 (BOM)", "Windows-1254"; empty when the format fixes it
    std::string ayirici; // the CSV field separator as text (",", ";", "\t"); empty for the others
    Satirlar satirlar;
    // An xlsx workbook counting its date serials from 1904-01-01 instead of
    // 1899-12-30 (Excel for Mac of old); the serials mean other days then.
    bool tarih1904 = false;

    // Where a cell is, for messages: "satır 12" for text files, "Sayfa1!C12" for sheets.
    std::string konum(std::size_t satir, std::size_t sutun) const;
};

// What reading a file gave: the table, or the reason (Turkish, naming the
// file, and the line or sheet and cell when there is one).
struct TabloOkumasi
{
    Tablo tablo;
    std::string hata;
    bool tamam() const { return hata.empty(); }
};

inline constexpr std::size_t EnBuyukDosya = 64u * 1024u * 1024u; // bytes
// Cells of one table at most: a year of 5-minute rows with many columns fits
// well; a file of nothing but separators, or a zip bomb, does not.
inline constexpr std::size_t EnCokHucre = 5'000'000;

// Reads a file of any supported kind, telling the kind by its content (a
// zip: xlsx; an OLE2 compound file: binary xls; "<" after blanks: an HTML
// table, whatever the name says; else CSV). `sayfa`: the sheet of a workbook
// to read (empty: the first). A file over EnBuyukDosya is refused unread.
TabloOkumasi TabloOku(const std::string &yol, const std::string &sayfa = {});

// The same from bytes in memory, `ad` standing for the file name in
// messages (the fuzz targets and tests use these).
TabloOkumasi CsvOku(const std::string &ad, std::string baytlar);
TabloOkumasi XlsxOku(const std::string &ad, const std::string &baytlar,
                     const std::string &sayfa = {});
TabloOkumasi HtmlOku(const std::string &ad, const std::string &baytlar);
TabloOkumasi XlsOku(const std::string &ad, const std::string &baytlar,
                    const std::string &sayfa = {});

// The sheet names of a workbook, in order (empty for CSV and HTML).
std::vector<std::string> SayfaAdlari(const std::string &yol);

} // namespace dengevar::tablo
