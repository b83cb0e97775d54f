/*
 * Tests how CNoteCalendar decides the days a stored note falls on. The fixture gives it three
 * definitions, three people and a FakeDefinitionDates that dates holidays by definition ID. Most
 * tests walk a month day by day through occursOn and compare the days found with the expected
 * list. Others call the search methods monthOf and dayInMonth, whose final true lets an answer
 * reach years before the note's start, and excludedOn, which bounds a note by its start and end.
 * Counting years for people is checked in a given year and, when the year is 0, against a today
 * pinned by FixedToday.
 */
#include "CEvent.h"
#include "CEventList.h"
#include "CNoteCalendar.h"
#include "CPerson.h"
#include "CPersonList.h"
#include "CReminder.h"
#include "Clock.h"
#include "Dates.h"
#include "DefinitionDates.h"
#include "tests/support/FixedToday.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kJulyFourth = 3;   // a fixed holiday, every year
constexpr uint16_t kTableHoliday = 4; // a movable holiday known for 1994-2010 only
constexpr uint16_t kUnlisted = 60;    // no definition has this ID

constexpr uint16_t kBornIn1960 = 1;  // born 15 June 1960, married 20 May 1985
constexpr uint16_t kLeapDay1996 = 2; // born 29 February 1996
constexpr uint16_t kYearUnknown = 3; // born 15 June, year not known

// The catalogue as the tests need it: dates by definition ID.
class FakeDefinitionDates : public DefinitionDates {
public:
    // Dates only the two IDs the tests use. Any other definition, and the table holiday outside
    // 1994-2010, gets kNoMonthDay, so tests can show that a note whose definition has no date
    // falls nowhere.
    MonthDay dateIn(const CEvent& definition, int year) const override
    {
        if (definition.id == kJulyFourth) {
            return MonthDay{7, 4};
        }
        if (definition.id == kTableHoliday && year >= 1994 && year <= 2010) {
            // The day moves with the year's last digit, so a wrong year shows: 2003 gives 10 + 3,
            // that is 13 April, the date the holiday tests expect.
            return MonthDay{4, 10 + year % 10};
        }
        return kNoMonthDay;
    }
};

uint32_t jdn(int month, int day, int year)
{
    // toJulian gives a signed day number while notes store theirs unsigned, so the cast lets the
    // result go straight into startDate and endDate.
    return static_cast<uint32_t>(toJulian(month, day, year));
}

CReminder plainNote(int repeat, Date start, uint32_t endDate = 0)
{
    CReminder note;
    note.id = 1;
    note.repeat = static_cast<int16_t>(repeat);
    note.startDate = jdn(start.month, start.day, start.year);
    // An endDate of 0 leaves the note without an end: the weekly note in
    // PeriodicNotesMatchTheirPeriodEveryDay keeps falling through 2003.
    note.endDate = endDate;
    return note;
}

CReminder personNote(uint16_t eventId, uint16_t personId, Date start)
{
    CReminder note(personId, eventId, start.month, start.day, start.year, CEvent::kPersonDate, 0, 1);
    return note;
}

CReminder holidayNote(uint16_t eventId, uint16_t kind)
{
    CReminder note;
    note.id = 1;
    note.eventId = eventId;
    note.kind = kind;
    note.repeat = 1;
    // A start on 1 January 1800 lies before every year the holiday tests ask about, so only the
    // definition's date decides where the note falls.
    note.startDate = jdn(1, 1, 1800);
    return note;
}

