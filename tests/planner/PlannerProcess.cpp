/*
 * Runs the planner through posix_spawn. The constructor builds argv and an environment from the
 * given entries followed by the inherited ones, minus the removed names. It sends standard error
 * to a file and standard output to /dev/null. waitForExit polls waitpid until a deadline and marks
 * the child reaped, so signal and the destructor then leave that pid alone. A failed spawn leaves
 * pid_ at -1, which waitForExit, signal and the destructor treat as no child.
 */
#include "PlannerProcess.h"

#include "tests/support/FileText.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// An entry matches only when the name is followed by "=": removing DISPLAY keeps "DISPLAY_X=1",
// and a bare "DISPLAY" with no "=" is kept too.
bool namesOneOf(const char* variable, const std::vector<std::string>& names)
{
    const std::string_view entry(variable);
    for (const std::string& name : names) {
        if (entry.starts_with(name) && entry.size() > name.size() && entry[name.size()] == '=') return true;
    }
    return false;
}

} // namespace

PlannerProcess::PlannerProcess(const std::string& program, const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment, std::string stderrPath,
                               const std::vector<std::string>& removed)
    : stderrPath_(std::move(stderrPath))
{
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers point into words, which must stay alive until posix_spawn has run; it lasts
    // to the end of the constructor.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables(environment);
    std::vector<char*> envp;
    // Entries given by the caller come ahead of the inherited ones.
    for (std::string& variable : variables) envp.push_back(variable.data());
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        if (!namesOneOf(*inherited, removed)) envp.push_back(*inherited);
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file is truncated on each start so that standardError reads this run only; mode 0600
    // keeps it to the owner.
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // If the spawn fails, no child exists, and a pid_ of -1 makes the other methods skip it.
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

PlannerProcess::~PlannerProcess()
{
    // The kill keeps waitpid from blocking on a child that would never end, and the waitpid keeps
    // it from staying a zombie.
    if (pid_ > 0 && !reaped_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> PlannerProcess::waitForExit(std::chrono::milliseconds limit)
{
    if (pid_ <= 0 || reaped_) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        // WNOHANG makes waitpid return 0 while the child still runs, so the loop polls every 20 ms
        // until the deadline.
        const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
        if (ended == pid_) {
            reaped_ = true;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return std::nullopt;
        }
        // An EINTR only retries the call; any other failure of waitpid ends the wait with nothing.
        if (ended < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void PlannerProcess::signal(int number) const
{
    if (pid_ > 0 && !reaped_) ::kill(pid_, number);
}

std::string PlannerProcess::standardError() const
{
    return readFile(stderrPath_);
}
