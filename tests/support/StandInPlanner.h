#pragma once

// An installation folder of a test's own in which the planner is a stand-in: a script that
// records each command line it is started with, one line of arguments per start, so that the
// programs that start the planner can be watched without running it. Programs under test are
// copied in beside it, since they look for the planner in their own folder.

#include "FileText.h"
#include "TempFolder.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

class StandInPlanner {
public:
    explicit StandInPlanner(const TempFolder& temp) : folder_(temp.file("install")), calls_(temp.file("calls.txt"))
    {
        std::filesystem::create_directories(folder_);
        const std::string script = "#!/bin/sh\necho \"$*\" >> '" + calls_ + "'\n";
        for (const char* name : {"planner", "VORIVEZ"}) {
            const std::string path = folder_ + "/" + name;
            std::ofstream(path) << script;
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        }
    }

    const std::string& folder() const { return folder_; }

    // Copies the program into the folder; returns the copy's path.
    std::string install(const std::string& program) const
    {
        const std::string copy = folder_ + "/" + std::filesystem::path(program).filename().string();
        std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
        return copy;
    }

    // Takes the planner away, as on a machine where it is not installed.
    void uninstall() const
    {
        std::filesystem::remove(folder_ + "/planner");
        std::filesystem::remove(folder_ + "/VORIVEZ");
    }

    // The arguments of every start so far, in order.
    std::vector<std::string> calls() const
    {
        std::vector<std::string> lines;
        std::istringstream text(readFile(calls_));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

private:
    std::string folder_;
    std::string calls_;
};