class NoteCalendarTest : public ::testing::Test {
protected:
    NoteCalendarTest()
    {
        definitions.add(CEvent::personDate("Birthday", CEvent::kPersonDate, CEvent::kBirthdayId));
        definitions.add(CEvent::personDate("Anniversary", CEvent::kPersonDate, CEvent::kAnniversaryId));
        definitions.add(CEvent::fixedDate("Independence Day", CEvent::kHoliday, 7, 4, kJulyFourth, 7));
        // The table-dated definition takes kTableHoliday as its ID, which is the ID
        // FakeDefinitionDates keys on.
        definitions.add(CEvent::tableDate("Spring Feast", 0x0014, 4001, kTableHoliday));
        addPerson(kBornIn1960, jdn(6, 15, 1960), jdn(5, 20, 1985));
        addPerson(kLeapDay1996, jdn(2, 29, 1996), 0);
        // A birth year of 1800 is the one yearsSince reports as not known in
        // YearsSinceKnowsWhenTheYearIsUnknown.
        addPerson(kYearUnknown, jdn(6, 15, 1800), 0);
    }

    void addPerson(uint16_t id, uint32_t birthday, uint32_t anniversary)
    {
        // Every person gets the same name, so tests find them by ID only.
        auto person = std::make_unique<CPerson>("Ann", "Lee", "", "", CPerson::kIndividual, 1, id);
        person->birthday = birthday;
        person->anniversary = anniversary;
        people.add(std::move(person));
    }

    // The days of a month on which the note falls.
    std::vector<int> daysOf(const CReminder& note, int month, int year) const
    {
        std::vector<int> days;
        // The loop is bounded by daysInMonth, so the calendar is never asked about a day past the
        // month's end. A result like {28} for a leap-day birthday therefore comes from the
        // calendar, not from the loop.
        for (int day = 1; day <= daysInMonth(month, year); ++day) {
            if (calendar.occursOn(note, month, day, year)) {
                days.push_back(day);
            }
        }
        return days;
    }

    CEventList definitions;
    CPersonList people;
    FakeDefinitionDates dates;
    // Declared after definitions, people and dates, so those are constructed before the calendar
    // that is built from them.
    CNoteCalendar calendar{definitions, people, dates};
};

struct MonthCase {
    const char* rule;
    CReminder note;
    int month;
    int year;
    std::vector<int> days;
};

} // namespace

TEST_F(NoteCalendarTest, RepeatTypesFallOnTheirDays)
{
    // The repeat codes as these cases use them: 0 once, 2 yearly on the date, 3 yearly nth
    // weekday, 4 yearly last weekday, 5 monthly on the date, 6 monthly nth weekday, 7 monthly last
    // weekday, 8 last day of the month, 9 weekly, 10 every other week. For example, the 4th
    // Thursday from 23 November 2000 lands on 22 November 2001, since 1 November 2001 is a
    // Thursday.
    const MonthCase cases[] = {
        {"once", plainNote(0, {7, 4, 1999}), 7, 1999, {4}},
        {"once, not the next year", plainNote(0, {7, 4, 1999}), 7, 2000, {}},
        {"yearly on the date", plainNote(2, {10, 31, 1999}), 10, 2005, {31}},
        {"yearly, not before its start", plainNote(2, {10, 31, 1999}), 10, 1998, {}},
        {"yearly on 29 February, other years", plainNote(2, {2, 29, 2000}), 2, 2001, {}},
        {"yearly on 29 February, leap years", plainNote(2, {2, 29, 2000}), 2, 2004, {29}},
        {"yearly 4th Thursday", plainNote(3, {11, 23, 2000}), 11, 2001, {22}},
        {"yearly 4th Thursday, not before", plainNote(3, {11, 23, 2000}), 11, 1999, {}},
        {"yearly last Monday", plainNote(4, {5, 29, 2000}), 5, 2001, {28}},
        {"monthly on the 31st", plainNote(5, {1, 31, 2000}), 5, 2000, {31}},
        {"monthly on the 31st, short month", plainNote(5, {1, 31, 2000}), 4, 2000, {}},
        {"monthly, not in the start month's past", plainNote(5, {3, 15, 2000}), 2, 2000, {}},
        {"monthly 2nd Tuesday", plainNote(6, {3, 14, 2000}), 4, 2000, {11}},
        {"monthly 2nd Tuesday, start month", plainNote(6, {3, 14, 2000}), 3, 2000, {14}},
        {"monthly last Friday", plainNote(7, {3, 31, 2000}), 4, 2000, {28}},
        {"last day, leap February", plainNote(8, {1, 31, 2000}), 2, 2000, {29}},
        {"last day, February", plainNote(8, {1, 31, 2000}), 2, 2001, {28}},
        {"weekly", plainNote(9, {3, 7, 2000}), 3, 2000, {7, 14, 21, 28}},
        {"weekly, refused before its start", plainNote(9, {3, 7, 2000}), 2, 2000, {}},
        {"weekly, start mid-month", plainNote(9, {3, 21, 2000}), 3, 2000, {21, 28}},
        {"weekly until 10 May", plainNote(9, {5, 2, 2000}, jdn(5, 10, 2000)), 5, 2000, {2, 9}},
        {"every other week", plainNote(10, {3, 7, 2000}), 3, 2000, {7, 21}},
        {"every other week, next month", plainNote(10, {3, 7, 2000}), 4, 2000, {4, 18}},
        {"every other week, refused before", plainNote(10, {3, 7, 2000}), 2, 2000, {}},
    };
    for (const MonthCase& c : cases) {
        EXPECT_EQ(daysOf(c.note, c.month, c.year), c.days) << c.rule;
    }
}

