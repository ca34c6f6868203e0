/*
 * Reads and writes the JSON file of one plant. Reading goes from coarse to fine: size, UTF-8, JSON
 * syntax, format name and version, then the fields of "tesis" and "proje". Each step may rely on
 * the ones before it, and the first fault stops the reading. Faults travel as DosyaHatasi up to
 * TesisDosyasiniCoz, which puts them into a message with the file's name; the exported section
 * helpers turn them into BolumHatasi. Other top-level sections are carried as JSON and written
 * back on saving.
 */
#include "tesis_dosyasi.h"

#include "denetim.h"
#include "rezonans.h"
#include "sayac.h"

#include <fstream>
#include <set>
#include <vector>

namespace dengevar {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// A fault found while reading; the reader turns it into the message.
struct DosyaHatasi
{
    std::string sebep;
};

// Decodes one UTF-8 sequence at s[i]: its length and code point, or length 0
// for a byte that starts no valid sequence (overlong forms and surrogates
// included).
std::size_t utf8Oku(std::string_view s, std::size_t i, char32_t &kod)
{
    const auto b = [&s](std::size_t j) { return static_cast<unsigned char>(s[j]); };
    const unsigned char c = b(i);
    if (c < 0x80) {
        kod = c;
        return 1;
    }
    std::size_t n;
    // Bounds of the second byte; later ones lie in 80 to BF. E0 needs at least A0 and F0 at least
    // 90, or the form is overlong; ED must stay below A0 to keep out surrogates, and F4 below 90
    // to end at U+10FFFF. C0 and C1 could only start overlong forms and are not accepted as lead
    // bytes.
    unsigned alt = 0x80, ust = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        kod = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        kod = c & 0x0F;
        if (c == 0xE0)
            alt = 0xA0;
        if (c == 0xED)
            ust = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        kod = c & 0x07;
        if (c == 0xF0)
            alt = 0x90;
        if (c == 0xF4)
            ust = 0x8F;
    } else
        return 0;
    // The length is tested first, so that a sequence cut off at the end is not read past it.
    if (i + n > s.size() || b(i + 1) < alt || b(i + 1) > ust)
        return 0;
    for (std::size_t j = 1; j < n; ++j) {
        if (b(i + j) < 0x80 || b(i + j) > 0xBF)
            return 0;
        // Each further byte adds six bits: C5 9F starts with 05, and 05 shifted by six plus 1F
        // gives U+015F, ş.
        kod = (kod << 6) | (b(i + j) & 0x3F);
    }
    return n;
}

// "3. satır, 5. sütun" of the byte at `konum` (columns count characters).
std::string yer(std::string_view metin, std::size_t konum)
{
    std::size_t satir = 1, sutun = 1;
    for (std::size_t i = 0; i < konum && i < metin.size(); ++i) {
        const auto c = static_cast<unsigned char>(metin[i]);
        if (c == '\n') {
            ++satir;
            sutun = 1;
        } else if ((c & 0xC0) != 0x80)
            ++sutun;
    }
    return std::to_string(satir) + ". satır, " + std::to_string(sutun) + ". sütun";
}

std::string tirnakla(std::string_view s)
{
    return "\"" + std::string(s) + "\"";
}

// A character for a message: printable ones as they are, others as U+XXXX.
std::string karakterAdi(char32_t c, std::string_view kaynak)
{
    if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F))
        return "'" + std::string(kaynak) + "'";
    static const char onaltilik[] = "0123456789ABCDEF";
    std::string s = "U+";
    // Four digits are enough: the characters that reach this loop lie below U+00A0. A bell, 7,
    // gives U+0007.
    for (int kaydir = 12; kaydir >= 0; kaydir -= 4)
        s += onaltilik[(c >> kaydir) & 0xF];
    return s;
}

