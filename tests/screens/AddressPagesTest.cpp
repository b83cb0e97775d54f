/*
 * Tests the address book's rules without opening windows. It covers: which index tab a name falls
 * under; how the index pages and scrolls; how page names, the phone column and one-line addresses
 * are built; how CPageDate steps and checks dates; and how CPersonReminders, CAddressBookPages and
 * CSharedAnniversary keep people, pages and notes in step. Most tests build a fresh Book, so no
 * test depends on another's leftovers.
 */
#include "BookTabs.h"
#include "CAddressBookPages.h"
#include "CBookIndex.h"
#include "CDataModel.h"
#include "CHolidayCalendar.h"
#include "CPageDate.h"
#include "CPersonReminders.h"
#include "CSharedAnniversary.h"
#include "DefaultCatalogue.h"
#include "HolidayTables.h"
#include "PageText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A book of individual pages named as given.
struct Book {
    // Must stay declared before pages: members are initialised in declaration order, and pages is
    // built from model.
    CDataModel model;
    CAddressBookPages pages{model};

    // Takes the last name first. Returns the individual's page rather than the person, so callers
    // reach the person through firstRealMemberId or the page id.
    CFamily& individual(const std::string& last, const std::string& first)
    {
        CPerson* person = pages.addIndividual();
        person->lastName = last;
        person->firstName = first;
        CFamily& page = *model.households.lookup(person->familyId);
        CAddressBookPages::nameIndividualPage(page, *person);
        return page;
    }
};

} // namespace

