#include "CNoteCalendar.h"

#include "CEvent.h"
#include "CEventList.h"
#include "CPerson.h"
#include "CPersonList.h"
#include "CReminder.h"
#include "Clock.h"

#include <cstdint>

namespace {

constexpr int kLastOfMonth = 5; // nthWeekday's "last"

bool isMonth(int month)
{
    return month >= 1 && month <= 12;
}

// The monthly and weekly types answer for the month asked; the yearly and one-off types for
// their own month.
bool answersForAnyMonth(RepeatType repeat)
{
    return isMonthlyType(repeat) || isWeeklyType(repeat);
}

// month 1-12, fromDay, year, weekday 0-6 -> the first day of the month with that weekday on or
// after fromDay, or the month's last one when none is that late. At most five steps.
int weeklyDay(int month, int fromDay, int year, int weekday)
{
    const int length = daysInMonth(month, year);
    int day = nthWeekday(month, year, weekday, 1);
    while (day < fromDay && day + 7 <= length) {
        day += 7;
    }
    return day;
}

// weekly day of a month, the start JDN -> the day moved to the weeks an even number of weeks
// away from the start, staying inside the month. Both days share a weekday, so the difference
// divides by 7; the quotient is truncated toward zero.
int everyOtherWeekDay(int month, int day, int year, int32_t startJdn)
{
    if (day < 1) {
        return day;
    }
    const int64_t weeks = (int64_t{startJdn} - toJulian(month, day, year)) / 7;
    if (weeks % 2 == 0) {
        return day;
    }
    const int later = day + 7;
    return later > daysInMonth(month, year) ? later - 14 : later;
}

// Birthdays and anniversaries of 29 February fall on the 28th in years without that day.
int leapDay(const CReminder& note, const Date& start, int month, int year, int day)
{
    if (note.isBirthdayOrAnniversary() && start.month == 2 && start.day == 29 && month == 2 && day == 29 &&
        daysInMonth(2, year) == 28) {
        return 28;
    }
    return day;
}

} // namespace

CNoteCalendar::CNoteCalendar(const CEventList& definitions, const CPersonList& people, const DefinitionDates& dates)
    : definitions_(definitions), people_(people), dates_(dates)
{
}

CNoteCalendar::Start CNoteCalendar::startOf(const CReminder& note)
{
    const auto jdn = static_cast<int32_t>(note.startDate);
    return Start{jdn, fromJulian(jdn), weekdayOf(jdn)};
}

bool CNoteCalendar::usable(const CReminder& note)
{
    if (note.startDate > uint32_t{INT32_MAX}) {
        return false;
    }
    // A holiday note is dated by its definition: the note-for-a-definition constructor leaves
    // startDate 0 where the definition has no date in its start year, and such a note still falls
    // on every day excludedOn lets through.
    if (note.isHolidayNote()) {
        return true;
    }
    return note.startDate != 0 && note.hasRepeatType();
}

bool CNoteCalendar::excludedOn(const CReminder& note, int32_t jdn) const
{
    return excludedOn(note, startOf(note), jdn, note.repeatType() == RepeatType::Once ? fromJulian(jdn).year : 0);
}

bool CNoteCalendar::excludedOn(const CReminder& note, const Start& start, int32_t jdn, int yearOfDay) const
{
    if (!usable(note)) {
        return true;
    }
    if (note.repeatType() == RepeatType::Once) {
        return jdn == 0 || yearOfDay != start.date.year;
    }
    if (jdn == 0 || (note.endDate != 0 && int64_t{jdn} > int64_t{note.endDate})) {
        return true;
    }
    return jdn < start.jdn && !startsWithTheTables(note, start);
}

bool CNoteCalendar::startsWithTheTables(const CReminder& note, const Start& start) const
{
    if ((note.kind & CEvent::kTableDate) == 0 || start.date.year != CEvent::kFirstTableYear) {
        return false;
    }
    return holidayDate(note, start.date.year) == MonthDay{start.date.month, start.date.day};
}

int CNoteCalendar::monthOf(const CReminder& note, int month, int year, bool allowBefore) const
{
    return monthOf(note, startOf(note), month, year, allowBefore);
}

int CNoteCalendar::monthOf(const CReminder& note, const Start& start, int month, int year, bool allowBefore) const
{
    if (!usable(note)) {
        return -1;
    }
    if (note.isHolidayNote()) {
        return holidayDate(note, year).month;
    }
    const bool beforeStart = year < start.date.year && !allowBefore;
    switch (note.repeatType()) {
    case RepeatType::Once:
    case RepeatType::YearlyByDefinition:
        return start.date.month;
    case RepeatType::YearlyOnDate:
    case RepeatType::YearlyNthWeekday:
    case RepeatType::YearlyLastWeekday:
        return beforeStart ? -1 : start.date.month;
    default:
        if (!isMonth(month) || beforeStart || (year == start.date.year && month < start.date.month)) {
            return -1;
        }
        return month;
    }
}

