#pragma once

// A CSV read as a stream, for a reader that needs each row once and in
// order, not the table: a year of quarter hours then passes through a small
// buffer instead of being kept, text and cells, in memory.
#include "hucre_tablosu.h"

#include <cstddef>
#include <functional>
#include <string>

namespace dengevar::tablo {

// Gives up to `n` bytes of the file into `hedef`; 0 at its end.
using ParcaOkuyucu = std::function<std::size_t(char *hedef, std::size_t n)>;
// A row as a view that lives only during the call, with its index in the table.
using SatirAlici = std::function<void(const Satir &, std::size_t)>;

// The rows the first table of a stream holds: enough for the header search.
inline constexpr std::size_t BasSatir = 64;

// Reads a CSV piece by piece (`parca` bytes at a time). Its first BasSatir
// rows come first as a table (`basta`: the header, the columns, for the
// messages), then every row, those included, in order (`satirda`): the rows
// and tables CsvOku would make of the same bytes. False, possibly after
// some rows, when the file is not one a stream reads as CsvOku does: not
// UTF-8, a NUL byte, doubled quotes, a broken quote, too many cells, no
// rows, another kind of file. The caller then reads it whole, which says
// what is wrong. What the callbacks throw passes through.
bool CsvAkit(const std::string &ad, const ParcaOkuyucu &oku,
             const std::function<void(Tablo &&)> &basta, const SatirAlici &satirda,
             std::size_t parca = 64 * 1024);

// The same from a file; false also for a file that cannot be read, is over
// EnBuyukDosya, or changes while it is read.
bool CsvDosyasiniAkit(const std::string &yol, const std::function<void(Tablo &&)> &basta,
                      const SatirAlici &satirda);

} // namespace dengevar::tablo
