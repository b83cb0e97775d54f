#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Where an archive being stored puts its bytes. Failures throw FileError.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void write(const uint8_t* data, size_t size) = 0;
};

// Where an archive being loaded takes its bytes from. `remaining()` is exact, so that the
// archive can refuse a count or length that the rest of the data cannot hold before it
// allocates anything for it.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Copies up to `capacity` bytes into `buffer`; returns how many (0 only at the end).
    virtual size_t read(uint8_t* buffer, size_t capacity) = 0;
    virtual uint64_t remaining() const = 0;
};

class MemorySink : public ByteSink {
public:
    void write(const uint8_t* data, size_t size) override;
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> takeBytes() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

class MemorySource : public ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : data_(data), size_(size) { }
    explicit MemorySource(const std::vector<uint8_t>& bytes) : MemorySource(bytes.data(), bytes.size()) { }
    size_t read(uint8_t* buffer, size_t capacity) override;
    uint64_t remaining() const override { return size_ - pos_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// An open file descriptor, not owned. The source takes the file's size when it is made.
class FileSink : public ByteSink {
public:
    explicit FileSink(int fd) : fd_(fd) { }
    void write(const uint8_t* data, size_t size) override;

private:
    int fd_;
};

class FileSource : public ByteSource {
public:
    explicit FileSource(int fd);
    size_t read(uint8_t* buffer, size_t capacity) override;
    uint64_t remaining() const override { return remaining_; }

private:
    int fd_;
    uint64_t remaining_;
};
