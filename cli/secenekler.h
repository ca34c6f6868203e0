#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dengevar::cli {

// What the options of one command line said: "--name value" and
// "--name=value" for options that take a value, and bare flags.
struct Secenekler
{
    std::map<std::string, std::string> degerler;
    std::set<std::string> bayraklar;
    // The option that ended the reading at once ("--help", or another named
    // by the caller, such as "--version"), when one came.
    std::optional<std::string> bitiren;
    std::optional<std::string> hata; // a usage error, in Turkish
};

// Reads the arguments in order. `degerli` tells whether a name takes a value;
// `bayrak` names the flags (a flag takes no "=value"); "--help", "-h",
// "--yardim" and the names in `bitiren` end the reading where they stand. An
// unknown option, a missing value (nothing or another "--" word after the
// name) or a repeated option or flag is a usage error.
Secenekler SecenekleriOku(const std::vector<std::string> &argumanlar,
                          const std::function<bool(const std::string &)> &degerli,
                          const std::set<std::string> &bayrak,
                          const std::set<std::string> &bitiren = {});

// True for the names that ask for help.
bool YardimIstegi(const std::string &ad);

} // namespace dengevar::cli