bool denetimKarakteri(char32_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

using Suzgec = MetinSuzgeci;

// Whether a text could have been typed into its field.
void metniDenetle(std::string_view bolum, std::string_view anahtar, const std::string &metin,
                  Suzgec suzgec)
{
    if (const auto sorun = YazilamayanMetin(metin, suzgec))
        throw DosyaHatasi{tirnakla(bolum) + " bölümündeki " + tirnakla(anahtar) + " metni " +
                          *sorun};
}

const Json &anahtarAl(const Json &nesne, std::string_view bolum, const char *anahtar)
{
    const auto it = nesne.find(anahtar);
    if (it == nesne.end())
        throw DosyaHatasi{tirnakla(bolum) + " bölümünde " + tirnakla(anahtar) + " eksik"};
    return *it;
}

std::string metinAl(const Json &nesne, std::string_view bolum, const char *anahtar, Suzgec suzgec)
{
    const Json &deger = anahtarAl(nesne, bolum, anahtar);
    // Numbers are not converted: the file holds the text of the field, and the number 0.8 is not
    // the text "0,8".
    if (!deger.is_string())
        throw DosyaHatasi{tirnakla(bolum) + " bölümündeki " + tirnakla(anahtar) +
                          " bir metin (tırnak içinde) olmalı"};
    std::string metin = deger.get<std::string>();
    metniDenetle(bolum, anahtar, metin, suzgec);
    return metin;
}

// A misspelt key is thus reported instead of being ignored. The top level is not checked this way;
// unknown sections there are kept.
void bilinmeyenAnahtarYok(const Json &nesne, std::string_view bolum,
                          std::initializer_list<const char *> bilinenler)
{
    for (const auto &[anahtar, deger] : nesne.items()) {
        bool bilinen = false;
        for (const char *b : bilinenler)
            bilinen = bilinen || anahtar == b;
        if (!bilinen)
            throw DosyaHatasi{tirnakla(bolum) + " bölümünde bilinmeyen anahtar " +
                              tirnakla(anahtar)};
    }
}

const Json &nesneAl(const Json &kok, const char *ad)
{
    const Json &bolum = anahtarAl(kok, "", ad);
    if (!bolum.is_object())
        throw DosyaHatasi{tirnakla(ad) + " bölümü bir JSON nesnesi ({...}) olmalı"};
    return bolum;
}

// The names the reader and the writer handle themselves. They stay out of m_bolumler, or saving,
// which copies those sections last, would overwrite the plant's own data.
bool bizimBolum(std::string_view ad)
{
    return ad == "bicim" || ad == "surum" || ad == "tesis" || ad == "proje";
}

// The JSON text, refusing duplicate keys and deep nesting on the way. The
// parser's own error is turned into a place in the file.
Json jsonCoz(std::string_view metin)
{
    std::vector<std::set<std::string>> anahtarlar;
    // Called by the parser as it goes; returning true keeps the value. `anahtarlar` holds one set
    // of keys per open object, and a key belongs to the innermost one. Arrays push nothing, so in
    // {"a":[{"a":1}]} the second "a" meets a set of its own and passes. Without this the parser
    // would quietly keep just one of two equal keys. A DosyaHatasi thrown here is no parse_error,
    // so it passes the handler below unchanged.
    const auto geriCagri = [&anahtarlar](int derinlik, Json::parse_event_t olay, Json &deger) {
        switch (olay) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            // The depth is 0 for the outermost value, so exactly TesisDosyasiEnDerin nested levels
            // pass and the next one is refused.
            if (derinlik >= TesisDosyasiEnDerin)
                throw DosyaHatasi{"JSON " + std::to_string(TesisDosyasiEnDerin) +
                                  " düzeyden daha derin iç içe"};
            if (olay == Json::parse_event_t::object_start)
                anahtarlar.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            if (!anahtarlar.empty())
                anahtarlar.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!anahtarlar.empty() && !anahtarlar.back().insert(deger.get<std::string>()).second)
                throw DosyaHatasi{tirnakla(deger.get<std::string>()) +
                                  " anahtarı aynı nesnede iki kez yazılmış"};
            break;
        default:
            break;
        }
        return true;
    };
    try {
        return Json::parse(metin.begin(), metin.end(), geriCagri);
    } catch (const Json::parse_error &e) {
        // e.byte counts from 1; an error at the very end means the text stops early.
        const std::size_t konum = e.byte > 0 ? e.byte - 1 : 0;
        if (konum + 1 >= metin.size())
            throw DosyaHatasi{"dosya yarıda kesilmiş: JSON metni tamamlanmadan bitiyor (" +
                              yer(metin, metin.size()) + ")"};
        throw DosyaHatasi{"JSON yazımı bozuk (" + yer(metin, konum) + ")"};
    }
}

} // namespace

