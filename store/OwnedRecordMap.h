#pragma once

#include "RemapTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Archive;

// Records under their WORD keys, owned by the map: the body of the lists that own what they
// hold (households, notes). A record's key is its `id`. Made for CFamily and CReminder only.
//
// Stored form: a Count, then per record its key and its object reference.
template <class T>
class OwnedRecordMap {
public:
    using Entries = std::map<uint16_t, std::unique_ptr<T>>;

    const Entries& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    std::vector<uint16_t> ids() const;

    T* lookup(uint16_t id) const;
    // Takes the record under record->id; nullptr (and the record is discarded) when the ID is
    // taken or there is no record.
    T* add(std::unique_ptr<T> record);
    // Deletes the record; false when there is none with that ID.
    bool remove(uint16_t id) { return entries_.erase(id) > 0; }
    void clear() { entries_.clear(); }

    // Compaction: new IDs from 1 in the old order, written into the keys and the records' `id`.
    RemapTable renumber();

    void store(Archive& ar) const;
    // Replaces the entries. A null reference is CorruptIndex "a missing <what>", a key stored
    // twice CorruptIndex "<what> key stored twice".
    void load(Archive& ar, const std::string& what);

private:
    Entries entries_;
};
