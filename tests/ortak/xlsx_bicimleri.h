#pragma once

// The number format of each cell of a workbook's first sheet ("B7" →
// "dd.mm.yyyy"), read from the package as Excel reads it: the cell's style
// index into cellXfs, its numFmtId, then the code from numFmts (or the
// built-in one). The table readers give values only; a test of how a cell
// shows needs this.

#include <zip.h>

#include <map>
#include <regex>
#include <string>

inline std::string xlsxParcasi(zip_t *z, const char *ad)
{
    zip_file_t *f = zip_fopen(z, ad, 0);
    if (!f)
        return {};
    std::string icerik;
    char tampon[8192];
    for (zip_int64_t n; (n = zip_fread(f, tampon, sizeof tampon)) > 0;)
        icerik.append(tampon, std::size_t(n));
    zip_fclose(f);
    return icerik;
}

// Empty when the file is no workbook.
inline std::map<std::string, std::string> xlsxHucreBicimleri(const std::string &yol)
{
    std::map<std::string, std::string> bicimler;
    int hata = 0;
    zip_t *z = zip_open(yol.c_str(), ZIP_RDONLY, &hata);
    if (!z)
        return bicimler;
    const std::string stiller = xlsxParcasi(z, "xl/styles.xml");
    const std::string sayfa = xlsxParcasi(z, "xl/worksheets/sheet1.xml");
    zip_close(z);

    std::map<int, std::string> kodlar = {{0, "General"}, {2, "0.00"}, {4, "#,##0.00"},
                                         {14, "mm-dd-yy"}};
    const auto xmlMetni = [](std::string s) {
        for (const auto &[varlik, harf] : {std::pair<std::string, std::string>{"&quot;", "\""},
                                           {"&amp;", "&"},
                                           {"&lt;", "<"},
                                           {"&gt;", ">"}})
            for (std::size_t i; (i = s.find(varlik)) != std::string::npos;)
                s.replace(i, varlik.size(), harf);
        return s;
    };
    static const std::regex numFmt(R"re(<numFmt numFmtId="(\d+)" formatCode="([^"]*)")re");
    for (auto it = std::sregex_iterator(stiller.begin(), stiller.end(), numFmt);
         it != std::sregex_iterator(); ++it)
        kodlar[std::stoi((*it)[1])] = xmlMetni((*it)[2]);
    std::map<int, std::string> xf; // style index → format code
    const std::size_t xfBasi = stiller.find("<cellXfs");
    const std::size_t xfSonu = stiller.find("</cellXfs>");
    if (xfBasi != std::string::npos && xfSonu != std::string::npos) {
        const std::string xfler = stiller.substr(xfBasi, xfSonu - xfBasi);
        static const std::regex xfOgesi(R"re(<xf numFmtId="(\d+)")re");
        int i = 0;
        for (auto it = std::sregex_iterator(xfler.begin(), xfler.end(), xfOgesi);
             it != std::sregex_iterator(); ++it, ++i)
            xf[i] = kodlar[std::stoi((*it)[1])];
    }
    static const std::regex hucre(R"re(<c r="([A-Z]+\d+)"(?: s="(\d+)")?)re");
    for (auto it = std::sregex_iterator(sayfa.begin(), sayfa.end(), hucre);
         it != std::sregex_iterator(); ++it)
        bicimler[(*it)[1]] = (*it)[2].matched ? xf[std::stoi((*it)[2])] : std::string("General");
    return bicimler;
}