struct TesisDosyasiOkuyucu
{
    static TesisDosyasi oku(std::string_view metin)
    {
        // Removed before anything is measured, so that the mark does not count as a column in
        // messages.
        if (metin.substr(0, Bom.size()) == Bom)
            metin.remove_prefix(Bom.size());
        if (metin.find_first_not_of(" \t\r\n") == std::string_view::npos)
            throw DosyaHatasi{"dosya boş"};
        // Runs before the parser, so that a binary or wrongly encoded file is named as such, with
        // its place. Tab, LF and CR are the only bytes below 20 hex that JSON allows as white
        // space.
        for (std::size_t i = 0; i < metin.size();) {
            const auto c = static_cast<unsigned char>(metin[i]);
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                throw DosyaHatasi{"metin olmayan (ikili) bayt içeriyor (" + yer(metin, i) + ")"};
            char32_t kod;
            const std::size_t n = utf8Oku(metin, i, kod);
            if (n == 0)
                throw DosyaHatasi{"geçerli UTF-8 değil (" + yer(metin, i) + ")"};
            i += n;
        }

        const Json kok = jsonCoz(metin);
        if (!kok.is_object())
            throw DosyaHatasi{"en dışta bir JSON nesnesi ({...}) yok"};
        // Looked up without anahtarAl: a missing and a wrong "bicim" both mean a foreign file and
        // get the same message.
        const auto bicim = kok.find("bicim");
        if (bicim == kok.end() || !bicim->is_string() ||
            bicim->get<std::string>() != TesisDosyasiBicimi)
            throw DosyaHatasi{"bir Dengevar tesis dosyası değil (\"bicim\" \"dengevar-tesis\" "
                              "olmalı)"};
        const Json &surum = anahtarAl(kok, "", "surum");
        if (!surum.is_number_integer() || surum.get<std::int64_t>() < 1)
            throw DosyaHatasi{"\"surum\" 1 veya daha büyük bir tam sayı olmalı"};
        // Tested before the sections are read, because a newer format may hold keys that the
        // checks below would report as unknown.
        if (surum.get<std::int64_t>() > TesisDosyasiSurumu)
            throw DosyaHatasi{"dosya Dengevar'ın daha yeni bir sürümüyle yazılmış (biçim sürümü " +
                              surum.dump() + "; bu program " + std::to_string(TesisDosyasiSurumu) +
                              ". sürüme kadar okur)"};

        TesisDosyasi d;
        const Json &tesis = nesneAl(kok, "tesis");
        bilinmeyenAnahtarYok(
            tesis, "tesis",
            {"KuruluGuc", "TalepYuzdesi", "Cos1", "Cos2", "TrafoDurumu", "TrafoGucu"});
        d.tesis.KuruluGuc = metinAl(tesis, "tesis", "KuruluGuc", TesisMetniSuzgeci("KuruluGuc"));
        d.tesis.TalepYuzdesi =
            metinAl(tesis, "tesis", "TalepYuzdesi", TesisMetniSuzgeci("TalepYuzdesi"));
        d.tesis.Cos1 = metinAl(tesis, "tesis", "Cos1", TesisMetniSuzgeci("Cos1"));
        d.tesis.Cos2 = metinAl(tesis, "tesis", "Cos2", TesisMetniSuzgeci("Cos2"));
        const Json &durum = anahtarAl(tesis, "tesis", "TrafoDurumu");
        // 1.0, true and "1" are refused too; only the JSON integers 0 and 1 pass.
        if (!durum.is_number_integer() ||
            (durum.get<std::int64_t>() != 0 && durum.get<std::int64_t>() != 1))
            throw DosyaHatasi{"\"tesis\" bölümündeki \"TrafoDurumu\" 0 (trafosuz) veya 1 "
                              "(trafolu) sayısı olmalı"};
        d.tesis.TrafoDurumu = static_cast<int>(durum.get<std::int64_t>());
        d.tesis.TrafoGucu = metinAl(tesis, "tesis", "TrafoGucu", TesisMetniSuzgeci("TrafoGucu"));
        // Without a transformer the rating's field is disabled and shows "0".
        if (d.tesis.TrafoDurumu == 0 && d.tesis.TrafoGucu != "0")
            throw DosyaHatasi{"\"tesis\" bölümünde \"TrafoDurumu\" 0 iken \"TrafoGucu\" \"0\" "
                              "olmalı"};

        if (kok.contains("proje")) {
            const Json &proje = nesneAl(kok, "proje");
            bilinmeyenAnahtarYok(
                proje, "proje", {"proje_adi", "musteri", "adres", "hazirlayan", "tarih", "notlar"});
            // A missing field reads as empty; one that is present must be valid text.
            const auto istege = [&proje](const char *anahtar, Suzgec s) {
                return proje.contains(anahtar) ? metinAl(proje, "proje", anahtar, s)
                                               : std::string();
            };
            d.proje.ProjeAdi = istege("proje_adi", Suzgec::Herhangi);
            d.proje.Musteri = istege("musteri", Suzgec::Herhangi);
            d.proje.Adres = istege("adres", Suzgec::Herhangi);
            d.proje.Hazirlayan = istege("hazirlayan", Suzgec::Herhangi);
            d.proje.Tarih = istege("tarih", Suzgec::Herhangi);
            d.proje.Notlar = istege("notlar", Suzgec::CokSatirli);
        }

        // Other sections are kept as they are, and TesisDosyasiniYaz writes them back, so a load
        // and a save do not lose them.
        for (const auto &[ad, deger] : kok.items())
            if (!bizimBolum(ad))
                d.m_bolumler[ad] = deger;
        // The sections this program knows are read now, so that opening a
        // file never applies one half of it and refuses the other.
        if (const Json *sayac = d.bolum(SayacBolumuAdi)) {
            // The result is used only for its verdict; the section itself stays in `d` as JSON.
            SayacBolumuSonucu okunan = SayacBolumunuOku(*sayac);
            if (!okunan.girdi)
                throw DosyaHatasi{std::move(okunan.hata)};
        }
        if (const Json *rezonans = d.bolum(RezonansBolumuAdi)) {
            RezonansBolumuSonucu okunan = RezonansBolumunuOku(*rezonans);
            if (!okunan.metinler)
                throw DosyaHatasi{std::move(okunan.hata)};
        }
        return d;
    }
};

