#pragma once

// A file replaced as a whole or not at all: the new contents go to a temporary file beside the
// target, are synced, and only then renamed over it. A crash or a full disk at any moment
// leaves either the old file or the new one, never a mixture.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A failure that tests make the file layer report, as a full disk or a failing device would.
struct AtomicFileFault {
    enum class Step { Create, Write, Sync, Backup, Rename };
    Step step = Step::Write;
    int error = 0;           // the errno value the step reports
    uint64_t afterBytes = 0; // Write: how many bytes still reach the file before writes fail
};

class AtomicFile {
public:
    explicit AtomicFile(std::string targetPath);
    // Removes the temporary file unless commit() succeeded.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Each operation returns 0 on success or the errno value of the failure.

    // Creates the temporary file in the target's folder, with the target's permissions when
    // the target exists. A target that is a symbolic link stands for the file it names.
    int create();
    // Appends all of data; a short write (a full disk) is a failure.
    int write(const void* data, size_t size);
    // Syncs the temporary file and renames it over the target, then syncs the folder. When
    // backupPath is not empty and the target exists, the target's present contents first
    // take the name backupPath (replacing a file of that name); the target keeps existing
    // throughout. On failure the target is as it was.
    int commit(const std::string& backupPath = {});

    const std::string& targetPath() const { return target_; }

    // Test hook: the fault every later AtomicFile reports until it is cleared with nullopt.
    static void injectFault(std::optional<AtomicFileFault> fault);

private:
    int makeBackup(const std::string& backupPath) const;

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    uint64_t written_ = 0;
    bool committed_ = false;
};

} // namespace platform