TEST(BookTabs, InitialsOutsideTheAlphabetStayFindableUnderTheLastTab)
{
    const struct {
        const char* name;
        int tab;
    } cases[] = {{"Adams, Ann", 0},       {"baker, Bo", 0}, {"Ivy, Kim", 4},      {"Kent, Al", 4}, {"Zorn, Z", 11},
                 {"9th Street Club", 11}, {"'Ohana", 11},   {"\xC3\x89lise", 11}, {"", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(bookTabOfName(c.name), c.tab) << c.name;
    }
}

TEST(BookIndex, AFullPageHasNoDownArrowAndTheSixteenthPageIsOnTheNextScreen)
{
    // Checks an empty tab, a tab of exactly one full screen (15 lines) and a tab one page longer
    // than a screen.
    for (const int count : {0, 15, 16}) {
        Book book;
        for (int i = 0; i < count; ++i) {
            book.individual("Carter" + std::to_string(100 + i), "C");
        }
        // Abel falls under tab 0, so tab 1 holds exactly count pages and the selected tab is never
        // the only one with pages.
        book.individual("Abel", "A");
        CBookIndex index;
        index.load(book.model.households);
        index.selectTab(1);
        EXPECT_EQ(static_cast<int>(index.tabPages().size()), count);
        EXPECT_FALSE(index.upArrowShown());
        EXPECT_EQ(index.downArrowShown(), count == 16) << count;
        EXPECT_EQ(index.pageOnLine(0) != kNoId, count > 0);
        index.scrollDown();
        if (count == 16) {
            EXPECT_TRUE(index.upArrowShown());
            EXPECT_NE(index.pageOnLine(0), kNoId);
            EXPECT_EQ(index.pageOnLine(1), kNoId);
            index.scrollUp();
        }
        EXPECT_EQ(index.offset(), 0);
    }
}

TEST(BookIndex, OpensOnTheFirstTabWithPagesAndShowsAnEditedPageFirst)
{
    Book book;
    CBookIndex index;
    index.load(book.model.households);
    // An empty book still opens on tab 0.
    EXPECT_EQ(index.firstTabWithPages(), 0);
    for (int i = 0; i < 20; ++i) {
        book.individual("Miller" + std::to_string(10 + i), "M");
    }
    // Mz sorts after Miller10 to Miller29, so it is the 21st page of tab 5 and off the first
    // 15-line screen; showPageFirst has to select the tab and scroll it to the top.
    const uint16_t last = book.individual("Mz", "M").id;
    index.load(book.model.households);
    EXPECT_EQ(index.firstTabWithPages(), 5);
    ASSERT_TRUE(index.showPageFirst(last));
    EXPECT_EQ(index.selectedTab(), 5);
    EXPECT_EQ(index.pageOnLine(0), last);
}

TEST(PageText, FamiliesNameTheirMembersLongAndShort)
{
    Book book;
    CFamily& family = *book.pages.addFamily();
    family.name = "Smith";
    // With no members, the long form still ends in the separator.
    EXPECT_EQ(pageDisplayName(family, true), "Smith - ");
    // Jane has no last name, so both forms show only her first name. Tom's last name appears in
    // the long form only.
    book.pages.addMember(family)->firstName = "Jane";
    CPerson& step = *book.pages.addMember(family);
    step.firstName = "Tom";
    step.lastName = "Brown";
    EXPECT_EQ(pageDisplayName(family, true), "Smith - Jane, Tom Brown");
    EXPECT_EQ(pageDisplayName(family, false), "Smith - Jane, Tom");
}

TEST(PageText, PhonesAreCutOnlyBeyondTwentySixCharacters)
{
    // 26 characters are kept whole. At 27, the text is cut to 23 characters plus "...", which is
    // 26 again.
    EXPECT_EQ(phoneColumnText("000-555-010-0199 ext. 0000"), "000-555-010-0199 ext. 0000");
    EXPECT_EQ(phoneColumnText("000-555-010-0199 ext. 00001"), "000-555-010-0199 ext. 0...");
    // Characters, not bytes: 27 two-byte letters keep 23 whole letters.
    std::string wide;
    for (int i = 0; i < 27; ++i) wide += "\xC3\xA9";
    // Each letter is two bytes, so 23 letters are 46 bytes.
    EXPECT_EQ(phoneColumnText(wide), wide.substr(0, 46) + "...");
}

TEST(PageText, TheAddressFitsOneLineWithoutEmptyParts)
{
    CAddress address;
    // The CRLF inside the street becomes ", ", and the empty country and phone add no empty
    // separators.
    address.street = "1 Elm St\r\nApt 2";
    address.city = "Springfield";
    address.zip = "12345";
    EXPECT_EQ(oneLineAddress(address), "1 Elm St, Apt 2, Springfield, 12345");
}

TEST(PageDate, StepsKeepTheDateValidAndTheNoticeInRange)
{
    CPageDate date;
    // 29 February 1960 is a leap day; moving to 1961 has to clamp the day to 28.
    date.load(static_cast<uint32_t>(toJulian(2, 29, 1960)), true, 5);
    EXPECT_TRUE(date.yearKnown());
    date.stepYear(1);
    EXPECT_EQ(date.day(), 28);
    // The notice period is clamped to 1 to 30 days however far it is stepped.
    for (int i = 0; i < 40; ++i) date.stepNotice(1);
    EXPECT_EQ(date.noticeDays(), 30);
    for (int i = 0; i < 40; ++i) date.stepNotice(-1);
    EXPECT_EQ(date.noticeDays(), 1);
    // Two months back from February wraps to December, keeping day 28.
    date.stepMonth(-2);
    EXPECT_EQ(date.month(), 12);
    // Four day steps from the 28th pass the 31st and wrap to day 1; only the day is checked here.
    date.stepDay(4);
    EXPECT_EQ(date.day(), 1);
}

TEST(PageDate, TypedYearsOutside1880To2100AreRefusedAndUnknownYearsStoreAs1876)
{
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"1879", false}, {"1880", true}, {"2100", true}, {"2101", false}, {"19x0", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CPageDate::yearAccepted(c.typed), c.accepted) << c.typed;
    }
    CPageDate date;
    date.setEntered(true);
    // An entered date whose year is unknown stores its year as kUnknownYear, whatever the month.
    date.stepMonth(-3);
    EXPECT_EQ(fromJulian(static_cast<int32_t>(date.storedDate())).year, CPageDate::kUnknownYear);
    date.setYearKnown(true);
    // A refused year leaves the year unchanged at 1960.
    EXPECT_FALSE(date.takeYear("2101"));
    EXPECT_EQ(date.year(), 1960);
    date.setEntered(false);
    // A date not entered stores as 0.
    EXPECT_EQ(date.storedDate(), 0u);
}

