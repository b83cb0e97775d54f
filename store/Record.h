#pragma once

#include <cstdint>
#include <string_view>

class Archive;
class CRecord;

// The description of a storable record class: its stored name, its schema number and how to
// make an empty one while loading.
struct RecordClass {
    std::string_view name; // stored exactly, case-sensitive
    uint16_t schema;       // 100 for every class but CPerson (200)
    bool versionable;      // older schemas load and are handed to the record via objectSchema()
    CRecord* (*create)();  // a new empty record, owned by the caller
};

// Base of every record that the archive can store and load. One serialize() does both
// directions, so the field order is written down exactly once.
class CRecord {
public:
    virtual ~CRecord() = default;
    virtual const RecordClass& recordClass() const = 0;
    virtual void serialize(Archive& ar) = 0;

protected:
    CRecord() = default;
    CRecord(const CRecord&) = default;
    CRecord& operator=(const CRecord&) = default;
};

// The record class stored under `name`, or nullptr when no class of the data file has it.
const RecordClass* findRecordClass(std::string_view name);
