#pragma once

#include <stdexcept>
#include <string>

// What went wrong while decoding a data file. Distinct from FileError, which reports that a
// file could not be opened, read or written at all.
enum class ArchiveErrorKind {
    EndOfFile,         // the data ends inside an item
    CorruptIndex,      // an object or class index that was never handed out, or a broken link
    WrongClass,        // an unknown class name, or an object of another class than expected
    UnsupportedSchema, // a class record whose schema this program cannot read
};

class ArchiveError : public std::runtime_error {
public:
    ArchiveError(ArchiveErrorKind kind, const std::string& detail);

    ArchiveErrorKind kind() const { return kind_; }

private:
    ArchiveErrorKind kind_;
};

const char* archiveErrorKindName(ArchiveErrorKind kind);

// A file could not be opened, read, written or synced. `code` is the errno value.
class FileError : public std::runtime_error {
public:
    FileError(int code, const std::string& what);

    int code() const { return code_; }

private:
    int code_;
};
