/*
 * Forks a child that saves large models without end and kills it at random moments, then checks
 * what is left on disk. ChildProcess makes sure the child is killed and reaped even when an
 * assertion leaves the test early. Each round the parent reads the data file and backup directly
 * and through a fresh holder, and compares them with the known generations' bytes.
 */
#include "DataFileFixture.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Backup = CDataFile::Backup;
using Fallback = CDataFile::Fallback;
using Reporting = CDataFile::Reporting;

namespace {

class Crash : public DataFileFixture { };

// Kills the child when the test leaves early.
class ChildProcess {
public:
    explicit ChildProcess(pid_t pid) : pid_(pid) { }
    // The destructor kills too, so an ASSERT that ends the test does not leave the child saving.
    ~ChildProcess() { kill(); }
    void kill()
    {
        // Nonpositive pid means nothing to kill, either a failed fork or an earlier kill.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Marked done so the destructor's second call does nothing.
        pid_ = -1;
    }

private:
    pid_t pid_;
};

} // namespace

// A child saves large models one after another, each with backup, and is killed at random
// moments: after every kill the data file and its backup load and are whole generations.
TEST_F(Crash, KilledSavesLeaveAWholeGeneration)
{
    constexpr int kGenerations = 3;
    constexpr int kRounds = 50;
    std::vector<CDataModel> models;
    models.reserve(kGenerations);
    std::vector<Bytes> generations;
    for (int g = 0; g < kGenerations; ++g) {
        // A different tag per generation makes the three byte images differ, so each on-disk file
        // matches at most one.
        models.push_back(smallModel(2500, "gen" + std::to_string(g)));
        generations.push_back(models.back().storeToBytes());
    }
    // The first save makes sure a whole data file exists before any kill.
    ASSERT_TRUE(holder(models[0])->save());
    const auto isGeneration = [&](const Bytes& bytes) {
        return std::ranges::find(generations, bytes) != generations.end();
    };

    // A fixed seed makes the kill moments repeat from run to run.
    std::mt19937 random(20240601);
    for (int round = 0; round < kRounds; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child never leaves this loop; it begins with a different generation each round
            // and ends only by the kill.
            for (int g = round;; ++g)
                holder(models[static_cast<size_t>(g % kGenerations)])->save({}, Backup::Keep, Reporting::Quiet);
        }
        ChildProcess child(pid);
        // Waits between 0 and 29,999 microseconds, so kills land at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        child.kill();

        SCOPED_TRACE(round);
        const Bytes onDisk = readBytes(dataFile());
        // Whatever the kill interrupted, the file must equal a whole generation, never a mix or a
        // partial write.
        EXPECT_TRUE(isGeneration(onDisk));
        CDataModel loaded;
        EXPECT_EQ(holder(loaded)->load(Reporting::Quiet, Fallback::DataFileOnly), CDataFile::LoadOutcome::Loaded);
        EXPECT_EQ(loaded.storeToBytes(), onDisk);
        // A backup may not exist yet; when it does, it must be whole too.
        if (std::filesystem::exists(backupFile())) {
            EXPECT_TRUE(isGeneration(readBytes(backupFile())));
        }
    }
    EXPECT_TRUE(systemMessages.shown().empty());
}
