/*
 * Builds the notes list that the series tests work on and reads it back for comparison. The
 * constructor registers the birthday and anniversary person-date definitions. addNote and
 * addBirthday take note IDs from `notes`, and addSplitWeeklyNote runs series.thisDateOnly over a
 * weekly note. chains() groups the stored notes into chains of Segment values through
 * CSeriesChain, which the tests compare with == and gtest prints with PrintTo.
 */
#include "NoteSeriesModel.h"

#include "CEvent.h"
#include "CPerson.h"
#include "CSeriesChain.h"

#include <memory>
#include <set>
#include <utility>

namespace {

void printDate(const Date& date, std::ostream* out)
{
    *out << date.month << '/' << date.day << '/' << date.year;
}

// Turns stored day numbers back into Dates so expected cases can be written as month/day/year.
Segment segmentOf(const CReminder& note)
{
    return Segment{note.id,
                   fromJulian(static_cast<int32_t>(note.startDate)),
                   fromJulian(static_cast<int32_t>(note.endDate)),
                   note.seriesPrevId,
                   note.seriesNextId,
                   note.repeat,
                   note.subject,
                   note.message};
}

} // namespace

// gtest finds this overload to print Segments when a comparison fails.
void PrintTo(const Segment& segment, std::ostream* out)
{
    *out << "{id " << segment.id << ", ";
    printDate(segment.start, out);
    *out << " - ";
    printDate(segment.end, out);
    *out << ", prev " << segment.prev << ", next " << segment.next << ", repeat " << segment.repeat << ", \""
         << segment.subject << "\", \"" << segment.message << "\"}";
}

NoteSeriesModel::NoteSeriesModel()
{
    definitions.add(CEvent::personDate("Birthday", CEvent::kPersonDate, CEvent::kBirthdayId));
    definitions.add(CEvent::personDate("Anniversary", CEvent::kPersonDate, CEvent::kAnniversaryId));
}

uint16_t NoteSeriesModel::addNote(int repeat, Date start, Date end, const std::string& subject)
{
    auto note = std::make_unique<CReminder>(kNoId, kNoId, start.month, start.day, start.year, 0, 3, notes.allocateId());
    note->repeat = static_cast<int16_t>(repeat);
    note->endDate = static_cast<uint32_t>(toJulian(end));
    note->subject = subject;
    return notes.add(std::move(note))->id;
}

uint16_t NoteSeriesModel::addBirthday(Date birthday, Date end)
{
    // The person's ID comes from `people`, separate from the note IDs.
    const uint16_t personId = people.allocateId();
    auto person = std::make_unique<CPerson>("Ada", "Lind", "", "", CPerson::kIndividual, 1, personId);
    person->birthday = static_cast<uint32_t>(toJulian(birthday));
    people.add(std::move(person));
    auto note = std::make_unique<CReminder>(personId, CEvent::kBirthdayId, birthday.month, birthday.day, birthday.year,
                                            CEvent::kPersonDate, 7, notes.allocateId());
    note->endDate = static_cast<uint32_t>(toJulian(end));
    return notes.add(std::move(note))->id;
}

void NoteSeriesModel::addSplitWeeklyNote()
{
    // ID 1 in a fresh model; the split then yields notes 1, 2 and 3.
    const uint16_t id = addNote(9, kFirstTuesday);
    CReminder copy = copyOf(id);
    copy.subject = "Lunch at 1";
    series.thisDateOnly(id, copy, {3, 21, 2000}, std::nullopt);
}

CReminder NoteSeriesModel::copyOf(uint16_t id) const
{
    // The ID must be stored, because the lookup is dereferenced without a check.
    return *notes.lookup(id);
}

std::vector<std::vector<Segment>> NoteSeriesModel::chains()
{
    CSeriesChain chain(notes);
    std::vector<std::vector<Segment>> all;
    std::set<uint16_t> seen;
    for (const uint16_t id : notes.ids()) {
        // A chain is emitted when its first unseen ID comes up. Its members are marked seen so
        // that the chain is not listed again from a later member.
        if (seen.count(id) != 0) {
            continue;
        }
        std::vector<Segment> segments;
        for (const CReminder* member : chain.segments(*notes.lookup(id))) {
            seen.insert(member->id);
            segments.push_back(segmentOf(*member));
        }
        all.push_back(std::move(segments));
    }
    return all;
}
