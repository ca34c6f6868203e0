// HTML tables, as web portals save them (often under an ".xls" name):
// libxml2's forgiving HTML parser builds the tree, the first table with
// rows gives the cells.
#include "hucre_tablosu.h"
#include "ic.h"

#include <exception>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <optional>
#include <string_view>

namespace dengevar::tablo {

namespace {

struct BelgeKapat
{
    void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
};

bool etiket(const xmlNode *n, const char *beklenen)
{
    return n->type == XML_ELEMENT_NODE && n->name &&
           xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar *>(beklenen)) == 0;
}

std::string kucuk(std::string_view s)
{
    std::string k(s);
    for (char &c : k)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

// The charset a <meta> declares among the first bytes, lower case; empty
// when none is declared.
std::string bildirilenKodlama(std::string_view baytlar)
{
    const std::string bas = kucuk(baytlar.substr(0, 4096));
    std::size_t yer = 0;
    while ((yer = bas.find("<meta", yer)) != std::string::npos) {
        const std::size_t son = bas.find('>', yer);
        const std::string meta = bas.substr(yer, son == std::string::npos ? son : son - yer);
        yer += 5;
        const std::size_t c = meta.find("charset");
        if (c == std::string::npos)
            continue;
        std::size_t i = meta.find_first_not_of(" \t\r\n", c + 7);
        if (i == std::string::npos || meta[i] != '=')
            continue;
        i = meta.find_first_not_of(" \t\r\n\"'", i + 1);
        if (i == std::string::npos)
            continue;
        const std::size_t j = meta.find_first_of(" \t\r\n\"';/>", i);
        return meta.substr(i, j == std::string::npos ? j : j - i);
    }
    return {};
}

// The text of a cell: text nodes in order, a <br> as a blank, scripts and
// styles left out.
void metinTopla(const xmlNode *n, std::string &metin, int derinlik)
{
    for (const xmlNode *c = n->children; c; c = c->next) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            if (c->content)
                metin += reinterpret_cast<const char *>(c->content);
        } else if (etiket(c, "br")) {
            metin += ' ';
        } else if (c->type == XML_ELEMENT_NODE && !etiket(c, "script") && !etiket(c, "style") &&
                   derinlik < 512) {
            metinTopla(c, metin, derinlik + 1);
        }
    }
}

// The rows of one table, those of tables nested inside it not included.
void satirlariTopla(const xmlNode *n, std::vector<const xmlNode *> &satirlar, int derinlik)
{
    for (const xmlNode *c = n->children; c; c = c->next) {
        if (etiket(c, "tr"))
            satirlar.push_back(c);
        else if (c->type == XML_ELEMENT_NODE && !etiket(c, "table") && derinlik < 512)
            satirlariTopla(c, satirlar, derinlik + 1);
    }
}

std::size_t hucreSayisi(const xmlNode *tr)
{
    std::size_t n = 0;
    for (const xmlNode *c = tr->children; c; c = c->next)
        n += etiket(c, "td") || etiket(c, "th");
    return n;
}

// Tables in document order. A page that lays itself out with a table holds
// its data in a table of more than one column, so the first such is taken;
// else the first with any row.
const xmlNode *tabloBul(const xmlNode *kok, std::vector<const xmlNode *> &satirlar)
{
    const xmlNode *tekSutunlu = nullptr;
    std::vector<const xmlNode *> tekSutunSatirlari;
    std::vector<std::pair<const xmlNode *, int>> yigin = {{kok, 0}};
    while (!yigin.empty()) {
        const auto [n, derinlik] = yigin.back();
        yigin.pop_back();
        if (etiket(n, "table")) {
            std::vector<const xmlNode *> s;
            satirlariTopla(n, s, 0);
            const bool cokSutunlu = std::any_of(
                s.begin(), s.end(), [](const xmlNode *tr) { return hucreSayisi(tr) > 1; });
            if (cokSutunlu) {
                satirlar = std::move(s);
                return n;
            }
            if (!tekSutunlu && std::any_of(s.begin(), s.end(),
                                           [](const xmlNode *tr) { return hucreSayisi(tr) > 0; })) {
                tekSutunlu = n;
                tekSutunSatirlari = std::move(s);
            }
        }
        if (derinlik >= 512)
            continue;
        std::vector<const xmlNode *> cocuklar;
        for (const xmlNode *c = n->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE || c->type == XML_DOCUMENT_NODE ||
                c->type == XML_HTML_DOCUMENT_NODE)
                cocuklar.push_back(c);
        for (auto c = cocuklar.rbegin(); c != cocuklar.rend(); ++c)
            yigin.emplace_back(*c, derinlik + 1);
    }
    satirlar = std::move(tekSutunSatirlari);
    return tekSutunlu;
}

