// Office Open XML workbooks: the zip opened by libzip, its parts streamed
// through libxml2's reader. Only what a table needs is read: the sheet
// names, their parts, the shared strings and the cells of one sheet.
#include "hucre_tablosu.h"
#include "ic.h"

#include <libxml/xmlreader.h>
#include <zip.h>

#include <charconv>
#include <exception>
#include <map>
#include <memory>
#include <string_view>

namespace dengevar::tablo {

namespace {

// A part larger than this when unpacked is refused: no real profile comes
// near it, and a zip bomb cannot get past it.
constexpr std::uint64_t EnBuyukParca = 256u * 1024u * 1024u;
constexpr std::size_t EnCokSutun = 16384; // XFD, Excel's last column
constexpr std::size_t EnCokSatir = 1048576;

// Ends the reading from any depth below XlsxOku. It does not derive from std::exception, so the
// two handlers there stay apart: this one has a reason to show, the other stands for a failed
// allocation.
struct Hata
{
    std::string sebep; // without the file name
};

struct ZipKapat
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct ZipDosyaKapat
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};
struct XmlKapat
{
    void operator()(xmlTextReader *r) const { xmlFreeTextReader(r); }
};

// Owns the open archive and unpacks one entry at a time into a string. The constructor does not
// report bytes that are no zip, so a caller must test acik() before var() or oku(), which pass the
// handle on as it is.
class Paket
{
public:
    explicit Paket(const std::string &baytlar)
    {
        zip_error_t hata;
        zip_error_init(&hata);
        // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so
        // `baytlar` must outlive this object.
        zip_source_t *kaynak = zip_source_buffer_create(baytlar.data(), baytlar.size(), 0, &hata);
        if (kaynak) {
            zip_.reset(zip_open_from_source(kaynak, ZIP_RDONLY | ZIP_CHECKCONS, &hata));
            // A successful open takes over the source and frees it with the archive. After a
            // failed one it is still ours to free.
            if (!zip_)
                zip_source_free(kaynak);
        }
        zip_error_fini(&hata);
    }

    bool acik() const { return zip_ != nullptr; }
    bool var(const std::string &ad) const
    {
        return zip_name_locate(zip_.get(), ad.c_str(), 0) >= 0;
    }

    std::string oku(const std::string &ad) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip_.get(), ad.c_str(), 0, &st) != 0)
            throw Hata{ad + " bölümü yok; bir XLSX çalışma kitabı değil"};
        // The declared size is checked before the buffer is allocated; the bytes that arrive must
        // then match it exactly.
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > EnBuyukParca)
            throw Hata{ad + " açıldığında 256 MiB'tan büyük; bu kadar büyük bir sayfa okunmaz"};
        std::unique_ptr<zip_file_t, ZipDosyaKapat> f(zip_fopen(zip_.get(), ad.c_str(), 0));
        if (!f)
            throw Hata{ad + " açılamadı (bozuk ya da şifreli zip)"};
        std::string icerik(static_cast<std::size_t>(st.size), '\0');
        std::size_t alinan = 0;
        while (alinan < icerik.size()) {
            const zip_int64_t n =
                zip_fread(f.get(), icerik.data() + alinan, icerik.size() - alinan);
            if (n <= 0)
                break;
            alinan += static_cast<std::size_t>(n);
        }
        // One byte past the declared size must read as 0, the end. A 1 would mean that the entry
        // unpacks to more than it declares, -1 that reading failed there.
        char fazla;
        if (alinan != icerik.size() || zip_fread(f.get(), &fazla, 1) != 0)
            throw Hata{ad + " açılamadı (bozuk zip)"};
        return icerik;
    }

private:
    std::unique_ptr<zip_t, ZipKapat> zip_;
};

// libxml2's streaming reader over one part. A DTD is refused outright: no
// workbook has one, and it is the door to entity expansion.
class Xml
{
public:
    // The reader reads from `baytlar`, which it keeps.
    Xml(const std::string &parca, std::string baytlar)
        : parca_(parca), baytlar_(std::move(baytlar)),
          r_(xmlReaderForMemory(baytlar_.data(), static_cast<int>(baytlar_.size()), nullptr,
                                nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING))
    {
        if (!r_)
            throw Hata{parca_ + " okunamadı"};
    }

