/*
 * Forwards archive bytes to the atomic file; a nonzero error code becomes a FileError.
 */
#include "AtomicFileSink.h"

#include "ArchiveError.h"

#include <cstring>
#include <string>

void AtomicFileSink::write(const uint8_t* data, size_t size)
{
    if (const int error = file_.write(data, size))
        throw FileError(error, std::string("write failed: ") + std::strerror(error));
}
