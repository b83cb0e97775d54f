/*
 * Tests CReminderSchedule over a fresh ReminderModel per test, with FixedToday setting the date
 * that DueToday and AnyDueToday treat as today. Most checks are tables of notes, date ranges and
 * expected due days, compared through ReminderModel::dueDays. The rest check the order of today's
 * list, which notes a day's lists hold, switching a linked series on and off, and a random run of
 * damaged notes. Notes must be added in the order written, since IDs follow that order and equal
 * event dates keep list order.
 */
#include "CEvent.h"
#include "Clock.h"
#include "ReminderModel.h"
#include "tests/support/FixedToday.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using Deferred = CReminderSchedule::Deferred;
using EventDay = CReminderSchedule::EventDay;

namespace {

class ReminderScheduleTest : public ::testing::Test {
protected:
    // RemindersOnDate and HolidayRemindersOnDate return pointers. This turns them into IDs so they
    // compare against the IDs the tests keep.
    std::vector<uint16_t> idsOf(const std::vector<CReminder*>& list) const
    {
        std::vector<uint16_t> ids;
        for (const CReminder* note : list) {
            ids.push_back(note->id);
        }
        return ids;
    }

    // gtest builds a new fixture for each test, so every test starts with an empty notes list and
    // the catalogue only.
    ReminderModel model;
    // moveTo takes a Julian day number, so tests pass toJulian of the date they want as today.
    FixedToday fixedDay;
};

// rule is streamed with a failure to name the case. due is in ascending order because dueDays
// walks forward one day at a time.
struct DueCase {
    const char* rule;
    const CReminder* note;
    Date from;
    Date to;
    bool countTheDay;
    std::vector<Date> due;
};

} // namespace