TEST(PersonReminders, DateAndHolidayNotesAreMadeChangedAndRemovedWithThePerson)
{
    Book book;
    HolidayTables tables;
    createDefaults(book.model.definitions, book.model.notes, tables);
    // The catalogue's own notes are counted first, so the later size checks count only the
    // person's notes.
    const size_t catalogueNotes = book.model.notes.size();
    CHolidayCalendar dates(tables);
    CPersonReminders reminders(book.model.notes, book.model.definitions, dates);
    const CFamily& page = book.individual("Doe", "Jane");
    const uint16_t jane = page.firstRealMemberId();

    reminders.setDateNote(jane, CEvent::kBirthdayId, static_cast<uint32_t>(toJulian(3, 8, 1970)), true, 5);
    // The second call replaces the first note rather than adding one: the date becomes 9 March,
    // the notice of 40 is clamped to 30, and reminding is stored as 1.
    reminders.setDateNote(jane, CEvent::kBirthdayId, static_cast<uint32_t>(toJulian(3, 9, 1970)), true, 40);
    const CReminder* birthday = reminders.dateNote(jane, CEvent::kBirthdayId);
    ASSERT_NE(birthday, nullptr);
    EXPECT_EQ(birthday->startDate, static_cast<uint32_t>(toJulian(3, 9, 1970)));
    EXPECT_EQ(birthday->noticeDays, 30);
    EXPECT_EQ(birthday->remind, 1);

    // Any catalogue holiday will do; the last definition is used.
    const CEvent& holiday = *book.model.definitions.definitions().back();
    reminders.setHolidayNote(jane, holiday, true, true, 3);
    const CReminder* tied = reminders.holidayNote(jane, holiday.id);
    ASSERT_NE(tied, nullptr);
    EXPECT_NE(tied->kind & CReminder::kPersonHoliday, 0);
    // Birthday plus holiday note is two, which proves the second setDateNote added nothing.
    EXPECT_EQ(book.model.notes.size(), catalogueNotes + 2);

    reminders.setHolidayNote(jane, holiday, false, false, 3);
    EXPECT_EQ(reminders.holidayNote(jane, holiday.id), nullptr);
    // Removing the page also removes the person and the remaining birthday note, bringing the
    // count back to the catalogue's.
    book.pages.removePage(page.id);
    EXPECT_FALSE(reminders.hasNotes(jane));
    EXPECT_EQ(book.model.notes.size(), catalogueNotes);
    EXPECT_EQ(book.model.people.lookup(jane), nullptr);
}

TEST(AddressBookPages, AFamilyTakesTwentyFiveMembersAndAMemberMovesOutToAPageOfItsOwn)
{
    Book book;
    CFamily& family = *book.pages.addFamily();
    family.name = "Large";
    family.address.city = "Oslo";
    for (int i = 0; i < CAddressBookPages::kMaxMembers; ++i) {
        CPerson* member = book.pages.addMember(family);
        ASSERT_NE(member, nullptr);
        member->firstName = "M" + std::to_string(i);
    }
    // The 26th member is refused, and the member list stays at CFamily::kMaxEntries.
    EXPECT_EQ(book.pages.addMember(family), nullptr);
    EXPECT_EQ(family.members.size(), CFamily::kMaxEntries);

    CPerson& leaving = *book.model.people.lookup(family.firstRealMemberId());
    // The new page is named "family name, first name" and copies the family's city; the freed slot
    // lets the family take a member again.
    const CFamily* own = book.pages.moveOutOfFamily(family, leaving);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name, "Large, M0");
    EXPECT_EQ(own->address.city, "Oslo");
    EXPECT_EQ(leaving.familyId, own->id);
    EXPECT_EQ(family.members.lookup(leaving.id), nullptr);
    EXPECT_NE(book.pages.addMember(family), nullptr);
}

TEST(AddressBookPages, AnIndividualMovedIntoAFamilyLeavesNoPageBehind)
{
    Book book;
    CFamily& family = *book.pages.addFamily();
    family.name = "Stone";
    CFamily& single = book.individual("Ray", "Stone");
    const uint16_t singlePage = single.id;
    CPerson& ray = *book.model.people.lookup(single.firstRealMemberId());
    // Moving the only member of an individual page deletes that page but keeps the person.
    ASSERT_TRUE(book.pages.moveIntoFamily(family, ray));
    EXPECT_EQ(book.model.households.lookup(singlePage), nullptr);
    EXPECT_EQ(ray.familyId, family.id);
    EXPECT_NE(family.members.lookup(ray.id), nullptr);
    EXPECT_NE(book.model.people.lookup(ray.id), nullptr);
    // Moving a person into the family they are already in returns false.
    EXPECT_FALSE(book.pages.moveIntoFamily(family, ray));
}

