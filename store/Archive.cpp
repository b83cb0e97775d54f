/*
 * Encodes and decodes the data file's little-endian items through a 4096-byte buffer. The buffer
 * flushes to the sink when full and refills from the source when empty. Strings carry a variable
 * length prefix and fall back from ASCII to Windows-1252 to UTF-16LE. Each record is written once
 * and later referred to by index. Storing and loading hand out indexes in the same order, classes
 * and objects sharing one counter from 1, so loaded_ mirrors storedIndex_. Loading checks counts
 * and lengths against available() before allocating, and every decoding error goes through fail(),
 * which throws.
 */
#include "Archive.h"

#include "TextCodec.h"

#include <algorithm>
#include <cstring>

namespace {

// A word of 0xFFFF announces a class record written inline.
constexpr uint16_t kNewClassTag = 0xFFFF;
// A word of 0x7FFF says the real index follows as a double word.
constexpr uint16_t kBigIndexTag = 0x7FFF;
// The class bit of a double-word index; in the one-word form it sits at 0x8000.
constexpr uint32_t kClassBit = 0x80000000;
constexpr uint16_t kWideStringMarker = 0xFFFE;
// Class names must be shorter than this, since they are read into a buffer of this size.
constexpr size_t kMaxClassNameLength = 64;

} // namespace

Archive::Archive(ByteSink& sink) : sink_(&sink)
{
}

Archive::Archive(ByteSource& source) : source_(&source)
{
    loaded_.emplace_back(); // index 0 is the null object
}

Archive::~Archive() = default;

// ---- raw items -------------------------------------------------------------------------

void Archive::writeBytes(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0) {
        // The flush happens before copying and only when the buffer is full. A write that exactly
        // fills it therefore stays buffered until the next write or flush().
        if (pos_ == buffer_.size()) flush();
        const size_t chunk = std::min(size, buffer_.size() - pos_);
        std::memcpy(buffer_.data() + pos_, bytes, chunk);
        pos_ += chunk;
        bytes += chunk;
        size -= chunk;
    }
}

void Archive::writeByte(uint8_t value)
{
    writeBytes(&value, 1);
}

void Archive::writeWord(uint16_t value)
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    writeBytes(bytes, 2);
}

void Archive::writeDword(uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    writeBytes(bytes, 4);
}

void Archive::flush()
{
    // pos_ is reset only when a sink took the bytes.
    if (sink_ && pos_ > 0) {
        sink_->write(buffer_.data(), pos_);
        pos_ = 0;
    }
}

uint64_t Archive::available() const
{
    // Unread buffered bytes plus whatever the source still holds.
    return (end_ - pos_) + source_->remaining();
}

// The one bounds check of the reader: everything that reads goes through here first.
void Archive::need(size_t size)
{
    if (size > available()) fail(ArchiveErrorKind::EndOfFile, "the data ends inside an item");
}

void Archive::refill()
{
    // Moves the unread tail to the front so that the source fills the rest. Example: with pos_
    // 4090 and end_ 4096, six bytes move to the start and up to 4090 more are read.
    std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
    end_ += source_->read(buffer_.data() + end_, buffer_.size() - end_);
}

void Archive::readBytes(void* data, size_t size)
{
    need(size);
    auto* bytes = static_cast<uint8_t*>(data);
    while (size > 0) {
        if (pos_ == end_) {
            refill();
            // need() already passed, so an empty refill means the source gave fewer bytes than
            // remaining() promised.
            if (pos_ == end_) fail(ArchiveErrorKind::EndOfFile, "the file is shorter than its size");
        }
        const size_t chunk = std::min(size, end_ - pos_);
        std::memcpy(bytes, buffer_.data() + pos_, chunk);
        pos_ += chunk;
        bytes += chunk;
        size -= chunk;
    }
}

uint8_t Archive::readByte()
{
    uint8_t value = 0;
    readBytes(&value, 1);
    return value;
}