// Exactly the listed keys must be there, no more and no fewer. DosyaHatasi lives in this file's
// unnamed namespace, so callers elsewhere could not catch it by name; BolumHatasi carries the same
// reason out.
void BolumAnahtarlariniDenetle(const nlohmann::ordered_json &bolum, std::string_view ad,
                               std::initializer_list<const char *> anahtarlar)
{
    try {
        if (!bolum.is_object())
            throw DosyaHatasi{tirnakla(ad) + " bölümü bir JSON nesnesi ({...}) olmalı"};
        bilinmeyenAnahtarYok(bolum, ad, anahtarlar);
        for (const char *anahtar : anahtarlar)
            anahtarAl(bolum, ad, anahtar);
    } catch (const DosyaHatasi &h) {
        throw BolumHatasi(h.sebep);
    }
}

// Returns the end of a sentence that starts with the field's name, or nothing when the text
// passes. The length is judged last, so a forbidden character is reported ahead of an excessive
// length.
std::optional<std::string> YazilamayanMetin(std::string_view metin, MetinSuzgeci suzgec)
{
    std::size_t karakter = 0;
    for (std::size_t i = 0; i < metin.size();) {
        char32_t c = 0;
        // A byte that starts no valid sequence decodes to a control character: refused.
        const std::size_t n = utf8Oku(metin, i, c);
        const std::string_view kaynak(metin.data() + i, n ? n : 1);
        i += n ? n : 1;
        ++karakter;
        bool gecer;
        switch (suzgec) {
        case Suzgec::TamSayi:
            // The filter judges keystrokes, and backspace is one; within a text it is refused
            // whatever the filter says.
            gecer = c != U'\b' && TamSayiTusuGecer(c);
            break;
        case Suzgec::Ondalik:
            gecer = c != U'\b' && OndalikTusuGecer(c);
            break;
        case Suzgec::CokSatirli:
            gecer = c == U'\n' || c == U'\t' || !denetimKarakteri(c);
            break;
        case Suzgec::Herhangi:
        default:
            gecer = !denetimKarakteri(c);
            break;
        }
        if (!gecer) {
            std::string neden = suzgec == Suzgec::TamSayi ? " (yalnız rakam yazılabilir)"
                                : suzgec == Suzgec::Ondalik
                                    ? " (yalnız rakam ve virgül yazılabilir)"
                                    : " (denetim karakteri)";
            return "yazılamayacak bir karakter içeriyor: " + karakterAdi(c, kaynak) + neden;
        }
    }
    // Characters count, not bytes, and a text of exactly GirdiMetniEnUzun passes. Multi-line texts
    // have no limit here.
    if (suzgec != Suzgec::CokSatirli && karakter > GirdiMetniEnUzun)
        return "çok uzun (en çok " + std::to_string(GirdiMetniEnUzun) + " karakter)";
    return std::nullopt;
}

