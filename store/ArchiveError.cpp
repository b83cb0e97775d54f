/*
 * Builds archive errors whose message starts with the kind's name, as in "WrongClass: unknown
 * class" plus the name. File errors keep the errno code alongside their message.
 */
#include "ArchiveError.h"

ArchiveError::ArchiveError(ArchiveErrorKind kind, const std::string& detail)
    : std::runtime_error(std::string(archiveErrorKindName(kind)) + ": " + detail), kind_(kind)
{
}

const char* archiveErrorKindName(ArchiveErrorKind kind)
{
    switch (kind) {
    case ArchiveErrorKind::EndOfFile:
        return "EndOfFile";
    case ArchiveErrorKind::CorruptIndex:
        return "CorruptIndex";
    case ArchiveErrorKind::WrongClass:
        return "WrongClass";
    case ArchiveErrorKind::UnsupportedSchema:
        return "UnsupportedSchema";
    }
    // Reached only for a value outside the four named kinds.
    return "ArchiveError";
}

FileError::FileError(int code, const std::string& what) : std::runtime_error(what), code_(code)
{
}
