// The card program's side of libCalendra.so: a C program loads the built library by path and
// prints the day texts it hands out; the tests prepare the data folder and read the output.

#include "../support/MovableHolidayDays.h"
#include "../support/RecordingMessages.h"
#include "../support/TempFolder.h"
#include "CCalendraSession.h"
#include "CDataModel.h"
#include "Dates.h"
#include "DefaultCatalogue.h"
#include "HolidayTables.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

uint32_t julian(int month, int day, int year)
{
    return static_cast<uint32_t>(toJulian(month, day, year));
}

CPerson& addPerson(CDataModel& model, const char* first, const char* last, uint32_t birthday)
{
    auto person =
        std::make_unique<CPerson>(first, last, "", "", CPerson::kIndividual, kNoId, model.people.allocateId());
    person->birthday = birthday;
    return *model.people.add(std::move(person));
}

void addNote(CDataModel& model, std::unique_ptr<CReminder> note)
{
    note->id = model.notes.allocateId();
    model.notes.add(std::move(note));
}

std::unique_ptr<CReminder> note(uint16_t eventId, uint32_t start, int16_t repeat, uint16_t kind,
                                std::vector<uint16_t> people, const char* subject = "")
{
    auto made = std::make_unique<CReminder>();
    made->eventId = eventId;
    made->startDate = start;
    made->repeat = repeat;
    made->kind = kind;
    made->subject = subject;
    for (const uint16_t id : people) made->people.add(id);
    return made;
}

// Ann (born 1999) and Bob (year unknown) share 5 March; John and Mary Miller married on
// 14 February 1990; Valentine's Day is shown and Deepavali hidden; Ann, Bob and the Miller
// household have a weekly piano lesson from Tuesday 7 March 2000, the household a card club.
CDataModel sampleModel()
{
    CDataModel model;
    auto& defs = model.definitions;
    defs.add(CEvent::personDate("Birthday", CEvent::kPersonDate, defs.allocateId()));
    defs.add(CEvent::personDate("Anniversary", CEvent::kPersonDate, defs.allocateId()));
    const uint16_t valentine = defs.allocateId();
    defs.add(CEvent::fixedDate("Valentine's Day", CEvent::kHoliday, 2, 14, valentine, CEvent::kDefaultOptions));
    const uint16_t deepavali = defs.allocateId();
    defs.add(CEvent::fixedDate("Deepavali (Diwali)(Hindu)", 0x4010, 11, 2, deepavali, CEvent::kDefaultOptions));

    const uint16_t ann = addPerson(model, "Ann", "Smith", julian(3, 5, 1999)).id;
    const uint16_t bob = addPerson(model, "Bob", "Jones", julian(3, 5, 1800)).id;
    auto miller = std::make_unique<CFamily>("Miller", CAddress{}, "", CFamily::kRealFamily,
                                            model.households.allocateId(), model.people);
    const uint16_t household = miller->entryPersonId;
    model.households.add(std::move(miller));
    CPerson& john = addPerson(model, "John", "Miller", 0);
    CPerson& mary = addPerson(model, "Mary", "Miller", 0);
    john.anniversary = mary.anniversary = julian(2, 14, 1990);

    // Holiday notes of fixed dates start in 1800 and repeat yearly on their start date.
    addNote(model, note(valentine, julian(2, 14, 1800), 1, CEvent::kHoliday, {}));
    addNote(model, note(deepavali, julian(11, 2, 1800), 1, 0x4010, {}));
    addNote(model, note(CEvent::kBirthdayId, julian(3, 5, 1999), 1, 0, {ann}));
    addNote(model, note(CEvent::kBirthdayId, julian(3, 5, 1800), 1, 0, {bob}));
    addNote(model, note(CEvent::kAnniversaryId, julian(2, 14, 1990), 1, 0, {john.id, mary.id}));
    addNote(model, note(kNoId, julian(3, 7, 2000), 9, 0, {ann, bob, household}, "Piano lesson"));
    addNote(model, note(kNoId, julian(3, 7, 2000), 0, 0, {household}, "Card club"));
    return model;
}