// A key not listed, KuruluGuc among them, takes any text without control characters.
MetinSuzgeci TesisMetniSuzgeci(std::string_view anahtar)
{
    if (anahtar == "TalepYuzdesi" || anahtar == "TrafoGucu")
        return Suzgec::TamSayi;
    if (anahtar == "Cos1" || anahtar == "Cos2")
        return Suzgec::Ondalik;
    return Suzgec::Herhangi;
}

std::string BolumMetni(const nlohmann::ordered_json &bolum, std::string_view ad,
                       const char *anahtar, MetinSuzgeci suzgec)
{
    try {
        return metinAl(bolum, ad, anahtar, suzgec);
    } catch (const DosyaHatasi &h) {
        throw BolumHatasi(h.sebep);
    }
}

// Null when there is no such section. The pointer leads into m_bolumler and must not be kept
// across bolumYaz or bolumSil.
const nlohmann::ordered_json *TesisDosyasi::bolum(const std::string &ad) const
{
    const auto it = m_bolumler.find(ad);
    return it == m_bolumler.end() ? nullptr : &*it;
}

// Adds or replaces a section. False, with nothing changed, for one of the fixed names or a value
// that is no object.
bool TesisDosyasi::bolumYaz(const std::string &ad, nlohmann::ordered_json nesne)
{
    if (bizimBolum(ad) || !nesne.is_object())
        return false;
    m_bolumler[ad] = std::move(nesne);
    return true;
}

void TesisDosyasi::bolumSil(const std::string &ad)
{
    m_bolumler.erase(ad);
}

