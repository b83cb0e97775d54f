/*
 * Holds an exclusive flock on a lock file for the object's lifetime; when the file cannot be
 * opened or locked, the object is left unlocked and nothing is thrown.
 */
#include "FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FileLock::FileLock(const std::string& lockPath)
{
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return;
    int result;
    do {
        // flock blocks until the lock is free; a call interrupted by a signal is retried.
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FileLock::~FileLock()
{
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

} // namespace platform
