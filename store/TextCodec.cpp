/*
 * Converts text between Windows-1252, UTF-16LE and UTF-8 around one UTF-8 encoder and one strict
 * UTF-8 decoder. The Windows-1252 paths return pure ASCII input as it is, since it is the same in
 * both encodings. Other bytes from 0x80 to 0x9F go through the table, and every remaining byte
 * equals its own code point. The decoder rejects truncated, overlong, surrogate and past-U+10FFFF
 * sequences: utf8ToCp1252 then fails as a whole, utf8ToUtf16le writes U+FFFD for each rejected
 * byte, and isValidUtf8 returns false.
 */
#include "TextCodec.h"

#include <array>

namespace {

// Code points of Windows-1252 bytes 0x80-0x9F; the rest of the range equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kReplacement = 0xFFFD;

// Picks one to four bytes by range: U+20AC, for example, falls in the three-byte range and becomes
// E2 82 AC. Callers pass at most 0x10FFFF, and utf16leToUtf8 swaps lone surrogates for U+FFFD
// before calling.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the code point at `pos` and advances past it; nothing for an invalid sequence
// (then `pos` moves one byte on).
std::optional<char32_t> decodeUtf8(std::string_view text, size_t& pos)
{
    // Callers loop only while pos < text.size(), so the lead byte is always there.
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    // Written as a subtraction so the bounds check cannot overflow: a lead E2 with only two bytes
    // left fails here.
    if (length > text.size() - pos) {
        ++pos;
        return std::nullopt;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        // Each following byte must have the form 10xxxxxx and adds six bits to the code point.
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80, so it fails.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += length;
    return cp;
}

std::optional<char> cp1252Byte(char32_t cp)
{
    // ASCII and 0xA0-0xFF are the same byte in both encodings; a code point from 0x80 to 0x9F maps
    // back only if the table lists it, and then to byte 0x80 plus its index.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

bool isAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    if (isAscii(bytes)) return std::string(bytes);
    std::string out;
    // A high byte grows to two or three UTF-8 bytes, so this reserve is only an estimate.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else if (byte < 0xA0)
            appendUtf8(out, kHighControls[byte - 0x80]);
        else
            appendUtf8(out, byte);
    }
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8)
{
    if (isAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = decodeUtf8(utf8, pos);
        // The first invalid sequence or character with no Windows-1252 byte fails the whole
        // conversion, with no partial result.
        if (!cp) return std::nullopt;
        const auto byte = cp1252Byte(*cp);
        if (!byte) return std::nullopt;
        out += *byte;
    }
    return out;
}

std::string utf16leToUtf8(const uint8_t* data, size_t units)
{
    std::string out;
    out.reserve(units);
    for (size_t i = 0; i < units; ++i) {
        // Low byte first: the bytes 0x41 0x00 give unit 0x0041.
        const char32_t unit = static_cast<char32_t>(data[2 * i] | (data[2 * i + 1] << 8));
        // A high surrogate joins a following low one, as in D83D DE00 → 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600; the i + 1 < units check keeps the read inside the data.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const char32_t low = static_cast<char32_t>(data[2 * i + 2] | (data[2 * i + 3] << 8));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        // A high surrogate at the end, one not followed by a low surrogate, or a stray low
        // surrogate each becomes U+FFFD.
        appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
    }
    return out;
}

std::string utf8ToUtf16le(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() * 2);
    auto appendUnit = [&out](char32_t unit) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    };
    size_t pos = 0;
    while (pos < utf8.size()) {
        // A rejected byte moves pos one byte on and writes one U+FFFD.
        const char32_t cp = decodeUtf8(utf8, pos).value_or(kReplacement);
        // The reverse of the surrogate join: 0x1F600 splits into D83D and DE00, each written low
        // byte first.
        if (cp >= 0x10000) {
            appendUnit(0xD800 + ((cp - 0x10000) >> 10));
            appendUnit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            appendUnit(cp);
        }
    }
    return out;
}

bool isValidUtf8(std::string_view bytes)
{
    size_t pos = 0;
    while (pos < bytes.size()) {
        // Stops at the first bad sequence; empty input counts as valid.
        if (!decodeUtf8(bytes, pos)) return false;
    }
    return true;
}
