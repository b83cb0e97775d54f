/*
 * Checks platform::startProcess, which starts a program from one command-line string and an
 * optional working folder and returns a ProcessStart holding started(), a pid and a startcode
 * value. The process_probe program writes its working folder and its arguments to a report file,
 * which the tests read back to see how the command line was split. The probe renames the report
 * into place whole, so once the file exists it can be read complete.
 */
#include "platform/Process.h"

#include "tests/support/Eventually.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace startcode = platform::startcode;
using platform::startProcess;

namespace {

const std::string kProbe = std::string(PROCESS_PROBE_FOLDER) + "/process_probe";

// The lines the probe wrote to path: its current folder, then its arguments; empty when it did
// not write within ten seconds.
std::vector<std::string> probeReport(const std::string& path)
{
    // The result of eventually is not checked: if the report never appears, the read below fails
    // and an empty list comes back.
    eventually([&] { return std::filesystem::exists(path); }, std::chrono::seconds(10));
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ProcessStartTest : public ::testing::Test {
protected:
    // A copy of the probe in folder under name.
    std::string copyProbe(const std::string& folder, const std::string& name) const
    {
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + name;
        std::filesystem::copy_file(kProbe, path);
        return path;
    }

    TempFolder temp;
};

} // namespace

TEST_F(ProcessStartTest, StartsDetachedWithArgumentsAndWorkingFolder)
{
    const std::string report = temp.file("report");
    // The quoted "two words" stays one argument and a\"b becomes a"b; the working folder is
    // compared after canonical, since the temporary path may pass through a link.
    const platform::ProcessStart start = startProcess(kProbe + " " + report + " -s \"two words\" a\\\"b", temp.path());
    ASSERT_TRUE(start.started()) << start.code;
    EXPECT_GT(start.pid, 0);
    EXPECT_EQ(probeReport(report),
              (std::vector<std::string>{std::filesystem::canonical(temp.path()).string(), "-s", "two words", "a\"b"}));
}

// Command lines are built unquoted: a folder with blanks and a Windows program name still
// start the program meant.
TEST_F(ProcessStartTest, FindsTheProgramBehindBlanksExeEndingAndCase)
{
    const std::string folder = temp.file("my apps");
    copyProbe(folder, "VORIVEZ");
    const std::string first = temp.file("first");
    // The folder name has a blank and is not quoted, and the name given ends in ".exe" although
    // the copy has no such ending; the report's two lines are the working folder and "-r".
    ASSERT_TRUE(startProcess(folder + "/VORIVEZ.exe " + first + " -r").started());
    EXPECT_EQ(probeReport(first).size(), 2u);
    const std::string second = temp.file("second");
    // The lowercase name still starts the copy named VORIVEZ; the single line reported is the
    // working folder.
    ASSERT_TRUE(startProcess(folder + "/vorivez " + second).started());
    EXPECT_EQ(probeReport(second).size(), 1u);
}

TEST_F(ProcessStartTest, ReportsWhyAProgramDidNotStart)
{
    const std::string notExecutable = temp.write("plain.txt", "text");
    const std::string badFormat = temp.write("garbage", std::string(64, '\x01'));
    ::chmod(badFormat.c_str(), 0700);
    const struct {
        std::string commandLine;
        std::string workingFolder;
        int code;
    } cases[] = {
        {temp.file("missing") + " -s", {}, startcode::kFileNotFound},
        {"", {}, startcode::kFileNotFound},
        {temp.file("nofolder") + "/planner -s", {}, startcode::kPathNotFound},
        {kProbe + " x", temp.file("no folder"), startcode::kPathNotFound},
        {notExecutable, {}, startcode::kAccessDenied},
        {badFormat, {}, startcode::kBadFormat},
    };
    for (const auto& c : cases) {
        const platform::ProcessStart start = startProcess(c.commandLine, c.workingFolder);
        EXPECT_FALSE(start.started()) << c.commandLine;
        // A failed start also reports started() false, whatever the code.
        EXPECT_EQ(start.code, c.code) << c.commandLine;
    }
}
