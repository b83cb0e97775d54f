// planner -s and -r run as a child process in a private installation: -s shows nothing when no
// reminder is due and the reminder window when one is; -r shows the window either way. The
// window is found by its class, as the tray program and the launchers find it.

#include "PlannerProcess.h"
#include "PrivateInstall.h"

#include "CDataModel.h"
#include "Clock.h"
#include "DataFileReader.h"
#include "platform/WindowFinder.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace std::chrono_literals;

namespace {

const std::string kPlanner = std::string(PLANNER_FOLDER) + "/planner";
constexpr char kPopupClass[] = "DivePopupDialogClass";

class ReminderModes : public ::testing::Test, protected PrivateInstall {
protected:
    void SetUp() override
    {
        installIn(PLANNER_FOLDER);
        // The first run's data file, its default holidays kept from reminding so that no day of
        // the year has anything due until a test adds it.
        ASSERT_EQ(start({"-x"})->waitForExit(60s), 0);
        CDataModel model = savedModel();
        for (const auto& [id, note] : model.notes.entries()) note->remind = 0;
        write(model);
    }

    std::unique_ptr<PlannerProcess> start(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> environment = privateEnvironment();
        environment.insert(environment.end(), {"ALMANORA_MESSAGE_ANSWER=ok", "QT_QPA_PLATFORM=offscreen"});
        return std::make_unique<PlannerProcess>(kPlanner, arguments, environment,
                                                temp.file("stderr-" + std::to_string(++runs)));
    }

    std::string dataFile() const { return data + "/PLANR32.DAT"; }

    CDataModel savedModel() const
    {
        CDataModel model;
        EXPECT_EQ(readDataFile(dataFile(), {}, model).outcome, DataFileReadResult::Outcome::Loaded);
        return model;
    }

    void write(CDataModel& model) const
    {
        const std::vector<uint8_t> bytes = model.storeToBytes();
        std::ofstream(dataFile(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A note two days from now with five days' notice: due today, and still tomorrow should
    // the run cross midnight.
    void addNoteDueNow(const std::string& subject)
    {
        CDataModel model = savedModel();
        const Date soon = fromJulian(todayJulian() + 2);
        auto note = std::make_unique<CReminder>(kNoId, kNoId, soon.month, soon.day, soon.year, 0, 5, 0);
        note->id = model.notes.allocateId();
        note->subject = subject;
        model.notes.add(std::move(note));
        write(model);
    }

    bool reminderWindowShown() const
    {
        return platform::WindowFinder(runtime + "/almanora").findWindow(kPopupClass, "Almanora Reminder").has_value();
    }

    // Waits for the reminder window, then ends the run as the session's end does.
    void expectWindowThenStop(PlannerProcess& planner)
    {
        EXPECT_TRUE(eventually([&] { return reminderWindowShown(); })) << planner.standardError();
        planner.signal(SIGTERM);
        EXPECT_EQ(planner.waitForExit(60s), 0) << planner.standardError();
    }

    int runs = 0;
};

} // namespace

// "-s" with nothing due ends at once, having shown nothing, and saves with the backup.
TEST_F(ReminderModes, SilentWithNothingDueShowsNothing)
{
    const std::unique_ptr<PlannerProcess> planner = start({"-s"});
    EXPECT_EQ(planner->waitForExit(60s), 0) << planner->standardError();
    EXPECT_EQ(planner->standardError().find("message "), std::string::npos) << planner->standardError();
    EXPECT_TRUE(std::filesystem::exists(data + "/PLANR32.BAK"));
}

TEST_F(ReminderModes, SilentWithAReminderDueShowsTheReminderWindow)
{
    addNoteDueNow("Send the birthday card");
    const std::unique_ptr<PlannerProcess> planner = start({"-S"});
    expectWindowThenStop(*planner);
}

// "-r" shows the window whether or not anything is due ("No reminders today").
TEST_F(ReminderModes, ReminderModeShowsTheWindowWithNothingDue)
{
    const std::unique_ptr<PlannerProcess> planner = start({"-r"});
    expectWindowThenStop(*planner);
}

// Without a data file there is nothing to remind of: even "-r" shows no window, and the
// default data is saved for the next run.
TEST_F(ReminderModes, NoDataFileShowsNothingAndSavesTheDefaults)
{
    std::filesystem::remove(dataFile());
    const std::unique_ptr<PlannerProcess> planner = start({"-r"});
    EXPECT_EQ(planner->waitForExit(60s), 0) << planner->standardError();
    EXPECT_FALSE(reminderWindowShown());
    EXPECT_FALSE(savedModel().notes.entries().empty());
}
