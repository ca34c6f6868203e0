/*
 * Runs the command line for the tests in two ways with one result type. calistir builds a shell
 * command with its streams redirected to temporary files and reads them back once it ends;
 * icindeCalistir calls cli::Calistir directly on string streams.
 */
#include "program_calistir.h"

#include "gecici_klasor.h"

#include "hesap_cli.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace dengevar::test {

namespace {

// Closes the quote, adds an escaped one and opens it again, so an apostrophe in an argument
// reaches the program unchanged.
std::string tirnakla(const std::string &s)
{
    std::string t = "'";
    for (char c : s)
        t += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return t + "'";
}

std::string oku(const std::string &yol)
{
    std::ifstream f(yol, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

Sonuc calistir(const std::vector<std::string> &argumanlar, const std::string &girdi)
{
    const std::string girdiYolu = GeciciDosya("calistir_girdi", girdi);
    const std::string ciktiYolu = GeciciYol("calistir_cikti");
    const std::string hataYolu = GeciciYol("calistir_hata");
    std::string komut = tirnakla(DENGEVAR_HESAP);
    for (const std::string &a : argumanlar)
        komut += " " + tirnakla(a);
    komut += " <" + tirnakla(girdiYolu) + " >" + tirnakla(ciktiYolu) + " 2>" + tirnakla(hataYolu);
    const int durum = std::system(komut.c_str());
    Sonuc s;
    // -1 when the command did not end by exiting, so it matches no expected status.
    s.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    s.cikti = oku(ciktiYolu);
    s.hata = oku(hataYolu);
    return s;
}

Sonuc icindeCalistir(const std::vector<std::string> &argumanlar, const std::string &girdi)
{
    std::istringstream giris(girdi);
    std::ostringstream cikti, hata;
    Sonuc s;
    s.kod = cli::Calistir(argumanlar, giris, cikti, hata);
    s.cikti = cikti.str();
    s.hata = hata.str();
    return s;
}

} // namespace dengevar::test
