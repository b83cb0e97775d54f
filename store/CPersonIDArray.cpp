/*
 * Keeps a list of person IDs that can be searched, pruned, remapped, and stored as a count
 * followed by one WORD per ID.
 */
#include "CPersonIDArray.h"

#include "Archive.h"

#include <algorithm>

const RecordClass CPersonIDArray::kClass{"CPersonIDArray", 100, false,
                                         []() -> CRecord* { return new CPersonIDArray(); }};

bool CPersonIDArray::contains(uint16_t personId) const
{
    return std::find(ids_.begin(), ids_.end(), personId) != ids_.end();
}

void CPersonIDArray::remove(uint16_t personId)
{
    // Removes every occurrence of the ID, not only the first.
    std::erase(ids_, personId);
}

void CPersonIDArray::remap(const RemapTable& table)
{
    for (uint16_t& id : ids_) id = table.map(id);
}

void CPersonIDArray::serialize(Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeCount(static_cast<uint32_t>(ids_.size()));
    } else {
        // Sizes the vector to the stored count, filled with zeros, and the loop below then reads
        // each slot; every ID takes two bytes.
        ids_.assign(ar.readCount(2), 0);
    }
    for (uint16_t& id : ids_) ar.field(id);
}
