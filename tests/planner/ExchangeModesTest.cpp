// "-i FILE" and "-e FILE" through the planner program itself, as a script runs them: a private
// installation, registry and data folder, every message answered at once (their lines read from
// standard error), the offscreen display.

#include "PlannerProcess.h"
#include "PrivateInstall.h"

#include "CDataModel.h"
#include "DataFileReader.h"
#include "Dates.h"
#include "PersonDateParser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

using namespace std::chrono_literals;

namespace {

const std::string kPlanner = std::string(PLANNER_FOLDER) + "/planner";
const std::string kFixtures = FIXTURES_FOLDER;

// A person the data file must hold after an import.
struct ExpectedPerson {
    const char* first;
    const char* last;
    const char* email;
    int birthYear; // 0: no birthday; kUnknownPersonYear: a birthday without a year
    int birthMonth;
    int birthDay;
};

class ExchangeModes : public ::testing::Test, protected PrivateInstall {
protected:
    void SetUp() override { installIn(PLANNER_FOLDER); }

    // Runs the planner to its end with every message answered by answer; its exit code.
    std::optional<int> run(const std::vector<std::string>& arguments, const std::string& answer = "ok")
    {
        std::vector<std::string> environment = privateEnvironment();
        environment.insert(environment.end(), {"ALMANORA_MESSAGE_ANSWER=" + answer, "QT_QPA_PLATFORM=offscreen"});
        PlannerProcess planner(kPlanner, arguments, environment, temp.file("stderr-" + std::to_string(++runs)));
        const std::optional<int> exitCode = planner.waitForExit(60s);
        told = planner.standardError();
        return exitCode;
    }

    bool toldLine(const std::string& line) const { return told.find(line) != std::string::npos; }

    std::string dataFile() const { return data + "/PLANR32.DAT"; }

    CDataModel savedModel() const
    {
        CDataModel model;
        EXPECT_EQ(readDataFile(dataFile(), {}, model).outcome, DataFileReadResult::Outcome::Loaded);
        return model;
    }

    static const CPerson* findPerson(const CDataModel& model, const std::string& first, const std::string& last)
    {
        for (const auto& [id, person] : model.people.entries()) {
            if (person->firstName == first && person->lastName == last) return person;
        }
        return nullptr;
    }

    std::string told; // the last run's standard error
    int runs = 0;
};

// The standard output of a command line.
std::string outputOf(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    ::pclose(pipe);
    return output;
}

} // namespace

// Each layout is recognised by its header alone: the people, their e-mail addresses and their
// birthdays reach the saved data file; a line without a first name (a company) does not.
TEST_F(ExchangeModes, ImportsTheExportsOfOtherProgramsUnattended)
{
    const struct {
        const char* fixture;
        std::vector<ExpectedPerson> people;
    } layouts[] = {
        {"google-contacts.csv",
         {{"Zoë", "Lefèvre", "zoe@example.org", 1984, 3, 7},
          {"Jürgen", "Groß", "jg@example.de", kUnknownPersonYear, 11, 2},
          {"Ann", "Lee", "ann@example.com", 0, 0, 0}}},
        {"google-contacts-older.csv",
         {{"Inês", "Conceição", "ines@example.pt", 1990, 12, 24},
          {"Tom", "Baker", "tom@example.co.uk", kUnknownPersonYear, 2, 29}}},
        {"outlook.csv",
         {{"María", "Núñez", "maria@example.es", 1960, 6, 15},
          {"Robert", "Smith, Jr.", "bob@example.com", 1975, 1, 2}}},
        {"thunderbird.csv",
         {{"Søren", "Kierkegård", "soren@example.dk", 1963, 5, 5},
          {"Émile", "Zola", "emile@example.fr", kUnknownPersonYear, 4, 2}}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.fixture);
        std::filesystem::remove(dataFile());
        ASSERT_EQ(run({"-i", kFixtures + "/" + layout.fixture}), 0) << told;
        EXPECT_TRUE(toldLine("Your file has been imported successfully.")) << told;
        const CDataModel model = savedModel();
        size_t individuals = 0;
        for (const auto& [id, person] : model.people.entries()) individuals += person->firstName.empty() ? 0 : 1;
        EXPECT_EQ(individuals, layout.people.size());
        for (const ExpectedPerson& expected : layout.people) {
            const CPerson* person = findPerson(model, expected.first, expected.last);
            ASSERT_NE(person, nullptr) << expected.first << " " << expected.last;
            EXPECT_EQ(person->email, expected.email);
            if (expected.birthYear == 0) {
                EXPECT_EQ(person->birthday, 0u) << expected.first;
                continue;
            }
            const Date birthday = fromJulian(static_cast<int32_t>(person->birthday));
            EXPECT_EQ(birthday.year, expected.birthYear) << expected.first;
            EXPECT_EQ(birthday.month, expected.birthMonth) << expected.first;
            EXPECT_EQ(birthday.day, expected.birthDay) << expected.first;
        }
    }
}