// A reminder is due on each of its notice days before the event, across month and year ends,
// and on the event's own day only when that day counts.
TEST_F(ReminderScheduleTest, DueOnTheNoticeDaysBeforeTheEvent)
{
    // Three days' notice of a 29 February birthday. In 2001 the event falls on 28 February, so it
    // is due 25 to 27 February, plus 28 February when the day counts. In 2004 it is due 26 to 28
    // February.
    const CReminder& leapDay =
        model.personDateNote(CEvent::kBirthdayId, {model.addPerson("Lena", "Berg", {2, 29, 1960})}, 3);
    // Five days before 3 January reaches back to 29 December, so the due days cross the year end.
    const CReminder& january =
        model.personDateNote(CEvent::kBirthdayId, {model.addPerson("Jan", "Ode", {1, 3, 1970})}, 5);
    // Monthly on the 2nd with 5 days' notice: 2 February 2001 minus 5 days is 28 January, so it is
    // due 28 January to 1 February.
    const CReminder& monthly = model.plainNote(5, {11, 2, 2000}, 5);
    // Starting Tuesday 7 March gives events on 28 March and 4 April. Two days' notice makes 26, 27
    // March and 2, 3 April due, and the range starting 27 March drops the 26th.
    const CReminder& weekly = model.plainNote(9, {3, 7, 2000}, 2);
    // Zero notice and a wrapped -1 notice give no notice days. Only the event's own day, 10 May,
    // shows, and only when the day counts.
    const CReminder& noNotice = model.plainNote(2, {5, 10, 2000}, 0);
    const CReminder& negativeNotice = model.plainNote(2, {5, 10, 2000}, -1);
    const CReminder& ended = model.plainNote(9, {5, 2, 2000}, 3);
    // The end date is set through the list because ended is a const reference. With events on 2, 9
    // and 16 May, the notice days 13 to 15 May fall after the 10 May end and are left out.
    model.notes.lookup(ended.id)->endDate = static_cast<uint32_t>(toJulian(5, 10, 2000));

    const DueCase cases[] = {
        {"leap-day birthday, common year",
         &leapDay,
         {2, 20, 2001},
         {3, 5, 2001},
         false,
         {{2, 25, 2001}, {2, 26, 2001}, {2, 27, 2001}}},
        {"leap-day birthday, common year, the day counts",
         &leapDay,
         {2, 20, 2001},
         {3, 5, 2001},
         true,
         {{2, 25, 2001}, {2, 26, 2001}, {2, 27, 2001}, {2, 28, 2001}}},
        {"leap-day birthday, leap year",
         &leapDay,
         {2, 20, 2004},
         {3, 5, 2004},
         false,
         {{2, 26, 2004}, {2, 27, 2004}, {2, 28, 2004}}},
        {"leap-day birthday, leap year, the day counts",
         &leapDay,
         {2, 20, 2004},
         {3, 5, 2004},
         true,
         {{2, 26, 2004}, {2, 27, 2004}, {2, 28, 2004}, {2, 29, 2004}}},
        {"3 January, seen from December",
         &january,
         {12, 20, 2000},
         {1, 5, 2001},
         false,
         {{12, 29, 2000}, {12, 30, 2000}, {12, 31, 2000}, {1, 1, 2001}, {1, 2, 2001}}},
        {"monthly on the 2nd",
         &monthly,
         {1, 20, 2001},
         {2, 3, 2001},
         false,
         {{1, 28, 2001}, {1, 29, 2001}, {1, 30, 2001}, {1, 31, 2001}, {2, 1, 2001}}},
        {"weekly, across a month end",
         &weekly,
         {3, 27, 2000},
         {4, 5, 2000},
         false,
         {{3, 27, 2000}, {4, 2, 2000}, {4, 3, 2000}}},
        {"no notice", &noNotice, {5, 1, 2001}, {5, 15, 2001}, false, {}},
        {"no notice, the day counts", &noNotice, {5, 1, 2001}, {5, 15, 2001}, true, {{5, 10, 2001}}},
        {"negative notice", &negativeNotice, {5, 1, 2001}, {5, 15, 2001}, false, {}},
        {"negative notice, the day counts", &negativeNotice, {5, 1, 2001}, {5, 15, 2001}, true, {{5, 10, 2001}}},
        {"weekly until 10 May",
         &ended,
         {5, 1, 2000},
         {5, 20, 2000},
         false,
         {{5, 1, 2000}, {5, 6, 2000}, {5, 7, 2000}, {5, 8, 2000}}},
    };
    for (const DueCase& c : cases) {
        EXPECT_EQ(model.dueDays(*c.note, c.from, c.to, c.countTheDay), c.due) << c.rule;
    }
}

// The person's year decides when a birthday starts to be due. Paul, born 1960, has nothing in 1955
// even with the day counted, and a note started in 1900 does not change that. Kim's year of 1800
// counts as unknown, so her birthday is due in 1955.
TEST_F(ReminderScheduleTest, PersonDatesAreDueFromTheirYear)
{
    const uint16_t paul = model.addPerson("Paul", "Ray", {6, 15, 1960});
    const CReminder& birthday = model.personDateNote(CEvent::kBirthdayId, {paul}, 3);
    CReminder& olderNote = model.personDateNote(CEvent::kBirthdayId, {paul}, 3);
    olderNote.startDate = static_cast<uint32_t>(toJulian(6, 15, 1900));
    const CReminder& yearUnknown =
        model.personDateNote(CEvent::kBirthdayId, {model.addPerson("Kim", "Oh", {6, 15, 1800})}, 3);
    const std::vector<Date> due1955{{6, 12, 1955}, {6, 13, 1955}, {6, 14, 1955}};
    const std::vector<Date> due1961{{6, 12, 1961}, {6, 13, 1961}, {6, 14, 1961}};

    const DueCase cases[] = {
        {"before the birth year", &birthday, {6, 1, 1955}, {6, 30, 1955}, true, {}},
        {"after the birth year", &birthday, {6, 1, 1961}, {6, 30, 1961}, false, due1961},
        {"note older than the person", &olderNote, {6, 1, 1955}, {6, 30, 1955}, true, {}},
        {"birth year unknown", &yearUnknown, {6, 1, 1955}, {6, 30, 1955}, false, due1955},
    };
    for (const DueCase& c : cases) {
        EXPECT_EQ(model.dueDays(*c.note, c.from, c.to, c.countTheDay), c.due) << c.rule;
    }
}

