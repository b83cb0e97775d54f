/*
 * Defines the members of OwnedRecordMap, a std::map from WORD key to unique_ptr record whose key
 * is the record's id. Because the definitions live here, the explicit instantiations at the end
 * are the only types they are compiled for.
 */
#include "OwnedRecordMap.h"

#include "Archive.h"
#include "CFamily.h"
#include "CReminder.h"

#include <utility>

template <class T>
std::vector<uint16_t> OwnedRecordMap<T>::ids() const
{
    std::vector<uint16_t> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
}

template <class T>
T* OwnedRecordMap<T>::lookup(uint16_t id) const
{
    const auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : it->second.get();
}

template <class T>
T* OwnedRecordMap<T>::add(std::unique_ptr<T> record)
{
    if (!record) return nullptr;
    const uint16_t key = record->id;
    // try_emplace leaves `record` untouched when the key exists, so the local unique_ptr deletes
    // the rejected record at return.
    const auto [it, added] = entries_.try_emplace(key, std::move(record));
    return added ? it->second.get() : nullptr;
}

template <class T>
RemapTable OwnedRecordMap<T>::renumber()
{
    RemapTable table(ids());
    Entries renumbered;
    for (auto& [oldId, record] : entries_) {
        // id is written before the move, because `record` is empty afterwards; the old map, left
        // with null pointers, is then replaced.
        record->id = table.map(oldId);
        const uint16_t key = record->id;
        renumbered.try_emplace(key, std::move(record));
    }
    entries_ = std::move(renumbered);
    return table;
}

template <class T>
void OwnedRecordMap<T>::store(Archive& ar) const
{
    ar.writeCount(static_cast<uint32_t>(entries_.size()));
    for (const auto& [id, record] : entries_) {
        ar.writeWord(id);
        ar.writeObject(record.get());
    }
}

template <class T>
void OwnedRecordMap<T>::load(Archive& ar, const std::string& what)
{
    // Clearing first destroys the old records, so loading replaces rather than merges.
    entries_.clear();
    const uint32_t count = ar.readCount(4); // a WORD key and a reference of at least a WORD
    for (uint32_t i = 0; i < count; ++i) {
        const uint16_t key = ar.readWord();
        std::unique_ptr<T> record = ar.readOwnedObjectOf<T>();
        if (!record) throw ArchiveError(ArchiveErrorKind::CorruptIndex, "a missing " + what);
        // On a duplicate the record stays in the local unique_ptr and is deleted as the throw
        // unwinds; earlier entries stay loaded.
        if (!entries_.try_emplace(key, std::move(record)).second) {
            throw ArchiveError(ArchiveErrorKind::CorruptIndex, what + " key stored twice");
        }
    }
}

template class OwnedRecordMap<CFamily>;
template class OwnedRecordMap<CReminder>;
