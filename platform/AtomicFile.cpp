/*
 * Replaces a file through a uniquely named sibling temporary: create() opens it, write() appends
 * to it, and commit() syncs it, optionally keeps the old target under a backup name, and renames
 * it over the target. Each step returns 0 or an errno value. A single process-wide injected fault,
 * set with injectFault, lets tests make any step fail, and a write fault can let a chosen number
 * of bytes through first. The destructor closes a still-open descriptor and unlinks the temporary
 * unless the rename succeeded.
 */
#include "AtomicFile.h"

#include "FileNames.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

    // Process-wide: each step reads it when it runs, so a fault set later also affects files
    // already created.
    std::optional<AtomicFileFault> injectedFault;

    bool faultAt(AtomicFileFault::Step step)
    {
        return injectedFault && injectedFault->step == step;
    }

    // A name beside path that no other writer of this or another process picks.
    std::string siblingName(const std::string& path)
    {
        // The process id keeps processes apart and the atomic counter keeps calls within one
        // process apart, e.g. "plan.txt.4242-1.tmp" and then "plan.txt.4242-2.tmp".
        static std::atomic<unsigned> counter{0};
        return path + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
    }

    int createExclusive(const std::string& path)
    {
        int fd;
        do {
            // O_EXCL fails with EEXIST when the name exists, so an existing file is never opened
            // and overwritten.
            fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        return fd;
    }

    int writeAll(int fd, const char* data, size_t size)
    {
        while (size > 0) {
            // write may store fewer bytes than asked; the loop moves past what was stored until
            // everything is written, retrying on EINTR.
            const ssize_t done = ::write(fd, data, size);
            if (done < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            data += done;
            size -= static_cast<size_t>(done);
        }
        return 0;
    }

    int syncAndClose(int fd)
    {
        int error = 0;
        if (::fsync(fd) != 0) error = errno;
        // close runs even when fsync failed, so the descriptor is always released; the first error
        // is the one reported.
        if (::close(fd) != 0 && error == 0) error = errno;
        return error;
    }

    // A copy of source under the new name copyPath, synced; for file systems without hard links.
    int copyFile(const std::string& source, const std::string& copyPath)
    {
        const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) return errno;
        const int out = createExclusive(copyPath);
        if (out < 0) {
            const int error = errno;
            ::close(in);
            return error;
        }
        char buffer[65536];
        int error = 0;
        for (;;) {
            // A read of 0 bytes is end of file and ends the copy with no error.
            const ssize_t got = ::read(in, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                error = got < 0 ? errno : 0;
                break;
            }
            error = writeAll(out, buffer, static_cast<size_t>(got));
            if (error != 0) break;
        }
        ::close(in);
        // The output is synced and closed in every case, and a copy that failed anywhere is
        // unlinked so no partial file stays.
        const int closeError = syncAndClose(out);
        if (error == 0) error = closeError;
        if (error != 0) ::unlink(copyPath.c_str());
        return error;
    }

    // A rename is durable only once the folder holding the names is synced too.
    void syncFolder(const std::string& filePath)
    {
        const std::string folder = folderOf(filePath);
        // A path with no separator has an empty folder, which means the current folder.
        const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        ::fsync(fd); // some file systems cannot sync a folder; the rename has happened either way
        ::close(fd);
    }

} // namespace

AtomicFile::AtomicFile(std::string targetPath) : target_(std::move(targetPath))
{
}

AtomicFile::~AtomicFile()
{
    // An open descriptor here means commit() was never reached.
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty() && !committed_) ::unlink(temporary_.c_str());
}

