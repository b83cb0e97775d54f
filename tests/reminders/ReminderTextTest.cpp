/*
 * Checks CReminderText's wording. DescribeReminder names the people and the ordinal year of person
 * dates, and names the subject and people of other notes; NoticeLine splits its text into a notice
 * part and a names part by the section the note was opened from. The fixture adds seven people
 * with awkward names and dates. noteFor builds one-off notes on 1 June 2000 with 5 days' notice
 * and the people given, in that order.
 */
#include "CEvent.h"
#include "ReminderModel.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

// Each case gives a note, the date it is described for, whether full last names are used, the most
// names to show, and the expected text.
struct DescribeCase {
    const char* rule;
    const CReminder* note;
    Date date;
    bool fullNames;
    int maxNames;
    std::string text;
};

class ReminderTextTest : public ::testing::Test {
protected:
    ReminderTextTest()
    {
        // John and Mary share the anniversary 20 May 1990, and so do Ann and Bob with 9 September
        // 1995. The shared-anniversary cases below rely on these dates.
        john = model.addPerson("John", "Smith", {6, 15, 1960}, {5, 20, 1990});
        // Mary's last name is lowercase on purpose, and her initial shows as typed ("Mary s.").
        mary = model.addPerson("Mary", "smith", {1, 3, 1970}, {5, 20, 1990});
        ann = model.addPerson("Ann", "Lee", {3, 1, 1980}, {9, 9, 1995});
        bob = model.addPerson("Bob", "King", {4, 2, 1978}, {9, 9, 1995});
        // A birth year of 1800 is described as unknown, so no ordinal is shown. Chloé and Émile
        // check initials of non-ASCII letters.
        chloe = model.addPerson("Chloé", "Dubois", {5, 5, 1800});
        emile = model.addPerson("Émile", "Ørsted", {8, 8, 1988});
        // A household entry, described by its first name alone.
        household = model.addPerson("Smith", "Smith", {-1, -1, -1}, {-1, -1, -1}, CPerson::kHouseholdEntry);
    }

    // The IDs go into the note unchecked, so tests can name people that do not exist.
    CReminder& noteFor(const std::string& subject, std::vector<uint16_t> people)
    {
        CReminder& note = model.plainNote(0, {6, 1, 2000}, 5, subject);
        for (const uint16_t id : people) {
            note.people.add(id);
        }
        return note;
    }

    // Describes each case's note for its date and compares the text, labelling any failure with
    // the case's rule.
    void expectDescribed(std::span<const DescribeCase> cases) const
    {
        for (const DescribeCase& c : cases) {
            EXPECT_EQ(
                model.text.DescribeReminder(*c.note, c.date.month, c.date.day, c.date.year, c.fullNames, c.maxNames),
                c.text)
                << c.rule;
        }
    }

    ReminderModel model;
    uint16_t john = 0;
    uint16_t mary = 0;
    uint16_t ann = 0;
    uint16_t bob = 0;
    uint16_t chloe = 0;
    uint16_t emile = 0;
    uint16_t household = 0;
};

} // namespace

// The ordinal counts from the stored year to the described year. On 30 December 2000, Mary's 3
// January birthday is already her 31st, the age she turns at the coming event.
TEST_F(ReminderTextTest, PersonDatesNameThePeopleAndTheYears)
{
    const CReminder& johnsBirthday = model.personDateNote(CEvent::kBirthdayId, {john}, 3);
    const CReminder& marysBirthday = model.personDateNote(CEvent::kBirthdayId, {mary}, 3);
    const CReminder& chloesBirthday = model.personDateNote(CEvent::kBirthdayId, {chloe}, 3);
    const CReminder& emilesBirthday = model.personDateNote(CEvent::kBirthdayId, {emile}, 3);
    const CReminder& smiths = model.personDateNote(CEvent::kAnniversaryId, {john, mary}, 7);
    const CReminder& leeAndKing = model.personDateNote(CEvent::kAnniversaryId, {ann, bob}, 7);
    const CReminder& johnAlone = model.personDateNote(CEvent::kAnniversaryId, {john}, 7);
    CReminder& lostPerson = model.personDateNote(CEvent::kBirthdayId, {john}, 3);
    // The only person named is 77, who is not stored, so the description falls back to the
    // subject.
    lostPerson.people.clear();
    lostPerson.people.add(77);
    lostPerson.subject = "Someone's birthday";

    const DescribeCase cases[] = {
        {"birthday, short names", &johnsBirthday, {6, 15, 2000}, false, -1, "John S. - 40th Birthday"},
        {"birthday, full names", &johnsBirthday, {6, 15, 2000}, true, -1, "John Smith - 40th Birthday"},
        {"birthday in the birth year", &johnsBirthday, {6, 15, 1960}, false, -1, "John S. - Birthday"},
        {"birthday, year unknown", &chloesBirthday, {5, 5, 2000}, false, -1, "Chloé D. - Birthday"},
        {"January birthday seen from December", &marysBirthday, {12, 30, 2000}, false, -1, "Mary s. - 31st Birthday"},
        {"January birthday in January", &marysBirthday, {1, 3, 2001}, false, -1, "Mary s. - 31st Birthday"},
        {"initial of a non-ASCII name", &emilesBirthday, {8, 8, 2000}, false, -1, "Émile Ø. - 12th Birthday"},
        {"anniversary, short names", &smiths, {5, 20, 2000}, false, -1, "John & Mary - 10th Anniversary"},
        {"anniversary, one last name", &smiths, {5, 20, 2000}, true, -1, "John & Mary smith - 10th Anniversary"},
        {"anniversary, two last names", &leeAndKing, {9, 9, 2000}, true, -1, "Ann Lee & Bob King - 5th Anniversary"},
        {"anniversary, two last names, short", &leeAndKing, {9, 9, 2000}, false, -1, "Ann & Bob - 5th Anniversary"},
        {"anniversary, one person", &johnAlone, {5, 20, 2011}, false, -1, "John S. - 21st Anniversary"},
        {"wedding year", &smiths, {5, 20, 1990}, false, -1, "John & Mary - Anniversary"},
        {"person missing", &lostPerson, {6, 15, 2000}, false, -1, "Someone's birthday"},
    };
    expectDescribed(cases);
}

