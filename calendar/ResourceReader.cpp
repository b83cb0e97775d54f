/*
 * Reads little-endian words and NUL-terminated texts at a cursor that moves only when a read
 * succeeds, so a failed read leaves the position for the caller to report.
 */
#include "ResourceReader.h"

#include <algorithm>

std::optional<uint16_t> ResourceReader::readWord()
{
    if (remaining() < 2) return std::nullopt;
    const auto value = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
    return value;
}

std::optional<std::string> ResourceReader::readText()
{
    const std::span<const uint8_t> rest = bytes_.subspan(pos_);
    const auto nul = std::ranges::find(rest, uint8_t{0});
    if (nul == rest.end()) return std::nullopt;
    std::string text(rest.begin(), nul);
    pos_ += text.size() + 1;
    return text;
}
