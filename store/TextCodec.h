#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions between the data file's text encodings and UTF-8 in memory.
//
// Every Windows-1252 byte maps to one code point and back: the five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so any
// byte string read from a file is written back unchanged.

std::string cp1252ToUtf8(std::string_view bytes);

// True when every byte is below 0x80: such text is the same in both encodings.
bool isAscii(std::string_view text);

// The Windows-1252 bytes of `utf8`, or nothing when it holds a character that Windows-1252
// cannot represent (or is not valid UTF-8).
std::optional<std::string> utf8ToCp1252(std::string_view utf8);

// UTF-16LE code units (2·units bytes) to UTF-8; unpaired surrogates become U+FFFD.
std::string utf16leToUtf8(const uint8_t* data, size_t units);

// UTF-8 to UTF-16LE bytes; invalid sequences become U+FFFD.
std::string utf8ToUtf16le(std::string_view utf8);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool isValidUtf8(std::string_view bytes);