    // The next node; false at the end.
    bool ilerle()
    {
        // 1 is a node, 0 the end, a negative value malformed XML. The parser's own messages are
        // switched off in the constructor, so this exception is the only trace of the error.
        const int sonuc = xmlTextReaderRead(r_.get());
        if (sonuc < 0)
            throw Hata{parca_ + " bozuk XML (satır " +
                       std::to_string(xmlTextReaderGetParserLineNumber(r_.get())) + ")"};
        if (sonuc == 0)
            return false;
        if (tur() == XML_READER_TYPE_DOCUMENT_TYPE)
            throw Hata{parca_ + " DTD içeriyor; kabul edilmez"};
        return true;
    }

    int tur() const { return xmlTextReaderNodeType(r_.get()); }
    bool basla(std::string_view ad) const
    {
        return tur() == XML_READER_TYPE_ELEMENT && yerelAd() == ad;
    }
    bool bit(std::string_view ad) const
    {
        return tur() == XML_READER_TYPE_END_ELEMENT && yerelAd() == ad;
    }
    // True for <c/> but not for <c></c>. The reader gives no end node for the first form, so
    // callers that keep state between start and end must close it themselves or not open it at
    // all.
    bool bos() const { return xmlTextReaderIsEmptyElement(r_.get()) == 1; }
    bool metinMi() const
    {
        // Blanks count as text, because a <t> holding a single space is a value; the callers' own
        // state keeps out the indentation between elements.
        const int t = tur();
        return t == XML_READER_TYPE_TEXT || t == XML_READER_TYPE_CDATA ||
               t == XML_READER_TYPE_SIGNIFICANT_WHITESPACE || t == XML_READER_TYPE_WHITESPACE;
    }
    // Like deger(), a view into the reader's memory: use or copy it before the reader moves.
    std::string_view yerelAd() const { return metin(xmlTextReaderConstLocalName(r_.get())); }
    std::string_view deger() const { return metin(xmlTextReaderConstValue(r_.get())); }

    // The element's attributes by local name; `nsli` those with a namespace
    // (the relationship id is "r:id" under whatever prefix).
    std::map<std::string, std::string, std::less<>> ozellikler(bool nsli = false)
    {
        // With `nsli` true the key gets the prefix "ns:", so r:id is found as "ns:id" whatever
        // prefix the file bound to the namespace. A name met twice keeps its last value.
        std::map<std::string, std::string, std::less<>> o;
        if (xmlTextReaderMoveToFirstAttribute(r_.get()) == 1) {
            do {
                const bool ns = xmlTextReaderConstNamespaceUri(r_.get()) != nullptr;
                if (ns == nsli || !nsli)
                    o[std::string(nsli && ns ? "ns:" : "") + std::string(yerelAd())] =
                        std::string(deger());
            } while (xmlTextReaderMoveToNextAttribute(r_.get()) == 1);
            // Back from the attributes to the element; otherwise tur(), yerelAd() and bos() would
            // go on describing the last attribute.
            xmlTextReaderMoveToElement(r_.get());
        }
        return o;
    }

    // One attribute without a namespace; empty when missing.
    std::string ozellik(const char *ad) const
    {
        xmlChar *d = xmlTextReaderGetAttribute(r_.get(), reinterpret_cast<const xmlChar *>(ad));
        std::string s = d ? reinterpret_cast<const char *>(d) : "";
        xmlFree(d);
        return s;
    }

private:
    static std::string_view metin(const xmlChar *m)
    {
        // A string_view built from a null pointer is undefined, and libxml2 returns null for a
        // node without a value.
        return m ? std::string_view(reinterpret_cast<const char *>(m)) : std::string_view();
    }

    std::string parca_;
    // Must stay declared before r_: members are built in this order and destroyed in reverse, so
    // the reader is created on bytes already in place and freed before them.
    std::string baytlar_;
    std::unique_ptr<xmlTextReader, XmlKapat> r_;
};

struct SayfaBilgisi
{
    std::string ad;
    std::string parca; // the zip entry of its cells
};