void writeDataFile(const TempFolder& folder, CDataModel& model, const char* name = "PLANR32.DAT")
{
    const std::vector<uint8_t> bytes = model.storeToBytes();
    folder.write(name, std::string(bytes.begin(), bytes.end()));
}

struct CardProgramRun {
    int opened = -1;
    std::map<std::pair<int, int>, int> daysWritten;  // (month, year) -> buffers filled
    std::map<std::array<int, 3>, std::string> texts; // (month, day, year) -> text
};

CardProgramRun runCardProgram(const std::string& folder, const std::vector<std::pair<int, int>>& months)
{
    std::string command = std::string(CARD_PROGRAM) + " " + CALENDRA_LIBRARY_FOLDER "/libCalendra.so '" + folder + "'";
    for (const auto& [month, year] : months) {
        command += ' ';
        command += std::to_string(month);
        command += ' ';
        command += std::to_string(year);
    }
    FILE* pipe = popen(command.c_str(), "r");
    CardProgramRun run;
    if (pipe == nullptr) return run;
    std::string output;
    std::array<char, 4096> chunk{};
    while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) output += chunk.data();
    EXPECT_EQ(pclose(pipe), 0) << output;

    std::istringstream lines(output);
    std::string line;
    int month = 0;
    int year = 0;
    while (std::getline(lines, line)) {
        if (std::sscanf(line.c_str(), "open %d", &run.opened) == 1) continue;
        int written = 0;
        if (std::sscanf(line.c_str(), "month %d %d %d", &month, &year, &written) == 3) {
            run.daysWritten[{month, year}] = written;
            continue;
        }
        const size_t bar = line.find('|');
        run.texts[{month, std::stoi(line.substr(0, bar)), year}] = line.substr(bar + 1);
    }
    return run;
}

} // namespace

TEST(CalendraLibrary, CardProgramReadsMonthsOfDayTexts)
{
    TempFolder folder;
    CDataModel model = sampleModel();
    writeDataFile(folder, model);
    const CardProgramRun run = runCardProgram(folder.path() + "/", {{2, 2000}, {3, 2000}, {2, 2001}, {11, 2000}});

    EXPECT_EQ(run.opened, 1);
    EXPECT_EQ(run.daysWritten.at({2, 2000}), 29);
    EXPECT_EQ(run.daysWritten.at({2, 2001}), 28);
    EXPECT_EQ(run.daysWritten.at({3, 2000}), 31);
    const std::map<std::array<int, 3>, std::string> expected = {
        {{2, 14, 2000}, "Valentine's Day\\nJohn & Mary - 10th Anniversary\\n"},
        {{2, 14, 2001}, "Valentine's Day\\nJohn & Mary - 11th Anniversary\\n"},
        {{3, 5, 2000}, "Ann S. - 1st Birthday\\nBob J. - Birthday\\n"},
        {{3, 7, 2000}, "Card club (Miller)\\n"},
    };
    for (const auto& [date, text] : run.texts) {
        const int32_t day = toJulian(date[0], date[1], date[2]);
        const bool lesson = weekdayOf(day) == 2 && day >= toJulian(3, 7, 2000);
        const auto found = expected.find(date);
        EXPECT_EQ(text, (lesson ? "Piano lesson (Ann S., Bob J....)\\n" : "") +
                            (found == expected.end() ? std::string() : found->second))
            << date[0] << "/" << date[1] << "/" << date[2];
    }
    EXPECT_EQ(run.texts.count({11, 2, 2000}), 1u); // Deepavali's day, empty: its note is hidden
}

// The folder is joined to "planr32.dat" as given; a damaged file opens nothing.
TEST(CalendraLibrary, OpenFailsWithoutTheFileAndLeavesNothingBehind)
{
    TempFolder folder;
    CDataModel model = sampleModel();
    writeDataFile(folder, model);
    EXPECT_EQ(runCardProgram(folder.path(), {}).opened, 0);

    TempFolder damaged;
    std::vector<uint8_t> bytes = model.storeToBytes();
    bytes.resize(bytes.size() / 2);
    damaged.write("planr32.dat", std::string(bytes.begin(), bytes.end()));
    const CardProgramRun run = runCardProgram(damaged.path() + "/", {{3, 2000}});
    EXPECT_EQ(run.opened, 0);
    EXPECT_EQ(run.daysWritten.at({3, 2000}), 31);
    for (const auto& [date, text] : run.texts) EXPECT_EQ(text, "");
}

