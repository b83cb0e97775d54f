/*
 * Reads and writes a list of definition pointers as a count followed by one object reference each;
 * loading resolves the references without taking ownership of the objects.
 */
#include "CHolidayEntryArrowArray.h"

#include "Archive.h"

const RecordClass CHolidayEntryArrowArray::kClass{"CHolidayEntryArrowArray", 100, false,
                                                  []() -> CRecord* { return new CHolidayEntryArrowArray(); }};

void CHolidayEntryArrowArray::serialize(Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeCount(static_cast<uint32_t>(entries_.size()));
        for (const CEvent* entry : entries_) ar.writeObject(entry);
        return;
    }
    // Cleared first, so loading replaces the elements rather than appending to them.
    entries_.clear();
    const uint32_t count = ar.readCount(2); // a reference takes at least a WORD
    entries_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        // Only a pointer is kept, unlike CEventList's readOwnedObjectOf reads, which take
        // ownership.
        CEvent* entry = ar.readObjectOf<CEvent>();
        if (entry == nullptr) throw ArchiveError(ArchiveErrorKind::CorruptIndex, "a missing row");
        entries_.push_back(entry);
    }
}