// What one import entered, another program reads back from the export: Python's csv module
// finds every person with the birthday text.
TEST_F(ExchangeModes, TheExportIsReadBackByAnotherReader)
{
    ASSERT_EQ(run({"-i", kFixtures + "/google-contacts.csv"}), 0) << told;
    const std::string exported = temp.file("address book.csv");
    ASSERT_EQ(run({"-e", exported}), 0) << told;
    EXPECT_TRUE(toldLine("message 5403: Your file has been exported successfully.")) << told;
    const std::string rows =
        outputOf("python3 -c 'import csv, sys\n"
                 "for row in csv.DictReader(open(sys.argv[1], encoding=\"utf-8-sig\", newline=\"\")):\n"
                 "    print(row[\"First Name\"], row[\"Last Name\"], row[\"Birthday\"], sep=\"|\")' '" +
                 exported + "'");
    EXPECT_EQ(rows, "Zoë|Lefèvre|Birth. (March-7-1984)\n"
                    "Jürgen|Groß|Birth. (November-2)\n"
                    "Ann|Lee|\n");
}

// Scripts run on machines without a display: the export to a named file and the unattended
// import of one need none, their messages going to standard error.
TEST_F(ExchangeModes, NamedFilesNeedNoDisplay)
{
    const std::vector<std::string> noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::vector<std::string> environment = privateEnvironment();
    environment.push_back("ALMANORA_MESSAGE_ANSWER=ok");
    PlannerProcess import(kPlanner, {"-i", kFixtures + "/thunderbird.csv"}, environment, temp.file("import.err"),
                          noDisplay);
    EXPECT_EQ(import.waitForExit(60s), 0) << import.standardError();

    const std::string exported = temp.file("out.csv");
    std::vector<std::string> nobodyToAnswer = noDisplay;
    nobodyToAnswer.push_back("ALMANORA_MESSAGE_ANSWER");
    PlannerProcess exportRun(kPlanner, {"-e", exported}, privateEnvironment(), temp.file("export.err"), nobodyToAnswer);
    EXPECT_EQ(exportRun.waitForExit(60s), 0) << exportRun.standardError();
    EXPECT_NE(exportRun.standardError().find("message 5403:"), std::string::npos) << exportRun.standardError();
    EXPECT_TRUE(std::filesystem::exists(exported));
}

// Refusals end the run with exit code 10 and leave the data file alone: an address book without
// anyone to export, a file that is not there, a file that is not text.
TEST_F(ExchangeModes, RefusalsSaySoAndChangeNothing)
{
    EXPECT_EQ(run({"-e", temp.file("out.csv")}), 10) << told;
    EXPECT_TRUE(toldLine("message 5411: Sorry, there are no names in your Address Book to export.")) << told;
    EXPECT_FALSE(std::filesystem::exists(temp.file("out.csv")));

    const std::string missing = temp.file("missing.csv");
    EXPECT_EQ(run({"-i", missing}), 10) << told;
    EXPECT_TRUE(toldLine("Error opening " + missing + " file to import data.")) << told;

    EXPECT_EQ(run({"-i", temp.write("binary.csv", std::string("First Name\0Last", 15) + "\r\n")}), 10) << told;
    EXPECT_TRUE(toldLine("message 5312: Sorry, the file you are trying to import is not a valid format.")) << told;
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
}

// A second import of the same people meets them as duplicates: "no" skips every one of them and
// the summary says so; the data file keeps one of each.
TEST_F(ExchangeModes, DuplicatesTakeTheAnswerGiven)
{
    const std::string file = kFixtures + "/thunderbird.csv";
    ASSERT_EQ(run({"-i", file}), 0) << told;
    ASSERT_EQ(run({"-i", file}, "no"), 0) << told;
    EXPECT_TRUE(toldLine("message 5268: 'Søren Kierkegård' already exists, enter this person anyway?")) << told;
    EXPECT_TRUE(toldLine("Lines skipped: 2")) << told;
    const CDataModel model = savedModel();
    size_t individuals = 0;
    for (const auto& [id, person] : model.people.entries()) individuals += person->firstName.empty() ? 0 : 1;
    EXPECT_EQ(individuals, 2u);
}
