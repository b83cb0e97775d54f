#pragma once

// The bytes of a comma-separated file into UTF-8 text, whatever encoding another program wrote.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class CsvEncoding {
    Utf8,        // with or without a byte-order mark
    Utf16LE,     // byte-order mark FF FE
    Utf16BE,     // byte-order mark FE FF
    Windows1252, // any bytes that are not valid UTF-8
};

struct CsvText {
    std::string utf8; // without the byte-order mark
    CsvEncoding encoding;
};

// A file whose first line is longer than this (in UTF-8 bytes) is taken for something other than
// text.
inline constexpr size_t kMaxFirstLineBytes = 64 * 1024;

// The whole file's bytes -> its text: a UTF-8 or UTF-16 byte-order mark is honoured, bytes that
// are valid UTF-8 are UTF-8, anything else is Windows-1252. Nothing when it is not text: a NUL
// character, UTF-16 of an odd number of bytes, or no line end within the first
// kMaxFirstLineBytes of a longer text.
std::optional<CsvText> decodeCsvBytes(std::string_view bytes);