// The leading digits of a cell's colspan or rowspan, as browsers read them
// (" 3x" is 3); none when the attribute is missing or starts with no digit.
std::optional<std::size_t> aralikOzniteligi(const xmlNode *hucre, const char *ad)
{
    xmlChar *deger = xmlGetProp(hucre, reinterpret_cast<const xmlChar *>(ad));
    if (!deger)
        return std::nullopt;
    const std::string s = reinterpret_cast<const char *>(deger);
    xmlFree(deger);
    std::size_t i = s.find_first_not_of(" \t");
    if (i == std::string::npos || !std::isdigit(static_cast<unsigned char>(s[i])))
        return std::nullopt;
    std::size_t okunan = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && okunan <= 100000; ++i)
        okunan = okunan * 10 + static_cast<std::size_t>(s[i] - '0');
    return okunan;
}

// Browsers take 1 for nonsense and at most 1000 columns.
std::size_t sutunAraligi(const xmlNode *hucre)
{
    return std::clamp<std::size_t>(aralikOzniteligi(hucre, "colspan").value_or(1), 1, 1000);
}

// How many rows a cell covers, its own included: at most 65534 as browsers
// take it, and 0 covers the rest of the table.
std::size_t satirAraligi(const xmlNode *hucre, std::size_t kalanSatir)
{
    const std::optional<std::size_t> n = aralikOzniteligi(hucre, "rowspan");
    if (n == std::size_t{0})
        return std::max<std::size_t>(kalanSatir, 1);
    return std::clamp<std::size_t>(n.value_or(1), 1, 65534);
}

// A cell reaching into the rows below: its text stands in its column there,
// so that a date written once for a day's rows is read on each of them and
// the cells after it stay in their columns.
struct AsagiUzanan
{
    std::size_t kalan = 0; // rows below still covered
    std::string metin;
};

