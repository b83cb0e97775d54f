/*
 * Opens a data file read-only, refuses anything but a regular file, and decodes it into the model
 * through an Archive over a FileSource. Open and stat failures return OpenFailed with their errno.
 * A FileError while decoding becomes ReadFailed with its code, and an ArchiveError becomes
 * Damaged. Once the open succeeds, the OpenFile guard closes the descriptor on every return.
 */
#include "DataFileReader.h"

#include "ArchiveError.h"
#include "ByteStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the file when reading ends, whichever way.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) { }
    ~OpenFile() { ::close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

using Outcome = DataFileReadResult::Outcome;

} // namespace

DataFileReadResult readDataFile(const std::string& path, LegacyLayout legacy, CDataModel& model)
{
    // c_str would end the path at an embedded NUL and name another file, so such a path is refused
    // as EINVAL before any open.
    if (path.find('\0') != std::string::npos) return {Outcome::OpenFailed, EINVAL};
    int fd;
    do {
        // Without O_NONBLOCK a FIFO by that name would hang the open.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return {Outcome::OpenFailed, errno};
    const OpenFile file(fd);
    struct stat info { };
    if (::fstat(fd, &info) != 0) return {Outcome::OpenFailed, errno};
    // A folder gets EISDIR rather than EINVAL, so openFailureOf counts it as access denied instead
    // of a bad path.
    if (S_ISDIR(info.st_mode)) return {Outcome::OpenFailed, EISDIR};
    if (!S_ISREG(info.st_mode)) return {Outcome::OpenFailed, EINVAL};
    try {
        FileSource source(fd);
        Archive archive(source);
        archive.legacy = legacy;
        model.serialize(archive);
    } catch (const FileError& error) {
        return {Outcome::ReadFailed, error.code()};
    } catch (const ArchiveError&) {
        return {Outcome::Damaged, 0};
    }
    return {Outcome::Loaded, 0};
}
