#pragma once

#include <string>
#include <vector>

namespace dengevar::test {

struct Sonuc
{
    int kod = -1;
    std::string cikti;
    std::string hata;
};

// Runs dengevar-hesap with the arguments and the standard input given.
Sonuc calistir(const std::vector<std::string> &argumanlar, const std::string &girdi = "");

// The same command line run in this process, through the program's library.
Sonuc icindeCalistir(const std::vector<std::string> &argumanlar, const std::string &girdi = "");

} // namespace dengevar::test
