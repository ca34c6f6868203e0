#pragma once

#include <string>
#include <string_view>

namespace dengevar {

// Writes a value as the program's number text: general format, 15 significant
// digits correctly rounded from the extended value, decimal comma, no trailing
// zeros ("0,5", "10", "-1,25", "4,5E-6").
std::string formatNumber(long double value);

// Reads a number text back (blanks around it allowed, decimal comma, optional
// sign and exponent). Anything else throws ConversionError.
long double parseNumber(std::string_view text);

// A figure with a fixed number of decimals and a decimal comma ("10,0",
// "1234,50"); never "-0" when it rounds to zero.
std::string OndalikMetni(double deger, int ondalik);

} // namespace dengevar