TEST_F(ReminderScheduleTest, SuppressedNotesAreNeitherDueNorShown)
{
    // kSuppressed and kHidden are checked alike, each in a model of its own so one pass's flags
    // cannot leak into the next.
    for (const uint16_t bit : {CReminder::kSuppressed, CReminder::kHidden}) {
        ReminderModel suppressed;
        CReminder& note = suppressed.plainNote(5, {11, 2, 2000}, 5);
        // Assigning rather than or-ing leaves the plain note with the flag as its whole kind.
        note.kind = bit;
        CReminder& holiday = suppressed.holidayNote(kIndependenceDay);
        holiday.kind = static_cast<uint16_t>(holiday.kind | bit);
        // holidayNote leaves the note silent, so remind is set here. That way any silence comes
        // from the flag alone.
        holiday.remind = 1;
        EXPECT_EQ(suppressed.dueDays(note, {1, 1, 2001}, {3, 1, 2001}, true), std::vector<Date>{}) << bit;
        EXPECT_EQ(suppressed.dueDays(holiday, {6, 25, 2001}, {7, 4, 2001}, true), std::vector<Date>{}) << bit;
        EXPECT_TRUE(suppressed.schedule.RemindersOnDate(2, 2, 2001, true).empty()) << bit;
        EXPECT_TRUE(suppressed.schedule.RemindersOnDate(7, 4, 2001, true).empty()) << bit;
        // The holiday list keeps hidden holidays: the screens decide what they show.
        EXPECT_EQ(suppressed.schedule.HolidayRemindersOnDate(7, 4, 2001).size(), 1u) << bit;
        // Without the flag, the monthly note on the 2nd would be due on 30 January, since its
        // notice runs from 28 January to 1 February.
        fixedDay.moveTo(toJulian(1, 30, 2001));
        EXPECT_TRUE(suppressed.schedule.DueToday(Deferred::Included).empty()) << bit;
        EXPECT_FALSE(suppressed.schedule.AnyDueToday()) << bit;
    }
}

// An event that cannot be (no day this month) never counts as today's, however the day numbers
// compare: 37 * 65536 is a day whose distance from "no day" is a multiple of 65536.
TEST_F(ReminderScheduleTest, NoEventIsNeverOnTheDay)
{
    // Julian day 37 * 65536 turned into the calendar date that is asked about.
    const Date asked = fromJulian(37 * 65536);
    // The weekly note starts in the following month, so it has no event in the asked month.
    const Date followingMonth = nextMonth(Date{asked.month, 1, asked.year});
    const CReminder& weekly = model.plainNote(9, followingMonth, 5);
    EXPECT_FALSE(model.schedule.IsDueOn(weekly, asked.month, asked.day, asked.year, EventDay::Counted));
    // A month of 13 and 30 February are not dates, and both answer not due.
    EXPECT_FALSE(model.schedule.IsDueOn(weekly, 13, 1, 2000, EventDay::Counted));
    EXPECT_FALSE(model.schedule.IsDueOn(weekly, 2, 30, 2000, EventDay::Counted));
}

