#pragma once

#include "ResourceDirectory.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// Resource types a library of ours carries.
enum class ResourceType : uint16_t {
    RcData = 10, // raw binary data
};

// Looks resources up in a library's resource directory. An empty view (or a directory of an
// unknown layout) holds nothing. Names compare ignoring ASCII case.
class ResourceDirectoryView {
public:
    ResourceDirectoryView() = default;
    // directory must outlive the view (it lives in the loaded library).
    explicit ResourceDirectoryView(const AlmanoraResourceDirectory& directory);

    // The bytes of the resource of that type with numeric id; nothing when there is none.
    std::optional<std::span<const uint8_t>> find(ResourceType type, uint16_t id) const;
    // The bytes of the resource of that type with that name; nothing when there is none.
    std::optional<std::span<const uint8_t>> find(ResourceType type, std::string_view name) const;

private:
    template <typename Matches>
    std::optional<std::span<const uint8_t>> findFirst(ResourceType type, Matches matches) const;

    std::span<const AlmanoraResourceEntry> entries_;
};

} // namespace platform
