#pragma once

// The planner program run as a child of the test, in an environment of the test's own: its
// standard error is kept in a file, its exit is waited for with a time limit.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class PlannerProcess {
public:
    // Starts program with arguments; environment entries ("NAME=value") are added to the
    // test's own environment, and the variables named in removed are taken out of it.
    // stderrPath receives the program's standard error.
    PlannerProcess(const std::string& program, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment, std::string stderrPath,
                   const std::vector<std::string>& removed = {});
    ~PlannerProcess();

    PlannerProcess(const PlannerProcess&) = delete;
    PlannerProcess& operator=(const PlannerProcess&) = delete;

    pid_t pid() const { return pid_; }

    // The exit code once the program ended within limit; nothing when it is still running then
    // (or ended by a signal).
    std::optional<int> waitForExit(std::chrono::milliseconds limit);

    // Sends signal to the program.
    void signal(int number) const;

    // Everything the program wrote to standard error so far.
    std::string standardError() const;

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    std::string stderrPath_;
};