TEST_F(NoteCalendarTest, PersonDatesFollowThePerson)
{
    // Person dates move to 28 February in years without a 29th, and never fall before the person's
    // birth or wedding, whatever the note's own start. A missing person leaves the note on its
    // stored date. A plain note on 29 February gets no such move.
    const MonthCase cases[] = {
        {"leap-day birthday, common year", personNote(1, kLeapDay1996, {2, 29, 1996}), 2, 1999, {28}},
        {"leap-day birthday, leap year", personNote(1, kLeapDay1996, {2, 29, 1996}), 2, 2000, {29}},
        {"leap-day birthday, 2100 has no 29 February", personNote(1, kLeapDay1996, {2, 29, 1996}), 2, 2100, {28}},
        {"leap-day birthday, not in March", personNote(1, kLeapDay1996, {2, 29, 1996}), 3, 1999, {}},
        {"birthday before birth", personNote(1, kBornIn1960, {6, 15, 1960}), 6, 1955, {}},
        {"birthday", personNote(1, kBornIn1960, {6, 15, 1960}), 6, 1961, {15}},
        {"note older than the person", personNote(1, kBornIn1960, {6, 15, 1900}), 6, 1955, {}},
        {"anniversary before the wedding", personNote(2, kBornIn1960, {5, 20, 1900}), 5, 1980, {}},
        {"anniversary", personNote(2, kBornIn1960, {5, 20, 1985}), 5, 1995, {20}},
        {"birth year unknown", personNote(1, kYearUnknown, {6, 15, 1800}), 6, 1955, {15}},
        {"person missing", personNote(1, 77, {6, 15, 1960}), 6, 1970, {15}},
        {"plain note on 29 February", plainNote(1, {2, 29, 1996}), 2, 1999, {}},
    };
    for (const MonthCase& c : cases) {
        EXPECT_EQ(daysOf(c.note, c.month, c.year), c.days) << c.rule;
    }
}

