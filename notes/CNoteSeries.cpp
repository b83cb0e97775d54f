/*
 * Stores note page edits into a series of chained segments, each a note with its own start date,
 * end date and content. locate turns the opened date into a Target: the record, its Julian day,
 * and the rule's previous and next dates around it, 0 where there is none. Operations that add
 * segments take their IDs through takeIds before changing anything, so a shortage returns Invalid
 * with the list untouched. They then end, split or rewrite segments through the chain, and report
 * an outcome with a note ID.
 */
#include "CNoteSeries.h"

#include "CNoteChanges.h"
#include "CReminder.h"
#include "CReminderList.h"
#include "RecordIds.h"

#include <utility>

namespace {

// A note the calendar can place: a start date and a known repeat type.
bool storable(const CReminder& note)
{
    return note.startDate != 0 && note.hasRepeatType();
}

bool isRealDate(const Date& date)
{
    // A day past the month's length, such as 30 February, fails here.
    return date.month >= 1 && date.month <= 12 && date.year >= 1 && date.day >= 1 &&
           date.day <= daysInMonth(date.month, date.year);
}

SeriesResult result(SeriesOutcome outcome, uint16_t noteId = kNoId)
{
    return SeriesResult{outcome, 0, noteId};
}

SeriesResult refused(int messageId)
{
    return SeriesResult{SeriesOutcome::Refused, messageId, kNoId};
}

// Segments needed to split one date off a segment: one for the date, one more for the dates
// after it when there are dates on both sides.
size_t idsForOneDate(bool before, bool after)
{
    // Example: dates on both sides give 2 (the date and the tail), and dates on one side only give
    // 1. A lone date gives 0, because its record is then edited in place.
    return before && after ? 2 : (before || after ? 1 : 0);
}

} // namespace

CNoteSeries::CNoteSeries(CReminderList& notes, const CNoteCalendar& calendar)
    : notes_(notes), search_(calendar), chain_(notes)
{
}

std::optional<CNoteSeries::Target> CNoteSeries::locate(uint16_t recordId, const Date& opened) const
{
    CReminder* record = notes_.lookup(recordId);
    if (record == nullptr || !isRealDate(opened)) {
        return std::nullopt;
    }
    // before and after are the rule's dates on either side of day for this record; callers read 0
    // as none.
    const int32_t day = toJulian(opened);
    if (!search_.fallsOn(*record, day)) {
        return std::nullopt;
    }
    return Target{record, day, search_.previous(*record, day), search_.next(*record, day)};
}

std::optional<std::vector<uint16_t>> CNoteSeries::takeIds(size_t count)
{
    std::vector<uint16_t> ids;
    // A nextId of 0 is read as 1. Candidates run as 32-bit values, so counting past kLastValidId
    // cannot wrap round to low IDs. Example: nextId 5 with 6 in use and count 2 gives 5 and 7, and
    // nextId becomes 8.
    uint32_t candidate = notes_.nextId == 0 ? 1 : notes_.nextId;
    while (ids.size() < count && candidate <= kLastValidId) {
        if (notes_.lookup(static_cast<uint16_t>(candidate)) == nullptr) {
            ids.push_back(static_cast<uint16_t>(candidate));
        }
        ++candidate;
    }
    if (ids.size() < count) {
        return std::nullopt;
    }
    // A request for no IDs leaves nextId as it was.
    if (count > 0) {
        notes_.nextId = static_cast<uint16_t>(candidate);
    }
    return ids;
}

std::unique_ptr<CReminder> CNoteSeries::segmentOf(const CReminder& content, uint16_t id, int32_t start, uint32_t end)
{
    // The segment keeps the content and rule of content. Its links are cleared so the caller
    // decides where it goes.
    auto segment = std::make_unique<CReminder>(content);
    segment->id = id;
    segment->startDate = static_cast<uint32_t>(start);
    segment->endDate = end;
    segment->seriesPrevId = kNoId;
    segment->seriesNextId = kNoId;
    segment->pendingEndDate = 0;
    return segment;
}

SeriesResult CNoteSeries::storeNew(const CReminder& copy)
{
    if (!storable(copy)) {
        return result(SeriesOutcome::Invalid);
    }
    const auto ids = takeIds(1);
    if (!ids) {
        return result(SeriesOutcome::Invalid);
    }
    const CReminder* added =
        notes_.add(segmentOf(copy, ids->front(), static_cast<int32_t>(copy.startDate), copy.endDate));
    return result(SeriesOutcome::Stored, added->id);
}

SeriesResult CNoteSeries::storeNote(uint16_t recordId, const CReminder& copy)
{
    CReminder* record = notes_.lookup(recordId);
    if (record == nullptr || record->repeats() || !storable(copy)) {
        return result(SeriesOutcome::Invalid);
    }
    // A non-repeating record is overwritten whole by the copy. Its ID and series links are saved
    // first and put back afterwards.
    const uint16_t prev = record->seriesPrevId;
    const uint16_t next = record->seriesNextId;
    *record = copy;
    record->id = recordId;
    record->seriesPrevId = prev;
    record->seriesNextId = next;
    record->pendingEndDate = 0;
    return result(SeriesOutcome::Stored, recordId);
}

