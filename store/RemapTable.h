#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The old-ID -> new-ID table of compaction. New IDs are handed out from 1 in the order of the
// old ones, so a collection keeps its order and its IDs become dense again.
//
// IDs of 0xFF00 or more (only a damaged file has them) lie outside the table: they keep their
// value, and no new ID is given that would clash with one of them.
class RemapTable {
public:
    static constexpr size_t kSize = 0xFF00;

    // idsInUse: the keys of one collection, each once.
    explicit RemapTable(const std::vector<uint16_t>& idsInUse);

    // The new ID of `oldId`; 0xFFFF for an ID below 0xFF00 that was not in use, `oldId` itself
    // for one of 0xFF00 or more.
    uint16_t map(uint16_t oldId) const;

    // The collection's next free ID after renumbering.
    uint16_t nextId() const { return nextId_; }

private:
    std::vector<uint16_t> table_;
    uint16_t nextId_ = 1;
};