// Committing a member's anniversary with the member who shares it: one note names both spouses
// and follows the date; unmarking, another partner or no date undoes the sharing.
TEST(SharedAnniversary, OneNoteNamesBothSpousesAndFollowsTheirChanges)
{
    struct Step {
        char who;     // 'A'nn, 'B'ob or 'C'ora commits her or his anniversary
        int day;      // day of June 1990, 0 none
        char partner; // the member marked, '-' nobody
    };
    const struct {
        const char* rule;
        std::vector<Step> steps;
        std::string notePeople; // people of each anniversary note in id order, notes split by '|'
        std::string dated;      // the members whose records carry an anniversary
    } cases[] = {
        {"marking the spouse", {{'A', 10, 'B'}}, "AB", "AB"},
        {"a new date keeps the sharing", {{'A', 10, 'B'}, {'A', 12, 'B'}}, "AB", "AB"},
        {"unmarking undoes it", {{'A', 10, 'B'}, {'A', 10, '-'}}, "A", "A"},
        {"removing the date removes it for both", {{'A', 10, 'B'}, {'A', 0, 'B'}}, "", ""},
        {"the spouse's own note gives way", {{'B', 3, '-'}, {'A', 10, 'B'}}, "AB", "AB"},
        {"the spouse's page keeps the one note", {{'A', 10, 'B'}, {'B', 12, 'A'}}, "AB", "AB"},
        {"another partner releases the first", {{'A', 10, 'B'}, {'A', 10, 'C'}}, "AC", "AC"},
        {"nobody marked leaves two notes", {{'A', 10, '-'}, {'B', 12, '-'}}, "A|B", "AB"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rule);
        Book book;
        HolidayTables tables;
        CHolidayCalendar dates(tables);
        CPersonReminders reminders(book.model.notes, book.model.definitions, dates);
        CSharedAnniversary shared(book.model.people, book.model.notes, reminders);
        CFamily& family = *book.pages.addFamily();
        // '-' maps to nullptr, so a step with no partner passes kNoId.
        std::map<char, CPerson*> members{{'-', nullptr}};
        for (const char* first : {"Ann", "Bob", "Cora"}) {
            CPerson* added = book.pages.addMember(family);
            added->firstName = first;
            members[first[0]] = added;
        }
        for (const Step& step : test.steps) {
            // Day 0 becomes date 0, which removes the anniversary.
            const uint32_t jdn = step.day == 0 ? 0 : static_cast<uint32_t>(toJulian(6, step.day, 1990));
            const CPerson* partner = members[step.partner];
            // Every commit reminds, with a 7-day notice.
            shared.commit(*members[step.who], jdn, true, 7, partner != nullptr ? partner->id : kNoId);
        }
        const Step& last = test.steps.back();
        // When the last step removed the date, the member's own date is checked through dated
        // below instead.
        if (last.day != 0) {
            EXPECT_EQ(members[last.who]->anniversary, static_cast<uint32_t>(toJulian(6, last.day, 1990)));
        }
        std::string notePeople;
        // Anniversary notes are read in id order; each contributes the initials of the people it
        // names, and notes are split by '|'.
        for (const auto& [id, note] : book.model.notes.entries()) {
            if (note->eventId != CEvent::kAnniversaryId) continue;
            if (!notePeople.empty()) notePeople += '|';
            for (const uint16_t named : note->people) {
                const CPerson* person = book.model.people.lookup(named);
                notePeople += person->firstName[0];
                EXPECT_EQ(person->anniversary, note->startDate) << "every spouse named carries the note's date";
            }
        }
        EXPECT_EQ(notePeople, test.notePeople);
        std::string dated;
        // Lists in A, B, C order the members who still carry any anniversary date, so a spouse
        // left dated after unsharing shows up here.
        for (const char letter : {'A', 'B', 'C'}) {
            if (members[letter]->anniversary != 0) dated += letter;
        }
        EXPECT_EQ(dated, test.dated);
    }
}
