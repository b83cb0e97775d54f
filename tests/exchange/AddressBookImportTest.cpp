// Importing address books: our own export, the files other programs write, duplicates and bad
// lines.

#include "AddressBookExport.h"
#include "AddressBookFixture.h"
#include "CAddressBookImport.h"
#include "CEvent.h"
#include "CUnattendedImportQuestions.h"
#include "ImportSummaryText.h"
#include "ScriptedQuestions.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// A fixed year is passed to every run, so the results don't depend on today's date.
constexpr int kThisYear = 2024;

// Bundles scripted answers and recorded messages around one target model. The CAddressBookImport
// object lives only inside run, so its summary is copied out before the object goes away.
struct ImportRun {
    explicit ImportRun(CDataModel& target) : model(target) { }

    ImportOutcome run(std::string_view bytes)
    {
        CAddressBookImport import(model, questions, messages);
        const ImportOutcome outcome = import.run(bytes, "people.csv", kThisYear);
        summary = import.summary();
        return outcome;
    }

    CDataModel& model;
    ScriptedQuestions questions;
    RecordedMessages messages;
    ImportSummary summary;
};

// Reads the file in binary mode, so the decoder sees the exact bytes, line ends included.
std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(FIXTURES_FOLDER) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const CPerson* findPerson(const CDataModel& model, std::string_view first, std::string_view last)
{
    return model.people.findByName(first, last);
}

// Expects the person's familyId to name an existing household, because the lookup result is used
// directly.
const CAddress& addressOf(const CDataModel& model, const CPerson& person)
{
    return model.households.lookup(person.familyId)->address;
}

// Birthdays and anniversaries are stored as Julian day numbers in uint32_t, while fromJulian takes
// int32_t.
Date dateOf(uint32_t jdn)
{
    return fromJulian(static_cast<int32_t>(jdn));
}

} // namespace

// Exports a book, imports the bytes into an empty model, and requires the re-export to match byte
// for byte. This covers a two-line street, quotes and a line break in Additional Info, a comma in
// a last name, and family members.
TEST(AddressBookImport, OwnExportReadsBackAsEqualPeople)
{
    AddressBookFixture book;
    CPerson& rene = book.individual({"Ren\xC3\xA9", "Dupr\xC3\xA9", {6, 15, 1960}, {9, 1, 1985}}, "12 Oak St\r\nApt 4");
    rene.phone = "555-0101";
    rene.additionalInfo = "Likes \"blue\", not red\r\nSecond line";
    // The 1876 birthday is the year-less form, so it must come back year-less.
    book.individual({"Bob", "Smith, Jr.", {2, 29, 1876}});
    book.family("Berg", "7 Elm Rd", {{"Lena", "Berg"}, {"Olof", "Berg", {1, 3, 1970}}});
    const std::string bytes = exportAddressBook(book.model.people, book.model.households);

    CDataModel target;
    ImportRun import(target);
    ASSERT_EQ(import.run(bytes), ImportOutcome::Imported);
    // Four people come in: the two individuals and the two Berg members. The family's entry person
    // writes no row, so it is not counted.
    EXPECT_EQ(import.summary.taken, 4u);
    EXPECT_EQ(import.summary.skipped, 0u);
    EXPECT_EQ(exportAddressBook(target.people, target.households), bytes);
    for (const auto& [id, original] : book.model.people.entries()) {
        // The household entry person has no row in the export and so has no copy in the target.
        if (original->isHouseholdEntry()) continue;
        SCOPED_TRACE(original->firstName);
        const CPerson* copy = findPerson(target, original->firstName, original->lastName);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->phone, original->phone);
        EXPECT_EQ(copy->birthday, original->birthday);
        EXPECT_EQ(copy->anniversary, original->anniversary);
        EXPECT_EQ(copy->additionalInfo, original->additionalInfo);
        // Family members come back as individuals, each with a household of their own carrying the
        // family's street and city.
        EXPECT_EQ(copy->flags, CPerson::kIndividual);
        const CAddress& address = addressOf(target, *copy);
        const CAddress& before = book.model.households.lookup(original->familyId)->address;
        EXPECT_EQ(address.street, before.street);
        EXPECT_EQ(address.city, before.city);
    }
    const CPerson& bob = *findPerson(target, "Bob", "Smith, Jr.");
    // An imported individual's household is named last name, a comma, then first name.
    EXPECT_EQ(target.households.lookup(bob.familyId)->name, "Smith, Jr., Bob");
}