uint16_t Archive::readWord()
{
    uint8_t bytes[2];
    if (end_ - pos_ >= 2) { // hot path: the whole item is in the buffer
        std::memcpy(bytes, buffer_.data() + pos_, 2);
        pos_ += 2;
    } else {
        readBytes(bytes, 2);
    }
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t Archive::readDword()
{
    uint8_t bytes[4];
    if (end_ - pos_ >= 4) {
        std::memcpy(bytes, buffer_.data() + pos_, 4);
        pos_ += 4;
    } else {
        readBytes(bytes, 4);
    }
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

void Archive::writeCount(uint32_t count)
{
    // 0xFFFF itself is the escape, so it and larger counts take six bytes: 70000 is written as
    // 0xFFFF, then 70000 as a double word.
    if (count < 0xFFFF) {
        writeWord(static_cast<uint16_t>(count));
    } else {
        writeWord(0xFFFF);
        writeDword(count);
    }
}

uint32_t Archive::readCount(size_t minBytesPerItem)
{
    const uint16_t word = readWord();
    const uint32_t count = word < 0xFFFF ? word : readDword();
    // Dividing the available bytes avoids overflow. With 1000 bytes left and 4 bytes per item, at
    // most 250 items pass. A minBytesPerItem of 0 skips the check.
    if (minBytesPerItem > 0 && count > available() / minBytesPerItem) {
        fail(ArchiveErrorKind::EndOfFile, "a count larger than the data that follows");
    }
    return count;
}

// ---- strings ---------------------------------------------------------------------------

void Archive::writeLength(uint32_t length)
{
    // Three tiers: under 255 takes one byte; up to 0xFFFD takes 0xFF and a word (300 gives FF 2C
    // 01); larger takes 0xFF, 0xFFFF and a double word. 0xFFFE never appears as a word length
    // because it marks the wide form.
    if (length < 255) {
        writeByte(static_cast<uint8_t>(length));
    } else if (length < 0xFFFE) {
        writeByte(0xFF);
        writeWord(static_cast<uint16_t>(length));
    } else {
        writeByte(0xFF);
        writeWord(0xFFFF);
        writeDword(length);
    }
}

// A length prefix. `wideMarker` (when given) reports the marker 0xFF 0xFFFE that announces a
// UTF-16 string instead of a length.
uint32_t Archive::readLength(bool* wideMarker)
{
    const uint8_t byte = readByte();
    if (byte < 0xFF) return byte;
    const uint16_t word = readWord();
    // With a null wideMarker (the length after a marker), 0xFFFE falls through and is returned as
    // a plain length.
    if (word == kWideStringMarker && wideMarker != nullptr) {
        *wideMarker = true;
        return 0;
    }
    if (word < 0xFFFF) return word;
    return readDword();
}

// Most text is plain ASCII, written as it is without a converted copy.
void Archive::writeString(std::string_view text)
{
    // Text is tried as ASCII, then as Windows-1252 when the conversion succeeds, and only then as
    // UTF-16.
    if (isAscii(text)) {
        writeLength(static_cast<uint32_t>(text.size()));
        writeBytes(text.data(), text.size());
        return;
    }
    if (const auto narrow = utf8ToCp1252(text)) {
        writeLength(static_cast<uint32_t>(narrow->size()));
        writeBytes(narrow->data(), narrow->size());
        return;
    }
    const std::string wide = utf8ToUtf16le(text);
    writeByte(0xFF);
    writeWord(kWideStringMarker);
    // The wide length counts UTF-16 code units, half the byte size.
    writeLength(static_cast<uint32_t>(wide.size() / 2));
    writeBytes(wide.data(), wide.size());
}

std::string Archive::readString()
{
    bool wide = false;
    uint32_t length = readLength(&wide);
    // Kept in 64 bits so that doubling a wide length cannot overflow before the check below.
    uint64_t size = length;
    if (wide) {
        length = readLength(nullptr);
        size = uint64_t{length} * 2;
    }
    if (size > available()) fail(ArchiveErrorKind::EndOfFile, "a string longer than the data that follows");
    std::string bytes(static_cast<size_t>(size), '\0');
    readBytes(bytes.data(), bytes.size());
    if (wide) return utf16leToUtf8(reinterpret_cast<const uint8_t*>(bytes.data()), length);
    // Non-ASCII narrow bytes are decoded as Windows-1252.
    if (isAscii(bytes)) return bytes;
    return cp1252ToUtf8(bytes);
}

// ---- fields ----------------------------------------------------------------------------

void Archive::field(uint16_t& value)
{
    if (isStoring())
        writeWord(value);
    else
        value = readWord();
}

void Archive::field(int16_t& value)
{
    // The bit pattern round-trips: -1 is stored as 0xFFFF and read back as -1.
    if (isStoring())
        writeWord(static_cast<uint16_t>(value));
    else
        value = static_cast<int16_t>(readWord());
}

void Archive::field(uint32_t& value)
{
    if (isStoring())
        writeDword(value);
    else
        value = readDword();
}

void Archive::field(std::string& value)
{
    if (isStoring())
        writeString(value);
    else
        value = readString();
}

// ---- object references: storing -------------------------------------------------------

// An index below 0x7FFF fits one word (with the class bit moved to bit 15); larger ones are
// escaped with 0x7FFF and follow as a double word.
void Archive::writeIndex(uint32_t index, uint32_t classBit)
{
    // Example: class index 5 becomes the word 0x8005, object index 5 becomes 0x0005, and 40000
    // becomes 0x7FFF followed by the double word. The largest one-word value, 0x7FFE with the
    // class bit, is 0xFFFE, so a word index never collides with kNewClassTag.
    if (index < kBigIndexTag) {
        writeWord(static_cast<uint16_t>(index | (classBit >> 16)));
    } else {
        writeWord(kBigIndexTag);
        writeDword(index | classBit);
    }
}

void Archive::writeClass(const RecordClass& recordClass)
{
    // A class already written is referred to by its index with the class bit. A new one writes
    // 0xFFFF, its schema, a word name length and the name, then takes the next index.
    if (const auto found = storedIndex_.find(&recordClass); found != storedIndex_.end()) {
        writeIndex(found->second, kClassBit);
        return;
    }
    writeWord(kNewClassTag);
    writeWord(recordClass.schema);
    writeWord(static_cast<uint16_t>(recordClass.name.size()));
    writeBytes(recordClass.name.data(), recordClass.name.size());
    storedIndex_.emplace(&recordClass, mapCount_++);
}

void Archive::writeObject(const CRecord* object)
{
    if (object == nullptr) {
        writeWord(0);
        return;
    }
    // An object already written becomes a back-reference, so a shared record is stored only once.
    if (const auto found = storedIndex_.find(object); found != storedIndex_.end()) {
        writeIndex(found->second, 0);
        return;
    }
    writeClass(object->recordClass());
    // The class takes its index first and the object the next one, matching the order
    // readClassRecord and loadNewObject append entries. The entry exists before serialize(), so a
    // record reached again from its own fields becomes a back-reference.
    storedIndex_.emplace(object, mapCount_++);
    // serialize() is one function for both directions, so it takes a non-const record; in
    // storing mode it only reads the fields.
    const_cast<CRecord*>(object)->serialize(*this);
}

// ---- object references: loading ------------------------------------------------------

uint32_t Archive::readStoredIndex(uint16_t& word)
{
    word = readWord();
    if (word == kBigIndexTag) return readDword();
    // Bit 15 of the word form moves back to bit 31, so 0x8005 reads as 0x80000005 and both forms
    // are tested for the class bit alike.
    return (static_cast<uint32_t>(word & 0x8000) << 16) | (word & 0x7FFFu);
}

void Archive::readClassRecord()
{
    const uint16_t schema = readWord();
    const uint16_t nameLength = readWord();
    // Lengths of 64 and above are refused, so the name always fits the stack buffer; the name is
    // used by its length, not as a terminated string.
    if (nameLength >= kMaxClassNameLength) fail(ArchiveErrorKind::WrongClass, "class name too long");
    char name[kMaxClassNameLength];
    readBytes(name, nameLength);
    const RecordClass* recordClass = findRecordClass(std::string_view(name, nameLength));
    if (recordClass == nullptr) {
        fail(ArchiveErrorKind::WrongClass, "unknown class " + std::string(name, nameLength));
    }
    // A stored schema that differs from the program's is accepted only for versionable classes,
    // which read it through objectSchema().
    if (schema != recordClass->schema && !recordClass->versionable) {
        fail(ArchiveErrorKind::UnsupportedSchema, std::string(recordClass->name) + " schema " + std::to_string(schema));
    }
    LoadedEntry entry;
    entry.recordClass = recordClass;
    entry.schema = schema;
    // The class entry takes the next index, as writeClass gave it when storing.
    loaded_.push_back(std::move(entry));
}

// The class index of a tag that names a class, reading a new class record when it is one.
size_t Archive::readClassReference(uint32_t tag)
{
    // After the class bit is stripped, the index must name a class entry; the null entry 0 and
    // object entries are refused.
    const size_t index = tag & ~kClassBit;
    if (index == 0 || index >= loaded_.size() || loaded_[index].recordClass == nullptr) {
        fail(ArchiveErrorKind::CorruptIndex, "class index " + std::to_string(index));
    }
    return index;
}

Archive::LoadedEntry& Archive::loadNewObject(size_t classEntry, const RecordClass& expected)
{
    const RecordClass& recordClass = *loaded_[classEntry].recordClass;
    // Checked before anything is made, so that a hostile file cannot nest records that the
    // format never nests.
    if (&recordClass != &expected) {
        fail(ArchiveErrorKind::WrongClass,
             std::string(recordClass.name) + " where " + std::string(expected.name) + " belongs");
    }
    const int schema = loaded_[classEntry].schema;
    LoadedEntry entry;
    // The new object starts out owned by its entry until readOwnedObject claims it.
    entry.unclaimed.reset(recordClass.create());
    entry.object = entry.unclaimed.get();
    const size_t index = loaded_.size();
    // The entry is appended before serialize(), so nested references in its fields can name it by
    // index.
    loaded_.push_back(std::move(entry));
    // Nested loads overwrite objectSchema_ and reset it to -1, so a record should read its schema
    // before loading nested objects.
    objectSchema_ = schema;
    loaded_[index].object->serialize(*this);
    objectSchema_ = -1;
    lastObjectIndex_ = index;
    // Reached again through loaded_[index] because nested loads during serialize() may have grown
    // and moved the vector.
    return loaded_[index];
}

Archive::LoadedEntry& Archive::referencedObject(uint32_t index, const RecordClass& expected)
{
    // Class entries and entry 0 have no object, so they fail here as well.
    if (index >= loaded_.size() || loaded_[index].object == nullptr) {
        fail(ArchiveErrorKind::CorruptIndex, "object index " + std::to_string(index));
    }
    LoadedEntry& entry = loaded_[index];
    // Set before the class check so that readOwnedObject finds the entry this reference named.
    lastObjectIndex_ = index;
    if (&entry.object->recordClass() != &expected) {
        fail(ArchiveErrorKind::WrongClass,
             std::string(entry.object->recordClass().name) + " where " + std::string(expected.name) + " belongs");
    }
    return entry;
}

CRecord* Archive::readObject(const RecordClass& expected)
{
    uint16_t word = 0;
    const uint32_t tag = readStoredIndex(word);
    // A 0xFFFF word brings a new class and a new object of it. A tag without the class bit is null
    // (0) or a back-reference. A tag with the class bit is a new object of a class already read.
    if (word == kNewClassTag) {
        readClassRecord(); // appends the class entry
        return loadNewObject(loaded_.size() - 1, expected).object;
    }
    if ((tag & kClassBit) == 0) {
        if (tag == 0) return nullptr;
        return referencedObject(tag, expected).object;
    }
    return loadNewObject(readClassReference(tag), expected).object;
}

std::unique_ptr<CRecord> Archive::readOwnedObject(const RecordClass& expected)
{
    CRecord* object = readObject(expected);
    if (object == nullptr) fail(ArchiveErrorKind::CorruptIndex, "a missing object in a collection");
    // The entry the last reference named, whether it was just created or referred back to.
    LoadedEntry& entry = loaded_[lastObjectIndex_];
    // An empty unclaimed pointer means an earlier call already took the object.
    if (!entry.unclaimed) fail(ArchiveErrorKind::CorruptIndex, "an object stored in two collections");
    // entry.object still points at the moved object, so later back-references keep resolving.
    return std::move(entry.unclaimed);
}

int Archive::objectSchema()
{
    // One read per record: the value resets to -1 once taken.
    const int schema = objectSchema_;
    objectSchema_ = -1;
    return schema;
}

void Archive::fail(ArchiveErrorKind kind, const std::string& detail) const
{
    throw ArchiveError(kind, detail);
}
