/*
 * Builds notes and stores them. One constructor dates a note from an explicit month, day and year;
 * the other asks a DefinitionDates for the definition's date in its first year. serialize reads
 * and writes the fields in one fixed order, with the person IDs stored in place; openedAs and
 * pendingEndDate are never stored.
 */
#include "CReminder.h"

#include "Archive.h"
#include "CEvent.h"
#include "Clock.h"
#include "Dates.h"
#include "DefinitionDates.h"

const RecordClass CReminder::kClass{"CReminder", 100, false, []() -> CRecord* { return new CReminder(); }};

namespace {

// The year every holiday not taken from the movable-date tables is dated from.
constexpr int kHolidayBaseYear = 1800;

uint32_t julianOf(int month, int day, int year)
{
    return static_cast<uint32_t>(toJulian(month, day, year));
}

uint32_t definitionJulian(const CEvent& definition, int year, const DefinitionDates& dates)
{
    const MonthDay date = dates.dateIn(definition, year);
    return julianOf(date.month, date.day, year);
}

// The first date of a note that follows `definition`.
uint32_t firstDefinitionDate(const CEvent& definition, const DefinitionDates& dates)
{
    // The table-date bit is tested before the holiday bit, so a definition with both starts in the
    // first table year.
    if ((definition.kind & CEvent::kTableDate) != 0) {
        return definitionJulian(definition, CEvent::kFirstTableYear, dates);
    }
    if ((definition.kind & CEvent::kHoliday) != 0) {
        return definitionJulian(definition, kHolidayBaseYear, dates);
    }
    const int year = today().year;
    const uint32_t thisYear = definitionJulian(definition, year, dates);
    // A date of 0 means no date this year and is returned as is; the comparison is strict, so a
    // date falling today stays in this year.
    if (thisYear != 0 && static_cast<int64_t>(thisYear) < todayJulian()) {
        return definitionJulian(definition, year + 1, dates);
    }
    return thisYear;
}

} // namespace

CReminder::CReminder(uint16_t personId, uint16_t eventIdentifier, int month, int day, int year, uint16_t noteKind,
                     uint16_t notice, uint16_t noteId)
    : startDate(julianOf(month, day, year == 0 ? today().year : year)), id(noteId), eventId(eventIdentifier),
      kind(noteKind), noticeDays(notice), remind(1)
{
    setRepeatType(eventIdentifier != kNoId ? RepeatType::YearlyByDefinition : RepeatType::Once);
    // kNoId as person leaves the people array empty.
    if (personId != kNoId) people.add(personId);
}

CReminder::CReminder(uint16_t personId, const CEvent& definition, uint16_t noteKind, uint16_t notice, uint16_t noteId,
                     const DefinitionDates& dates)
    : startDate(firstDefinitionDate(definition, dates)), id(noteId), eventId(definition.id), kind(noteKind),
      noticeDays(notice), remind(1)
{
    setRepeatType(RepeatType::YearlyByDefinition);
    if (personId != kNoId) people.add(personId);
}

void CReminder::serialize(Archive& ar)
{
    ar.field(startDate);
    ar.field(endDate);
    ar.field(markDate);
    ar.field(id);
    ar.field(seriesPrevId);
    ar.field(seriesNextId);
    // The people array is written inline between the series links and eventId, not as an object
    // reference.
    people.serialize(ar);
    ar.field(eventId);
    ar.field(kind);
    ar.field(noticeDays);
    ar.field(remind);
    ar.field(subject);
    ar.field(message);
    ar.field(repeat);
}
