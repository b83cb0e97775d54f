/*
 * Checks the CSV that exportAddressBook writes. It is a fixed header behind a UTF-8 byte-order
 * mark, then one CRLF-ended row per person. Text fields are quoted with inner quotes doubled,
 * empty date columns are left unquoted, and a two-line street is split over the two street
 * columns. Family members take their household's address, and the household's entry person gets no
 * row.
 */
#include "AddressBookExport.h"
#include "AddressBookFixture.h"

#include <gtest/gtest.h>

namespace {

// The header has twelve columns, and every row below must fill all twelve.
constexpr std::string_view kHeader = "\xEF\xBB\xBFLast Name,First Name,Street Address1,Street Address2,City,State,"
                                     "Zip Code,Country,Phone #,Birthday,Anniversary,Additional Info\r\n";

// Strips the header after checking it, so each test compares only the person rows.
std::string rowsOf(const AddressBookFixture& book)
{
    const std::string bytes = exportAddressBook(book.model.people, book.model.households);
    EXPECT_TRUE(bytes.starts_with(kHeader));
    return bytes.substr(kHeader.size());
}

} // namespace

TEST(AddressBookExport, RowsFollowTheColumnLayout)
{
    struct Case {
        const char* name;
        AddressBookFixture::Entry entry;
        std::string street;
        std::string row;
    };
    // A date column holds a label with the month name, day and year, such as Birth.
    // (June-15-1960). The fourth case shows a birthday stored with year 1876 written without its
    // year.
    const Case cases[] = {
        {"no dates: two commas in a row, twice",
         {"John", "Smith"},
         "1 Main St",
         "\"Smith\",\"John\",\"1 Main St\",\"\",\"Springfield\",\"\",\"\",\"\",\"\",,,\"\"\r\n"},
        {"anniversary without birthday",
         {"Ann", "Lee", {-1, -1, -1}, {5, 1, 1990}},
         "1 Main St",
         "\"Lee\",\"Ann\",\"1 Main St\",\"\",\"Springfield\",\"\",\"\",\"\",\"\",,\"Anniv. (May-1-1990)\",\"\"\r\n"},
        {"two-line street in columns 3 and 4, birthday with its year",
         {"Ren\xC3\xA9", "Dupr\xC3\xA9", {6, 15, 1960}},
         "12 Oak St\r\nApt 4",
         "\"Dupr\xC3\xA9\",\"Ren\xC3\xA9\",\"12 Oak St\",\"Apt 4\",\"Springfield\",\"\",\"\",\"\",\"\","
         "\"Birth. (June-15-1960)\",,\"\"\r\n"},
        {"birthday without a year, quote in a name",
         {"Bob \"Bobby\"", "Ray", {6, 15, 1876}},
         "",
         "\"Ray\",\"Bob \"\"Bobby\"\"\",\"\",\"\",\"Springfield\",\"\",\"\",\"\",\"\",\"Birth. (June-15)\",,\"\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddressBookFixture book;
        book.individual(c.entry, c.street);
        EXPECT_EQ(rowsOf(book), c.row);
    }
}

TEST(AddressBookExport, FamilyMembersCarryTheFamilyAddressAndTheEntryPersonIsNoRow)
{
    AddressBookFixture book;
    book.family("Berg", "7 Elm Rd", {{"Lena", "Berg"}, {"Olof", "Berg"}});
    // Both members end with the same tail: the household's street and its Shelbyville city.
    const std::string memberTail = "\"7 Elm Rd\",\"\",\"Shelbyville\",\"\",\"\",\"\",\"\",,,\"\"\r\n";
    EXPECT_EQ(rowsOf(book), "\"Berg\",\"Lena\"," + memberTail + "\"Berg\",\"Olof\"," + memberTail);
}

// An empty book, and a family with no members, both export only the header. hasPeopleToExport
// turns true once an individual exists.
TEST(AddressBookExport, AddressBookOfHouseholdEntriesAloneHasNobodyToExport)
{
    AddressBookFixture book;
    EXPECT_FALSE(hasPeopleToExport(book.model.people));
    EXPECT_EQ(rowsOf(book), "");
    book.family("Berg", "7 Elm Rd", {});
    EXPECT_FALSE(hasPeopleToExport(book.model.people));
    EXPECT_EQ(rowsOf(book), "");
    book.individual({"Ann", "Lee"});
    EXPECT_TRUE(hasPeopleToExport(book.model.people));
}
