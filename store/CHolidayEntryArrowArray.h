#pragma once

#include "CEvent.h"
#include "Record.h"

#include <cstddef>
#include <vector>

// The definitions behind the rows of the holiday-selection screen, in row order. A registered
// record class that the data file never holds; it refers to its elements and never deletes them.
class CHolidayEntryArrowArray : public CRecord {
public:
    static const RecordClass kClass; // schema 100

    const RecordClass& recordClass() const override { return kClass; }
    // Count, then one object reference per element. Loading replaces the elements; a null
    // reference is CorruptIndex.
    void serialize(Archive& ar) override;

    size_t size() const { return entries_.size(); }
    CEvent* operator[](size_t i) const { return entries_[i]; }
    void add(CEvent& definition) { entries_.push_back(&definition); }
    void clear() { entries_.clear(); }

private:
    std::vector<CEvent*> entries_;
};
