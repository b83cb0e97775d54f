#pragma once

#include "Record.h"
#include "RemapTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The person IDs a note concerns, in the order they were added.
class CPersonIDArray : public CRecord {
public:
    static const RecordClass kClass; // schema 100

    CPersonIDArray() = default;
    CPersonIDArray(std::initializer_list<uint16_t> personIds) : ids_(personIds) { }

    const RecordClass& recordClass() const override { return kClass; }
    void serialize(Archive& ar) override;

    size_t size() const { return ids_.size(); }
    bool empty() const { return ids_.empty(); }
    uint16_t operator[](size_t i) const { return ids_[i]; }
    std::vector<uint16_t>::const_iterator begin() const { return ids_.begin(); }
    std::vector<uint16_t>::const_iterator end() const { return ids_.end(); }
    const std::vector<uint16_t>& ids() const { return ids_; }

    void add(uint16_t personId) { ids_.push_back(personId); }
    bool contains(uint16_t personId) const;
    // Takes out every occurrence of the ID.
    void remove(uint16_t personId);
    void clear() { ids_.clear(); }
    // Every ID follows the table (after the people were renumbered).
    void remap(const RemapTable& table);

    friend bool operator==(const CPersonIDArray& a, const CPersonIDArray& b) { return a.ids_ == b.ids_; }

private:
    std::vector<uint16_t> ids_;
};