struct Kitap
{
    std::vector<SayfaBilgisi> sayfalar;
    std::string paylasilanParca; // the shared strings; empty when the workbook has none
    bool tarih1904 = false;
};

struct Iliski
{
    std::string tur; // the relationship type's URI
    std::string hedef;
};

// "xl/" + "worksheets/sheet1.xml", "/xl/…" as it stands, ".." resolved.
std::string parcaYolu(const std::string &klasor, const std::string &hedef)
{
    std::string yol = hedef.starts_with('/') ? hedef.substr(1) : klasor + hedef;
    // Rebuilds the path segment by segment, since zip entries are looked up by exact name. "xl/"
    // with "../a/./b.xml" gives xl, .., a, . and b.xml and ends as "a/b.xml"; a ".." with nothing
    // left to remove is ignored.
    std::vector<std::string> parcalar;
    std::size_t bas = 0;
    while (bas <= yol.size()) {
        std::size_t son = yol.find('/', bas);
        if (son == std::string::npos)
            son = yol.size();
        const std::string p = yol.substr(bas, son - bas);
        if (p == "..") {
            if (!parcalar.empty())
                parcalar.pop_back();
        } else if (!p.empty() && p != ".") {
            parcalar.push_back(p);
        }
        bas = son + 1;
    }
    std::string sonuc;
    for (const std::string &p : parcalar)
        sonuc += (sonuc.empty() ? "" : "/") + p;
    return sonuc;
}

std::map<std::string, Iliski> iliskiler(const Paket &paket, const std::string &parca,
                                        const std::string &klasor)
{
    std::map<std::string, Iliski> sonuc;
    Xml x(parca, paket.oku(parca));
    while (x.ilerle()) {
        if (!x.basla("Relationship"))
            continue;
        auto o = x.ozellikler();
        // An external target is an address outside the package, not an entry of the zip.
        if (o["TargetMode"] != "External")
            sonuc[o["Id"]] = Iliski{o["Type"], parcaYolu(klasor, o["Target"])};
    }
    return sonuc;
}

// Goes from the package relationships to the workbook part and on to that part's own
// relationships. A <sheet> gives only a name and a relationship id; the id leads to the part with
// the cells.
Kitap kitapOku(const Paket &paket)
{
    // The package's own relationships name the workbook part.
    std::string kitapParcasi = "xl/workbook.xml";
    if (paket.var("_rels/.rels")) {
        Xml x("_rels/.rels", paket.oku("_rels/.rels"));
        while (x.ilerle()) {
            if (!x.basla("Relationship"))
                continue;
            auto o = x.ozellikler();
            // Only the end of the type is compared, because the URI before it differs between the
            // transitional and strict forms of the format.
            if (o["Type"].ends_with("/officeDocument"))
                kitapParcasi = parcaYolu("", o["Target"]);
        }
    }
    Kitap kitap;
    std::vector<std::string> kimlikler; // each sheet's relationship id
    Xml x(kitapParcasi, paket.oku(kitapParcasi));
    while (x.ilerle()) {
        if (x.basla("workbookPr")) {
            const std::string d = x.ozellik("date1904");
            kitap.tarih1904 = d == "1" || d == "true";
        } else if (x.basla("sheet")) {
            kitap.sayfalar.push_back({x.ozellik("name"), {}});
            // Pushed together with the sheet, so that index i means the same sheet in both vectors
            // below.
            kimlikler.push_back(x.ozellikler(true)["ns:id"]);
        }
    }
    if (kitap.sayfalar.empty())
        throw Hata{"çalışma kitabında sayfa yok"};

    const std::size_t bolu = kitapParcasi.rfind('/');
    // "xl/workbook.xml" gives the folder "xl/" and the relationships part
    // "xl/_rels/workbook.xml.rels"; a workbook at the root has an empty folder and
    // "_rels/workbook.xml.rels".
    const std::string klasor = bolu == std::string::npos ? "" : kitapParcasi.substr(0, bolu + 1);
    const std::string iliskiParcasi =
        klasor + "_rels/" + kitapParcasi.substr(klasor.size()) + ".rels";
    const auto hedefler = iliskiler(paket, iliskiParcasi, klasor);
    for (const auto &[id, iliski] : hedefler)
        if (iliski.tur.ends_with("/sharedStrings"))
            kitap.paylasilanParca = iliski.hedef;
    for (std::size_t i = 0; i < kitap.sayfalar.size(); ++i) {
        const auto hedef = hedefler.find(kimlikler[i]);
        if (hedef == hedefler.end())
            throw Hata{"'" + kitap.sayfalar[i].ad + "' sayfasının bölümü " + iliskiParcasi +
                       " içinde yok"};
        kitap.sayfalar[i].parca = hedef->second.hedef;
    }

    return kitap;
}

