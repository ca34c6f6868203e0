/*
 * Hands the arguments after the program name and the standard streams to Calistir; an escaping
 * std::exception becomes a message and status 1.
 */
#include "hesap_cli.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    try {
        const std::vector<std::string> argumanlar(argv + 1, argv + argc);
        return dengevar::cli::Calistir(argumanlar, std::cin, std::cout, std::cerr);
    } catch (const std::exception &e) {
        std::cerr << "dengevar-hesap: " << e.what() << '\n';
        return 1;
    }
}