// Only a regular file is read: a pipe or a folder under the data file's name opens nothing. The
// card program would otherwise wait for a writer to the pipe for ever.
TEST(CalendraLibrary, OpenReadsOnlyARegularFile)
{
    TempFolder withPipe;
    ASSERT_EQ(::mkfifo(withPipe.file("planr32.dat").c_str(), 0600), 0);
    TempFolder withFolder;
    ASSERT_TRUE(std::filesystem::create_directory(withFolder.file("planr32.dat")));
    for (const TempFolder* folder : {&withPipe, &withFolder}) {
        CCalendraSession session{platform::ResourceDirectoryView()};
        EXPECT_FALSE(session.open(folder->path() + "/")) << folder->path();
        EXPECT_FALSE(session.isOpen());
    }
}

TEST(CalendraLibrary, TooLongDayTextIsCutAfterItsLastWholeLine)
{
    struct Case {
        std::string text;
        size_t size;
        std::string expected;
    };
    const Case cases[] = {
        {"one\ntwo\n", 9, "one\ntwo\n"},
        {"one\ntwo\n", 8, "one\n"},
        {"one\ntwo\n", 4, "one"}, // the first line alone is too long: cut inside it
        {"one\ntwo\n", 5, "one\n"},
        {"\xC3\xA9t\xC3\xA9 long\n", 4, "\xC3\xA9t"}, // one line too long: cut between characters
        {"\xC3\xA9t\xC3\xA9\n", 5, "\xC3\xA9t"},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        std::vector<char> buffer(c.size, 'x');
        copyDayText(c.text, buffer.data(), buffer.size());
        EXPECT_EQ(std::string(buffer.data()), c.expected) << c.text << " in " << c.size;
    }
}

// The default catalogue as a file of an earlier version holds it (the nine holidays whose
// definitions had no date in their start year stored with start 0): the card program gets every
// one of them on its day, in a year of the shipped tables and in 2026, where the rules date them.
TEST(CalendraLibrary, DayTextsHoldTheMovableHolidaysInTableYearsAndBeyond)
{
    RecordingMessages messages;
    HolidayTables tables;
    ASSERT_TRUE(tables.loadHolidayTables(CALENDRA_LIBRARY_FOLDER, messages));
    CDataModel model;
    createDefaults(model.definitions, model.notes, tables);
    for (const auto& [id, stored] : model.notes.entries()) {
        if (kHolidaysStoredWithoutStart.contains(model.definitions.lookup(stored->eventId)->name))
            stored->startDate = 0;
    }
    TempFolder folder;
    writeDataFile(folder, model);
    const CardProgramRun run = runCardProgram(folder.path() + "/", {{2, 2000},
                                                                    {3, 2000},
                                                                    {4, 2000},
                                                                    {5, 2000},
                                                                    {6, 2000},
                                                                    {2, 2026},
                                                                    {3, 2026},
                                                                    {4, 2026},
                                                                    {5, 2026},
                                                                    {9, 2026},
                                                                    {12, 2026}});
    ASSERT_EQ(run.opened, 1);
    // A day's text holds the name as one of its lines (each ends in a newline, shown as \n).
    const auto holds = [](const std::string& text, const std::string& name) {
        return ("\\n" + text).find("\\n" + name + "\\n") != std::string::npos;
    };
    for (const HolidayDay& c : kMovableHolidayDays) {
        const std::array<int, 3> day{c.date.month, c.date.day, c.date.year};
        const auto text = run.texts.find(day);
        ASSERT_NE(text, run.texts.end()) << c.name;
        EXPECT_TRUE(holds(text->second, c.name))
            << c.name << " " << day[0] << "/" << day[1] << "/" << day[2] << ": " << text->second;
        for (const auto& [date, other] : run.texts) {
            if (date != day && date[2] == day[2]) {
                EXPECT_FALSE(holds(other, c.name)) << c.name << " also on " << date[0] << "/" << date[1];
            }
        }
    }
}