// Today's list at the year's end: events of today first, then by event date into January;
// equal dates keep the list's order. Deferred, silent and suppressed reminders stay out.
TEST_F(ReminderScheduleTest, TodaysListIsSortedAcrossTheYearEnd)
{
    // Seven days' notice of 2 January makes this birthday due from 26 December.
    const uint16_t secondOfJanuary =
        model.personDateNote(CEvent::kBirthdayId, {model.addPerson("Al", "Ng", {1, 2, 1980})}, 7).id;
    const uint16_t monthlyOnThe2nd = model.plainNote(5, {6, 2, 2000}, 5).id;
    // A one-off on today's date with no notice is listed first as today's event.
    const uint16_t today = model.plainNote(0, {12, 29, 2000}, 0).id;
    const uint16_t newYearsEve =
        model.personDateNote(CEvent::kBirthdayId, {model.addPerson("Bo", "Ek", {12, 31, 1975})}, 5).id;
    const uint16_t newYearsDay = model.plainNote(0, {1, 1, 2001}, 7).id;
    // A one-off a year too late, which no list below contains.
    model.plainNote(0, {1, 3, 2002}, 7);
    // Its event is on 30 December 2000. The mark date of 1 January 2001 defers it, so it appears
    // only when deferred reminders are included.
    const uint16_t deferred = model.plainNote(2, {12, 30, 1999}, 3).id;
    model.notes.lookup(deferred)->markDate = static_cast<uint32_t>(toJulian(1, 1, 2001));
    // Silent (remind 0) and suppressed copies stay out of every list below.
    model.plainNote(2, {12, 30, 1999}, 3).remind = 0;
    model.plainNote(0, {12, 30, 2000}, 3).kind = CReminder::kSuppressed;

    fixedDay.moveTo(toJulian(12, 29, 2000));
    // Sorted by event date: 29 Dec, 30 Dec (deferred), 31 Dec, 1 Jan, then two notes on 2 January.
    // Those two keep list order, the birthday being added before the monthly note.
    EXPECT_EQ(model.schedule.DueToday(Deferred::LeftOut),
              (std::vector<uint16_t>{today, newYearsEve, newYearsDay, secondOfJanuary, monthlyOnThe2nd}));
    EXPECT_EQ(model.schedule.DueToday(Deferred::Included),
              (std::vector<uint16_t>{today, deferred, newYearsEve, newYearsDay, secondOfJanuary, monthlyOnThe2nd}));
    EXPECT_TRUE(model.schedule.AnyDueToday());
    // A date's list leaves out the events of the day itself and keeps deferred reminders.
    EXPECT_EQ(model.schedule.DueOnDate(12, 29, 2000),
              (std::vector<uint16_t>{deferred, newYearsEve, newYearsDay, secondOfJanuary, monthlyOnThe2nd}));
    // dueEventOn gives the event's Julian day. For the monthly note seen on 29 December that is 2
    // January 2001.
    EXPECT_EQ(model.schedule.dueEventOn(*model.notes.lookup(monthlyOnThe2nd), 12, 29, 2000, EventDay::NotCounted),
              toJulian(1, 2, 2001));
}

// A one-off note counts in its own year, and in December for January of the next year.
TEST_F(ReminderScheduleTest, OneOffNotesCountNearTheirYear)
{
    // Five days' notice of 3 January 2001 makes it due from 29 December 2000. So it is due on 30
    // December, not yet on 27 December, and not on 30 December 2001.
    const uint16_t nextJanuary = model.plainNote(0, {1, 3, 2001}, 5).id;
    fixedDay.moveTo(toJulian(12, 30, 2000));
    EXPECT_EQ(model.schedule.DueToday(Deferred::LeftOut), std::vector<uint16_t>{nextJanuary});
    fixedDay.moveTo(toJulian(12, 27, 2000));
    EXPECT_TRUE(model.schedule.DueToday(Deferred::LeftOut).empty());
    fixedDay.moveTo(toJulian(12, 30, 2001));
    EXPECT_TRUE(model.schedule.DueToday(Deferred::LeftOut).empty());
    EXPECT_FALSE(model.schedule.AnyDueToday());
}