TabloOkumasi htmlOkuIc(const std::string &ad, const std::string &baytlar)
{
    TabloOkumasi sonuc;
    Tablo &t = sonuc.tablo;
    t.dosya = ad;
    t.tur = "HTML";

    std::string_view ham = baytlar;
    std::string cevrilmis;
    const char *kodlama = "UTF-8";
    int secenekler = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                     HTML_PARSE_RECOVER | HTML_PARSE_NOBLANKS | HTML_PARSE_IGNORE_ENC;
    const std::string bildirilen = bildirilenKodlama(ham);
    std::size_t hataYeri = 0;
    if (ham.starts_with("\xEF\xBB\xBF")) {
        ham.remove_prefix(3);
        t.kodlama = "UTF-8 (BOM)";
    } else if (bildirilen == "windows-1254" || bildirilen == "cp1254" ||
               bildirilen == "iso-8859-9" || bildirilen == "latin5") {
        // As browsers do, ISO-8859-9 is read as its superset Windows-1254.
        auto donusum = ic::windows1254den(ham, &hataYeri);
        if (!donusum) {
            sonuc.hata = ic::hata(ad, "satır " + std::to_string(ic::satirNumarasi(ham, hataYeri)) +
                                          ": okunamayan kodlama (Windows-1254 bildirilmiş ama "
                                          "bu kodlamada olmayan bayt var)");
            return sonuc;
        }
        cevrilmis = std::move(*donusum);
        ham = cevrilmis;
        t.kodlama = "Windows-1254";
    } else if (bildirilen.empty() || bildirilen == "utf-8" || bildirilen == "utf8") {
        t.kodlama = "UTF-8";
    } else {
        // Any other declared charset is libxml2's to convert.
        kodlama = nullptr;
        secenekler &= ~HTML_PARSE_IGNORE_ENC;
        t.kodlama = bildirilen;
    }
    if (kodlama && !ic::gecerliUtf8(ham, &hataYeri)) {
        sonuc.hata = ic::hata(ad, "satır " + std::to_string(ic::satirNumarasi(ham, hataYeri)) +
                                      ": okunamayan kodlama (geçersiz UTF-8 baytları var)");
        return sonuc;
    }
    if (ham.size() > static_cast<std::size_t>(INT_MAX)) {
        sonuc.hata = ic::hata(ad, "dosya çok büyük");
        return sonuc;
    }
    const std::unique_ptr<xmlDoc, BelgeKapat> belge(
        htmlReadMemory(ham.data(), static_cast<int>(ham.size()), nullptr, kodlama, secenekler));
    std::vector<const xmlNode *> trler;
    const xmlNode *tablo =
        belge ? tabloBul(reinterpret_cast<const xmlNode *>(belge.get()), trler) : nullptr;
    if (!tablo) {
        // Some portals' ".xls" is Excel 2003's XML, which has no HTML table.
        if (ham.find("urn:schemas-microsoft-com:office:spreadsheet") != std::string_view::npos)
            sonuc.hata = ic::hata(ad, "Excel 2003 XML tablosu okunmuyor; dosyayı Excel'de .xlsx "
                                      "olarak kaydedip onu açın");
        else
            sonuc.hata = ic::hata(ad, "HTML dosyasında satırı olan bir tablo yok");
        return sonuc;
    }
    std::size_t hucreler = 0;
    std::string metin;
    std::vector<AsagiUzanan> asagi; // by column
    const auto sigar = [&](std::size_t eklenen) {
        hucreler += eklenen;
        return hucreler <= EnCokHucre;
    };
    const auto cokBuyuk = [&] {
        t.satirlar.clear();
        sonuc.hata =
            ic::hata(ad, "tablo çok büyük (en çok " + std::to_string(EnCokHucre) + " hücre)");
        return sonuc;
    };
    for (std::size_t i = 0; i < trler.size(); ++i) {
        ic::SatirYazisi s;
        s.kaynak = i + 1;
        // The column s.hucreler reached takes the text of a cell above that
        // covers it, or an empty cell when `bosOlabilir` (a gap before such a
        // cell at the row's end); false when nothing above covers it.
        const auto yukaridan = [&](bool bosOlabilir) {
            const std::size_t sutun = s.hucreler.size();
            const bool kapali = sutun < asagi.size() && asagi[sutun].kalan > 0;
            if (!kapali && !bosOlabilir)
                return false;
            if (kapali) {
                --asagi[sutun].kalan;
                s.hucreler.push_back({asagi[sutun].metin, false});
            } else {
                s.hucreler.push_back({});
            }
            return true;
        };
        for (const xmlNode *c = trler[i]->children; c; c = c->next) {
            if (!etiket(c, "td") && !etiket(c, "th"))
                continue;
            while (yukaridan(false))
                if (!sigar(1))
                    return cokBuyuk();
            metin.clear();
            metinTopla(c, metin, 0);
            const std::size_t aralik = sutunAraligi(c);
            if (!sigar(aralik))
                return cokBuyuk();
            const std::size_t sutun = s.hucreler.size();
            s.hucreler.push_back({ic::bosluklariDaralt(metin), false});
            s.hucreler.resize(s.hucreler.size() + aralik - 1);
            if (const std::size_t satirlar = satirAraligi(c, trler.size() - i); satirlar > 1) {
                if (asagi.size() < sutun + aralik)
                    asagi.resize(sutun + aralik);
                for (std::size_t k = 0; k < aralik; ++k)
                    asagi[sutun + k] = {satirlar - 1, k == 0 ? s.hucreler[sutun].metin : ""};
            }
        }
        // Cells above reaching past this row's last own cell.
        std::size_t son = asagi.size();
        while (son > s.hucreler.size() && asagi[son - 1].kalan == 0)
            --son;
        while (s.hucreler.size() < son)
            if (!yukaridan(true) || !sigar(1))
                return cokBuyuk();
        if (!ic::bosSatir(s))
            ic::ekle(t.satirlar, s);
    }
    if (t.satirlar.empty())
        sonuc.hata = ic::hata(ad, "HTML dosyasında satırı olan bir tablo yok");
    return sonuc;
}

} // namespace

TabloOkumasi HtmlOku(const std::string &ad, const std::string &baytlar)
{
    return ic::bellekKorumali(ad, "HTML", [&] { return htmlOkuIc(ad, baytlar); });
}

} // namespace dengevar::tablo