CReminder* CNoteSeries::splitOneDate(const Target& target, std::unique_ptr<CReminder> single,
                                     const std::vector<uint16_t>& ids)
{
    CReminder& record = *target.record;
    std::unique_ptr<CReminder> tail;
    // The tail is cut from record before record's end is shortened, so the tail keeps the old end.
    // Example: a series on days 10, 20, ... 90 opened at 50 gives record ending 40, single 50-50,
    // tail 60-90.
    if (target.after != 0) {
        tail = segmentOf(record, ids.at(1), target.after, record.endDate);
    }
    record.endDate = static_cast<uint32_t>(target.before);
    CReminder* added = chain_.insertAfter(record, std::move(single));
    if (tail) {
        chain_.insertAfter(*added, std::move(tail));
    }
    return added;
}

SeriesResult CNoteSeries::saveEntryMessage(uint16_t recordId, const CReminder& copy, const Date& opened)
{
    const auto target = locate(recordId, opened);
    if (!target) {
        return result(SeriesOutcome::Invalid);
    }
    CReminder& record = *target->record;
    // Only the message is compared and stored here; nothing else of copy is used.
    if (copy.message == record.message) {
        return result(SeriesOutcome::Unchanged, recordId);
    }
    const auto ids = takeIds(idsForOneDate(target->before != 0, target->after != 0));
    if (!ids) {
        return result(SeriesOutcome::Invalid);
    }
    if (target->before == 0 && target->after == 0) {
        record.message = copy.message;
        return result(SeriesOutcome::Stored, recordId);
    }
    if (target->before == 0) {
        // The opened year is the segment's first: the record keeps it, the later years go on
        // with the old message.
        auto tail = segmentOf(record, ids->front(), target->after, record.endDate);
        // The tail was copied before this assignment, so it carries the old message.
        record.message = copy.message;
        record.endDate = static_cast<uint32_t>(target->day);
        chain_.insertAfter(record, std::move(tail));
        return result(SeriesOutcome::Stored, recordId);
    }
    // A date with earlier dates gets its own one-day segment that carries the new message.
    auto single = segmentOf(record, ids->front(), target->day, static_cast<uint32_t>(target->day));
    single->message = copy.message;
    return result(SeriesOutcome::Stored, splitOneDate(*target, std::move(single), *ids)->id);
}

SeriesResult CNoteSeries::thisDateOnly(uint16_t recordId, const CReminder& copy, const Date& opened,
                                       std::optional<uint32_t> newEnd)
{
    const auto target = locate(recordId, opened);
    if (!target || !storable(copy)) {
        return result(SeriesOutcome::Invalid);
    }
    CReminder& record = *target->record;
    const CNoteChanges changes(record, copy);
    // A rule or end change cannot apply to one date only, so the page gets a message instead of a
    // store.
    if (changes.rule() || newEnd) {
        return refused(kNotThisDateOnlyMessage);
    }
    if (!changes.content()) {
        return result(SeriesOutcome::Unchanged, recordId);
    }
    const auto ids = takeIds(idsForOneDate(target->before != 0, target->after != 0));
    if (!ids) {
        return result(SeriesOutcome::Invalid);
    }
    if (target->before == 0 && target->after == 0) {
        // A lone date's segment takes the copy in place and keeps its ID.
        CNoteChanges::assignContent(record, copy);
        return result(SeriesOutcome::Stored, recordId);
    }
    auto single = segmentOf(copy, ids->front(), target->day, static_cast<uint32_t>(target->day));
    if (target->before == 0) {
        // The segment's first date: the record moves its start to the next date, and the single is
        // linked in front of it.
        record.startDate = static_cast<uint32_t>(target->after);
        return result(SeriesOutcome::Stored, chain_.insertBefore(record, std::move(single))->id);
    }
    return result(SeriesOutcome::Stored, splitOneDate(*target, std::move(single), *ids)->id);
}

bool CNoteSeries::losesLaterText(uint16_t recordId, const CReminder& copy) const
{
    const CReminder* record = notes_.lookup(recordId);
    // True when a rule change would go through startNewRule, which drops every segment after the
    // record along with their own texts.
    return record != nullptr && CNoteChanges(*record, copy).rule() && chain_.next(*record) != nullptr;
}

SeriesResult CNoteSeries::thisDateForward(uint16_t recordId, const CReminder& copy, const Date& opened,
                                          std::optional<uint32_t> newEnd)
{
    const auto target = locate(recordId, opened);
    // A newEnd of 0 leaves the series open, so only a non-zero end before the opened day is
    // rejected.
    const bool endsBeforeOpened = target && newEnd && *newEnd != 0 && *newEnd < static_cast<uint32_t>(target->day);
    if (!target || !storable(copy) || endsBeforeOpened) {
        return result(SeriesOutcome::Invalid);
    }
    CReminder& record = *target->record;
    const CNoteChanges changes(record, copy);
    if (!changes.rule() && !changes.content() && !newEnd) {
        return result(SeriesOutcome::Unchanged, recordId);
    }
    // A rule change reuses the record only at the series' very first date; otherwise the new rule
    // needs a new segment. A content change alone needs one only when this segment has dates
    // before the opened one.
    const bool split = changes.rule() ? target->before != 0 || chain_.previous(record) != nullptr
                                      : target->before != 0 && changes.content();
    const auto ids = takeIds(split ? 1 : 0);
    if (!ids) {
        return result(SeriesOutcome::Invalid);
    }
    // The end is cut before the rule is applied, so finalEnd in startNewRule already sees the new
    // end.
    if (newEnd) {
        cutSeries(record, *newEnd);
    }
    return changes.rule() ? startNewRule(*target, copy, *ids) : carryForward(*target, copy, changes, *ids);
}

