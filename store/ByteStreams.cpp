/*
 * Byte sinks and sources over memory or an open file descriptor, which the archive writes to and
 * reads from. FileSource counts the bytes left from the descriptor's position when it is made, so
 * remaining() stays exact without further system calls. Both file classes retry a call interrupted
 * by EINTR and turn any other failure into a FileError carrying errno.
 */
#include "ByteStreams.h"

#include "ArchiveError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void throwErrno(const char* action)
{
    const int code = errno;
    throw FileError(code, std::string(action) + ": " + std::strerror(code));
}

} // namespace

void MemorySink::write(const uint8_t* data, size_t size)
{
    bytes_.insert(bytes_.end(), data, data + size);
}

size_t MemorySource::read(uint8_t* buffer, size_t capacity)
{
    // pos_ only grows by count, so size_ - pos_ never goes below zero.
    const size_t count = std::min(capacity, size_ - pos_);
    if (count > 0) {
        std::memcpy(buffer, data_ + pos_, count);
        pos_ += count;
    }
    return count;
}

void FileSink::write(const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            throwErrno("write failed");
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

FileSource::FileSource(int fd) : fd_(fd)
{
    struct stat info { };
    if (::fstat(fd, &info) != 0) throwErrno("cannot read the file's size");
    const off_t position = ::lseek(fd, 0, SEEK_CUR);
    // A failed lseek, or a position at or past the end, leaves zero bytes remaining.
    remaining_ = position >= 0 && info.st_size > position ? static_cast<uint64_t>(info.st_size - position) : 0;
}

size_t FileSource::read(uint8_t* buffer, size_t capacity)
{
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(capacity, remaining_));
    size_t done = 0;
    while (done < wanted) {
        const ssize_t got = ::read(fd_, buffer + done, wanted - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            throwErrno("read failed");
        }
        if (got == 0) break; // the file shrank under us: report what we have
        done += static_cast<size_t>(got);
    }
    // A short read means the file ended early, so remaining drops to zero and later reads return
    // 0.
    remaining_ = done < wanted ? 0 : remaining_ - done;
    return done;
}
