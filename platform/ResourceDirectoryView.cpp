/*
 * Wraps a library's exported resource directory in a span of its entries and searches it in order,
 * first by type, then by numeric id or by name ignoring case. Both lookups share findFirst, which
 * stops at the first entry that matches.
 */
#include "ResourceDirectoryView.h"

#include "TextBytes.h"

namespace platform {

ResourceDirectoryView::ResourceDirectoryView(const AlmanoraResourceDirectory& directory)
{
    // A directory of another layout, or one with no entry array, leaves entries_ empty, so every
    // find returns nothing.
    if (directory.layout == kAlmanoraResourceLayout && directory.entries != nullptr)
        entries_ = std::span(directory.entries, directory.count);
}

template <typename Matches>
std::optional<std::span<const uint8_t>> ResourceDirectoryView::findFirst(ResourceType type, Matches matches) const
{
    for (const AlmanoraResourceEntry& entry : entries_) {
        if (entry.type != static_cast<uint16_t>(type) || !matches(entry)) continue;
        // An entry without bytes gives an empty span only when its size is 0; otherwise nothing,
        // and later entries are not looked at.
        if (entry.data == nullptr) return entry.size == 0 ? std::optional(std::span<const uint8_t>()) : std::nullopt;
        return std::span(entry.data, entry.size);
    }
    return std::nullopt;
}

std::optional<std::span<const uint8_t>> ResourceDirectoryView::find(ResourceType type, uint16_t id) const
{
    // Id 0 means the resource is known by name, so it never matches an id.
    if (id == 0) return std::nullopt;
    return findFirst(type,
                     [id](const AlmanoraResourceEntry& entry) { return entry.name == nullptr && entry.id == id; });
}

std::optional<std::span<const uint8_t>> ResourceDirectoryView::find(ResourceType type, std::string_view name) const
{
    return findFirst(type, [name](const AlmanoraResourceEntry& entry) {
        return entry.name != nullptr && equalIgnoringAsciiCase(entry.name, name);
    });
}

} // namespace platform