void CNoteSeries::cutSeries(CReminder& record, uint32_t newEnd)
{
    // Example with segment A on days 100-200 and B open from 201. newEnd 150 trims A to 150 and
    // removes B. newEnd 250 ends B at 250. newEnd 0 reaches the last segment and opens it. If B
    // instead starts at 300, newEnd 250 drops B whole.
    std::vector<CReminder*> path = chain_.later(record);
    path.insert(path.begin(), &record);
    for (size_t i = 0; i < path.size(); ++i) {
        CReminder& segment = *path[i];
        // The record holds the opened date, which is not after newEnd: only a later segment
        // can start after the new end.
        if (newEnd != 0 && segment.startDate > newEnd && i > 0) {
            chain_.removeLater(*path[i - 1]);
            return;
        }
        if (newEnd != 0 && (segment.endDate == 0 || segment.endDate > newEnd)) {
            segment.endDate = newEnd;
            chain_.removeLater(segment);
            return;
        }
    }
    path.back()->endDate = newEnd;
}

SeriesResult CNoteSeries::startNewRule(const Target& target, const CReminder& copy, const std::vector<uint16_t>& ids)
{
    CReminder& record = *target.record;
    // A copy that does not repeat gets end 0. A repeating copy inherits the series' final end,
    // which is read before the later segments are removed.
    const uint32_t end = !copy.repeats() ? 0 : chain_.finalEnd(record);
    chain_.removeLater(record);
    if (target.before == 0 && chain_.previous(record) == nullptr) {
        // The series' first date: the new rule takes the record's place, ID and all.
        CNoteChanges::assignContent(record, copy);
        record.startDate = static_cast<uint32_t>(target.day);
        record.endDate = end;
        record.seriesPrevId = kNoId;
        record.pendingEndDate = 0;
        return result(SeriesOutcome::Stored, record.id);
    }
    if (target.before == 0) {
        // The segment's first date: the earlier segments end the old series.
        chain_.removeFrom(record);
    } else {
        record.endDate = static_cast<uint32_t>(target.before);
        // A previous date of 0 for before means before is the record's only remaining date.
        if (chain_.previous(record) == nullptr && search_.previous(record, target.before) == 0) {
            // One date left at the start of the series: it becomes a one-off note.
            record.setRepeatType(RepeatType::Once);
            record.startDate = static_cast<uint32_t>(target.before);
            record.endDate = 0;
        }
    }
    // The new rule's segment is added on its own, with no links to the old segments.
    const CReminder* added = notes_.add(segmentOf(copy, ids.front(), target.day, end));
    return result(SeriesOutcome::Stored, added->id);
}

SeriesResult CNoteSeries::carryForward(const Target& target, const CReminder& copy, const CNoteChanges& changes,
                                       const std::vector<uint16_t>& ids)
{
    CReminder* holder = target.record;
    // Only a new end was asked for, and cutSeries has already applied it.
    if (!changes.content()) {
        return result(SeriesOutcome::Stored, holder->id);
    }
    if (target.before == 0) {
        CNoteChanges::assignContent(*holder, copy);
    } else {
        auto rest = segmentOf(copy, ids.front(), target.day, holder->endDate);
        holder->endDate = static_cast<uint32_t>(target.before);
        holder = chain_.insertAfter(*holder, std::move(rest));
    }
    // Later segments get only the changed fields, so their own other differences stay.
    for (CReminder* segment : chain_.later(*holder)) {
        changes.pushTo(*segment, copy);
    }
    return result(SeriesOutcome::Stored, holder->id);
}

SeriesResult CNoteSeries::deleteNote(uint16_t recordId)
{
    CReminder* record = notes_.lookup(recordId);
    if (record == nullptr) {
        return result(SeriesOutcome::Invalid);
    }
    chain_.removeAll(*record);
    return result(SeriesOutcome::Deleted);
}

SeriesResult CNoteSeries::deleteDateForward(uint16_t recordId, const Date& opened)
{
    const auto target = locate(recordId, opened);
    if (!target) {
        return result(SeriesOutcome::Invalid);
    }
    CReminder& record = *target->record;
    if (target->before == 0) {
        chain_.removeFrom(record);
        return result(SeriesOutcome::Deleted);
    }
    // With dates before it, the record stays and ends at the last of them. Its ID is returned
    // because it survives.
    record.endDate = static_cast<uint32_t>(target->before);
    chain_.removeLater(record);
    return result(SeriesOutcome::Deleted, recordId);
}