// Cells refer to these texts by position, so the order is kept and an empty <si/> still takes its
// place; without it each later index would be off by one. Rich text splits one entry over several
// <t> runs, which are joined in `m`.
std::vector<std::string> paylasilanMetinler(const Paket &paket, const std::string &parca)
{
    std::vector<std::string> metinler;
    if (parca.empty())
        return metinler;
    Xml x(parca, paket.oku(parca));
    bool siIcinde = false, tIcinde = false;
    int okunus = 0; // inside <rPh>, the reading aid of East Asian text, not the text
    std::string m;
    while (x.ilerle()) {
        if (x.basla("si")) {
            if (x.bos()) {
                metinler.emplace_back();
                continue;
            }
            siIcinde = true;
            m.clear();
        } else if (x.bit("si")) {
            siIcinde = false;
            metinler.push_back(std::move(m));
            m.clear();
        } else if (x.basla("rPh") && !x.bos()) {
            ++okunus;
        } else if (x.bit("rPh")) {
            --okunus;
        } else if (x.basla("t") && !x.bos()) {
            tIcinde = true;
        } else if (x.bit("t")) {
            tIcinde = false;
        } else if (siIcinde && tIcinde && okunus == 0 && x.metinMi()) {
            m += x.deger();
        }
    }
    return metinler;
}

// "BC12" → column 54 (0-based) and row 12; false for anything else.
bool hucreBasvurusu(std::string_view r, std::size_t &sutun, std::size_t &satir)
{
    std::size_t i = 0, s = 0;
    // Letters are digits of base 26 counting from 1: B is 2 and C is 3, so "BC" is 2 * 26 + 3 =
    // 55, the 0-based column 54. A fourth letter is left for from_chars, which refuses it.
    while (i < r.size() && r[i] >= 'A' && r[i] <= 'Z' && i < 3)
        s = s * 26 + static_cast<std::size_t>(r[i++] - 'A' + 1);
    if (i == 0 || s > EnCokSutun)
        return false;
    std::size_t n = 0;
    // The order of the tests matters: when nothing follows the letters, from_chars has already
    // reported an error and r[i], past the end, is not read. `sutun` and `satir` change only on
    // success.
    const auto [son, hata] = std::from_chars(r.data() + i, r.data() + r.size(), n);
    if (hata != std::errc() || son != r.data() + r.size() || n == 0 || n > EnCokSatir ||
        r[i] == '+' || r[i] == '0')
        return false;
    sutun = s - 1;
    satir = n;
    return true;
}

bool sayiOku(std::string_view m, std::size_t &n)
{
    const auto [son, hata] = std::from_chars(m.data(), m.data() + m.size(), n);
    return hata == std::errc() && son == m.data() + m.size() && !m.empty();
}

// Turns the node stream of one sheet into rows of the table. The reader only reports where
// elements start and end, so the flags remember whether a row, a cell, an inline string or a text
// is open. Both constructor arguments are kept by reference and must outlive the object.
class SayfaOkuyucu
{
public:
    SayfaOkuyucu(Tablo &t, const std::vector<std::string> &paylasilan)
        : t_(t), paylasilan_(paylasilan)
    {
    }