TEST_F(ReminderScheduleTest, NothingIsDueInAnEmptyOrQuietList)
{
    fixedDay.moveTo(toJulian(5, 10, 2001));
    EXPECT_FALSE(model.schedule.AnyDueToday());
    EXPECT_TRUE(model.schedule.DueToday(Deferred::Included).empty());
    EXPECT_TRUE(model.schedule.DueOnDate(5, 10, 2001).empty());
    EXPECT_TRUE(model.schedule.RemindersOnDate(5, 10, 2001, true).empty());
    EXPECT_TRUE(model.schedule.HolidayRemindersOnDate(7, 4, 2001).empty());

    // A mark date one day after today lists the note when deferred notes are included, yet
    // AnyDueToday stays false. Once the mark date equals today, AnyDueToday turns true.
    CReminder& deferred = model.plainNote(2, {5, 10, 2000}, 0);
    deferred.markDate = static_cast<uint32_t>(toJulian(5, 11, 2001));
    EXPECT_FALSE(model.schedule.AnyDueToday());
    EXPECT_EQ(model.schedule.DueToday(Deferred::Included), std::vector<uint16_t>{deferred.id});
    deferred.markDate = static_cast<uint32_t>(toJulian(5, 10, 2001));
    EXPECT_TRUE(model.schedule.AnyDueToday());
}

TEST_F(ReminderScheduleTest, DayListsHoldTheNotesOfTheDayInListOrder)
{
    const uint16_t john = model.addPerson("John", "Smith", {7, 4, 1970});
    const uint16_t ownNote = model.holidayNote(kIndependenceDay).id;
    // The person-holiday note is built with its own constructor. addNote replaces whatever ID sits
    // in its first argument.
    CReminder personHoliday(john, kIndependenceDay, 7, 4, 1990, CReminder::kPersonHoliday, 3, 0);
    const uint16_t tiedToJohn = model.addNote(personHoliday).id;
    CReminder& plain = model.plainNote(0, {7, 4, 2000}, 0);
    // A silent one-off is still in the day's lists.
    plain.remind = 0;
    const uint16_t birthday = model.personDateNote(CEvent::kBirthdayId, {john}, 3).id;
    model.plainNote(0, {7, 4, 2000}, 0).kind = CReminder::kSuppressed;
    const uint16_t thanksgiving = model.holidayNote(kThanksgiving).id;
    const uint16_t hidden = model.holidayNote(kIndependenceDay).id;
    // The hidden holiday drops out of RemindersOnDate but stays in HolidayRemindersOnDate. The
    // last argument of RemindersOnDate decides whether a holiday's own note is included.
    model.notes.lookup(hidden)->kind |= CReminder::kHidden;

    EXPECT_EQ(idsOf(model.schedule.RemindersOnDate(7, 4, 2000, false)),
              (std::vector<uint16_t>{tiedToJohn, plain.id, birthday}));
    EXPECT_EQ(idsOf(model.schedule.RemindersOnDate(7, 4, 2000, true)),
              (std::vector<uint16_t>{ownNote, tiedToJohn, plain.id, birthday}));
    // In 2001 the 2000 one-off is gone, while the yearly birthday and the person's holiday remain.
    EXPECT_EQ(idsOf(model.schedule.RemindersOnDate(7, 4, 2001, false)), (std::vector<uint16_t>{tiedToJohn, birthday}));
    EXPECT_EQ(idsOf(model.schedule.HolidayRemindersOnDate(7, 4, 2000)), (std::vector<uint16_t>{ownNote, hidden}));
    // Thanksgiving's own note follows dateIn to 23 November 2000 and 22 November 2001.
    EXPECT_EQ(idsOf(model.schedule.HolidayRemindersOnDate(11, 23, 2000)), std::vector<uint16_t>{thanksgiving});
    EXPECT_EQ(idsOf(model.schedule.RemindersOnDate(11, 23, 2000, true)), std::vector<uint16_t>{thanksgiving});
    EXPECT_EQ(idsOf(model.schedule.HolidayRemindersOnDate(11, 22, 2001)), std::vector<uint16_t>{thanksgiving});
}

