/*
 * Turns raw file bytes into UTF-8. decodeByMark picks the encoding from a byte-order mark or,
 * without one, from whether the bytes are valid UTF-8. decodeCsvBytes then refuses results that do
 * not look like text.
 */
#include "CsvDecoder.h"

#include "TextCodec.h"

#include <cstdint>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    // An odd byte count cannot be whole UTF-16 units, so the file is refused rather than cut.
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string littleEndian(bytes);
    // Big-endian input is swapped pair by pair into little-endian, so one converter serves both
    // byte orders.
    if (bigEndian) {
        for (size_t i = 0; i < littleEndian.size(); i += 2) std::swap(littleEndian[i], littleEndian[i + 1]);
    }
    return utf16leToUtf8(reinterpret_cast<const uint8_t*>(littleEndian.data()), littleEndian.size() / 2);
}

std::optional<CsvText> decodeByMark(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Mark)) {
        // A file that says UTF-8 but is not keeps its other characters as Windows-1252 would.
        const std::string_view body = bytes.substr(kUtf8Mark.size());
        return CsvText{isValidUtf8(body) ? std::string(body) : cp1252ToUtf8(body), CsvEncoding::Utf8};
    }
    if (bytes.starts_with(kUtf16LEMark) || bytes.starts_with(kUtf16BEMark)) {
        const bool bigEndian = bytes.starts_with(kUtf16BEMark);
        auto text = utf16ToUtf8(bytes.substr(2), bigEndian);
        if (!text) return std::nullopt;
        return CsvText{std::move(*text), bigEndian ? CsvEncoding::Utf16BE : CsvEncoding::Utf16LE};
    }
    // Without a mark, bytes that are valid UTF-8 are kept as they are, plain ASCII included;
    // anything else is read as Windows-1252.
    if (isValidUtf8(bytes)) return CsvText{std::string(bytes), CsvEncoding::Utf8};
    return CsvText{cp1252ToUtf8(bytes), CsvEncoding::Windows1252};
}

bool looksLikeText(std::string_view utf8)
{
    if (utf8.find('\0') != std::string_view::npos) return false;
    // A text no longer than the limit passes whatever its lines; a longer one needs a CR or LF
    // within its first kMaxFirstLineBytes.
    if (utf8.size() <= kMaxFirstLineBytes) return true;
    return utf8.substr(0, kMaxFirstLineBytes).find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

std::optional<CsvText> decodeCsvBytes(std::string_view bytes)
{
    auto text = decodeByMark(bytes);
    if (!text || !looksLikeText(text->utf8)) return std::nullopt;
    return text;
}