    void oku(Xml &x)
    {
        while (x.ilerle()) {
            if (x.basla("row")) {
                satirBasla(x.ozellik("r"));
                if (x.bos())
                    satirBitir();
            } else if (x.bit("row")) {
                satirBitir();
            } else if (x.basla("c")) {
                if (!satirda_)
                    throw Hata{t_.sayfa + ": satırın dışında hücre"};
                hucreBasla(x.ozellik("r"), x.ozellik("t"));
                if (x.bos())
                    hucreBitir();
            } else if (x.bit("c")) {
                hucreBitir();
            } else if (x.basla("v") && !x.bos()) {
                yer_ = Yer::V;
            } else if (x.basla("is") && !x.bos()) {
                isIcinde_ = true;
            } else if (x.bit("is")) {
                isIcinde_ = false;
            } else if (x.basla("rPh") && !x.bos()) {
                ++okunus_;
            } else if (x.bit("rPh")) {
                --okunus_;
            } else if (x.basla("t") && !x.bos() && isIcinde_) {
                yer_ = Yer::T;
            } else if (x.bit("v") || x.bit("t")) {
                yer_ = Yer::Yok;
            } else if (x.metinMi() && hucrede_) {
                // Text is appended, not assigned, as the reader may deliver one value in several
                // nodes, for instance around a CDATA section.
                if (yer_ == Yer::V)
                    v_ += x.deger();
                else if (yer_ == Yer::T && okunus_ == 0)
                    is_ += x.deger();
            } else if (x.bit("sheetData")) {
                break; // the rest of the part is formatting
            }
        }
    }

private:
    enum class Yer { Yok, V, T };

    std::string hucreAdi() const
    {
        return t_.sayfa + "!" +
               (hucreRef_.empty() ? "satır " + std::to_string(satirNo_) : hucreRef_);
    }

    void satirBasla(const std::string &r)
    {
        // Without an `r` the row follows the last one. Numbers must rise strictly but may leave
        // gaps: after 3, 7 is fine, while 3 or 2 is refused.
        std::size_t n = satirNo_ + 1;
        if (!r.empty() && (!sayiOku(r, n) || n == 0 || n > EnCokSatir))
            throw Hata{t_.sayfa + ": geçersiz satır numarası '" + r + "'"};
        if (n <= satirNo_)
            throw Hata{t_.sayfa + ": satır " + std::to_string(n) + " sırasız"};
        satirNo_ = n;
        satirda_ = true;
        satir_ = ic::SatirYazisi{};
        satir_.kaynak = n;
    }

    void satirBitir()
    {
        if (!satirda_)
            return;
        satirda_ = false;
        // A blank row is not stored, and the cells it had counted are taken back, so the limit in
        // hucreBitir measures what the table really holds.
        if (!ic::bosSatir(satir_))
            ic::ekle(t_.satirlar, satir_);
        else
            hucreSayisi_ -= satir_.hucreler.size();
    }

    void hucreBasla(const std::string &r, const std::string &tip)
    {
        std::size_t sutun = satir_.hucreler.size(), satir = satirNo_;
        if (!r.empty() && !hucreBasvurusu(r, sutun, satir))
            throw Hata{t_.sayfa + ": geçersiz hücre başvurusu '" + r + "'"};
        // Set before the checks below so that hucreAdi() can name this cell in their messages.
        hucreRef_ = r;
        if (satir != satirNo_)
            throw Hata{hucreAdi() + ": hücre " + std::to_string(satirNo_) + ". satırın içinde"};
        // Cells may skip columns but not go back: with A to D stored the size is 4, and a new C,
        // column 2, is refused.
        if (sutun < satir_.hucreler.size())
            throw Hata{hucreAdi() + ": hücre sırasız"};
        sutun_ = sutun;
        tip_ = tip;
        v_.clear();
        is_.clear();
        hucrede_ = true;
        yer_ = Yer::Yok;
    }

    void hucreBitir()
    {
        if (!hucrede_)
            return;
        hucrede_ = false;
        ic::HucreYazisi h;
        if (tip_.empty() || tip_ == "n") {
            h.sayi = !v_.empty();
            h.metin = std::move(v_);
        } else if (tip_ == "s") {
            // v_ holds an index into the shared strings, not the text. One that is no number or
            // lies past the end is an error, not an empty cell.
            std::size_t i = 0;
            if (!sayiOku(v_, i) || i >= paylasilan_.size())
                throw Hata{hucreAdi() + ": paylaşılan metin " + v_ + " yok"};
            h.metin = paylasilan_[i];
        } else if (tip_ == "inlineStr") {
            h.metin = std::move(is_);
        } else if (tip_ == "e") {
            // #DIV/0! and the like hold no value
        } else { // str, b, d: the text as stored
            h.metin = std::move(v_);
        }
        if (h.metin.empty())
            return; // an empty cell needs no place; a later one fills the gap
        // What the row will grow by, gap included: with only A stored, D has sutun_ 3 and adds 3 +
        // 1 - 1 = 3 cells. The count comes before the resize, so a table over the limit is refused
        // before the memory is taken.
        const std::size_t eklenecek = sutun_ + 1 - satir_.hucreler.size();
        hucreSayisi_ += eklenecek;
        if (hucreSayisi_ > EnCokHucre)
            throw Hata{t_.sayfa + ": tablo çok büyük (en çok " + std::to_string(EnCokHucre) +
                       " hücre)"};
        satir_.hucreler.resize(sutun_);
        satir_.hucreler.push_back(std::move(h));
    }