TEST_F(ReminderScheduleTest, SwitchingAReminderSwitchesItsSeries)
{
    CReminder& first = model.plainNote(9, {3, 7, 2000}, 3);
    CReminder& second = model.plainNote(9, {4, 4, 2000}, 3);
    CReminder& third = model.plainNote(9, {5, 2, 2000}, 3);
    // The series is linked both ways, so switching the middle note must reach each end.
    first.seriesNextId = second.id;
    second.seriesPrevId = first.id;
    second.seriesNextId = third.id;
    third.seriesPrevId = second.id;
    for (CReminder* note : {&first, &second, &third}) {
        note->markDate = static_cast<uint32_t>(toJulian(6, 1, 2000));
    }
    // Disabling clears remind and the mark date on every note of the series.
    model.schedule.SetReminderEnabled(second, false);
    for (const CReminder* note : {&first, &second, &third}) {
        EXPECT_EQ(note->remind, 0);
        EXPECT_EQ(note->markDate, 0u);
    }
    third.markDate = static_cast<uint32_t>(toJulian(6, 1, 2000));
    // Enabling sets remind on all three but leaves mark dates alone, so third keeps the one set
    // just before.
    model.schedule.SetReminderEnabled(first, true);
    for (const CReminder* note : {&first, &second, &third}) {
        EXPECT_EQ(note->remind, 1);
    }
    EXPECT_EQ(third.markDate, static_cast<uint32_t>(toJulian(6, 1, 2000)));
}

// Damaged notes (any value in any field) and dates at the ends of the 16-bit year range give
// answers, never a crash or an endless search.
TEST_F(ReminderScheduleTest, ArbitraryNotesNeverFail)
{
    // Notes below name people by random IDs 0 to 2, which may or may not include Ann, so missing
    // people are exercised too.
    model.addPerson("Ann", "Lee", {2, 29, 1996}, {6, 15, 1800});
    // A fixed seed makes every run build the same notes.
    std::mt19937 engine(20240229);
    const auto random = [&engine] { return static_cast<uint32_t>(engine()); };
    const auto any16 = [&random] { return static_cast<uint16_t>(random()); };
    for (int i = 0; i < 2000; ++i) {
        CReminder note;
        // One start date in three is any 32-bit value. The others lie within 200000 days above
        // 2400000.
        note.startDate = i % 3 == 0 ? random() : 2400000 + random() % 200000;
        note.endDate = i % 4 == 0 ? random() : 0;
        note.markDate = random();
        // One repeat value in five is any 16-bit value, and the rest are 0 to 10.
        note.repeat = static_cast<int16_t>(i % 5 == 0 ? any16() : random() % 11);
        note.kind = static_cast<uint16_t>(any16() & 0x3FFF);
        // Even rounds use small event IDs near the catalogue's, odd rounds any 16-bit value.
        note.eventId = static_cast<uint16_t>(i % 2 == 0 ? random() % 6 : any16());
        note.noticeDays = any16();
        note.remind = 1;
        note.openedAs = static_cast<uint16_t>(random() % 3);
        for (uint32_t p = random() % 4; p > 0; --p) {
            note.people.add(static_cast<uint16_t>(random() % 3));
        }
        model.addNote(note);
    }
    // The dates include a leap day, a year end, year 1 and both ends of the 16-bit year range.
    const Date dates[] = {{2, 29, 2000}, {12, 31, 1999}, {1, 1, 1}, {12, 31, 32767}, {1, 1, -32768}, {6, 15, 2004}};
    size_t answers = 0;
    for (const Date& date : dates) {
        fixedDay.moveTo(toJulian(date));
        answers += model.schedule.DueToday(Deferred::Included).size() +
                   model.schedule.DueOnDate(date.month, date.day, date.year).size() +
                   model.schedule.RemindersOnDate(date.month, date.day, date.year, true).size() +
                   model.schedule.HolidayRemindersOnDate(date.month, date.day, date.year).size();
        for (const auto& entry : model.notes.entries()) {
            answers += model.text.DescribeReminder(*entry.second, date.month, date.day, date.year, true, 2).size();
            answers += model.text.NoticeLine(*entry.second).text().size();
        }
    }
    // The sum only has to be non-zero. Reaching it shows every call returned for every note and
    // date.
    EXPECT_GT(answers, 0u);
}
