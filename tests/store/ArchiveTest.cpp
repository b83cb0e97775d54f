/*
 * Exercises the binary Archive format in both directions: scalar items, length-prefixed strings,
 * escaped counts, object and class references, and the file-backed streams. Most tests write
 * through store, which runs a writer against a MemorySink and returns the bytes. They read those
 * bytes back through load, which runs a reader over a MemorySource. loadError does the same but
 * expects the reader to throw, and returns the ArchiveError kind. Expected bytes are spelled out
 * in full, so the stored layout is pinned down and not only the round trip.
 */
#include "Archive.h"
#include "CPerson.h"
#include "CPersonIDArray.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes store(const std::function<void(Archive&)>& write)
{
    MemorySink sink;
    Archive ar(sink);
    write(ar);
    // flush comes before takeBytes so that anything the archive still holds reaches the sink.
    ar.flush();
    return sink.takeBytes();
}

// Returns whatever the reader returns. The source and the archive end with the call, so the reader
// must return values, not references into them.
template <class F>
auto load(const Bytes& bytes, F read)
{
    MemorySource source(bytes);
    Archive ar(source);
    return read(ar);
}

ArchiveErrorKind loadError(const Bytes& bytes, const std::function<void(Archive&)>& read)
{
    try {
        load(bytes, [&](Archive& ar) {
            read(ar);
            return 0;
        });
    } catch (const ArchiveError& e) {
        return e.kind();
    }
    // Reaching this line means the reader finished without an ArchiveError. The failure is
    // recorded, and a kind is still returned so the caller's comparison runs.
    ADD_FAILURE() << "loading succeeded";
    return ArchiveErrorKind::WrongClass;
}

Bytes prefixOf(const Bytes& bytes, size_t size)
{
    // The caller must ask for no more than bytes.size(), or the iterator runs past the end.
    return Bytes(bytes.begin(), bytes.begin() + size);
}

} // namespace

TEST(Archive, ItemsAreLittleEndian)
{
    const Bytes bytes = store([](Archive& ar) {
        ar.writeByte(0xAB);
        ar.writeWord(0x1234);
        ar.writeDword(0x89ABCDEF);
    });
    EXPECT_EQ(bytes, (Bytes{0xAB, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89}));
    load(bytes, [](Archive& ar) {
        EXPECT_EQ(ar.readByte(), 0xAB);
        EXPECT_EQ(ar.readWord(), 0x1234);
        EXPECT_EQ(ar.readDword(), 0x89ABCDEFu);
        return 0;
    });
}

// The length prefix grows at 255 and at 65534 (0xFFFE is the wide-string marker).
TEST(Archive, StringLengthPrefixes)
{
    struct Case {
        size_t length;
        Bytes prefix;
    };
    // Prefix sizes are one byte below 255, three bytes up to 65533, and seven bytes from 65534.
    // Each case's total is therefore the prefix size plus one byte per 'x'.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        const Bytes bytes = store([&](Archive& ar) { ar.writeString(text); });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(prefixOf(bytes, c.prefix.size()), c.prefix) << c.length;
        // On failure this form reports only the length given in the message, not strings of up to
        // 70000 characters.
        EXPECT_TRUE(load(bytes, [](Archive& ar) { return ar.readString(); }) == text) << c.length;
    }
}

TEST(Archive, CountEscapesAt65535)
{
    struct Case {
        uint32_t count;
        Bytes bytes;
    };
    // A count takes a two-byte word below 65535 and six bytes from 65535 on.
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {65534, {0xFE, 0xFF}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        const Bytes bytes = store([&](Archive& ar) { ar.writeCount(c.count); });
        EXPECT_EQ(bytes, c.bytes) << c.count;
        EXPECT_EQ(load(bytes, [](Archive& ar) { return ar.readCount(0); }), c.count);
    }
}

