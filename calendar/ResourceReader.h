#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Reads a resource's little-endian WORDs and NUL-terminated texts front to back. Every read that
// the remaining bytes cannot satisfy gives nothing and leaves the position where it was.
class ResourceReader {
public:
    explicit ResourceReader(std::span<const uint8_t> bytes) : bytes_(bytes) { }

    std::optional<uint16_t> readWord();

    // The bytes up to the next NUL, which is consumed too; nothing when no NUL is left.
    std::optional<std::string> readText();

    size_t remaining() const { return bytes_.size() - pos_; }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0; // never beyond bytes_.size()
};
