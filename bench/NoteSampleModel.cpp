/*
 * Builds a note calendar by a fixed recipe: the default catalogue and its notes first, then people
 * in threes of two spouses and a household entry, then one note per step until the total is
 * reached, the step number choosing a birthday, an anniversary, a holiday tied to a person or a
 * plain note. loadSampleTables loads the movable-date tables with every message answered silently.
 */
#include "NoteSampleModel.h"

#include "CHolidayCalendar.h"
#include "Dates.h"
#include "DefaultCatalogue.h"
#include "SampleNames.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

uint32_t julian(int month, int day, int year)
{
    return static_cast<uint32_t>(toJulian(month, day, year));
}

// Dates spread over the whole year; every 40th year is left unknown.
uint32_t personDateOf(int i)
{
    // Days stay within 1 to 28, so every month gives a real day; i = 5 gives 8 June 1935, and i =
    // 40 gives 1 May 1800.
    const int year = i % 40 == 0 ? 1800 : 1930 + i % 70;
    return julian(1 + i % 12, 1 + (i * 7) % 28, year);
}

void addNote(CDataModel& model, CReminder note)
{
    note.id = model.notes.allocateId();
    model.notes.add(std::make_unique<CReminder>(std::move(note)));
}

// People in couples, with a household entry after every couple.
std::vector<uint16_t> addPeople(CDataModel& model, int count)
{
    std::vector<uint16_t> couples; // the first spouse of each couple
    for (int i = 0; i < count; ++i) {
        // Each three share the last name picked by i / 3; the third is the household entry and
        // carries only that name.
        const bool entry = i % 3 == 2;
        const std::string last = pickName(kSampleLastNames, i / 3);
        auto person = std::make_unique<CPerson>(entry ? last : pickName(kSampleFirstNames, i), last, "", "",
                                                entry ? CPerson::kHouseholdEntry : CPerson::kFamilyMember, kNoId,
                                                model.people.allocateId());
        if (!entry) {
            person->birthday = personDateOf(i);
            // Spouses i = 3k and 3k + 1 both use index k + 5, so a couple shares its anniversary.
            person->anniversary = personDateOf(i / 3 + 5);
            if (i % 3 == 0) couples.push_back(person->id);
        }
        model.people.add(std::move(person));
    }
    return couples;
}

CReminder personDateNote(uint16_t eventId, uint32_t date, uint16_t notice)
{
    const Date d = fromJulian(static_cast<int32_t>(date));
    return CReminder(kNoId, eventId, d.month, d.day, d.year, CEvent::kPersonDate, notice, 0);
}

class SilentMessages : public platform::UserMessages {
public:
    platform::MessageAnswer showMessage(int, platform::MessageButtons) override { return platform::MessageAnswer::Ok; }
    platform::MessageAnswer showMessageText(const std::string&, platform::MessageButtons) override
    {
        return platform::MessageAnswer::Ok;
    }
};

} // namespace

void buildNoteSample(CDataModel& model, const HolidayTables& tables, const NoteSampleSize& size)
{
    createDefaults(model.definitions, model.notes, tables);
    const CHolidayCalendar dates(tables);
    const std::vector<uint16_t> couples = addPeople(model, size.people);
    const std::vector<std::unique_ptr<CEvent>>& definitions = model.definitions.definitions();
    // The first two definitions are left out of the holiday choice; with two or fewer, that branch
    // never runs.
    const int holidays = static_cast<int>(definitions.size()) - 2;
    // Each pass adds one note, and the count includes the catalogue's, so the loop stops at
    // size.notes.
    for (int i = 0; static_cast<int>(model.notes.size()) < size.notes; ++i) {
        const uint16_t personId = static_cast<uint16_t>(1 + i % size.people);
        const CPerson* person = model.people.lookup(personId);
        const auto notice = static_cast<uint16_t>(i % 10);
        // A household entry on a step divisible by four becomes a plain note, since such a step is
        // never 1 or 3 modulo 8.
        if (i % 4 == 0 && !person->isHouseholdEntry()) {
            CReminder note = personDateNote(CEvent::kBirthdayId, person->birthday, notice);
            note.people.add(personId);
            addNote(model, std::move(note));
        } else if (i % 8 == 1 && !couples.empty()) {
            // The step modulo the couple count picks the couple; the note names its first spouse
            // and the ID just above it.
            const uint16_t first = couples[static_cast<size_t>(i) % couples.size()];
            const uint32_t wedding = model.people.lookup(first)->anniversary;
            CReminder note = personDateNote(CEvent::kAnniversaryId, wedding, notice);
            note.people.add(first);
            note.people.add(static_cast<uint16_t>(first + 1));
            addNote(model, std::move(note));
        } else if (i % 8 == 3 && holidays > 0) {
            const CEvent& holiday = *definitions[static_cast<size_t>(2 + i % holidays)];
            const auto kind = static_cast<uint16_t>((holiday.kind & CEvent::kRuleMask) | CReminder::kPersonHoliday);
            CReminder note(personId, holiday, kind, notice, 0, dates);
            addNote(model, std::move(note));
        } else {
            CReminder note(kNoId, kNoId, 1 + i % 12, 1 + (i * 3) % 28, 1995 + i % 10, 0, notice, 0);
            note.repeat = static_cast<int16_t>(i % kRepeatTypeCount);
            note.subject = "Note " + std::to_string(i);
            // Every thirteenth plain note ends on 31 December 2003; the others have 0 as end date.
            note.endDate = i % 13 == 0 ? julian(12, 31, 2003) : 0;
            for (int p = 0; p < i % 4; ++p) {
                note.people.add(static_cast<uint16_t>(1 + (i + p * 7) % size.people));
            }
            addNote(model, std::move(note));
        }
    }
}

void loadSampleTables(HolidayTables& tables, const std::string& folder)
{
    SilentMessages messages;
    tables.loadHolidayTables(folder, messages);
}