// Windows-1252 text stays byte for byte what the file holds, including the five bytes that
// the code page leaves undefined.
TEST(Archive, EveryWindows1252ByteRoundTrips)
{
    std::string raw;
    // Bytes 1 to 255 make a string of length 255, so its prefix is the three bytes from the
    // length-255 case of StringLengthPrefixes.
    for (int b = 1; b < 256; ++b) raw += static_cast<char>(b);
    Bytes file{0xFF, 0xFF, 0x00};
    file.insert(file.end(), raw.begin(), raw.end());
    const std::string text = load(file, [](Archive& ar) { return ar.readString(); });
    // 0x80 becomes the three-byte euro sign. 0x81, which the code page leaves undefined, follows
    // directly as its own two-byte code, so the reader neither drops nor replaces it.
    EXPECT_EQ(text.find("\xE2\x82\xAC"), text.find("\xC2\x81") - 3); // euro sign, then 0x81
    // Writing the decoded text back must give the original file byte for byte, prefix included.
    EXPECT_EQ(store([&](Archive& ar) { ar.writeString(text); }), file);
}

TEST(Archive, TextOutsideWindows1252IsStoredWide)
{
    const std::string text = "Zo\xC3\xAB \xE2\x80\x94 \xCE\xA9\xE5\x8C\x97\xF0\x9F\x8E\x82"; // Zoë — Ω北🎂
    const Bytes bytes = store([&](Archive& ar) { ar.writeString(text); });
    // Counts UTF-16 units: 10 here. Each character takes one unit except the last, which needs a
    // surrogate pair. The prefix holds the marker and then that count in one byte, and the body
    // takes two bytes per unit, 24 bytes in all.
    const size_t units = utf8ToUtf16le(text).size() / 2;
    ASSERT_EQ(prefixOf(bytes, 4), (Bytes{0xFF, 0xFE, 0xFF, static_cast<uint8_t>(units)}));
    EXPECT_EQ(bytes.size(), 4 + 2 * units);
    EXPECT_EQ(load(bytes, [](Archive& ar) { return ar.readString(); }), text);
}

TEST(Archive, WideStringFromAnotherWriterReadsAsUtf8)
{
    const Bytes bytes{0xFF, 0xFE, 0xFF, 0x03, 'A', 0x00, 0xE9, 0x00, 0x3D, 0xD8}; // A, é, lone surrogate
    // Three units in little-endian order. é comes back as two UTF-8 bytes and the unpaired
    // surrogate as the replacement character, so malformed wide text still loads.
    EXPECT_EQ(load(bytes, [](Archive& ar) { return ar.readString(); }), "A\xC3\xA9\xEF\xBF\xBD");
}