TEST_F(NoteCalendarTest, HolidayNotesTakeTheirDefinitionsDates)
{
    CReminder ignoresRepeat = holidayNote(kJulyFourth, CEvent::kHoliday | CEvent::kNthWeekday);
    ignoresRepeat.repeat = 9;
    // A holiday note takes its month and day from its definition, not from repeat or its kind
    // bits. The kNthWeekday bit on the fixed July holiday still gives 4 July, and the table
    // holiday in 2003 gives 13 April.
    const MonthCase cases[] = {
        {"fixed holiday", holidayNote(kJulyFourth, CEvent::kHoliday | CEvent::kNthWeekday), 7, 2000, {4}},
        {"repeat not consulted", ignoresRepeat, 7, 2003, {4}},
        {"table holiday in range", holidayNote(kTableHoliday, 0x0014), 4, 2003, {13}},
        {"table holiday without a date", holidayNote(kTableHoliday, 0x0014), 4, 2011, {}},
        {"definition missing", holidayNote(kUnlisted, 0x0014), 4, 2003, {}},
    };
    for (const MonthCase& c : cases) {
        EXPECT_EQ(daysOf(c.note, c.month, c.year), c.days) << c.rule;
    }
    const CReminder noDate = holidayNote(kTableHoliday, 0x0014);
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(daysOf(noDate, month, 2011), std::vector<int>{}) << month;
    }
    // With no date in 2011 both searches give -1, while the same note still yields 13 April in
    // 2003, so a year without a date does not affect other years.
    EXPECT_EQ(calendar.monthOf(noDate, 4, 2011, false), -1);
    EXPECT_EQ(calendar.dayInMonth(noDate, 4, 1, 2011, false), -1);
    EXPECT_EQ(calendar.monthInYear(noDate, 2003), 4);
    EXPECT_EQ(calendar.dayInYear(noDate, 2003), 13);
}

// Damaged records fall nowhere and never stop a query.
TEST_F(NoteCalendarTest, OddNotesFallNowhere)
{
    CReminder noStart = plainNote(8, {1, 31, 2000});
    noStart.startDate = 0;
    CReminder repeat11 = plainNote(9, {3, 7, 2000});
    repeat11.repeat = 11;
    CReminder negative = plainNote(9, {3, 7, 2000});
    negative.repeat = -1;
    CReminder farFuture = plainNote(9, {3, 7, 2000});
    // A start near the top of the uint32_t range puts every asked day before the start; March 2000
    // must come out empty, with no wrap in the day arithmetic.
    farFuture.startDate = 0xFFFFFFF0;
    for (const CReminder* note : {&noStart, &repeat11, &negative}) {
        for (int month = 1; month <= 12; ++month) {
            EXPECT_EQ(daysOf(*note, month, 2000), std::vector<int>{}) << note->repeat << " " << month;
            EXPECT_EQ(calendar.monthOf(*note, month, 2000, true), -1);
            EXPECT_EQ(calendar.dayInMonth(*note, month, 1, 2000, true), -1);
        }
        EXPECT_EQ(calendar.dayInYear(*note, 2000), -1);
        // Each odd note is excluded even on its nominal start day, 7 March 2000.
        EXPECT_TRUE(calendar.excludedOn(*note, toJulian(3, 7, 2000)));
    }
    EXPECT_EQ(daysOf(farFuture, 3, 2000), std::vector<int>{});
    const CReminder weekly = plainNote(9, {3, 7, 2000});
    // An out-of-range month, day or year is refused rather than rolled into another date.
    EXPECT_FALSE(calendar.occursOn(weekly, 13, 7, 2000));
    EXPECT_FALSE(calendar.occursOn(weekly, 3, 35, 2000));
    EXPECT_FALSE(calendar.occursOn(weekly, 3, 14, -1));
    EXPECT_EQ(calendar.dayInMonth(weekly, 0, 1, 2000, false), -1);
    EXPECT_EQ(calendar.dayInMonth(weekly, -1, 1, 2000, false), -1);
}

