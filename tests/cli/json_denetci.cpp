// A strict JSON syntax checker, enough to prove the program's output parses.
#include "json_denetci.h"

#include <cstddef>

namespace dengevar::test {

namespace {

// Recursive-descent check over a string_view, with one cursor shared by the parsing methods. It
// builds no values: each rule moves the cursor past what it accepts, and a false result ends the
// whole check, so the cursor is never rewound. Values recurse through objects and arrays, and the
// text passes only if one value, with optional whitespace around it, reaches the end. An object
// serves a single run, since nothing resets the cursor.
class Denetci
{
public:
    explicit Denetci(std::string_view m) : m_(m) {}

    bool hepsi()
    {
        bosluk();
        if (!deger())
            return false;
        bosluk();
        // Anything left after the value fails here, so "true x" is refused although its first word
        // parsed.
        return i_ == m_.size();
    }

private:
    std::string_view m_;
    std::size_t i_ = 0;
    int derinlik_ = 0;

    bool bitti() const { return i_ >= m_.size(); }
    char c() const { return m_[i_]; }

    void bosluk()
    {
        while (!bitti() && (c() == ' ' || c() == '\n' || c() == '\r' || c() == '\t'))
            ++i_;
    }

    bool sabit(std::string_view s)
    {
        // The caller has already seen a character at the cursor, so substr cannot throw; it clamps
        // at the end, and a cut-off "tru" simply compares unequal.
        if (m_.substr(i_, s.size()) != s)
            return false;
        i_ += s.size();
        return true;
    }

    bool deger()
    {
        // The depth limit bounds the recursion, and so the stack: 200 nested values pass and the
        // 201st is refused. Failure returns may skip the decrement because they end the whole
        // check.
        if (bitti() || ++derinlik_ > 200)
            return false;
        bool ok;
        switch (c()) {
        case '{':
            ok = nesne();
            break;
        case '[':
            ok = dizi();
            break;
        case '"':
            ok = metin();
            break;
        case 't':
            ok = sabit("true");
            break;
        case 'f':
            ok = sabit("false");
            break;
        case 'n':
            ok = sabit("null");
            break;
        default:
            // Any other character lands here too; "x" fails because no digit is found.
            ok = sayi();
        }
        --derinlik_;
        return ok;
    }

    bool nesne()
    {
        ++i_;
        bosluk();
        if (!bitti() && c() == '}')
            return ++i_, true;
        while (true) {
            bosluk();
            // metin() steps over its first character unchecked, so the quote must be confirmed
            // first. After a comma this also refuses {"a":1,}.
            if (bitti() || c() != '"' || !metin())
                return false;
            bosluk();
            if (bitti() || c() != ':')
                return false;
            ++i_;
            bosluk();
            if (!deger())
                return false;
            bosluk();
            if (bitti())
                return false;
            if (c() == '}')
                return ++i_, true;
            if (c() != ',')
                return false;
            ++i_;
        }
    }

    bool dizi()
    {
        ++i_;
        bosluk();
        if (!bitti() && c() == ']')
            return ++i_, true;
        while (true) {
            bosluk();
            // After a comma a closing bracket is no value, so [1,] fails here.
            if (!deger())
                return false;
            bosluk();
            if (bitti())
                return false;
            if (c() == ']')
                return ++i_, true;
            if (c() != ',')
                return false;
            ++i_;
        }
    }

    static bool devam(unsigned char b) { return (b & 0xC0) == 0x80; }

    bool metin()
    {
        ++i_;
        while (!bitti()) {
            // Where char is signed, a byte such as 0xC5 would be negative and be taken for a
            // control character below.
            const unsigned char b = static_cast<unsigned char>(c());
            if (b == '"')
                return ++i_, true;
            if (b < 0x20)
                return false;
            if (b == '\\') {
                ++i_;
                if (bitti())
                    return false;
                const char e = c();
                if (e == 'u') {
                    for (int k = 1; k <= 4; ++k) {
                        if (i_ + k >= m_.size())
                            return false;
                        const char h = m_[i_ + k];
                        if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') ||
                              (h >= 'A' && h <= 'F')))
                            return false;
                    }
                    // The cursor is still on the u: one step for it and four for the hex digits.
                    i_ += 5;
                    continue;
                }
                if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos)
                    return false;
                ++i_;
                continue;
            }
            // Sequence length from the lead byte, 0 if it cannot start one: 0xC5 gives 2, a stray
            // 0x80 gives 0.
            std::size_t n = b < 0x80                 ? 1
                            : b >= 0xC2 && b <= 0xDF ? 2
                            : b >= 0xE0 && b <= 0xEF ? 3
                            : b >= 0xF0 && b <= 0xF4 ? 4
                                                     : 0;
            if (n == 0 || i_ + n > m_.size())
                return false;
            for (std::size_t k = 1; k < n; ++k)
                if (!devam(static_cast<unsigned char>(m_[i_ + k])))
                    return false;
            i_ += n;
        }
        // The text ended before a closing quote.
        return false;
    }

    bool rakamlar()
    {
        const std::size_t bas = i_;
        while (!bitti() && c() >= '0' && c() <= '9')
            ++i_;
        // At least one digit is required, which makes "-", "1." and "1e+" fail in sayi().
        return i_ > bas;
    }

    bool sayi()
    {
        if (!bitti() && c() == '-')
            ++i_;
        if (!rakamlar())
            return false;
        if (!bitti() && c() == '.') {
            ++i_;
            if (!rakamlar())
                return false;
        }
        if (!bitti() && (c() == 'e' || c() == 'E')) {
            ++i_;
            if (!bitti() && (c() == '+' || c() == '-'))
                ++i_;
            if (!rakamlar())
                return false;
        }
        return true;
    }
};

} // namespace

bool gecerliJson(std::string_view metin)
{
    return Denetci(metin).hepsi();
}

} // namespace dengevar::test
