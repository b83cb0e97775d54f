#include "RemapTable.h"

#include "RecordIds.h"

#include <algorithm>

namespace {
constexpr uint16_t kMarked = 0xFFF0;
}

RemapTable::RemapTable(const std::vector<uint16_t>& idsInUse) : table_(kSize, kNoId)
{
    std::vector<uint16_t> highIds;
    for (const uint16_t id : idsInUse) {
        if (id < kSize) {
            table_[id] = kMarked;
        } else {
            highIds.push_back(id);
        }
    }
    // With every one of the 65536 values taken there is nothing to gain and no free value to
    // move to: the table then maps every ID to itself.
    if (idsInUse.size() > 0xFFFF) {
        for (size_t i = 0; i < kSize; ++i) table_[i] = static_cast<uint16_t>(i);
        nextId_ = kNoId;
        return;
    }
    const auto isHighInUse = [&](uint32_t value) {
        return std::find(highIds.begin(), highIds.end(), value) != highIds.end();
    };
    uint32_t next = 1; // at most 0xFFFF while values remain, by the check above
    for (size_t i = 0; i < kSize; ++i) {
        if (table_[i] != kMarked) continue;
        while (isHighInUse(next)) ++next;
        table_[i] = static_cast<uint16_t>(next++);
    }
    while (next < 0xFFFF && isHighInUse(next)) ++next;
    nextId_ = static_cast<uint16_t>(std::min<uint32_t>(next, 0xFFFF));
}

uint16_t RemapTable::map(uint16_t oldId) const
{
    return oldId < kSize ? table_[oldId] : oldId;
}
