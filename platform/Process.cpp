/*
 * Starts a program detached from the caller. startProcess tries each reading of the command line
 * and resolves its program to a file. startResolved then forks a child that starts a new session
 * and forks again, so the program runs as a grandchild that nobody waits for. Child and grandchild
 * report through a close-on-exec pipe as fixed-size Report records: either the grandchild's id or
 * the errno of a failed step. The parent reads until the pipe closes, reaps the intermediate child
 * and turns the reports into a startcode; a successful execv closes the grandchild's end of the
 * pipe without writing, which is how success shows.
 */
#include "Process.h"

#include "CommandLine.h"
#include "FileNames.h"
#include "TextBytes.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

    constexpr std::string_view kWindowsProgramEnding = ".exe";

    bool isFile(const std::string& path)
    {
        struct stat info { };
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }

    bool isFolder(const std::string& path)
    {
        struct stat info { };
        return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }

    // name, then name without ".exe" (any case).
    std::vector<std::string> namesToTry(const std::string& name)
    {
        std::vector<std::string> names{name};
        const size_t ending = kWindowsProgramEnding.size();
        // The length test keeps a name that is only ".exe" from becoming empty: "Setup.EXE" gives
        // {"Setup.EXE", "Setup"}, while "setup" gives just itself.
        if (name.size() > ending &&
            equalIgnoringAsciiCase(std::string_view(name).substr(name.size() - ending), kWindowsProgramEnding))
            names.push_back(name.substr(0, name.size() - ending));
        return names;
    }

    // The file name in folder, exactly or ignoring case, trying each of namesToTry in turn.
    std::optional<std::string> findInFolder(const std::string& folder, const std::string& name)
    {
        // Every exact name is tried before any case-ignoring match, so for "Setup.exe" an existing
        // file "Setup" wins over a file "SETUP.EXE".
        for (const std::string& candidate : namesToTry(name)) {
            const std::string exact = joinPath(folder, candidate);
            if (isFile(exact)) return exact;
        }
        for (const std::string& candidate : namesToTry(name)) {
            // The match is checked again with isFile so that a folder matching the name ignoring
            // case is not taken.
            if (std::optional<std::string> found = findFileIgnoringCase(folder, candidate); found && isFile(*found))
                return found;
        }
        return std::nullopt;
    }

    std::vector<std::string> searchFolders()
    {
        std::vector<std::string> folders;
        // The running program's folder comes before any PATH entry; an unset PATH leaves just that
        // folder.
        if (std::string own = runningProgramFolder(); !own.empty()) folders.push_back(std::move(own));
        const char* path = std::getenv("PATH");
        std::string_view rest = path != nullptr ? path : "";
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            const std::string_view folder = rest.substr(0, colon);
            // Empty PATH entries are dropped rather than read as the current folder: "/a::/b"
            // gives "/a" and "/b".
            if (!folder.empty()) folders.emplace_back(folder);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
        return folders;
    }

    std::optional<std::string> resolveProgram(const std::string& program)
    {
        if (program.empty()) return std::nullopt;
        // A name holding a slash is never searched for. It is split at its last slash, so "/prog"
        // looks in "/" and "bin/prog" looks in "bin", relative to the current folder.
        if (program.find('/') != std::string::npos) {
            const size_t cut = program.find_last_of('/');
            return findInFolder(cut == 0 ? "/" : program.substr(0, cut), program.substr(cut + 1));
        }
        for (const std::string& folder : searchFolders()) {
            if (std::optional<std::string> found = findInFolder(folder, program)) return found;
        }
        return std::nullopt;
    }

    // Maps an errno to the Windows-style result code; any errno not listed counts as out of
    // resources.
    int codeOfError(int error)
    {
        switch (error) {
        case ENOENT:
            return startcode::kFileNotFound;
        case ENOTDIR:
            return startcode::kPathNotFound;
        case EACCES:
        case EPERM:
            return startcode::kAccessDenied;
        case ENOMEM:
            return startcode::kOutOfMemory;
        case ENOEXEC:
        case ELIBBAD:
            return startcode::kBadFormat;
        default:
            return startcode::kOutOfResources;
        }
    }

    // What the started side reports through the pipe: the new program's id, or why it failed.
    struct Report {
        // Each report goes out in one write of sizeof(Report) bytes, which a pipe keeps whole, so
        // the reader never sees two reports interleaved.
        int kind;  // kStartedReport, kFolderFailed or kExecFailed
        int value; // pid or errno
    };
    constexpr int kStartedReport = 0;
    constexpr int kFolderFailed = 1;
    constexpr int kExecFailed = 2;

    void closeInheritedFiles()
    {
        // Marks descriptors from 3 up rather than closing them, so the report pipe stays writable
        // until execv. When close_range fails, the fallback marks each descriptor below the soft
        // limit, capped at 65536.
        if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
        rlimit limit{};
        const rlim_t last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536 ? limit.rlim_cur : 65536;
        for (int fd = 3; fd < static_cast<int>(last); ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }

    // Runs in the forked child: only async-signal-safe calls from here on.
    [[noreturn]] void runDetached(int reportFd, const char* folder, char* const* argv)
    {
        ::setsid();
        // The intermediate child exits right after reporting the grandchild's id, so the
        // grandchild is left without its parent and is never waited for by the caller. A failed
        // fork is reported as kExecFailed with its errno.
        const pid_t program = ::fork();
        if (program != 0) {
            const Report report{program > 0 ? kStartedReport : kExecFailed, program > 0 ? program : errno};
            [[maybe_unused]] const ssize_t written = ::write(reportFd, &report, sizeof(report));
            ::_exit(0);
        }
        // The signal mask and an ignored SIGPIPE would survive execv, so both are reset before it.
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        closeInheritedFiles();
        // The folder is changed in the grandchild only, and a failure is reported as its own kind
        // so that it becomes kPathNotFound.
        if (folder != nullptr && ::chdir(folder) != 0) {
            const Report report{kFolderFailed, errno};
            [[maybe_unused]] const ssize_t written = ::write(reportFd, &report, sizeof(report));
            ::_exit(127);
        }
        ::execv(argv[0], argv);
        // Reached only when execv fails.
        const Report report{kExecFailed, errno};
        [[maybe_unused]] const ssize_t written = ::write(reportFd, &report, sizeof(report));
        ::_exit(127);
    }

    ProcessStart collectReports(int reportFd)
    {
        // kStarted stays unless a failure report arrives; since the loop reads to end of file, a
        // failure reported after the started report still wins.
        ProcessStart start{startcode::kStarted, 0};
        Report report{};
        for (;;) {
            const ssize_t got = ::read(reportFd, &report, sizeof(report));
            if (got < 0 && errno == EINTR) continue;
            // End of file or a short read ends the loop. End of file comes once the intermediate
            // child has exited and the grandchild has either written a failure or had its exec
            // close the close-on-exec end.
            if (got != static_cast<ssize_t>(sizeof(report))) break;
            if (report.kind == kStartedReport)
                start.pid = report.value;
            else if (report.kind == kFolderFailed)
                return {startcode::kPathNotFound, 0};
            else
                return {codeOfError(report.value), 0};
        }
        // No started report at all, as when both processes end without writing, counts as out of
        // resources.
        return start.pid > 0 ? start : ProcessStart{startcode::kOutOfResources, 0};
    }

    ProcessStart startResolved(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& workingFolder)
    {
        // argv[0] is the resolved path. The vectors are built before fork because the child may
        // only make async-signal-safe calls, and argv points into words, which must stay alive
        // until execv.
        std::vector<std::string> words{program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        int pipeFds[2];
        // O_CLOEXEC lets a successful execv close the grandchild's write end, giving the parent
        // end of file with no report.
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {codeOfError(errno), 0};
        const pid_t child = ::fork();
        if (child == 0) runDetached(pipeFds[1], workingFolder.empty() ? nullptr : workingFolder.c_str(), argv.data());
        ::close(pipeFds[1]);
        if (child < 0) {
            ::close(pipeFds[0]);
            return {codeOfError(errno), 0};
        }
        const ProcessStart start = collectReports(pipeFds[0]);
        ::close(pipeFds[0]);
        // Reaps the intermediate child, which exits right after reporting, so no zombie stays
        // behind; the wait is retried when a signal interrupts it.
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
        return start;
    }

} // namespace

ProcessStart startProcess(std::string_view commandLine, const std::string& workingFolder)
{
    // Readings are tried in the order given; a command line with none counts as file not found.
    const std::vector<CommandLineReading> readings = commandLineReadings(commandLine);
    if (readings.empty()) return {startcode::kFileNotFound, 0};
    // A missing working folder fails before any program is looked for.
    if (!workingFolder.empty() && !isFolder(workingFolder)) return {startcode::kPathNotFound, 0};
    for (const CommandLineReading& reading : readings) {
        // The first reading whose program resolves is started, and its result is returned even
        // when starting fails; later readings are not tried.
        if (const std::optional<std::string> program = resolveProgram(reading.program))
            return startResolved(*program, reading.arguments, workingFolder);
    }
    for (const CommandLineReading& reading : readings) {
        const std::string folder = folderOf(reading.program);
        // No reading resolved. If some reading's program has no folder part or names an existing
        // folder, the file itself is missing; otherwise every folder was missing, giving
        // kPathNotFound.
        if (folder.empty() || isFolder(folder)) return {startcode::kFileNotFound, 0};
    }
    return {startcode::kPathNotFound, 0};
}

} // namespace platform