int AtomicFile::create()
{
    if (faultAt(AtomicFileFault::Step::Create)) return injectedFault->error;
    // An embedded NUL would cut the path short at the system call.
    if (target_.find('\0') != std::string::npos) return EINVAL;
    // A target that is a symbolic link: the file it names is replaced and the link stays.
    std::error_code error;
    if (std::filesystem::is_symlink(target_, error)) {
        // weakly_canonical follows the whole chain of links, so the temporary goes beside the
        // final file and the rename replaces it while the link is left as it is.
        const std::filesystem::path linked = std::filesystem::weakly_canonical(target_, error);
        if (error) return error.value();
        target_ = linked.string();
    }
    // Up to 100 names are tried; only EEXIST moves on to the next name, and any other error
    // returns at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = siblingName(target_);
        fd_ = createExclusive(candidate);
        if (fd_ >= 0) {
            temporary_ = std::move(candidate);
            break;
        }
        if (errno != EEXIST) return errno;
    }
    // All 100 names were taken.
    if (fd_ < 0) return EEXIST;
    struct stat existing { };
    // The permission bits, including setuid, setgid and sticky, are copied from an existing
    // target; without a target the file keeps 0666 less the umask.
    if (::stat(target_.c_str(), &existing) == 0) ::fchmod(fd_, existing.st_mode & 07777);
    return 0;
}

int AtomicFile::write(const void* data, size_t size)
{
    // EBADF before create() succeeded or after commit().
    if (fd_ < 0) return EBADF;
    const char* bytes = static_cast<const char*>(data);
    if (faultAt(AtomicFileFault::Step::Write) && written_ + size > injectedFault->afterBytes) {
        // Lets the bytes up to afterBytes through; e.g. afterBytes 10, written_ 6 and size 8 give
        // allowed 4, so the file reaches 10 bytes and the fault's error is returned. min keeps
        // allowed at 0 once written_ is past afterBytes.
        const size_t allowed =
            static_cast<size_t>(injectedFault->afterBytes - std::min(written_, injectedFault->afterBytes));
        if (writeAll(fd_, bytes, allowed) == 0) written_ += allowed;
        return injectedFault->error;
    }
    const int error = writeAll(fd_, bytes, size);
    if (error == 0) written_ += size;
    return error;
}

int AtomicFile::commit(const std::string& backupPath)
{
    if (fd_ < 0) return EBADF;
    // An injected sync error is recorded, but the file is still synced and closed so the
    // descriptor is freed.
    int error = faultAt(AtomicFileFault::Step::Sync) ? injectedFault->error : 0;
    const int closeError = syncAndClose(fd_);
    // From here on write() and commit() report EBADF and the destructor does not close the
    // descriptor again.
    fd_ = -1;
    if (error == 0) error = closeError;
    // The backup is made before the rename, while the target still holds its old contents under
    // its own name.
    if (error == 0 && !backupPath.empty()) error = makeBackup(backupPath);
    if (error == 0 && faultAt(AtomicFileFault::Step::Rename)) error = injectedFault->error;
    // On any failure committed_ stays false, so the destructor unlinks the temporary and the
    // target keeps its old contents.
    if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) error = errno;
    if (error != 0) return error;
    committed_ = true;
    // Called only after a successful rename; its result does not change the outcome.
    syncFolder(target_);
    return 0;
}

int AtomicFile::makeBackup(const std::string& backupPath) const
{
    if (faultAt(AtomicFileFault::Step::Backup)) return injectedFault->error;
    struct stat existing { };
    // A missing target means there is nothing to back up, which counts as success.
    if (::stat(target_.c_str(), &existing) != 0) return errno == ENOENT ? 0 : errno;
    // The backup is built under a sibling name and then renamed over backupPath, so an earlier
    // backup is replaced only by a complete one.
    const std::string copyPath = siblingName(backupPath);
    // A hard link gives the sibling the target's data without copying; when linking fails for any
    // reason the data is copied instead.
    if (::link(target_.c_str(), copyPath.c_str()) != 0) {
        const int error = copyFile(target_, copyPath);
        if (error != 0) return error;
    }
    // When this rename fails the sibling is unlinked so it does not remain.
    if (::rename(copyPath.c_str(), backupPath.c_str()) != 0) {
        const int error = errno;
        ::unlink(copyPath.c_str());
        return error;
    }
    return 0;
}

void AtomicFile::injectFault(std::optional<AtomicFileFault> fault)
{
    injectedFault = fault;
}

} // namespace platform