int CNoteCalendar::dayInMonth(const CReminder& note, int month, int fromDay, int year, bool allowBefore) const
{
    return dayInMonth(note, startOf(note), month, fromDay, year, allowBefore);
}

int CNoteCalendar::dayInMonth(const CReminder& note, const Start& start, int month, int fromDay, int year,
                              bool allowBefore) const
{
    if (!usable(note)) {
        return -1;
    }
    if (note.isHolidayNote()) {
        return holidayDate(note, year).day;
    }
    const RepeatType repeat = note.repeatType();
    const Date& s = start.date;
    if (repeat >= RepeatType::YearlyOnDate && year < s.year && !allowBefore) {
        return -1;
    }
    if (answersForAnyMonth(repeat) && !isMonth(month)) {
        return -1;
    }
    int day = s.day;
    switch (repeat) {
    case RepeatType::YearlyNthWeekday:
        day = nthWeekday(s.month, year, start.weekday, weekOfMonth(s.day));
        break;
    case RepeatType::YearlyLastWeekday:
        day = nthWeekday(s.month, year, start.weekday, kLastOfMonth);
        break;
    case RepeatType::MonthlyNthWeekday:
        day = nthWeekday(month, year, start.weekday, weekOfMonth(s.day));
        break;
    case RepeatType::MonthlyLastWeekday:
        day = nthWeekday(month, year, start.weekday, kLastOfMonth);
        break;
    case RepeatType::MonthlyLastDay:
        day = daysInMonth(month, year);
        break;
    case RepeatType::Weekly:
        day = weeklyDay(month, fromDay, year, start.weekday);
        break;
    case RepeatType::EveryOtherWeek:
        day = everyOtherWeekDay(month, weeklyDay(month, fromDay, year, start.weekday), year, start.jdn);
        break;
    default:
        break;
    }
    // Monthly and weekly notes begin with their start: nothing earlier in the start month.
    const bool beforeStartInMonth = year == s.year && (month < s.month || (month == s.month && day < s.day));
    if (repeat >= RepeatType::MonthlyNthWeekday && (day < 1 || beforeStartInMonth)) {
        return -1;
    }
    return leapDay(note, s, answersForAnyMonth(repeat) ? month : s.month, year, day);
}

int CNoteCalendar::dayInYear(const CReminder& note, int year) const
{
    if (!usable(note)) {
        return -1;
    }
    if (note.isHolidayNote()) {
        return holidayDate(note, year).day;
    }
    const Date start = fromJulian(static_cast<int32_t>(note.startDate));
    return leapDay(note, start, start.month, year, start.day);
}

int CNoteCalendar::monthInYear(const CReminder& note, int year) const
{
    if (!usable(note)) {
        return -1;
    }
    if (note.isHolidayNote()) {
        return holidayDate(note, year).month;
    }
    return fromJulian(static_cast<int32_t>(note.startDate)).month;
}

CNoteCalendar::YearsSince CNoteCalendar::yearsSince(const CPerson& person, PersonDate field, int year)
{
    const uint32_t jdn = field == PersonDate::Birthday ? person.birthday : person.anniversary;
    const int from = fromJulian(static_cast<int32_t>(jdn)).year;
    if (jdn == 0 || from < kFirstKnownYear) {
        return YearsSince{0, false};
    }
    return YearsSince{(year == 0 ? today().year : year) - from, true};
}

CNoteCalendar::YearsSince CNoteCalendar::yearsSinceOfNote(const CReminder& note, int year) const
{
    if (!note.isBirthdayOrAnniversary() || note.people.empty()) {
        return YearsSince{0, false};
    }
    const CPerson* person = people_.lookup(note.people[0]);
    if (person == nullptr) {
        return YearsSince{0, false};
    }
    const bool birthday = note.eventId == CEvent::kBirthdayId;
    return yearsSince(*person, birthday ? PersonDate::Birthday : PersonDate::Anniversary, year);
}

// Runs for every note on every day of a month grid, so the cheap tests of month and day come
// before the note's bounds; the answer is the same in any order.
bool CNoteCalendar::occursOn(const CReminder& note, int month, int day, int year) const
{
    if (!isValidDate(month, day, year) || !usable(note)) {
        return false;
    }
    if (note.isHolidayNote()) {
        const MonthDay date = holidayDate(note, year);
        if (date.month != month || date.day != day) {
            return false;
        }
    }
    const Start start = startOf(note);
    if (!note.isHolidayNote() && (monthOf(note, start, month, year, false) != month ||
                                  dayInMonth(note, start, month, day, year, false) != day)) {
        return false;
    }
    if (excludedOn(note, start, toJulian(month, day, year), year)) {
        return false;
    }
    const YearsSince years = yearsSinceOfNote(note, year);
    return !(years.known && years.years < 0);
}

MonthDay CNoteCalendar::holidayDate(const CReminder& note, int year) const
{
    const CEvent* definition = definitions_.lookup(note.eventId);
    if (definition == nullptr) {
        return kNoMonthDay;
    }
    return dates_.dateIn(*definition, year);
}
