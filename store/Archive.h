#pragma once

#include "ArchiveError.h"
#include "ByteStreams.h"
#include "Record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Switches for reading the older product's data file, whose records are shorter.
struct LegacyLayout {
    bool shortPerson = false;  // persons end after additionalInfo
    bool shortAddress = false; // addresses end after phone
};

// The streaming encoder of the data file: little-endian items, length-prefixed strings and
// object references that share one index table for classes and objects.
//
// An archive works in one direction over a sink (storing) or a source (loading) through a
// 4096-byte buffer. Call flush() after the last item when storing. Reading errors throw
// ArchiveError; sink and source failures throw FileError.
//
// Objects created while loading belong to the archive until a collection claims them with
// readOwnedObject(); whatever is left unclaimed is deleted with the archive.
class Archive {
public:
    explicit Archive(ByteSink& sink);
    explicit Archive(ByteSource& source);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool isStoring() const { return sink_ != nullptr; }
    bool isLoading() const { return source_ != nullptr; }

    void writeByte(uint8_t value);
    void writeWord(uint16_t value);
    void writeDword(uint32_t value);
    void writeBytes(const void* data, size_t size);
    uint8_t readByte();
    uint16_t readWord();
    uint32_t readDword();
    void readBytes(void* data, size_t size);

    // The Count item. When loading, `minBytesPerItem` is the least each counted item takes,
    // so a count the remaining bytes cannot hold fails at once with EndOfFile.
    void writeCount(uint32_t count);
    uint32_t readCount(size_t minBytesPerItem);

    // Strings are UTF-8 in memory and Windows-1252 in the file; text that Windows-1252
    // cannot hold is written in the wide (UTF-16LE) form so nothing is lost.
    void writeString(std::string_view text);
    std::string readString();

    // An object reference: null, a back-reference, or a new object with its class.
    void writeObject(const CRecord* object);
    // The object the next reference names, or nullptr for a null reference. It must be of
    // `expected` class (WrongClass otherwise). The archive or a collection owns it.
    CRecord* readObject(const RecordClass& expected);
    // Like readObject, for a collection that owns what it holds: the object must exist and
    // must not be claimed already (CorruptIndex otherwise). The caller owns the result.
    std::unique_ptr<CRecord> readOwnedObject(const RecordClass& expected);

    template <class T>
    T* readObjectOf()
    {
        return static_cast<T*>(readObject(T::kClass));
    }
    template <class T>
    std::unique_ptr<T> readOwnedObjectOf()
    {
        return std::unique_ptr<T>(static_cast<T*>(readOwnedObject(T::kClass).release()));
    }

    // While one record loads, the schema stored for its class; -1 on the second call and
    // outside a record's loading.
    int objectSchema();

    // One call per field that serialize() writes or reads, depending on the direction.
    void field(uint16_t& value);    // WORD
    void field(int16_t& value);     // SHORT
    void field(uint32_t& value);    // DWORD
    void field(std::string& value); // String

    void flush();

    LegacyLayout legacy;

private:
    struct LoadedEntry {
        const RecordClass* recordClass = nullptr; // set for class entries
        CRecord* object = nullptr;                // set for object entries
        std::unique_ptr<CRecord> unclaimed;       // ownership until a collection claims it
        int schema = -1;                          // stored schema of a class entry
    };

    void writeIndex(uint32_t index, uint32_t classBit);
    void writeClass(const RecordClass& recordClass);
    void writeLength(uint32_t length);
    uint32_t readLength(bool* wideMarker);
    uint32_t readStoredIndex(uint16_t& word);
    size_t readClassReference(uint32_t tag);
    void readClassRecord();
    LoadedEntry& loadNewObject(size_t classEntry, const RecordClass& expected);
    LoadedEntry& referencedObject(uint32_t index, const RecordClass& expected);
    uint64_t available() const;
    void need(size_t size);
    void refill();
    [[noreturn]] void fail(ArchiveErrorKind kind, const std::string& detail) const;

    ByteSink* sink_ = nullptr;
    ByteSource* source_ = nullptr;
    std::array<uint8_t, 4096> buffer_{};
    size_t pos_ = 0; // next byte of buffer_ to read or write
    size_t end_ = 0; // end of the valid bytes of buffer_ when loading

    uint32_t mapCount_ = 1;                                 // next index to hand out; 0 means no object
    std::unordered_map<const void*, uint32_t> storedIndex_; // classes and objects written
    std::vector<LoadedEntry> loaded_;                       // by index, when loading
    int objectSchema_ = -1;
    size_t lastObjectIndex_ = 0; // entry of the object the last reference named
};