// Over four whole years, weekly notes fall exactly on the days a whole number of weeks (of
// fortnights) from their start, monthly ones on their day where the month has it.
TEST_F(NoteCalendarTest, PeriodicNotesMatchTheirPeriodEveryDay)
{
    const uint32_t start = jdn(3, 7, 2000);
    const CReminder weekly = plainNote(9, {3, 7, 2000});
    const CReminder fortnightly = plainNote(10, {3, 7, 2000});
    const CReminder monthly = plainNote(5, {1, 30, 2000});
    const CReminder lastDay = plainNote(8, {1, 31, 2000});
    for (auto day = static_cast<int32_t>(jdn(1, 1, 2000)); day <= toJulian(12, 31, 2003); ++day) {
        const Date d = fromJulian(day);
        // day is signed and start unsigned. Widening to int64_t before subtracting keeps days
        // before the start negative; int32_t minus uint32_t would wrap instead and make since >= 0
        // always true.
        const int64_t since = int64_t{day} - start;
        const std::string when = std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
        EXPECT_EQ(calendar.occursOn(weekly, d.month, d.day, d.year), since >= 0 && since % 7 == 0) << when;
        EXPECT_EQ(calendar.occursOn(fortnightly, d.month, d.day, d.year), since >= 0 && since % 14 == 0) << when;
        // The monthly note starts on 30 January 2000, so every 30th from then on is expected, and
        // February, which has no 30th, gets no day.
        EXPECT_EQ(calendar.occursOn(monthly, d.month, d.day, d.year), d.day == 30) << when;
        EXPECT_EQ(calendar.occursOn(lastDay, d.month, d.day, d.year), d.day == daysInMonth(d.month, d.year)) << when;
    }
}

TEST_F(NoteCalendarTest, AllowBeforeAnswersForEarlierYears)
{
    const CReminder monthly = plainNote(5, {3, 2, 2000});
    EXPECT_EQ(calendar.monthOf(monthly, 1, 1999, false), -1);
    // Without allowBefore a year before the start gives -1. With it, the monthly note on the 2nd
    // is carried back into January 1999.
    EXPECT_EQ(calendar.monthOf(monthly, 1, 1999, true), 1);
    EXPECT_EQ(calendar.dayInMonth(monthly, 1, 1, 1999, false), -1);
    EXPECT_EQ(calendar.dayInMonth(monthly, 1, 1, 1999, true), 2);
    // The start month still bounds the start year.
    EXPECT_EQ(calendar.monthOf(monthly, 2, 2000, true), -1);

    const CReminder yearly = plainNote(3, {11, 23, 2000});
    // Asked from June 1999, the yearly 4th Thursday note answers November. Its day there is 25,
    // the 4th Thursday of November 1999, since 1 November 1999 was a Monday.
    EXPECT_EQ(calendar.monthOf(yearly, 6, 1999, true), 11);
    EXPECT_EQ(calendar.dayInMonth(yearly, 11, 1, 1999, true), 25);

    const CReminder weekly = plainNote(9, {3, 7, 2000});
    EXPECT_EQ(calendar.dayInMonth(weekly, 3, 1, 2000, true), 7);
    EXPECT_EQ(calendar.dayInMonth(weekly, 3, 6, 2000, true), 7);
    // Carried back to March 1999, the weekly note keeps its weekday: 7 March 2000 is a Tuesday, so
    // the answer is Tuesday 2 March 1999.
    EXPECT_EQ(calendar.dayInMonth(weekly, 3, 1, 1999, true), 2);
}

// The weekly search answers the next day on or after the day asked, or the month's last one.
TEST_F(NoteCalendarTest, WeeklySearchFindsTheNextDay)
{
    const CReminder weekly = plainNote(9, {3, 7, 2000});
    const CReminder fortnightly = plainNote(10, {3, 7, 2000});
    const struct {
        int fromDay;
        int weekly;
        int fortnightly;
    } cases[] = {{8, 14, 21}, {14, 14, 21}, {22, 28, 21}, {29, 28, 21}, {31, 28, 21}};
    for (const auto& c : cases) {
        EXPECT_EQ(calendar.dayInMonth(weekly, 3, c.fromDay, 2000, false), c.weekly) << c.fromDay;
        EXPECT_EQ(calendar.dayInMonth(fortnightly, 3, c.fromDay, 2000, false), c.fortnightly) << c.fromDay;
    }
    // August 2000: the note falls on the 8th and 22nd; the odd week's step from the 29th would
    // pass the month's end and goes back instead.
    EXPECT_EQ(calendar.dayInMonth(fortnightly, 8, 1, 2000, false), 8);
    EXPECT_EQ(calendar.dayInMonth(fortnightly, 8, 23, 2000, false), 22);
    EXPECT_EQ(calendar.dayInMonth(fortnightly, 8, 31, 2000, false), 22);
}