// Each fixture file comes from another program's export. Its header must be recognised well enough
// that no column is left for the user, so the editMapping hook fails the test if it is ever shown
// a column.
TEST(AddressBookImport, OtherProgramsExportsMapThemselvesAndKeepAccentsEmailsAndBirthdays)
{
    struct Expected {
        std::string first;
        std::string last;
        std::string email;
        Date birthday;
        std::string street;
    };
    struct Case {
        const char* file;
        size_t skipped;
        std::vector<Expected> people;
    };
    const Date none{-1, -1, -1};
    const Case cases[] = {
        {"google-contacts.csv",
         0,
         {{"Zo\xC3\xAB", "Lef\xC3\xA8vre", "zoe@example.org", {3, 7, 1984}, "4 rue Pasteur"},
          {"J\xC3\xBCrgen", "Gro\xC3\x9F", "jg@example.de", {11, 2, 1876}, ""},
          {"Ann", "Lee", "ann@example.com", none, ""}}},
        {"google-contacts-older.csv",
         0,
         {{"In\xC3\xAAs", "Concei\xC3\xA7\xC3\xA3o", "ines@example.pt", {12, 24, 1990}, "Rua das Flores 12"},
          {"Tom", "Baker", "tom@example.co.uk", {2, 29, 1876}, ""}}},
        {"outlook.csv",
         1,
         {{"Mar\xC3\xAD"
           "a",
           "N\xC3\xBA\xC3\xB1"
           "ez",
           "maria@example.es",
           {6, 15, 1960},
           "Calle Mayor 5\r\n2\xC2\xBA B"},
          {"Robert", "Smith, Jr.", "bob@example.com", {1, 2, 1975}, "12 Oak St"}}},
        {"thunderbird.csv",
         0,
         {{"S\xC3\xB8ren", "Kierkeg\xC3\xA5rd", "soren@example.dk", {5, 5, 1963}, "Nytorv 2"},
          {"\xC3\x89mile", "Zola", "emile@example.fr", {4, 2, 1876}, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CDataModel model;
        // The lambda fails the test if the mapping is shown with a column still presented.
        ImportRun import(model);
        import.questions.editMapping = [](CColumnMapping & mapping) { EXPECT_FALSE(mapping.presentedColumn());
    };
    ASSERT_EQ(import.run(fixture(c.file)), ImportOutcome::Imported);
    EXPECT_TRUE(import.questions.lineRecognised);
    EXPECT_EQ(import.summary.taken, c.people.size());
    // The Outlook file has one line that is skipped. Every other file takes every line.
    EXPECT_EQ(import.summary.skipped, c.skipped);
    for (const Expected& expected : c.people) {
        SCOPED_TRACE(expected.first);
        const CPerson* person = findPerson(model, expected.first, expected.last);
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->email, expected.email);
        // Year-less birthdays from these files are stored with year 1876, like the ones the
        // program enters itself.
        EXPECT_EQ(dateOf(person->birthday), expected.birthday);
        EXPECT_EQ(addressOf(model, *person).street, expected.street);
    }
}
}

// Each imported birthday or anniversary gets a note tied to that person, using the reminder days
// answered in the questions. The anniversary uses the year-less --09-01 form. Bo has no dates and
// so gets no note, which leaves exactly two notes, both for Ann.
TEST(AddressBookImport, ImportedDatesGetTheirNotesWithTheChosenReminder)
{
    CDataModel model;
    ImportRun import(model);
    import.questions.reminderDays = 5;
    ASSERT_EQ(import.run("First Name,Last Name,Birthday,Anniversary\r\nAnn,Lee,6/15/1960,--09-01\r\nBo,Ek,,\r\n"),
              ImportOutcome::Imported);
    const CPerson& ann = *findPerson(model, "Ann", "Lee");
    ASSERT_EQ(model.notes.size(), 2u);
    for (const auto& [id, note] : model.notes.entries()) {
        EXPECT_EQ(note->people.size(), 1u);
        EXPECT_EQ(note->people[0], ann.id);
        EXPECT_EQ(note->noticeDays, 5);
        EXPECT_EQ(note->remind, 1);
        EXPECT_EQ(note->repeat, 1);
        // eventId tells the two notes apart: the birthday note starts on the birthday, and the
        // other on the anniversary.
        EXPECT_EQ(note->startDate, note->eventId == CEvent::kBirthdayId ? ann.birthday : ann.anniversary);
    }
}

TEST(AddressBookImport, FieldRulesOfTheLine)
{
    CDataModel model;
    ImportRun import(model);
    // Builds a 40-byte last name and a first name of a two-byte character plus 40 bytes, both too
    // long for a name field.
    const std::string longName(40, 'x');
    const std::string accented = "\xC3\xA9" + std::string(40, 'y');
    ASSERT_EQ(import.run("Last Name,First Name,Street Address1,Street Address2,Apt. #,Phone #\r\n"
                         "Smith,John,12 Oak St,,4B,555\r\n" +
                         longName + "," + accented + ",1 Elm,Building C,,\r\n" +
                         ",NoLast,,,,\r\n"
                         "NoFirst,,,,,\r\n"),
              ImportOutcome::Imported);
    const CPerson& john = *findPerson(model, "John", "Smith");
    // The household takes the name Smith, John.
    EXPECT_EQ(model.households.lookup(john.familyId)->name, "Smith, John");
    // Apt. # is appended to the street after a blank. The Phone # value goes to both the household
    // address and the person.
    EXPECT_EQ(addressOf(model, john).street, "12 Oak St 4B");
    EXPECT_EQ(addressOf(model, john).phone, "555");
    EXPECT_EQ(john.phone, "555");
    // Both names end 32 characters long. The last name keeps 32 bytes, and the first name keeps 33
    // because its leading character takes two bytes.
    const CPerson& cut = *findPerson(model, accented.substr(0, 33), longName.substr(0, 32));
    // With no apartment, Street Address1 and Street Address2 are joined by a CRLF.
    EXPECT_EQ(addressOf(model, cut).street, "1 Elm\r\nBuilding C");
    EXPECT_EQ(import.summary.taken, 2u);
    EXPECT_EQ(import.summary.skipped, 2u);
    ASSERT_EQ(import.summary.reports.size(), 2u);
    EXPECT_EQ(import.summary.reports[0].line, 4u);
    EXPECT_EQ(import.summary.reports[0].issue, LineIssue::NoName);
}

// The same rows, separated by semicolons with doubled quotes and a quoted line break, are read
// from plain UTF-8, UTF-8 with a byte-order mark, UTF-16LE with its mark, and Windows-1252. All
// four must yield the same person.
TEST(AddressBookImport, SemicolonsQuotesAndEncodingsReadTheSamePeople)
{
    const std::string utf8 = "Last Name;First Name;Additional Info\r\n"
                             "\"M\xC3\xBCller, Jr.\";Ren\xC3\xA9;\"says \"\"hi\"\"\r\nand bye\"\r\n";
    const std::string inputs[] = {
        utf8,
        "\xEF\xBB\xBF" + utf8,
        "\xFF\xFE" + utf8ToUtf16le(utf8),
        *utf8ToCp1252(utf8),
    };
    for (const std::string& bytes : inputs) {
        CDataModel model;
        ImportRun import(model);
        ASSERT_EQ(import.run(bytes), ImportOutcome::Imported);
        const CPerson* person = findPerson(model, "Ren\xC3\xA9", "M\xC3\xBCller, Jr.");
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->additionalInfo, "says \"hi\"\r\nand bye");
    }
}

TEST(AddressBookImport, DuplicatesAreAskedAndYesAllOrNoAllIsRemembered)
{
    const std::string file = "First Name,Last Name,E-Mail Address\r\n"
                             "Ann,Lee,\r\n"
                             "ann,LEE,\r\n"
                             "Ann,Other,ann@example.com\r\n"
                             "New,Person,\r\n"
                             "Ann,Lee,\r\n";
    struct Case {
        const char* name;
        std::deque<DuplicateAnswer> answers;
        size_t asked;
        size_t taken;
        bool stoppedEarly;
    };
    const Case cases[] = {
        {"Yes All enters every later duplicate unasked", {DuplicateAnswer::YesAll}, 1, 5, false},
        {"No All skips every later duplicate unasked", {DuplicateAnswer::NoAll}, 1, 1, false},
        {"Yes then No",
         {DuplicateAnswer::Yes, DuplicateAnswer::No, DuplicateAnswer::No, DuplicateAnswer::No},
         4,
         2,
         false},
        {"Cancel ends the import", {DuplicateAnswer::Cancel}, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddressBookFixture book;
        book.individual({"Ann", "Lee", {-1, -1, -1}, {-1, -1, -1}, "ANN@example.com"});
        ImportRun import(book.model);
        import.questions.duplicateAnswers = c.answers;
        ASSERT_EQ(import.run(file), ImportOutcome::Imported);
        EXPECT_EQ(import.questions.askedDuplicates.size(), c.asked);
        EXPECT_EQ(import.summary.taken, c.taken);
        EXPECT_EQ(import.summary.stoppedEarly, c.stoppedEarly);
        // The pre-entered Ann Lee plus one person per taken row.
        EXPECT_EQ(book.model.people.size(), 1 + c.taken);
    }
}

// A file the decoder or reader refuses, or a cancel at the first-line or mapping question, sends
// the user back to the file dialog. The book keeps its one person and one household. The NUL byte
// and the unterminated leading quote show the same message id, the empty file shows another, and
// the two cancels show none.
TEST(AddressBookImport, RefusedFilesAndAnsweredCancelsLeaveTheAddressBookAlone)
{
    struct Case {
        const char* name;
        std::string bytes;
        FirstLineAnswer firstLine;
        bool acceptMapping;
        std::vector<int> messages;
    };
    const Case cases[] = {
        {"NUL byte", std::string("First Name,Last Name\r\nAnn,L\0e\r\n", 29), FirstLineAnswer::Label, true, {5312}},
        {"unterminated quote at the start",
         "\"First Name,Last Name\r\nAnn,Lee\r\n",
         FirstLineAnswer::Label,
         true,
         {5312}},
        {"empty file", "", FirstLineAnswer::Label, true, {5304}},
        {"first line cancelled", "First Name,Last Name\r\nAnn,Lee\r\n", FirstLineAnswer::Cancel, true, {}},
        {"mapping cancelled", "First Name,Last Name\r\nAnn,Lee\r\n", FirstLineAnswer::Label, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddressBookFixture book;
        book.individual({"Kim", "Oh"});
        ImportRun import(book.model);
        import.questions.firstLine = c.firstLine;
        import.questions.acceptMapping = c.acceptMapping;
        EXPECT_EQ(import.run(c.bytes), ImportOutcome::BackToFileDialog);
        EXPECT_EQ(import.messages.ids, c.messages);
        EXPECT_EQ(book.model.people.size(), 1u);
        EXPECT_EQ(book.model.households.size(), 1u);
    }
}

TEST(AddressBookImport, HostileLinesAreSkippedWithTheirReason)
{
    CDataModel model;
    ImportRun import(model);
    const std::string file = "First Name,Last Name,Birthday\r\n" + std::string(10 * 1024 * 1024, 'x') + ",Lee\r\n" +
                             std::string(1000000, ',') + "\r\nAnn,Lee,31/31/31\r\nBo,Ek,\"never closed\r\n";
    ASSERT_EQ(import.run(file), ImportOutcome::Imported);
    EXPECT_EQ(import.summary.taken, 1u);
    EXPECT_EQ(import.summary.skipped, 3u);
    ASSERT_EQ(import.summary.reports.size(), 4u);
    EXPECT_EQ(import.summary.reports[0].issue, LineIssue::Unreadable);
    EXPECT_EQ(import.summary.reports[1].issue, LineIssue::Unreadable);
    EXPECT_EQ(import.summary.reports[2].issue, LineIssue::DateLeftOut);
    EXPECT_EQ(import.summary.reports[3].issue, LineIssue::Unreadable);
    // A date that was left out is stored as 0.
    EXPECT_EQ(findPerson(model, "Ann", "Lee")->birthday, 0u);
    // The limit of 3 prints the first three of the four reports and counts the rest in the last
    // line.
    EXPECT_EQ(importSummaryText(import.summary, 3),
              "People added to your Address Book: 1\nLines skipped: 3\n"
              "Line 2: not readable (too long, too many columns or a quote never closed), skipped\n"
              "Line 3: not readable (too long, too many columns or a quote never closed), skipped\n"
              "Line 4: a birthday or anniversary in a form not known was left out\n"
              "... and 1 more lines");
}

// Without questions, a recognised header is taken as labels, and the No duplicate answer refuses
// the repeated Ann Lee, so one person is taken. A line that is not recognised is read as data, but
// its open columns stay unmapped, so nothing is taken.
TEST(AddressBookImport, UnattendedRunsTakeARecognisedHeaderAsLabelsAndAnythingElseAsData)
{
    struct Case {
        const char* name;
        std::string file;
        size_t taken;
    };
    const Case cases[] = {
        {"recognised header", "Given Name,Family Name,Company\r\nAnn,Lee,Acme\r\nAnn,Lee,Acme\r\n", 1},
        {"no header: open columns are ignored", "Ann,Lee\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDataModel model;
        CUnattendedImportQuestions questions(DuplicateAnswer::No);
        RecordedMessages messages;
        CAddressBookImport import(model, questions, messages);
        EXPECT_EQ(import.run(c.file, "people.csv", kThisYear), ImportOutcome::Imported);
        EXPECT_EQ(import.summary().taken, c.taken);
    }
}

// When the user calls the first line data, it is shown with its fields joined by a comma and a
// blank. It goes through the user's mapping and is imported along with the next line.
TEST(AddressBookImport, DataFirstLineIsImportedThroughTheUsersMapping)
{
    CDataModel model;
    ImportRun import(model);
    import.questions.firstLine = FirstLineAnswer::Data;
    import.questions.editMapping = [](CColumnMapping & mapping) { EXPECT_TRUE(mapping.assign(ImportField::LastName));
    EXPECT_TRUE(mapping.assign(ImportField::FirstName));
};
ASSERT_EQ(import.run("Smith,John\r\nLee,Ann\r\n"), ImportOutcome::Imported);
EXPECT_EQ(import.questions.shownLine, "Smith, John");
EXPECT_NE(findPerson(model, "John", "Smith"), nullptr);
EXPECT_NE(findPerson(model, "Ann", "Lee"), nullptr);
}
