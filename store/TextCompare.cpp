#include "TextCompare.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

// The characters Windows-1252 puts at 0x80-0x9F, by code point.
constexpr std::array<std::pair<char32_t, uint32_t>, 27> kCp1252High{{
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86}, {0x2021, 0x87},
    {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91},
    {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98},
    {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
}};

// Keys above every Windows-1252 code: characters the set lacks, then stray bytes.
constexpr uint32_t kOutsideBase = 0x100;
constexpr uint32_t kStrayByteBase = 0x200000;

struct Decoded {
    uint32_t key;  // sort key before folding
    size_t length; // bytes taken from the text, 1-4
};

// Code point of a well-formed UTF-8 sequence at text[pos], or a stray-byte key for one byte.
Decoded decodeAt(std::string_view text, size_t pos)
{
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[pos + i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    uint32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
    }
    if (length == 0 || length > text.size() - pos) return {kStrayByteBase + lead, 1};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {kStrayByteBase + lead, 1};
        cp = (cp << 6) | (byte(i) & 0x3Fu);
    }
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return {kStrayByteBase + lead, 1};
    }
    return {cp, length};
}

// Code point -> its Windows-1252 code, or a key after all of them.
uint32_t cp1252Key(uint32_t cp)
{
    if (cp < 0x100) return cp;
    for (const auto& [codePoint, code] : kCp1252High) {
        if (codePoint == cp) return code;
    }
    return cp >= kStrayByteBase ? cp : kOutsideBase + cp;
}

// Windows-1252 key -> the key of its lower-case letter.
uint32_t foldKey(uint32_t key)
{
    if (key >= 'A' && key <= 'Z') return key + 0x20;
    if (key >= 0xC0 && key <= 0xDE && key != 0xD7) return key + 0x20;
    switch (key) {
    case 0x8A:
        return 0x9A; // Š
    case 0x8C:
        return 0x9C; // Œ
    case 0x8E:
        return 0x9E; // Ž
    case 0x9F:
        return 0xFF; // Ÿ
    default:
        return key;
    }
}

} // namespace

int TextCompare::compare(std::string_view a, std::string_view b)
{
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const Decoded ca = decodeAt(a, i);
        const Decoded cb = decodeAt(b, j);
        const uint32_t ka = foldKey(cp1252Key(ca.key));
        const uint32_t kb = foldKey(cp1252Key(cb.key));
        if (ka != kb) return ka < kb ? -1 : 1;
        i += ca.length;
        j += cb.length;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}