// At most two names ends in "..." after the second. A limit of 0 gives "(...)". Missing people are
// skipped before the limit, so 77, Ann and 78 with a limit of 1 give Ann alone, with no "...".
TEST_F(ReminderTextTest, OtherNotesNameTheirSubjectAndPeople)
{
    const CReminder& lunch = noteFor("Lunch", {john, ann});
    const CReminder& party = noteFor("Party", {household, ann});
    const CReminder& crowd = noteFor("Picnic", {john, mary, ann, bob, emile});
    const CReminder& alone = noteFor("Dentist", {});
    const CReminder& lostPeople = noteFor("Call", {77, ann, 78});
    CReminder& ownHoliday = model.holidayNote(kIndependenceDay);
    // The subject is not used: a holiday's own note is described by its definition's name.
    ownHoliday.subject = "Fireworks";
    CReminder& tiedHoliday = noteFor("Parade", {john});
    // The kind is replaced outright, making the note a person's holiday for the definition set
    // below.
    tiedHoliday.kind = CReminder::kPersonHoliday;
    tiedHoliday.eventId = kIndependenceDay;
    CReminder& lostHoliday = noteFor("Old feast", {});
    lostHoliday.kind = CReminder::kHolidayOwnNote;
    // With no definition for its ID, the holiday note falls back to its subject.
    lostHoliday.eventId = kNoDefinition;

    const DescribeCase cases[] = {
        {"people, short names", &lunch, {6, 1, 2000}, false, -1, "Lunch (John S., Ann L.)"},
        {"people, full names", &lunch, {6, 1, 2000}, true, -1, "Lunch (John Smith, Ann Lee)"},
        {"household by its first name", &party, {6, 1, 2000}, true, -1, "Party (Smith, Ann Lee)"},
        {"at most two names", &crowd, {6, 1, 2000}, false, 2, "Picnic (John S., Mary s....)"},
        {"as many names as there are",
         &crowd,
         {6, 1, 2000},
         false,
         5,
         "Picnic (John S., Mary s., Ann L., Bob K., Émile Ø.)"},
        {"no names at all", &crowd, {6, 1, 2000}, false, 0, "Picnic (...)"},
        {"no people", &alone, {6, 1, 2000}, true, -1, "Dentist"},
        {"missing people are left out", &lostPeople, {6, 1, 2000}, false, 1, "Call (Ann L.)"},
        {"holiday's own note", &ownHoliday, {7, 4, 2000}, false, -1, "Independence Day"},
        {"holiday tied to a person", &tiedHoliday, {7, 4, 2000}, false, -1, "Independence Day (John S.)"},
        {"holiday without its definition", &lostHoliday, {7, 4, 2000}, false, -1, "Old feast"},
    };
    expectDescribed(cases);
}

TEST_F(ReminderTextTest, NoticeLineFollowsTheSectionTheNoteWasOpenedFrom)
{
    CReminder& lunch = noteFor("Lunch", {john, ann});
    CReminder& dentist = noteFor("Dentist", {});
    CReminder& birthday = model.personDateNote(CEvent::kBirthdayId, {john}, 5);
    CReminder& silent = noteFor("Tea", {ann});
    silent.remind = 0;
    CReminder& negative = noteFor("Tea", {});
    negative.noticeDays = 0xFFFF;
    CReminder& oneDay = noteFor("Post", {});
    oneDay.noticeDays = 1;

    // Each case sets the section a note was opened from, then checks the notice part, the names
    // part and their concatenation.
    const struct {
        const char* rule;
        CReminder* note;
        uint16_t openedAs;
        std::string notice;
        std::string names;
    } cases[] = {
        {"notice for people", &lunch, 1, "5 Days Notice for: ", "John S., Ann L."},
        {"notice, nobody", &dentist, 1, "5 Days Notice", ""},
        {"notice of a birthday", &birthday, 1, "5 Days Notice", ""},
        {"no reminder", &silent, 1, "", ""},
        {"negative notice", &negative, 1, "-1 Days Notice", ""},
        {"a single day", &oneDay, 1, "1 Day Notice", ""},
        {"people", &lunch, 2, "", "John S., Ann L."},
        {"people, no reminder", &silent, 2, "", "Ann L."},
        {"people of a birthday", &birthday, 2, "", ""},
        {"other section", &lunch, 3, "", ""},
    };
    // The same note serves several cases, so openedAs is written before every read.
    for (const auto& c : cases) {
        c.note->openedAs = c.openedAs;
        const CReminderText::Notice line = model.text.NoticeLine(*c.note);
        EXPECT_EQ(line.notice, c.notice) << c.rule;
        EXPECT_EQ(line.names, c.names) << c.rule;
        EXPECT_EQ(line.text(), c.notice + c.names) << c.rule;
    }
}
