#pragma once

// An advisory lock that programs sharing a file take around each change of it, so that one
// program's read-change-write never overlaps another's.

#include <string>

namespace platform {

class FileLock {
public:
    // Waits until this process holds the exclusive lock of lockPath, which is created when
    // missing. The lock is held until the object goes away; locked() says whether it was taken.
    explicit FileLock(const std::string& lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