// Lengths and counts that the rest of the data cannot hold fail before anything is allocated.
TEST(Archive, HostileLengthsFailAtOnce)
{
    // Each input declares a length or count larger than the bytes that follow it. EndOfFile must
    // come from that check, before any storage of that size is reserved.
    EXPECT_EQ(loadError({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}, [](Archive& ar) { ar.readString(); }),
              ArchiveErrorKind::EndOfFile);
    EXPECT_EQ(loadError({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, [](Archive& ar) { ar.readString(); }),
              ArchiveErrorKind::EndOfFile);
    EXPECT_EQ(loadError({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}, [](Archive& ar) { ar.readCount(4); }),
              ArchiveErrorKind::EndOfFile);
    // A word needs two bytes and only one is there.
    EXPECT_EQ(loadError({0x01}, [](Archive& ar) { ar.readWord(); }), ArchiveErrorKind::EndOfFile);
}

// Object references that point nowhere are refused with the error that names the fault.
TEST(Archive, BadReferencesAreTypedErrors)
{
    struct Case {
        Bytes bytes;
        ArchiveErrorKind kind;
    };
    const Case cases[] = {
        {{0x05, 0x00}, ArchiveErrorKind::CorruptIndex},                         // object never loaded
        {{0x01, 0x80}, ArchiveErrorKind::CorruptIndex},                         // class never loaded
        {{0x00, 0x80}, ArchiveErrorKind::CorruptIndex},                         // class index 0
        {{0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00}, ArchiveErrorKind::CorruptIndex}, // escaped object index
        {{0xFF, 0xFF, 0x64, 0x00, 0x03, 0x00, 'C', 'X', 'y'}, ArchiveErrorKind::WrongClass},
        {{0xFF, 0xFF, 0x64, 0x00, 0x40, 0x00}, ArchiveErrorKind::WrongClass}, // name of 64
        {{0xFF, 0xFF, 0x64, 0x00, 0x07, 0x00, 'C', 'P', 'e'}, ArchiveErrorKind::EndOfFile},
    };
    for (const auto& c : cases) {
        // Each case is read as a reference expected to be a CPerson, and it must fail with the
        // kind listed beside it.
        EXPECT_EQ(loadError(c.bytes, [](Archive& ar) { ar.readObject(*findRecordClass("CPerson")); }), c.kind);
    }
}

// From index 0x7FFF on, objects and classes are named by the 0x7FFF escape and a double word.
TEST(Archive, IndexesFrom0x7FFFAreEscaped)
{
    // The class takes index 1, so array 32765 (counting from 0) gets index 0x7FFF.
    std::vector<std::unique_ptr<CPersonIDArray>> arrays;
    // The arrays take indexes 2 through 32768, so array 32765 lands on 0x7FFF and array 32766 on
    // 0x8000.
    for (int i = 0; i < 32767; ++i) arrays.push_back(std::make_unique<CPersonIDArray>());
    CPerson first;
    CPerson second;
    const auto writeArrays = [&](Archive& ar) {
        for (const auto& array : arrays) ar.writeObject(array.get());
    };
    // Writing the arrays alone gives the same bytes as the start of the full write, so this size
    // is the offset where the extra references begin.
    const size_t arraysSize = store(writeArrays).size();
    // A first CPerson in a fresh archive brings its class record along, as it does in the full
    // write, so this size is the span to skip before the second person.
    const size_t personSize = store([&](Archive& ar) { ar.writeObject(&first); }).size();
    const Bytes bytes = store([&](Archive& ar) {
        writeArrays(ar);
        ar.writeObject(arrays[32765].get()); // index 0x7FFF
        ar.writeObject(arrays[32766].get()); // index 0x8000
        ar.writeObject(&first);              // new class at 0x8001, object 0x8002
        ar.writeObject(&second);             // its class by the escaped index
    });
    const auto at = [&](size_t offset, size_t size) {
        return Bytes(bytes.begin() + static_cast<long>(offset), bytes.begin() + static_cast<long>(offset + size));
    };
    // Each of the two back-references takes six bytes, the escape word then a double word. This
    // holds even for the one whose index is 0x7FFF itself.
    EXPECT_EQ(at(arraysSize, 12), (Bytes{0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00}));
    // The second person names its class, at 0x8001, through the same escape.
    EXPECT_EQ(at(arraysSize + 12 + personSize, 6), (Bytes{0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80}));

    load(bytes, [&](Archive& ar) {
        std::vector<CRecord*> loaded;
        for (int i = 0; i < 32767; ++i) loaded.push_back(ar.readObject(CPersonIDArray::kClass));
        // A back-reference must yield the same pointer as the object first loaded, both at 0x7FFF
        // and past it.
        EXPECT_EQ(ar.readObject(CPersonIDArray::kClass), loaded[32765]);
        EXPECT_EQ(ar.readObject(CPersonIDArray::kClass), loaded[32766]);
        CRecord* person = ar.readObject(CPerson::kClass);
        // The second person is a new object, even though its class came by back-reference.
        EXPECT_NE(ar.readObject(CPerson::kClass), person);
        return 0;
    });
}

TEST(Archive, FileStreamsRoundTripThroughTheBuffer)
{
    char path[] = "/tmp/almanora-archive-XXXXXX";
    // mkstemp replaces the X's with a unique name and opens the file. The sink and the source
    // later share this descriptor.
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string text(10000, 'q');
    {
        FileSink sink(fd);
        Archive ar(sink);
        for (uint32_t i = 0; i < 3000; ++i) ar.writeDword(i);
        ar.writeString(text);
        ar.flush();
    }
    // The sink left the shared file offset at the end, so it is rewound before reading.
    ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
    FileSource source(fd);
    // 3000 dwords are 12000 bytes, and the 10000-byte string has a three-byte prefix: 22003 bytes
    // in all.
    EXPECT_EQ(source.remaining(), 3000u * 4 + 3 + text.size());
    Archive ar(source);
    for (uint32_t i = 0; i < 3000; ++i) ASSERT_EQ(ar.readDword(), i);
    EXPECT_EQ(ar.readString(), text);
    // Reading past the last byte throws instead of returning a value.
    EXPECT_THROW(ar.readByte(), ArchiveError);
    close(fd);
    std::remove(path);
}