    Tablo &t_;
    const std::vector<std::string> &paylasilan_;
    ic::SatirYazisi satir_;
    std::size_t satirNo_ = 0;
    bool satirda_ = false;
    bool hucrede_ = false;
    bool isIcinde_ = false;
    int okunus_ = 0;
    Yer yer_ = Yer::Yok;
    std::size_t sutun_ = 0;
    std::string tip_, v_, is_, hucreRef_;
    std::size_t hucreSayisi_ = 0;
};

std::string sayfaListesi(const Kitap &k)
{
    std::string liste;
    for (const SayfaBilgisi &s : k.sayfalar)
        liste += (liste.empty() ? "" : ", ") + s.ad;
    return liste;
}

} // namespace

TabloOkumasi XlsxOku(const std::string &ad, const std::string &baytlar, const std::string &sayfa)
{
    TabloOkumasi sonuc;
    Tablo &t = sonuc.tablo;
    t.dosya = ad;
    t.tur = "XLSX";
    try {
        const Paket paket(baytlar);
        if (!paket.acik())
            throw Hata{"bozuk XLSX dosyası (zip açılamadı)"};
        const Kitap kitap = kitapOku(paket);
        // Points into `kitap`, which must stay alive and unchanged until the cells are read.
        // Without a requested name the first sheet is taken, and of equal names the first wins.
        const SayfaBilgisi *secilen = &kitap.sayfalar.front();
        if (!sayfa.empty()) {
            secilen = nullptr;
            for (const SayfaBilgisi &s : kitap.sayfalar)
                if (!secilen && s.ad == sayfa)
                    secilen = &s;
            if (!secilen)
                throw Hata{"'" + sayfa + "' adlı sayfa yok; sayfalar: " + sayfaListesi(kitap)};
        }
        // Set before the sheet is read, because SayfaOkuyucu puts this name into its messages.
        t.sayfa = secilen->ad;
        t.tarih1904 = kitap.tarih1904;
        const auto paylasilan = paylasilanMetinler(paket, kitap.paylasilanParca);
        Xml x(secilen->parca, paket.oku(secilen->parca));
        SayfaOkuyucu(t, paylasilan).oku(x);
        if (t.satirlar.empty())
            throw Hata{"'" + t.sayfa + "' sayfası boş; okunacak tablo yok"};
    } catch (const Hata &h) {
        // Rows read before the fault are dropped; a half-read table must not look complete.
        t.satirlar.clear();
        sonuc.hata = ic::hata(ad, h.sebep);
    } catch (const std::exception &) {
        // Only memory running out can get here.
        t.satirlar.clear();
        sonuc.hata = ic::hata(ad, "dosya okunurken bellek yetmedi");
    }
    return sonuc;
}

// Any failure, a broken zip as well as a missing part, gives an empty list without a reason;
// XlsxOku is the one that reports it.
std::vector<std::string> ic::xlsxSayfaAdlari(const std::string &baytlar)
{
    std::vector<std::string> adlar;
    try {
        const Paket paket(baytlar);
        if (!paket.acik())
            return adlar;
        // The Kitap returned here lives until the loop ends, since binding the range to its member
        // extends the life of the whole temporary.
        for (const SayfaBilgisi &s : kitapOku(paket).sayfalar)
            adlar.push_back(s.ad);
    } catch (...) {
        adlar.clear();
    }
    return adlar;
}

} // namespace dengevar::tablo