// `dosya` is set only when the whole text was accepted; otherwise `hata` holds the reason.
// DosyaHatasi needs its own handler, as it is no std::exception.
TesisDosyasiSonucu TesisDosyasiniCoz(std::string_view icerik, const std::string &dosyaAdi)
{
    TesisDosyasiSonucu sonuc;
    try {
        if (icerik.size() > TesisDosyasiEnBuyuk)
            throw DosyaHatasi{"dosya 1 MiB'tan büyük; bir tesis dosyası bu kadar büyük olamaz"};
        sonuc.dosya = TesisDosyasiOkuyucu::oku(icerik);
    } catch (const DosyaHatasi &h) {
        sonuc.hata = tirnakla(dosyaAdi) + " tesis dosyası okunamadı: " + h.sebep + ".";
    } catch (const std::exception &) {
        // The reader's checks come first; this is only a last guard.
        sonuc.hata = tirnakla(dosyaAdi) + " tesis dosyası okunamadı: dosyanın içeriği geçersiz.";
    }
    return sonuc;
}

TesisDosyasiSonucu TesisDosyasiniOku(const std::filesystem::path &yol)
{
    std::ifstream dosya(yol, std::ios::binary);
    if (!dosya) {
        TesisDosyasiSonucu sonuc;
        std::error_code hata;
        const bool var = std::filesystem::exists(yol, hata);
        sonuc.hata = tirnakla(yol.string()) + " tesis dosyası açılamadı: " +
                     (var ? "okuma izni yok veya bir dosya değil." : "böyle bir dosya yok.");
        return sonuc;
    }
    // One byte more than allowed tells a file that is too large.
    std::string icerik(TesisDosyasiEnBuyuk + 1, '\0');
    // A file shorter than the buffer sets eof and fail, which is the normal case here; only bad()
    // counts as a read error. gcount() gives the bytes that arrived, and a file over the limit
    // fills the extra byte, so TesisDosyasiniCoz refuses it.
    dosya.read(icerik.data(), static_cast<std::streamsize>(icerik.size()));
    icerik.resize(static_cast<std::size_t>(dosya.gcount()));
    if (dosya.bad()) {
        TesisDosyasiSonucu sonuc;
        sonuc.hata = tirnakla(yol.string()) + " tesis dosyası okunamadı: okuma hatası.";
        return sonuc;
    }
    return TesisDosyasiniCoz(icerik, yol.string());
}

std::string TesisDosyasiniYaz(const TesisDosyasi &d)
{
    Json kok = Json::object();
    kok["bicim"] = TesisDosyasiBicimi;
    // The version written is this program's own, whatever the file had when it was read.
    kok["surum"] = TesisDosyasiSurumu;
    // A reference into `kok`, whose ordered object stores its members in a vector: adding "proje"
    // may move them. `tesis` must therefore be filled completely before that line.
    Json &tesis = kok["tesis"] = Json::object();
    tesis["KuruluGuc"] = d.tesis.KuruluGuc;
    tesis["TalepYuzdesi"] = d.tesis.TalepYuzdesi;
    tesis["Cos1"] = d.tesis.Cos1;
    tesis["Cos2"] = d.tesis.Cos2;
    tesis["TrafoDurumu"] = d.tesis.TrafoDurumu == 1 ? 1 : 0;
    tesis["TrafoGucu"] = d.tesis.TrafoGucu;
    Json &proje = kok["proje"] = Json::object();
    proje["proje_adi"] = d.proje.ProjeAdi;
    proje["musteri"] = d.proje.Musteri;
    proje["adres"] = d.proje.Adres;
    proje["hazirlayan"] = d.proje.Hazirlayan;
    proje["tarih"] = d.proje.Tarih;
    proje["notlar"] = d.proje.Notlar;
    for (const auto &[ad, deger] : d.bolumler().items())
        kok[ad] = deger;
    // Texts come from the windows as valid UTF-8; a stray byte is replaced
    // rather than failing the save.
    return kok.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

TesisDosyasi YeniTesisDosyasi(const TTesisBilgileri &tesis)
{
    TesisDosyasi d;
    d.tesis = tesis;
    return d;
}

} // namespace dengevar