TEST_F(NoteCalendarTest, ExcludedOnBoundsTheNote)
{
    const CReminder once = plainNote(0, {7, 4, 1999});
    // The once note is not excluded on a day before its date, while the weekly note below is. Day
    // 0 is excluded for both.
    EXPECT_FALSE(calendar.excludedOn(once, toJulian(1, 1, 1999)));
    EXPECT_TRUE(calendar.excludedOn(once, toJulian(7, 4, 2000)));
    EXPECT_TRUE(calendar.excludedOn(once, 0));

    const CReminder weekly = plainNote(9, {5, 2, 2000}, jdn(5, 10, 2000));
    EXPECT_TRUE(calendar.excludedOn(weekly, toJulian(5, 1, 2000)));
    EXPECT_FALSE(calendar.excludedOn(weekly, toJulian(5, 2, 2000)));
    // The end date is inclusive: 10 May still counts, and 11 May is the first excluded day.
    EXPECT_FALSE(calendar.excludedOn(weekly, toJulian(5, 10, 2000)));
    EXPECT_TRUE(calendar.excludedOn(weekly, toJulian(5, 11, 2000)));
    EXPECT_TRUE(calendar.excludedOn(weekly, 0));
}

TEST_F(NoteCalendarTest, YearsSinceKnowsWhenTheYearIsUnknown)
{
    const CPerson& born1960 = *people.lookup(kBornIn1960);
    const CPerson& unknown = *people.lookup(kYearUnknown);
    using PD = CNoteCalendar::PersonDate;
    auto years = CNoteCalendar::yearsSince(born1960, PD::Birthday, 2000);
    EXPECT_TRUE(years.known);
    EXPECT_EQ(years.years, 40);
    years = CNoteCalendar::yearsSince(born1960, PD::Anniversary, 1980);
    EXPECT_TRUE(years.known);
    // A year before the wedding gives a negative count, here 1980 - 1985 = -5, rather than an
    // error.
    EXPECT_EQ(years.years, -5);
    years = CNoteCalendar::yearsSince(unknown, PD::Birthday, 2000);
    EXPECT_FALSE(years.known);
    // When the year is not known the count is 0, and only known tells it apart from a real zero.
    EXPECT_EQ(years.years, 0);
    years = CNoteCalendar::yearsSince(unknown, PD::Anniversary, 2000);
    EXPECT_FALSE(years.known);

    {
        const FixedToday inAugust2010(toJulian(8, 1, 2010));
        // A year of 0 makes yearsSince count up to today. FixedToday pins today to 1 August 2010
        // for this block only, so a June 1960 birth gives 50.
        years = CNoteCalendar::yearsSince(born1960, PD::Birthday, 0);
    }
    EXPECT_EQ(years.years, 50);
}

TEST_F(NoteCalendarTest, YearlyDayFollowsTheLeapRule)
{
    const CReminder birthday = personNote(1, kLeapDay1996, {2, 29, 1996});
    EXPECT_EQ(calendar.monthInYear(birthday, 2001), 2);
    EXPECT_EQ(calendar.dayInYear(birthday, 2001), 28);
    EXPECT_EQ(calendar.dayInYear(birthday, 2004), 29);
    const CReminder anniversary = personNote(2, kLeapDay1996, {2, 29, 1996});
    EXPECT_EQ(calendar.dayInYear(anniversary, 2001), 28);
    // The anniversary moves to the 28th like the birthday does, both in dayInYear and in the month
    // search.
    EXPECT_EQ(calendar.dayInMonth(anniversary, 2, 1, 2001, false), 28);
    const CReminder plain = plainNote(2, {2, 29, 1996});
    // A plain yearly note keeps 29 as its day in a common year, although occursOn never places it
    // there (see "yearly on 29 February, other years"). Only person dates move to the 28th.
    EXPECT_EQ(calendar.dayInYear(plain, 2001), 29);
}
